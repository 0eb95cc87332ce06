// PlayerData: one student's record in the game save. Arrays carry no count, so the tables must be the same.
#include "game/shell/app_data.h"
#include "game/state/club/save_fields.h"
#include "game/state/players/player_data.h"

namespace game {
namespace {

// Written ahead of each pair and demanded again on reading, with this number as both the lower and
// the upper bound.
constexpr int PAIR_LENGTH = 2;

/// A count, then each entry as its length and its two integers.
template <typename Pair>
void WritePairs(OutputStream& os, const Vector<Pair>& pairs) {
    // The pair {3, 120} goes out as a short 2, then the integers 3 and 120. ReadPairs must take
    // them in the same widths and order.
    WriteList(os, pairs, [](OutputStream& out, const Pair& pair) {
        const auto& [first, second] = pair;
        StreamUtil::WriteShort(out, PAIR_LENGTH);
        StreamUtil::WriteInt(out, first);
        StreamUtil::WriteInt(out, second);
    });
}

template <typename Pair>
void ReadPairs(InputStream& is, Vector<Pair>& pairs) {
    // The list that was read replaces the old one as a whole, so nothing of the earlier pairs
    // stays behind.
    pairs = ReadList(is, [](InputStream& in) {
        CheckSaved(StreamUtil::ReadShort(in), PAIR_LENGTH, PAIR_LENGTH, "entry length");
        // Taken from the stream before the second integer, the order in which WritePairs put them
        // there.
        const int first = StreamUtil::ReadInt(in);
        return Pair{first, StreamUtil::ReadInt(in)};
    });
}

// These three name the integers of the record, in its order, for writing and for reading.
void VisitColumns(auto& row, auto visit) {
    // `auto&` binds to a const student in Serialize and to a changeable one in Deserialize, so a
    // single list serves both directions. Moving, adding or dropping a field here changes the save
    // format.
    visit(row.xls_gender_, row.bodyImg_, row.faceImgDataId_, row.hatImg_, row.gloveImg_, row.batImg_,
          row.init_memberParam_);
}

void VisitCounters(auto& row, auto visit) {
    visit(row.paramI_, row.batterP_, row.pitcherP_, row.battingP_);
}

void VisitCareer(auto& row, auto visit) {
    visit(row.lvParam_, row.allRecord_, row.allRecord_recent_, row.digestP_, row.paramStatus_,
          row.paramStatus_add_, row.skillSlot_, row.paramStatus_init_, row.paramStatus_max_,
          row.trainingCategoryActNum_);
}

/// The values that later serve as indexes.
void CheckIndexes(const PlayerData& student) {
    // The limits come from the loaded tables, so those must be filled before any student is read.
    const AppData& apdat = AppData::GetInstance();
    const auto& paramI = student.paramI_;
    CheckSaved(student.GetGender(), PlayerData::GENDER_MAN, PlayerData::GENDER_WOMAN, "gender");
    // -1 passes as "none"; with 40 faces in the table, -1 to 39 are accepted.
    CheckSaved(paramI[PlayerData::PARAMI_IMG_FACEIMG_DATAID], -1, apdat.faceImgData_.Size() - 1, "face");
    CheckSaved(paramI[PlayerData::PARAMI_PERSONALITYDATAID], -1, apdat.playerPersonalityData_.Size() - 1,
               "personality");
    // Only the upper end is bounded here. CanRecommend makes its own test for years below 1.
    CheckSaved(paramI[PlayerData::PARAMI_SCHOOLYEAR], INT32_MIN, PlayerData::SCHOOLYEAR_MAX, "school year");
    for (int index = 0; index < PlayerData::LVPARAMIDX_MAX; ++index) {
        CheckSaved(student.Get_lv(index), 0, PlayerData::LV_MAX2, "level");
        CheckSaved(student.Get_deffence_specialInfo(index), PlayerData::DEFFENCE_SPECIALINFO_00_GOOD,
                   PlayerData::DEFFENCE_SPECIALINFO_02_BAD, "aptitude");
    }
    // Unlike the face and the personality, a pitch has no "none" value: each entry must name a row
    // of the table.
    for (const auto& pitch : student.throwBallAryList_)
        CheckSaved(pitch.dataId, 0, apdat.throwBallData_.Size() - 1, "pitch");
    // The lower bound is the lock marker, because a slot may hold a marker instead of a skill.
    for (const int slot : student.skillSlot_)
        CheckSaved(slot, PlayerData::SKILLSLOT_LOCK, apdat.skillData_.Size() - 1, "skill");
}

}  // namespace

void PlayerData::Serialize(OutputStream& os) const {
    // The fold over the comma operator writes the fields strictly from left to right, so the
    // argument order is the order in the stream.
    const auto write = [&](const auto&... fields) { (WriteInts(os, fields), ...); };
    StreamUtil::WriteString(os, name1_);
    StreamUtil::WriteString(os, name2_);
    VisitColumns(*this, write);
    WriteRow(os, *this);
    VisitCounters(*this, write);
    WritePairs(os, throwBallAryList_);
    write(totalRecord_, todayRecord_);
    WritePairs(os, todayRecord_aryList_);
    VisitCareer(*this, write);
    // No count precedes these, and each takes a short where the other arrays go through WriteInts.
    // The reading loop relies on the array having the same size.
    for (const int count : dropItemNum_) StreamUtil::WriteShort(os, count);
}

// Mirrors Serialize step by step. The stream has no field names, so one step out of place would
// shift everything after it.
void PlayerData::Deserialize(InputStream& is) {
    const auto read = [&](auto&... fields) { (ReadInts(is, fields), ...); };
    name1_ = StreamUtil::ReadString(is);
    name2_ = StreamUtil::ReadString(is);
    VisitColumns(*this, read);
    ReadRow(is, *this);
    VisitCounters(*this, read);
    ReadPairs(is, throwBallAryList_);
    read(totalRecord_, todayRecord_);
    ReadPairs(is, todayRecord_aryList_);
    VisitCareer(*this, read);
    for (int& count : dropItemNum_) count = StreamUtil::ReadShort(is);
    // Comes last because it looks at fields from several steps: the counters, the pitches and the
    // career. By then the student has already been overwritten.
    CheckIndexes(*this);
}

}  // namespace game
