// A remark that a student may make on their card.
#pragma once

#include <string>

#include "framework/base/array.h"
#include "framework/base/vector.h"
#include "game/state/club/comment_data.h"

namespace game {

class PlayerCommentData : public CommentData {
public:
    static constexpr int PLAYERCOMMENT_TYPE_CHAT = 0;
    static constexpr int PLAYERCOMMENT_TYPE_MATCH = 1;
    static constexpr int PLAYERCOMMENT_TYPE_GROW = 2;
    static constexpr Array<int, 3> CH_PLAYERCOMMENT_TYPE = {PLAYERCOMMENT_TYPE_CHAT, PLAYERCOMMENT_TYPE_MATCH,
                                                            PLAYERCOMMENT_TYPE_GROW};

    PlayerCommentData() = default;
    explicit PlayerCommentData(const std::string& src);
    /// As for any remark, less the `<po=m>` mark-up in the text.
    void Load(const std::string& src);

    static PlayerCommentData& Get_playerCommentData(PlayerData& playerData);
    static Vector<PlayerCommentData*> Get_playerCommenetData_type(int type, const PlayerData& playerData);
    bool CheckTermScript(const PlayerData& playerData) const;
    const std::string& Get_msg() const { return msg_; }
    static void Proc_update_semester();
};

}  // namespace game
