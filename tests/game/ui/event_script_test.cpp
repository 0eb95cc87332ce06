// Running scripts, their conditions, and the pauses that outlast a save.
#include "framework/base/byte_array_input_stream.h"
#include "framework/base/byte_array_output_stream.h"
#include "framework/base/exceptions.h"
#include "game/shell/master_rows.h"
#include "game/state/club/user_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/delay_event.h"
#include "tests/support/game/game_fixture.h"

namespace game {
namespace {

constexpr int ARGUMENT_0 = INT32_MIN;

class EventScript : public GameTest {
protected:
    EventData& AddEvent(Script script, int type = EventData::TYPE_SYSTEM) {
        EventData& event = AddRow(apdat.eventData_);
        event.type_ = type;
        event.execsScript_ = std::move(script);
        apdat.eventNum_.Add(0);
        return event;
    }
    int& Flags() { return apdat.Save().ints[AppData::SAVEI_FLAG]; }
};

TEST_F(EventScript, AOnceOnlyEventRunsOnceAndOthersEveryTime) {
    AddEvent({{EventData::SCR_FLAG_ON, 1}}, EventData::TYPE_ROUNDPLAY_ONE);
    AddEvent({{EventData::SCR_EVENT, 0}, {EventData::SCR_FLAG_ON, 6}, {EventData::SCR_FLAG_OFF, 2}});
    apdat.ExecEvent(1);
    EXPECT_EQ(Flags(), 5);
    Flags() = 0;
    for (const int id : {1, -1, 2}) apdat.ExecEvent(id);
    EXPECT_EQ(Flags(), 4);
    EXPECT_EQ(apdat.eventNum_, (Vector<int>{1, 2}));
    EXPECT_FALSE(apdat.CheckAlreadyEvent(2));
}

TEST_F(EventScript, ARunAnswersWithTheWindowOfItsLastCommand) {
    const auto schedule =
        apdat.ExecuteScript(Script{{EventData::SCR_FADEIN}, {EventData::SCR_SUBWINDOW_SCHEDULE, 4, 2}});
    ASSERT_TRUE(schedule);
    EXPECT_EQ(std::tie(schedule->value1_, schedule->value2_), std::make_tuple(4, 2));

    EXPECT_FALSE(apdat.ExecuteScript(Script{{EventData::SCR_FADEIN}, {EventData::SCR_MONEY, -300}}));
    EXPECT_EQ(Money(), 6700);
}

TEST_F(EventScript, AMissingArgumentEndsTheRunButKeepsWhatWasDone) {
    const Script script = {{EventData::SCR_FLAG_ON, ARGUMENT_0},
                           {EventData::SCR_FLAG_ON, ARGUMENT_0 + 1},
                           {EventData::SCR_FLAG_ON, 64}};
    EXPECT_THROW(apdat.ExecuteScript(script, true, {}, {7}), ArgumentException);
    EXPECT_EQ(Flags(), 7);
}

TEST(DelayedEvent, EveryFieldComesBackFromTheSaveInItsOwnPlace) {
    DelayEvent waiting;
    int next = 1;
    for (int* field : {&waiting.delayId_, &waiting.line_, &waiting.wait_, &waiting.hour_,
                       &waiting.talkCharaType_, &waiting.talkCharaId_, &waiting.talkSpProcType_}) {
        *field = next++;
    }
    waiting.args_ = "北高\t南高";
    waiting.argi_ = {next++, next++};
    ByteArrayOutputStream out;
    waiting.Serialize(out);
    const Bytes saved = out.ToByteArray();

    ByteArrayInputStream in(saved);
    DelayEvent loaded;
    loaded.Deserialize(in);
    ByteArrayOutputStream again;
    loaded.Serialize(again);
    EXPECT_EQ(again.ToByteArray(), saved);
}

TEST_F(EventScript, APausedScriptGoesOnAfterSavingWithItsArguments) {
    AddEvent({});
    AddEvent(
        {{EventData::SCR_FLAG_ON, 1}, {EventData::SCR_DELAY, 40, 9}, {EventData::SCR_FLAG_ON, ARGUMENT_0}});
    apdat.ExecEvent(1, "北高", {8});
    ASSERT_EQ(apdat.delayEvents_.Size(), 1);
    EXPECT_EQ(Flags(), 1);

    ByteArrayOutputStream out;
    apdat.delayEvents_[0].Serialize(out);
    const Bytes saved = out.ToByteArray();
    EXPECT_EQ(saved.size(), 7u * 4 + 4 + 6 + 4 + 4);
    ByteArrayInputStream in(saved);
    DelayEvent rest;
    rest.Deserialize(in);
    EXPECT_EQ(std::tie(rest.delayId_, rest.line_, rest.wait_, rest.hour_, rest.args_),
              std::make_tuple(1, 2, 40, 9, std::string("北高")));

    const Script& script = Require(apdat.GetDelayScript(rest.delayId_));
    for (const int badLine : {-1, 4}) apdat.ExecuteScript(script, true, rest.args_, rest.argi_, badLine);
    EXPECT_EQ(Flags(), 1);
    apdat.ExecuteScript(script, true, rest.args_, rest.argi_, rest.line_);
    EXPECT_EQ(Flags(), 9);
}

TEST_F(EventScript, ASavedPauseWithAnImpossibleCountIsRefused) {
    for (const uint8_t highByte : {0xFF, 0x7F}) {
        Bytes record(9 * 4);
        record[8 * 4] = highByte;
        ByteArrayInputStream in(record);
        EXPECT_THROW(DelayEvent().Deserialize(in), IOException);
    }
}

TEST_F(EventScript, DelayIdsNameTheTableColumnAndRow) {
    AddRow(apdat.tournamentData_);
    const TournamentData& cup = AddRow(apdat.tournamentData_);
    const SponsorData& sponsor = AddRow(apdat.sponsorData_);
    const SchoolPointLvUpData& level = AddRow(apdat.schoolPointLvUpData_);
    const std::pair<const Script*, int> cases[] = {
        {&sponsor.execsScript_nego_, 40000},
        {&cup.execsScript_victory_first_, 50001},
        {&cup.execsScript_victory_second_, 60001},
        {&cup.execsScript_win_first_, 70001},
        {&cup.execsScript_win_second_, 80001},
        {&level.execsScripts_[0], 90000},
        {&level.execsScripts_[3], 120000},
        {&AddRow(apdat.nameValueBonusData_).execsScripts_, 130000}};
    for (const auto& [script, id] : cases) {
        EXPECT_EQ(apdat.GetDelayId(*script), id);
        EXPECT_EQ(apdat.GetDelayScript(id), script) << id;
    }
    EXPECT_EQ(apdat.GetDelayId(sponsor.execsScript_find_), -1);
    for (const int id : {-1, 0, 40001, 140000}) EXPECT_EQ(apdat.GetDelayScript(id), nullptr) << id;
}

TEST_F(EventScript, ConditionsTestRangesAndOnlySomeCanBeNegated) {
    AddEvent({});
    AddEvent({});
    apdat.ExecEvent(1);
    SetDate(1, 3, 2);
    Money() = 5'000'000'000;
    AddRow(apdat.sponsorData_).state_ = SponsorData::STATE_FINDED;
    AddRow(apdat.sponsorData_).state_ = SponsorData::STATE_CONTRACT;
    AddRow(apdat.tournamentData_).paramI_[TournamentData::PARAMI_MATCH_LOSENUM] = 2;
    const std::pair<ScriptLine, bool> cases[] = {
        {{0, 0}, false},      {{1, 0}, true},        {{0, 1, 10000}, true}, {{0, 1, 0, INT32_MAX}, false},
        {{0, 2, 1}, true},    {{0, 2, 0}, false},    {{1, 2, 0}, true},     {{0, 2, 1, 1}, false},
        {{0, 3, 2, 2}, true}, {{0, 4, 4, 6}, true},  {{1, 4, 4, 6}, false}, {{0, 4, 5}, false},
        {{1, 5, 4}, true},    {{0, 6, 1, 2}, false}, {{0, 18, 0, 2}, true}, {{0, 17, 0}, false},
        {{0, 27, 0}, true},   {{1, 33, 1}, false},   {{1, 39, 1}, true},    {{0, 43, 1}, true},
        {{0, 43, 2}, false},  {{0, 46}, true},       {{1, 46}, false}};
    for (const auto& [term, holds] : cases) {
        EXPECT_EQ(apdat.CheckTermScript(term), holds)
            << testing::PrintToString(std::vector(term.begin(), term.end()));
    }
    EXPECT_TRUE(apdat.CheckTermScript(Script{}));
    EXPECT_FALSE(apdat.CheckTermScript(Script{{1, 0}, {0, 0}, {0, 21, 999}}))
        << "the third is never looked at";
}

}  // namespace
}  // namespace game
