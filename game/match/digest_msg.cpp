/*
 * Draws one message of the digest feed: a balloon with a caption, the outs and runs it reports,
 * and the head of whoever speaks. Draw measures the caption first, because its size and width
 * decide the balloon's width and where the marks and the runs go. The speaker is drawn last, under
 * a clip of its own. Setting stores the shared application and match pointers that the drawing
 * uses, so it must run before the first Draw.
 */
#include "game/match/digest_msg.h"

#include <algorithm>

#include "game/match/game_manager.h"
#include "game/match/hud_kit.h"
#include "game/world/player.h"

namespace game {
namespace {

using namespace hud_kit;

// Also the width of the balloon picture itself, from which the slices are cut whatever the
// language.
constexpr int JAPANESE_WIDTH = 116;
constexpr int EXTRA_WIDTH = 6;
/// The room that the portrait takes from the balloon.
constexpr int PORTRAIT_WIDTH = 18;
constexpr int BALLOON_CAP = 10;
constexpr int OUT_MARK_STEP = 7;
constexpr int RUNS_WIDTH = 16;
constexpr int LARGEST_SIZE = 10;
constexpr int SMALLEST_ENGLISH_SIZE = 6;

// The result of fitting a text, passed on so that the balloon, the caption and the marks agree on
// one size.
struct Caption {
    int size = LARGEST_SIZE;
    int width = 0;
    /// Even its smallest size needs a wider balloon.
    bool overflows = false;
};

Caption FitCaption(Graphics& g, const std::string& text, int outs, int runs) {
    const bool japanese = MyFormBase::Jp();
    int room = japanese ? 86 : 73;
    // Marks are 7 apart without a gap after the last, so two take 13. In Japanese, two outs and
    // some runs leave 86 - 13 - 16 = 57 for the text.
    if (outs > 0) room -= OUT_MARK_STEP * outs - 1;
    if (runs > 0) room -= RUNS_WIDTH;

    Caption caption;
    caption.size = FitSize(g, text, LARGEST_SIZE, room, japanese ? SMALLEST_SIZE : SMALLEST_ENGLISH_SIZE);
    if (!japanese) {
        // Overflow is judged at the fitted size, before the reduction below. Japanese text is
        // never marked as overflowing.
        caption.overflows =
            SubForm::Get_strLen(g, text, caption.size) > DigestMsg::Get_digestFukidashiW() - 27;
        if (outs > 0 && runs > 0) caption.size = std::max(caption.size - 1, SMALLEST_ENGLISH_SIZE);
    }
    // Measured again because the size may just have dropped by one, and Draw sets the out marks
    // right after this width.
    caption.width = SubForm::Get_strLen(g, text, caption.size);
    return caption;
}

void DrawBalloon(Graphics& g, bool rightIcon, int x, int y, int width) {
    constexpr int HEIGHT = DigestMsg::DIGEST_FUKIDASHI_H;
    Image& picture =
        DigestImage(rightIcon ? RESRODOVOVIDIGEST_IMG_FUKIDASHI_R : RESRODOVOVIDIGEST_IMG_FUKIDASHI_L);
    DigestMsg::apdat_->Draw_extendImg_yoko(g, picture, x, y, width, HEIGHT, {0, 0, BALLOON_CAP, HEIGHT},
                                           {BALLOON_CAP, 0, JAPANESE_WIDTH - 2 * BALLOON_CAP, HEIGHT},
                                           {JAPANESE_WIDTH - BALLOON_CAP, 0, BALLOON_CAP, HEIGHT});
}

void DrawCaption(Graphics& g, const std::string& text, const Caption& caption, int x, int y) {
    constexpr int TIGHT_BELOW_SIZE = 8;
    const int room = DigestMsg::Get_digestFukidashiW() - 28 + (caption.overflows ? BALLOON_CAP : 0);
    // Small text outside Japanese gets a clip that begins a little further left: 2 at size 6, none
    // from size 8 up. The text itself still starts at x.
    const int outdent = MyFormBase::Jp() ? 0 : std::max(TIGHT_BELOW_SIZE - caption.size, 0);
    const ClipScope clip(g, x - outdent, y, room + outdent, DigestMsg::DIGEST_FUKIDASHI_H);
    // Smaller text is moved down to stay centred in the line: 2 at size 10, 4 at size 6.
    SubForm::DrawString_colorAndFontSize(g, text, x, y + (13 - caption.size) / 2 + 1, AppData::COLOR_BLACK,
                                         caption.size, LEFT);
}

void DrawPlayer(Graphics& g, const DigestMsg& msg, int x, int feetY) {
    Player& player = *msg.player_;
    const int facing = msg.paramI_[DigestMsg::PARAMI_PLAYER_DIRECT];
    const CharaAnimeSebData& pose = Require(
        Player::GetCharaAnimeSebData(msg.paramI_[DigestMsg::PARAMI_PLAYER_SEB],
                                     player.CheckFlag(Player::FLAG_HIGHTOUCHRUN), player.IsLeftHandPlayer()));
    int flag = msg.paramI_[DigestMsg::PARAMI_PLAYER_FLAG];
    // A player whose team has the current turn is drawn without a glove, on top of the flags the
    // message carries.
    if (player.paramI_[Player::PARAMI_TEAMID] == DigestMsg::gameManager_->Get_inningTern())
        flag |= Player::FLAG_NOTDISP_GLOVE;
    // Without an animation for this pose and facing the figure is left out, but the batting order
    // number still appears.
    if (const CharaAnimeData* anime = Player::GetCharaAnimeData(pose, facing, facing))
        Player::Draw_subWindow(g, x, feetY, *anime, msg.paramI_[DigestMsg::PARAMI_PLAYER_SEBF],
                               *player.GetPlayerData(), flag);

    const int order = player.paramI_[Player::PARAMI_BATTINGORDER];
    // The order is stored from zero and shown from one, so 3 reads as 4. The value -1 means the
    // player has no place in it.
    if (order != -1) DrawDigits(g, RESRODOVOVICOM_SEB_NUMBER17, order + 1, x - 11, feetY - 14, LEFT);
}

void DrawSpeaker(Graphics& g, const DigestMsg& msg, int x, int feetY) {
    const auto& params = msg.paramI_;
    const int pose = params[DigestMsg::PARAMI_PLAYER_SEB], frame = params[DigestMsg::PARAMI_PLAYER_SEBF];
    const int facing = params[DigestMsg::PARAMI_PLAYER_DIRECT];
    switch (params[DigestMsg::PARAMI_CHARATYPE]) {
        case GameManager::DIGESTRESULTMSGFUKIDASHI_CHARA_MANAGER:
            // The bench's calls are the club manager's, as in the talks that open the coach's instructions:
            // she tells the coach of a chance or a pinch.
            return SubForm::Draw_windowChara(g, SubForm::WINDOWCHARA_SECRETARY, pose, facing, frame, x, feetY,
                                             params[DigestMsg::PARAMI_PLAYER_FLAG]);
        case GameManager::DIGESTRESULTMSGFUKIDASHI_CHARA_REFEREE:
            return Player::Draw_subWindow_referee(g, x, feetY, pose, frame, facing);
        default:
            // Any other speaker type counts as a player. A message without one keeps its balloon
            // and shows no portrait.
            if (msg.player_) DrawPlayer(g, msg, x, feetY);
    }
}

}  // namespace

void DigestMsg::Setting() {
    apdat_ = &AppData::GetInstance();
    gameManager_ = &GameManager::GetInstance();
}

int DigestMsg::Get_digestFukidashiW() {
    // This is 116 in Japanese and 122 otherwise.
    return JAPANESE_WIDTH + Get_digestFukidashiW_addValue();
}

int DigestMsg::Get_digestFukidashiW_addValue() {
    return MyFormBase::Jp() ? 0 : EXTRA_WIDTH;
}

void DigestMsg::Draw(Graphics& g, int ox, int oy) const {
    const int width = Get_digestFukidashiW();
    const int x = ox + paramI_[PARAMI_MSG_OX] - width / 2, y = oy + paramI_[PARAMI_MSG_OY];
    const bool rightIcon = paramI_[PARAMI_RIGHTICON] == 1;
    // The portrait takes 18 from the balloon on its own side. With the icon on the left the
    // balloon starts at x + 17, and with it on the right at x - 1.
    const int balloonX = x + 17 - (rightIcon ? PORTRAIT_WIDTH : 0), textX = balloonX + 7;
    const int outs = std::max(paramI_[PARAMI_DISPOUTNUM], 0), runs = paramI_[PARAMI_GETSCORE];

    const Caption caption = FitCaption(g, msg_, outs, runs);
    DrawBalloon(g, rightIcon, balloonX, y,
                caption.overflows ? caption.width + BALLOON_CAP : width - PORTRAIT_WIDTH);
    DrawCaption(g, msg_, caption, textX, y);
    if (runs > 0) {
        // Without outs the formula would give -1, so it is held at zero.
        const int marksWidth = std::max(OUT_MARK_STEP * outs - 1, 0);
        // Short captions share one column for the runs, and longer ones push it right. In Japanese
        // with one out, a caption 40 wide gives 68 against 82, so 82 holds; one 70 wide gives 98.
        const int right = std::max(textX + caption.width + 22 + marksWidth, textX + width - 34);
        apdat_->Draw_scoreValue(g, right + (MyFormBase::Jp() ? 0 : 4), y + 2, runs,
                                RESRODOVOVICOM_SEB_NUMBER06, RIGHT);
    }
    if (outs > 0) gameManager_->Draw_countOut(g, textX + caption.width + 2, y + 4, outs, LEFT);

    // Only the head shows.
    const ClipScope clip(g, x - 4, y, width + 3, paramI_[PARAMI_MSG_DISPH]);
    DrawSpeaker(g, *this, rightIcon ? x + width - 10 : x + 8, y + 21);
}

}  // namespace game
