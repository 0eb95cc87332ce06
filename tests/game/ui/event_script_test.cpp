// Running scripts, their conditions, and the pauses that outlast a save.
#include <algorithm>

#include "framework/base/byte_array_input_stream.h"
#include "framework/base/byte_array_output_stream.h"
#include "framework/base/exceptions.h"
#include "framework/graphics/text_layout.h"
#include "game/shell/form_manager.h"
#include "game/shell/master_rows.h"
#include "game/state/club/sponsor_data.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/extend_data.h"
#include "game/state/facilities/tenant.h"
#include "game/state/facilities/tenant_data.h"
#include "game/state/tournaments/team_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/delay_event.h"
#include "game/ui/rodovovi_form.h"
#include "game/world/game_camera.h"
#include "game/world/map_main.h"
#include "game/world/player.h"
#include "game/world/school/school_manager.h"
#include "game/world/school/t_area.h"
#include "tests/support/game/counted_sound.h"
#include "tests/support/game/game_fixture.h"
#include "tests/support/game/tournament_fixture.h"
#include "tests/support/platform/value_scope.h"

namespace game {
namespace {

// A script value of INT32_MIN stands for the first number handed to the run, and INT32_MIN + 1 for
// the second. With the numbers {7}, a FLAG_ON of this value therefore turns on the bits of 7.
constexpr int ARGUMENT_0 = INT32_MIN;
using T = TournamentData;

// Builds event tables by hand for the tests below. Scripts are run either through an event's id,
// which also counts the run, or directly as a list of lines, and most effects are read from the
// flag word of the save.
class EventScript : public GameTest {
protected:
    // An event's id is its place in the table, so the first one added is 0. The run counter is
    // added along with the row because eventNum_ is indexed by the same id and has to stay as long
    // as the table.
    EventData& AddEvent(Script script, int type = EventData::TYPE_SYSTEM) {
        EventData& event = AddRow(apdat.eventData_);
        event.type_ = type;
        event.execsScript_ = std::move(script);
        apdat.eventNum_.Add(0);
        return event;
    }
    // Answers with a reference into the save, so a test can clear the word between runs as well as
    // read it. The flag commands take bit masks: 6 turns on the bits 2 and 4 together.
    int& Flags() { return apdat.Save().ints[AppData::SAVEI_FLAG]; }
};

// Event 1 calls event 0 from within its own script, so the once-only rule is tested on a nested
// run and not just on a direct one.
TEST_F(EventScript, AOnceOnlyEventRunsOnceAndOthersEveryTime) {
    AddEvent({{EventData::SCR_FLAG_ON, 1}}, EventData::TYPE_ROUNDPLAY_ONE);
    AddEvent({{EventData::SCR_EVENT, 0}, {EventData::SCR_FLAG_ON, 6}, {EventData::SCR_FLAG_OFF, 2}});
    // The nested event sets 1, then 6 is turned on and 2 turned off: 1 | 6 = 7, and 7 without 2 is
    // 5.
    apdat.ExecEvent(1);
    EXPECT_EQ(Flags(), 5);
    Flags() = 0;
    // The second run of event 1 skips the once-only event 0, so bit 1 stays off and 6 without 2
    // leaves 4. The ids -1 and 2 lie outside the table of two and must change nothing.
    for (const int id : {1, -1, 2}) apdat.ExecEvent(id);
    EXPECT_EQ(Flags(), 4);
    // Event 0 counts one run although it was called twice, as a skipped call is not counted. Event
    // 1 counts both of its runs.
    EXPECT_EQ(apdat.eventNum_, (Vector<int>{1, 2}));
    EXPECT_FALSE(apdat.CheckAlreadyEvent(2));
}

// Only the last command decides the answer. A window opened earlier in the script is not handed
// back when a command without a window follows it.
TEST_F(EventScript, ARunAnswersWithTheWindowOfItsLastCommand) {
    const auto schedule =
        apdat.ExecuteScript(Script{{EventData::SCR_FADEIN}, {EventData::SCR_SUBWINDOW_SCHEDULE, 4, 2}});
    ASSERT_TRUE(schedule);
    EXPECT_EQ(std::tie(schedule->value1_, schedule->value2_), std::make_tuple(4, 2));

    // The fade opens a window, but the money command after it has none, so the answer is empty.
    // The fixture starts with 7000, which leaves 6700 after the 300 are taken.
    EXPECT_FALSE(apdat.ExecuteScript(Script{{EventData::SCR_FADEIN}, {EventData::SCR_MONEY, -300}}));
    EXPECT_EQ(Money(), 6700);
    // Money a script gives or takes is booked as other income and spending.
    apdat.ExecuteScript(Script{{EventData::SCR_MONEY, 500}});
    EXPECT_EQ(Money(), 7200);
    int income = 0, spent = 0;
    // Summing over all the records keeps the test free of which month the booking lands in.
    // Spending is booked as a positive amount, so the -300 of the script shows up as 300.
    for (const auto& month : UserData::GetInstance().records_) {
        income += month[UserData::RECORD_ID_ELSE].income;
        spent += month[UserData::RECORD_ID_ELSE].expense;
    }
    EXPECT_EQ(std::pair(income, spent), std::pair(500, 300));
}

// Each row runs one command by itself and compares three things: the type of the window on top,
// whether the run answers with that window, and its first value. A command may push a window and
// still answer with nothing, as the match results and prizes do.
TEST_F(EventScript, EachWindowCommandPushesItsOwnWindowAndAnswersWithItOrNot) {
    FormManager& forms = FormManager::GetInstance();
    forms.Push(std::make_shared<FormBase>(AppData::FORMID_TITLE));
    T& cup = AddRow(apdat.tournamentData_);
    // The match result commands read their round from the cup's row, so the row needs one before
    // they run.
    cup.paramI_[T::PARAMI_ROUND_EVENT] = 2;
    const int c = cup.id_;
    const struct {
        ScriptLine line;
        int type;  // of the window pushed, -1 for none
        bool answered;
        int value1 = 0;
    } rows[] = {
        {{EventData::SCR_WAIT, 7}, 10, true},
        {{EventData::SCR_SUBWINDOW_JOINCLUB_FORMULA}, 90, false},
        {{EventData::SCR_FADEIN}, 18, true},
        {{EventData::SCR_FADEOUT, 5}, 17, true, 5},
        {{EventData::SCR_SUBWINDOW_SEMESTERREPORT_TESTRESULT}, 70, true},
        {{EventData::SCR_SUBWINDOW_SEMESTERREPORT}, 66, true},
        {{EventData::SCR_SUBWINDOW_ASSOCIATIONROOM}, 65, true},
        {{EventData::SCR_SUBWINDOW_SCHEDULE}, 114, true},
        {{EventData::SCR_SUBWINDOW_TESTRESULT}, -1, false},
        {{EventData::SCR_SUBWINDOW_SHOP}, 96, true},
        {{EventData::SCR_SUBWINDOW_SHOP_BUY}, 97, true, 0},
        {{EventData::SCR_SUBWINDOW_WITHDRAWALCLUB}, 91, true},
        {{EventData::SCR_SUBWINDOW_CHANGE_MANAGER}, 85, true},
        {{EventData::SCR_SUBWINDOW_CHANGE_CAPTAIN}, 81, true},
        {{EventData::SCR_TOURNAMENT_WIN, c}, 5, false},
        {{EventData::SCR_TOURNAMENT_LOSE, c}, 5, false},
        {{EventData::SCR_TOURNAMENT_DRAW, c}, 5, false},
        {{EventData::SCR_SUBWINDOW_REVIEW}, 128, true},
        {{EventData::SCR_GET_RESEARCHPOINT, 2, 30}, 107, false},
        {{EventData::SCR_ASSOCIATION_PRESENT, 1, 3, 40}, 107, false},
        {{EventData::SCR_ASSOCIATION_PRESENT, 0, 3, 40}, 107, false},
        {{EventData::SCR_GETEVENT_PLAYER, 6, 500, 7}, 107, false},
        {{EventData::SCR_GETEVENT_ASSOCIATION, 1, 1, 5}, 107, false},
    };
    // The stack is cut back after every row, so each command starts from the title form alone and
    // one row's window cannot be taken for the next one's.
    for (const auto& row : rows) {
        const int before = forms.GetFormsNum();
        const auto answer = apdat.ExecuteScript(Script{row.line});
        const auto top = std::dynamic_pointer_cast<SubForm>(forms.GetTopForm());
        // Exactly one new form counts as pushed. When nothing was pushed the title form is on top,
        // which is no SubForm, so the cast gives null; the checks that read the window must
        // therefore stay behind this flag.
        const bool pushed = forms.GetFormsNum() == before + 1;
        EXPECT_EQ(pushed ? top->type_ : -1, row.type) << row.line[0];
        EXPECT_EQ(answer != nullptr, row.answered) << row.line[0];
        // This compares the pointers, so the answer has to be the very window on the stack and not
        // another one of the same type.
        if (row.answered) EXPECT_EQ(answer, top) << row.line[0];
        if (pushed) EXPECT_EQ(top->value1_, row.value1) << row.line[0];
        if (row.line[0] == EventData::SCR_WAIT) EXPECT_EQ(top->wait_, 7);
        forms.formStack_.SetSize(before);
    }
}

// The window types alone do not tell a win from a loss or one prize from another, so this test
// looks at the data that the commands put into their scenes.
TEST_F(EventScript, TheScenesOfAMatchResultAndOfAPrizeCarryWhatTheCommandGives) {
    FormManager& forms = FormManager::GetInstance();
    forms.Push(std::make_shared<FormBase>(AppData::FORMID_TITLE));
    T& cup = AddRow(apdat.tournamentData_);
    cup.paramI_[T::PARAMI_ROUND_EVENT] = 2;
    // Looks at the stack anew on each call, because each command pushes another scene on top of
    // the last one.
    const auto top = [&] { return std::dynamic_pointer_cast<SubForm>(forms.GetTopForm()); };
    // The three commands share one window type and differ in the result code: 0 for a win, 1 for a
    // loss and 2 for a draw. The round, 2, comes from the cup and not from the script line.
    for (const auto& [code, result] : {std::pair{EventData::SCR_TOURNAMENT_WIN, 0},
                                       {EventData::SCR_TOURNAMENT_LOSE, 1},
                                       {EventData::SCR_TOURNAMENT_DRAW, 2}}) {
        apdat.ExecuteScript(Script{ScriptLine{code, cup.id_}});
        const SubForm::MatchResult shown = top()->matchResult_;
        EXPECT_EQ(std::tie(shown.tournamentId, shown.result, shown.round),
                  std::make_tuple(cup.id_, result, 2))
            << code;
    }
    // Event kinds: 0 handed over, 2 come by; givers: 0 the members, 2 the principal.
    const struct {
        ScriptLine line;
        int eventType, prizeType, value1, value2, charaType;
    } prizes[] = {
        {{EventData::SCR_GET_RESEARCHPOINT, 2, 30}, 2, 1, 2, 30, 0},
        {{EventData::SCR_ASSOCIATION_PRESENT, 1, 3, 40}, 0, 1, 3, 40, 2},
        {{EventData::SCR_ASSOCIATION_PRESENT, 0, 3, 40}, 0, 0, 3, 0, 2},
        {{EventData::SCR_GETEVENT_PLAYER, 6, 500, 7}, 2, 6, 500, 0, 0},
        {{EventData::SCR_GETEVENT_ASSOCIATION, 1, 1, 5}, 2, 1, 1, 5, 2},
    };
    // The arguments do not map one to one onto the prize. The research command has prize type 1
    // built in, so its 2 and 30 become the two values. The association's present takes its type
    // from the first argument, and with type 0 the 40 is dropped. The player's event gives type 6
    // and value 500, and its 7 does not reach the prize's values.
    for (const auto& p : prizes) {
        apdat.ExecuteScript(Script{p.line});
        // The reference outlives the pointer that top() returns because the form stack still holds
        // the scene. Popping the form before the checks would leave it dangling.
        const SubForm& scene = *top();
        EXPECT_EQ(std::tie(scene.getObjEventType_, scene.prize_.prizeType, scene.prize_.value1,
                           scene.prize_.value2, scene.prize_.charaType),
                  std::tie(p.eventType, p.prizeType, p.value1, p.value2, p.charaType))
            << p.line[0] << " " << p.line[1];
    }
}

// These commands act on the club's own state, so the checks read counters, menu flags, popups and
// sounds, and look at a window just for the last two commands. The popups are cleared before each
// count, since they pile up from one command to the next.
TEST_F(EventScript, TheClubsCommandsResetCountsOpenMenusAndQualifyForTournaments) {
    FormManager& forms = FormManager::GetInstance();
    forms.Push(std::make_shared<FormBase>(AppData::FORMID_TITLE));
    // The news names the club.
    const test::ValueScope<TeamData*> club(TeamData::data_heroTeamData, &AddRow(apdat.teamData_));
    T& cup = AddRow(apdat.tournamentData_);
    cup.name_ = "Cup";
    cup.hold_month_ = {7, 8};
    UserData& udat = UserData::GetInstance();
    // A tournament's name may carry the club's area.
    AddRow(apdat.areaData_);
    // The two counters start at different values above zero, so a reset that hit the wrong one, or
    // both, would show: after the training reset they have to be 0 and 3.
    udat.paramI_[UserData::PARAMI_TRAINING_NUM] = 4;
    udat.paramI_[UserData::PARAMI_ITEMUSE_NUM] = 3;

    apdat.ExecuteScript(Script{{EventData::SCR_RESET_TRAINING_NUM}});
    EXPECT_EQ(
        std::pair(udat.paramI_[UserData::PARAMI_TRAINING_NUM], udat.paramI_[UserData::PARAMI_ITEMUSE_NUM]),
        std::pair(0, 3));
    apdat.ExecuteScript(Script{{EventData::SCR_RESET_ITEMUSE_NUM}});
    EXPECT_EQ(udat.paramI_[UserData::PARAMI_ITEMUSE_NUM], 0);

    apdat.ClearPopupMessages();
    apdat.ExecuteScript(Script{{EventData::SCR_MENU_OPEN, UserData::MENUOPENID_04_SCHOOL_SPONSOR}});
    EXPECT_TRUE(udat.Is_menuOpenFlag(UserData::MENUOPENID_04_SCHOOL_SPONSOR));
    EXPECT_TRUE(udat.Is_menuOpenFlag(UserData::MENUOPENID_04_SCHOOL_SPONSOR, true)) << "with its new mark";
    EXPECT_EQ(apdat.popupMessages_.Size(), 1) << "and its popup";

    // Sounds that count their starts take the place of the real ones, and have to be in place
    // before the first command that plays something. The school's music and the chime of the news
    // are each expected to start once.
    apdat.resSound_ = CountedSounds();
    apdat.ExecuteScript(Script{{EventData::SCR_BGM_SCHOOL}});
    EXPECT_EQ(Counted(*apdat.resSound_, RESSOUND_SND_BGM_SCHOOL).starts, 1);
    // Titles and texts are parallel lists, and the 0 of the news command picks the entry. The text
    // may be empty here because this test looks only at the chime.
    apdat.newsTitles_ = {"Gazette"};
    apdat.newsTexts_ = {""};
    apdat.ExecuteScript(Script{{EventData::SCR_NEWS, 0}});
    EXPECT_EQ(Counted(*apdat.resSound_, RESSOUND_SND_SE_PINGPONG).starts, 1);

    apdat.ClearPopupMessages();
    // One command has two effects: the cup's count of joinable times goes from 0 to 1, and a popup
    // names the cup between colour tags.
    apdat.ExecuteScript(Script{{EventData::SCR_TOURNAMENT_JOINABLE1, cup.id_}});
    EXPECT_EQ(cup.paramI_[T::PARAMI_JOINABLE_NUM], 1);
    ASSERT_EQ(apdat.popupMessages_.Size(), 1);
    EXPECT_EQ(apdat.popupMessages_[0].textLayout->GetText(), "今年度の<co=0064ff>Cup</co>に出場可能です!");

    const auto confirmation = apdat.ExecuteScript(Script{{EventData::SCR_TOURNAMENT_ENTRYCONFIRM, cup.id_}});
    ASSERT_TRUE(confirmation);
    EXPECT_EQ(std::tie(confirmation->type_, confirmation->value1_, confirmation->value2_),
              std::make_tuple(62, 7, 10));
    // The window points at the cup's own row and not at a copy.
    EXPECT_EQ(confirmation->tournamentData_, &cup);

    const auto captaincy = apdat.ExecuteScript(Script{{EventData::SCR_SUBWINDOW_CHANGE_CAPTAIN}});
    EXPECT_EQ(Require(captaincy).btmStr_, "ｷｬﾌﾟﾃﾝを指名しましょう!");
}

// Texts in this test are templates: <0> and <1> are filled either with the text given to the run,
// here Kita, or with entries of the string table that the script line lists after its main
// arguments.
TEST_F(EventScript, TalksNewsAndANewOpponentShowWhatTheirCommandNames) {
    FormManager& forms = FormManager::GetInstance();
    forms.Push(std::make_shared<FormBase>(AppData::FORMID_TITLE));
    // A talk record: speaker kind, speaker, acting, next record, pages.
    const test::ValueScope<Vector<std::string>> talks(AppData::talks_,
                                                      Vector<std::string>{"", "1\t2\t0\t-1\tHello <0>"});
    const test::ValueScope<Vector<std::string>> strings(EventData::stringTable_,
                                                        Vector<std::string>{"A<0>", "B"});
    apdat.newsTitles_ = {"Gazette"};
    apdat.newsTexts_ = {"<0> wins"};
    const test::ValueScope<TeamData*> club(TeamData::data_heroTeamData, &AddRow(apdat.teamData_));
    TeamData::data_heroTeamData->name2_ = "Hill";
    TeamData& rival = AddRow(apdat.teamData_);
    rival.name_ = "Minami";
    T& cup = AddRow(apdat.tournamentData_);
    cup.matchTeamData_ = {&rival};
    // Runs one line with Kita as the run's text and requires a window in answer. All the commands
    // below go through it, so any Kita in an expected text comes from here.
    const auto run = [&](ScriptLine line) {
        auto window = apdat.ExecuteScript(Script{std::move(line)}, false, std::string("Kita"));
        Require(window.get());
        return window;
    };

    // The 1 is the index of the talk record, not of the speaker. That record begins with kind 1
    // and speaker 2, which is what the window has to show; entry 0 is left blank so that reading
    // the wrong record would be noticed.
    const auto talk = run({EventData::SCR_TALK, 1});
    EXPECT_EQ(std::tie(talk->type_, talk->humanCharaType_, talk->humanCharaIndex_),
              std::make_tuple(SubForm::TYPE_TALK, 1, 2));
    EXPECT_EQ(talk->talkArg_, std::optional<std::string>("Kita"));
    // Listed entries of the string table stand for the run's own text.
    EXPECT_EQ(run({EventData::SCR_TALK, 1, 0, 1})->talkArg_, std::optional<std::string>("AKita\tB"));
    // A school's member speaks, whoever the record names.
    const auto team = run({EventData::SCR_TALK_TEAM, 1, 4});
    EXPECT_EQ(std::tie(team->humanCharaType_, team->humanCharaIndex_, team->spProcType_),
              std::make_tuple(SubForm::TALK_CHARATYPE_TEAM, 4, 0));
    // The speaker is taken from the cup's list of opponents, so the expected index is the rival's
    // id and not the cup's.
    const auto opponent = run({EventData::SCR_TALK_TOURNAMENT, 1, cup.id_});
    EXPECT_EQ(std::tie(opponent->humanCharaType_, opponent->humanCharaIndex_),
              std::make_tuple(SubForm::TALK_CHARATYPE_TEAM, rival.id_));

    // The news command pushes two windows, and the difference in the form count shows both. The
    // answer is the upper one, the news itself.
    const int before = forms.GetFormsNum();
    const auto news = run({EventData::SCR_NEWS, 0});
    EXPECT_EQ(std::tie(news->type_, news->text_),
              std::make_tuple(SubForm::TYPE_NEWS, std::string("Kita wins")));
    ASSERT_EQ(forms.GetFormsNum(), before + 2) << "the news comes after the word that it is out";
    // The form just beneath the top is the announcement. It is built from the club's name2_, Hill,
    // while the news above it uses the run's text.
    const auto word = std::dynamic_pointer_cast<SubForm>(forms.GetForm(forms.GetFormsNum() - 2));
    EXPECT_EQ(std::tie(word->type_, word->text_),
              std::make_tuple(SubForm::TYPE_DIALOG, std::string("Hillだより<br>が発行されました")));

    // An event message: its pages from the message that the command names, with the run's own text or the
    // listed entries of the string table.
    apdat.eventMsgs_ = {"0&0&wrong", "1&4&<0> came\t2&0&and <1> left"};
    // A message holds its pages separated by tabs, and a page is kind&data&text. Message 1 thus
    // has two pages, the first with kind 1, data 4 and a text in which <0> becomes Kita. Message 0
    // reads "wrong" so that an index that is off would be seen.
    const auto message = run({EventData::SCR_EVTMSG, 1});
    ASSERT_EQ(message->type_, SubForm::TYPE_EVENT);
    ASSERT_EQ(message->eventPages_.Size(), 2);
    EXPECT_EQ(
        std::tie(message->eventPages_[0].kind, message->eventPages_[0].data, message->eventPages_[0].text),
        std::make_tuple(1, 4, std::string("Kita came")));
    // The text of the second page is not compared here, because it asks for <1> and this run has a
    // single text.
    EXPECT_EQ(message->eventPages_[1].kind, 2);
    // With the entries 0 and 1 listed, "A<0>" is first filled with the run's text to give AKita
    // and then put in for <0>, while B goes in for <1>.
    const auto listed = run({EventData::SCR_EVTMSG, 1, 0, 1});
    EXPECT_EQ(listed->eventPages_[0].text, "AKita came");
    EXPECT_EQ(listed->eventPages_[1].text, "and B left");

    apdat.ClearPopupMessages();
    // The 9 is passed on to the report as its first value. The cup has one opponent, and the popup
    // names that rival in place of the cup.
    const auto report = run({EventData::SCR_TOURNAMENT_SCHEDULE_ADD, cup.id_, 9});
    EXPECT_EQ(std::tie(report->type_, report->reportId_, report->value1_),
              std::make_tuple(SubForm::TYPE_REPORT, SubForm::REPORT_TOURNAMENT_DISCOVER, 9));
    EXPECT_EQ(report->tournamentData_, &cup);
    ASSERT_EQ(apdat.popupMessages_.Size(), 1) << "a single match is announced by its opponent";
    EXPECT_EQ(apdat.popupMessages_[0].textLayout->GetText(), "<co=0064ff>Minami</co>と対戦可能になりました!");
}

// Each move glides the school's camera to its own target; only the one to the attending student follows him.
TEST_F(EventScript, EachCameraMoveLooksAtItsOwnTargetAndOnlyTheAttendanceFollows) {
    // The commands move the shared camera and change the state of the screen, so both have to be
    // set before the first script runs.
    apdat.camera = &GameCamera::GetInstance();
    apdat.frmRodovovi_ = std::make_shared<RodovoviForm>();
    GameCamera& camera = *apdat.camera;
    RodovoviForm& form = *apdat.frmRodovovi_;
    SchoolManager& school = SchoolManager::GetInstance();
    // The table gives the screen position of each map cell and is indexed by row and then column,
    // the reverse of an address. The shop at address {2, 1} is therefore placed by [1][2], and the
    // school at {0, 3} by [3][0].
    const test::ValueScope<Vector<Vector<Point>>> spots(
        MapMain::MAPCHIP_SPOS, Vector<Vector<Point>>::Filled(4, Vector<Point>::Filled(4)));
    MapMain::MAPCHIP_SPOS[1][2] = {100, 50};
    MapMain::MAPCHIP_SPOS[3][0] = {200, 120};

    const auto student = [](Point at) {
        const auto walker = std::make_shared<Player>();
        walker->paramI_[Player::PARAMI_CHARATYPE] = Player::CHARATYPE_SCHOOL_PLAYER;
        walker->screen_pos = at;
        return walker;
    };
    // Makes a building of the given type and adds it to the school. The list of figures is sized
    // before the id is written, since the id is stored at an index in it.
    const auto facility = [&](const TenantData& type, Point address) {
        const auto tenant = std::make_shared<Tenant>();
        tenant->param_.ints.SetSize(Tenant::PARAMI_MAX);
        tenant->param_.ints[Tenant::PARAMI_DATAID] = type.id_;
        tenant->address_ = address;
        school.tenantList_.Add(tenant);
        return tenant;
    };
    TenantData& schoolType = AddRow(apdat.tenantData_);
    schoolType.spProcTypeFlag_ = TenantData::SPPROCTYPE_SCHOOL;
    const auto building = facility(schoolType, {0, 3});
    const auto reader = student({1, 1});
    // The sixth desk: the second of the bottom row.
    reader->schoolParamI_[Player::SCHOOLPARAMI_USETENANT_SCHOOLDISPID] = 5;
    building->usePlayerList_.Add(reader);
    // The shop counts as a target while it holds an unclaimed bonus item, so its count is set to 1
    // here and back to 0 for the second pass.
    const auto shop = facility(AddRow(apdat.tenantData_), {2, 1});
    shop->param_.ints[Tenant::PARAMI_TENANTUSE_GETBONUS_HAVENUM] = 1;
    const auto attending = student({40, 30});
    const auto practising = student({60, 70});
    // Both students have the same character type. Being assigned to an area is what marks one of
    // them as practising, and the other as the one for the attendance command to find.
    const auto ground = std::make_shared<TArea>();
    practising->tArea_ = ground;
    school.playerList_ = {attending, practising};

    const struct {
        int command;
        Point target;
        int cameraState;
        std::shared_ptr<Player> followed;
    } cases[] = {
        {EventData::SCR_CAMERAMOVE_STUDY, {200 + 6, 120 + 27}, GameCamera::CAMERASTATE_NORMAL, nullptr},
        {EventData::SCR_CAMERAMOVE_PRACTICE, {60, 70}, GameCamera::CAMERASTATE_NORMAL, nullptr},
        {EventData::SCR_CAMERAMOVE_TENANTITEM, {100 + 30, 50 - 15}, GameCamera::CAMERASTATE_NORMAL, nullptr},
        {EventData::SCR_CAMERAMOVE_ATTENDANCE, {40, 30}, GameCamera::CAMERASTATE_CHASE, attending},
    };
    // The second pass takes away the desk user, the bonus item and the students, so that no
    // command finds a target. The screen, the camera and the stored position must then stay
    // exactly as they were.
    for (const bool found : {true, false}) {
        if (!found) {
            building->usePlayerList_.Clear();
            shop->param_.ints[Tenant::PARAMI_TENANTUSE_GETBONUS_HAVENUM] = 0;
            school.playerList_.Clear();
        }
        for (const auto& c : cases) {
            // Each case starts from the same state, chosen so that a change is visible: a position
            // of {-1, -1}, which is no target, and a camera chasing the practising student. The
            // attendance command also ends in a chase, so it is told apart by whom the camera
            // follows.
            form.state_ = RodovoviForm::STATE_MAIN;
            camera.ChangeCameraState(GameCamera::CAMERASTATE_CHASE);
            camera.subPlayer_ = practising;
            RodovoviForm::CAMERA_MOVE_SPOS = {-1, -1};
            // A camera move opens no window, so the run answers with nothing whether or not a
            // target was found.
            EXPECT_FALSE(apdat.ExecuteScript(Script{{c.command}})) << c.command;
            if (found) {
                EXPECT_EQ(RodovoviForm::CAMERA_MOVE_SPOS, c.target) << c.command;
                EXPECT_EQ(form.state_, RodovoviForm::STATE_CAMERA_MOVE_POS) << c.command;
                EXPECT_EQ(camera.camera_state_, c.cameraState) << c.command;
                EXPECT_EQ(camera.subPlayer_, c.followed) << c.command;
            } else {
                EXPECT_EQ(RodovoviForm::CAMERA_MOVE_SPOS, (Point{-1, -1}))
                    << c.command << " without a target";
                EXPECT_EQ(form.state_, RodovoviForm::STATE_MAIN) << c.command << " without a target";
                EXPECT_EQ(camera.camera_state_, GameCamera::CAMERASTATE_CHASE)
                    << c.command << " without a target";
                EXPECT_EQ(camera.subPlayer_, practising) << c.command << " without a target";
            }
        }
    }
    // The school and the camera are single shared objects, so what this test put into them is
    // taken out again at the end. The list of students needs no line here, as the second pass has
    // already emptied it.
    school.tenantList_.Clear();
    camera.subPlayer_.reset();
}

// A script is not undone when it fails: the lines before the failing one keep their effect, and
// those after it do not run.
TEST_F(EventScript, AMissingArgumentEndsTheRunButKeepsWhatWasDone) {
    const Script script = {{EventData::SCR_FLAG_ON, ARGUMENT_0},
                           {EventData::SCR_FLAG_ON, ARGUMENT_0 + 1},
                           {EventData::SCR_FLAG_ON, 64}};
    // The run has the single number 7. The first line turns on its bits, the second asks for a
    // second number and throws, and the third, which would have made the flags 71, is not reached.
    EXPECT_THROW(apdat.ExecuteScript(script, true, {}, {7}), ArgumentException);
    EXPECT_EQ(Flags(), 7);
}

using ScriptEntries = TournamentTest;

TEST_F(ScriptEntries, AnEntryIsForThisYearWhileItsMonthIsToComeAndIsMadeOnce) {
    // The save counts years from 0 and an entry from 1; a month gone is next year's.
    const struct { int now, year; } cases[] = {{4, 1}, {9, 2}};
    for (const auto& c : cases) {
        T& cup = AddPractice(10);
        // The cup has to begin as not found, so that the change to found can be put down to the
        // entry command.
        cup.ChangeState(T::STATE_UNFINDED);
        SetDate(0, c.now);
        apdat.ClearPopupMessages();
        // The command runs twice with the same arguments. The second run must add neither another
        // entry nor another popup, which is why both counts below are exactly 1.
        for (int twice = 0; twice < 2; ++twice)
            apdat.ExecuteScript(Script{{EventData::SCR_TOURNAMENT_ENTRY, cup.id_, 7, 9}});
        // The entry is for month 7. Seen from month 4 it is still to come and gets year 1; seen
        // from month 9 it has passed and gets year 2.
        EXPECT_EQ(std::ranges::count(udat.tournamentEntryList_, TournamentEntry{cup.id_, c.year, 7, 9, 0}), 1)
            << c.now;
        EXPECT_EQ(cup.state_, T::STATE_FINDED) << c.now;
        ASSERT_EQ(apdat.popupMessages_.Size(), 1) << c.now;
        EXPECT_EQ(apdat.popupMessages_[0].textLayout->GetText(),
                  "<co=0064ff>" + cup.name_ + "</co>にｴﾝﾄﾘｰしました!");
    }
}

// Every number in the record is different, 1 to 7 for the fields and 8 and 9 for the list. If
// loading put two of them in each other's place, the second save would differ from the first.
TEST(DelayedEvent, EveryFieldComesBackFromTheSaveInItsOwnPlace) {
    DelayEvent waiting;
    int next = 1;
    for (int* field : {&waiting.delayId_, &waiting.line_, &waiting.wait_, &waiting.hour_,
                       &waiting.talkCharaType_, &waiting.talkCharaId_, &waiting.talkSpProcType_}) {
        *field = next++;
    }
    waiting.args_ = "北高\t南高";
    // Elements in braces are evaluated from left to right, so the list is 8 and then 9.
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

// Follows a pause through its whole life: the event stops at the delay, the rest is saved and
// loaded, and the script is taken up again with the text and numbers it was started with.
TEST_F(EventScript, APausedScriptGoesOnAfterSavingWithItsArguments) {
    // An empty event takes id 0, so that the paused one has id 1 and a lost id, read back as 0,
    // would be noticed.
    AddEvent({});
    AddEvent(
        {{EventData::SCR_FLAG_ON, 1}, {EventData::SCR_DELAY, 40, 9}, {EventData::SCR_FLAG_ON, ARGUMENT_0}});
    apdat.ExecEvent(1, "北高", {8});
    ASSERT_EQ(apdat.delayEvents_.Size(), 1);
    EXPECT_EQ(Flags(), 1);

    ByteArrayOutputStream out;
    apdat.delayEvents_[0].Serialize(out);
    const Bytes saved = out.ToByteArray();
    // Seven numbers of 4 bytes, the length of the text, its 6 bytes, the count of the list and its
    // one number: 28 + 4 + 6 + 4 + 4 = 46. The text is two characters of 3 bytes each in UTF-8.
    EXPECT_EQ(saved.size(), 7u * 4 + 4 + 6 + 4 + 4);
    ByteArrayInputStream in(saved);
    DelayEvent rest;
    rest.Deserialize(in);
    // The saved line is 2, the one after the delay. Saving the delay's own line would pause the
    // script again on each return.
    EXPECT_EQ(std::tie(rest.delayId_, rest.line_, rest.wait_, rest.hour_, rest.args_),
              std::make_tuple(1, 2, 40, 9, std::string("北高")));

    const Script& script = Require(apdat.GetDelayScript(rest.delayId_));
    for (const int badLine : {-1, 4}) apdat.ExecuteScript(script, true, rest.args_, rest.argi_, badLine);
    EXPECT_EQ(Flags(), 1);
    apdat.ExecuteScript(script, true, rest.args_, rest.argi_, rest.line_);
    EXPECT_EQ(Flags(), 9);
}

// The record is all zeros but for one byte: seven numbers, an empty text's length, and then the
// count of the list as the ninth number, at byte 32.
TEST_F(EventScript, ASavedPauseWithAnImpossibleCountIsRefused) {
    for (const uint8_t highByte : {0xFF, 0x7F}) {
        Bytes record(9 * 4);
        // The high byte comes first, so 0xFF makes the count negative and 0x7F makes it
        // 2130706432, with nothing behind it to read. Both must be refused with an IOException
        // before the list is used.
        record[8 * 4] = highByte;
        ByteArrayInputStream in(record);
        EXPECT_THROW(DelayEvent().Deserialize(in), IOException);
    }
}

// A pause is saved as a number, so each script that can pause needs an id that leads back to it.
// An event uses its own id; the other scripts use 10000 for each column plus the row.
TEST_F(EventScript, DelayIdsNameTheTableColumnAndRow) {
    AddRow(apdat.tournamentData_);
    // The cup is the second row of its table, so its ids end in 1: column 5 and row 1 give 50001.
    // A row number left out of the sum would go unnoticed with row 0.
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
        // The id is found from the script's own address and not from its contents. All these
        // scripts are empty and alike, so a copy or a comparison by value could not tell them
        // apart.
        EXPECT_EQ(apdat.GetDelayId(*script), id);
        EXPECT_EQ(apdat.GetDelayScript(id), script) << id;
    }
    // The sponsor's other script has no column, and the answer is then -1. That value leads back
    // to no script, as the next line checks.
    EXPECT_EQ(apdat.GetDelayId(sponsor.execsScript_find_), -1);
    // These are a negative id, an event that does not exist, the second row of a table with one
    // sponsor, and a column past the last.
    for (const int id : {-1, 0, 40001, 140000}) EXPECT_EQ(apdat.GetDelayScript(id), nullptr) << id;
}

// A condition is a line of numbers: whether it is negated, its kind, and then its arguments, often
// a lower and an upper bound. Most kinds are tried right at their limit and just past it, so that
// an error of one would show.
TEST_F(EventScript, EveryKindOfConditionReadsItsOwnFigureAndOnlyTheCalendarMoneyAndEventOnesCanBeNegated) {
    // Each counter has a figure of its own, so that a condition that read its neighbour's would be told.
    UserData& udat = UserData::GetInstance();
    AddEvent({});
    AddEvent({});
    apdat.ExecEvent(1);
    // The fixture counts from 0 and the conditions from 1, so this date is tested as year 2 (kind
    // 3), month 4 (kinds 4 and 5) and 3 for its last part (kind 6).
    SetDate(1, 3, 2);
    Money() = 10000;
    apdat.frmRodovovi_ = std::make_shared<RodovoviForm>();
    RodovoviForm& screen = *apdat.frmRodovovi_;
    udat.timeDay_[UserData::TIMEDAY_NOW][UserData::TIMEDAY2_DISP_HOUR] = 14;
    udat.timeDay_[UserData::TIMEDAY_NOW][UserData::TIMEDAY2_DISP_MINUTE] = 30;
    for (const int acted : {0, 1}) AddRow(apdat.extendData_).paramI_[ExtendData::PARAMI_ACT] = acted;
    udat.paramI_[UserData::PARAMI_TEAMPARAM_STUDENT] = 70;
    udat.paramI_[UserData::PARAMI_TEAMPARAM_ASSIST] = 30;
    udat.paramI_[UserData::PARAMI_TEAMPARAM_FAN] = 60;
    // The total is 50, so area 0 has 40 + 5 = 45 and area 1 has 10 + 5 = 15, the limits tried by
    // kind 13. For kind 14 the far area multiplies the base by 30: 1 asks for 30, which 50 meets,
    // and 2 asks for 60, which it does not.
    udat.nameValueArea_[0] = 40;
    udat.nameValueArea_[1] = 10;
    AddRows(apdat.areaData_,
            {"0\tNorth\t0&15\t0\t\t0\t0\t1&1&1\tNorth\t0", "1\tSouth\t15&0\t0\t\t0\t0\t1&1&1\tSouth\t0"});
    udat.paramI_[UserData::PARAMI_TOURNAMENT_AREA] = 0;
    const struct {
        int slot, value;
    } counters[] = {{UserData::PARAMI_TEAM_WINNUM, 3},
                    {UserData::PARAMI_TEAM_WINNUM_MANAGER, 13},
                    {UserData::PARAMI_TEAM_LOSENUM, 2},
                    {UserData::PARAMI_TEAM_LOSENUM_MANAGER, 12},
                    {UserData::PARAMI_SEMESTER_NUM, 4},
                    {UserData::PARAMI_TENANT_BOUNSITEM_GETNUM, 6},
                    {UserData::PARAMI_WITHDRAW_NUM, 7},
                    {UserData::PARAMI_TRAINING_NUM, 8},
                    {UserData::PARAMI_ITEMUSE_NUM, 9},
                    {UserData::PARAMI_SPONSOR_NEGOTIATE_NUM, 11},
                    {UserData::PARAMI_NOTENOUGH_COST_MONEY + 1, 1},
                    {UserData::PARAMI_NOTENOUGH_COST_MONEY + 2, 5}};
    // The last two slots are offsets from one base, and kind 45 names the offset first: slot 2
    // holds 5, so it reaches 5 and not 6, while slot 1 holds 1 and does not reach 2.
    for (const auto& c : counters) udat.paramI_[c.slot] = c.value;
    T& cup = AddRow(apdat.tournamentData_);
    // Kind 18 adds up wins and losses: the first cup has 1 + 2 = 3 matches and the second has 5.
    // Reading the wins alone would fail on the first cup.
    cup.paramI_[T::PARAMI_VICTORY_NUM] = 1;
    cup.paramI_[T::PARAMI_MATCH_WINNUM] = 1;
    cup.paramI_[T::PARAMI_MATCH_LOSENUM] = 2;
    AddRow(apdat.tournamentData_).paramI_[T::PARAMI_MATCH_WINNUM] = 5;
    for (const bool exists : {false, true}) AddRow(apdat.tenantData_).isExist_ = exists;
    // For the two rankings a lower number is better, so kinds 23 and 24 hold when the rank is at
    // most the number asked: rank 3 passes for 3 and not for 2, the other way round from the
    // counters.
    screen.termScriptParam_areaRanking_ = 3;
    screen.termScriptParam_countryRanking_ = 10;
    screen.termScriptParam_extendNum_ = 2;
    screen.termScriptParam_exist_buildAble_tenant_ = false;
    screen.termScriptParam_exist_associationShop_list_ = true;
    for (int i = 0; i < 4; ++i) udat.playerDataList_.Add(&AddRow(apdat.playerData_));
    // One sponsor is found and two are under contract. Kind 43 holds for 1 and not for 2, so the
    // contracts are not counted in it.
    AddRow(apdat.sponsorData_).state_ = SponsorData::STATE_FINDED;
    for (int i = 0; i < 2; ++i) AddRow(apdat.sponsorData_).state_ = SponsorData::STATE_CONTRACT;
    udat.On_menuOpenFlag(UserData::MENUOPENID_06_SCHOOL_SHOP, false);

    const std::pair<ScriptLine, bool> cases[] = {
        // Negated, kinds 0 to 8 but the one month, and unknown kinds, turn round; the others are as tested.
        {{0, 0}, false},
        {{1, 0}, true},
        {{0, 1, 10000}, true},
        {{0, 1, 10001}, false},
        {{0, 1, 0, 9999}, false},
        {{1, 1, 10001}, true},
        {{0, 2, 1}, true},
        {{0, 2, 0}, false},
        {{1, 2, 0}, true},
        {{0, 2, 1, 1}, false},
        {{0, 2, 1, 0, 0}, true},
        {{0, 3, 2, 2}, true},
        {{0, 3, 3}, false},
        {{1, 3, 3}, true},
        {{0, 4, 4, 6}, true},
        {{0, 4, 5}, false},
        {{1, 4, 4, 6}, false},
        {{0, 5, 4}, true},
        {{0, 5, 5}, false},
        {{1, 5, 4}, true},
        {{0, 6, 3, 3}, true},
        {{0, 6, 4}, false},
        {{1, 6, 4}, true},
        {{0, 7, 14, 14}, true},
        {{0, 7, 15}, false},
        {{1, 7, 15}, true},
        {{0, 8, 30, 30}, true},
        {{0, 8, 0, 29}, false},
        {{1, 8, 0, 29}, true},
        {{0, 9, 1}, true},
        {{0, 9, 0}, false},
        {{1, 9, 0}, false},
        {{0, 10, 60}, true},
        {{0, 10, 61}, false},
        {{1, 10, 61}, false},
        {{0, 11, 30}, true},
        {{0, 11, 31}, false},
        {{0, 12, 50}, true},
        {{0, 12, 51}, false},
        // An area's fame is its own and a tenth of the total; a far area asks up to thirty times the base.
        {{0, 13, 0, 45}, true},
        {{0, 13, 0, 46}, false},
        {{0, 13, 1, 15}, true},
        {{0, 13, 1, 16}, false},
        {{0, 14, 0, 50}, true},
        {{0, 14, 0, 51}, false},
        {{0, 14, 1, 1}, true},
        {{0, 14, 1, 2}, false},
        {{0, 15, 3}, true},
        {{0, 15, 4}, false},
        {{0, 16, 2}, true},
        {{0, 16, 3}, false},
        {{0, 17, 0}, true},
        {{0, 17, 1}, false},
        {{0, 18, 0, 3}, true},
        {{0, 18, 0, 4}, false},
        {{0, 18, 1, 5}, true},
        {{0, 19, 5}, true},
        {{0, 19, 6}, false},
        {{0, 20, 4}, true},
        {{0, 20, 5}, false},
        {{0, 21, 1}, true},
        {{0, 21, 0}, false},
        {{0, 22, 6}, true},
        {{0, 22, 7}, false},
        {{0, 23, 3}, true},
        {{0, 23, 2}, false},
        {{0, 24, 10}, true},
        {{0, 24, 9}, false},
        {{0, 25, 7}, true},
        {{0, 25, 8}, false},
        {{0, 26, 2}, true},
        {{0, 26, 3}, false},
        {{0, 27, AppData::SEASON_SPRING}, true},
        {{0, 27, AppData::SEASON_SUMMER}, false},
        {{0, 28}, false},
        {{0, 29}, true},
        {{0, 30}, true},
        {{0, 31, 4}, true},
        {{0, 31, 5}, false},
        {{0, 32, 0}, false},
        {{0, 33, 0}, false},
        {{0, 34, 0}, false},
        {{0, 35, 0}, false},
        {{0, 36, 0}, false},
        {{0, 37, 0}, false},
        {{0, 38, 0}, false},
        {{1, 38, 0}, false},
        {{0, 39, 1}, true},
        {{0, 39, 0}, false},
        {{1, 39, 0}, false},
        {{0, 40, 8}, true},
        {{0, 40, 9}, false},
        {{0, 41, 9}, true},
        {{0, 41, 10}, false},
        {{0, 42, 11}, true},
        {{0, 42, 12}, false},
        {{0, 43, 1}, true},
        {{0, 43, 2}, false},
        {{0, 44, UserData::MENUOPENID_06_SCHOOL_SHOP}, true},
        {{0, 44, UserData::MENUOPENID_05_SCHOOL_OFFICE}, false},
        {{0, 45, 2, 5}, true},
        {{0, 45, 2, 6}, false},
        {{0, 45, 1, 2}, false},
        {{1, 45, 2, 6}, false},
        // An unknown kind tests nothing against its bounds.
        {{0, 46}, true},
        {{1, 46}, false},
        {{0, 46, 1}, false},
        {{0, -1, 0, 0}, true},
    };
    for (const auto& [term, holds] : cases) {
        EXPECT_EQ(apdat.CheckTermScript(term), holds)
            << testing::PrintToString(std::vector(term.begin(), term.end()));
    }
    // In July it is summer; in a first semester the association's shop is still shut.
    SetDate(1, 6, 2);
    // The semester was 4 in the table above, where kind 30 held. Setting it to 1 is what makes the
    // same condition fail below.
    udat.paramI_[UserData::PARAMI_SEMESTER_NUM] = 1;
    EXPECT_TRUE(apdat.CheckTermScript(ScriptLine{0, 27, AppData::SEASON_SUMMER}));
    EXPECT_FALSE(apdat.CheckTermScript(ScriptLine{0, 27, AppData::SEASON_SPRING}));
    EXPECT_FALSE(apdat.CheckTermScript(ScriptLine{0, 30}));
}

// A shorter run over the same kinds with the counters left alone, and then the rule for a whole
// list of conditions.
TEST_F(EventScript, ConditionsTestRangesAndOnlySomeCanBeNegated) {
    AddEvent({});
    AddEvent({});
    apdat.ExecEvent(1);
    SetDate(1, 3, 2);
    // This is more than 32 bits can hold. Cut down to an int it would be 705032704, which lies
    // between 0 and INT32_MAX, and the condition with those bounds would wrongly hold.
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
    // A list of conditions holds when none of them fails, so an empty one holds.
    EXPECT_TRUE(apdat.CheckTermScript(Script{}));
    // The first condition holds and the second does not, which settles the answer for the whole
    // list.
    EXPECT_FALSE(apdat.CheckTermScript(Script{{1, 0}, {0, 0}, {0, 21, 999}}))
        << "the third is never looked at";
}

}  // namespace
}  // namespace game
