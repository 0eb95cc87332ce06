// A remark that the principal may make when visited.
#pragma once

#include <optional>
#include <string>

#include "framework/base/array.h"
#include "framework/base/vector.h"
#include "game/state/club/comment_data.h"

namespace game {

// The static methods work on the one table of remarks in AppData and hand out pointers into it, so
// callers do not own what they get. Draw a remark first, then ask it for its text.
class AssociationCommentData : public CommentData {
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
    // The types offered to the draw; a new type must be added here, and the size raised, before
    // its remarks can come up.
    static constexpr Array<int, 9> CH_ASSOCIATIONCOMMENT_TYPE = {0, 1, 2, 3, 4, 5, 6, 7, 8};

    AssociationCommentData() = default;
    explicit AssociationCommentData(const std::string& src);

    static Vector<AssociationCommentData*> Get_associationCommenetData_type(int type);
    /// Draws one comment; null when none is eligible.
    static AssociationCommentData* Get_associationCommentData();
    // Empty for a player remark when the line-up has no batter, and for a victory remark whose
    // script names no tournament.
    std::optional<std::string> Get_msg() const;
    static void Proc_update_tournamentVictoryComment(const TournamentData& tournamentData);
    static void Proc_update_semester();
};

}  // namespace game
