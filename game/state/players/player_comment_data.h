// A remark that a student may make on their card.
#pragma once

#include <string>

#include "framework/base/array.h"
#include "framework/base/vector.h"
#include "game/state/club/base_data.h"
#include "game/state/club/script.h"

namespace game {

class PlayerCommentData : public BaseData {
public:
    static constexpr int FLAG_TERM_SEMESTER = 1;
    static constexpr int FLAG_TERM_SEMESTER_ONEACT = 2;
    static constexpr int PARAMI_ACTINFO = 0;
    static constexpr int PARAMI_MAX = 1;
    static constexpr int PLAYERCOMMENT_TYPE_CHAT = 0;
    static constexpr int PLAYERCOMMENT_TYPE_MATCH = 1;
    static constexpr int PLAYERCOMMENT_TYPE_GROW = 2;
    static constexpr Array<int, 3> CH_PLAYERCOMMENT_TYPE = {PLAYERCOMMENT_TYPE_CHAT, PLAYERCOMMENT_TYPE_MATCH,
                                                            PLAYERCOMMENT_TYPE_GROW};

    PlayerCommentData() = default;
    explicit PlayerCommentData(const std::string& src);
    void Load(const std::string& src);
    void Init();
    void NewGame();
    void ChangeState(int state);
    void Serialize(OutputStream& os) const;
    void Deserialize(InputStream& is);

    static PlayerCommentData& Get_playerCommentData(PlayerData& playerData);
    static Vector<PlayerCommentData*> Get_playerCommenetData_type(int type, const PlayerData& playerData);
    bool CheckTermScript(const PlayerData& playerData) const;
    const std::string& Get_msg() const { return msg_; }
    bool IsSpProc(int spProcType) const { return (spProcType_ & spProcType) != 0; }
    void Set_actInfo(int actInfo) { paramI_[PARAMI_ACTINFO] = actInfo; }
    int Get_actInfo() const { return paramI_[PARAMI_ACTINFO]; }
    static void Proc_update_semester();

    std::string name_;
    int type_ = 0;
    int typeIndex_ = 0;
    int selectRate_ = 0;
    Script termsScript_;
    std::string msg_;
    int spProcType_ = 0;
    Array<int, PARAMI_MAX> paramI_{};
};

}  // namespace game
