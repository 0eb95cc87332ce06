/*
 * Carries one message as a text, an array of integers and, when a player speaks, a shared
 * reference to him. DigestMsgManager queues and moves these objects, and Draw places one relative
 * to the column's origin.
 */
#pragma once

// One balloon of the digest's message feed.

#include <memory>
#include <string>

#include "framework/base/array.h"
#include "game/forward.h"

namespace game {

class DigestMsg {
public:
    static constexpr int PARAMI_RIGHTICON = 0;
    static constexpr int PARAMI_MSG_OX = 1;
    static constexpr int PARAMI_MSG_OY = 2;
    static constexpr int PARAMI_MSG_DISPH = 3;
    static constexpr int PARAMI_CHARATYPE = 4;
    static constexpr int PARAMI_GETSCORE = 5;
    static constexpr int PARAMI_DISPOUTNUM = 6;
    static constexpr int PARAMI_DISPTIME = 7;
    static constexpr int PARAMI_PLAYER_SEB = 8;
    static constexpr int PARAMI_PLAYER_SEBF = 9;
    static constexpr int PARAMI_PLAYER_FLAG = 10;
    static constexpr int PARAMI_PLAYER_DIRECT = 11;
    static constexpr int PARAMI_CHARGE_DAMAGE = 12;
    static constexpr int PARAMI_MAX = 13;

    static constexpr int DIGEST_FUKIDASHI_H = 14;

    static inline AppData* apdat_ = nullptr;
    static inline GameManager* gameManager_ = nullptr;

    // Indexed by the PARAMI_ constants. DigestMsgManager adds to PARAMI_MSG_OY while older
    // balloons slide, reads PARAMI_DISPTIME for the hold, and checks PARAMI_CHARATYPE before it
    // lets a result appear.
    Array<int, PARAMI_MAX> paramI_{};
    std::string msg_;
    /// Null unless a player speaks.
    std::shared_ptr<Player> player_;

    static void Setting();
    static int Get_digestFukidashiW();
    static int Get_digestFukidashiW_addValue();
    /// Centred on ox, with its top at oy.
    void Draw(Graphics& g, int ox, int oy) const;
};

}  // namespace game
