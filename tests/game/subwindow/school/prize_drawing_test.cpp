// What the prize scene shows: the thing in its frame, the givers, and the lines told of it.
#include <map>

#include "framework/graphics/drawn_texts.h"
#include "framework/graphics/graphics_scopes.h"
#include "framework/text/language.h"
#include "game/state/club/sponsor_data.h"
#include "game/state/facilities/item_data.h"
#include "game/state/facilities/tenant_data.h"
#include "game/state/players/club_activity_data.h"
#include "game/state/players/face_img_data.h"
#include "game/subwindow/school/prizes.h"
#include "game/subwindow/school/school_kit.h"
#include "game/ui/chara_anime_data.h"
#include "game/ui/chara_anime_seb_data.h"
#include "game/ui/chara_face_seb_data.h"
#include "game/world/player.h"
#include "resources/rodovovi_event.h"
#include "tests/game/subwindow/school/school_window_fixture.h"
#include "tests/support/framework/gl_screen.h"
#include "tests/support/platform/value_scope.h"

namespace game {
namespace {

using namespace school_kit;
using Pixels = std::vector<uint32_t>;

// A scene of this type runs longer than the other three, which all last DONE frames here.
constexpr int PRESENTED = SubForm::ANIME_GETOBJEVENT_TYPE_PRESENT_FROMCHARA;
constexpr int PARTING_GIFT = SubForm::ANIME_GETOBJEVENT_TYPE_PRESENT_FROMCHARA_GET;
constexpr int ACQUIRED = SubForm::ANIME_GETOBJEVENT_TYPE_PRESENT_NOTCHARA;
constexpr int NOMINATION = SubForm::ANIME_GETOBJEVENT_TYPE_CAPTAIN_NOMINATE;
constexpr int MEMBER = SubForm::ANIME_GETOBJEVENT_CHARATYPE_PLAYER;
constexpr int OTHER_MEMBER = SubForm::ANIME_GETOBJEVENT_CHARATYPE_PLAYER_NOTCAPTAIN;
constexpr int PRINCIPAL_GIVES = SubForm::ANIME_GETOBJEVENT_CHARATYPE_ASSOCIATION;
// The prize stands at (120, 101); icons at 8 to its left, figures with their feet at (119, 129).
constexpr int OX = 120, OY = 101;
// Frames of the scene of a prize come by: it shows after the first 8, and the scene is done after 76.
constexpr int SHOWN = 8, DONE = 8 + 9 + 4 + 47 + 8;

// Joins a real drawing surface to the school windows, so a scene can be judged in two ways: by its
// pixels, and by the texts recorded while it was drawn. Both come from the last Paint, so a test
// has to read them before it paints again.
class PrizeDrawing : public framework::GlScreenTest, public SchoolWindowTest {
protected:
    PrizeDrawing() {
        for (const int pack :
             {AppData::RSRES_RODOVOVI, AppData::RSRES_RODOVOVI_COM, AppData::RSRES_RODOVOVI_BODY,
              AppData::RSRES_RODOVOVI_HEAD, AppData::RSRES_RODOVOVI_HUMAN_BODY})
            LoadShippedPack(pack);
        // Every figure stands in a pose of eight frames; the coach stands among the onlookers.
        StandFigures(10);
        // One extra student fills both roles, as the scene's drawing may reach for either.
        PlayerData::data_subWindowCharaData = PlayerData::data_passerData = &AddStudent();
        for (PlayerData& student : apdat.playerData_) student.new_ = false;
        framework::DrawnTexts::SetEnabled(true);
    }
    // The recording is switched on for the whole process, so it is switched off here to keep it
    // from running on in other tests.
    ~PrizeDrawing() override { framework::DrawnTexts::SetEnabled(false); }

    // Flattens the picture to plain integers, so that two screens can be compared with the
    // ordinary vector operators.
    Pixels Screen() const {
        Pixels all;
        for (const auto& pixel : picture_.pixels) all.push_back(pixel.ToArgb());
        return all;
    }

    /// The scene after `updates` frames without a tap; `over` is drawn on top, where the window draws.
    Pixels SceneAfter(const std::shared_ptr<SubForm>& scene, int updates, const Painter& over = {}) {
        // The frames add to those the scene has already run, as it is not reopened here: calling
        // with 75 and then with 1 shows frame 76.
        Wait(updates);
        // The effects are static and shared between windows, so leftovers of this scene or an
        // earlier one could otherwise end up in the compared pixels.
        SubForm::effect_.Clear();
        Paint([&](Graphics& g) {
            scene->Draw(g);
            if (!over) return;
            // Moves the origin to the window's corner, so painters can use the same coordinates as
            // the scene's own layout, such as OX and OY. It is set back afterwards so that later
            // drawing is not shifted.
            g.SetOrigin(scene->x_, scene->y_);
            over(g);
            g.SetOrigin(0, 0);
        });
        return Screen();
    }

    /// The screen once the prize has shown, and the screen before it with `prize` drawn on it.
    void ExpectShows(int eventType, const SubForm::Prize& prize, const Painter& expected) {
        // The scene is opened afresh three times: at frame 0 with the expected picture drawn on
        // top, at frame 0 without it, and at the frame where the prize shows. This works as long
        // as nothing but the prize changes on the screen in those first frames.
        const Pixels before = SceneAfter(Open(SubForm::Make_getObj_event(eventType, prize)), 0, expected);
        const Pixels empty = SceneAfter(Open(SubForm::Make_getObj_event(eventType, prize)), 0);
        // Guards the comparison: if the painter drew nothing, a scene that showed no prize at all
        // would match it.
        EXPECT_NE(before, empty) << "the expected prize draws nothing";
        const Pixels shown = SceneAfter(Open(SubForm::Make_getObj_event(eventType, prize)), SHOWN);
        int wrong = 0;
        // Counting the differing pixels keeps a failure to one number, where comparing the vectors
        // would print both screens. The index is valid for both, as they come from the same
        // picture.
        for (size_t i = 0; i < shown.size(); ++i) wrong += shown[i] != before[i];
        EXPECT_EQ(wrong, 0) << "pixels that differ";
    }

    /// Where `text` stands when drawn alone as `draw` draws it.
    static framework::DrawnText Alone(Graphics& g, const std::function<void(Graphics&)>& draw) {
        // Starting a new frame drops the texts recorded so far, so entry 0 is the one drawn here.
        // A caller must have copied what it needs from the scene beforehand. If nothing was drawn,
        // at throws.
        framework::DrawnTexts::BeginFrame();
        draw(g);
        return framework::DrawnTexts::LastFrame().at(0);
    }

    /// The prize frame's inside, where large pictures are kept.
    static framework::ClipScope InsideFrame(Graphics& g) {
        const Image& frame = Require(GamePack().GetImage(RESRODOVOVI_IMG_EVENT_BACKMINI));
        const int w = frame.GetWidth(), h = frame.GetHeight();
        // The rectangle is inset by 3 on each side of a frame whose middle lies 6 below OY. For a
        // frame 60 high it runs from OY - 21 to OY + 33, a height of 54. The caller has to keep
        // the returned scope in a variable, because the clip lasts as long as the scope does.
        return framework::ClipScope(g, OX - w / 2 + 3, OY - h / 2 + 9, w - 6, h - 6);
    }
};

TEST_F(PrizeDrawing, EachKindOfPrizeShowsItsPictureInTheFrame) {
    ItemData& bat = AddRow(apdat.itemData_);
    bat.name_ = "Bat";
    SponsorData& bakery = AddRow(apdat.sponsorData_);
    // Matches the 1 handed to Draw_sponsorChara in the expected painter below; the scene has to
    // find it through the sponsor's id.
    bakery.charaIndex_ = 1;
    ClubActivityData& choir = AddRow(apdat.clubActivityData_);
    PlayerData& newcomer = AddStudent();
    // A row ahead of the one used, so that the scene has to go by the prize's value and cannot
    // simply take the first training.
    AddRow(apdat.trainingData_);
    TrainingData& sprints = AddRow(apdat.trainingData_);

    const struct {
        SubForm::Prize prize;
        Painter expected;
    } rows[] = {
        {{SubForm::ANIME_GETOBJEVENT_PRIZETYPE_ITEM, bat.id_},
         [&](Graphics& g) { SubForm::Draw_icon(g, OX - 8, OY, 9, bat.id_); }},
        {{SubForm::ANIME_GETOBJEVENT_PRIZETYPE_RESEARCHPOINT, UserData::RESEARCHP_NATURE, 30},
         [&](Graphics& g) {
             SubForm::Draw_icon(g, OX - 8, OY, 11, UserData::RESEARCHP_NATURE);
             // The amount starts 5 to the right of the centre and grows rightwards, so a longer
             // number does not move the icon.
             apdat.DrawNumImage(g, RESRODOVOVICOM_SEB_NUMBER17, 30, OX + 5, OY + 10, 0,
                                Graphics::ANCHOR_LEFT);
         }},
        {{SubForm::ANIME_GETOBJEVENT_PRIZETYPE_SPONSOR, bakery.id_},
         [&](Graphics& g) { SponsorData::Draw_sponsorChara(g, 1, OX - 1, OY + 28, FACING_LEFT, 1); }},
        {{SubForm::ANIME_GETOBJEVENT_PRIZETYPE_CLUBACTIVITY, choir.id_},
         [&](Graphics& g) { SubForm::Draw_icon(g, OX - 8, OY, 19, choir.id_); }},
        {{SubForm::ANIME_GETOBJEVENT_PRIZETYPE_PLAYER, newcomer.id_},
         [&](Graphics& g) {
             // The feet are at (119, 129), and the newcomer is expected in practice wear.
             DrawFigureWithShadow(g, newcomer, OX - 1, OY + 28,
                                  {.flags = Player::FLAG_BODYIMG_PRACTICE_WEAR});
         }},
        {{SubForm::ANIME_GETOBJEVENT_PRIZETYPE_EXTEND},
         [&](Graphics& g) {
             const auto clip = InsideFrame(g);
             // The height is needed to turn a middle into a top edge: the picture's middle is to
             // lie at y 101 + 8 = 109, so one 40 high would start at 89.
             const int h = Require(GamePack().GetImage(RESRODOVOVI_IMG_SUBWINDOW_BUILD_DESTRUCT)).GetHeight();
             DrawPictureCentered(g, GamePack(), RESRODOVOVI_IMG_SUBWINDOW_BUILD_DESTRUCT, OX, OY + 8 - h / 2);
         }},
        {{SubForm::ANIME_GETOBJEVENT_PRIZETYPE_TENANTMOVE},
         [&](Graphics& g) {
             const auto clip = InsideFrame(g);
             // The same reckoning with 6 in place of 8, which puts the middle at y 107.
             const int h =
                 Require(GamePack().GetImage(RESRODOVOVI_IMG_SUBWINDOW_BUILD_TENANTMOVE)).GetHeight();
             DrawPictureCentered(g, GamePack(), RESRODOVOVI_IMG_SUBWINDOW_BUILD_TENANTMOVE, OX,
                                 OY + 6 - h / 2);
         }},
        {{SubForm::ANIME_GETOBJEVENT_PRIZETYPE_MONEY, 1500},
         [&](Graphics& g) {
             apdat.Draw_money(g, OX, OY + 5, 1500, RESRODOVOVICOM_SEB_NUMBER05, Graphics::ANCHOR_CENTER);
         }},
        {{SubForm::ANIME_GETOBJEVENT_PRIZETYPE_TRAINING, sprints.id_},
         [&](Graphics& g) { sprints.Draw_icon(g, OX - 8, OY); }},
        // The recommended line-up's button is 36 by 27, the formation's 80 by 21.
        {{SubForm::ANIME_GETOBJEVENT_PRIZETYPE_ELSE, 0},
         [&](Graphics& g) { SubForm::Draw_edit_optionButton(g, 102, 93, 0, 0, true); }},
        {{SubForm::ANIME_GETOBJEVENT_PRIZETYPE_ELSE, 1},
         [&](Graphics& g) { SubForm::Draw_edit_optionButton(g, 80, 94, 1, 0, true); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "kind " << row.prize.prizeType << " value " << row.prize.value1);
        try {
            // The scene of a prize come by is used for all the rows, since SHOWN is counted for
            // it.
            ExpectShows(ACQUIRED, row.prize, row.expected);
        } catch (const std::exception& e) {
            // A throw, for instance from Require on an absent image, is recorded against its row,
            // and the remaining rows still run.
            ADD_FAILURE() << e.what();
        }
    }
}

TEST_F(PrizeDrawing, TheFiguresOfTheAmountsAreTheAmounts) {
    const struct {
        SubForm::Prize prize;
        std::string figure;
    } rows[] = {
        {{SubForm::ANIME_GETOBJEVENT_PRIZETYPE_RESEARCHPOINT, UserData::RESEARCHP_PLAY, 42}, "42"},
        {{SubForm::ANIME_GETOBJEVENT_PRIZETYPE_MONEY, 12500}, "12,500"},
    };
    for (const auto& row : rows) {
        SceneAfter(Open(SubForm::Make_getObj_event(ACQUIRED, row.prize)), SHOWN);
        std::vector<std::string> figures;
        // Amounts are drawn from number images and recorded apart from the ordinary texts, so they
        // are read from their own list.
        for (const auto& figure : framework::DrawnTexts::LastFigures()) figures.push_back(figure.text);
        // Compared as a whole list, so a second number anywhere on the screen fails the row too.
        EXPECT_EQ(figures, std::vector<std::string>{row.figure}) << row.prize.prizeType;
    }
}

TEST_F(PrizeDrawing, TheOnesWhoMeetThePrizeGreetItOnceTheSceneIsDone) {
    AddRow(apdat.sponsorData_);
    PlayerData& newcomer = AddStudent();
    const struct {
        int eventType;
        SubForm::Prize prize;
        const char* greeting;
    } rows[] = {
        {ACQUIRED, {SubForm::ANIME_GETOBJEVENT_PRIZETYPE_SPONSOR, 0}, "こんにちは!"},
        {ACQUIRED, {SubForm::ANIME_GETOBJEVENT_PRIZETYPE_PLAYER, newcomer.id_}, "よろしく!"},
        {NOMINATION, {SubForm::ANIME_GETOBJEVENT_PRIZETYPE_PLAYER, newcomer.id_}, "ついてくるんだ!"},
    };
    for (const auto& row : rows) {
        const auto scene = Open(SubForm::Make_getObj_event(row.eventType, row.prize));
        // Reads the last painted frame each time it is called, so it has to follow the SceneAfter
        // it is meant to judge.
        const auto said = [&] {
            std::vector<framework::DrawnText> texts;
            for (const auto& drawn : framework::DrawnTexts::LastFrame()) {
                if (drawn.text == row.greeting) texts.push_back(drawn);
            }
            return texts;
        };
        // One frame before the end nobody may have spoken. The single frame added next completes
        // the scene, and the greeting must then appear exactly once.
        SceneAfter(scene, DONE - 1);
        EXPECT_TRUE(said().empty()) << row.greeting;
        SceneAfter(scene, 1);
        EXPECT_EQ(said().size(), 1u) << row.greeting;
    }
}

// The lines stand centred on x 120, at the heights of the scene's layout; the title of a handed prize is
// above them, out of the reveal.
TEST_F(PrizeDrawing, TheLinesStandWhereTheSceneLaysThemOut) {
    ItemData& bat = AddRow(apdat.itemData_);
    bat.name_ = "Bat";
    AddRow(apdat.clubActivityData_).name_ = "Choir";
    const SubForm::Prize item = {SubForm::ANIME_GETOBJEVENT_PRIZETYPE_ITEM, bat.id_};
    const SubForm::Prize activity = {SubForm::ANIME_GETOBJEVENT_PRIZETYPE_CLUBACTIVITY, 0};
    const SubForm::Prize button = {SubForm::ANIME_GETOBJEVENT_PRIZETYPE_ELSE, 1};
    const SubForm::Prize captain = {SubForm::ANIME_GETOBJEVENT_PRIZETYPE_PLAYER, members[2]->id_};
    // Takes the prize by value, so setting the giver leaves the shared prizes above unchanged for
    // the other cases.
    const auto from = [](SubForm::Prize prize, int giver) {
        prize.charaType = giver;
        return prize;
    };
    const struct {
        int eventType;
        SubForm::Prize prize;
        int language;
        const char* title;  // at y 157; empty for none
        std::vector<int> ys;
    } cases[] = {
        {PRESENTED, from(item, PRINCIPAL_GIVES), Language::JAPANESE, "校長から", {171, 185}},
        {PRESENTED, from(item, MEMBER), Language::JAPANESE, "図書委員さんから", {171, 185}},
        {PRESENTED, from(activity, MEMBER), Language::JAPANESE, "図書委員さんから", {171, 185}},
        {PRESENTED, from(activity, PRINCIPAL_GIVES), Language::ENGLISH, "", {162, 180}},
        {PRESENTED, from(button, MEMBER), Language::ENGLISH, "図書委員さんから", {171, 176}},
        {ACQUIRED, item, Language::JAPANESE, "", {162, 180}},
        {PARTING_GIFT, item, Language::ENGLISH, "", {162, 180}},
        {ACQUIRED, button, Language::JAPANESE, "", {162, 180}},
        {ACQUIRED, button, Language::ENGLISH, "", {162, 171}},
        {NOMINATION, captain, Language::JAPANESE, "", {157, 171, 185}},
    };
    constexpr LabelStyle LINE = {.anchor = CENTER, .room = 172};
    for (const auto& c : cases) {
        // The language is global; the scope puts the earlier one back at the end of each round.
        const test::ValueScope<std::atomic<int>> language(Language::language_, c.language);
        SCOPED_TRACE(testing::Message() << c.eventType << " " << c.prize.prizeType << " " << c.prize.charaType
                                        << " " << c.language);
        const auto scene = Open(SubForm::Make_getObj_event(c.eventType, c.prize));
        // The steps of a handed prize add up to 104 frames, against 76 for the other scenes. By
        // then the lines have finished scrolling in and stand uncut.
        const int length = c.eventType == PRESENTED ? 8 + 12 + 8 + 15 + 5 + 9 + 8 + 29 + 10 : DONE;
        SceneAfter(scene, length);
        // Copied out before the expected texts are drawn, because Alone starts new frames and the
        // scene's record would be gone.
        std::vector<std::pair<std::string, std::pair<float, float>>> shown;
        for (const auto& drawn : framework::DrawnTexts::LastFrame()) {
            // The height limit leaves out texts in the upper part of the window, and the cut
            // height leaves out texts that are still partly hidden.
            if (drawn.y > 150 && drawn.cutHeight == 0) shown.push_back({drawn.text, {drawn.x, drawn.y}});
        }
        std::vector<std::pair<std::string, std::pair<float, float>>> expected;
        Paint([&](Graphics& g) {
            // The recorded positions include the origin, so the expected texts are drawn from the
            // same one as the scene.
            g.SetOrigin(scene->x_, scene->y_);
            const auto place = [&](const std::string& text, int y) {
                // An empty text leaves no record. This covers cases without a title and also the
                // English button lines, whose first line is empty: those cases list two heights
                // but expect one line, the second, at 176 or 171.
                if (text.empty()) return;
                const auto drawn = Alone(g, [&](Graphics& g) { DrawText(g, text, OX, y, LINE); });
                expected.push_back({drawn.text, {drawn.x, drawn.y}});
            };
            place(c.title, 157);
            // The wording comes from the same function the scene's lines are checked with
            // elsewhere, so this test is about places and order. The texts must have been drawn in
            // the order title, then lines from the top.
            const Vector<std::string> lines = PrizeLines(c.eventType, c.prize);
            // Inside a lambda the assertion leaves just the lambda; the comparison below still
            // runs and reports the difference.
            ASSERT_EQ(lines.Size(), static_cast<int>(c.ys.size()));
            for (int i = 0; i < lines.Size(); ++i) place(lines[i], c.ys[i]);
        });
        EXPECT_EQ(shown, expected);
    }
}

}  // namespace
}  // namespace game
