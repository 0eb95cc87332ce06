// What the manager tells the coach before an instruction, and whom the instruction benefits.
#include <fmt/format.h>

#include "framework/base/string_util.h"
#include "game/match/base_runners.h"
#include "game/match/game_manager.h"
#include "game/shell/app_data.h"
#include "game/shell/my_config.h"
#include "game/shell/my_form_base.h"
#include "game/state/players/player_data.h"
#include "game/state/players/player_personality_data.h"
#include "game/state/players/skill_data.h"
#include "game/world/game_util.h"

namespace game {
namespace {

// Builds the two pages of text shown before an instruction, then tells which player the chosen
// instruction works for. Get_digestSceneMsg picks the page: the situation page joins an inning
// header to a chance, pinch or pitch-count line, and the batter page joins a drawn introduction to
// a cheer. Both are written from the user's team's point of view, and the batter page is empty
// while that team fields. The instruction itself lives in two slots of paramI_:
// Change_digestInstructionState writes them, and Get_digestInstructTarget and
// Is_digestInstruct_getBonus read them to find the batter or pitcher concerned.
constexpr int PAGE_SITUATION = 0;
constexpr int PAGE_BATTER = 1;
/// From this many pitches on, the manager tells the count.
constexpr int PITCH_COUNT_WORTH_TELLING = 6;
/// The recent average, in thousandths, of a batter in form.
constexpr int IN_FORM_AVERAGE = 350;

// The values index DIGESTSCENEMSG_BATTER_RATE, so a new kind needs a weight at the same place, and
// DIGESTSCENEMSG_BATTER_MAX must stay last because it gives that table its size.
enum IntroductionKind {
    DIGESTSCENEMSG_BATTER00_CONDITION,
    DIGESTSCENEMSG_BATTER01_PERSONALITY,
    DIGESTSCENEMSG_BATTER02_SCHOOLYEAR,
    DIGESTSCENEMSG_BATTER03_CAPTAIN,
    DIGESTSCENEMSG_BATTER04_SKILL,
    DIGESTSCENEMSG_BATTER_MAX
};

// Weights in the order of IntroductionKind, the 40 being the captain's. Get_digestSceneMsg_batter1
// works on a copy and sets the kinds that don't fit the batter to 0.
constexpr Array<int, DIGESTSCENEMSG_BATTER_MAX> DIGESTSCENEMSG_BATTER_RATE = {10, 10, 10, 40, 10};

constexpr Array DIGESTSCENEMSG_BATTER2 = {"きっと打ってくれるはずです!", "みんなで応援しましょう!",
                                          "ここは得点したいですね!",     "期待しましょう!!",
                                          "練習の成果を見せましょう!",   "フレーフレー<0>!",
                                          "監督、指示をお願いします!",   "めざせホームラン!",
                                          "頑張ってもらいましょう!",     "私達の力を見せつけましょう!",
                                          "ヒットを繋げたいですね!"};

constexpr Array DIGESTSCENEMSG_PITCHER1 = {"きっと守ってくれます!",
                                           "びしっと抑えましょう!",
                                           "ファイトです!!",
                                           "ここはふんばりどころですよ!",
                                           "<0>選手にまかせましょう!!",
                                           "フレーフレー<0>!",
                                           "<0>選手ならやってくれます!",
                                           "ここで守り切れたらかっこいいですね!",
                                           "監督、指示をお願いします!",
                                           "勝敗を見守りましょう。",
                                           "「バッチ来い」の精神です!",
                                           "<0>選手、ガンバ!"};

// The name is passed with whichever line is drawn. Lines without <0> have no place for it, so both
// kinds can stand in one list.
std::string Encourage(Span<const char*> lines, const PlayerData& student) {
    return MyFormBase::LT(lines[GameUtil::Random(lines.Size())], student.GetName1());
}

std::string Get_digestSceneMsg_pitcher1(const PlayerData& pitcher) {
    return Encourage(DIGESTSCENEMSG_PITCHER1, pitcher);
}

std::string Get_digestSceneMsg_batter2(const PlayerData& batter) {
    return Encourage(DIGESTSCENEMSG_BATTER2, batter);
}

/// `key` is the word as the text table has it, with its colour left open.
std::string Label(const char* japanese, const char* key) {
    // The closing tag is added after the lookup because the key ends with its colour open, and the
    // position tag is stripped from the translated text. A key "<po=m><co=0064ff>X" that the table
    // returns unchanged becomes "<co=0064ff>X</co>".
    return MyFormBase::Jp() ? japanese : StringUtil::Replace(MyFormBase::LT(key) + "</co>", "<po=m>", "");
}

/// What a hit would bring the side at bat; null when it is just a run.
const char* StakeOfAHit(const GameManager& match, const BaseRunners& runners) {
    const int side = match.Get_inningTern();
    // A negative lead means that the side at bat is behind. The sides are 0 and 1, so 1 - side is
    // the other one.
    const int runs = match.GetScoreSum(side), lead = runs - match.GetScoreSum(1 - side);
    const int scoring = runners.InScoringPosition();
    // Without a runner in scoring position there is no stake to name, and both callers fall back
    // on wording of their own.
    if (scoring == 0) return nullptr;
    if (lead > 0) return "追加点の<0>です。";
    if (lead == 0) {
        if (runs == 0) return "先制点の<0>です。";
        // A tie with runs on the board is judged by the score when the inning began. From 2-3 to
        // 3-3 the side has just caught up, so the next run counts as a turnaround; if it was
        // already 3-3, the run merely takes the lead.
        const auto runsAtStart = [&](int of) {
            return match.paramI_[GameManager::PARAMI_INNINGSTART_SCORE1 + of];
        };
        return runsAtStart(side) < runsAtStart(1 - side) ? "逆転の<0>です。" : "勝ち越しの<0>です。";
    }
    // Counts each runner in scoring position as one run. With two of them, a side one behind gets
    // -1 + 2 = 1, a turnaround; two behind gives 0, a tie; three behind gives -1, so no stake is
    // named.
    if (lead + scoring > 0) return "1打逆転の<0>です。";
    return lead + scoring == 0 ? "同点の<0>です。" : nullptr;
}

std::string ChanceLine(const GameManager& match) {
    const BaseRunners runners(match.GetOffenceTeam());
    const char* stake = StakeOfAHit(match, runners);
    // Counted for side 0, so it is positive when side 1 is ahead.
    const int deficit = match.GetScoreSum(1) - match.GetScoreSum(0);
    // A home run scores the runners and the batter, so as many runners as runs behind are enough:
    // three behind with three on brings four runs. The test for a positive deficit keeps this line
    // out of ties and leads.
    if (!stake) stake = deficit > 0 && runners.count >= deficit ? "ﾎｰﾑﾗﾝで逆転です!" : "得点の<0>です。";
    return MyFormBase::LT(stake, Label("<co=0064FF>チャンス</co>", "<po=m><co=0064ff>チャンス"));
}

// The stake is still that of the side at bat, so the fielding user reads what the opponents stand
// to gain. Without one, the line speaks of a run given up.
std::string PinchLine(const GameManager& match) {
    const char* stake = StakeOfAHit(match, BaseRunners(match.GetOffenceTeam()));
    return MyFormBase::LT(stake ? stake : "失点の<0>です。",
                          Label("<co=FF032D>ピンチ</co>", "<po=m><co=FF032D>ピンチ"));
}

std::string SituationPage(const GameManager& match) {
    const bool bats = match.Get_userTeam().IsOffenceTern();
    // Innings are counted from 0, so inning 2 reads as the third.
    const std::string header = MyFormBase::LT("<0>回", match.Get_inning() + 1) +
                               MyFormBase::LT(bats ? "表の攻撃" : "裏の守り") + MyFormBase::LT("、") +
                               MyFormBase::LT("<0>。", match.Get_situation_outBaseInfo(false)) + "<br>";
    if (match.IsUserChance()) return header + ChanceLine(match);
    // Past this point the user's team is fielding, which is why its pitcher can be asked for.
    if (bats) return header;

    const PlayerData& pitcher = *Require(match.Get_userTeam().GetPitcher()).GetPlayerData();
    if (match.IsUserPinch()) return header + PinchLine(match) + "<br>" + Get_digestSceneMsg_pitcher1(pitcher);
    const int pitches = pitcher.todayRecord_[PlayerData::MATCHRECORD_PITCHER_THROWNUM];
    if (pitches < PITCH_COUNT_WORTH_TELLING) return header + MyFormBase::LT("しまっていこー!");
    // LT takes one argument here, and the tab separates the value for <0> from the one for <1>.
    return header +
           MyFormBase::LT("<0>選手の投球数は<1>球です。", fmt::format("{}\t{}", pitcher.GetName1(), pitches));
}

// Pools at-bats and hits over the recent records before dividing, so a record with many at-bats
// weighs more. 7 hits in 20 give 350 and count as in form; 6 in 18 give 333 and don't. A batter
// without at-bats is not in form, which also avoids dividing by zero.
bool IsInForm(const PlayerData& batter) {
    int atBats = 0, hits = 0;
    for (const auto& record : batter.allRecord_recent_) {
        atBats += record[PlayerData::ALLRECORD_BATTER_BATTINGNUM];
        hits += record[PlayerData::ALLRECORD_BATTER_HITNUM];
    }
    return atBats > 0 && hits * 1000 / atBats >= IN_FORM_AVERAGE;
}

/// One of the batter's skills that are worth a mention, or null.
const SkillData* PickNotableSkill(const PlayerData& batter) {
    Vector<const SkillData*> notable;
    for (const int id : batter.skillSlot_) {
        // The id is used as an index into the skill table, so negative ones have to be passed over
        // first.
        if (id < 0) continue;
        const SkillData& skill = AppData::GetInstance().skillData_[id];
        if (skill.Check(SkillData::FLAG_DIGESTMSG_COMMENT_SKILL)) notable.Add(&skill);
    }
    return notable.IsEmpty() ? nullptr : notable[GameUtil::Random(notable.Size())];
}

// The skill may be set although another kind was drawn; Introduce reads it just for the skill
// kind.
struct Introduction {
    int kind;
    const SkillData* skill;
};

Introduction Get_digestSceneMsg_batter1(const PlayerData& batter) {
    // Any value but -1 forces the personality introduction, before any draw is made.
    if (MyConfig::DEBUG_CH_PERSONALITY_STR != -1) return {DIGESTSCENEMSG_BATTER01_PERSONALITY, nullptr};
    const SkillData* skill = PickNotableSkill(batter);
    // Personality and school year keep their weights for every batter, so the total never falls
    // below 20 and there is always something to draw from.
    auto weights = DIGESTSCENEMSG_BATTER_RATE;
    if (!IsInForm(batter)) weights[DIGESTSCENEMSG_BATTER00_CONDITION] = 0;
    if (!batter.Is_captainData()) weights[DIGESTSCENEMSG_BATTER03_CAPTAIN] = 0;
    if (!skill) weights[DIGESTSCENEMSG_BATTER04_SKILL] = 0;
    return {GameUtil::GetAryRateIndex2(weights), skill};
}

// Gives the words that stand right before the batter's name. Without a personality it is empty and
// the sentence runs straight on to the name; English needs a space in between.
std::string Epithet(const PlayerPersonalityData* personality) {
    if (!personality) return "";
    const char* connective =
        PlayerPersonalityData::SCENEDIGESTMSG_CONNECTIONTYPE_STR[personality->sceneDigestMsg_connectionType_];
    return (MyFormBase::Jp() ? personality->name_ : personality->str_matchUse_) + MyFormBase::LT(connective) +
           (AppData::IsLanguageEnglish() ? " " : "");
}

std::string Introduce(const PlayerData& batter) {
    const auto [kind, skill] = Get_digestSceneMsg_batter1(batter);
    switch (kind) {
        case DIGESTSCENEMSG_BATTER00_CONDITION: return MyFormBase::LT("最近調子のいい");
        case DIGESTSCENEMSG_BATTER01_PERSONALITY: return Epithet(batter.Get_playerPersonalityData());
        case DIGESTSCENEMSG_BATTER02_SCHOOLYEAR:
            // Each school year is a text of its own, "1年生の" (untranslated here), so that the English can
            // say "first-year".
            return MyFormBase::LT(fmt::format("{}年生の", batter.paramI_[PlayerData::PARAMI_SCHOOLYEAR]));
        case DIGESTSCENEMSG_BATTER03_CAPTAIN: return MyFormBase::LT("<co=0064FF>キャプテン</co>の");
        // Reached for the skill kind, whose weight is 0 when no skill was found. A new kind
        // without a case of its own would land here too and need a skill.
        default: return MyFormBase::LT("<co=0064FF><0></co>の", Require(skill).name_);
    }
}

std::string BatterPage(const Team& club) {
    if (!club.IsOffenceTern()) return "";
    const Player& batter = Require(club.GetBatter());
    const PlayerData& student = *batter.GetPlayerData();
    // The batting order is stored from 0, so the leadoff batter's 0 is told as 1.
    const int place = batter.paramI_[Player::PARAMI_BATTINGORDER] + 1;
    std::string page =
        MyFormBase::LT("ﾊﾞｯﾀｰは", place) + MyFormBase::LT("<0>番、", place) + Introduce(student);
    page += MyFormBase::LT("<0>選手です。<br>", student.GetFullName());
    return page + Get_digestSceneMsg_batter2(student);
}

}  // namespace

// Any page number other than these two gives an empty text.
std::string GameManager::Get_digestSceneMsg(int page) {
    if (page == PAGE_SITUATION) return SituationPage(*this);
    return page == PAGE_BATTER ? BatterPage(Get_userTeam()) : "";
}

// Leaving out the id changes the state alone and keeps the instruction chosen earlier.
void GameManager::Change_digestInstructionState(int state, std::optional<int> digestInstructionId) {
    paramI_[PARAMI_DIGEST_INSTRUCTION_STATE] = state;
    if (digestInstructionId) paramI_[PARAMI_DIGEST_INSTRUCTION_ID] = *digestInstructionId;
}

std::shared_ptr<Player> GameManager::Get_digestInstructTarget() const {
    if (paramI_[PARAMI_DIGEST_INSTRUCTION_STATE] == DIGESTINSTRUCTION_STATE_NONE) return nullptr;
    const int id = paramI_[PARAMI_DIGEST_INSTRUCTION_ID];
    // Relies on the order of the ids: the batter's start at 0, the pitcher's follow from
    // DIGESTINSTRUCTION_ID_PITCHER_00_NORMAL, and DIGESTINSTRUCTION_ID_PITCHER_02_AURA is the
    // last. An id added after it gets no target until this bound moves.
    if (id < 0 || id > DIGESTINSTRUCTION_ID_PITCHER_02_AURA) return nullptr;
    return id >= DIGESTINSTRUCTION_ID_PITCHER_00_NORMAL ? GetDeffenceTeam().GetPitcher()
                                                        : GetOffenceTeam().GetBatter();
}

bool GameManager::Is_digestInstruct_getBonus(const Player& player, int digestInstructionId) const {
    if (paramI_[PARAMI_DIGEST_INSTRUCTION_ID] != digestInstructionId) return false;
    const auto target = Get_digestInstructTarget();
    // Compares addresses, so it must be the very same Player object. With no target the pointer is
    // null and matches nobody.
    return target.get() == &player;
}

}  // namespace game
