// The four umpires and their calls, and the managers' calls to the message feed.
#include "framework/io/resource_manager.h"
#include "game/match/ball.h"
#include "game/match/match_rules.h"
#include "game/shell/app_data.h"
#include "game/world/game_util.h"
#include "game/world/map.h"
#include "resources/rodovovi_referee.h"

namespace game {
namespace {

using namespace rules;

// Stands for no logo or sound in CALL_EFFECTS, and for no side or position in the ball's record of
// its receiver.
constexpr int NONE = -1;
/// Engine steps for which a call's gesture is held.
constexpr int CALL_TIME = 30;

/// Where an umpire stands, from his base, and how he faces for the pitch.
struct Post {
    Vector3D offset;
    int direct8, direct4;
};

// Indexed by base number, as is Map::GetPosFromBase, so the rows must stay in that order.
constexpr Array<Post, GameManager::BASE_MAX> POSTS = {
    {{-70, 0, -70}, Player::DIRECT_RIGHT, Player::DIRECT_DOWN_RIGHT},
    {{180, 0, -20}, Player::DIRECT_UP_LEFT, Player::DIRECT_UP_LEFT},
    {{90, 0, 90}, Player::DIRECT_LEFT, Player::DIRECT_DOWN_LEFT},
    {{-20, 0, 180}, Player::DIRECT_DOWN_LEFT, Player::DIRECT_DOWN_LEFT}};

// What a call sets off besides the gesture and the speech bubble.
struct CallEffects {
    int logo, sound;
    bool goesToFeed;
};

/// By Player::REFEREECALL_.
constexpr Array<CallEffects, 12> CALL_EFFECTS = {
    {GameManager::DISPLOGOIDX_OUT, RESSOUND_SND_SE_UMPIRE_OUT, true},        // out
    {NONE, RESSOUND_SND_SE_UMPIRE_SAFE, false},                              // safe
    {NONE, NONE, true},                                                      // time
    {GameManager::DISPLOGOIDX_PLAYBALL, NONE, true},                         // play ball
    {GameManager::DISPLOGOIDX_FOUL, RESSOUND_SND_SE_UMPIRE_FOUL, false},     // foul
    {NONE, RESSOUND_SND_SE_UMPIRE_STRIKE, false},                            // strike
    {NONE, RESSOUND_SND_SE_UMPIRE_BALL, false},                              // ball
    {GameManager::DISPLOGOIDX_OUT, RESSOUND_SND_SE_UMPIRE_OUT, true},        // strike-out
    {NONE, NONE, false},                                                     // walk
    {NONE, NONE, false},                                                     // hit by pitch
    {GameManager::DISPLOGOIDX_CHANGE, RESSOUND_SND_SE_UMPIRE_CHANGE, true},  // change of sides
    {GameManager::DISPLOGOIDX_GAMESET, NONE, true},                          // game set
};

bool IsChangeOfSidesCall(const GameManager::ResultMsg& message) {
    return message[GameManager::DIGESTRESULTMSGIDX_FUKIDASHI_TYPE] == Player::FUKIDASHI_REFEREE_TERNCHANGE;
}

/// Whoever holds the ball or, while it is in the air, is to receive it; null for nobody.
std::shared_ptr<Player> WhoHasTheBall(const GameManager& match, const Ball& ball) {
    if (const auto holder = ball.havePlayer_.lock()) return holder;
    // Both numbers are checked before the lookup, since -1 is no valid index into the teams or the
    // positions.
    const int side = ball.paramI_[Ball::PARAMI_MOVE_TEAM];
    const int position = ball.paramI_[Ball::PARAMI_MOVE_GOCHARA];
    return side == NONE || position == NONE ? nullptr : match.teams_[side]->deffencePlayerAry_[position];
}

// The fielder covering the base must be the one who has the ball or is to receive it; with no
// cover or no receiver there is no play.
bool IsPlayAtBase(const GameManager& match, int base) {
    const auto cover = match.GetDeffenceTeam().GetBaseCoverPlayer(base);
    const auto receiver = WhoHasTheBall(match, Require(match.GetBall()));
    return cover && receiver && cover->IsSamePositionPlayer(*receiver);
}

void DrawUmpireSprite(Graphics& g, int x, int y, int img, int seb, int frame) {
    AppData& apdat = AppData::GetInstance();
    const ResourceManager& umpires = Require(apdat.resRodovoviReferee_);
    // Drawn first so that the umpire stands on top of his shadow.
    Player::Draw_shadow(g, x, y);
    apdat.DrawSeb(g, x, y, umpires.GetSeb(seb), umpires.GetImage(img), frame);
}

}  // namespace

std::shared_ptr<Player> GameManager::Generate_referee() {
    const auto umpire = std::make_shared<Player>();
    umpire->refereeP_[Player::REFEREEP_BASEID] = FirstFreeNumber(
        refereeList_, [](const Player& other) { return other.refereeP_[Player::REFEREEP_REFEREEID]; });
    umpire->paramI_[Player::PARAMI_CHARATYPE] = Player::CHARATYPE_REFEREE;
    refereeList_.Add(umpire);
    return umpire;
}

// `baseId` must be a row of POSTS. It becomes both the umpire's number and his base, and the state
// change starts him in the set position with a fresh count.
void GameManager::SetInfo_referee(Player& referee, int baseId) {
    referee.pos_ = Map::GetPosFromBase(baseId);
    referee.pos_.Add(POSTS[baseId].offset);
    referee.refereeP_[Player::REFEREEP_REFEREEID] = referee.refereeP_[Player::REFEREEP_BASEID] = baseId;
    referee.ChangeRefereeState(Player::REFEREESTATE_SETUP, 0);
}

// The umpire nearest to `pos` makes the call, the earlier one in the list on a tie. With no
// umpires nothing happens, neither sound nor logo nor message. The call number must be from 0 to
// 11, as it indexes CALL_EFFECTS. An out, for example, brings a logo, a sound and a feed message,
// while a safe brings only a sound.
void GameManager::Call_referee(int refereeCallId, const Vector3D& pos) {
    if (refereeList_.IsEmpty()) return;
    Player& umpire = **std::ranges::min_element(refereeList_, {}, [&](const auto& candidate) {
        return GameUtil::GetLenFrom2Pos(candidate->pos_, pos);
    });
    // Keeps the call number as the state's value, from which Update_referee picks the gesture.
    umpire.ChangeRefereeState(Player::REFEREESTATE_CALL, refereeCallId);
    const int row = Player::REFEREECALL_FUKIDASHI[refereeCallId];
    // Picked once, so that the bubble and the feed show the same line.
    const int line = GameUtil::Random(Player::GetFukidashiLines(row).Size());
    umpire.Regist_charaFukidashi(row, line, 0);

    const CallEffects effects = CALL_EFFECTS[refereeCallId];
    if (effects.goesToFeed) {
        Regist_digestResultMsg_fukidashi(DIGESTRESULTMSGFUKIDASHI_CHARA_REFEREE, row, line,
                                         Player::REFEREECALL_SEB[refereeCallId], nullptr, false);
    }
    if (effects.logo != NONE) Start_logo(effects.logo);
    if (effects.sound != NONE) apdat_->PlaySe(effects.sound);
}

// Does nothing while the call's message is still in the feed. This depends on the call's row in
// CALL_EFFECTS sending it there, as the feed is the only place looked at.
void GameManager::Add_callReferee_ternChange() {
    if (!IsExist_callReferee_ternChange())
        Call_referee(Player::REFEREECALL_TERNCHANGE, Require(GetBall()).pos_);
}

bool GameManager::IsExist_callReferee_ternChange() const {
    return std::ranges::any_of(digestResultMsgList_, IsChangeOfSidesCall) ||
           std::ranges::any_of(digestResultMsgListStock_, IsChangeOfSidesCall);
}

// Once the messages are gone, Add_callReferee_ternChange can make the call again.
void GameManager::Clear_callReferee_ternChange() {
    digestResultMsgList_.RemoveIf(IsChangeOfSidesCall);
    digestResultMsgListStock_.RemoveIf(IsChangeOfSidesCall);
}

void GameManager::Call_manager(int managerCallId, Player* player) {
    const auto say = [&](int row, bool isOpponent) {
        Regist_digestResultMsg_fukidashi(DIGESTRESULTMSGFUKIDASHI_CHARA_MANAGER, row, 0, 0, player,
                                         isOpponent);
    };
    // The calls for a run are silent: the run's own message tells it.
    if (managerCallId == MANAGERCALL_ATBATIN) {
        // The player may be null here, and the message then counts as not the opponent's.
        say(Player::FUKIDASHI_MANAGER_ATBATIN, player && SideOf(*player) == OPPONENT);
    } else if (managerCallId == MANAGERCALL_INNING_START) {
        say(Player::FUKIDASHI_MANAGER_INNING_START, Get_inningTern() == OPPONENT);
    }
}

// Pose and facing are chosen separately: a call or the state of play sets the pose, while the
// facing is updated even during a call.
void Player::Update_referee() {
    Update_common();
    ++refereeP_[REFEREEP_STATECNT];
    const GameManager& match = *gameManager_;
    const int base = refereeP_[REFEREEP_BASEID];
    const bool isBeforePlay = match.IsUnderStep(GameManager::STEP_MAIN_P20_MAIN_DEFFENCE, false);

    if (refereeP_[REFEREEP_STATE] == REFEREESTATE_CALL) {
        ChangeSeb(REFEREECALL_SEB[refereeP_[REFEREEP_STATEVALUE1]]);
        // The count was raised before this test, so the gesture is set on updates 1 to 30 and the
        // next update takes a normal pose again.
        if (refereeP_[REFEREEP_STATECNT] >= CALL_TIME) ChangeRefereeState(REFEREESTATE_SETUP, 0);
    } else {
        ChangeSeb(isBeforePlay || IsPlayAtBase(match, base) ? SEB_REFEREE_SETUP : SEB_REFEREE_WALK);
    }

    if (isBeforePlay) {
        ChangeDirect8(POSTS[base].direct8);
        ChangeDirect4(POSTS[base].direct4);
    } else if (match.IsStep(GameManager::STEP_MAIN_P41_TERNCHANGE)) {
        SetDirectFrom2Pos(pos_, Map::GetPosFromBase(GameManager::BASE_HOME));
    } else {
        SetDirectFrom2Pos(pos_, Require(match.GetBall()).posShadow_);
    }
}

// Restarts the count, so a new call made during a gesture is held for the full time again.
void Player::ChangeRefereeState(int refereeState, int stateValue) {
    refereeP_[REFEREEP_STATE] = refereeState;
    refereeP_[REFEREEP_STATECNT] = 0;
    refereeP_[REFEREEP_STATEVALUE1] = stateValue;
}

void Player::Draw_referee(Graphics& g, int ox, int oy, int img, int seb, int frame) {
    constexpr int BUBBLE_DROP = 6;
    DrawUmpireSprite(g, ox, oy, img, seb, frame);
    // Drawn after the umpire so that the bubble lies over him.
    Draw_fukidashi(g, ox, oy + BUBBLE_DROP);
}

void Player::Draw_subWindow_referee(Graphics& g, int ox, int oy, int sebId, int cnt, int direct8) {
    constexpr Array<int, 4> SWAY = {0, 1, 0, 2};
    constexpr int TICKS_PER_FRAME = 4, FRAMES_PER_FACING = 3;
    // Animations other than the two below use the facing itself as the frame.
    int frame = direct8;
    if (sebId == SEB_REFEREE_WALK || sebId == SEB_REFEREE_SETUP) {
        // Each facing has three frames, and SWAY runs through them at four ticks an entry, a cycle
        // of 16. With facing 2 and count 13, 13 / 4 is 3 and SWAY[3] is 2, giving frame 3 * 2 + 2
        // = 8.
        frame = FRAMES_PER_FACING * direct8 + SWAY[cnt / TICKS_PER_FRAME % SWAY.Size()];
    }
    // The set position's moving frames are kept in the running animation.
    const int seb = sebId == SEB_REFEREE_SETUP ? SEB_REFEREE_RUN : sebId;
    DrawUmpireSprite(g, ox, oy, RESRODOVOVIREFEREE_IMG_UMPIRE0, seb, frame);
}

}  // namespace game
