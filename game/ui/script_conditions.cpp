// AppData: the conditions that events, rewards and unlocks wait for.
#include <algorithm>

#include "game/shell/app_data.h"
#include "game/state/club/event_data.h"
#include "game/state/club/sponsor_data.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/extend_data.h"
#include "game/state/facilities/tenant_data.h"
#include "game/state/tournaments/area_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/ui/rodovovi_form.h"

namespace game {
namespace {

// Elements of a term
constexpr int NEGATE = 0;
constexpr int KIND = 1;
// The kind decides what these two hold: the lower and upper bound of a range, an index and a
// minimum, or a single value to match.
constexpr int FIRST = 2;
constexpr int SECOND = 3;

/// The bounds are the elements from `lowerAt` on; one that is missing is no bound.
bool InRange(int64_t value, const ScriptLine& term, int lowerAt = FIRST) {
    // Both bounds are inclusive. The term {0, TERM_MONTH, 4, 6} holds from month 4 to month 6, {0,
    // TERM_MONTH, 4} from month 4 on, and a term with no bounds holds for any value.
    if (term.Size() > lowerAt && value < term[lowerAt]) return false;
    return term.Size() <= lowerAt + 1 || value <= term[lowerAt + 1];
}

bool IsNegatable(int kind) {
    // This relies on the numeric order of the kinds in EventData. Between TERM_NG and
    // TERM_NOTENOUGH_COST only those up to TERM_MINUTE can be negated, without TERM_MONTH_ONLY;
    // outside that span all can. A kind inserted there takes on the rule of its place.
    if (kind < EventData::TERM_NG || kind > EventData::TERM_NOTENOUGH_COST) return true;
    return kind <= EventData::TERM_MINUTE && kind != EventData::TERM_MONTH_ONLY;
}

int SponsorsToNegotiateWith(const AppData& apdat) {
    int count = 0;
    for (const SponsorData& sponsor : apdat.sponsorData_)
        count += sponsor.state_ == SponsorData::STATE_FINDED;
    return count;
}

int MatchesPlayed(const TournamentData& tournament) {
    return tournament.paramI_[TournamentData::PARAMI_MATCH_WINNUM] +
           tournament.paramI_[TournamentData::PARAMI_MATCH_LOSENUM];
}

/// The amount that a term asks a minimum of, in its first element; nothing for the other kinds.
std::optional<int> AmountFor(const AppData& apdat, int kind) {
    const auto club = UserData::GetInstance;
    const auto counter = [&](int index) { return club().paramI_[index]; };
    switch (kind) {
        case EventData::TERM_TEAMPARAM_FANNUM: return club().Get_teamParam(UserData::TEAMPARAMID_FAN);
        case EventData::TERM_TEAMPARAM_ASSIST: return club().Get_teamParam(UserData::TEAMPARAMID_ASSIST);
        case EventData::TERM_TEAMPARAM_NAMEVALUE:
            return club().Get_teamParam(UserData::TEAMPARAMID_NAMEVALUE);
        case EventData::TERM_TOURNAMENT_WINNUM: return counter(UserData::PARAMI_TEAM_WINNUM);
        case EventData::TERM_TOURNAMENT_LOSENUM: return counter(UserData::PARAMI_TEAM_LOSENUM);
        case EventData::TERM_TOTAL_MATCHNUM:
            return counter(UserData::PARAMI_TEAM_WINNUM) + counter(UserData::PARAMI_TEAM_LOSENUM);
        case EventData::TERM_SEMESTER_NUM: return counter(UserData::PARAMI_SEMESTER_NUM);
        case EventData::TERM_TENANT_BONUSITEM_GETNUM:
            return counter(UserData::PARAMI_TENANT_BOUNSITEM_GETNUM);
        case EventData::TERM_WITHDRAW_NUM: return counter(UserData::PARAMI_WITHDRAW_NUM);
        // The number lives on the screen and not in the club's counters, so the form must exist
        // when this kind is tested.
        case EventData::TERM_EXTEND_NUM: return Require(apdat.frmRodovovi_).termScriptParam_extendNum_;
        case EventData::TERM_CLUBPLAYER_NUM: return club().playerDataList_.Size();
        case EventData::TERM_TRAINING_NUM: return counter(UserData::PARAMI_TRAINING_NUM);
        case EventData::TERM_ITEMUSE_NUM: return counter(UserData::PARAMI_ITEMUSE_NUM);
        case EventData::TERM_SPONSOR_NEGOTIATE_NUM: return counter(UserData::PARAMI_SPONSOR_NEGOTIATE_NUM);
        case EventData::TERM_SPONSOR_NEGOTIATE_ABLENUM: return SponsorsToNegotiateWith(apdat);
        // No value is different from an amount of 0: it sends Holds on to its own switch, while 0
        // would be compared with the minimum.
        default: return std::nullopt;
    }
}

// The term is judged as if it were not negated; CheckTermScript applies the NEGATE element to the
// result. Kinds with a plain minimum are settled by AmountFor before the switch, so a case for one
// of them below would not be reached.
bool Holds(const AppData& apdat, const ScriptLine& term) {
    if (const auto amount = AmountFor(apdat, term[KIND])) return *amount >= term[FIRST];

    const auto club = UserData::GetInstance;
    // The form is looked up by the kinds that call this, so the others can be tested while there
    // is no form.
    const auto screen = [&]() -> const RodovoviForm& { return Require(apdat.frmRodovovi_); };
    // The save counts years, months and weeks from 0 and the terms count from 1: a saved month of
    // 3 is compared as 4.
    const auto shown = [&](int calendarField) { return apdat.Save().ints[calendarField] + 1; };
    switch (term[KIND]) {
        case EventData::TERM_NG: return false;
        case EventData::TERM_MONEY: return InRange(apdat.Save().lngs[AppData::SAVEL_MONEY], term);
        // FIRST is the event here, so the bounds start one element later. The value held against
        // them is 0, so a lower bound above 0 makes the term fail even when the event has taken
        // place.
        case EventData::TERM_EVENT: return apdat.CheckAlreadyEvent(term[FIRST]) && InRange(0, term, SECOND);
        case EventData::TERM_EVENT_EXECUTE: return apdat.CheckAlreadyEvent(term[FIRST]);

        case EventData::TERM_YEAR: return InRange(shown(AppData::SAVEI_YEAR), term);
        case EventData::TERM_MONTH: return InRange(shown(AppData::SAVEI_MONTH), term);
        case EventData::TERM_MONTH_ONLY: return shown(AppData::SAVEI_MONTH) == term[FIRST];
        case EventData::TERM_WEEK: return InRange(shown(AppData::SAVEI_WEEK), term);
        case EventData::TERM_HOUR: return InRange(screen().GetTimeDayDispHour(), term);
        case EventData::TERM_MINUTE: return InRange(screen().GetTimeDayDispMinute(), term);
        case EventData::TERM_SEASON: return apdat.GetSeason() == term[FIRST];

        case EventData::TERM_TEAMPARAM_NAMEVALUE_AREA:
            return club().Get_teamParam(UserData::TEAMPARAMID_NAMEVALUE, term[FIRST]) >= term[SECOND];
        case EventData::TERM_TEAMPARAM_NAMEVALUE_DIS:
            // The minimum is not in the term itself. It is worked out from the club's own area,
            // the area in FIRST and the value in SECOND.
            return club().Get_teamParam(UserData::TEAMPARAMID_NAMEVALUE) >=
                   club().Get_myArea().Get_nameValueDisRate_value(apdat.areaData_[term[FIRST]], term[SECOND]);
        case EventData::TERM_TOURNAMENT_VICTORY:
            return apdat.tournamentData_[term[FIRST]].paramI_[TournamentData::PARAMI_VICTORY_NUM] > 0;
        case EventData::TERM_TOURNAMENT_MATCHNUM:
            return MatchesPlayed(apdat.tournamentData_[term[FIRST]]) >= term[SECOND];
        // A better rank is a smaller number, hence the reversed comparison: 3 in FIRST holds for
        // ranks 1 to 3.
        case EventData::TERM_TERMRANKING_AREA: return screen().termScriptParam_areaRanking_ <= term[FIRST];
        case EventData::TERM_TERMRANKING_COUNTRY:
            return screen().termScriptParam_countryRanking_ <= term[FIRST];

        case EventData::TERM_EXTEND:
            return apdat.extendData_[term[FIRST]].paramI_[ExtendData::PARAMI_ACT] == 1;
        case EventData::TERM_TENANT_EXIST: return apdat.tenantData_[term[FIRST]].isExist_;
        case EventData::TERM_EXIST_BUILDABLE_TENANT: return screen().termScriptParam_exist_buildAble_tenant_;
        case EventData::TERM_EXIST_ASSOCIATIONSHOP_LIST:
            return screen().termScriptParam_exist_associationShop_list_;
        case EventData::TERM_OPEN_ASSOCIATIONSHOP: return club().Is_associationShop_open();
        case EventData::TERM_MENUOPEN: return club().Is_menuOpenFlag(term[FIRST]);
        case EventData::TERM_NOTENOUGH_COST:
            // FIRST is an offset from the money counter, so the counters of the other costs must
            // follow it in paramI_ in the order that the scripts use.
            return club().paramI_[UserData::PARAMI_NOTENOUGH_COST_MONEY + term[FIRST]] >= term[SECOND];

        // These are about one student, and PlayerCommentData tests them.
        case EventData::TERM_PLAYERCOMMENT_RECENT_JOINNUM:
        case EventData::TERM_PLAYERCOMMENT_RECENT_BATTINGRATE:
        case EventData::TERM_PLAYERCOMMENT_RECENT_SCORE:
        case EventData::TERM_PLAYERCOMMENT_RECENT_HR:
        case EventData::TERM_PLAYERCOMMENT_RECENT_PHYSICALRATE:
        case EventData::TERM_PLAYERCOMMENT_RECENT_NUM_USEITEM:
        case EventData::TERM_PLAYERCOMMENT_RECENT_NUM_TRAINING: return false;
        // Any other kind is tested with the value 0: {0, kind} holds, while {0, kind, 1} does not.
        default: return InRange(0, term);
    }
}

}  // namespace

// Every term has to hold, and testing stops at the first that does not. A script without terms
// holds.
bool AppData::CheckTermScript(const Script& terms) const {
    return std::ranges::all_of(terms, [this](const ScriptLine& term) { return CheckTermScript(term); });
}

bool AppData::CheckTermScript(const ScriptLine& term) const {
    // A NEGATE of 1 on a kind that cannot be negated is ignored, not reported. The comparison
    // below then flips the result only when `negated` is true. A term needs at least its first two
    // elements, plus those that its kind reads.
    const bool negated = term[NEGATE] == 1 && IsNegatable(term[KIND]);
    return Holds(*this, term) != negated;
}

}  // namespace game
