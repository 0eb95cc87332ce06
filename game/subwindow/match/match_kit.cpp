/*
 * Gives the match screens their drawing brushes and a few helpers for windows and animation. Most
 * brushes add fitting, centring or slicing and then pass the work to SubForm, AppData, Player or
 * UserData, with pictures taken from GamePack or DigestPack. Text goes through FittedSize whether
 * it is measured or drawn, so the two agree on the font size. The functions hold no state:
 * positions, frames and the Graphics come from the caller, and what is drawn later covers what was
 * drawn before.
 */
#include "game/subwindow/match/match_kit.h"

#include <algorithm>

#include "framework/graphics/drawn_texts.h"
#include "game/state/tournaments/team_data.h"
#include "resources/rodovovi_digest.h"

namespace game::match_kit {
namespace {

constexpr int SMALLEST_FONT = 7;
// Both headings use this one style, so the width that DrawHeadingFitted measures is that of the
// text it draws.
constexpr TextStyle HEADING_STYLE{WHITE, OpaqueColor(113, 0, 1), 12, 154, CENTER};
/// How far left of a button the finger points, so that its tip, bobbing out, stops at the rim and leaves a
/// label that fills the button uncovered.
constexpr int CURSOR_SHIFT = 3;

// A fit of 0 must leave early, since it stands for no limit and not for a width of nothing.
int FittedSize(Graphics& g, const std::string& text, const TextStyle& style) {
    if (style.fit == 0) return style.size;
    return SubForm::Get_strFitLen_fontSize(g, text, style.size, style.fit, SMALLEST_FONT);
}

}  // namespace

int ViewWidth() {
    return GameView::GetInstance().GetGameWidth();
}

int ViewHeight() {
    return GameView::GetInstance().GetGameHeight();
}

int ViewCenter() {
    return ViewWidth() / 2;
}

// The width after shrinking, which is what DrawText will really take up with the same style.
int TextWidth(Graphics& g, const std::string& text, const TextStyle& style) {
    return SubForm::Get_strLen(g, text, FittedSize(g, text, style));
}

void DrawText(Graphics& g, const std::string& text, int x, int y, const TextStyle& style) {
    const int size = FittedSize(g, text, style);
    // Moves shrunken text down by half of what it lost, to keep it in the middle of its line: size
    // 11 cut to 7 goes down 2 pixels.
    y += (style.size - size) / 2;
    // Tests whether a shadow was given and not its colour, so a colour of 0 still counts as one.
    if (style.shadow) {
        SubForm::DrawString2_shadow(g, text, x, y, style.color, *style.shadow, size, style.anchor);
    } else {
        SubForm::DrawString2_colorAndFontSize(g, text, x, y, style.color, size, style.anchor);
    }
}

void DrawSpeechBar(Graphics& g, int x, int y, int width, bool mirrored) {
    constexpr int CAP = 10;
    // Below 20 pixels the two caps would overlap, so no bar is drawn and no frame is noted for the
    // text.
    if (width < 2 * CAP) return;
    const int img = mirrored ? RESRODOVOVIDIGEST_IMG_FUKIDASHI_R : RESRODOVOVIDIGEST_IMG_FUKIDASHI_L;
    Image* picture = DigestPack().GetImage(img);
    DrawWide(g, picture, x, y, width, CAP);
    // The words said stand in the bubble.
    if (picture) framework::DrawnTexts::AddFrame(g, x, y, width, picture->GetHeight());
}

// Goes through Require, so a missing picture stops here, whereas DrawWide quietly draws nothing.
Point SizeOf(int img) {
    const Image& picture = Require(GamePack().GetImage(img));
    return {picture.GetWidth(), picture.GetHeight()};
}

void DrawArt(Graphics& g, int img, int x, int y) {
    DrawPicture(g, GamePack(), img, x, y);
}

void DrawArtCentered(Graphics& g, int img, int x, int y) {
    DrawPictureCentered(g, GamePack(), img, x, y);
}

void DrawFrame(Graphics& g, int seb, int frame, int x, int y) {
    GamePack().DrawSeb(g, x, y, seb, frame);
}

void DrawWide(Graphics& g, Image* picture, int x, int y, int width, int cap) {
    if (!picture) return;
    const int w = picture->GetWidth();
    const int h = picture->GetHeight();
    // The picture is cut into left end, middle and right end: with w 40 and cap 10 they start at
    // 0, 10 and 30. The cap must stay below half the picture's width, or no middle is left to
    // repeat.
    AppData::GetInstance().Draw_extendImg_yoko(g, picture, x, y, width, h, {0, 0, cap, h},
                                               {cap, 0, w - 2 * cap, h}, {w - cap, 0, cap, h});
}

void DrawWide(Graphics& g, int img, int x, int y, int width, int cap) {
    DrawWide(g, GamePack().GetImage(img), x, y, width, cap);
}

void DrawPanel(Graphics& g, int img, int x, int y, int width, int height) {
    constexpr int RIM = 5;
    const auto [w, h] = SizeOf(img);
    // Three columns come first, then three rows, each cut across the whole picture. Both its sides
    // must be over 10 pixels, twice the rim, for the middle slices to exist.
    AppData::GetInstance().Draw_extendImg_tateYoko(
        g, GamePack().GetImage(img), x, y, width, height, {0, 0, RIM, h}, {RIM, 0, w - 2 * RIM, h},
        {w - RIM, 0, RIM, h}, {0, 0, w, RIM}, {0, RIM, w, h - 2 * RIM}, {0, h - RIM, w, RIM});
}

void DrawNumber(Graphics& g, int digits, int64_t value, int x, int y, int anchor) {
    AppData::GetInstance().DrawNumImage(g, digits, value, x, y, 0, anchor);
}

void DrawArea(Graphics& g, int areaId, int x, int y) {
    // A negative id means there is no area to show.
    if (areaId >= 0) SubForm::Draw_icon(g, x, y, SubForm::ICON_AREASTR, areaId);
}

void DrawRank(Graphics& g, int rank, int x, int y) {
    SubForm::Draw_icon(g, x, y, SubForm::ICON_RANK, rank);
}

void DrawStrength(Graphics& g, const TeamData& team, int x, int y) {
    DrawRank(g, PlayerData::Get_rank_param(team.Get_warPotential()), x, y);
}

void DrawHeading(Graphics& g, const std::string& text, int centerX, int y) {
    DrawArtCentered(g, RESRODOVOVI_IMG_TOMATCH_TOURNAMENTNAMEBACK, centerX, y);
    DrawText(g, text, centerX, y + 4, HEADING_STYLE);
}

void DrawHeadingFitted(Graphics& g, const std::string& text, int centerX, int y) {
    // An end of the ribbon is its tail and the rim of the band; the title keeps the room of a tail from it.
    constexpr int END = 30, ROOM = 24;
    const int whole = SizeOf(RESRODOVOVI_IMG_TOMATCH_TOURNAMENTNAMEBACK).x;
    // Asks for the title plus 24 pixels on either side: a title of 50 gives 98. One of 10 would
    // give 58 and is raised to 62, which leaves 2 pixels of middle between the ends. The picture
    // must be at least 62 wide itself, because std::clamp needs its lower bound not to exceed the
    // upper.
    const int width = std::clamp(TextWidth(g, text, HEADING_STYLE) + 2 * ROOM, 2 * END + 2, whole);
    DrawWide(g, RESRODOVOVI_IMG_TOMATCH_TOURNAMENTNAMEBACK, centerX - width / 2, y, width, END);
    DrawText(g, text, centerX, y + 4, HEADING_STYLE);
}

void DrawBareWindow(Graphics& g, const std::string& title) {
    AppData& apdat = AppData::GetInstance();
    apdat.DrawWindow(g, 230, 159, 0, title);
    apdat.DrawBox(g, 15, 78, 226, 185);
    AddTapToDecide();
}

void DrawFigure(Graphics& g, PlayerData& student, int x, int y, const Pose& pose) {
    Player::Draw_subWindow(g, x, y, FigureAnimation(pose.family, pose.direct), pose.frame, student,
                           pose.flag);
}

void DrawOnGround(Graphics& g, PlayerData& student, int x, int y, const Pose& pose, int rise) {
    // Drawn before the figure so that the feet cover it, and without the rise, so that a jump
    // leaves it behind.
    Player::Draw_shadow(g, x, y);
    DrawFigure(g, student, x, y + rise, pose);
}

void DrawRival(Graphics& g, const TeamData& team, int index, int x, int y, int direct) {
    DrawOnGround(g, TeamFigure(team, index).Get(), x, y,
                 {.direct = direct, .flag = Player::FLAG_NOTDISP_GLOVE | Player::FLAG_BODYIMG_MATCH_UNIFORM});
}

void DrawCheerleader(Graphics& g, int charaId, int direct, int frame, int x, int y) {
    Player::Draw_shadow(g, x, y);
    UserData::Draw_cheerAnime(g, x, y, charaId, direct, frame);
}

void DrawChoice(Graphics& g, const SubForm& form, int index, int selectStrId, int x, int y, int width,
                bool touchable) {
    const bool selected = form.select_ == index;
    // The index is merged into VALUE_SELECT with a bitwise or, so it has to fit in bits that
    // VALUE_SELECT leaves clear.
    UserData::Draw_selectButton_touch(g, x, y, width, SELECT_BUTTON_HEIGHT, selectStrId, selected,
                                      GameView::ID_TOUCH_BUTTON2, GameView::VALUE_SELECT | index,
                                      g.GetOriginX(), g.GetOriginY(), touchable);
    // Comes after the button so that the finger lies on top of it.
    if (selected) SubForm::Draw_cursor(g, x - CURSOR_SHIFT, y + SELECT_BUTTON_HEIGHT / 2, form.frame_);
}

std::shared_ptr<SubForm> OpenWindow(SubForm& form, int type, TournamentData* tournament) {
    auto window = std::make_shared<SubForm>(type);
    // Set before the push, so that the window already knows its tournament when it joins the
    // stack.
    window->tournamentData_ = tournament;
    form.Push(window);
    return window;
}

// Pushes before it pops, so `form` is still open when it takes the new window. Callers should do
// nothing more with `form` as a window afterwards.
std::shared_ptr<SubForm> ReplaceWindow(SubForm& form, int type, TournamentData* tournament) {
    auto window = OpenWindow(form, type, tournament);
    form.Pop();
    return window;
}

void AddAssistEffect(int x, int y, int wait) {
    // Both effects get the same wait, which keeps the chime together with the picture.
    SubForm::AddEffectVStop(AppData::EFID_SUBWINDOW_ICON, x, y, wait, SubForm::ICON_ASSIST_MEGAPHONE);
    SubForm::AddEffectAnime(AppData::EFID_SOUND_SE, x, y, wait, RESSOUND_SND_SE_DECIDE);
}

// An end frame already belongs to the next state. With ends 10, 24 and 34, count 9 gives state 0
// and 9 frames, 10 gives state 1 and 0, and 40 gives state 2 and 16. The last end is never
// compared, so the last state runs on.
Phase PhaseAt(Span<int> ends, int count) {
    int state = 0;
    while (state < ends.Size() - 1 && count >= ends[state]) ++state;
    // State 0 has no end before it, so its count is taken as it is.
    return {state, state == 0 ? count : count - ends[state - 1]};
}

}  // namespace game::match_kit
