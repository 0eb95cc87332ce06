// The figures walking on the school map: where `look` says they are, and a tap on one of them.
#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <string_view>

#include "game/shell/app_data.h"
#include "game/world/game_camera.h"
#include "game/world/player.h"
#include "game/world/school/school_manager.h"
#include "tools/drive/commands.h"
#include "tools/drive/screen_reader.h"

namespace drive {
namespace {

using game::Player;

constexpr struct {
    std::string_view name;
    int charaType;
} KINDS[] = {
    {"member", Player::CHARATYPE_SCHOOL_PLAYER},   {"student", Player::CHARATYPE_SCHOOL_STUDENT},
    {"manager", Player::CHARATYPE_SCHOOL_MANAGER}, {"teacher", Player::CHARATYPE_SCHOOL_TEACHER},
    {"cheer", Player::CHARATYPE_SCHOOL_CHEER},
};

/// Half the height of the box in which a touch picks a figure, above its feet.
constexpr int BODY_MIDDLE = 15;

std::string_view KindOf(const Player& walker) {
    for (const auto& kind : KINDS) {
        if (walker.paramI_[Player::PARAMI_CHARATYPE] == kind.charaType) return kind.name;
    }
    return "other";
}

/// The point of the view that a touch on the middle of the figure's body hits.
PointF BodyOf(const Player& walker) {
    const framework::Point at =
        game::GameCamera::ConvertScreenToCamera(walker.screen_pos.x, walker.screen_pos.y + BODY_MIDDLE);
    return {static_cast<float>(at.x), static_cast<float>(at.y)};
}

bool IsOnView(PointF at) {
    const Box view = WindowBox();
    return at.x >= view.x && at.y >= view.y && at.x < view.x + view.width && at.y < view.y + view.height;
}

/// The figures that can be tapped now: on the map, outside every building and within the view.
template <typename Visit>
void ForEachShownWalker(Visit visit) {
    for (const auto& walker : game::SchoolManager::GetInstance().playerList_) {
        if (!walker || walker->CheckFlag(Player::FLAG_NOTDISP)) continue;
        const PointF at = BodyOf(*walker);
        if (IsOnView(at)) visit(*walker, at);
    }
}

}  // namespace

void ReportWalkers(Json& reply) {
    Json walkers = Json::array();
    ForEachShownWalker([&](const Player& walker, PointF at) {
        walkers.push_back({{"kind", KindOf(walker)},
                           {"id", walker.paramI_[Player::PARAMI_SCHOOLID]},
                           {"x", std::lround(at.x)},
                           {"y", std::lround(at.y)}});
    });
    reply["walkers"] = std::move(walkers);
}

Task<> TapWalker(Call& call) {
    const std::string& kind = call.Text();
    std::optional<PointF> target;
    ForEachShownWalker([&](const Player& walker, PointF at) {
        if (!target && KindOf(walker) == kind) target = at;
    });
    if (!target) throw CommandError(fmt::format("no {} walks on the view", kind));
    if (game::AppData::GetInstance().GetTopFormId() != game::AppData::FORMID_RODOVOVI)
        throw CommandError("a window covers the school map");
    return call.driver.Tap(*target);
}

}  // namespace drive
