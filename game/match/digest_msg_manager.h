/*
 * Queues messages and feeds them to the shown column through a small state machine. AddMsg fills
 * the stock; each Update in the normal state moves the front message to the digest list, then the
 * slide and wait states run before the next is taken. Outside the digest, AddMsg drives these
 * steps to the end at once, so the column is already filled when the digest opens. Setting must
 * run before AddMsg, which reads gameManager_.
 */
#pragma once

// The digest's message feed: balloons wait in a stock and slide into a column one at a time.

#include "framework/base/array.h"
#include "framework/base/vector.h"
#include "game/forward.h"
#include "game/match/digest_msg.h"

namespace game {

class DigestMsgManager {
public:
    static constexpr int PARAMI_STATE = 0;
    // ChangeState zeroes this and Update raises it before use, so the first update in a state sees
    // 1. A message with a display time of 10 takes 1 update to enter, 3 to slide and 10 to hold:
    // 14 in all.
    static constexpr int PARAMI_STATECNT = 1;
    static constexpr int PARAMI_MAX = 2;

    static constexpr int DIGESTMSGSTATE_NORMAL = 0;
    static constexpr int DIGESTMSGSTATE_MOVETATE = 1;
    static constexpr int DIGESTMSGSTATE_MOVEYOKO = 2;
    static constexpr int DIGESTMSGSTATE_WAIT = 3;

    static constexpr int DIGESTMSG_LISTIDX_FULL_TEAM1 = 0;
    static constexpr int DIGESTMSG_LISTIDX_FULL_TEAM2 = 1;
    static constexpr int DIGESTMSG_LISTIDX_FULL_ANNOUNCE = 2;
    static constexpr int DIGESTMSG_LISTIDX_DIGEST = 3;
    static constexpr int DIGESTMSG_LISTIDX_MAX = 4;

    static constexpr int DIGESTMSGTYPE_REFEREE_PLAYBALL = 0;
    static constexpr int DIGESTMSGTYPE_REFEREE_GAMESET = 1;
    static constexpr int DIGESTMSGTYPE_REFEREE_TERNCHANGE = 2;
    static constexpr int DIGESTMSGTYPE_MANAGER_BATTERNAME = 3;
    static constexpr int DIGESTMSGTYPE_MANAGER_INNINGSTART = 4;
    static constexpr int DIGESTMSGTYPE_MANAGER_CALL_CHANCE = 5;
    static constexpr int DIGESTMSGTYPE_MANAGER_CALL_PINCH = 6;
    static constexpr int DIGESTMSGTYPE_BATTER_RESULT = 7;

    // Steps for which a message is held.
    static constexpr int DIGESTMSGWAIT_CHARA_HIT = 1;
    static constexpr int DIGESTMSGWAIT_CHARA_OUT = 1;
    static constexpr int DIGESTMSGWAIT_SYSTEMMSG = 10;
    static constexpr int DIGESTMSGWAIT_SYSTEMMSG_LONG = 30;

    static inline AppData* apdat_ = nullptr;
    static inline UserData* udat_ = nullptr;
    static inline GameManager* gameManager_ = nullptr;

    Array<int, PARAMI_MAX> paramI_{};
    Array<Vector<DigestMsg>, DIGESTMSG_LISTIDX_MAX> digestMsgLists_;
    /// Waiting to be shown, oldest first.
    Vector<DigestMsg> digestMsgStock_;

    // ---- The column: digest_msg_manager.cpp ----

    static void Setting();
    static DigestMsgManager& GetInstance();
    // Replaces the contents with a fresh object, which empties stock and lists; the static
    // pointers stay set.
    void Init();
    void Update(bool ch_addAble);
    void ChangeState(int state);
    // An insertIndex of -1 appends; any other value puts the message at the front.
    void AddMsg(DigestMsg digestMsg, int insertIndex = -1);
    bool Is_msgAppearEnd() const;
    bool Is_digestMsgManager_skipStopMode() const;
    bool Is_addAbleDispList_digestMsg(const DigestMsg& digestMsg) const;
    void Progress_digestMsg_initMove();
    /// (ox, oy) is the top centre of the column.
    void Draw_digest(Graphics& g, int ox, int oy);

    // ---- The messages: result_messages.cpp ----

    void AddMsg_batter(int resultMsg_type, int resultMsg_positionId, int resultMsg_baseId,
                       int resultMsg_getScore, Player* player);
    void AddMsg_referee(int digestMsgType);
    void AddMsg_manager(int digestMsgType);

private:
    static inline DigestMsgManager* instance = nullptr;
};

}  // namespace game
