/*
 * Chooses the remark a student makes. Get_playerCommentData lets ChooseComment ask for the
 * candidates of a type; a candidate must have that type and meet all conditions of its script.
 * Conditions about the student are measured from recent records and paramI_, and the others go to
 * the check that AppData makes for scripts.
 */
#include "game/state/players/player_comment_data.h"

#include <algorithm>
#include <optional>

#include "framework/base/string_util.h"
#include "game/shell/app_data.h"
#include "game/state/club/comment_choice.h"
#include "game/state/club/event_data.h"
#include "game/state/players/player_data.h"

namespace game {
namespace {

// A remark's condition is {comparison, kind, value}.
constexpr int TERM_COMPARISON = 0;
constexpr int TERM_KIND = 1;
constexpr int TERM_VALUE = 2;
constexpr int AT_MOST = 1;

// Adds one slot up over the records in allRecord_recent_; without records the total is 0.
int RecentTotal(const PlayerData& student, int allRecordId) {
    int total = 0;
    for (const auto& record : student.allRecord_recent_) total += record[allRecordId];
    return total;
}

/// Per mille.
int RecentBattingRate(const PlayerData& student) {
    const int atBats = RecentTotal(student, PlayerData::ALLRECORD_BATTER_BATTINGNUM);
    // Multiplied before the integer division to keep the digits: 3 hits in 10 at-bats give 3000 /
    // 10 = 300. No at-bats give 0 and avoid a division by zero.
    return atBats < 1 ? 0 : RecentTotal(student, PlayerData::ALLRECORD_BATTER_HITNUM) * 1000 / atBats;
}

/// Nothing for a condition that is not about the student.
std::optional<int> Measure(const PlayerData& student, int termKind) {
    switch (termKind) {
        case EventData::TERM_PLAYERCOMMENT_RECENT_JOINNUM:
            return RecentTotal(student, PlayerData::ALLRECORD_PLAYER_JOINNUM);
        case EventData::TERM_PLAYERCOMMENT_RECENT_BATTINGRATE: return RecentBattingRate(student);
        case EventData::TERM_PLAYERCOMMENT_RECENT_SCORE:
            return RecentTotal(student, PlayerData::ALLRECORD_BATTER_GETSCORE);
        case EventData::TERM_PLAYERCOMMENT_RECENT_HR:
            return RecentTotal(student, PlayerData::ALLRECORD_BATTER_HOMERUNNUM);
        case EventData::TERM_PLAYERCOMMENT_RECENT_PHYSICALRATE: return student.Get_physicalRate(false);
        case EventData::TERM_PLAYERCOMMENT_RECENT_NUM_USEITEM:
            // The two monthly slots are added, so the figure covers both.
            return student.paramI_[PlayerData::PARAMI_RECENT_ITEMUSENUM_MONTH1] +
                   student.paramI_[PlayerData::PARAMI_RECENT_ITEMUSENUM_MONTH2];
        case EventData::TERM_PLAYERCOMMENT_RECENT_NUM_TRAINING:
            return student.paramI_[PlayerData::PARAMI_RECENT_TRAININGNUM_MONTH1] +
                   student.paramI_[PlayerData::PARAMI_RECENT_TRAININGNUM_MONTH2];
        // Tells Holds to fall back on the general check; a new kind about the student needs its
        // own case above.
        default: return std::nullopt;
    }
}

/// Any other condition must hold as it would for an event, and is then compared as if it measured 0.
bool Holds(const ScriptLine& term, const PlayerData& student) {
    const std::optional<int> measured = Measure(student, term[TERM_KIND]);
    if (!measured && !AppData::GetInstance().CheckTermScript(term)) return false;
    // For a general condition that has passed its check, the 0 still meets the comparison: {0,
    // kind, 0} holds as 0 >= 0, but {0, kind, 5} fails as 0 >= 5 is false.
    const int value = measured.value_or(0);
    return term[TERM_COMPARISON] == AT_MOST ? value <= term[TERM_VALUE] : value >= term[TERM_VALUE];
}

}  // namespace

PlayerCommentData::PlayerCommentData(const std::string& src) {
    Load(src);
}

void PlayerCommentData::Load(const std::string& src) {
    // The base must load first, as the replacement below works on the msg_ it fills.
    CommentData::Load(src);
    msg_ = StringUtil::Replace(msg_, "<po=m>", "");
}

// When no remark fits, the first row of the table is returned and not noted as chosen, so that row
// must exist.
PlayerCommentData& PlayerCommentData::Get_playerCommentData(PlayerData& playerData) {
    auto* comment = ChooseComment<PlayerCommentData>(
        CH_PLAYERCOMMENT_TYPE, [&](int type) { return Get_playerCommenetData_type(type, playerData); });
    if (!comment) return AppData::GetInstance().playerCommentData_[0];
    comment->NoteChosen();
    return *comment;
}

// Returns pointers into the table in table order, and an empty list when nothing fits.
Vector<PlayerCommentData*> PlayerCommentData::Get_playerCommenetData_type(int type,
                                                                          const PlayerData& playerData) {
    Vector<PlayerCommentData*> comments;
    for (PlayerCommentData& comment : AppData::GetInstance().playerCommentData_) {
        if (comment.type_ == type && comment.CheckTermScript(playerData)) comments.Add(&comment);
    }
    return comments;
}

bool PlayerCommentData::CheckTermScript(const PlayerData& playerData) const {
    // A remark without conditions suits anybody, since all_of is true for an empty script.
    return std::ranges::all_of(termsScript_, [&](const ScriptLine& term) { return Holds(term, playerData); });
}

void PlayerCommentData::Proc_update_semester() {
    TurnSemester(AppData::GetInstance().playerCommentData_);
}

}  // namespace game
