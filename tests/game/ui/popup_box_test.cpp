// The width of a popup's box against the width of the screen it slides onto.
#include "game/state/club/user_data.h"
#include "game/subwindow/core/sub_form.h"
#include "tests/support/game/view_fixture.h"

namespace game {
namespace {

class PopupBox : public ViewTest {
protected:
    struct Measured {
        int textWidth;
        HelpMessageSize plain, withPicture;
    };

    /// A line just under the fitting width at the largest size, as a plain popup and as one with a picture.
    Measured Measure(int windowWidth, int windowHeight) {
        Start(windowWidth, windowHeight);
        Measured m{};
        form->onDraw = [&](Graphics& g) {
            std::string text = "Got ";
            while (SubForm::Get_strLen(g, text + "e", 12) < 185) text += "e";
            text += "!";
            m.textWidth = SubForm::Get_strLen(g, text, 12);
            const std::string shown = "<co=0064FF>" + text + "</co>";
            AppData& apdat = AppData::GetInstance();
            m.plain = apdat.Get_helpMessage_newVer(g, shown, 0, UserData::POPUPID_ADD_MONEY, {});
            m.withPicture = apdat.Get_helpMessage_newVer(g, shown, 0, UserData::POPUPID_GET_ITEM, {});
        };
        Step();
        EXPECT_LT(m.textWidth, AppData::POPUPMSG_WIDTH);
        return m;
    }
};

TEST_F(PopupBox, KeepsItsLargestSizeWhereTheScreenHasRoom) {
    const Measured m = Measure(1280, 720);
    EXPECT_EQ(m.plain.fontSize, 12);
    EXPECT_EQ(m.plain.len, m.textWidth + 10 + 32);
    EXPECT_EQ(m.withPicture.fontSize, 12);
    EXPECT_EQ(m.withPicture.len, m.textWidth + 17 + 10 + 32);
}

TEST_F(PopupBox, ShrinksItsTextToStayWholeOnANarrowScreen) {
    const Measured m = Measure(720, 1280);
    ASSERT_EQ(View().GetGameWidth(), 240);
    EXPECT_EQ(m.plain.fontSize, 12);
    EXPECT_LT(m.withPicture.fontSize, 12);
    EXPECT_LE(m.withPicture.len, 240);
}

}  // namespace
}  // namespace game
