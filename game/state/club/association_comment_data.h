// A remark that the principal may make when visited.
#pragma once

#include <optional>
#include <string>

#include "framework/base/array.h"
#include "framework/base/vector.h"
#include "game/state/club/base_data.h"
#include "game/state/club/script.h"

namespace game {

class AssociationCommentData : public BaseData {
public:
    static constexpr int ASSOCIATIONCOMMENT_TYPE_CHAT = 0;
    static constexpr int ASSOCIATIONCOMMENT_TYPE_CHAT_SEASON = 1;
    static constexpr int ASSOCIATIONCOMMENT_TYPE_TENANT_EXIST = 2;
    static constexpr int ASSOCIATIONCOMMENT_TYPE_TENANT_LETSBUILD = 3;
    static constexpr int ASSOCIATIONCOMMENT_TYPE_TOURNAMENT_VICTORY = 4;
    static constexpr int ASSOCIATIONCOMMENT_TYPE_QUESTION = 5;
    static constexpr int ASSOCIATIONCOMMENT_TYPE_ASSOCIATION_SHOPLIST = 6;
    static constexpr int ASSOCIATIONCOMMENT_TYPE_PLAYER = 7;
    static constexpr int ASSOCIATIONCOMMENT_TYPE_SCHOOL_POINT = 8;
    static constexpr Array<int, 9> CH_ASSOCIATIONCOMMENT_TYPE = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    static constexpr int FLAG_TERM_SEMESTER = 1;
    static constexpr int FLAG_TERM_SEMESTER_ONEACT = 2;
    static constexpr int PARAMI_ACTINFO = 0;
    static constexpr int PARAMI_MAX = 1;

    AssociationCommentData() = default;
    explicit AssociationCommentData(const std::string& src);
    void Load(const std::string& src);
    void Init();
    void NewGame();
    void ChangeState(int state);
    void Serialize(OutputStream& os) const;
    void Deserialize(InputStream& is);

    void Set_actInfo(int actInfo) { paramI_[PARAMI_ACTINFO] = actInfo; }
    int Get_actInfo() const { return paramI_[PARAMI_ACTINFO]; }
    bool IsSpProc(int spProcType) const { return (spProcType_ & spProcType) != 0; }
    static Vector<AssociationCommentData*> Get_associationCommenetData_type(int type);
    /// Draws one comment; null when none is eligible.
    static AssociationCommentData* Get_associationCommentData();
    std::optional<std::string> Get_msg() const;
    static void Proc_update_tournamentVictoryComment(const TournamentData& tournamentData);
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
