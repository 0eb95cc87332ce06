// TournamentData: the row, its names and small queries, and its save block.
#include "game/state/tournaments/tournament_data.h"

#include <algorithm>

#include "framework/base/exceptions.h"
#include "framework/base/string_util.h"
#include "framework/graphics/graphics_scopes.h"
#include "framework/text/language.h"
#include "game/shell/app_data.h"
#include "game/state/club/save_fields.h"
#include "game/state/club/table_line.h"
#include "game/state/facilities/item_data.h"
#include "game/state/players/player_data.h"
#include "game/state/tournaments/area_data.h"
#include "game/state/tournaments/stadium_data.h"
#include "game/state/tournaments/team_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/world/school/school_manager.h"

namespace game {
namespace {

// Fills a tournament row from one table line, keeps its progress through a game and answers
// questions about it. Load sets the fixed columns, Setting then looks up the special rows, and
// NewGame or Deserialize sets the changing state. Much of that state sits in the slots of paramI_;
// the round slot, counted from 0, selects the current opponent, the round's name and the starting
// hour. A row with one round is a practice match, and many methods branch on that through
// IsTournamentFormal.
constexpr int UNREAD_COLUMNS = 4;
constexpr int HOURS_BETWEEN_ROUNDS = 2;
constexpr int INCOME_PER_LOST_FAN = 10;
constexpr int FEWEST_LOST_FANS = 10;
constexpr int MOST_LOST_FANS = 100;
constexpr int ICON_WIDTH = 18;
constexpr int ICON_HEIGHT = 15;
/// From the icon's top left to its figure's feet.
constexpr Point ICON_FEET = {9, 22};

Table<TournamentData>& Tournaments() {
    return AppData::GetInstance().tournamentData_;
}

// Returns a pointer to the row in the table, not to a copy. If several rows carry the bit the last
// one wins, and if none does the result is null.
TournamentData* LastOfKind(int spProcType) {
    TournamentData* last = nullptr;
    for (TournamentData& tournament : Tournaments()) {
        if (tournament.IsSpProc(spProcType)) last = &tournament;
    }
    return last;
}

void CheckColumns(const TournamentData& row) {
    if (row.tournamentRoundNum_ < 1) throw FormatException("a tournament needs at least one round");
    const int opponents = row.xls_matchTeamDatas_.Size();
    // An empty opponent list is accepted only for a formal tournament, whose field is then drawn.
    // A partly filled list is refused: 3 opponents for 4 rounds throws, and so does a practice
    // match with none.
    if (opponents < row.tournamentRoundNum_ && (opponents > 0 || !row.IsTournamentFormal())) {
        throw FormatException("there must be a fixed opponent for every round");
    }
    if (row.IsTournamentFormal() && row.tournamentListUpValue_ < 1) {
        throw FormatException("with a list-up chance below 1 no school is ever drawn");
    }
}

std::string NameAndRound(const TournamentData& row, const std::string& name, const char* separator,
                         bool includeRoundNum, std::optional<int> round) {
    const std::string text = AreaData::WithAreaName(name);
    if (!includeRoundNum || !row.IsTournamentFormal()) return text;
    return text + separator + row.Get_roundNumStr(round.value_or(row.paramI_[TournamentData::PARAMI_ROUND]));
}

// A school is saved as its id in a short and turned back into a pointer to its table row, so the
// school table must be filled before a save is read.
TeamData* ReadSchool(InputStream& is) {
    return &SavedRow(AppData::GetInstance().teamData_, StreamUtil::ReadShort(is));
}

void WriteSchools(OutputStream& os, const Vector<TeamData*>& schools) {
    WriteList(os, schools, [](OutputStream& out, const TeamData* school) {
        StreamUtil::WriteShort(out, Require(school).id_);
    });
}

Vector<TeamData*> ReadSchools(InputStream& is) {
    return ReadList(is, ReadSchool);
}

void WriteScores(OutputStream& os, const Vector<TournamentData::RoundScore>& scores) {
    WriteList(os, scores, [](OutputStream& out, TournamentData::RoundScore entry) {
        StreamUtil::WriteShort(out, entry.team);
        StreamUtil::WriteShort(out, entry.score);
    });
}

Vector<TournamentData::RoundScore> ReadScores(InputStream& is) {
    return ReadList(is, [](InputStream& in) {
        // The id goes through the school table although only the number is kept, so it is looked
        // up like other saved schools. It must be read before the score, matching WriteScores.
        const int team = ReadSchool(in)->id_;
        return TournamentData::RoundScore{team, StreamUtil::ReadShort(in)};
    });
}

Array<int, TournamentData::ENTRYINFO_MAX> ReadEntryInfo(InputStream& is) {
    Array<int, TournamentData::ENTRYINFO_MAX> entry;
    ReadInts(is, entry);
    CheckSaved(entry[TournamentData::ENTRYINFO_MONTH], 1, 12, "entry month");
    return entry;
}

/// Everything in a loaded row that is later used as an index.
void CheckLoaded(const TournamentData& row) {
    const int rounds = row.tournamentRoundNum_;
    // The round indexes matchTeamData_, so with 4 rounds it may be 0 to 3.
    CheckSaved(row.paramI_[TournamentData::PARAMI_ROUND], 0, rounds - 1, "round");
    CheckSaved(row.paramI_[TournamentData::PARAMI_ROUND_EVENT], 0, rounds - 1, "last round");
    CheckSaved(row.paramI_[TournamentData::PARAMI_TROPHY], TournamentData::TROPHY_INIT,
               TournamentData::TROPHY_GOLD, "trophy");
    // -1 stands for no prize and is therefore allowed beside the item indices.
    CheckSaved(row.Get_prizeItemDataId(), -1, AppData::GetInstance().itemData_.Size() - 1, "prize item");
    // Exactly one opponent per round lets Get_matchTeamData index without a check. Init leaves
    // this list empty, so a row saved before its opponents are set does not meet this rule.
    CheckSaved(row.matchTeamData_.Size(), rounds, rounds, "number of opponents");

    const auto& schools = row.tournamentJoinDataList_round_;
    const auto& scores = row.tournamentJoinDataList_round_intAry_;
    // There may be one list more than there are rounds, since each list holds the winners of the
    // one before: 4 rounds allow up to 5 lists. None at all is also valid.
    CheckSaved(schools.Size(), 0, rounds + 1, "number of rounds");
    CheckSaved(scores.Size(), schools.Size(), schools.Size(), "number of scored rounds");
    for (int round = 0; round < schools.Size(); ++round) {
        const int count = CheckSaved(schools[round].Size(), 1, INT16_MAX, "number of schools in a round");
        // Schools and scores are parallel lists, so their lengths must agree round by round.
        CheckSaved(scores[round].Size(), count, count, "number of scores in a round");
    }
}

}  // namespace

TournamentData::TournamentData(const std::string& src) {
    Load(src);
}

void TournamentData::Load(const std::string& src) {
    TableLine line(src);
    // From here on the order of the reads is the column order of the table. Adding, dropping or
    // moving one shifts every column after it.
    line.Skip(UNREAD_COLUMNS);
    id_ = line.NextInt();
    name_ = line.NextText();
    name_short_ = line.NextText();
    tournamentIndex_ = line.NextInt();
    spProcType_ = line.NextInt();
    xls_matchTeamDatas_ = line.NextInts();
    tournamentRoundNum_ = line.NextInt();
    tournamentListUpValue_ = line.NextInt();
    hold_month_ = StringUtil::SplitIntegers(line.NextText(), ",");
    xls_hold_time_ = line.NextInt();
    tournamentInningNumType_ = line.NextInt();
    prize_ = line.NextInts();
    xls_prizeItemDataId_ = line.NextInt();
    joinCost_ = line.NextInt();
    associationShopInfo_ = line.NextInts();
    xls_belongArea_ = line.NextInt();
    dispRank_ = line.NextInt();
    addClubIncome_ = line.NextInt();
    matchForm_ = line.NextInt();
    coatType_ = line.NextInt();
    coatAroundMapchipDataId_ = line.NextInt();
    stadiumDataId_ = line.NextInt();
    stadiumName_ = line.NextText();
    winTermGameNum_ = line.NextInt();
    execsScript_victory_first_ = line.NextScript();
    execsScript_victory_second_ = line.NextScript();
    execsScript_win_first_ = line.NextScript();
    execsScript_win_second_ = line.NextScript();
    trophy_ = line.NextInt();
    explain_ = line.NextText();
    flag_ = line.NextInt();
    // Runs last because it compares the number of rounds, the opponents and the list-up chance
    // with each other.
    CheckColumns(*this);
}

// Needs the tournament table to be loaded. A kind without a row leaves its pointer null, and the
// array for SchoolManager takes over that null, so it has to be built after the lookups.
void TournamentData::Setting() {
    data_summer_tournamet_g1 = LastOfKind(SPPROCTYPE_SUMMER_TOURNAMENT_G1);
    data_summer_tournamet_g2 = LastOfKind(SPPROCTYPE_SUMMER_TOURNAMENT_G2);
    data_summer_tournamet_g3 = LastOfKind(SPPROCTYPE_SUMMER_TOURNAMENT_G3);
    data_autumn_tournamet_g1 = LastOfKind(SPPROCTYPE_AUTUMN_TOURNAMENT_G1);
    data_autumn_tournamet_g2 = LastOfKind(SPPROCTYPE_AUTUMN_TOURNAMENT_G2);
    data_autumn_tournamet_g3 = LastOfKind(SPPROCTYPE_AUTUMN_TOURNAMENT_G3);
    data_spring_tournamet_g3 = LastOfKind(SPPROCTYPE_SPRING_TOURNAMENT_G3);
    data_world_tournamet = LastOfKind(SPPROCTYPE_WORLD_TOURNAMENT);
    data_orvane_tournamet = LastOfKind(SPPROCTYPE_ORVANE_TOURNAMENT);
    data_challenger_first = LastOfKind(SPPROCTYPE_CHALLENGER_FIRST);
    SchoolManager::TOURNAMENTJOIN_CHECK_DATAS = {
        data_summer_tournamet_g1, data_summer_tournamet_g2, data_summer_tournamet_g3,
        data_autumn_tournamet_g1, data_autumn_tournamet_g2, data_autumn_tournamet_g3,
        data_spring_tournamet_g3, data_world_tournamet,     data_orvane_tournamet};
}

void TournamentData::Init() {
    ResetState();
    // This sets the prize slot to 0, not to the -1 that means no prize, which is why NewGame fills
    // that slot after calling Init.
    paramI_ = PARAMI_INITVALUE;
    matchTeamData_.Clear();
    tournamentJoinDataList_.Clear();
    tournamentJoinDataList_round_.Clear();
    tournamentJoinDataList_round_intAry_.Clear();
    entryInfoList_.Clear();
}

void TournamentData::NewGame() {
    Init();
    // STATE_FINDED_INIT avoids the branch of ChangeState that reads matchTeamData_[0], a list Init
    // has just emptied.
    if (Check(FLAG_INIT)) ChangeState(STATE_FINDED_INIT);
    paramI_[PARAMI_PRIZE_ITEMDATAID] = xls_prizeItemDataId_;
}

void TournamentData::ChangeState(int state) {
    if (state == STATE_FINDED && Check(FLAG_NOT_USE)) return;
    // Must come before state_ is overwritten. Only leaving STATE_UNFINDED marks the row as new;
    // going from STATE_FINDED_INIT to STATE_FINDED does not mark it again.
    if (state != STATE_UNFINDED && state_ == STATE_UNFINDED) new_ = true;
    state_ = state;
    // Finding a practice match also makes its opponent found, so that opponent must already be
    // set.
    if (state == STATE_FINDED && !IsTournamentFormal())
        Require(matchTeamData_[0]).ChangeState(TeamData::STATE_FINDED);
}

// Deserialize reads these blocks in the same order, so a change here needs the same change there.
void TournamentData::Serialize(OutputStream& os) const {
    WriteRow(os, *this, paramI_);
    WriteSchools(os, matchTeamData_);
    WriteSchools(os, tournamentJoinDataList_);
    WriteList(os, tournamentJoinDataList_round_, WriteSchools);
    WriteList(os, tournamentJoinDataList_round_intAry_, WriteScores);
    WriteList(os, entryInfoList_, WriteInts<Array<int, ENTRYINFO_MAX>>);
}

void TournamentData::Deserialize(InputStream& is) {
    ReadRow(is, *this, paramI_);
    matchTeamData_ = ReadSchools(is);
    tournamentJoinDataList_ = ReadSchools(is);
    tournamentJoinDataList_round_ = ReadList(is, ReadSchools);
    tournamentJoinDataList_round_intAry_ = ReadList(is, ReadScores);
    entryInfoList_ = ReadList(is, ReadEntryInfo);
    // Waits until every list is read, because the checks compare them with one another. The round
    // count they use comes from the table, so Load must have run before.
    CheckLoaded(*this);
}

bool TournamentData::IsExistNew(int matchForm) {
    for (const TournamentData& row : Tournaments()) {
        if (row.new_ && row.matchForm_ == matchForm) return true;
    }
    return false;
}

void TournamentData::RemoveNew(int matchForm) {
    for (TournamentData& row : Tournaments()) {
        if (row.matchForm_ == matchForm) row.new_ = false;
    }
}

bool TournamentData::Is_existScheduleNew() {
    for (const TournamentData& row : Tournaments()) {
        if (row.paramI_[PARAMI_SCHEDULE_NEW] == 1) return true;
    }
    return false;
}

void TournamentData::Remove_scheduleNew() {
    for (TournamentData& row : Tournaments()) row.paramI_[PARAMI_SCHEDULE_NEW] = 0;
}

std::string TournamentData::Get_name(bool includeRoundNum, std::optional<int> round) const {
    return NameAndRound(*this, name_, " ", includeRoundNum, round);
}

std::string TournamentData::Get_name_short(bool includeRoundNum, std::optional<int> round) const {
    // When Jp() holds, the round follows the short name without a space.
    return NameAndRound(*this, name_short_, MyFormBase::Jp() ? "" : " ", includeRoundNum, round);
}

std::string TournamentData::Get_roundNumStr() const {
    return Get_roundNumStr(paramI_[PARAMI_ROUND]);
}

// Takes a round counted from 0. With 4 rounds, 0 and 1 are shown as rounds 1 and 2, 2 as the
// semifinal and 3 as the final.
std::string TournamentData::Get_roundNumStr(int roundNum) const {
    if (roundNum == tournamentRoundNum_ - 1) return Language::LT("決勝戦");
    if (roundNum == tournamentRoundNum_ - 2) return Language::LT("準決勝");
    return Language::LT("<0>回戦", roundNum + 1);
}

std::string TournamentData::Get_winMatch_titleStr() const {
    // Practice matches must be handled first: IsTournamentLastMatch is true for them as well, and
    // they would get the championship title.
    if (!IsTournamentFormal()) return Language::LT("<0>に勝利!", Require(Get_matchTeamData()).Get_name());
    if (IsTournamentLastMatch()) return Language::LT("<0>で優勝!", Get_name(false));
    return Language::LT("<0>を突破!", Get_name(true));
}

bool TournamentData::IsTournamentLastMatch() const {
    return !IsTournamentFormal() || paramI_[PARAMI_ROUND] == tournamentRoundNum_ - 1;
}

bool TournamentData::IsTournamentPriLastMatch() const {
    return IsTournamentFormal() && paramI_[PARAMI_ROUND] == tournamentRoundNum_ - 2;
}

StadiumData& TournamentData::GetStadiumData() const {
    return AppData::GetInstance().stadiumData_[stadiumDataId_];
}

// The entry for the round may be null, so callers that need a school wrap the result in Require.
TeamData* TournamentData::Get_matchTeamData() const {
    return matchTeamData_[paramI_[PARAMI_ROUND]];
}

int TournamentData::Get_entryInfo(int entryInfo_index) const {
    // Only the first entry is consulted. Without entries the answer is 0, even for the month,
    // where saved entries hold 1 to 12.
    return entryInfoList_.IsEmpty() ? 0 : entryInfoList_[0][entryInfo_index];
}

int TournamentData::Get_holdTime() const {
    const int round = paramI_[PARAMI_ROUND];
    // The first round starts at the hour of the entry. Later rounds ignore it and count from the
    // table's hour: with 10 there, round 2 starts at 10 + 2 * 2 = 14.
    if (round == 0 || tournamentRoundNum_ == 1) return Get_entryInfo(ENTRYINFO_HOUR);
    return xls_hold_time_ + HOURS_BETWEEN_ROUNDS * round;
}

int TournamentData::Get_abstentionDecreFunNum() const {
    // An income of 350 costs 35 fans; 50 would cost 5 and is raised to 10, while 5000 would cost
    // 500 and is cut to 100.
    return std::clamp(addClubIncome_ / INCOME_PER_LOST_FAN, FEWEST_LOST_FANS, MOST_LOST_FANS);
}

int TournamentData::Get_rankIndex(int rankIndex) const {
    if (IsTournamentFormal()) return dispRank_;
    const TeamData& opponent = Require(Get_matchTeamData());
    // The same school is graded beside the club on the way to the match and in the entrant list, so the
    // preview grades it by the same thresholds: a letter here is the letter the match then shows.
    if (rankIndex == -1) return PlayerData::Get_rank_param(opponent.Get_warPotential());
    // Scales the school's strength by one share relative to the mean share. With shares 3, 2, 1
    // and strength 40, the first gives 3 * 40 * 3 / 6 = 60, the second 40 and the third 20.
    // Multiplying first keeps integer division from losing the fraction early.
    const Vector<int>& shares = opponent.xls_warPotential_distribute_;
    return PlayerData::Get_rank_param(shares[rankIndex] * opponent.Get_warPotential() * shares.Size() /
                                      (shares[0] + shares[1] + shares[2]));
}

bool TournamentData::Is_trophy_winFirst() const {
    // True only while the victory count is exactly 1, so a second victory ends it.
    return Check(FLAG_TROPHY_WINFIRST) && paramI_[PARAMI_VICTORY_NUM] == 1;
}

void TournamentData::Set_trophy(int trophy) {
    // A trophy is never lowered: copper after gold leaves gold. This relies on the TROPHY_ values
    // rising with their worth.
    paramI_[PARAMI_TROPHY] = std::max(paramI_[PARAMI_TROPHY], trophy);
}

void TournamentData::Set_thisYearJoinInfo(int joinInfo) {
    paramI_[PARAMI_THISYEAR_JOININFO] = joinInfo;
    paramI_[PARAMI_THISYEAR_APSTENTION] = 0;
}

void TournamentData::Achieve_semesterReposrt_winTournament() {
    // A reference into the slot, so the marks are added to those already there and stay until
    // Refresh_semesterReportFlag clears them. For a practice match the victory must be counted
    // before this call, as the first-win test reads that count.
    int& marks = paramI_[PARAMI_SEMESTERREPORT_FLAG];
    if (IsTournamentFormal()) {
        if (Check(FLAG_TROPHY_VICTORY)) marks |= SEMESTERREPORT_FLAG_WIN_TOURNAMENT;
    } else if (Is_trophy_winFirst()) {
        marks |= SEMESTERREPORT_FLAG_WIN_FIRST;
    }
}

void TournamentData::Proc_update_prizeItemDataId() {
    if (IsTournamentFormal()) {
        paramI_[PARAMI_PRIZE_ITEMDATAID] = xls_prizeItemDataId_;
        return;
    }
    // A practice match's prize follows the current opponent's strength, or is -1 when no item
    // fits. The result is stored, so a change of opponent or strength shows only after another
    // call.
    const ItemData* next =
        ItemData::Get_itemData_fromWarPotensial(Require(Get_matchTeamData()).Get_warPotential());
    paramI_[PARAMI_PRIZE_ITEMDATAID] = next ? next->id_ : -1;
}

void TournamentData::Draw_icon(Graphics& g, int ox, int oy) const {
    if (!IsTournamentFormal()) return Require(Get_matchTeamData()).Draw_icon(g, ox, oy, ICON_HEIGHT);
    // The figure's feet lie 22 below the top but the clip ends at 15, so the lowest 7 pixels are
    // cut off and the upper part serves as the icon.
    const ClipScope clip(g, ox, oy, ICON_WIDTH, ICON_HEIGHT);
    SubForm::Draw_windowChara(g, SubForm::WINDOWCHARA_ASSOCIATION, SubForm::WINDOWCHARA_SEB_TATI, 0, 0,
                              ox + ICON_FEET.x, oy + ICON_FEET.y);
}

}  // namespace game
