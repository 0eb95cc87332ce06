// The record of a pitch that the digest replays, and the poses in which it shows the figures.
#include <algorithm>

#include "game/match/ball.h"
#include "game/match/game_manager.h"
#include "game/match/team.h"
#include "game/subwindow/core/window_figures.h"
#include "game/world/map.h"

namespace game {
namespace {

using RecordSlot = GameManager::BattingRecord::value_type;

// Marks both ids of a slot without a player, so that Load_battingRecord skips it.
constexpr int NOBODY = -1;
/// A figure's drawing id is its player id plus this much per side.
constexpr int DRAW_ID_PER_SIDE = 100;

// A direction in both forms that GetCharaAnimeData takes. The entries here use diagonals for
// direct4, even where direct8 is straight.
struct Facing {
    int direct8;
    int direct4;
};

constexpr Facing AT_THE_PLATE{Player::DIRECT_RIGHT, Player::DIRECT_DOWN_RIGHT};
constexpr Facing ON_THE_MOUND{Player::DIRECT_LEFT, Player::DIRECT_DOWN_LEFT};
/// By base; the batter's facing stands for home.
constexpr Array<Facing, GameManager::BASE_MAX> ON_BASE = {
    AT_THE_PLATE,
    {Player::DIRECT_UP_LEFT, Player::DIRECT_UP_LEFT},
    {Player::DIRECT_LEFT, Player::DIRECT_DOWN_LEFT},
    {Player::DIRECT_DOWN_LEFT, Player::DIRECT_DOWN_LEFT}};

int StandingAnimation(int direct8) {
    return window_kit::FigureAnimation(CharaAnimeData::CHARAANIME_OFFSETID_00_WALK, direct8).id_;
}

/// A motion that has no row for the facing shows the figure standing.
int AnimationId(const CharaAnimeData* anime, int direct8) {
    return anime ? anime->id_ : StandingAnimation(direct8);
}

int ShownAnimation(const Player& player) {
    return AnimationId(player.GetCharaAnimeData(), player.paramI_[Player::PARAMI_DIRECT8]);
}

// Sets animation, frame and drawing id together, so the three always describe the same figure.
// Player 7 of side 1 gets drawing id 107, while player 7 of side 0 gets 7; player ids must stay
// below 100 for this to be unique.
void SetDigestPose(Player& player, int animation, int frame) {
    auto& params = player.paramI_;
    params[Player::PARAMI_DIGEST_SEBID] = animation;
    params[Player::PARAMI_DIGEST_ANIMEFRAME] = frame;
    params[Player::PARAMI_DIGEST_DRAWCHARAID] =
        params[Player::PARAMI_PLAYERID] + DRAW_ID_PER_SIDE * params[Player::PARAMI_TEAMID];
}

/// The present motion in another facing, from its start unless it is `underWay`.
void TurnDigestPose(Player& player, Facing facing, bool underWay) {
    SetDigestPose(player,
                  AnimationId(player.GetCharaAnimeData(facing.direct8, facing.direct4), facing.direct8),
                  player.GetCharaAnimeFrame(underWay ? player.paramI_[Player::PARAMI_SEBCNT] : 0));
}

// Uses the base from which the run started, not the player's present place. Anyone without a start
// on first, second or third is treated as the batter and put in the box for his hand. Only a swing
// keeps its progress; other motions restart at their first frame.
void PlaceForPitch(Player& player) {
    const int base = player.runP_[Player::RUNP_BASE_START];
    if (base >= GameManager::BASE_1 && base <= GameManager::BASE_3) {
        player.digestPos_ = Map::GetPosFromBase(base);
        TurnDigestPose(player, ON_BASE[base], false);
    } else {
        player.digestPos_ = Map::GetPosFromPosition(
            player.IsLeftHandPlayer() ? GameManager::POSITION2_BATTER_L : GameManager::POSITION2_BATTER_R);
        TurnDigestPose(player, AT_THE_PLATE, player.IsSwingSeb());
    }
}

// Every fielder goes to the map's spot for his position, but just the pitcher and the catcher are
// turned. The others keep the pose that Set_digestParam gave them beforehand.
void PlaceInField(Player& player, int position) {
    player.digestPos_ = Map::GetPosFromPosition(position);
    if (position == GameManager::POSITION_PITCHER)
        TurnDigestPose(player, ON_THE_MOUND, player.IsSeb(Player::SEB_CHARA_THROW));
    if (position == GameManager::POSITION_CATCHER) TurnDigestPose(player, AT_THE_PLATE, false);
}

void RecordWho(RecordSlot& slot, const Player* player) {
    slot[GameManager::BATTINGRECORD_ARY_TEAMID] = player ? player->paramI_[Player::PARAMI_TEAMID] : NOBODY;
    slot[GameManager::BATTINGRECORD_ARY_PLAYERID] =
        player ? player->paramI_[Player::PARAMI_PLAYERID] : NOBODY;
}

void RecordFigure(RecordSlot& slot, const Player* player) {
    RecordWho(slot, player);
    // The animation fields keep their former contents here, which does no harm because the loader
    // skips a slot marked NOBODY.
    if (!player) return;
    slot[GameManager::BATTINGRECORD_ARY_SEBID] = ShownAnimation(*player);
    slot[GameManager::BATTINGRECORD_ARY_ANIMEFRAME] = player->GetCharaAnimeFrame();
}

// Runners are recorded standing and facing as their base demands, whatever they are doing at that
// moment.
void RecordRunner(RecordSlot& slot, const Player* runner, int base) {
    RecordWho(slot, runner);
    if (!runner) return;
    slot[GameManager::BATTINGRECORD_ARY_SEBID] = StandingAnimation(ON_BASE[base].direct8);
    slot[GameManager::BATTINGRECORD_ARY_ANIMEFRAME] = 0;
}

}  // namespace

void GameManager::Save_battingDispRecord(int /*placeId*/) {
    const int index = digestP_[DIGESTP_RECORDNUM];
    // The counter stops at BATTINGRECORD_NUM_MAX - 1, so from then on each save overwrites that
    // same slot.
    digestP_[DIGESTP_RECORDNUM] = std::min(index + 1, BATTINGRECORD_NUM_MAX - 1);
    BattingRecord& record = battingDispRecord_[index];

    const Team& defence = GetDeffenceTeam();
    const Team& offence = GetOffenceTeam();
    RecordFigure(record[BATTINGRECORD_CHARA_PITCHER], defence.GetPitcher().get());
    RecordFigure(record[BATTINGRECORD_CHARA_CATCHER], defence.GetCatcher().get());
    RecordFigure(record[BATTINGRECORD_CHARA_BATTER], offence.GetBatter().get());
    // Counts on the three runner slots being numbered consecutively in the order of the bases.
    for (int base = BASE_1; base <= BASE_3; ++base)
        RecordRunner(record[BATTINGRECORD_CHARA_RUNNER1 + base - BASE_1], offence.GetRunner(base).get(),
                     base);

    if (const auto ball = GetBall()) {
        // A held ball is stored as a flag with a default vector for its position; a loose one
        // stores where it is.
        const bool held = !ball->havePlayer_.expired();
        record[BATTINGRECORD_BALL][BATTINGRECORD_ARY_HAVEBALL] = held;
        battingDispRecord_ballPos_[index] = held ? Vector3D() : ball->pos_;
    }
}

void GameManager::Load_battingRecord(int index) {
    // An index past either end shows the nearest recorded pitch.
    index = AppData::Clamp(index, 0, digestP_[DIGESTP_RECORDNUM] - 1);
    for (const auto& team : teams_) {
        // Everyone is hidden first, so that only the figures named in the record appear; players
        // shown by an earlier load would otherwise remain.
        for (const auto& player : team->playerList_) player->paramI_[Player::PARAMI_DIGEST_DISP] = 0;
    }
    // The ball's slot must be numbered after all the figures' slots, because it ends this loop.
    for (int figure = 0; figure < BATTINGRECORD_BALL; ++figure) {
        const RecordSlot& slot = battingDispRecord_[index][figure];
        const int side = slot[BATTINGRECORD_ARY_TEAMID], id = slot[BATTINGRECORD_ARY_PLAYERID];
        if (side == NOBODY || id == NOBODY) continue;
        Player& player = Require(GetPlayer(side, id));
        player.paramI_[Player::PARAMI_DIGEST_DISP] = 1;
        // Restores the pose only. The record has no place for a figure, so digestPos_ stays as
        // Set_digestParam left it.
        SetDigestPose(player, slot[BATTINGRECORD_ARY_SEBID], slot[BATTINGRECORD_ARY_ANIMEFRAME]);
    }
    if (const auto ball = GetBall()) ball->digestPos_ = battingDispRecord_ballPos_[index];
}

// Starts from the live place and pose, then overrides them for players who have a set place at the
// pitch. The order matters, since the placing functions change only part of the pose or leave it
// alone.
void Player::Set_digestParam() {
    digestPos_ = pos_;
    SetDigestPose(*this, ShownAnimation(*this), GetCharaAnimeFrame());

    const Team& team = GetTeam();
    if (team.IsOffenceTern()) {
        // Batting players who are not in the saved list keep their live place and pose.
        if (team.offencePlayerList_save_.Contains(this)) PlaceForPitch(*this);
        return;
    }
    for (int position = 0; position < Team::PLAYER_NUM; ++position) {
        if (team.deffencePlayerAry_[position].get() == this) PlaceInField(*this, position);
    }
}

}  // namespace game
