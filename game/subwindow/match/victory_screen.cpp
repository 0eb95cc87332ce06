// After a won final the club runs in and tosses its coach into the air.
#include <algorithm>

#include "framework/app/canvas.h"
#include "game/shell/title_form.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/subwindow/match/match_day.h"
#include "game/subwindow/match/match_screens.h"
#include "game/subwindow/match/victory_crowd.h"
#include "resources/rodovovi_event.h"

namespace game {
namespace {

using namespace match_kit;

// The order carries meaning: the values index ANIME_FV_TIME, and Update and Draw compare them with
// >= and <.
enum State {
    ANIME_FV_00_FADEIN,
    ANIME_FV_01_WAIT,
    ANIME_FV_02_MOVE,
    ANIME_FV_03_WAIT,
    ANIME_FV_04_CARRYONSHOULDER_START,
    ANIME_FV_05_VICTORY_LOGO,
    ANIME_FV_06_WAIT
};

constexpr int LOGO_HOP_TIME = 8;
constexpr int ANIME_FV_LOGO_HEIGHT = 10;
constexpr int SHINE_START = 12;
constexpr int SHINE_TIME = 8;
constexpr int SHINE_PERIOD = 58;
/// Frames of each State; the run lasts until everybody is there.
constexpr Array<int, 7> ANIME_FV_TIME = {SubForm::FADE_TIME_V,     10, -1, 10, 3 * VictoryCrowd::TOSS_TIME,
                                         SHINE_START + SHINE_TIME, 10};

// Draws the logo a second time, brightened, through a narrow upright slice that travels from left
// to right. Steps outside 0 to SHINE_TIME draw nothing, so callers can pass any count.
void DrawShine(Graphics& g, Image& logo, int x, int y, int step) {
    constexpr int HALF = SHINE_TIME / 2;
    if (step < 0 || step > SHINE_TIME) return;
    // Step 7 already reaches the right edge, and step 8 stays there. For a logo 140 wide, step 4
    // puts the slice at 140 * 4 / 7 = 80.
    const int center = logo.GetWidth() * std::min(step, SHINE_TIME - 1) / (SHINE_TIME - 1);
    // The slice swells and shrinks: 4 pixels at step 0, 8 at step 2, 13 at step 4 and 4 again at
    // step 8.
    const int width = 4 + 9 * (HALF - std::abs(HALF - step)) / HALF;
    const ClipScope slice(g, x + center - width / 2, y, width, logo.GetHeight());
    const RenderModeScope light(g, Graphics::OP_ADD, 128, 255);
    g.DrawImage(logo, x, y);
}

/// Draws a picture of the event pack in the middle of the view, and answers with the y of its centre.
int DrawPlate(Graphics& g, int img, int y) {
    DrawPictureCentered(g, EventPack(), img, ViewCenter(), y);
    return y + Require(EventPack().GetImage(img)).GetHeight() / 2;
}

class VictoryScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    void Init() override { apdat_.LoadTitlePack(); }

    void Update() override {
        if (form_.frame_ == 1) apdat_.PlayJingle(RESSOUND_SND_SE_FANFARE_MAE);
        ContinueFanfare();
        // Counted before any test, so the first update of a state sees 1.
        ++phase_.count;
        if (phase_.state == ANIME_FV_05_VICTORY_LOGO && phase_.count == 1)
            apdat_.PlaySe(RESSOUND_SND_SE_CROWD_HR);
        // The change of state comes before the crowd is stepped, so the crowd already acts for the
        // new state in this frame.
        if (IsStateOver()) {
            if (phase_.state < ANIME_FV_06_WAIT) {
                phase_.Next();
                // Makes this frame number 0 for Celebrate, so the first toss starts with its full
                // wait.
                if (phase_.state == ANIME_FV_04_CARRYONSHOULDER_START) tossStart_ = form_.frame_;
            } else if (canvas_.CheckKeyRepeat(Canvas::KEY_SELECT)) {
                // Tells the result screen that the fanfare is already playing.
                ReplaceWindow(form_, SubForm::TYPE_FINISHMATCH_01_RESULT_MATCH)->value1_ = 1;
                // The window has been replaced, so the crowd is not stepped again.
                return;
            }
        }

        if (phase_.state == ANIME_FV_02_MOVE) {
            crowd_.Run();
        } else if (phase_.state >= ANIME_FV_04_CARRYONSHOULDER_START) {
            // The tossing goes on behind the logo until the screen is left, but the coach shouts
            // only in the first state, which lasts 3 * 25 = 75 frames, three whole tosses.
            crowd_.Celebrate(form_.frame_ - tossStart_, phase_.state == ANIME_FV_04_CARRYONSHOULDER_START);
        } else {
            crowd_.Stand();
        }
    }

    void Draw(Graphics& g) override {
        Require(apdat_.frmTitle_).Draw_titleBack(g);
        crowd_.Draw(g);
        if (phase_.state >= ANIME_FV_05_VICTORY_LOGO) {
            DrawLogo(g);
            DrawNames(g);
        }
        // Laid over the finished scene. The darkness falls from 255 to 0 as the count reaches
        // FADE_TIME_V.
        if (phase_.state == ANIME_FV_00_FADEIN) DimView(g, 255 - phase_.count * 255 / SubForm::FADE_TIME_V);
        AddTapToDecide();
    }

private:
    bool IsStateOver() const {
        // The run has no fixed length, so its -1 in the table is never compared.
        return phase_.state == ANIME_FV_02_MOVE ? crowd_.HasGathered()
                                                : phase_.count >= ANIME_FV_TIME[phase_.state];
    }

    void DrawLogo(Graphics& g) const {
        const bool entering = phase_.state == ANIME_FV_05_VICTORY_LOGO;
        Image& logo = Require(EventPack().GetImage(RESRODOVOVIEVENT_IMG_VICTORY00));
        const int x = ViewCenter() - logo.GetWidth() / 2;
        const int y = entering ? HopOffset(ANIME_FV_LOGO_HEIGHT, LOGO_HOP_TIME, phase_.count) : 0;
        g.DrawImage(logo, x, y);
        // The first shine starts at count 12 of the entrance. Later ones fill the last 8 frames of
        // each period of 58: count 50 gives step 0 and 54 gives step 4, while count 10 gives -40
        // and draws nothing.
        DrawShine(g, logo, x, y,
                  entering ? phase_.count - SHINE_START
                           : phase_.count % SHINE_PERIOD - (SHINE_PERIOD - SHINE_TIME));
    }

    void DrawNames(Graphics& g) const {
        constexpr TextStyle TITLE{WHITE, OpaqueColor(90, 42, 0), 11, 152, CENTER};
        const std::string title = SubForm::LT("<0>優勝", MatchTournament().Get_name(false));
        const int ribbon = DrawPlate(g, RESRODOVOVIEVENT_IMG_VICTORY01, 111);
        DrawText(g, title, ViewCenter(), ribbon - 5, TITLE);
        // The trophy follows the end of the centred title, so the width has to be measured with
        // the same style that drew it.
        SubForm::Draw_trophy(g, ViewCenter() + TextWidth(g, title, TITLE) / 2 + 14, ribbon + 8,
                             MatchTournament().trophy_);

        const int plate = DrawPlate(g, RESRODOVOVIEVENT_IMG_VICTORY02, 214);
        DrawText(g, apdat_.Save().strs[AppData::SAVES_NAME], ViewCenter(), plate - 5,
                 {OpaqueColor(114, 99, 0), OpaqueColor(255, 241, 148), 11, 128, CENTER});
    }

    // Places and starts are dealt when the screen is built, from the player list as it is then.
    VictoryCrowd crowd_{udat_.playerDataList_, ViewCenter()};
    Phase phase_;
    // Value of form_.frame_ when the first toss began; meaningful only from
    // ANIME_FV_04_CARRYONSHOULDER_START on.
    int tossStart_ = 0;
};

}  // namespace

std::unique_ptr<SubScreen> MakeVictoryScreen(SubForm& form) {
    return std::make_unique<VictoryScreen>(form);
}

}  // namespace game
