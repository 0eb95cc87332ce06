/*
 * Copies the outcome of a match out of the match engine into plain values, so that a reader of the
 * record need not ask the engine again. The score can be fetched alone or as part of the whole
 * record. The batters, pitchers and players are held as pointers, so a later change to a player
 * shows through the record too.
 */
#include "game/state/tournaments/finished_match.h"

#include "game/match/game_manager.h"
#include "game/match/team.h"
#include "game/state/players/skill_data.h"

namespace game {
namespace {

/// The personalities that raise fans, assist and name value.
constexpr Array BONUS_SKILLS = {SkillData::EFFTYPE_PERSONAL_IDOL, SkillData::EFFTYPE_PERSONAL_HOT_BLOOD,
                                SkillData::EFFTYPE_PERSONAL_POLITICIAN};

}  // namespace

MatchScore MatchScore::FromEngine() {
    const GameManager& engine = GameManager::GetInstance();
    return {engine.GetScoreSum(0), engine.GetScoreSum(1)};
}

FinishedMatch FinishedMatch::FromEngine() {
    const GameManager& engine = GameManager::GetInstance();
    FinishedMatch match;
    match.score = MatchScore::FromEngine();
    match.isShort = engine.Is_shortInningGame();
    match.clubTrailed = engine.paramI_[GameManager::PARAMI_LOSING_DURING_MATCH] >= 1;
    match.mostHitsInARow = engine.Get_userTeam().paramI_[Team::PARAMI_MATCH_CONTINUEHITNUM_RECORD];
    match.batters = engine.Get_myTeam_joinBatterDataList();
    match.pitchers = engine.Get_myTeam_joinPitcherDataList();
    match.players = engine.Get_myTeam_joinPlayerDataList();
    match.pitcherOfRecord = engine.Get_winLosePitcherData();
    // A bonus lands in the slot that its skill has in BONUS_SKILLS, so reordering that array
    // changes which percentage a reader finds where.
    for (int i = 0; i < BONUS_SKILLS.Size(); ++i) {
        if (engine.Is_equipSkillData_matchJoinMember(BONUS_SKILLS[i])) {
            match.bonusPercents[i] = SkillData::Get_skillValue(BONUS_SKILLS[i]);
        }
    }
    return match;
}

}  // namespace game
