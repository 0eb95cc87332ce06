// A figure's command queue: the table of all commands, the runner, and the commands that any figure has.
#include <algorithm>

#include "game/world/player.h"
#include "game/world/player_records.h"

namespace game {
namespace {

/// An instant command ends after one call of its handler, a waiting one when the handler says so.
enum Duration { INSTANT, WAITING };

// One row of the command table, tying an opcode to its size, its way of ending and the method that
// runs it.
struct CommandKind {
    int opcode;
    /// Cells, the opcode included.
    int length;
    // For INSTANT the handler's result is ignored; for WAITING it decides whether the command
    // leaves the queue.
    Duration duration;
    // Gets the queued command itself and not a copy, so a handler can keep its progress in the
    // cells between calls. True means finished.
    bool (Player::*handler)(QueuedCommand&);
};

// Script looks rows up by opcode, so a new command needs its row at exactly that position. The
// length must match what the AddScript call queues: SCR_FUKIDASHI has 3 cells, for the opcode, the
// bubble id and the wait.
constexpr Array<CommandKind, Player::SCR_MAX> COMMANDS = {
    {Player::SCR_WAIT, 2, WAITING, &Player::ProcScript_wait},
    {Player::SCR_WAITSTOP, 2, WAITING, &Player::ProcScript_waitStop},
    {Player::SCR_WAITSTOP_SEB, 4, WAITING, &Player::ProcScript_waitStopSeb},
    {Player::SCR_FLAG_ON, 2, INSTANT, &Player::ProcScript_flagOn},
    {Player::SCR_FLAG_OFF, 2, INSTANT, &Player::ProcScript_flagOff},
    {Player::SCR_CHANGE_SEB, 2, INSTANT, &Player::ProcScript_changeSeb},
    {Player::SCR_CHANGE_DIRECT8, 2, INSTANT, &Player::ProcScript_changeDirect8},
    {Player::SCR_CHANGE_DIRECT4, 2, INSTANT, &Player::ProcScript_changeDirect4},
    {Player::SCR_CATCH_BALL, 3, WAITING, &Player::ProcScript_catchBall},
    {Player::SCR_THROW_BALL, 3, WAITING, &Player::ProcScript_throwBall},
    {Player::SCR_RETURN_TO_PITCHER, 2, WAITING, &Player::ProcScript_returnToPitcher},
    {Player::SCR_PITCHER_WAIT, 3, WAITING, &Player::ProcScript_pitcherWait},
    {Player::SCR_PITCHER_SETUP, 2, WAITING, &Player::ProcScript_pitcherSetUp},
    {Player::SCR_CATCHER_WAIT, 3, WAITING, &Player::ProcScript_catcherWait},
    {Player::SCR_CATCHER_NEXTDECIDE, 2, INSTANT, &Player::ProcScript_catcherNextDecide},
    {Player::SCR_MOVE_GOALPOS, 5, WAITING, &Player::ProcScript_moveGoalPos},
    {Player::SCR_BATTER_SETUP_BATTING, 1, INSTANT, &Player::ProcScript_setUpBatting},
    {Player::SCR_BATTER_SWING, 3, WAITING, &Player::ProcScript_batterSwing},
    {Player::SCR_RUNNER_CHANGESTATE, 2, INSTANT, &Player::ProcScript_runnerChangeState},
    {Player::SCR_RUNNER_OUT, 2, WAITING, &Player::ProcScript_runnerOut},
    {Player::SCR_RUNNER_HOMEIN, 2, WAITING, &Player::ProcScript_runnerHomeIn},
    {Player::SCR_RUNNER_SLIDING, 5, WAITING, &Player::ProcScript_runnerSliding},
    {Player::SCR_RUNNER_HEADSLIDING, 5, WAITING, &Player::ProcScript_runnerHeadSliding},
    {Player::SCR_GOPLACE_REGIST, 2, WAITING, &Player::ProcScript_goPlace_regist},
    {Player::SCR_GOPLACE_MOVE, 2, WAITING, &Player::ProcScript_goPlace_move},
    {Player::SCR_TENANT_ORDER, 2, WAITING, &Player::ProcScript_tenant_order},
    {Player::SCR_TENANT_IN, 2, WAITING, &Player::ProcScript_tenant_in},
    {Player::SCR_TENANT_USE, 1, WAITING, &Player::ProcScript_tenant_use},
    {Player::SCR_PRACTICE_IN, 2, WAITING, &Player::ProcScript_practice_in},
    {Player::SCR_FOLLOW_LEADER, 1, WAITING, &Player::ProcScript_follow_leader},
    {Player::SCR_FOLLOW_LEADER_TENANTIN, 1, WAITING, &Player::ProcScript_follow_leader},
    {Player::SCR_PRACTICE_MOVE_IDLY, 2, WAITING, &Player::ProcScript_practice_moveIdly},
    {Player::SCR_PRACTICE_MOVE_IDLYWAIT, 3, WAITING, &Player::ProcScript_practice_moveIdlyWait},
    {Player::SCR_PRACTICE_BALL_CATCH, 2, WAITING, &Player::ProcScript_practice_ball_catch},
    {Player::SCR_PRACTICE_BALL_THROW, 2, WAITING, &Player::ProcScript_practice_ball_throw},
    {Player::SCR_PRACTICE_BALL_RELEASE, 1, INSTANT, &Player::ProcScript_practice_ball_release},
    {Player::SCR_PRACTICE_00_SWING, 1, INSTANT, &Player::ProcScript_practice_00_swing},
    {Player::SCR_PRACTICE_00_SWINGADJUST, 1, WAITING, &Player::ProcScript_practice_00_swingAdjust},
    {Player::SCR_PRACTICE_01_CATCHBALL_STANDBY, 1, WAITING,
     &Player::ProcScript_practice_01_catchBall_standby},
    {Player::SCR_PRACTICE_02_BATTING, 1, INSTANT, &Player::ProcScript_practice_02_batting},
    {Player::SCR_PRACTICE_03_DASH_ORDER, 1, WAITING, &Player::ProcScript_practice_03_dash_order},
    {Player::SCR_PRACTICE_03_DASH_RUN, 3, WAITING, &Player::ProcScript_practice_03_dash_run},
    {Player::SCR_PRACTICE_04_KNOCK_KNOCKER, 1, WAITING, &Player::ProcScript_practice_04_knock_knocker},
    {Player::SCR_PRACTICE_04_KNOCK_DEFFENCE, 2, WAITING, &Player::ProcScript_practice_04_knock_deffence},
    {Player::SCR_PRACTICE_04_KNOCK_SETTING, 1, INSTANT, &Player::ProcScript_practice_04_knock_setting},
    {Player::SCR_PRACTICE_05_BUNT_THROW, 2, WAITING, &Player::ProcScript_practice_05_bunt_throw},
    {Player::SCR_PRACTICE_05_BUNT_BATTER, 1, WAITING, &Player::ProcScript_practice_05_bunt_batter},
    {Player::SCR_PRACTICE_06_SLIDING_ORDER, 1, WAITING, &Player::ProcScript_practice_06_sliding_order},
    {Player::SCR_PRACTICE_06_SLIDING_RUN, 2, WAITING, &Player::ProcScript_practice_06_sliding_run},
    {Player::SCR_GROUNDCHEER_MOVECHEERPOS, 1, WAITING, &Player::ProcScript_practiceGroundCheer_moveCheerPos},
    {Player::SCR_GROUNDCHEER_WAIT, 2, WAITING, &Player::ProcScript_practiceGroundCheer_wait},
    {Player::SCR_GROUNDCHEER_PARAMUP, 5, INSTANT, &Player::ProcScript_practiceGroundCheer_paramUp},
    {Player::SCR_FUKIDASHI, 3, INSTANT, &Player::ProcScript_fukidashi},
    {Player::SCR_EFFECT, 3, INSTANT, &Player::ProcScript_effect},
    {Player::SCR_SET_NEXTGOPLACE, 2, INSTANT, &Player::ProcScript_setNextGoPlace},
    {Player::SCR_CHEER_JUMP, 2, WAITING, &Player::ProcScript_cheer_jump},
};
// Compares addresses, so each row must sit at the index its opcode names. A forgotten row fails as
// well: it leaves a zeroed row at the end, whose opcode 0 leads to the first row instead of
// itself.
static_assert(std::ranges::all_of(COMMANDS,
                                  [](const CommandKind& kind) { return &kind == &COMMANDS[kind.opcode]; }),
              "the rows must be in the order of their opcodes");

// Derived from the table at compile time, so a length is written down in one place only.
constexpr Array<int, Player::SCR_MAX> COMMAND_LENGTHS = [] {
    Array<int, Player::SCR_MAX> lengths;
    std::ranges::transform(COMMANDS, lengths.begin(), &CommandKind::length);
    return lengths;
}();

// The first cell of a command is its opcode; the arguments start at cell 1.
int OpcodeOf(const std::shared_ptr<QueuedCommand>& command) {
    return (*command)[0];
}

}  // namespace

// Indexed by opcode. The span points at a constant with static lifetime, so callers may keep it.
Span<int> player_records::CommandLengths() {
    return COMMAND_LENGTHS;
}

// May be called from inside a running handler; Script is built to cope with the queue emptying
// under it.
void Player::ClearScript() {
    script_.Clear();
}

// Runs commands from the front until one has to wait, so a row of instant commands is done in a
// single call. With a sprite change, a wait of 2 and a flag queued, the first call does the change
// and counts the wait down to 1; the second ends the wait and sets the flag.
void Player::Script() {
    while (!script_.IsEmpty()) {
        // The handler may clear the queue, so keep the command alive until it returns.
        const auto command = script_.FirstElement();
        const int opcode = OpcodeOf(command);
        // An opcode outside the table would index past its end. The command stays at the front, so
        // the queue stands still until something removes it.
        if (opcode < 0 || opcode >= SCR_MAX) return;

        const CommandKind& kind = COMMANDS[opcode];
        const bool finished = (this->*kind.handler)(*command);
        // Leaves the command in place, so the next call of Script enters the same handler again
        // with the cells as it left them.
        if (kind.duration == WAITING && !finished) return;
        // If the handler has cleared the queue, there is nothing left to take off.
        if (!script_.IsEmpty()) script_.RemoveElementAt(0);
    }
}

// Drops swings anywhere in the queue, not just at the front, and keeps the order of the other
// commands.
void Player::Remove_batterSwing() {
    script_.RemoveIf([](const auto& command) { return OpcodeOf(command) == SCR_BATTER_SWING; });
}

// Removes only the first plain wait or stopped wait, even if other commands stand before it. A
// SCR_WAITSTOP_SEB is not matched. Returning at once means the loop never goes on with shifted
// indices.
void Player::Remove_waitScript_catchBall() {
    for (int i = 0; i < script_.Size(); ++i) {
        const int opcode = OpcodeOf(script_[i]);
        if (opcode == SCR_WAIT || opcode == SCR_WAITSTOP) return script_.RemoveElementAt(i);
    }
}

void Player::AddScript_wait(int wait) {
    AddScript({SCR_WAIT, wait});
}

// Counts down in the command's own cell. A wait of 3 goes 2, 1, 0 and ends on the third call; 0 or
// a negative number ends on the first, just as 1 does.
bool Player::ProcScript_wait(QueuedCommand& script) {
    return --script[1] < 1;
}

void Player::AddScript_waitStop(int wait) {
    AddScript({SCR_WAITSTOP, wait});
}

// Sets the frame back to 0 on each call, the last one included, before counting.
bool Player::ProcScript_waitStop(QueuedCommand& script) {
    SetSebF(0);
    return ProcScript_wait(script);
}

// The wait has to stay in cell 1, ahead of the other arguments, because the handler passes the
// whole command on to ProcScript_wait.
void Player::AddScript_waitStopSeb(int wait, int seb, int animeIndex) {
    AddScript({SCR_WAITSTOP_SEB, wait, seb, animeIndex});
}

// Sprite and frame are applied again on each call, so a change made elsewhere in between does not
// last through the wait.
bool Player::ProcScript_waitStopSeb(QueuedCommand& script) {
    ChangeSeb(script[2]);
    SetSebF(script[3]);
    return ProcScript_wait(script);
}

// The flag changes when the command reaches the front of the queue, not when it is added.
void Player::AddScript_flagOn(int flag) {
    AddScript({SCR_FLAG_ON, flag});
}

// The result has no effect here, because the table marks this command as INSTANT; the same holds
// for the instant handlers below.
bool Player::ProcScript_flagOn(QueuedCommand& script) {
    OnFlag(script[1]);
    return true;
}

void Player::AddScript_flagOff(int flag) {
    AddScript({SCR_FLAG_OFF, flag});
}

bool Player::ProcScript_flagOff(QueuedCommand& script) {
    OffFlag(script[1]);
    return true;
}

// Queued so that the change takes place after the commands before it, for example once a wait has
// run out.
void Player::AddScript_changeSeb(int seb) {
    AddScript({SCR_CHANGE_SEB, seb});
}

bool Player::ProcScript_changeSeb(QueuedCommand& script) {
    ChangeSeb(script[1]);
    return true;
}

// Eight-way and four-way directions have separate opcodes, so the number must suit the function it
// is queued with.
void Player::AddScript_changeDirect8(int direct8) {
    AddScript({SCR_CHANGE_DIRECT8, direct8});
}

bool Player::ProcScript_changeDirect8(QueuedCommand& script) {
    ChangeDirect8(script[1]);
    return true;
}

void Player::AddScript_changeDirect4(int direct4) {
    AddScript({SCR_CHANGE_DIRECT4, direct4});
}

// Takes the queued number as it is, without converting it from the eight-way form.
bool Player::ProcScript_changeDirect4(QueuedCommand& script) {
    ChangeDirect4(script[1]);
    return true;
}

}  // namespace game
