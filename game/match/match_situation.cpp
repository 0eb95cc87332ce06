// Chances and pinches, when the digest stops for one, and the situations in which skills take effect.
#include <cstdlib>

#include "game/match/match_rules.h"
#include "game/state/club/user_data.h"
#include "game/state/players/skill_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/world/game_util.h"

namespace game {
namespace {

using namespace rules;
using Match = GameManager;

/// The club's lead from which it no longer gets a helping hand.
constexpr int COMFORTABLE_LEAD = 2;

/// The cells of digestP_ that one kind of notice keeps.
struct NoticeCells {
    // Each member is an index into digestP_, not a value: the outs counted since the last notice,
    // the raised flag, and how many notices of this kind have been raised so far.
    int outsSinceLast, isRaised, timesRaised;
};

// CHANCE serves the halves in which the club bats and PINCH those in which the opponent bats, so
// the two kinds keep separate counts.
constexpr NoticeCells CHANCE{Match::DIGESTP_CHANCENOTICE_CHANCE_BATTERNUM,
                             Match::DIGESTP_CHANCENOTICE_CHANCE_ACT,
                             Match::DIGESTP_CHANCENOTICE_CHANCE_ACTNUM};
constexpr NoticeCells PINCH{Match::DIGESTP_CHANCENOTICE_PINCH_BATTERNUM,
                            Match::DIGESTP_CHANCENOTICE_PINCH_ACT, Match::DIGESTP_CHANCENOTICE_PINCH_ACTNUM};

// Goes by the base held at the pitch, so a runner keeps his standing for the whole play, wherever
// he has run to since.
bool IsInScoringPosition(const std::shared_ptr<Player>& figure) {
    return StartBaseOf(*figure) >= Match::BASE_2;
}

// False outside the main match state and while the other side bats, so a chance and a pinch can
// never hold together for the same isDigest.
bool IsThreatening(const Match& match, int side, bool isDigest) {
    if (!match.IsState(Match::STATE_P11_MATCH_MAIN) || match.Get_inningTern(isDigest) != side) return false;
    // The digest looks at what is being shown, the first display record, instead of the live
    // figures; an id of -1 there means that the base is empty.
    if (isDigest) {
        const auto& shown = match.battingDispRecord_[0];
        return shown[Match::BATTINGRECORD_CHARA_RUNNER2][Match::BATTINGRECORD_ARY_PLAYERID] != -1 ||
               shown[Match::BATTINGRECORD_CHARA_RUNNER3][Match::BATTINGRECORD_ARY_PLAYERID] != -1;
    }
    return std::ranges::any_of(match.GetOffenceTeam().offencePlayerList_, [](const auto& figure) {
        return figure->IsRunner() && IsInScoringPosition(figure);
    });
}

// Seen from the given side: positive when it leads, negative when it trails.
int LeadOf(const Match& match, int side) {
    return match.GetScoreSum(side) - match.GetScoreSum(OtherSide(side));
}

// Innings count from 0, so the index equal to the number of regular innings is the first extra
// one. Later extra innings do not match.
bool IsFirstExtraInning(const Match& match) {
    return match.Get_inning() == Match::GAME_INNING_NUM;
}

bool Happens(int percent) {
    return GameUtil::Random(100) < percent;
}

/// The odds of a notice in percent: few outs and runners far along raise them.
int NoticeOdds(const Match& match, int timesRaised) {
    // With one out and figures whose start bases read 1 and 2, the shares are 2 + 1 + 2 = 5: 75
    // percent for the first notice, 45 for a later one. The extra-inning bonus can lift the sum
    // above 100.
    constexpr int FIRST_WEIGHT = 15, LATER_WEIGHT = 9, EXTRA_INNING_BONUS = 30;
    int shares = std::max(OUTS_PER_HALF - match.GetCount(Match::COUNTIDX_OUT), 1);
    // A figure without a base holds NO_BASE, which is -1; the floor of 0 stops it from lowering
    // the odds.
    for (const auto& figure : match.GetOffenceTeam().offencePlayerList_)
        shares += std::max(StartBaseOf(*figure), 0);
    return shares * (timesRaised == 0 ? FIRST_WEIGHT : LATER_WEIGHT) +
           (IsFirstExtraInning(match) ? EXTRA_INNING_BONUS : 0);
}

/// The odds in percent that the match is too one-sided for this batter to matter.
int OneSidedOdds(const Match& match) {
    constexpr int SMALL_GAP = 4, RUNS_PER_GAP_FORGIVEN = 6;
    constexpr int HOPELESS_GAP = 10, MOST = 95;
    const int gap = std::abs(LeadOf(match, CLUB));
    // Runs that the figures on the field could bring in are taken off the gap, one figure being
    // left out of the count.
    int outOfReach = gap - std::max(match.GetOffenceTeam().offencePlayerList_.Size() - 1, 0);
    if (gap <= SMALL_GAP)
        outOfReach -= (match.GetScoreSum(CLUB) + match.GetScoreSum(OPPONENT)) / RUNS_PER_GAP_FORGIVEN;
    // Multiplying before dividing matters with integers. A gap of 7 with three figures gives 7 - 2
    // = 5, and 95 * 4 / 9 = 42 percent; 1 or less gives 0, and 10 or more gives 95.
    return MOST * (std::clamp(outOfReach, 1, HOPELESS_GAP) - 1) / (HOPELESS_GAP - 1);
}

// A notice has to pass every test in turn, and the first failure drops it. Draws are made only for
// the tests that are reached.
bool DrawNotice(const Match& match, bool isChance, NoticeCells cells) {
    constexpr int OUTS_BETWEEN_NOTICES = 5;
    constexpr int INNINGS_PER_NOTICE_DIGEST = 5, INNINGS_PER_NOTICE_LIVE = 4;
    // Odds in percent that a notice is dropped.
    constexpr int DROP_IN_FIRST_INNING = 75, DROP_WHEN_FREQUENT = 85, DROP_IN_DIGEST = 15;
    // Runs by which the club may trail or lead while the game still counts as close.
    constexpr int CLOSE_BEHIND_IN_CHANCE = 3, CLOSE_AHEAD_IN_CHANCE = 1, CLOSE_AHEAD_IN_PINCH = 3;

    const int timesRaised = match.digestP_[cells.timesRaised];
    const bool beganAsDigest = match.paramI_[Match::PARAMI_WATCHMODE_START_FULL] == 0;
    const int lead = LeadOf(match, CLUB);
    // A chance counts as close from three runs behind to one ahead. A pinch has no lower bound, so
    // any deficit of the club counts as close too.
    const bool isClose = isChance ? lead >= -CLOSE_BEHIND_IN_CHANCE && lead <= CLOSE_AHEAD_IN_CHANCE
                                  : lead <= CLOSE_AHEAD_IN_PINCH;
    // After one notice, inning index 4 is still frequent for a match begun as a digest (4 < 5) but
    // not for a live one (4 < 4). Before the first notice the product is 0 and nothing is
    // frequent.
    const bool isFrequent = match.Get_inning() < timesRaised * (beganAsDigest ? INNINGS_PER_NOTICE_DIGEST
                                                                              : INNINGS_PER_NOTICE_LIVE);

    if (match.digestP_[cells.outsSinceLast] < OUTS_BETWEEN_NOTICES) return false;
    if (!Happens(NoticeOdds(match, timesRaised))) return false;
    if (isChance && match.Get_inning() == 0 && beganAsDigest && Happens(DROP_IN_FIRST_INNING)) return false;
    // A close first extra inning is exempt from the limit on frequent notices.
    if (isFrequent && !(IsFirstExtraInning(match) && isClose) && Happens(DROP_WHEN_FREQUENT)) return false;
    if (beganAsDigest && Happens(DROP_IN_DIGEST)) return false;
    return !Happens(OneSidedOdds(match));
}

bool HasSkill(const Player& figure, int effType) {
    return StudentOf(figure).Is_equipSkill(effType);
}

}  // namespace

bool GameManager::IsUserChance(bool isDigest) const {
    return IsThreatening(*this, CLUB, isDigest);
}

bool GameManager::IsUserPinch(bool isDigest) const {
    return IsThreatening(*this, OPPONENT, isDigest);
}

// Holds for a player of either side as long as his side bats, unlike IsUserChance, which is about
// the club alone.
bool GameManager::Is_playerChance(const Player& player) const {
    return Is_playerOffence(player) &&
           std::ranges::any_of(GetOffenceTeam().offencePlayerList_, IsInScoringPosition);
}

bool GameManager::Is_playerPinch(const Player& player) const {
    return Is_playerDeffence(player) &&
           std::ranges::any_of(GetOffenceTeam().offencePlayerList_, IsInScoringPosition);
}

// Lowers both flags before anything else, so a notice lasts only until the next update and at most
// one kind is up afterwards. Only a notice that is really raised restarts its count of outs.
void GameManager::Update_chancePinchFlag() {
    Reset_chancePinchFlag();
    const bool isChance = IsUserChance();
    if (!isChance && !IsUserPinch()) return;
    const NoticeCells cells = isChance ? CHANCE : PINCH;
    if (!DrawNotice(*this, isChance, cells)) return;
    digestP_[cells.outsSinceLast] = 0;
    digestP_[cells.isRaised] = 1;
    ++digestP_[cells.timesRaised];
    ++digestP_[DIGESTP_CHANCENOTICE_MOVESCENENUM];
}

bool GameManager::Is_chanceFlag() const {
    return digestP_[CHANCE.isRaised] == 1;
}

bool GameManager::Is_pinchFlag() const {
    return digestP_[PINCH.isRaised] == 1;
}

// Leaves the counts of outs and of notices alone, since DrawNotice needs them across batters.
void GameManager::Reset_chancePinchFlag() {
    digestP_[CHANCE.isRaised] = digestP_[PINCH.isRaised] = 0;
}

// The out goes to the kind that belongs to the side at bat; five such outs have to gather before
// that kind can be raised again.
void GameManager::Add_chancePinchOutCnt() {
    ++digestP_[(IsMyOffenceTern(true) ? CHANCE : PINCH).outsSinceLast];
}

// The arm of the other side's pitcher picks which one of the two skills is asked for; holding the
// opposite skill does not help.
bool GameManager::Is_skillOk_vsPitcherLRArm(const Player& batter) const {
    const bool facesLefty = PitcherOf(*teams_[OtherSide(SideOf(batter))]).IsLeftHandPlayer();
    return HasSkill(batter, facesLefty ? SkillData::EFFTYPE_BATTER_VS_LEFT_PITCHER_GOOD
                                       : SkillData::EFFTYPE_BATTER_VS_RIGHT_PITCHER_GOOD);
}

// The pitcher asked is the one of the batter's own team, not the one he faces.
bool GameManager::Is_skillOk_rhythmGood(const Player& batter) const {
    return PitcherOf(batter.GetTeam()).Is_equipSkill(SkillData::EFFTYPE_PITCHER_RHYTHM_GOOD);
}

// The batter himself counts as well if he stands in the order; empty places are passed over.
bool GameManager::Is_skillOk_personal_leader(const Player& batter) const {
    return std::ranges::any_of(batter.GetTeam().battingOrderPlayerAry_, [](const auto& mate) {
        return mate && HasSkill(*mate, SkillData::EFFTYPE_PERSONAL_LEADER);
    });
}

bool GameManager::Is_skillOk_myTeamLose(const Player& batter) const {
    return Get_batterPlayer_scoreSub(batter) < 0 &&
           HasSkill(batter, SkillData::EFFTYPE_PERSONAL_LOSING_TO_LOSE);
}

// Without a batter at the plate there is no arm to compare, and the answer is false.
bool GameManager::Is_skillOk_vsBatterLRArm(const Player& pitcher) const {
    const auto batter = teams_[OtherSide(SideOf(pitcher))]->GetBatter();
    return batter &&
           HasSkill(pitcher, batter->IsLeftHandPlayer() ? SkillData::EFFTYPE_PITCHER_VS_LEFT_BATTER_GOOD
                                                        : SkillData::EFFTYPE_PITCHER_VS_RIGHT_BATTER_GOOD);
}

// Equal crowds favour neither side.
bool GameManager::Is_customerNum_win(const Player& player) const {
    return paramI_[PARAMI_CUSTOMERNUM1 + SideOf(player)] >
           paramI_[PARAMI_CUSTOMERNUM1 + OtherSide(SideOf(player))];
}

int GameManager::Get_batterPlayer_scoreSub(const Player& player) const {
    return LeadOf(*this, SideOf(player));
}

// Help for the club only, before its first win in the tournament, and while it leads by at most
// one run.
bool GameManager::Is_firstOneMatch_userAdvantage(const Player& player) const {
    const TournamentData* tournament = udat_->Get_matchTournamentData();
    return tournament && tournament->IsSpProc(TournamentData::SPPROCTYPE_CHALLENGER_FIRST) &&
           tournament->paramI_[TournamentData::PARAMI_MATCH_WINNUM] == 0 && SideOf(player) == CLUB &&
           LeadOf(*this, CLUB) < COMFORTABLE_LEAD;
}

bool GameManager::IsJudge_weaknessRate() const {
    return LeadOf(*this, CLUB) < COMFORTABLE_LEAD;
}

// The side must trail, but by fewer runs than it has figures on the field: with three figures, a
// deficit of 2 can be turned around and one of 3 can only be levelled.
bool GameManager::Is_reversedHomeRun_able(const Player& batter) const {
    const int deficit = -Get_batterPlayer_scoreSub(batter);
    return deficit > 0 && deficit < batter.GetTeam().offencePlayerList_.Size();
}

}  // namespace game
