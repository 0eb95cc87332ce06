// AppData: what each command of an event script does.
#include <fmt/format.h>

#include "framework/app/dialog.h"
#include "framework/base/exceptions.h"
#include "framework/base/string_util.h"
#include "framework/io/config.h"
#include "framework/text/language.h"
#include "game/shell/app_data.h"
#include "game/state/club/event_data.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/tenant.h"
#include "game/state/tournaments/team_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/rodovovi_form.h"
#include "game/world/game_camera.h"
#include "game/world/map_main.h"
#include "game/world/player.h"
#include "game/world/school/school_manager.h"

namespace game {
namespace {

using Window = std::shared_ptr<SubForm>;

/// The smallest integers stand for the caller's arguments, from number 0 on.
constexpr int FIRST_ARGUMENT_REFERENCE = INT32_MIN;
// Elements from INT32_MIN to INT32_MIN + 99 are read as references, so a script cannot use these
// numbers as plain values. INT32_MIN + 2, for example, stands for argument 2.
constexpr int ARGUMENT_REFERENCES = 100;
constexpr int ENTRY_CONFIRM_HOUR = 10;
/// From the top left of a facility's tile to the point that the camera looks at.
constexpr Point TENANT_FOCUS = {30, -15};

// The dialog appears in a debug build only, but the exception is thrown in every build, so
// WithArguments can read the argument right after its check.
[[noreturn]] void FailOnMissingArgument(int number, int given) {
    if (Config::DEBUG) {
        Dialog dialog(Dialog::DIALOG_ERROR, Language::LT("ｴﾗｰ"));
        // untranslated: shown only in a debug build
        dialog.SetText(
            given == 0
                ? Language::LT("スクリプトの実行に失敗しました。整数引数への参照が null です。")
                : Language::LT("スクリプトの実行に失敗しました。整数引数への参照番号が範囲外です。<0>/<1>",
                               fmt::format("{}\t{}", number, given)));
        dialog.Show();
    }
    throw ArgumentException(fmt::format("a script asks for argument {}, but was given {}", number, given));
}

// Element 0 is the command itself and is left as it is. A single pass is made: an argument that
// happens to look like a reference is not resolved again.
ScriptLine WithArguments(ScriptLine command, const Vector<int>& argi) {
    for (int i = 1; i < command.Size(); ++i) {
        if (command[i] >= FIRST_ARGUMENT_REFERENCE + ARGUMENT_REFERENCES) continue;
        // Past the check above, the element lies less than 100 above INT32_MIN, so the difference
        // is 0 to 99 and cannot overflow or be negative.
        const int number = command[i] - FIRST_ARGUMENT_REFERENCE;
        if (number >= argi.Size()) FailOnMissingArgument(number, argi.Size());
        command[i] = argi[number];
    }
    return command;
}

/// One command with its arguments filled in.
class Command {
public:
    Command(AppData& apdat, ScriptLine line, const AppData::ScriptArgs& args, const Vector<int>& argi)
        : apdat_(apdat), line_(std::move(line)), args_(args), argi_(argi) {}

    Window Run();

private:
    /// The commands that answer with a window.
    Window OpenWindow();
    /// All the others, of which a few open a window too.
    void Act();

    // The caller gets a pointer to the same window that was pushed, so fields set on the result
    // reach the pushed window.
    Window Show(Window window) {
        apdat_.Push(window);
        return window;
    }
    Window Show(int type) { return Show(std::make_shared<SubForm>(type)); }
    // The value goes into value1_, and its sense depends on the type: a month for the entry
    // confirmation, an element of the command for the fade out.
    Window ShowWithValue(int type, int value);
    Window ShowTeamTalk(int teamIndex);
    Window ShowNews();
    Window ShowSchedule();
    Window ShowCaptainChoice();
    Window ShowNewTournament();
    Window ShowEntryConfirmation();
    void ShowMatchResult(int result);
    void ShowPrize(int getObjEventType, int charaType);
    void ShowResearchPoints();

    void ChangeMoney(int64_t amount);
    void EnterTournament();
    void QualifyForTournament();
    void LookAt(std::optional<Point> target, std::shared_ptr<Player> followed = nullptr);

    // `element` is the position in the command that holds the index into tournamentData_. It is 1
    // except for SCR_TALK_TOURNAMENT, where element 1 is the talk and the tournament follows it.
    // The result is a reference, so changes reach the stored tournament.
    TournamentData& Tournament(int element = 1) const { return apdat_.tournamentData_[line_[element]]; }
    // One integer serves as a set of bits, and the commands give a mask, not a bit number. From
    // flags 5, switching on 2 gives 7, and switching off 1 then gives 6.
    int& Flags() { return apdat_.Save().ints[AppData::SAVEI_FLAG]; }
    /// The run's own text, or the entries of the string table that the command lists.
    AppData::ScriptArgs Text() const;

    AppData& apdat_;
    const ScriptLine line_;
    // Both argument members refer to the caller's objects, so a Command must not outlive the
    // ExecuteScript call that makes it.
    const AppData::ScriptArgs& args_;
    const Vector<int>& argi_;
};

// A missing player becomes a missing point, which LookAt takes as a request to leave the camera
// alone.
std::optional<Point> PlaceOf(const std::shared_ptr<Player>& player) {
    return player ? std::optional(player->screen_pos) : std::nullopt;
}

std::optional<Point> PlaceOf(const std::shared_ptr<Tenant>& tenant) {
    if (!tenant) return std::nullopt;
    // The table is indexed by row first, so y comes before x. A tile at (200, 120) gives the focus
    // (230, 105).
    const Point tile = MapMain::MAPCHIP_SPOS[tenant->address_.y][tenant->address_.x];
    return Point{tile.x + TENANT_FOCUS.x, tile.y + TENANT_FOCUS.y};
}

// A command passes through both switches, and no case label stands in both. Those handled by Act
// get a null answer from OpenWindow, even when Act has pushed a window, so null does not mean that
// nothing was shown.
Window Command::Run() {
    Act();
    return OpenWindow();
}

Window Command::OpenWindow() {
    switch (line_[0]) {
        // The nested event receives the same text and integer arguments as the script that calls
        // it.
        case EventData::SCR_EVENT: return apdat_.ExecEvent(line_[1], args_, argi_);
        case EventData::SCR_TALK: return Show(SubForm::MakeTalkForm(line_[1], Text()));
        case EventData::SCR_TALK_TEAM: return ShowTeamTalk(line_[2]);
        case EventData::SCR_TALK_TOURNAMENT:
            return ShowTeamTalk(Require(Tournament(2).Get_matchTeamData()).id_);
        case EventData::SCR_NEWS: return ShowNews();
        case EventData::SCR_EVTMSG: return Show(SubForm::MakeEvent(apdat_.eventMsgs_[line_[1]], Text()));
        case EventData::SCR_WAIT: return Show(SubForm::MakeWait(line_[1]));
        case EventData::SCR_FADEIN: return Show(SubForm::TYPE_FADE_IN);
        case EventData::SCR_FADEOUT: return ShowWithValue(SubForm::TYPE_FADE_OUT, line_[1]);
        case EventData::SCR_SUBWINDOW_SEMESTERREPORT_TESTRESULT:
            return Show(SubForm::TYPE_SEMESTER_REPORT_TESTRESULT_NEWVER);
        case EventData::SCR_SUBWINDOW_SEMESTERREPORT: return Show(SubForm::TYPE_SEMESTER_REPORT_NEWVER);
        case EventData::SCR_SUBWINDOW_ASSOCIATIONROOM: return Show(SubForm::TYPE_ASSOCIATION_ROOM_FROMEVENT);
        case EventData::SCR_SUBWINDOW_SCHEDULE: return ShowSchedule();
        case EventData::SCR_SUBWINDOW_SHOP: return Show(SubForm::TYPE_SHOP_TOP);
        case EventData::SCR_SUBWINDOW_SHOP_BUY: return ShowWithValue(SubForm::TYPE_SHOP_SELECT, 0);
        case EventData::SCR_SUBWINDOW_WITHDRAWALCLUB: return Show(SubForm::TYPE_FORMULA_WITHDRAWALCLUB);
        case EventData::SCR_SUBWINDOW_CHANGE_MANAGER: return Show(SubForm::TYPE_PLAYER_INFO_MANAGER_SELECT);
        case EventData::SCR_SUBWINDOW_CHANGE_CAPTAIN: return ShowCaptainChoice();
        case EventData::SCR_TOURNAMENT_SCHEDULE_ADD: return ShowNewTournament();
        case EventData::SCR_TOURNAMENT_ENTRYCONFIRM: return ShowEntryConfirmation();
        case EventData::SCR_SUBWINDOW_REVIEW: return Show(SubForm::TYPE_REVIEW);
        default: return nullptr;
    }
}

// Each case returns on its own, and a kind without a case leaves the switch with no effect, to be
// looked up by OpenWindow next.
void Command::Act() {
    // These two are functions, not objects: the instance is fetched in the cases that call them
    // and not for the other commands.
    const auto club = UserData::GetInstance;
    const auto school = SchoolManager::GetInstance;
    switch (line_[0]) {
        case EventData::SCR_MONEY: return ChangeMoney(line_[1]);
        case EventData::SCR_FLAG_ON: Flags() |= line_[1]; return;
        case EventData::SCR_FLAG_OFF: Flags() &= ~line_[1]; return;
        case EventData::SCR_MENU_OPEN: return club().Open_menu(line_[1], true, true);
        case EventData::SCR_BGM_SCHOOL: return club().Play_schoolBgm();
        // TERM_TRAINING_NUM compares this counter with its minimum, so a condition on it starts
        // from nothing again after this command. The next case does the same for TERM_ITEMUSE_NUM.
        case EventData::SCR_RESET_TRAINING_NUM: club().paramI_[UserData::PARAMI_TRAINING_NUM] = 0; return;
        case EventData::SCR_RESET_ITEMUSE_NUM: club().paramI_[UserData::PARAMI_ITEMUSE_NUM] = 0; return;
        case EventData::SCR_SUBWINDOW_JOINCLUB_FORMULA: Show(SubForm::TYPE_FORMULA_JOINCLUB); return;

        case EventData::SCR_GET_RESEARCHPOINT: return ShowResearchPoints();
        case EventData::SCR_ASSOCIATION_PRESENT:
            return ShowPrize(SubForm::ANIME_GETOBJEVENT_TYPE_PRESENT_FROMCHARA,
                             SubForm::ANIME_GETOBJEVENT_CHARATYPE_ASSOCIATION);
        case EventData::SCR_GETEVENT_PLAYER:
            return ShowPrize(SubForm::ANIME_GETOBJEVENT_TYPE_PRESENT_NOTCHARA,
                             SubForm::ANIME_GETOBJEVENT_CHARATYPE_PLAYER);
        case EventData::SCR_GETEVENT_ASSOCIATION:
            return ShowPrize(SubForm::ANIME_GETOBJEVENT_TYPE_PRESENT_NOTCHARA,
                             SubForm::ANIME_GETOBJEVENT_CHARATYPE_ASSOCIATION);

        case EventData::SCR_TOURNAMENT_ENTRY: return EnterTournament();
        case EventData::SCR_TOURNAMENT_JOINABLE1: return QualifyForTournament();
        case EventData::SCR_TOURNAMENT_WIN: return ShowMatchResult(SubForm::MATCHRESULT_WON);
        case EventData::SCR_TOURNAMENT_LOSE: return ShowMatchResult(SubForm::MATCHRESULT_LOST);
        case EventData::SCR_TOURNAMENT_DRAW: return ShowMatchResult(SubForm::MATCHRESULT_DRAWN);

        case EventData::SCR_CAMERAMOVE_STUDY: return LookAt(school().Get_studyStartPlayerSPos());
        case EventData::SCR_CAMERAMOVE_PRACTICE: return LookAt(PlaceOf(school().Get_practiceStartPlayer()));
        case EventData::SCR_CAMERAMOVE_TENANTITEM: return LookAt(PlaceOf(school().Get_haveBonusItemTenant()));
        // Unlike the other camera moves, this one hands over the player too, so that the camera
        // goes on following the student after it has been pointed there.
        case EventData::SCR_CAMERAMOVE_ATTENDANCE: {
            const auto student = school().Get_attendancePlayer();
            return LookAt(PlaceOf(student), student);
        }
    }
}

AppData::ScriptArgs Command::Text() const {
    constexpr int FIRST_ENTRY = 2;
    // A command with no element after the second has no entries of its own, and the run's text is
    // passed on unchanged, which may be none at all.
    if (line_.Size() <= FIRST_ENTRY) return args_;
    std::string text;
    for (int i = FIRST_ENTRY; i < line_.Size(); ++i) {
        // Tabs stand between the entries, with none in front of the first. A command {SCR_TALK, 5,
        // 12, 13} yields entry 12, a tab and entry 13, each with the run's text put in by Replace.
        if (i > FIRST_ENTRY) text += '\t';
        text += StringUtil::Replace(EventData::stringTable_[line_[i]], args_.value_or(""));
    }
    return text;
}

// A pushed window is initialised on the next step, so its fields can still be set.

Window Command::ShowWithValue(int type, int value) {
    const Window window = Show(type);
    window->value1_ = value;
    return window;
}

Window Command::ShowTeamTalk(int teamIndex) {
    // This passes args_ and not Text(), because element 2 of these commands is a team or a
    // tournament and would be misread as an entry of the string table.
    return Show(
        SubForm::MakeTalkForm(AppData::talks_[line_[1]], args_, SubForm::TALK_CHARATYPE_TEAM, teamIndex, 0));
}

// Two windows are pushed, first the announcement and then the news, but only the news is returned.
// Their order matters for whatever depends on the order of pushing.
Window Command::ShowNews() {
    apdat_.PlaySe(RESSOUND_SND_SE_PINGPONG);
    Show(SubForm::MakeDialog(MyFormBase::LT("<0><br>が発行されました", AppData::Get_newsTitleName())));
    return Show(SubForm::MakeNews(line_[1], args_));
}

Window Command::ShowSchedule() {
    const Window window = Show(SubForm::TYPE_YEAR_SCHEDULE);
    // Both values are set or neither: a command that has only element 1 leaves the window with its
    // own defaults.
    if (line_.Size() > 2) {
        window->value1_ = line_[1];
        window->value2_ = line_[2];
    }
    return window;
}

Window Command::ShowCaptainChoice() {
    const Window window = Show(SubForm::TYPE_PLAYER_INFOALL_CAPTAIN);
    window->btmStr_ = Language::LT("ｷｬﾌﾟﾃﾝを指名しましょう!");
    return window;
}

Window Command::ShowNewTournament() {
    TournamentData& tournament = Tournament();
    const Window window = ShowWithValue(SubForm::TYPE_REPORT, line_[2]);
    window->reportId_ = SubForm::REPORT_TOURNAMENT_DISCOVER;
    // The window keeps the address of the entry in apdat_.tournamentData_, so that list must not
    // move its entries while the window uses it.
    window->tournamentData_ = &tournament;
    // A tournament that is not formal is announced by the name of the opposing team, so it needs a
    // match team here. A formal one gets no popup from this command.
    if (!tournament.IsTournamentFormal()) {
        apdat_.AddPopupMessage(UserData::POPUPID_TOURNAMENT_JOINABLE_ONEMATCH,
                               Require(tournament.Get_matchTeamData()).Get_name());
    }
    return window;
}

Window Command::ShowEntryConfirmation() {
    TournamentData& tournament = Tournament();
    // The first holding month is the one offered, so the tournament must have at least one.
    const Window window = ShowWithValue(SubForm::TYPE_TOURNAMENT_JOIN_CONFIRM, tournament.hold_month_[0]);
    window->tournamentData_ = &tournament;
    window->value2_ = ENTRY_CONFIRM_HOUR;
    return window;
}

void Command::ShowMatchResult(int result) {
    // The round is not part of the command. It is read from the tournament as the command runs and
    // goes to the window with the tournament's index and the result.
    const int round = Tournament().paramI_[TournamentData::PARAMI_ROUND_EVENT];
    Show(SubForm::TYPE_EVENT_DATA_YOROKOBI)->matchResult_ = {line_[1], result, round};
}

void Command::ShowPrize(int getObjEventType, int charaType) {
    // Element 3 is read for research points only, so a command for another kind of prize may end
    // after element 2.
    const int amount = line_[1] == SubForm::ANIME_GETOBJEVENT_PRIZETYPE_RESEARCHPOINT ? line_[3] : 0;
    Show(SubForm::Make_getObj_event(getObjEventType, {line_[1], line_[2], amount, charaType}));
}

void Command::ShowResearchPoints() {
    // The command does not name the kind of prize, so its elements sit one place earlier than in
    // ShowPrize: 1 and 2 here match 2 and 3 there.
    Show(
        SubForm::Make_getObj_event(SubForm::ANIME_GETOBJEVENT_TYPE_PRESENT_NOTCHARA,
                                   {SubForm::ANIME_GETOBJEVENT_PRIZETYPE_RESEARCHPOINT, line_[1], line_[2]}));
}

// AddMoney and SubMoney both get an amount that is not negative: -500 becomes SubMoney(500). In 64
// bits even the smallest int can be negated without overflow.
void Command::ChangeMoney(int64_t amount) {
    if (amount >= 0) {
        apdat_.AddMoney(amount, UserData::RECORD_ID_ELSE);
    } else {
        apdat_.SubMoney(-amount, UserData::RECORD_ID_ELSE);
    }
}

void Command::EnterTournament() {
    UserData& club = UserData::GetInstance();
    TournamentData& tournament = Tournament();
    const int month = line_[2];
    if (!club.IsAlreadyEntry_tournament(tournament, month)) {
        // An entry counts its year and month from 1, the save from 0.
        const int year = apdat_.Save().ints[AppData::SAVEI_YEAR];
        // The entry falls in the current year while the present month number is below that of the
        // month asked for, otherwise in the next. With 2 as the saved year, the entry is made for
        // year 3 or year 4.
        const bool thisYear = apdat_.Get_monthNum() < AppData::Get_monthNum(year, month);
        club.Entry_tournament(tournament, thisYear ? year + 1 : year + 2, month, line_[3], 0);
        UserData::Announce_tournamentEntry(tournament);
    }
    // This stands outside the check on purpose of the flow: the state is set even when the club
    // had entered for that month already and nothing was added.
    tournament.ChangeState(TournamentData::STATE_FINDED);
}

// Nothing here looks at earlier runs, so repeating the command raises the counter and queues the
// message again.
void Command::QualifyForTournament() {
    TournamentData& tournament = Tournament();
    ++tournament.paramI_[TournamentData::PARAMI_JOINABLE_NUM];
    apdat_.AddPopupMessage(UserData::POPUPID_TOURNAMENT_JOINABLE, tournament.Get_name(false));
}

void Command::LookAt(std::optional<Point> target, std::shared_ptr<Player> followed) {
    // Without a target neither the camera nor the screen is touched, and a player followed so far
    // stays followed.
    if (!target) return;
    GameCamera& camera = Require(apdat_.camera);
    // Assigned in every case, so a plain move with no player ends an earlier chase. The state
    // below is chosen from subPlayer_ because `followed` has been moved from.
    camera.subPlayer_ = std::move(followed);
    camera.ChangeCameraState(camera.subPlayer_ ? GameCamera::CAMERASTATE_CHASE
                                               : GameCamera::CAMERASTATE_NORMAL);
    // The target is a static of the form and is stored before the state changes, so it is in place
    // when the camera move begins.
    RodovoviForm::CAMERA_MOVE_SPOS = *target;
    Require(apdat_.frmRodovovi_).ChangeState(RodovoviForm::STATE_CAMERA_MOVE_POS);
}

}  // namespace

std::shared_ptr<SubForm> AppData::ExecuteScript(const ScriptLine& scr, bool /*popup*/, const ScriptArgs& args,
                                                const Vector<int>& argi) {
    // Command reads element 0 without a check, so an empty line has to be turned away here.
    if (scr.IsEmpty()) return nullptr;
    return Command(*this, WithArguments(scr, argi), args, argi).Run();
}

}  // namespace game
