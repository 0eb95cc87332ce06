// How to play, page by page. The last page is about the game itself.

#include "framework/app/canvas.h"
#include "framework/graphics/text_layout.h"
#include "game/state/club/user_data.h"
#include "game/subwindow/core/core_screens.h"
#include "game/subwindow/core/window_figures.h"
#include "game/subwindow/core/window_kit.h"
#include "game/ui/loop_frame.h"
#include "resources/rodovovi.h"

namespace game {
namespace {

using namespace window_kit;

// Shows the manual texts one page at a time, with a small drawn scene in place of the text on the
// last page. form_.page_ is what the steps share: Update turns it with wrap-around, LayOutPage
// puts that page's text into textLay_, and Draw reads it for the title, the arrows and the kind of
// page. SetUpManualPage has to set the measures before the first LayOutPage, as Init does, and it
// has external linkage so that other code can lay out a page alike.
constexpr int HEIGHT = 166;
constexpr int TEXT_COLOR = OpaqueColor(30, 30, 30);

/// A corner of the captain's lap round the little diamond, and the way he faces when he leaves it.
struct Base {
    int x, y, direction;
};
// Offsets from DIAMOND in running order: bottom, right, top, left. The first corner lands at (73 +
// 48, 110 + 30) = (121, 140).
constexpr Array<Base, 4> MANUAL_LAST_DATA = {{48, 30, 2}, {64, 22, 3}, {48, 15, 1}, {32, 22, 0}};
// Has to stay a multiple of the number of corners. 72 over 4 gives legs of 18 frames; with a
// remainder, leg and step would drift apart in DrawRunningCaptain.
constexpr int MANUAL_LAST_ROUND_MOVETIME = 72;
constexpr Point DIAMOND{73, 110};
constexpr Array<Point, 2> CHEERLEADERS = {{144, 118}, {156, 125}};

class ManualScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    void Init() override {
        SetUpManualPage(textLay_);
        LayOutPage();
    }

    void Update() override {
        int& page = form_.page_;
        if (canvas_.CheckKeyRepeat(Canvas::KEY_RIGHT)) page = (page + 1) % Pages();
        // Adding Pages() first keeps the left side of the remainder from going negative: page 0 of
        // 5 becomes (0 + 5 - 1) % 5 = 4.
        if (canvas_.CheckKeyRepeat(Canvas::KEY_LEFT)) page = (page + Pages() - 1) % Pages();
        // Lays out again only on a real change; both keys in one frame cancel out and cost
        // nothing.
        if (page != laidOutPage_) LayOutPage();
        if (DecidePressed() || BackPressed()) form_.Pop();
    }

    void Draw(Graphics& g) override {
        const int width = SubForm::Jp() ? 180 : 220;
        const std::string pages = std::to_string(form_.page_ + 1) + "/" + std::to_string(Pages());
        apdat_.DrawWindow(g, width, HEIGHT, 0, SubForm::LT("遊び方") + " " + pages);
        SubForm::Draw_titleBarArrow(g, width, HEIGHT, form_.page_, Pages(), form_.frame_);
        apdat_.DrawBox(g, CENTER_X - width / 2 + 7, 72, CENTER_X + width / 2 - 7, 209);
        // The last text is laid out like the rest but not drawn. Its entry still counts as a page,
        // which makes room for the about page.
        if (form_.page_ < Pages() - 1) {
            DrawTextPage(g);
        } else {
            DrawAboutPage(g);
        }
        AddTapToDecide();
    }

private:
    // Has to be at least 1, because Update takes remainders by it and LayOutPage indexes the same
    // list.
    int Pages() const { return apdat_.manualTexts_.Size(); }

    void LayOutPage() {
        laidOutPage_ = form_.page_;
        textLay_.SetText(apdat_.manualTexts_[laidOutPage_]);
        textLay_.Flush();
    }

    void DrawTextPage(Graphics& g) {
        textLay_.Draw(g, SubForm::Jp() ? 48 : 29, 80);

        // A page about a parameter shows its icon after the first line.
        const int status = apdat_.manualSpecialExplainType_[form_.page_];
        const std::string& text = apdat_.manualTexts_[form_.page_];
        const size_t lineEnd = text.find("<br>");
        // Pages whose type is outside 0 to PARAM_STATUS_MAX - 1 have no icon, and without a "<br>"
        // there is no first line to measure.
        if (status < 0 || status >= PlayerData::PARAM_STATUS_MAX || lineEnd == std::string::npos) return;
        // Colour tags take no room on the screen, so they are removed before the width is
        // measured.
        const std::string firstLine = AppData::Get_removeColorTagStr(text.substr(0, lineEnd));
        PlayerData::Draw_paramStatusIcon(g, 52 + SubForm::Get_strLen(g, firstLine, 12), 78, status);
    }

    void DrawAboutPage(Graphics& g) const {
        g.SetColor(TEXT_COLOR);
        g.DrawString(SubForm::LT("このゲームについて"), CENTER_X, 80, Graphics::ANCHOR_CENTER);
        g.DrawString(SubForm::LT("ペルシオ"), CENTER_X, 166, Graphics::ANCHOR_CENTER);
        DrawPicture(g, GamePack(), RESRODOVOVI_IMG_SUBWINDOW_CHARA_DEFFENCEBACK, DIAMOND.x, DIAMOND.y);
        DrawPicture(g, GamePack(), RESRODOVOVI_IMG_MANUAL_SCOREBOARD, 69, 96);
        for (int i = 0; i < CHEERLEADERS.Size(); ++i) {
            Player::Draw_shadow(g, CHEERLEADERS[i].x, CHEERLEADERS[i].y);
            UserData::Draw_cheerAnime(g, CHEERLEADERS[i].x, CHEERLEADERS[i].y, i, 1, form_.frame_);
        }
        DrawRunningCaptain(g);
    }

    // Finds the leg and the step within it from frame_ alone, so nothing is stored between frames.
    // Frame 100 is frame 28 of its lap: leg 1, step 10, from (64, 22) towards (48, 15). Integer
    // division cuts the moves to -8 and -3, which puts him at (129, 129).
    void DrawRunningCaptain(Graphics& g) const {
        constexpr int LEG_TIME = MANUAL_LAST_ROUND_MOVETIME / MANUAL_LAST_DATA.Size();
        const int leg = LoopFrame(form_.frame_, MANUAL_LAST_ROUND_MOVETIME, LEG_TIME);
        const int step = form_.frame_ % LEG_TIME;
        const Base& from = MANUAL_LAST_DATA[leg];
        // The remainder joins the last corner to the first and closes the lap.
        const Base& to = MANUAL_LAST_DATA[(leg + 1) % MANUAL_LAST_DATA.Size()];
        const int x = DIAMOND.x + from.x + (to.x - from.x) * step / LEG_TIME;
        const int y = DIAMOND.y + from.y + (to.y - from.y) * step / LEG_TIME;
        Player::Draw_shadow(g, x, y);
        Player::Draw_subWindow(g, x, y,
                               FigureAnimation(CharaAnimeData::CHARAANIME_OFFSETID_08_HEYRUN, from.direction),
                               LoopFrame(form_.frame_, 16, 4), udat_.Get_captainData(),
                               Player::FLAG_NOTDISP_GLOVE | Player::FLAG_BODYIMG_MATCH_UNIFORM);
    }

    TextLayout textLay_{false, true};
    // The page textLay_ holds now. LayOutPage sets it in Init, so the starting value is never
    // compared.
    int laidOutPage_ = 0;
};

}  // namespace

void SetUpManualPage(TextLayout& layout) {
    const bool japanese = SubForm::Jp();
    // Text and window widen together: 186 against 146 here, 220 against 180 in ManualScreen::Draw.
    // A change to one needs the other.
    layout.SetSize(japanese ? 146 : 186, 124);
    layout.SetLineSpace(japanese ? 6 : 8);
    if (!japanese) layout.SetFontSize(10);
    layout.SetColor(TEXT_COLOR);
}

std::unique_ptr<SubScreen> MakeManualScreen(SubForm& form) {
    return std::make_unique<ManualScreen>(form);
}

}  // namespace game
