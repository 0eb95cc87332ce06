#include "game/match/digest_msg_manager.h"

#include "framework/graphics/graphics_scopes.h"
#include "game/match/game_manager.h"
#include "game/shell/app_data.h"
#include "game/state/club/user_data.h"
#include "game/world/game_util.h"

namespace game {
namespace {

// By feed state: its length in steps, and the pixels by which it moves the balloons.
constexpr Array DIGESTMSG_TIME = {0, 3, 6, 20};
constexpr Array DIGESTMSG_MOVEDIS = {0, 15, -116, 0};

constexpr int SLIDE_TIME = DIGESTMSG_TIME[DigestMsgManager::DIGESTMSGSTATE_MOVETATE];
constexpr int ROW_HEIGHT = DIGESTMSG_MOVEDIS[DigestMsgManager::DIGESTMSGSTATE_MOVETATE];
/// One more message is kept, for the row that is sliding out.
constexpr int VISIBLE_ROWS = 4;

int SlideOffset(int cnt) {
    return GameUtil::RateConvert(cnt, 0, SLIDE_TIME, 0, ROW_HEIGHT, true);
}

}  // namespace

void DigestMsgManager::Setting() {
    apdat_ = &AppData::GetInstance();
    udat_ = &UserData::GetInstance();
    gameManager_ = &GameManager::GetInstance();
}

DigestMsgManager& DigestMsgManager::GetInstance() {
    if (!instance) instance = new DigestMsgManager;
    return *instance;
}

void DigestMsgManager::Init() {
    *this = DigestMsgManager();
}

void DigestMsgManager::Update(bool ch_addAble) {
    const int cnt = ++paramI_[PARAMI_STATECNT];
    auto& shown = digestMsgLists_[DIGESTMSG_LISTIDX_DIGEST];
    switch (paramI_[PARAMI_STATE]) {
        case DIGESTMSGSTATE_NORMAL:
            if (digestMsgStock_.IsEmpty() ||
                (ch_addAble && !Is_addAbleDispList_digestMsg(digestMsgStock_[0])))
                break;
            shown.Add(std::move(digestMsgStock_[0]));
            digestMsgStock_.RemoveElementAt(0);
            if (shown.Size() > VISIBLE_ROWS + 1) shown.RemoveElementAt(0);
            ChangeState(DIGESTMSGSTATE_MOVETATE);
            break;
        case DIGESTMSGSTATE_MOVETATE:
            for (int i = 0; i < shown.Size() - 1; ++i)
                shown[i].paramI_[DigestMsg::PARAMI_MSG_OY] += SlideOffset(cnt) - SlideOffset(cnt - 1);
            if (cnt >= SLIDE_TIME) ChangeState(DIGESTMSGSTATE_WAIT);
            break;
        case DIGESTMSGSTATE_WAIT: {
            const int hold = shown.IsEmpty() ? DIGESTMSG_TIME[DIGESTMSGSTATE_WAIT]
                                             : shown.LastElement().paramI_[DigestMsg::PARAMI_DISPTIME];
            if (cnt >= hold) ChangeState(DIGESTMSGSTATE_NORMAL);
            break;
        }
    }
}

void DigestMsgManager::ChangeState(int state) {
    paramI_[PARAMI_STATE] = state;
    paramI_[PARAMI_STATECNT] = 0;
}

void DigestMsgManager::AddMsg(DigestMsg digestMsg, int insertIndex) {
    digestMsgStock_.InsertElementAt(std::move(digestMsg), insertIndex == -1 ? digestMsgStock_.Size() : 0);
    // Nobody watches the feed in live play, and the digest should open on the latest messages.
    if (!gameManager_->IsDigest()) Progress_digestMsg_initMove();
}

bool DigestMsgManager::Is_msgAppearEnd() const {
    return paramI_[PARAMI_STATE] == DIGESTMSGSTATE_NORMAL && digestMsgStock_.IsEmpty();
}

bool DigestMsgManager::Is_digestMsgManager_skipStopMode() const {
    return paramI_[PARAMI_STATE] == DIGESTMSGSTATE_WAIT;
}

bool DigestMsgManager::Is_addAbleDispList_digestMsg(const DigestMsg& digestMsg) const {
    // A play's result is kept back until the replay has shown it. Game set releases it too: when the
    // digest was chosen during the play that ended the match, the batter call goes straight there, and the
    // last result would otherwise stay in the stock with the umpire's call and the game-set cursor behind it.
    return digestMsg.paramI_[DigestMsg::PARAMI_CHARATYPE] !=
               GameManager::DIGESTRESULTMSGFUKIDASHI_CHARA_PLAYER ||
           gameManager_->IsDigestState(GameManager::DIGESTSTATE_P09_UPDATE_TORESULT_NEWVER) ||
           gameManager_->IsDigestState(GameManager::DIGESTSTATE_P60_CALL_RESULT) ||
           gameManager_->IsDigestState(GameManager::DIGESTSTATE_P71_TERNCHANGE_WAIT) ||
           gameManager_->IsDigestState(GameManager::DIGESTSTATE_P80_GAMESET_UPDATE);
}

void DigestMsgManager::Progress_digestMsg_initMove() {
    while (!digestMsgStock_.IsEmpty()) {
        do {
            Update(false);
        } while (paramI_[PARAMI_STATE] != DIGESTMSGSTATE_NORMAL);
    }
}

void DigestMsgManager::Draw_digest(Graphics& g, int ox, int oy) {
    const int width = DigestMsg::Get_digestFukidashiW();
    ox += DigestMsg::Get_digestFukidashiW_addValue() / 2;
    const ClipScope clip(g, ox - width / 2 - 3, oy, width + 23, VISIBLE_ROWS * ROW_HEIGHT);
    for (const DigestMsg& msg : digestMsgLists_[DIGESTMSG_LISTIDX_DIGEST]) {
        // While a new balloon comes in over the one before, its body must hide that one's words; in one
        // batch every text would be drawn after every picture. Each balloon's batch first draws the older.
        const BatchScope balloon(g);
        msg.Draw(g, ox, oy);
    }
}

}  // namespace game
