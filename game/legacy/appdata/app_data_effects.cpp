// Fixed kinds of screen effect queued for the live effect code, which decides from the id what is drawn
// and for how long. A wait of n frames is stored as a counter of -n.
#include "game/legacy/appdata/app_data_extension.h"
#include "game/shell/app_data.h"
#include "game/ui/effect_presets.h"
#include "game/world/game_util.h"

namespace legacy::appdata {

using game::AppData;
using game::GameUtil;
using game::ScreenEffect;

namespace {

/// Frames of a rise and its start and end offsets in pixels; the second time is never read.
struct Rise {
    std::array<int, 2> time;
    std::array<int, 2> dy;
};
constexpr Rise EFF_TUP{{6, 10}, {-26, -36}};
constexpr Rise EFF_EXPUP{{6, 20}, {-16, -26}};
constexpr Rise EFF_RPUP{{6, 30}, {-16, -26}};

/// A start speed and an acceleration in thousandths of a pixel a frame that bring the rise to rest.
std::pair<int, int> Motion(const Rise& rise) {
    const float distance = static_cast<float>((rise.dy[1] - rise.dy[0]) * 1000);
    return {static_cast<int>(GameUtil::SetVStop(distance, rise.time[0])),
            static_cast<int>(GameUtil::SetAStop(distance, rise.time[0]))};
}

ScreenEffect Rising(int id, const Rise& rise, int x, int y, framework::Vector<int> values) {
    const auto [speed, acceleration] = Motion(rise);
    return {
        .id = id, .x = x, .y = y, .speed = speed, .acceleration = acceleration, .values = std::move(values)};
}

}  // namespace

void AppDataExtension::AddEffectShoot(int sx, int sy) {
    AppData::effect_.Add({.id = 0, .x = sx, .y = sy});
}

void AppDataExtension::AddEffectBallMove(int dx1, int dy1, int dx2, int dy2, int teamId, int addCnt) {
    AppData::effect_.Add({.id = 0, .x = dx1, .y = dy1, .values = {dx2, dy2, teamId, addCnt}});
}

void AppDataExtension::AddEffectCharge(int sx, int sy) {
    AppData::effect_.Add({.id = 1, .x = sx, .y = sy});
}

void AppDataExtension::AddEffectGetTresure(int playerDataUid, int wait) {
    AppData::effect_.Add({.id = 2, .cnt = -wait, .values = {playerDataUid}});
}

void AppDataExtension::AddEffectTUp(int /*TAreaCoatNo*/, int pId, int t_index) {
    AppData::effect_.Add(Rising(3, EFF_TUP, 0, 0, {pId, t_index}));
}

void AppDataExtension::AddEffectLvUp(int wait, int pId) {
    AppData::effect_.Add({.id = 4, .cnt = -wait, .values = {pId}});
}

void AppDataExtension::AddEffectExpUp(int pId, int value) {
    AppData::effect_.Add(Rising(5, EFF_EXPUP, 0, 0, {pId, value}));
}

void AppDataExtension::AddEffectDecreTired(int pId, int value) {
    AppData::effect_.Add({.id = 6, .values = {pId, value}});
}

void AppDataExtension::AddEffectDecreTired(int pId, int value, int sx, int sy) {
    AppData::effect_.Add({.id = 7, .x = sx, .y = sy, .values = {pId, value}});
}

void AppDataExtension::AddEffectRpUp(int sx, int sy, int rId, int value) {
    AppData::effect_.Add(Rising(game::EffectPresets::EFID_GET_RP, EFF_RPUP, sx, sy, {rId, value}));
}

void AppDataExtension::AddEffectAnimeScale(int id, int sx, int sy, int wait, int value) {
    AppData::effect_scale_.Add({.id = id, .cnt = -wait, .x = sx, .y = sy, .values = {value}});
}

void AppDataExtension::AddEffectVStopScale(int id, int sx, int sy, int wait, int value) {
    // The y position of a rising effect is kept in hundredths of a pixel.
    AppData::effect_scale_.Add(
        {id, -wait, sx, sy * 100, apdat_.GetEffectV0(id), apdat_.GetEffectA(id), {value}});
}

}  // namespace legacy::appdata
