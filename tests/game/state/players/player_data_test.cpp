/*
 * Checks how a student's row turns a table line into a running game, how that state is written to
 * bytes and read back, and how opponents take on a school's looks and names. Most tests follow one
 * path: a line is added to the shared player table, NewGame fills the live fields from it, the
 * test changes some, and the saved bytes are compared before and after a load. Comparing whole
 * records lets one assertion cover all the fields that are stored. The tables in the shared
 * application data set which ids a record may hold, so the rows added by the fixture decide which
 * loads succeed.
 */
#include <functional>
#include <map>
#include <vector>

#include "framework/base/byte_array_input_stream.h"
#include "framework/base/byte_array_output_stream.h"
#include "framework/base/exceptions.h"
#include "framework/text/language.h"
#include "game/state/players/name_data.h"
#include "game/state/tournaments/team_data.h"
#include "tests/support/game/saved_bytes.h"
#include "tests/support/game/student_fixture.h"
#include "tests/support/platform/value_scope.h"

namespace game {
namespace {

using framework::Language;
using P = PlayerData;

/// A second-year shortstop who bats third, has personality 1, and knows pitch 1 and skill 2.
constexpr const char* ACE =
    "a\tb\tc\td\t0\tAo\tKen\t0\t3\t0\t9\t4\t5\t0\t2&1\t5&3\t1&1&1&1&7\t0&1\t900\t1&1&2&0&1\t\t"
    "500&0&0&0&0&0&0&0\t500&0&0&0&0&0&0&0\t1\t0\t1\t2\t";

// Adds the pitch and skills that the ACE line refers to, and wraps saving and loading so that each
// test can treat a student as a block of bytes.
class PlayerDataTest : public StudentTest {
protected:
    PlayerDataTest() {
        AddRow(apdat.throwBallData_).selectRate_ = 40;
        // This skill belongs to personality 1, the one ACE has, and becomes skill 1. The next
        // becomes skill 2 and raises power by 50. Added in another order, they would no longer
        // match the ids that the tests expect in the skill slots.
        AddSkill(SkillData::EFFTYPE_PERSONAL_CALM, 0).playerPersonalityDataId_ = 1;
        AddSkill(SkillData::EFFTYPE_PARAMUP, 50, P::PARAM_STATUS_02_POWER);
    }

    P& AddAce(int flags = 0) {
        // ACE ends in a tab, so the number appended here becomes its last column, the flags.
        AddRows(apdat.playerData_, {ACE + std::to_string(flags)});
        P& ace = apdat.playerData_[apdat.playerData_.Size() - 1];
        // Adding the row only parses the line; NewGame then sets up the live state that the tests
        // read.
        ace.NewGame();
        return ace;
    }

    static Bytes Saved(const P& student) {
        ByteArrayOutputStream os;
        student.Serialize(os);
        return os.ToByteArray();
    }

    // Loads a record over a freshly started game, so a field that the load forgets shows its
    // starting value and not the one the test had set. Nothing may be left in the stream
    // afterwards, which catches a load that reads less than the save wrote. When the load throws,
    // that check is not reached.
    static void Restore(P& student, Bytes record) {
        ByteArrayInputStream is(std::move(record));
        student.NewGame();
        student.Deserialize(is);
        EXPECT_EQ(is.Available(), 0);
    }
};

TEST_F(PlayerDataTest, NewGameStartsFromTheTableLine) {
    const P& ace = AddAce(P::FLAG_INIT);
    EXPECT_EQ(ace.GetFullName(), "Ao Ken");
    EXPECT_EQ(ace.state_, P::STATE_FINDED);
    EXPECT_TRUE(ace.new_);
    // The line's 5&3 is the position and the place in the batting order; the order counts from 1
    // in the table and from 0 here, so third becomes 2.
    EXPECT_EQ(ace.init_memberParam_, (Vector{5, 2}));
    // Body, hat, glove and bat come from the line's 3, 9, 4 and 5; the 0 between body and hat is
    // the face.
    EXPECT_EQ((Array{ace.GetBodyImg(), ace.GetHatImg(), ace.GetGloveImg(), ace.GetBatImg()}),
              (Array{3, 9, 4, 5}));
    EXPECT_EQ(ace.paramI_[P::PARAMI_SCHOOLYEAR], 2);
    EXPECT_EQ(ace.paramI_[P::PARAMI_SCHOOL_PHYSICAL], 2000);
    EXPECT_FALSE(ace.IsBelongDormitory());
    // The skill of the personality takes the first slot, the skill from the line follows, and the
    // free slots hold -1.
    EXPECT_EQ(ace.skillSlot_, (Array{1, 2, -1, -1, -1}));
    EXPECT_TRUE(ace.Is_learnSkill(2));
    // A skill known from the start is not announced as newly learned.
    EXPECT_FALSE(ace.IsExist_learnSkillNew());
    // The line gives no power of its own, so the 50 comes from skill 2 alone and shows that skill
    // effects are already applied when the game starts.
    EXPECT_EQ(ace.paramStatus_[P::PARAM_STATUS_02_POWER], 50);
    EXPECT_EQ(ace.Get_learnThrowBallNum(), 1);
    // Played: the starting position, and the one with the highest level.
    for (int index = 0; index < P::LVPARAMIDX_MAX; ++index) {
        // The line's levels are 1, 1, 1, 1 and 7, so the outfield, last of the five, is the
        // highest, and a shortstop belongs to the infield just before it.
        EXPECT_EQ(ace.Is_deffenceExperience(index), index >= P::LVPARAMIDX_DE_INFIELD) << index;
    }
}

// A new student lives in no dormitory and has no semester rank yet: those counters start at -1, none.
// The flags column of a student's line: bit 1 marks a row known from the start, which a new game sets found,
// and bit 2 one who bats left-handed.
TEST_F(PlayerDataTest, TheFlagsOfTheLineSayWhoIsKnownFromTheStartAndWhoBatsLeftHanded) {
    // The bits are read independently: 3 sets both, and 4, which holds neither, changes nothing
    // here.
    const struct {
        int flags;
        bool known, leftHanded;
    } cases[] = {{0, false, false}, {1, true, false}, {2, false, true}, {3, true, true}, {4, false, false}};
    for (const auto& c : cases) {
        const P& row = AddAce(c.flags);
        EXPECT_EQ(row.state_ == P::STATE_FINDED, c.known) << c.flags;
        EXPECT_EQ(row.IsLeftHandPlayer(), c.leftHanded) << c.flags;
    }
}

TEST_F(PlayerDataTest, ANewStudentLivesNowhereAndHasNoRankYet) {
    P& student = AddStudent();
    student.NewGame();
    // The room index starts at 0, not -1, so it cannot tell on its own that a student has no room;
    // the tenant's -1 goes with that.
    EXPECT_EQ(
        (Array{student.paramI_[P::PARAMI_DORMITORY_TENANTUID], student.paramI_[P::PARAMI_DORMITORY_ROOMINDEX],
               student.paramI_[P::PARAMI_SEMESTER_ORDER_BATTINGRATE],
               student.paramI_[P::PARAMI_SEMESTER_ORDER_TESTRESULT]}),
        (Array{-1, 0, -1, -1}));
    EXPECT_FALSE(student.IsBelongDormitory());
}

TEST_F(PlayerDataTest, AGameSavedInOneLanguageShowsItsStudentsInTheOtherAndKeepsTheirBytes) {
    // "Ken" reads two ways; the row's own table name settles which.
    apdat.nameReadings_.Load({"青木\tAoki", "剣\tKen", "健\tKen", "海斗\tKaito"});
    std::string line = ACE + std::string("0");
    // The six characters replaced are "Ao", the tab and "Ken", so the rest of the line keeps its
    // columns.
    line.replace(line.find("Ao\tKen"), 6, "青木\t健");
    AddRows(apdat.playerData_, {line});
    P& student = apdat.playerData_[apdat.playerData_.Size() - 1];
    student.NewGame();
    // Each case stores a name as one language writes it and loads it in the given language. "Ken"
    // becomes 健 because the row's own name is 健, though 剣 is listed first. "Kaito" is not the
    // row's name but has a single reading. "Tom\b" is in no list and stays as it is. Japanese
    // names are joined without a space, English ones with one.
    const struct {
        int language;
        const char *family, *given, *shown;
    } cases[] = {
        {Language::JAPANESE, "Aoki", "Ken", "青木健"}, {Language::JAPANESE, "Aoki", "Kaito", "青木海斗"},
        {Language::JAPANESE, "青木", "健", "青木健"},  {Language::JAPANESE, "Tom\b", "Ken", "Tom\b健"},
        {Language::ENGLISH, "青木", "健", "Aoki Ken"}, {Language::ENGLISH, "Aoki", "Ken", "Aoki Ken"},
    };
    for (const auto& c : cases) {
        student.name1_ = c.family;
        student.name2_ = c.given;
        // Saved before the language changes, so the record holds the names exactly as the case
        // gives them.
        const Bytes saved = Saved(student);
        // Holds the language for this pass of the loop only; the scope puts the former one back,
        // so the next case does not inherit it.
        const test::ValueScope<std::atomic<int>> language(Language::language_, c.language);
        Restore(student, saved);
        EXPECT_EQ(student.GetFullName(), c.shown) << c.family << c.given;
        // Saving again under the new language must give the old bytes: a translated name may be
        // shown but must not replace the stored one.
        EXPECT_EQ(Saved(student), saved) << c.family << c.given;
    }
}

TEST_F(PlayerDataTest, NewGameKeepsNothingOfTheGameBefore) {
    P& ace = AddAce();
    // AddAce has already called NewGame, so this is the record of an untouched new game.
    const Bytes fresh = Saved(ace);
    // The changes reach columns taken from the table line, the state, experience, today's at-bats
    // and the career record. Since name, body and starting position are themselves overwritten,
    // NewGame has to go back to the values of the line and cannot rely on the current fields.
    ace.name1_ = "Renamed";
    ace.bodyImg_ = 7;
    ace.init_memberParam_ = {0, 0};
    ace.ChangeState(P::STATE_FINDED);
    ace.Add_exp(P::LVPARAMIDX_BATTER, 5000);
    ace.AddTodayRecord(1, 2);
    ace.Add_allRecord(P::ALLRECORD_BATTER_HITNUM, 3);
    ace.NewGame();
    EXPECT_EQ(Saved(ace), fresh);
}

TEST_F(PlayerDataTest, RecordHasTheFixedLayoutAndSurvivesARoundTrip) {
    P& ace = AddAce();
    ace.name2_ = "Kenta";
    ace.ChangeState(P::STATE_FINDED);
    ace.AddTodayRecord(7, 4);
    ace.Add_allRecord(P::ALLRECORD_BATTER_HITNUM, 3);
    // 258 is 1 * 256 + 2, so its two stored bytes differ and their order shows in the record.
    ace.Record_itemDropNum(apdat.itemData_[1], 258);
    const Bytes record = Saved(ace);

    // Names 15, columns 32, state 3, 69 counters, 2 pitches, 28 counters, 1 at-bat, 174 counters, 2 items.
    ASSERT_EQ(record.size(), 15u + 32 + 3 + 276 + 22 + 112 + 12 + 696 + 4);
    const auto at = [&](int offset, int length) {
        return Bytes(record.begin() + offset, record.begin() + offset + length);
    };
    // A two-byte state of 1, then one byte for the new flag, which is set when a student is found.
    EXPECT_EQ(at(47, 3), (Bytes{0, 1, 1}));
    // One at-bat, two numbers in it, then 7 and 4 as four-byte integers, high byte first.
    EXPECT_EQ(at(460, 12), (Bytes{0, 1, 0, 2, 0, 0, 0, 7, 0, 0, 0, 4}));
    // The first item was never dropped; the second has 258, stored as 1 and 2.
    EXPECT_EQ(at(1168, 4), (Bytes{0, 0, 1, 2}));

    // Equal bytes after the load show that each stored part was read back, since Restore starts a
    // new game first.
    Restore(ace, record);
    EXPECT_EQ(Saved(ace), record);
}

TEST_F(PlayerDataTest, EveryFieldComesBackFromTheSaveInItsOwnPlace) {
    P& ace = AddAce();
    // Adds a skill with id 3, which one of the slots below uses; without the row the load would
    // refuse it.
    AddRow(apdat.skillData_);
    // One counter runs through all the fields, so the values it hands out differ and two fields
    // swapped between save and load cannot go unnoticed.
    int next = 1;
    ace.name1_ = "Ao";
    ace.name2_ = "Kenta";
    for (int* column :
         {&ace.xls_gender_, &ace.bodyImg_, &ace.faceImgDataId_, &ace.hatImg_, &ace.gloveImg_, &ace.batImg_}) {
        *column = next++;
    }
    const auto fill = [&](auto&... fields) { (FillDistinct(fields, next), ...); };
    // Filling comes first because it also writes counters that the load checks, such as gender and
    // school year. The lines below then replace those with allowed values; in the opposite order
    // the load would fail.
    fill(ace.init_memberParam_, ace.paramI_, ace.batterP_, ace.pitcherP_, ace.battingP_, ace.totalRecord_,
         ace.todayRecord_, ace.lvParam_, ace.allRecord_, ace.allRecord_recent_, ace.digestP_,
         ace.paramStatus_, ace.paramStatus_add_, ace.paramStatus_init_, ace.paramStatus_max_,
         ace.trainingCategoryActNum_, ace.dropItemNum_);
    ace.state_ = P::STATE_FINDED;
    ace.new_ = true;
    // Pitch 1 stands before pitch 0, against the order of the table, so a load that sorted the
    // list or rebuilt it from the table would be caught.
    ace.throwBallAryList_ = {{1, next++}, {0, next++}};
    ace.todayRecord_aryList_ = {{next++, next++}, {next++, next++}};
    // What indexes a table keeps a value that the table has.
    ace.skillSlot_ = {2, P::SKILLSLOT_LOCK, 0, 3, P::SKILLSLOT_NONE};
    ace.SetGender(P::GENDER_WOMAN);
    ace.SetFaceImgDataId(0);
    ace.Set_playerPersonalityData(2);
    ace.paramI_[P::PARAMI_SCHOOLYEAR] = 3;
    for (int index = 0; index < P::LVPARAMIDX_MAX; ++index) {
        // Gives the levels 11 to 15, one for each kind, so the outfield at index 4 has the 15
        // expected after the load.
        ace.Set_lv(index, 11 + index);
        // The allowed values are 0 to 2, and the remainder keeps all five within them.
        ace.paramI_[P::PARAMI_DEFFENCE_SPECIALINFO00 + index] = index % 3;
    }
    const Bytes record = Saved(ace);

    Restore(ace, record);
    EXPECT_EQ(Saved(ace), record);
    EXPECT_EQ(ace.GetFullName(), "Ao Kenta");
    EXPECT_EQ(ace.throwBallAryList_[1].dataId, 0);
    EXPECT_EQ(ace.Get_lv(P::LVPARAMIDX_DE_OUTFIELD), 15);
}

// Writes known numbers straight into the bytes of a record, loads it and reads each number back
// through its named constant. A round trip alone would not notice two constants changing places,
// since save and load would move together; here the byte position is fixed, so inserting or
// reordering a constant fails.
TEST_F(PlayerDataTest, EveryNamedSlotIsReadFromItsOwnPlaceInTheRecord) {
    // Each family lists its names in the order of their places in the stored record, where a save written
    // by an earlier release keeps them, and the offset of its first place in the record of this fixture.
    const std::vector<int> paramI = {P::PARAMI_TEAMID,
                                     P::PARAMI_DORMITORY_TENANTUID,
                                     P::PARAMI_DORMITORY_ROOMINDEX,
                                     P::PARAMI_APPEAR_STATE,
                                     P::PARAMI_GENDER,
                                     P::PARAMI_IMG_BODY,
                                     P::PARAMI_IMG_FACEIMG_DATAID,
                                     P::PARAMI_IMG_HAT,
                                     P::PARAMI_IMG_GLOVE,
                                     P::PARAMI_IMG_BAT,
                                     P::PARAMI_SCHOOL_PHYSICAL,
                                     P::PARAMI_SCHOOL_PHYSICAL_MAX,
                                     P::PARAMI_MATCH_PHYSICAL,
                                     P::PARAMI_MATCH_PHYSICAL_MAX,
                                     P::PARAMI_MATCH_JOIN,
                                     P::PARAMI_AURA_ID,
                                     P::PARAMI_AURA_FUKIDASHI,
                                     P::PARAMI_AURA_PITCHER_MATCHNUM,
                                     P::PARAMI_SCHOOLYEAR,
                                     P::PARAMI_POPULAR,
                                     P::PARAMI_POPULAR_3YEAR,
                                     P::PARAMI_GOODFRIEND,
                                     P::PARAMI_ARCHIVETROPHY_FLAG00,
                                     P::PARAMI_ARCHIVETROPHY_FLAG01,
                                     P::PARAMI_ARCHIVETROPHY_FLAG02,
                                     P::PARAMI_ARCHIVETROPHY_FLAG03,
                                     P::PARAMI_SCHOOL_BODYIMG_TYPE,
                                     P::PARAMI_SKILLLEARN_FLAG00,
                                     P::PARAMI_SKILLLEARN_FLAG01,
                                     P::PARAMI_SKILLLEARN_FLAG02,
                                     P::PARAMI_SKILLLEARN_FLAG03,
                                     P::PARAMI_SKILLLEARN_NEW_FLAG00,
                                     P::PARAMI_SKILLLEARN_NEW_FLAG01,
                                     P::PARAMI_SKILLLEARN_NEW_FLAG02,
                                     P::PARAMI_SKILLLEARN_NEW_FLAG03,
                                     P::PARAMI_DEFFENCE_SPECIALINFO00,
                                     P::PARAMI_DEFFENCE_SPECIALINFO01,
                                     P::PARAMI_DEFFENCE_SPECIALINFO02,
                                     P::PARAMI_DEFFENCE_SPECIALINFO03,
                                     P::PARAMI_DEFFENCE_SPECIALINFO04,
                                     P::PARAMI_SUBWINDOW_COMMENTID,
                                     P::PARAMI_RECENT_ITEMUSENUM_MONTH1,
                                     P::PARAMI_RECENT_ITEMUSENUM_MONTH2,
                                     P::PARAMI_RECENT_TRAININGNUM_MONTH1,
                                     P::PARAMI_RECENT_TRAININGNUM_MONTH2,
                                     P::PARAMI_PERSONALITYDATAID,
                                     P::PARAMI_SEMESTER_ORDER_BATTINGRATE,
                                     P::PARAMI_SEMESTER_ORDER_TESTRESULT,
                                     P::PARAMI_SEMESTER_HOMEWORKNUM,
                                     P::PARAMI_SEMESTER_HOMEWORKNUM_MAX,
                                     P::PARAMI_SEMESTER_TEMP_TESTSCORE,
                                     P::PARAMI_SEMESTER_TEMP_HOMEWORKNUM,
                                     P::PARAMI_SEMESTER_TEMP_GETSTUDYPOINT,
                                     P::PARAMI_JOINCLUB_NUM};
    // Used for both the total and today's record. Its 14 names take 56 bytes, which is why the
    // second begins at 404 when the first begins at 348.
    const std::vector<int> matchRecord = {P::MATCHRECORD_BATTINGNUM,
                                          P::MATCHRECORD_BATTINGNUM_ALL,
                                          P::MATCHRECORD_HITNUM,
                                          P::MATCHRECORD_HOMERUNNUM,
                                          P::MATCHRECORD_STOLENBASENUM,
                                          P::MATCHRECORD_GETSCORE,
                                          P::MATCHRECORD_BONTAI,
                                          P::MATCHRECORD_PITCHER_THROWNUM,
                                          P::MATCHRECORD_PITCHER_OUTNUM,
                                          P::MATCHRECORD_PITCHER_ENEMY_GETSCORE,
                                          P::MATCHRECORD_PITCHER_ENEMY_HITNUM,
                                          P::MATCHRECORD_PITCHER_STRIKE3OUTNUM,
                                          P::MATCHRECORD_PITCHER_FOURBALLNUM,
                                          P::MATCHRECORD_PITCHER_WININFO};
    const std::vector<int> allRecord = {
        P::ALLRECORD_PITCHER_OUTNUM,        P::ALLRECORD_PITCHER_ENEMYSCORENUM,
        P::ALLRECORD_PITCHER_STRIKE3OUTNUM, P::ALLRECORD_PITCHER_MATCHNUM,
        P::ALLRECORD_PITCHER_WINNUM,        P::ALLRECORD_PITCHER_LOSENUM,
        P::ALLRECORD_PITCHER_FOURBALLNUM,   P::ALLRECORD_BATTER_BATTINGNUM,
        P::ALLRECORD_BATTER_HITNUM,         P::ALLRECORD_BATTER_GETSCORE,
        P::ALLRECORD_BATTER_HOMERUNNUM,     P::ALLRECORD_BATTER_STOLENBASE,
        P::ALLRECORD_BATTER_ERRORNUM,       P::ALLRECORD_PLAYER_JOINNUM};
    const std::vector<int> digest = {P::DIGESTP_TOTALR_BATTINGRATE,   P::DIGESTP_TOTALR_HOMERUNNUM,
                                     P::DIGESTP_TOTALR_STOLENBASENUM, P::DIGESTP_TOTALR_GETSCORE,
                                     P::DIGESTP_TODAYR_BATTINGNUM,    P::DIGESTP_TODAYR_HITNUM,
                                     P::DIGESTP_TODAYR_GETSCORE,      P::DIGESTP_TODAYR_BONTAI};
    // Names is a reference to one of the lists above, so those must outlive this array. The
    // offsets count from the start of the record and hold for names that take 15 bytes together.
    const struct {
        const char* family;
        const std::vector<int>& names;
        int offset;
        std::function<int(const P&, int)> read;
        std::map<int, int>
            checked;  ///< Places that index a table, or that the load checks, and a value they allow.
    } families[] = {
        {"paramI",
         paramI,
         50,
         [](const P& p, int slot) { return p.paramI_[slot]; },
         {{4, 1}, {6, -1}, {18, 3}, {35, 0}, {36, 1}, {37, 2}, {38, 0}, {39, 1}, {45, 1}}},
        {"totalRecord", matchRecord, 348, [](const P& p, int slot) { return p.totalRecord_[slot]; }, {}},
        {"todayRecord", matchRecord, 404, [](const P& p, int slot) { return p.todayRecord_[slot]; }, {}},
        {"allRecord", allRecord, 522, [](const P& p, int slot) { return p.allRecord_[slot]; }, {}},
        {"digestP", digest, 858, [](const P& p, int slot) { return p.digestP_[slot]; }, {}},
    };
    P& ace = AddAce();
    // "Ao" and "Kenta" give the names the 15 bytes that the offsets rely on; with "Ken" every
    // offset would be two too high.
    ace.name2_ = "Kenta";
    const Bytes blank = Saved(ace);
    for (const auto& f : families) {
        // Every other place holds a value of its own.
        const auto held = [&](int place) {
            return f.checked.contains(place) ? f.checked.at(place) : 1000 + place;
        };
        // Each family starts from the untouched record, so numbers written for one cannot satisfy
        // the check of another.
        Bytes record = blank;
        for (int place = 0; place < static_cast<int>(f.names.size()); ++place) {
            for (int i = 0; i < 4; ++i) {
                // Writes the high byte first. Place 2 of paramI starts at 50 + 4 * 2 = 58 and 1002
                // becomes 0, 0, 3, 234. The cast to unsigned turns the face's -1 into four bytes
                // of 255.
                record[f.offset + 4 * place + i] =
                    static_cast<uint8_t>(static_cast<unsigned>(held(place)) >> (24 - 8 * i));
            }
        }
        Restore(ace, record);
        for (int place = 0; place < static_cast<int>(f.names.size()); ++place) {
            // The constant picks the slot and the position in the list gives the expected number,
            // so a mismatch names the place that has moved.
            EXPECT_EQ(f.read(ace, f.names[place]), held(place)) << f.family << " place " << place;
        }
    }
}

TEST_F(PlayerDataTest, RecordWithAnImpossibleValueFailsTheLoad) {
    P& ace = AddAce();
    // Each function sets one value just outside what the load accepts: skills run from 0 to 2,
    // pitches from 0 to 1, the only face is 0 and personalities run from 0 to 2. A level must not
    // be negative, and a special-information counter ends at 2. A row added to one of these tables
    // would make its case valid.
    void (*const damages[])(P&) = {
        [](P& p) { p.skillSlot_[4] = 3; },
        [](P& p) { p.throwBallAryList_[0].dataId = 2; },
        [](P& p) { p.SetFaceImgDataId(1); },
        [](P& p) { p.Set_playerPersonalityData(3); },
        [](P& p) { p.Set_lv(P::LVPARAMIDX_DE_CATCHER, -5); },
        [](P& p) { p.paramI_[P::PARAMI_DEFFENCE_SPECIALINFO04] = 3; },
    };
    for (const auto damage : damages) {
        // Removes the damage of the case before, which would otherwise still make the load throw
        // and hide a missing check.
        ace.NewGame();
        damage(ace);
        // The setters and the save let the bad value through; it is the load that has to reject
        // it. The record is written before Restore starts a new game, so it still holds the
        // damage.
        EXPECT_THROW(Restore(ace, Saved(ace)), IOException);
    }
}

TEST_F(PlayerDataTest, SchoolUniformFollowsGenderAndSeasonUnlessTheFaceHasItsOwn) {
    P& student = AddStudent();
    // Gender 1 adds 200 to the picture number and the summer uniform adds 1, so month 6 with
    // gender 1 gives 201.
    const struct { int gender, month, body; } cases[] = {{0, 3, 0}, {0, 6, 1}, {1, 3, 200}, {1, 6, 201}};
    for (const auto& c : cases) {
        SetDate(0, c.month);
        student.SetGender(c.gender);
        student.Proc_changeBodyImg(P::CHANGEBODYIMG_TYPE_SCHOOL);
        EXPECT_EQ(student.GetBodyImg(), c.body);
    }
    // Gender and month stay as the last case left them, so without the face's own uniform the
    // result would be 201 again.
    apdat.faceImgData_[0].spCharaId_ = 0;
    apdat.faceImgData_[0].spCharaBodyImg_ = 102;
    student.Proc_changeBodyImg(P::CHANGEBODYIMG_TYPE_SCHOOL);
    EXPECT_EQ(student.GetBodyImg(), 102);
}

TEST_F(PlayerDataTest, OpponentsDressAsTheirSchoolAndABorrowedOutfitIsGivenBack) {
    // Each pool has a single entry for both parts of a name, so a drawn name tells which pool it
    // came from.
    for (const char* name : {"Rival", "Default"}) {
        NameData& pool = AddRow(apdat.nameData_);
        pool.name1_ = pool.name2_ = {name};
    }
    TeamData& school = AddRow(apdat.teamData_);
    school.paramI_[TeamData::PARAMI_BODYIMG] = 11;
    school.faceImgDataIds_ = {6};
    P& opponent = AddAce(P::FLAG_CPUDATA);
    // AddAce started this player's game before Setting ran, so NewGame is called once more after
    // it. The name then comes from the second pool and not from the table line.
    P::Setting();
    opponent.NewGame();
    EXPECT_EQ(opponent.GetName1(), "Default");

    const Bytes before = Saved(opponent);
    // Push and Back belong together: Push puts the school's picture on, and Back must leave the
    // record byte for byte as it was.
    opponent.Push_teamDataImg(school, 0);
    EXPECT_EQ(opponent.GetBodyImg(), 11);
    opponent.Back_teamDataImg();
    EXPECT_EQ(Saved(opponent), before);

    // Unlike the borrowed outfit, this gives the opponent the school's names and face: "Rival" is
    // from the first pool and 6 from the school's list.
    udat.Set_cpuImg(school);
    EXPECT_EQ(opponent.GetName2(), "Rival");
    EXPECT_EQ(opponent.paramI_[P::PARAMI_IMG_FACEIMG_DATAID], 6);
}

TEST_F(PlayerDataTest, AnOpponentKeepsTheNameOfTheirFirstMeetingThroughOtherMatchesAndTheSave) {
    NameData& first = AddRow(apdat.nameData_);
    first.name1_ = {"Hata"};
    first.name2_ = {"Miki"};
    NameData& second = AddRow(apdat.nameData_);
    second.name1_ = {"Kawa"};
    second.name2_ = {"Iku"};
    TeamData& school = AddRow(apdat.teamData_);
    school.faceImgDataIds_ = {6};
    // The schools use different pools of one name each, so every draw is predictable and the name
    // shown tells which school's pool it came from.
    school.nameDataId_ = 0;
    TeamData& other = AddRow(apdat.teamData_);
    other.faceImgDataIds_ = {7};
    other.nameDataId_ = 1;
    P& opponent = AddAce(P::FLAG_CPUDATA);
    P::Setting();
    const auto names = [&] { return opponent.name1_ + " " + opponent.name2_; };

    udat.Set_cpuImg(school);
    udat.Set_cpuImg(other);
    // The same player row serves both schools and now carries the second one's name, so the first
    // name must be remembered with the school.
    EXPECT_EQ(names(), "Kawa Iku");
    // Were the school's names drawn anew, its player would come back as "Kawa Iku".
    school.nameDataId_ = 1;
    // The school now points at the second pool, so "Hata Miki" can only be the name kept from the
    // first meeting.
    udat.Set_cpuImg(school);
    EXPECT_EQ(names(), "Hata Miki");

    ByteArrayOutputStream os;
    TeamData::Serialize_cpuNames(os);
    // Empties the names held in memory, so what follows can only come from the stream.
    school.cpuNames_.Clear();
    other.cpuNames_.Clear();
    ByteArrayInputStream is(os.ToByteArray());
    TeamData::Deserialize_cpuNames(is);
    EXPECT_EQ(is.Available(), 0);
    // Meeting the other school first overwrites the player's current name, so the next check
    // cannot pass on a name left over from before the load.
    udat.Set_cpuImg(other);
    udat.Set_cpuImg(school);
    EXPECT_EQ(names(), "Hata Miki");

    // A new game meets new players.
    school.Init();
    // Init has dropped the remembered names, so this meeting draws again, now from the second pool
    // that the school was switched to above.
    udat.Set_cpuImg(school);
    EXPECT_EQ(names(), "Kawa Iku");
}

}  // namespace
}  // namespace game
