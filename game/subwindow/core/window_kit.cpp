/*
 * Wraps the drawing, key, event and form calls that windows share, so that a window names a pack,
 * a picture and a place and nothing else. The functions keep no state here: each works on the
 * AppData, GameView, Canvas or FormManager singleton, or on what the caller hands in. Some build
 * on others: ScrollByKeys takes its step from VerticalKeyStep, and TopWindow its cast from
 * AsWindow.
 */
#include "game/subwindow/core/window_kit.h"

#include "framework/app/canvas.h"
#include "framework/base/string_util.h"
#include "framework/graphics/drawn_texts.h"
#include "framework/text/language.h"
#include "game/shell/app_data.h"
#include "game/shell/form_manager.h"
#include "game/ui/game_view.h"
#include "game/world/game_util.h"

namespace game::window_kit {

ResourceManager& CommonPack() {
    return Require(AppData::GetInstance().resCom_);
}

ResourceManager& GamePack() {
    return Require(AppData::GetInstance().resRodovovi_);
}

ResourceManager& GameCommonPack() {
    return Require(AppData::GetInstance().resRodovoviCom_);
}

ResourceManager& DigestPack() {
    return Require(AppData::GetInstance().resRodovoviDigest_);
}

ResourceManager& EventPack() {
    return Require(AppData::GetInstance().resRodovoviEvent_);
}

void DrawPicture(Graphics& g, const ResourceManager& pack, int img, int x, int y) {
    g.DrawImage(pack.GetImage(img), x, y);
}

// The width is read here to find the left edge, so an image that is not there is skipped first.
// Halves round down: a picture 33 wide starts 16 pixels left of x.
void DrawPictureCentered(Graphics& g, const ResourceManager& pack, int img, int x, int y) {
    if (Image* image = pack.GetImage(img)) g.DrawImage(image, x - image->GetWidth() / 2, y);
}

void DrawSprite(Graphics& g, const ResourceManager& pack, int seb, int img, int frame, int x, int y) {
    AppData::GetInstance().DrawSeb(g, x, y, pack.GetSeb(seb), pack.GetImage(img), frame);
}

void Fill(Graphics& g, int x, int y, int w, int h, int color) {
    AppData::GetInstance().FillRect(g, x, y, w, h, color);
}

void FillView(Graphics& g, int color) {
    const GameView& view = GameView::GetInstance();
    // Lives to the end of the function, so the fill and the frame given to DrawnTexts are measured
    // from the same origin.
    const OriginScope origin(g, 0, 0, false);
    g.SetColor(color);
    g.FillRect(0, 0, view.GetGameWidth(), view.GetGameHeight());
    g.SetColor(AppData::COLOR_BLACK);
    // A veil over the whole view is the window's own backdrop: what was drawn before lies under the window.
    framework::DrawnTexts::AddFrame(g, 0, 0, view.GetGameWidth(), view.GetGameHeight(),
                                    framework::DrawnFrame::WINDOW);
}

bool BackRepeated() {
    return Canvas::GetInstance().CheckKeyRepeat(Canvas::KEY_SOFT2);
}

int VerticalKeyStep() {
    const Canvas& canvas = Canvas::GetInstance();
    // Each check counts as 0 or 1, so both keys together cancel to 0.
    return canvas.CheckKeyRepeat(Canvas::KEY_DOWN) - canvas.CheckKeyRepeat(Canvas::KEY_UP);
}

void ScrollByKeys(SubForm& form, int count, int shown) {
    if (const int step = VerticalKeyStep())
        form.scrollValue_ = AppData::Clamp(form.scrollValue_ + step, 0, count - shown);
}

void MoveChoiceByKeys(int& choice, const Vector<Vector<int>>& lines) {
    const Canvas& canvas = Canvas::GetInstance();
    const auto stepOf = [&](int back, int forward) {
        // When both keys of a pair repeat at once, the forward one wins.
        return canvas.CheckKeyRepeat(forward) ? 1 : canvas.CheckKeyRepeat(back) ? -1 : 0;
    };
    const int along = stepOf(Canvas::KEY_LEFT, Canvas::KEY_RIGHT);
    const int across = stepOf(Canvas::KEY_UP, Canvas::KEY_DOWN);
    if ((along == 0 && across == 0) || lines.IsEmpty()) return;
    for (int line = 0; line < lines.Size(); ++line) {
        const Vector<int>& choices = lines[line];
        const int at = choices.IndexOf(choice);
        if (at < 0) continue;
        // Left and right win over up and down when both are pressed, except on a line of one
        // choice, where there is nowhere to go sideways.
        if (along != 0 && choices.Size() > 1) {
            // Adding the size keeps the left operand from going negative: from place 0 of 3, a
            // step of -1 gives (0 - 1 + 3) % 3 = 2.
            choice = choices[(at + along + choices.Size()) % choices.Size()];
        } else if (across != 0) {
            // The place along the old line is not kept; the cursor lands on the first choice of
            // the next line.
            choice = lines[(line + across + lines.Size()) % lines.Size()][0];
        }
        return;
    }
    choice = lines[0][0];
}

void AddTapToDecide() {
    GameView::AddTouch(GameView::ID_DLGCMD, *TouchOption::Create(TouchOption::FLAG_MIN_PRIORITY));
}

int HopOffset(int height, int time, int frame) {
    // Also catches a time of 0, so the parabola is not asked about a hop without length.
    if (frame < 0 || frame >= time) return 0;
    return -static_cast<int>(GameUtil::GetParabolaValue(height, time, frame));
}

bool RunEventOnce(int eventId, const AppData::ScriptArgs& args) {
    AppData& apdat = AppData::GetInstance();
    // Nothing here marks the event as run; a later call depends on what CheckAlreadyEvent then
    // reports.
    if (apdat.CheckAlreadyEvent(eventId)) return false;
    apdat.ExecEvent(eventId, args);
    return true;
}

std::shared_ptr<SubForm> AsWindow(const std::shared_ptr<FormBase>& form) {
    return std::dynamic_pointer_cast<SubForm>(form);
}

std::shared_ptr<SubForm> TopWindow() {
    return AsWindow(FormManager::GetInstance().GetTopForm());
}

std::string FillPlaceholders(const std::string& text, const SubForm::TextArgs& args) {
    if (!args) return text;
    const Vector<std::string> parts = StringUtil::Split(*args, "\t", false);
    const auto placeholder = [](int index) { return "<" + std::to_string(index) + ">"; };

    std::string filled;
    for (size_t at = 0; at < text.size();) {
        // Tries the highest index first and stops at -1. The closing bracket is part of the match,
        // so <1> is not found in <10>. An index past the arguments stays as written: with two
        // arguments, <2> is copied character by character.
        int index = text[at] == '<' ? parts.Size() - 1 : -1;
        while (index >= 0 && !std::string_view(text).substr(at).starts_with(placeholder(index))) --index;
        if (index < 0) {
            filled += text[at++];
        } else {
            filled += Language::TranslateText(parts[index], false);
            at += placeholder(index).size();
        }
    }
    return filled;
}

}  // namespace game::window_kit
