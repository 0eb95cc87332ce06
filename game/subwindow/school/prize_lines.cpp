// The sentences that announce a prize.
#include "game/state/club/sponsor_data.h"
#include "game/state/facilities/item_data.h"
#include "game/state/facilities/tenant_data.h"
#include "game/state/players/club_activity_data.h"
#include "game/state/tournaments/team_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/subwindow/school/prizes.h"
#include "game/subwindow/school/school_kit.h"

namespace game {
namespace {

using namespace school_kit;

using Lines = SmallList<const char*, 3>;

/// English puts the name last, so it has lines of its own; without them it follows the Japanese order.
struct Wording {
    // One entry for each line on the screen, three at most. The values fill the placeholders of
    // any line, so both languages must use the same numbering.
    Lines japanese;
    // Left empty, it makes Say use the Japanese lines even when the language is English.
    Lines english = {};
};

// The number in angle brackets is the place of a value in the tab-separated string from NameOf;
// the co tag around it colours the name.
constexpr const char* NAMED = "<co=0064FF><0></co>を";
constexpr const char* NAMED_ACTIVITY = "校内活動の<co=0064FF><0></co>を";
constexpr const char* NAMED_TRAINING = "特訓の<co=0064FF><0></co>を";
// Needs two values, the student's name and the honorific, so it only works with
// StudentWithHonorific.
constexpr const char* NAMED_STUDENT = "<co=0064FF><0></co><1>が";
constexpr const char* RECEIVED = "いただきました！";
constexpr const char* OBTAINED = "入手しました！";
constexpr const char* INTRODUCED = "紹介してもらいました！";

// These are looked up through SubForm::LT like the Japanese lines, and the result is then filled
// with the same values.
constexpr Lines ITEM_ENGLISH = {"獲得_ｱｲﾃﾑ_1", "獲得_ｱｲﾃﾑ_2"};
constexpr Lines FACILITY_ENGLISH = {"獲得_施設_1", "獲得_施設_2"};
constexpr Lines ACTIVITY_ENGLISH = {"獲得_校内活動_1", "獲得_校内活動_2"};
constexpr Lines PERMIT_ENGLISH = {"獲得_拡張_1", "獲得_拡張_2"};
constexpr Lines RELOCATION_ENGLISH = {"獲得_施設移動_1", "獲得_施設移動_2"};
constexpr Lines MONEY_ENGLISH = {"獲得_お金_1", "獲得_お金_2"};

// Shows the difference in order: Japanese has the name first and the verb second, English the
// other way round.
constexpr Wording INTRODUCTION = {{NAMED, INTRODUCED}, {INTRODUCED, NAMED}};
// Has no colour tag of its own around the name, unlike INTRODUCTION.
constexpr Wording PRACTICE_INTRODUCTION = {{"<0>を", INTRODUCED}, {INTRODUCED, "<0>を"}};
constexpr Wording NEW_BUTTON = {{"<co=0064FF><0></co>が", "使用可能になりました！"},
                                {"", "使用可能になりました！"}};
// Has only the first placeholder, so it must be given the plain facility name. The wording for a
// presented facility takes the mark first and the name second.
constexpr Wording PARTING_GIFT = {{NAMED, RECEIVED}, FACILITY_ENGLISH};
// Chosen by the event and not by the kind of prize, so it stands outside the two tables.
constexpr Wording NOMINATION = {{NAMED_STUDENT, "新しいｷｬﾌﾟﾃﾝに", "なりました！"}};

/// By prize kind, when somebody presents it.
constexpr Array<Wording, 12> PRESENTED = {
    {{NAMED, RECEIVED}, ITEM_ENGLISH},
    {{NAMED, RECEIVED}, {"獲得_研究P_1", "獲得_研究P_2"}},
    {{"<0><co=0064FF><1></co>を", RECEIVED}, {"獲得_施設_ﾏｰｸ1", "獲得_施設_ﾏｰｸ2"}},
    INTRODUCTION,
    INTRODUCTION,
    {{NAMED_ACTIVITY, RECEIVED}, ACTIVITY_ENGLISH},
    INTRODUCTION,
    {{NAMED, RECEIVED}, PERMIT_ENGLISH},
    {{NAMED, RECEIVED}, RELOCATION_ENGLISH},
    {{NAMED, RECEIVED}, MONEY_ENGLISH},
    {{NAMED_TRAINING, RECEIVED}},
    NEW_BUTTON,
};

/// By prize kind, when the club comes by it in another way.
constexpr Array<Wording, 12> ACQUIRED = {
    {{NAMED, OBTAINED}, ITEM_ENGLISH},
    {{NAMED, OBTAINED}},
    {{NAMED, OBTAINED}, FACILITY_ENGLISH},
    INTRODUCTION,
    INTRODUCTION,
    {{NAMED_ACTIVITY, OBTAINED}, ACTIVITY_ENGLISH},
    {{NAMED_STUDENT, "仲間になりました！"}},
    {{NAMED, OBTAINED}, PERMIT_ENGLISH},
    {{NAMED, OBTAINED}, RELOCATION_ENGLISH},
    {{NAMED, OBTAINED}, MONEY_ENGLISH},
    {{NAMED_TRAINING, OBTAINED}, {"獲得_特訓_1", "獲得_特訓_2"}},
    NEW_BUTTON,
};

// The tab separates the values for placeholders 0 and 1, which the wordings for students expect in
// this order.
std::string StudentWithHonorific(int id) {
    const PlayerData& student = AppData::GetInstance().playerData_[id];
    return student.GetFullName() + "\t" + student.GetHonorific();
}

// Point types are counted from TP_STUDY to get the mark, so TP_STUDY itself gives 0. A facility
// whose type falls outside the range gets no mark, but the tab stays: without it the name would
// move from placeholder 1 to 0.
std::string FacilityWithMark(const TenantData& facility) {
    const int mark = facility.useGetPointType_ - TenantData::TP_STUDY;
    return (mark >= 0 && mark <= UserData::RESEARCHP_MONEY ? ResearchMark(mark) : "") + "\t" + facility.name_;
}

/// The tab-separated values for a wording's placeholders.
std::string NameOf(const SubForm::Prize& prize, bool presented) {
    // The flag matters for facilities only, where a presented one also needs its mark. For money,
    // value1 is the sum and not an id.
    const AppData& apdat = AppData::GetInstance();
    const int id = prize.value1;
    switch (prize.prizeType) {
        case SubForm::ANIME_GETOBJEVENT_PRIZETYPE_ITEM: return apdat.itemData_[id].name_;
        case SubForm::ANIME_GETOBJEVENT_PRIZETYPE_RESEARCHPOINT: return UserData::RESEARCHP_NAME_POINT[id];
        case SubForm::ANIME_GETOBJEVENT_PRIZETYPE_TENANT:
            return presented ? FacilityWithMark(apdat.tenantData_[id]) : apdat.tenantData_[id].name_;
        case SubForm::ANIME_GETOBJEVENT_PRIZETYPE_TOURNAMENT:
            // A match is named after the opposing team, so its team must be set.
            return Require(apdat.tournamentData_[id].Get_matchTeamData()).Get_name();
        case SubForm::ANIME_GETOBJEVENT_PRIZETYPE_SPONSOR: return apdat.sponsorData_[id].name_;
        case SubForm::ANIME_GETOBJEVENT_PRIZETYPE_CLUBACTIVITY: return apdat.clubActivityData_[id].name_;
        case SubForm::ANIME_GETOBJEVENT_PRIZETYPE_PLAYER: return StudentWithHonorific(id);
        case SubForm::ANIME_GETOBJEVENT_PRIZETYPE_EXTEND: return "敷地拡張許可書";
        case SubForm::ANIME_GETOBJEVENT_PRIZETYPE_TENANTMOVE: return "配置替え";
        case SubForm::ANIME_GETOBJEVENT_PRIZETYPE_MONEY:
            return SubForm::YEN(UserData::STR_UNITS_OF_MONEY, prize.value1);
        case SubForm::ANIME_GETOBJEVENT_PRIZETYPE_TRAINING: return apdat.trainingData_[id].name_;
        // Any kind not listed above is taken to be one of the two buttons. PrizeLines turns away
        // kinds outside the tables before it gets here.
        default:
            return id == SubForm::ASSOCIATIONSHOP_OBJDATAID_EDIT_RECOMMAND ? "おすすめ編成ﾎﾞﾀﾝ"
                                                                           : "ﾁｰﾑ編成ﾎﾞﾀﾝ";
    }
}

// Picks one language for the whole announcement and fills every line from the same values. The
// text is translated before it is filled, because the lookup needs the line with its placeholders
// still in it.
Vector<std::string> Say(const Wording& wording, const std::string& name) {
    Vector<std::string> lines;
    for (const char* line :
         SubForm::En() && wording.english.Size() > 0 ? wording.english : wording.japanese) {
        lines.Add(FillPlaceholders(SubForm::LT(line), name));
    }
    return lines;
}

}  // namespace

// Chooses the wording by event first and by kind second. A nomination comes before the range check
// because it needs only the student's id in value1, whatever the kind says.
Vector<std::string> PrizeLines(int eventType, const SubForm::Prize& prize) {
    const int kind = prize.prizeType;
    if (eventType == SubForm::ANIME_GETOBJEVENT_TYPE_CAPTAIN_NOMINATE)
        return Say(NOMINATION, StudentWithHonorific(prize.value1));
    // The kind is an index into both tables, which have the same 12 entries in the same order, so
    // one check covers both. Other kinds give an empty list.
    if (kind < 0 || kind >= PRESENTED.Size()) return {};
    if (eventType == SubForm::ANIME_GETOBJEVENT_TYPE_PRESENT_FROMCHARA)
        return Say(PRESENTED[kind], NameOf(prize, true));

    // A practice match is introduced by the opponent's area and name; a formal one goes on to the
    // table like other prizes. A presented match has already returned above and never gets this
    // wording.
    if (kind == SubForm::ANIME_GETOBJEVENT_PRIZETYPE_TOURNAMENT) {
        const TournamentData& match = AppData::GetInstance().tournamentData_[prize.value1];
        if (!match.IsTournamentFormal()) {
            return Say(PRACTICE_INTRODUCTION,
                       Require(match.Get_matchTeamData()).Get_areaAndName(false, true, SubForm::En()));
        }
    }
    // Only a facility has a wording of its own as a parting gift; other prizes of that event are
    // announced as acquired.
    const bool partingGift = eventType == SubForm::ANIME_GETOBJEVENT_TYPE_PRESENT_FROMCHARA_GET &&
                             kind == SubForm::ANIME_GETOBJEVENT_PRIZETYPE_TENANT;
    // Both wordings for a facility here take a single value, which is why NameOf is asked for the
    // name without the mark.
    return Say(partingGift ? PARTING_GIFT : ACQUIRED[kind], NameOf(prize, false));
}

}  // namespace game
