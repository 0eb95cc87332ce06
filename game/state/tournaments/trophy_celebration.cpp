// TrophyData: the poses of the figures that celebrate a trophy.
#include <cstdlib>

#include "game/state/tournaments/trophy_data.h"
#include "game/ui/chara_anime_data.h"
#include "game/world/game_util.h"
#include "game/world/player.h"

namespace game {
namespace {

using Pose = TrophyData::CharaAnimeParam;
using Steps = Span<Array<int, 3>>;

constexpr int FRAMES_PER_BEAT = 6;
/// The step of the tossed figure's table in which it is in the air.
constexpr int AIRBORNE_STEP = 1;
// How far those who toss close in on the centre
constexpr int HUDDLE_PER_PLACE = 3;
constexpr int HUDDLE = 2;

/// Where a count lies in a table of steps.
struct Moment {
    int step = 0;
    int countInStep = 0;
    int key = 0;  ///< An animation family or a direction, as the table has it.
    int frame = 0;
};

/// Stays on the last step once that is reached.
Moment Played(Steps steps, int count) {
    int step = 0;
    while (step < steps.Size() - 1 && count >= steps[step][0]) count -= steps[step++][0];
    return {step, count, steps[step][1], steps[step][2]};
}

Moment Looped(Steps steps, int count) {
    int length = 0;
    for (const auto& step : steps) length += step[0];
    return Played(steps, length > 0 ? count % length : 0);
}

Pose Posed(int family, int direction, int frame, int flag) {
    return {Require(CharaAnimeData::Get_charaAnimeData(family)).id_ + direction, frame, 0, 0, flag};
}

Pose Cheering(int direction, int frame) {
    return Posed(CharaAnimeData::CHARAANIME_OFFSETID_05_CHEER, direction, frame, Player::FLAG_FACE_GLAD);
}

Pose Acting(Steps steps, int count) {
    const Moment now = Played(steps, count);
    return Posed(now.key, 0, now.frame, 0);
}

Pose Tossed(int count) {
    const Moment now = Looped(TrophyData::ANIME_FMB_CHARA_CARRY_ON_SHOULDERS_CENTER, count);
    Pose pose = Posed(now.key, 0, now.frame, Player::FLAG_FACE_GLAD);
    if (now.step == AIRBORNE_STEP) {
        pose.ay = -static_cast<int>(GameUtil::GetParabolaValue(
            TrophyData::ANIME_FMB_CHARA_CARRY_ON_SHOULDERS_JUMPHEIGHT,
            TrophyData::ANIME_FMB_CHARA_CARRY_ON_SHOULDERS_JUMPTIME, now.countInStep));
    }
    return pose;
}

/// `place` counts from the centre, rising to the right.
Pose Tossing(int count, int place) {
    const Moment now = Looped(TrophyData::ANIME_FMB_CHARA_CARRY_ON_SHOULDERS_SIDE, count);
    Pose pose = Posed(now.key, place > 0 ? 1 : 0, now.frame, Player::FLAG_FACE_GLAD);
    const int inward = HUDDLE_PER_PLACE * std::abs(place) + HUDDLE;
    pose.ax = place > 0 ? -inward : inward;
    return pose;
}

}  // namespace

Pose TrophyData::Get_trophyBonus_charaAnimeParam(int gladType, int cnt, int charaIndex, int charaNum) {
    const int beat = cnt / FRAMES_PER_BEAT % 2;
    const int place = charaIndex - charaNum / 2;
    switch (gladType) {
        case GLADTYPE_CHEER: return Cheering(0, beat);
        case GLADTYPE_ROTATE: {
            const Moment now = Looped(ANIME_FMB_CHARA_ROTATE, cnt);
            return Cheering(now.key, now.frame);
        }
        case GLADTYPE_CRY: return Posed(CharaAnimeData::CHARAANIME_OFFSETID_10_CRY, 0, beat, 0);
        case GLADTYPE_CARRY_ON_SHOULDER: return place == 0 ? Tossed(cnt) : Tossing(cnt, place);
        case GLADTYPE_BATTING: return Acting(ANIME_FMB_CHARA_BATTING, cnt);
        case GLADTYPE_PITCHING: return Acting(ANIME_FMB_CHARA_PITCHING, cnt);
        case GLADTYPE_CHEER_FACE_EACH_OTHER: return Cheering(place >= 0 && charaNum != 1 ? 1 : 0, beat);
        default: return {};
    }
}

}  // namespace game
