// Celebrates a school point's new level. value1_ is the kind of point, value2_ the level.
#include "game/state/facilities/school_point_lv_up_data.h"
#include "game/subwindow/school/school_kit.h"
#include "game/subwindow/school/school_screens.h"
#include "resources/rodovovi_event.h"

namespace game {
namespace {

using namespace school_kit;

// form_.page_ holds one of these. The level page comes first and the gain page is the last one
// before the window closes.
enum { PAGE_LEVEL, PAGE_GAIN };
// Indexes into the two time tables below, so their entries have to stay in this order.
enum { STEP_OPENING, STEP_TEXT, STEP_CLOSING };
// The text step takes 39 here against 12 on the gain page, because the news is uncovered gradually
// during it.
constexpr Array<int, 3> ANIME_EVENT_SCHOOLPOINT_LVUP_PAGE0_TIME = {10, 39, 10};
constexpr Array<int, 3> ANIME_EVENT_SCHOOLPOINT_LVUP_PAGE1_TIME = {10, 12, 10};

constexpr int JINGLE_FRAME = 5;
constexpr int GROUND_Y = 137;
constexpr LabelStyle LINE = {.anchor = CENTER};

// The lookup sits in a lambda, so it runs only once a known kind has been matched; an unknown kind
// gives an empty string without touching the table. Money passes through YEN to get its unit,
// while the play and nature gains are put into the text as percentages.
std::string GainText(int researchId, int level) {
    const auto gain = [&] { return SchoolPointLvUpData::Get_schoolPointLvUp_addValue(researchId, level); };
    switch (researchId) {
        case UserData::RESEARCHP_STUDY:
            return SubForm::LT("部費が<co=0064FF><0></co>ｱｯﾌﾟ!!",
                               SubForm::YEN(UserData::STR_UNITS_OF_MONEY, gain()));
        case UserData::RESEARCHP_SPORTS:
            return SubForm::LT("<pic=assist>応援ﾎﾟｲﾝﾄの最大値<co=0064FF><0></co>ｱｯﾌﾟ!!", gain());
        case UserData::RESEARCHP_PLAY:
            return SubForm::LT("施設の利用料金が<co=0064FF><0></co>%ｱｯﾌﾟ!!", gain());
        case UserData::RESEARCHP_NATURE:
            return SubForm::LT("施設の体力回復量が<co=0064FF><0></co>%ｱｯﾌﾟ!!", gain());
        default: return "";
    }
}

// Runs two pages on one clock. The page number lives on the form and the clock in this object, so
// the two have to change together, as Update does.
class SchoolLevelScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    void Update() override {
        // Testing for equality starts the jingle on one frame value; a "from here on" test would
        // restart it on each update.
        if (form_.page_ == PAGE_LEVEL && form_.frame_ == JINGLE_FRAME)
            apdat_.PlayJingle(RESSOUND_SND_JINGLE_HAPPY_SHORT);
        // Both cues are tested before Advance moves the clock, so they see the step that this
        // update began with. After Advance, the first frame of the text step could already be
        // over.
        if (form_.page_ == PAGE_GAIN && clock_.IsAt(STEP_TEXT, 0))
            SubForm::AddEffectAnime(AppData::EFID_WIN_KIRAN_EFF03, CENTER_X, 181, 0, 0);
        // As long as Advance returns false the page stays. Once it returns true, the level page
        // gives way to the gain page, and the gain page closes the window.
        if (!clock_.Advance(DecidePressed())) return;
        if (form_.page_ == PAGE_GAIN) {
            form_.Pop();
        } else {
            form_.page_ = PAGE_GAIN;
            // The gain page needs a new clock: the old one has run to its end and carries the
            // other page's times.
            clock_ = SceneClock(ANIME_EVENT_SCHOOLPOINT_LVUP_PAGE1_TIME);
        }
    }

    void Draw(Graphics& g) override {
        apdat_.DrawWindow(g, 230, 182, 0, SubForm::LT("レベルアップ"));
        apdat_.DrawBox(g, 15, 149, 226, 215);
        DrawStage(g);
        if (form_.page_ == PAGE_LEVEL) {
            DrawNews(g);
        } else if (clock_.step >= STEP_TEXT) {
            DrawText(g, GainText(form_.value1_, form_.value2_), CENTER_X, 176, LINE);
        }
        DrawScenePrompt(g, clock_, 215, 207);
    }

private:
    void DrawStage(Graphics& g) const {
        DrawPicture(g, EventPack(), RESRODOVOVIEVENT_IMG_BACK04, StageLeft(), 66);
        DrawPictureCentered(g, GamePack(), RESRODOVOVI_IMG_EVENT_BACKMINI, CENTER_X, 71);
        SubForm::Draw_icon(g, 103, 98, SubForm::ICON_RESEARCH_WHITEFRAME, form_.value1_);
        DrawLevel(g, form_.value2_, 120, 101);

        // The figures cheer on the level page only while the clock waits, but all through the gain
        // page, so the joy does not break off during that page's opening step.
        const bool happy = form_.page_ == PAGE_GAIN || clock_.IsWaiting();
        const int principalX = StageLeft() + 148;
        DrawOnlookers(g, GROUND_Y, happy, CheerFrame(form_.frame2_));
        DrawPrincipal(g, principalX, GROUND_Y, happy, form_.frame_);
        if (happy) SubForm::DrawFukidashi(g, SubForm::LT("おめでとう!"), principalX, 99);
    }

    void DrawNews(Graphics& g) const {
        // The tab separates the two values for the text: <0> takes the number and <1> the name.
        // Kind 2 thus yields the picture mark <pic=rp22>, the same one that ResearchMark(2)
        // builds.
        const std::string department =
            std::to_string(form_.value1_) + "\t" + SubForm::LT(UserData::RESEARCHP_NAME_SHORT[form_.value1_]);
        // The clip lasts until the function returns and so covers both lines. It grows from the
        // top, 157, to a height of 49, which ends at 206: the line at 164 appears before the one
        // at 185.
        const ClipScope reveal(g, 0, 157, LAYOUT_SIZE, clock_.Blend(STEP_TEXT, 0, 49));
        DrawText(g, SubForm::LT("学校の<pic=rp2<0>><co=0064FF><1></co>部門のLvが", department), CENTER_X, 164,
                 LINE);
        DrawText(g, SubForm::LT("<co=0064FF><0></co>にｱｯﾌﾟしました!!", form_.value2_), CENTER_X, 185, LINE);
    }

    SceneClock clock_{ANIME_EVENT_SCHOOLPOINT_LVUP_PAGE0_TIME};
};

}  // namespace

std::unique_ptr<SubScreen> MakeSchoolLevelScreen(SubForm& form) {
    return std::make_unique<SchoolLevelScreen>(form);
}

}  // namespace game
