/*
 * Checks the texts that FormBaseExtension builds and the touch components it registers while a
 * form draws. The text tests call static functions, with expected values that follow the current
 * language where units differ. The touch tests share a fixture in which probe is the form being
 * drawn and parent the form above it. A draw callback passed to Show issues the commands, Step
 * runs the frame, and the test then looks up in the view what that frame registered. Lookups
 * therefore belong after Show, not inside the callback.
 */
#include "game/legacy/appdata/form_base_extension.h"

#include <gtest/gtest.h>

#include "framework/app/touch_component.h"
#include "framework/app/touch_option.h"
#include "framework/graphics/graphics_scopes.h"
#include "game/shell/my_form_base.h"
#include "platform/fault.h"
#include "tests/support/game/game_fixture.h"
#include "tests/support/game/view_fixture.h"

namespace legacy::appdata {
namespace {

using framework::TouchOption;
using game::GameView;
using game::MyFormBase;

TEST(FormBaseTexts, MoneyAndUnits) {
    const std::string yen = MyFormBase::LT("円");
    EXPECT_EQ(FormBaseExtension::Yen(1234567), "1,234,567" + yen);
    // The second argument switches the thousands separators off, so -5000 keeps its sign and gets
    // no comma.
    EXPECT_EQ(FormBaseExtension::Yen(-5000, false), "-5000" + yen);
    // With the last argument true the number counts units of 万, and the second argument decides
    // whether 円 is left off. Without both arguments the result is the plain yen text, as the
    // comparison with Yen(12) shows.
    EXPECT_EQ(FormBaseExtension::Manyen(12, true, true), "12" + MyFormBase::LT("万"));
    EXPECT_EQ(FormBaseExtension::Manyen(12, false, true), "12" + MyFormBase::LT("万円"));
    EXPECT_EQ(FormBaseExtension::Manyen(12), FormBaseExtension::Yen(12));

    const std::string tenThousand = MyFormBase::LT("万") + "人";
    if (MyFormBase::Jp()) {
        EXPECT_EQ(FormBaseExtension::UNI(tenThousand, 3), "3" + tenThousand);
        EXPECT_EQ(FormBaseExtension::UNI("点", 1500), "1,500点");
    } else {
        // Outside Japanese the unit of ten thousand people is converted rather than translated: 3
        // x 10,000 = 30,000, written as 30k. A plain counter such as 点 is dropped and leaves just
        // the grouped number.
        EXPECT_EQ(FormBaseExtension::UNI(tenThousand, 3), "30k");
        EXPECT_EQ(FormBaseExtension::UNI("点", 1500), "1,500");
    }
    EXPECT_EQ(FormBaseExtension::UNI("点", 1500, false), MyFormBase::Jp() ? "1500点" : "1500");
}

TEST(FormBaseTexts, PaddingAndPlaceholders) {
    EXPECT_EQ(FormBaseExtension::Format("7", 3, '0'), "007");
    EXPECT_EQ(FormBaseExtension::Format("1234", 3), "1234");
    EXPECT_EQ(FormBaseExtension::Format(int64_t{42}, 4), "  42");
    // Padding goes in front of the finished text, sign included. "-5" has two characters, so a
    // width of 3 puts one zero before the minus.
    EXPECT_EQ(FormBaseExtension::Format(-5, 3, '0'), "0-5");
    EXPECT_EQ(FormBaseExtension::Replace("a-b-a", "a", "c"), "c-b-c");
    // With two arguments the second is a tab-separated list that fills the numbered placeholders:
    // x is entry 0 and y is entry 1, so "<1>/<0>" gives "y/x".
    EXPECT_EQ(FormBaseExtension::Replace("<1>/<0>", "x\ty"), "y/x");
    EXPECT_EQ(FormBaseExtension::LT("<0>人", util::ExInt(5)), MyFormBase::LT("<0>人", 5));
    // The low 16 bits come from the second value and the part above them from the first: 0x12345
    // contributes 0x2345, and its leading 1 gives way to the 2 of 0x20000.
    EXPECT_EQ(FormBaseExtension::Tv(0x20000, 0x12345), 0x22345);
    EXPECT_TRUE(FormBaseExtension::Check(6, 2));
}

struct Probe : MyFormBase {
    // A constructor without arguments lets the fixture create both forms through make_shared.
    Probe() : MyFormBase(99) {}
};

class TouchCommands : public game::ViewTest {
protected:
    void SetUp() override {
        Start();
        // The probe is linked by hand to the application data and to its parent. The cancel test
        // depends on the second link, because it sets its flag on the parent only.
        probe->apdat_ = &game::AppData::GetInstance();
        probe->parent_ = parent;
    }
    void TearDown() override {
        // Faults reported during a frame would not fail a test by themselves, so they are checked
        // here, before the base class tears the view down.
        EXPECT_TRUE(platform::ReportedFaults().empty());
        ViewTest::TearDown();
    }
    void Show(std::function<void(Graphics&)> draw) {
        form->onDraw = std::move(draw);
        Step();
    }
    static const framework::TouchComponent* Find(int id, int value) { return View().GetComponent(id, value); }

    const std::shared_ptr<Probe> parent = std::make_shared<Probe>();
    const std::shared_ptr<Probe> probe = std::make_shared<Probe>();
    // Holds on to the form behind probe, so it must stay declared after it: members are
    // initialised in the order of declaration.
    FormBaseExtension ext{*probe};
};

TEST_F(TouchCommands, EachKindGetsItsOption) {
    Show([this](Graphics& g) {
        ext.AddTouch(g, 10, 10, 20, 20, &FormBaseExtension::Slist(7));
        ext.AddTouch(g, 40, 10, 20, 20, &FormBaseExtension::Slist(8, 0));
        const FormBaseExtension::TouchCommand select{GameView::ID_DLGSEL, 3, 0};
        ext.AddTouch(g, 70, 10, 20, 20, &select);
        ext.AddTouch(g, 100, 10, 20, 20, &FormBaseExtension::Camera(4, 0));
        const FormBaseExtension::TouchCommand enter{GameView::ID_ENTER, 5, 0};
        ext.AddTouch(g, 130, 10, 20, 20, &enter);
    });
    ASSERT_TRUE(Find(GameView::ID_SLIST, 7));
    // A plain row has no option of its own but the flag that lets the wheel scroll its list.
    ASSERT_TRUE(Find(GameView::ID_SLIST, 7)->option);
    EXPECT_EQ(Find(GameView::ID_SLIST, 7)->option->flag, TouchOption::FLAG_WHEEL);
    EXPECT_TRUE(Find(GameView::ID_SLIST, 7)->option->margin.IsEmpty());
    ASSERT_TRUE(Find(GameView::ID_SLIST, 8));
    // The only difference from row 7 is the explicit second argument of Slist, and it brings the
    // marker flag.
    EXPECT_TRUE(Find(GameView::ID_SLIST, 8)->Check(TouchOption::FLAG_MARKER));
    ASSERT_TRUE(Find(GameView::ID_DLGSEL, 3));
    EXPECT_TRUE(Find(GameView::ID_DLGSEL, 3)->Check(TouchOption::FLAG_TOUCH_F_RECT));
    EXPECT_EQ(Find(GameView::ID_DLGSEL, 3)->option->margin, (framework::Vector<int>{20, 20, 10, 10}));
    ASSERT_TRUE(Find(GameView::ID_DRUG_CLICK, 4));
    EXPECT_TRUE(
        Find(GameView::ID_DRUG_CLICK, 4)->Check(TouchOption::FLAG_THROUGH | TouchOption::FLAG_MARKER));
    ASSERT_TRUE(Find(GameView::ID_ENTER, 5));
    EXPECT_EQ(Find(GameView::ID_ENTER, 5)->option, nullptr);
}

TEST_F(TouchCommands, CancelledOrUnknownCommandsOnlyKeepTheRectangle) {
    parent->touchCommandCnacel_ = true;
    const FormBaseExtension::TouchCommand unknown{99, 1, 0};
    Show([this, &unknown](Graphics& g) {
        // AddTouch returns the rectangle it was given even when nothing is registered, so callers
        // can go on laying out from it.
        EXPECT_EQ(ext.AddTouch(g, 1, 2, 3, 4, &FormBaseExtension::Camera(4, 1)),
                  (FormBaseExtension::Area{1, 2, 3, 4}));
        EXPECT_EQ(ext.AddTouch(g, 5, 6, 7, 8, nullptr), (FormBaseExtension::Area{5, 6, 7, 8}));
        ext.AddTouch(g, 5, 6, 7, 8, &unknown);
    });
    EXPECT_EQ(View().GetComponentLength(), 0);
}

TEST_F(TouchCommands, CommandAreasRegisterOnlyTheirVisiblePart) {
    Show([this](Graphics& g) {
        const framework::ClipScope clip(g, 0, 0, 100, 100);
        const FormBaseExtension::TouchCommand keys{GameView::ID_KEYCLICK, 1, 0};
        // This area starts at 200, wholly outside the 100 x 100 clip, and must leave no component.
        ext.FillCommandArea(g, true, 200, 200, 30, 10, &keys);
        const FormBaseExtension::TouchCommand more{GameView::ID_KEYCLICK, 2, 0};
        // This one spans x from 80 to 120, so the clip edge at 100 leaves 20 pixels visible and
        // the component is registered.
        ext.FillCommandArea(g, false, 80, 10, 40, 10, &more);
    });
    EXPECT_FALSE(Find(GameView::ID_KEYCLICK, 1));
    ASSERT_TRUE(Find(GameView::ID_KEYCLICK, 2));
}

TEST_F(TouchCommands, SelectorArrowsBreatheOutwards) {
    // The arrows move one pixel outwards every 12 draws and start again after 36. At 24 draws the
    // left one is at 50 - 2 = 48 and the right one at 50 + 100 + 2 - 2 = 150.
    const struct { int draws, leftX; } cases[] = {{0, 50}, {12, 49}, {24, 48}, {36, 50}};
    for (const auto& c : cases) {
        probe->draw_ = c.draws;
        Show([this](Graphics& g) { ext.DrawLRArrow(g, 50, 40, 100); });
        const auto* left = Find(GameView::ID_ARROWPRESS, GameView::KEYID_LEFT);
        const auto* right = Find(GameView::ID_ARROWPRESS, GameView::KEYID_RIGHT);
        ASSERT_TRUE(left && right) << c.draws;
        EXPECT_EQ(left->paintX, c.leftX) << c.draws;
        EXPECT_EQ(right->paintX, 50 + 100 + (50 - c.leftX) - 2) << c.draws;
    }
    // With the last argument false no arrow takes touches. The count of 0 also shows that the
    // components of the previous frame are gone.
    Show([this](Graphics& g) { ext.DrawLRArrow(g, 50, 40, 100, false); });
    EXPECT_EQ(View().GetComponentLength(), 0);
}

}  // namespace
}  // namespace legacy::appdata
