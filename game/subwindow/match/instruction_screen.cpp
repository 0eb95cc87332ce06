/*
 * Runs the window in which the coach gives one of three orders to the batter or, when the club is
 * in the field, to the pitcher. Update drives a phase that slides the panel in, waits for a
 * choice, cheers the order, slides out, fades and pops the window. Decide sends a choice to
 * Instruct directly, or through BuyAura when it costs assist points. The focus player is looked up
 * anew on every call, so a substitution made in the edit window takes effect at once; the offered
 * pitch is stored and has to be renewed by OfferPitch.
 */
#include "game/subwindow/match/instruction_screen.h"

#include <utility>

#include "game/match/game_manager.h"
#include "game/match/rodovovi_match_form.h"
#include "game/match/team.h"
#include "game/state/players/throw_ball_data.h"
#include "game/subwindow/match/match_day.h"
#include "game/subwindow/match/match_screens.h"

namespace game {
namespace {

using namespace match_kit;

// Extra updates of DECIDED when an aura was bought.
constexpr int AURA_TIME = 20;
constexpr int BONUS_INTERVAL = 4;
/// By instruction: the player turns to its button.
constexpr Array<int, 3> FACING = {Player::DIRECT_UP_LEFT, Player::DIRECT_UP, Player::DIRECT_UP_RIGHT};

GameManager& Match() {
    return GameManager::GetInstance();
}

}  // namespace

bool InstructionScreen::ClubBats() {
    return Match().GetOffenceTeam().IsUserTeam();
}

Player& InstructionScreen::FocusPlayer() {
    if (ClubBats()) return Require(Match().GetOffenceTeam().GetBatter().get());
    return Require(Match().GetDeffenceTeam().deffencePlayerAry_[GameManager::POSITION_PITCHER]);
}

PlayerData& InstructionScreen::FocusData() {
    return Require(FocusPlayer().GetPlayerData());
}

// The events follow one another, so instruction 1 gives the first and 2 the next. Instruction 0
// has none and must not be passed.
int InstructionScreen::ExplanationOf(int instruction) {
    const int first =
        ClubBats() ? AppData::EVENT_INIT_DIGESTDIRECT_BATTER1 : AppData::EVENT_INIT_DIGESTDIRECT_PITCHER1;
    return first + instruction - STDM_SELECT_01_MATCH2;
}

bool InstructionScreen::IsAvailable(int instruction) const {
    if (instruction == STDM_SELECT_00_MATCH1) return true;
    // Besides the price, the player must not already have this aura or a stronger one: with aura 1
    // active, only instruction 2 can still be bought.
    return ASSIST_COST[instruction] <= Assist() && FocusData().Get_matchAuraId() < instruction;
}

int InstructionScreen::LowAssistBonus() const {
    // Only for a club that cannot afford even the cheaper aura, and only when the window was
    // opened from the digest.
    if (Assist() >= ASSIST_COST[STDM_SELECT_01_MATCH2] || form_.value1_ != RodovoviMatchForm::STATE_DIGEST)
        return 0;
    // 1 point when the club leads, 3 when it is level or behind.
    return Match().GetScoreSum(OPPONENT_SIDE) < Match().GetScoreSum(CLUB_SIDE) ? 1 : 3;
}

void InstructionScreen::Init() {
    if (!ClubBats()) OfferPitch();
    Match().paramI_[GameManager::PARAMI_COACHDIRECT_CONFIRM] = 1;
}

void InstructionScreen::OfferPitch() {
    pitcher_ = &FocusData();
    pitch_ = &FocusData().GetBattingThrowBallData(FocusPlayer(), true);
    // The match gets the ID of the same pitch that the button names; the two must change together.
    Match().paramI_[GameManager::PARAMI_STDM_THROWBALLDATAID] = pitch_->id_;
}

void InstructionScreen::Update() {
    // Taking the pointer out clears editor_, so the result of the edit window is applied only
    // once.
    const auto editor = std::exchange(editor_, nullptr);
    if (editor && editor->result_ == AppData::RESULT_OK) {
        Match().Update_edit_changePosition(true);
        // A reliever sent in from here throws his own pitches, not those of the one he replaced.
        if (!ClubBats() && &FocusData() != pitcher_) OfferPitch();
    }
    if (form_.frame_ == 1) Match().Proc_matchChangeBgm(GameManager::CHANGEBGMPLACE_SCENE_TO_FULL);
    if (meterCnt_ > 0) --meterCnt_;
    ++phase_.count;
    FollowSelection();

    if (phase_.state == CHOOSE) {
        if (DecidePressed()) {
            Decide();
        } else if (BackPressed()) {
            BackOut();
        }
    } else if (phase_.state != END) {
        // Only the state DECIDED is lengthened, and only after a purchase.
        const int extra = phase_.state == DECIDED && auraBought_ ? AURA_TIME : 0;
        if (phase_.count >= STDM_ANIME[phase_.state] + extra) NextState();
    }
}

void InstructionScreen::FollowSelection() {
    ++selection_.count;
    if (hopCnt_ > 0) --hopCnt_;
    if (form_.select_ == selection_.state) return;
    selection_.Enter(form_.select_);
    hopCnt_ = JUMPTIME;
    // The edit and help entries lie beyond the table, so there the player keeps facing as before.
    if (form_.select_ < INSTRUCTION_NUM) facing_ = FACING[form_.select_];
}

void InstructionScreen::NextState() {
    phase_.Next();
    // Coach messages open only if no tutorial ran, so the two never pile up.
    if (phase_.state == CHOOSE && !RunTutorials()) OpenCoachMessages();
    if (phase_.state == SLIDE_OUT) SubForm::RemoveEffect();
    if (phase_.state == END) {
        Match().Change_cameraMoveType(GameManager::MATCHINFOTYPE_AUTO);
        form_.Pop();
    }
}

// Runs at most one event and tells whether it did. A chance settles the matter alone: pinch and
// fatigue are not looked at then.
bool InstructionScreen::RunTutorials() {
    if (Match().IsUserChance()) {
        const int order = FocusPlayer().paramI_[Player::PARAMI_BATTINGORDER] + 1;
        if (RunEventOnce(
                AppData::EVENT_INIT_SUBWINDOW_DIGEST_TO_MAIN_CHANCE,
                std::to_string(order) + "\t" + FocusData().GetName1() + "\t" + FocusData().GetHonorific())) {
            return true;
        }
        return Assist() >= ASSIST_COST[STDM_SELECT_02_MATCH3] &&
               RunEventOnce(AppData::EVENT_INIT_DIGEST_SCENE_AURA1, "パワー全開!!");
    }
    if (Match().IsUserPinch() && RunEventOnce(AppData::EVENT_INIT_SUBWINDOW_DIGEST_TO_MAIN_PINCH))
        return true;
    return !ClubBats() && FocusData().Is_tired(true) &&
           RunEventOnce(AppData::EVENT_INIT_STAMINA_SWEAT_INSTRUCTION,
                        FocusData().GetFullName() + "\t" + FocusData().GetHonorific());
}

void InstructionScreen::OpenCoachMessages() {
    // Each goes directly above this window, and so under the one before it.
    const int pages = Match().IsUserPinch() ? 1 : 2;
    for (int page = 0; page < pages; ++page) {
        const std::string text = Match().Get_digestSceneMsg(page);
        if (text.empty()) continue;
        form_.Push(
            SubForm::MakeTalkForm2(text, {}, SubForm::TALK_CHARATYPE_HISHO, 0, SubForm::SPPROCTYPE_CHEER));
    }
}

void InstructionScreen::Decide() {
    const int entry = form_.select_;
    switch (entry) {
        case STDM_SELECT_00_MATCH1: return Instruct(entry);
        case STDM_SELECT_01_MATCH2:
        case STDM_SELECT_02_MATCH3:
            if (BuyAura(entry)) Instruct(entry);
            return;
        case STDM_SELECT_06_MATCH2_EXPLAIN: RunEventOnce(ExplanationOf(STDM_SELECT_01_MATCH2)); return;
        case STDM_SELECT_07_MATCH3_EXPLAIN: RunEventOnce(ExplanationOf(STDM_SELECT_02_MATCH3)); return;
        case STDM_SELECT_04_TIME: editor_ = OpenWindow(form_, SubForm::TYPE_PLAYER_EDIT_FROM_MATCH); return;
    }
}

bool InstructionScreen::BuyAura(int instruction) {
    const int cost = ASSIST_COST[instruction];
    // Too few points bring up the notice, and the check below then refuses. An aura already active
    // is refused without one.
    if (Assist() < cost) apdat_.ExecEvent(AppData::EVENT_NOT_ASSIST);
    if (!IsAvailable(instruction)) return false;
    meterCnt_ = METERANIME_TIME;
    // Read before the points are taken, or the meter would start from the reduced value.
    meterStart_ = Assist();
    meterEnd_ = meterStart_ - cost;
    udat_.Add_teamParam(UserData::TEAMPARAMID_ASSIST, -cost);
    FocusData().Start_matchAura(instruction);
    apdat_.PlaySe(RESSOUND_SND_SE_AURA);
    auraBought_ = true;
    return true;
}

void InstructionScreen::Instruct(int instruction) {
    const int first = ClubBats() ? GameManager::DIGESTINSTRUCTION_ID_BATTER_00_NORMAL
                                 : GameManager::DIGESTINSTRUCTION_ID_PITCHER_00_NORMAL;
    Match().Change_digestInstructionState(GameManager::DIGESTINSTRUCTION_STATE_INSTRUCTION,
                                          first + instruction);

    // A reference, so that setting it below is remembered in the player's data and the bubble
    // appears once.
    int& bubbleShown = FocusData().paramI_[PlayerData::PARAMI_AURA_FUKIDASHI];
    if (FocusData().Get_matchAuraId() != PlayerData::AURAID_NONE && bubbleShown == 0) {
        FocusPlayer().Regist_charaFukidashi_player(ClubBats() ? Player::FUKIDASHI_PLAYER_AURA_BATTER
                                                              : Player::FUKIDASHI_PLAYER_AURA_PITCHER);
        bubbleShown = 1;
    }

    const int bonus = instruction == STDM_SELECT_00_MATCH1 ? LowAssistBonus() : 0;
    // One pair of effects for each point of the bonus, started 4 apart: a bonus of 3 uses 0, 4 and
    // 8.
    for (int i = 0; i < bonus; ++i) {
        AddAssistEffect(ViewCenter() - 61, 128, BONUS_INTERVAL * i);
        SubForm::AddEffectAnime(AppData::EFID_ADD_ASSIST, 0, 0, BONUS_INTERVAL * i, 1);
    }
    phase_.Enter(DECIDED);
}

// Leaves without an order: the match form returns to the state it was in, and the window goes at
// once, without sliding out.
void InstructionScreen::BackOut() {
    Match().OnFlag(GameManager::FLAG_RESERVE_NEXTBATTER_WAIT);
    Require(apdat_.frmRodovoviMatch_).ChangeState(form_.value1_);
    form_.Pop();
}

std::unique_ptr<SubScreen> MakeInstructionScreen(SubForm& form) {
    return std::make_unique<InstructionScreen>(form);
}

}  // namespace game
