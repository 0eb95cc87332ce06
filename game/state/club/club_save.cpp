// UserData: its two blocks of the game save.

#include <algorithm>

#include "game/shell/app_data.h"
#include "game/state/club/save_fields.h"
#include "game/state/club/user_data.h"
#include "game/state/players/club_activity_data.h"
#include "game/state/players/player_data.h"

namespace game {
namespace {

// Stands in the save for an empty slot; 0 cannot, as it is a valid row.
constexpr int NO_ROW = -1;
constexpr int MONTHS = 12;

/// Allows "none", and 0 whatever the table holds, since that is what a slot reads until it is set.
void CheckOptionalId(int id, int tableSize, const char* what) {
    // A table of 5 rows allows -1 to 4. For an empty table the upper bound would be -1, so
    // std::max lifts it to 0.
    CheckSaved(id, NO_ROW, std::max(tableSize - 1, 0), what);
}

// Rows are saved by id, since pointers mean nothing in another run. The number of slots is not
// written, so it is part of the format.
void WriteLineUp(OutputStream& os, const UserData::StartMembers& lineUp) {
    for (const PlayerData* student : lineUp) StreamUtil::WriteInt(os, student ? student->id_ : NO_ROW);
}

void ReadLineUp(InputStream& is, UserData::StartMembers& lineUp) {
    // The reference to the pointer lets the loop replace each slot. The result points into
    // AppData's player table and does not own the student.
    for (PlayerData*& student : lineUp) {
        const int id = StreamUtil::ReadInt(is);
        student = id == NO_ROW ? nullptr : &SavedRow(AppData::GetInstance().playerData_, id);
    }
}

void WriteEntry(OutputStream& os, const TournamentEntry& e) {
    // The order of these five numbers is the format, and ReadEntry has to list the same fields in
    // the same order.
    WriteInts(os, Array{e.dataId, e.year, e.month, e.hour, e.joinCost});
}

TournamentEntry ReadEntry(InputStream& is) {
    TournamentEntry e;
    // A braced list keeps its order, so the fields are read one by one just as WriteEntry put
    // them.
    for (int* field : {&e.dataId, &e.year, &e.month, &e.hour, &e.joinCost}) ReadInts(is, *field);
    // The id must name a real tournament: unlike the optional ids, an entry has no "none" value,
    // and an empty table accepts no entry.
    CheckSaved(e.dataId, 0, AppData::GetInstance().tournamentData_.Size() - 1, "tournament entry");
    // Months of entries count from 1, while the slots of the schedule in ReadSchedule count from
    // 0.
    CheckSaved(e.month, 1, MONTHS, "month of a match");
    return e;
}

void WriteEntries(OutputStream& os, const Vector<TournamentEntry>& entries) {
    WriteList(os, entries, WriteEntry);
}

Vector<TournamentEntry> ReadEntries(InputStream& is) {
    return ReadList(is, ReadEntry);
}

void WriteTexts(OutputStream& os, const Vector<std::string>& texts) {
    WriteList(os, texts, StreamUtil::WriteString);
}

Vector<std::string> ReadTexts(InputStream& is) {
    return ReadList(is, StreamUtil::ReadString);
}

void WriteCounters(OutputStream& os, const UserData& udat) {
    // The count goes first so that a block with fewer counters can still be read. The research
    // arrays after it carry no count, so changing their size shifts everything that follows.
    StreamUtil::WriteInt(os, udat.paramI_.Size());
    WriteInts(os, udat.paramI_);
    WriteInts(os, udat.researchPoint_);
    WriteInts(os, udat.researchSchoolPoint_);
}

void ReadCounters(InputStream& is, UserData& udat) {
    // More counters than PARAMI_MAX are refused, as they would run past the array. Fewer are fine:
    // with 40 saved, slots 0 to 39 are read and later ones keep the values they had. New counters
    // therefore belong at the end.
    const int count = CheckSaved(StreamUtil::ReadInt(is), 0, UserData::PARAMI_MAX, "number of counters");
    for (int slot = 0; slot < count; ++slot) ReadInts(is, udat.paramI_[slot]);
    ReadInts(is, udat.researchPoint_);
    ReadInts(is, udat.researchSchoolPoint_);
}

// Saves the line-up and bench in use, then the second set held in the save_ fields, then the list
// of members. ReadSquad depends on this order.
void WriteSquad(OutputStream& os, const UserData& udat) {
    WriteLineUp(os, udat.startMemberData_deffence_);
    WriteLineUp(os, udat.startMemberData_order_);
    WriteRowList(os, udat.benchList_);
    WriteLineUp(os, udat.save_startMemberData_deffence_);
    WriteLineUp(os, udat.save_startMemberData_order_);
    WriteRowList(os, udat.save_benchList_);
    WriteRowList(os, udat.playerDataList_);
}

void ReadSquad(InputStream& is, UserData& udat) {
    // The lists hold rows of the same player table as the line-ups, so a student on the bench and
    // in the member list is one shared object.
    const Table<PlayerData>& students = AppData::GetInstance().playerData_;
    ReadLineUp(is, udat.startMemberData_deffence_);
    ReadLineUp(is, udat.startMemberData_order_);
    udat.benchList_ = ReadRowList(is, students);
    ReadLineUp(is, udat.save_startMemberData_deffence_);
    ReadLineUp(is, udat.save_startMemberData_order_);
    udat.save_benchList_ = ReadRowList(is, students);
    udat.playerDataList_ = ReadRowList(is, students);
}

void WriteMoneyRecords(OutputStream& os, const UserData& udat) {
    // Neither the months nor the records in a month are counted in the block; the reader takes
    // both from the shape of records_.
    for (const auto& month : udat.records_) {
        for (const UserData::MoneyRecord& record : month) WriteInts(os, Array{record.income, record.expense});
    }
}

void ReadMoneyRecords(InputStream& is, UserData& udat) {
    for (auto& month : udat.records_) {
        for (UserData::MoneyRecord& record : month) {
            // Income comes before expense, as in the pair that WriteMoneyRecords writes.
            ReadInts(is, record.income);
            ReadInts(is, record.expense);
        }
    }
}

// Writes the number of categories and the length of each, so that the reader can compare them with
// its own layout before it takes any values.
void WriteTraining(OutputStream& os, const UserData& udat) {
    StreamUtil::WriteShort(os, udat.trainingP_.Size());
    for (const auto& category : udat.trainingP_) {
        StreamUtil::WriteShort(os, category.Size());
        WriteInts(os, category);
    }
}

void ReadTraining(InputStream& is, UserData& udat) {
    // Sized before the loop, which then visits as many categories as the block holds.
    udat.trainingP_.SetSize(ReadCount(is));
    for (auto& category : udat.trainingP_) {
        // The same number as lower and upper bound demands an exact match. A category of another
        // length would leave the reader out of step with the rest of the block.
        CheckSaved(ReadCount(is), category.Size(), category.Size(), "length of a training category");
        ReadInts(is, category);
    }
}

void WriteSchedule(OutputStream& os, const UserData& udat) {
    // A list of lists: the count of months, then for each month its own list of entries.
    WriteList(os, udat.tournamentScheduleAry_, WriteEntries);
}

void ReadSchedule(InputStream& is, UserData& udat) {
    // The months are read into existing slots, so the count is limited to 12. Months past a
    // smaller count keep what they held.
    const int months = CheckSaved(ReadCount(is), 0, MONTHS, "number of scheduled months");
    for (int month = 0; month < months; ++month) udat.tournamentScheduleAry_[month] = ReadEntries(is);
}

void WritePopularPicks(OutputStream& os, const UserData& udat) {
    WriteList(os, udat.selectTenantPopularAryList_,
              [](OutputStream& out, const UserData::TenantPopularPick& pick) {
                  WriteInts(out, Array{pick.researchPointId, pick.hourNum});
              });
}

void ReadPopularPicks(InputStream& is, UserData& udat) {
    udat.selectTenantPopularAryList_ = ReadList(is, [](InputStream& in) {
        // The kind is read in a statement of its own, before the hours, which keeps the order of
        // WritePopularPicks. The check comes at once, so no pick with an unknown kind enters the
        // list.
        const int kind = CheckSaved(StreamUtil::ReadInt(in), 0, UserData::RESEARCHP_MAX - 1, "popular kind");
        return UserData::TenantPopularPick{kind, StreamUtil::ReadInt(in)};
    });
}

/// Checks the plain integers that play uses as indexes.
void CheckStoredIds(const UserData& udat) {
    const AppData& apdat = AppData::GetInstance();
    const int students = apdat.playerData_.Size();
    const int tournaments = apdat.tournamentData_.Size();
    const struct {
        int slot;
        int tableSize;
        const char* what;
    } slots[] = {
        {UserData::PARAMI_MATCHINFO_TOURNAMENTDATAID, tournaments, "next tournament"},
        {UserData::PARAMI_TRAINING_CHARA1, students, "first trainee"},
        {UserData::PARAMI_TRAINING_CHARA2, students, "second trainee"},
        {UserData::PARAMI_TRAINING_CHARA3, students, "third trainee"},
        {UserData::PARAMI_TRAINING_DATA, apdat.trainingData_.Size(), "training"},
        {UserData::PARAMI_CAPTAIN_DATAID, students, "captain"},
        {UserData::PARAMI_MANAGERDATAID, apdat.managerData_.Size(), "manager"},
        {UserData::PARAMI_EXTENDDATAID, apdat.extendData_.Size(), "site extension"},
        {UserData::PARAMI_TOURNAMENT_AREA, apdat.areaData_.Size(), "home area"},
        {UserData::PARAMI_TOURNAMENT_LASTVICTORY, tournaments, "last victory"},
        {UserData::PARAMI_SEMESTERREPORT_DISP_SPONSOR, apdat.sponsorData_.Size(), "reported sponsor"},
    };
    // All of these may be unset, so -1 and 0 pass even when the table is empty.
    for (const auto& s : slots) CheckOptionalId(udat.paramI_[s.slot], s.tableSize, s.what);

    // These choices have no "none" value: each must select an existing entry, so the lower bound
    // is 0.
    CheckSaved(udat.Get_practice_amountLv(), 0, UserData::PRACTICE_AMOUNTLV_NAME.Size() - 1,
               "practice amount");
    CheckSaved(udat.Get_practice_policyId(), 0, UserData::PRACTICE_POLICY_NAME.Size() - 1, "practice policy");
    CheckSaved(udat.paramI_[UserData::PARAMI_FORMATION_INDEX], 0, UserData::FORMATION_NUM - 1, "formation");
    CheckOptionalId(udat.tournamentJoinInfo_[UserData::TOURNAMENTJOININFO_01_JOINTOURNAMENTDATAID],
                    tournaments, "joined tournament");
    // A range check suffices only while the join states are numbered in one run from NONE to
    // WITHDRAWAL.
    CheckSaved(udat.tournamentJoinInfo_[UserData::TOURNAMENTJOININFO_00_JOINSTATE],
               UserData::TOURNAMENTJOININFO_JOINSTATE_NONE, UserData::TOURNAMENTJOININFO_JOINSTATE_WITHDRAWAL,
               "join state");
    // The results of the year pick their texts by value.
    for (int slot = UserData::TOURNAMENTJOININFO_10_RESULT_T_SU1;
         slot <= UserData::TOURNAMENTJOININFO_18_RESULT_T_K; ++slot) {
        CheckSaved(udat.tournamentJoinInfo_[slot], UserData::TOURNAMENTJOININFO_RESULT_NONE,
                   UserData::TOURNAMENTJOININFO_RESULT_STR.Size() - 1, "tournament result");
    }
    // The stored formations keep students as ids, unlike the line-ups in use, which hold pointers.
    // Each position may be empty.
    for (int formation = 0; formation < UserData::FORMATION_NUM; ++formation) {
        for (const int id : udat.formation_deffence_[formation]) CheckOptionalId(id, students, "fielder");
        for (const int id : udat.formation_order_[formation]) CheckOptionalId(id, students, "batter");
    }
}

}  // namespace

// The order of these calls is the save format. The parts carry no names or tags, so a part added,
// removed or moved here needs the same change in Deserialize.
void UserData::Serialize(OutputStream& os) const {
    WriteCounters(os, *this);
    WriteSquad(os, *this);
    WriteEntries(os, tournamentEntryList_);
    WriteInts(os, timeDay_);
    WriteMoneyRecords(os, *this);
    WriteTraining(os, *this);
    WriteInts(os, monthReport_);
    WriteSchedule(os, *this);
    WriteInts(os, tournamentJoinInfo_);
    WriteInts(os, nameValueArea_);
    WriteInts(os, semesterReportP_);
    WriteRowList(os, actClubActiivtyDataList_);
    WriteTexts(os, recordMonthPlayDataList_);
    StreamUtil::WriteString(os, recordMonthPlayData_tournamentResult_);
    WritePopularPicks(os, *this);
    WriteInts(os, formation_deffence_);
    WriteInts(os, formation_order_);
}

void UserData::Deserialize(InputStream& is) {
    // Read over a copy: what the block does not hold stays, and a bad block changes nothing.
    UserData loaded = *this;
    // From here on the steps mirror Serialize one for one; a step out of place would read another
    // part's bytes as its own.
    ReadCounters(is, loaded);
    ReadSquad(is, loaded);
    loaded.tournamentEntryList_ = ReadEntries(is);
    ReadInts(is, loaded.timeDay_);
    ReadMoneyRecords(is, loaded);
    ReadTraining(is, loaded);
    ReadInts(is, loaded.monthReport_);
    ReadSchedule(is, loaded);
    ReadInts(is, loaded.tournamentJoinInfo_);
    ReadInts(is, loaded.nameValueArea_);
    ReadInts(is, loaded.semesterReportP_);
    loaded.actClubActiivtyDataList_ = ReadRowList(is, AppData::GetInstance().clubActivityData_);
    loaded.recordMonthPlayDataList_ = ReadTexts(is);
    loaded.recordMonthPlayData_tournamentResult_ = StreamUtil::ReadString(is);
    ReadPopularPicks(is, loaded);
    ReadInts(is, loaded.formation_deffence_);
    ReadInts(is, loaded.formation_order_);
    // Needs the counters, join state and formations all read, and must come before the move, which
    // is what makes the loaded data live.
    CheckStoredIds(loaded);
    *this = std::move(loaded);
}

// The second block holds only the monthly play lines, which Serialize writes as well, so they can
// be read without loading the whole club.
void UserData::Serialize_monthPlayData(OutputStream& os) const {
    WriteTexts(os, recordMonthPlayDataList_);
}

// Replaces this object's own lines, so the ones it held are gone afterwards. The list is read in
// full before it is assigned.
void UserData::Deserialize_monthPlayData(InputStream& is) {
    recordMonthPlayDataList_ = ReadTexts(is);
}

// The slot number only labels the output; the lines are those already held, so
// Deserialize_monthPlayData has to run first to show those of a save.
void UserData::LogOut_monthPlayData(int saveSlot) {
    AppData::LogOut("Play data of slot " + std::to_string(saveSlot));
    for (const std::string& line : recordMonthPlayDataList_) AppData::LogOut(line);
}

}  // namespace game
