/*
 * Plays a series of matches by stepping the game's match objects directly instead of tapping
 * through the screens. GoToBallPark brings up the match screen once; after that Play arranges a
 * fixture, skips to the start and steps the match to its end, with a fresh MatchBooks looking on
 * after each step. Fixture, club and match are shared game state, so Arrange has to come before
 * the match is initialised. A stalled match is noted and left, and the next one starts over from
 * Init.
 */
#include "tools/bench/match_series.h"

#include <fmt/format.h>

#include "game/match/match_rules.h"
#include "game/match/rodovovi_match_form.h"
#include "game/shell/app_data.h"
#include "game/shell/form_manager.h"
#include "game/state/club/user_data.h"
#include "game/state/players/throw_ball_data.h"
#include "game/state/tournaments/team_data.h"
#include "game/state/tournaments/tournament_data.h"

namespace bench {
namespace {

using namespace game;

enum Watching { LIVE, DIGEST, SWITCHING, WAYS_TO_WATCH };

/// Two minutes of live play without a change of step.
constexpr int STALL_STEPS = 2400;
/// The mean number of steps between two switches.
constexpr int SWITCH_STEPS = 400;

Vector<TournamentData*> PracticeMatches() {
    // The pointers lead into AppData's own rows, so they hold only while that table is left as it
    // is.
    Vector<TournamentData*> matches;
    for (TournamentData& row : AppData::GetInstance().tournamentData_) {
        if (!row.IsTournamentFormal() && !row.Check(TournamentData::FLAG_NOT_USE)) matches.Add(&row);
    }
    return matches;
}

/// A new club has no line-up yet.
void FieldNineStudents() {
    constexpr int NOT_STUDENT = PlayerData::FLAG_CPUDATA | PlayerData::FLAG_MANAGER |
                                PlayerData::FLAG_PASSER | PlayerData::FLAG_SUBWINDOWCHARA;
    UserData& udat = UserData::GetInstance();
    int slot = 0;
    for (PlayerData& row : AppData::GetInstance().playerData_) {
        if (row.Check(NOT_STUDENT)) continue;
        // A student gets the same slot in the batting order and in the field. The first nine who
        // qualify are taken, in the order of the table.
        udat.startMemberData_order_[slot] = udat.startMemberData_deffence_[slot] = &row;
        if (++slot == Team::PLAYER_NUM) return;
    }
}

/// Gives the club's nine the abilities and the pitches of the school's players, and no skills.
void Mirror(TeamData& school, int strengthPercent) {
    AppData& apdat = AppData::GetInstance();
    int& strength = school.paramI_[TeamData::PARAMI_WAR_POTENTIAL];
    // The school's strength is changed only while the abilities are loaded from it: at 200
    // percent, a strength of 300 counts as 600. The exchange keeps the old value for the end of
    // the function.
    const int ownStrength = std::exchange(strength, strength * strengthPercent / 100);
    for (PlayerData* student : UserData::GetInstance().startMemberData_order_) {
        student->skillSlot_.Fill(-1);
        student->Load_paramStatus_warPotential(school);
        // A student's levels add more to his abilities than a stand-in's do.
        PlayerData& standIn = *PlayerData::cpuDataList[student->Get_order()];
        standIn.Load_paramStatus_warPotential(school);
        student->paramStatus_ = standIn.paramStatus_;
        student->throwBallAryList_.Clear();
        // The first entry of the pitch table is given to each student, whatever the school's own
        // list holds.
        student->Add_throwBallData(*ThrowBallData::data_throwBallData);
        for (const int pitch : school.learnThrowBallData_)
            student->Add_throwBallData(apdat.throwBallData_[pitch]);
    }
    // Without this the opponent would play at the scaled strength too, and the next match against
    // it would scale the scaled value again.
    strength = ownStrength;
}

/// Nine innings, no draw, and none of the help that the game gives a new club.
void Arrange(TournamentData& fixture, int clubStrength) {
    UserData& udat = UserData::GetInstance();
    // The initialisation comes first, so that the settings below have the last word.
    fixture.Proc_initTournamentBattle();
    fixture.tournamentInningNumType_ = TournamentData::TOURNAMENT_INNINGNUM_TYPE_ALL9;
    fixture.flag_ &= ~TournamentData::FLAG_DRAW;
    fixture.paramI_[TournamentData::PARAMI_MATCH_WINNUM] = udat.paramI_[UserData::PARAMI_TEAM_WINNUM] = 1;
    // The list is replaced and not added to, which leaves this fixture as the club's only entry.
    udat.tournamentEntryList_ = {{.dataId = fixture.id_}};
    TeamData& school = Require(fixture.Get_matchTeamData());
    school.weaknessRate_ = 0;
    Mirror(school, clubStrength);
}

drive::Task<> GoToBallPark(drive::Driver& driver) {
    AppData& apdat = AppData::GetInstance();
    // Nobody is there to close the talk about extra innings.
    apdat.eventNum_[AppData::EVENT_INIT_EXTENDED_GAME] = 1;
    FieldNineStudents();
    // Any fixture will do for bringing up the screen, as Play arranges the real one before each
    // match.
    Arrange(*PracticeMatches()[0], MatchSeries::EVEN_STRENGTH);
    GameManager::GetInstance().Init();
    // After an earlier series the match form is still up, and changing to it again is not needed.
    if (!UserData::GetInstance().IsMatchForm())
        FormManager::GetInstance().ChangeCurrentForm(apdat.frmRodovoviMatch_);
    if (!co_await driver.WaitUntil(
            [] { return GameManager::GetInstance().IsState(GameManager::STATE_P02_STADIUM); }))
        throw drive::CommandError("the match screen did not appear");
}

// SWITCHING starts out live like LIVE does; only DIGEST begins in the digest.
void SkipToPlayBall(GameManager& match, Watching watching) {
    match.Init();
    match.Update();
    match.ChangeState(GameManager::STATE_P04_PRESTART);
    AppData::GetInstance().frmRodovoviMatch_->ChangeState(
        watching == DIGEST ? RodovoviMatchForm::STATE_DIGEST : RodovoviMatchForm::STATE_RODOVOVI);
}

void Step(GameManager& match) {
    if (!match.IsDigest()) return match.Update();
    match.Update_digest();
    // The coach is never asked.
    match.Reset_chancePinchFlag();
}

// In a digest the match step alone is not enough: the digest runs in states of its own and has to
// reach its game set as well.
bool IsOver(const GameManager& match) {
    return match.IsStep(GameManager::STEP_MAIN_P50_GAMESET_PRIPARE) &&
           (!match.IsDigest() || match.IsDigestState(GameManager::DIGESTSTATE_P80_GAMESET_UPDATE));
}

/// False when the match has stalled.
bool PlayOut(drive::Driver& driver, GameManager& match, Watching watching, MatchBooks& books) {
    while (!IsOver(match)) {
        if (match.paramI_[GameManager::PARAMI_STEPCNT] > STALL_STEPS) return false;
        const bool maySwitch = watching == SWITCHING && match.IsState(GameManager::STATE_P11_MATCH_MAIN);
        // A number is drawn only in a switching match, so the other two ways leave the driver's
        // random sequence untouched.
        if (maySwitch && driver.Random(SWITCH_STEPS) == 0) match.Proc_moveScene(match.IsDigest());
        Step(match);
        // The books look after each step, including the one that ends the loop, and so they get to
        // see game set.
        books.Follow();
    }
    return true;
}

}  // namespace

drive::Task<> MatchSeries::Play(drive::Driver& driver, int matches) {
    co_await GoToBallPark(driver);
    const auto fixtures = PracticeMatches();
    GameManager& match = GameManager::GetInstance();
    // With three schools, `played` alone would tie each school to one way of watching. Adding the
    // completed rounds shifts it: school 0 gets 0 in match 0, (3 + 1) % 3 = 1 in match 3 and (6 +
    // 2) % 3 = 2 in match 6. As `played` is a member, a further call carries on the rotation.
    for (; matches > 0; --matches, ++played) {
        // Mixed, so that every school meets every way of watching whatever their number.
        const auto watching = static_cast<Watching>((played + played / fixtures.Size()) % WAYS_TO_WATCH);
        Arrange(*fixtures[played % fixtures.Size()], clubStrength);
        SkipToPlayBall(match, watching);
        MatchBooks books(match);
        if (!PlayOut(driver, match, watching, books)) {
            // A stalled match still counts as played, but it stays out of `finished`, the wins and
            // the totals, and its books are not consulted.
            troubles.push_back(fmt::format("match {}: stalled in step {}", played, match.GetStep()));
            continue;
        }
        ++finished;
        wins += match.IsUserWinMatch();
        totals.Add(match);
        if (books.GetDiscrepancy())
            troubles.push_back(fmt::format("match {}: {}", played, *books.GetDiscrepancy()));
    }
}

}  // namespace bench
