/*
 * Picks a remark and fills in its text. ChooseComment gets the types and a function that lists one
 * type's remarks whose term script holds and whose type-specific test passes; the remark it
 * returns is noted as chosen. The text is asked for separately, with a player's or tournament's
 * name put in. Victory remarks stay out of the draw until Proc_update_tournamentVictoryComment has
 * marked them in AppData's table.
 */
#include "game/state/club/association_comment_data.h"

#include <algorithm>

#include "framework/base/string_util.h"
#include "game/shell/app_data.h"
#include "game/state/club/comment_choice.h"
#include "game/state/club/user_data.h"
#include "game/state/players/player_data.h"
#include "game/state/tournaments/tournament_data.h"

namespace game {
namespace {

/// A victory comment names its tournament in the first operand of its first condition.
std::optional<int> TournamentIdOf(const AssociationCommentData& comment) {
    constexpr int FIRST_OPERAND = 2;
    const Script& terms = comment.termsScript_;
    // The first condition needs at least three elements for index 2 to exist; a shorter one, or an
    // empty script, yields no id.
    if (terms.IsEmpty() || terms[0].Size() <= FIRST_OPERAND) return std::nullopt;
    return terms[0][FIRST_OPERAND];
}

bool FitsSituation(const AssociationCommentData& comment) {
    if (!AppData::GetInstance().CheckTermScript(comment.termsScript_)) return false;
    switch (comment.type_) {
        case AssociationCommentData::ASSOCIATIONCOMMENT_TYPE_TOURNAMENT_VICTORY:
            return comment.Get_actInfo() != 0;
        case AssociationCommentData::ASSOCIATIONCOMMENT_TYPE_SCHOOL_POINT:
            return comment.typeIndex_ == UserData::GetInstance().Get_topResearchPointId();
        default: return true;
    }
}

/// A batter of the line-up, the better his average the likelier; null when the line-up is empty.
const PlayerData* DrawBatter() {
    Vector<const PlayerData*> batters;
    Vector<int> weights;
    for (const PlayerData* batter : UserData::GetInstance().startMemberData_order_) {
        // Empty places in the order are skipped before either list grows, so an index drawn from
        // the weights fits the batters too.
        if (!batter) continue;
        batters.Add(batter);
        // An average of .250 weighs 250; the floor of 1 keeps a batter at .000 in the draw.
        weights.Add(std::max(static_cast<int>(batter->Get_batter_battingRate() * 1000), 1));
    }
    return batters.IsEmpty() ? nullptr : batters[GameUtil::GetAryRateIndex2(weights)];
}

}  // namespace

AssociationCommentData::AssociationCommentData(const std::string& src) {
    Load(src);
}

Vector<AssociationCommentData*> AssociationCommentData::Get_associationCommenetData_type(int type) {
    Vector<AssociationCommentData*> comments;
    for (AssociationCommentData& comment : AppData::GetInstance().associationCommentData_) {
        if (comment.type_ == type && FitsSituation(comment)) comments.Add(&comment);
    }
    return comments;
}

AssociationCommentData* AssociationCommentData::Get_associationCommentData() {
    auto* comment =
        ChooseComment<AssociationCommentData>(CH_ASSOCIATIONCOMMENT_TYPE, Get_associationCommenetData_type);
    if (comment) comment->NoteChosen();
    return comment;
}

std::optional<std::string> AssociationCommentData::Get_msg() const {
    if (type_ == ASSOCIATIONCOMMENT_TYPE_PLAYER) {
        // The batter is drawn anew on each call, so two calls on one remark can name different
        // players.
        const PlayerData* batter = DrawBatter();
        if (!batter) return std::nullopt;
        return StringUtil::Replace(msg_, batter->GetFullName());
    }
    if (type_ == ASSOCIATIONCOMMENT_TYPE_TOURNAMENT_VICTORY) {
        const std::optional<int> tournamentId = TournamentIdOf(*this);
        if (!tournamentId) return std::nullopt;
        // The id is used directly as an index, so the table must hold each tournament at the
        // position of its id.
        return StringUtil::Replace(msg_,
                                   AppData::GetInstance().tournamentData_[*tournamentId].Get_name(false));
    }
    return msg_;
}

void AssociationCommentData::Proc_update_tournamentVictoryComment(const TournamentData& tournamentData) {
    for (AssociationCommentData& comment : AppData::GetInstance().associationCommentData_) {
        // An optional without a value equals no id, so a victory remark lacking its operand is
        // never marked.
        if (comment.type_ == ASSOCIATIONCOMMENT_TYPE_TOURNAMENT_VICTORY &&
            TournamentIdOf(comment) == tournamentData.id_) {
            comment.Set_actInfo(1);
        }
    }
}

void AssociationCommentData::Proc_update_semester() {
    TurnSemester(AppData::GetInstance().associationCommentData_);
}

}  // namespace game
