// What `look` tells of the game behind the picture.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "framework/app/application.h"
#include "framework/app/form_manager_base.h"
#include "framework/io/resource_manager.h"
#include "framework/io/sound_base.h"
#include "game/match/ball.h"
#include "game/match/game_manager.h"
#include "game/match/rodovovi_match_form.h"
#include "game/match/team.h"
#include "game/shell/app_data.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/tenant.h"
#include "game/state/facilities/tenant_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/sound_lists.h"
#include "game/world/game_camera.h"
#include "game/world/map.h"
#include "game/world/mapchip_main.h"
#include "game/world/player.h"
#include "game/world/school/school_manager.h"
#include "game/world/tile_grid.h"
#include "tools/drive/commands.h"

namespace drive {
namespace {

/// Only sub-windows have a type.
constexpr int NO_TYPE = -1;

/// A 32-bit FNV-1a digest, fed one number at a time: the same state gives the same digest on every run.
class Digest {
public:
    // Takes in a whole 32-bit number at a step, where the usual form goes byte by byte, and the
    // product wraps at 32 bits. Order counts: 1 then 2 differs from 2 then 1.
    void Add(uint32_t value) { value_ = (value_ ^ value) * PRIME; }
    uint32_t Value() const { return value_; }

private:
    static constexpr uint32_t OFFSET_BASIS = 2166136261u;
    static constexpr uint32_t PRIME = 16777619u;
    // Nothing added leaves 2166136261, which is what "routes" shows while no figure walks.
    uint32_t value_ = OFFSET_BASIS;
};

int TypeOf(const framework::FormBase& form) {
    // The id is checked first because the downcast itself checks nothing: only a form with this id
    // is taken for a SubForm.
    return form.GetId() == game::AppConstants::FORMID_SUB ? static_cast<const game::SubForm&>(form).type_
                                                          : NO_TYPE;
}

Json Forms() {
    Json forms = Json::array();
    const auto* manager = framework::Require(framework::IApplication::GetCurrentApp()).GetFormManager();
    // Without a manager the list stays empty, which IsInGame takes as no game, so the report ends
    // at "forms".
    if (!manager) return forms;
    for (const auto& form : manager->formStack_)
        forms.push_back({{"id", form->GetId()}, {"type", TypeOf(*form)}});
    return forms;
}

/// The last game stays in memory behind the title screen, where it is not being played.
bool IsInGame(const Json& forms) {
    // Searches the whole stack, as another window may lie above the game's form; an empty stack
    // gives false.
    return std::any_of(forms.begin(), forms.end(), [](const Json& form) {
        const int id = form["id"];
        return id == game::AppData::FORMID_RODOVOVI || id == game::AppData::FORMID_RODOVOVI_MATCH;
    });
}

void ReportClub(Json& reply) {
    using game::AppData;
    using game::UserData;
    const framework::Property& save = AppData::GetInstance().Save();
    const UserData& club = UserData::GetInstance();
    // Year and month are stored from 0: a stored month of 11 is reported as 12.
    reply["year"] = save.ints[AppData::SAVEI_YEAR] + 1;
    reply["month"] = save.ints[AppData::SAVEI_MONTH] + 1;
    reply["money"] = save.lngs[AppData::SAVEL_MONEY];
    reply["members"] = club.playerDataList_.Size();
    reply["facilities"] = game::SchoolManager::GetInstance().tenantList_.Size();
    // Played matches are the sum of both counters: 7 won and 3 lost give 10.
    reply["matches"] =
        club.paramI_[UserData::PARAMI_TEAM_WINNUM] + club.paramI_[UserData::PARAMI_TEAM_LOSENUM];
    reply["wins"] = club.paramI_[UserData::PARAMI_TEAM_WINNUM];
    const auto& now = club.timeDay_[UserData::TIMEDAY_NOW];
    reply["clock"] = {now[UserData::TIMEDAY2_DISP_HOUR], now[UserData::TIMEDAY2_DISP_MINUTE]};
    Json researchPoints = Json::array();
    for (const int points : club.researchPoint_) researchPoints.push_back(points);
    reply["researchPoints"] = researchPoints;
    reply["fans"] = club.Get_teamParam(UserData::TEAMPARAMID_FAN);
    reply["assist"] = club.Get_teamParam(UserData::TEAMPARAMID_ASSIST);
    reply["nameValue"] = club.Get_teamParam(UserData::TEAMPARAMID_NAMEVALUE);
    reply["clubIncome"] = club.Get_clubIncome();
    reply["practice"] = {club.Get_practice_amountLv(), club.Get_practice_policyId()};
}

/// The sound number of the tune that plays, -1 for silence.
int PlayingBgm() {
    const auto& sounds = game::AppData::GetInstance().resSound_;
    if (!sounds) return -1;
    // The first tune in the order of the list wins should two be playing; a number without a sound
    // is passed over.
    const auto playing = std::ranges::find_if(game::SoundLists::BGM, [&](int id) {
        const game::SoundBase* tune = sounds->GetSound(id);
        return tune && tune->GetState() == game::SoundBase::PLAYING;
    });
    return playing == game::SoundLists::BGM.end() ? -1 : *playing;
}

/// The camera and the facility it has picked with that facility's fee, a digest of the school's tiles, and
/// how many figures are on their way somewhere.
Json SchoolMap() {
    using game::GameCamera;
    const auto& tiles = game::AppData::GetInstance().mapchipMain_;
    Digest digest;
    game::VisitTiles(tiles, [&](const game::MapchipMain& tile) {
        // Each tile feeds its ids and then its state, so a change to any one of these numbers
        // alters "tiles".
        for (const int id : tile.mapchipDataId_) digest.Add(static_cast<uint32_t>(id));
        digest.Add(static_cast<uint32_t>(tile.state_));
    });
    int walking = 0;
    Digest routes;
    Json paths = Json::array();
    for (const auto& figure : game::SchoolManager::GetInstance().playerList_) {
        // A figure without a route is neither counted nor listed, and adds nothing to the digest.
        if (figure->routeData_.IsEmpty()) continue;
        ++walking;
        Json path = Json::array();
        for (const game::Point step : figure->routeData_) {
            // Packs a step into one number: (3, 5) becomes 773. Two steps stay distinct while y is
            // within 0 to 255.
            routes.Add(static_cast<uint32_t>(step.x * 256 + step.y));
            path.push_back({step.x, step.y});
        }
        paths.push_back({{"id", figure->paramI_[game::Player::PARAMI_SCHOOLID]}, {"route", std::move(path)}});
    }
    const game::Point address = GameCamera::ConvertScreenToAddress(GameCamera::camera_pos);
    const auto& picked = GameCamera::GetInstance().subTenant_;
    // A pair of numbers in braces becomes a JSON array, while a list of pairs that each start with
    // a string becomes an object. Camera positions are rounded to whole numbers: 10.6 gives 11.
    Json map = {{"camera", {std::lround(GameCamera::camera_pos.x_), std::lround(GameCamera::camera_pos.y_)}},
                {"cameraTile", {address.x, address.y}},
                {"tiles", digest.Value()},
                {"walking", walking},
                {"routes", routes.Value()},
                {"paths", std::move(paths)},
                {"cursorTile", {GameCamera::camera_address.x, GameCamera::camera_address.y}},
                {"picked", picked ? picked->GetType().id_ : -1}};
    // What a use costs, bonuses of neighbours and corners included.
    if (picked) map["fee"] = picked->Get_param(game::TenantData::TP_PRICE, true);
    return map;
}

/// The ball park: its diamond, each fielder's position and tile, and how far the ball's ground point is
/// from the camera.
Json BallPark() {
    using game::GameCamera;
    game::GameManager& match = game::GameManager::GetInstance();
    Json bases = Json::array();
    for (const game::Point base : game::Map::BASE_ADDRESS) bases.push_back({base.x, base.y});
    Json fielders = Json::array();
    // Until both teams are in place none is asked for its players, and "fielders" is an empty
    // list.
    if (match.teams_.Size() == game::GameManager::TEAM_NUM && match.teams_[0] && match.teams_[1]) {
        for (const auto& fielder : match.GetDeffenceTeam().playerList_) {
            const int position = fielder->paramI_[game::Player::PARAMI_DEFFENCE_POSITION];
            // Players with a negative position are left out, so each entry starts with a position
            // of 0 or more.
            if (position < 0) continue;
            const game::Point tile = GameCamera::ConvertGlobalToAddress(fielder->pos_);
            fielders.push_back({position, tile.x, tile.y});
        }
    }
    Json park = {{"state", match.paramI_[game::GameManager::PARAMI_STATE]},
                 {"step", match.GetStep()},
                 {"bases", bases},
                 {"fielders", fielders}};
    // Reads the match form; ReportGame comes here only with a form of that id on the stack.
    park["zoom"] = game::Require(game::AppData::GetInstance().frmRodovoviMatch_).scale_;
    park["manualCamera"] = match.IsCameraMoveManual();
    // Without a ball "foulSkip" and "ballFromCamera" are missing from the reply.
    if (const auto ball = match.GetBall()) {
        // The camera follows the ball's shadow, kept inside the park.
        const game::Vector3D ground(
            std::clamp(ball->pos_.x_, 0.0f, GameCamera::MAP_STEP_GW * game::Map::MAPCHIP_FIELD_WNUM), 0,
            std::clamp(ball->pos_.z_, 0.0f, GameCamera::MAP_STEP_GH * game::Map::MAPCHIP_FIELD_HNUM));
        // A ball over the edge counts from the edge: an x of -20 is taken as 0. The height is 0
        // too, which leaves the point below the ball.
        const game::Point spos = GameCamera::ConvertGlobalToScreen(ground);
        park["foulSkip"] = ball->CheckFlag(game::Ball::FLAG_FOUL_SKIP);
        // Straight distance on the screen: 30 across and 40 down give 50.
        park["ballFromCamera"] =
            std::hypot(spos.x - GameCamera::camera_pos.x_, spos.y - GameCamera::camera_pos.y_);
    }
    return park;
}

}  // namespace

void ReportGame(Json& reply) {
    reply["forms"] = Forms();
    // Needs "forms" filled in first. It keeps the club of a game left for the title screen out of
    // the reply.
    if (!IsInGame(reply["forms"])) return;
    ReportClub(reply);
    reply["bgm"] = PlayingBgm();
    const game::AppData& apdat = game::AppData::GetInstance();
    if (!apdat.mapchipMain_.IsEmpty()) reply["map"] = SchoolMap();
    // ordered_json holds its keys in a vector, so adding one can move the values and leave
    // references dangling. This one is taken after "map" is added and last used before "park" is.
    const Json& forms = reply["forms"];
    const bool isWatching = std::any_of(forms.begin(), forms.end(), [](const Json& form) {
        return form["id"] == game::AppData::FORMID_RODOVOVI_MATCH;
    });
    if (isWatching && apdat.map_) reply["park"] = BallPark();
}

}  // namespace drive
