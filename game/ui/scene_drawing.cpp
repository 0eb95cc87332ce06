// AppData: drawing each kind of thing in the depth-sorted scene.
#include <algorithm>
#include <vector>

#include "framework/graphics/graphics_scopes.h"
#include "framework/graphics/mesh_manager.h"
#include "framework/graphics/seb.h"
#include "game/match/game_manager.h"
#include "game/match/team.h"
#include "game/shell/app_data.h"
#include "game/state/facilities/tenant.h"
#include "game/state/players/player_data.h"
#include "game/ui/chara_anime_data.h"
#include "game/ui/light_cast.h"
#include "game/ui/main_pack.h"
#include "game/ui/rodovovi_form.h"
#include "game/world/map_main.h"
#include "game/world/mapchip_main.h"
#include "game/world/mapchip_main_data.h"
#include "game/world/player.h"
#include "game/world/school/school_manager.h"
#include "game/world/school/t_area.h"

namespace game {
namespace {

using Figure = std::shared_ptr<Player>;

// At this alpha WithAlpha sets up no scopes, so a fully lit object is drawn with whatever state
// the Graphics already has.
constexpr int OPAQUE = 255;

// A figure's id is its school id from here on, the car, or its team's hundred and its place in the team.
constexpr int FIRST_SCHOOL_FIGURE = 10000;
// The value equals team 2, place 0 in the team numbering, so FindFigure has to test for it before
// it divides.
constexpr int CAR_FIGURE = 200;
constexpr int FIGURES_PER_TEAM = 100;

/// A lit tile's `seb` holds its own sheet in the low bits and its light's above them.
constexpr int LIGHT_SHEET_SHIFT = 16;

// An index outside the list, negative ones included, gives the same null as an empty slot, so
// callers need just one test.
template <typename T>
std::shared_ptr<T> ElementOrNull(const Vector<std::shared_ptr<T>>& list, int index) {
    return index >= 0 && index < list.Size() ? list[index] : nullptr;
}

// The predicate receives a reference, so the list must hold no null entries. The first match in
// list order wins, and null means none matched.
template <typename Predicate>
Figure FirstFigure(const Vector<Figure>& figures, Predicate matches) {
    for (const Figure& figure : figures) {
        if (matches(*figure)) return figure;
    }
    return nullptr;
}

// Id 10007 asks the school for id 7, 200 is the first car, and 103 is team 1, place 3. A negative
// id such as -5 divides to team 0, place -5, which ElementOrNull turns into null. Callers must
// therefore expect null for an id that no longer fits the lists.
Figure FindFigure(int id) {
    if (id >= FIRST_SCHOOL_FIGURE) {
        return SchoolManager::GetInstance().GetPlayer_fromSchoolId(id % FIRST_SCHOOL_FIGURE);
    }
    const GameManager& match = GameManager::GetInstance();
    if (id == CAR_FIGURE) return ElementOrNull(match.carList_, 0);
    const auto team = ElementOrNull(match.teams_, id / FIGURES_PER_TEAM);
    return team ? ElementOrNull(team->playerList_, id % FIGURES_PER_TEAM) : nullptr;
}

/// The school's facilities by id, for one repaint of the scene, which looks many of them up. As in
/// SchoolManager::GetTenant_fromUId, the first facility with an id is the one found.
class TenantIndex {
public:
    // Builds the index on the first call, then searches by halves. The places hold positions in
    // the live list, so that list must not change while this object is in use. With places (3, 4),
    // (7, 0) and (7, 2), uid 7 lands on the leftmost 7 and returns the tenant at position 0.
    std::shared_ptr<Tenant> Find(int uid) {
        const auto& tenants = SchoolManager::GetInstance().tenantList_;
        if (!built_) Build(tenants);
        const auto place = std::ranges::lower_bound(places_, uid, {}, &Place::uid);
        if (place == places_.end() || place->uid != uid) return nullptr;
        return tenants[place->index];
    }

private:
    struct Place {
        int uid, index;
    };

    void Build(const Vector<std::shared_ptr<Tenant>>& tenants) {
        for (int index = 0; index < tenants.Size(); ++index) {
            // Empty slots are skipped, so a place's rank no longer tells its position in the list;
            // that is why the position is stored with it.
            if (tenants[index]) places_.push_back({tenants[index]->GetUId(), index});
        }
        // Stability keeps facilities with equal ids in list order, which lets lower_bound in Find
        // meet the earliest one.
        std::ranges::stable_sort(places_, {}, &Place::uid);
        // A flag of its own, since an empty places_ may also mean a school without facilities,
        // which need not be scanned again at each Find.
        built_ = true;
    }

    std::vector<Place> places_;
    bool built_ = false;
};

/// Draws one scene object.
class Painter {
public:
    Painter(AppData& apdat, Graphics& g, const SceneObject& object, bool lightsOn, TenantIndex& tenants)
        : apdat_(apdat), g_(g), o_(object), lightsOn_(lightsOn), tenants_(tenants) {}

    /// The object in its place in the scene, less what is read over the map.
    void Draw();
    /// What is read over the map: the object itself when it stands over the scenery, else what a figure
    /// shows over its head. True when anything was drawn.
    bool DrawOverScenery();

private:
    void DrawObject();
    /// An object's alpha is the light it stands in, which darkens it and gives it the colour of the hour.
    template <typename Action>
    void WithAlpha(Action draw) {
        // Both scopes are declared outside the condition so that they last until draw has
        // returned; inside it they would end before anything was drawn.
        std::optional<RenderModeScope> mode;
        std::optional<BlendModeScope> cast;
        if (o_.alpha != OPAQUE) {
            mode.emplace(g_, Graphics::OP_REPL, o_.alpha, 0);
            cast.emplace(g_, Graphics::BLEND_LIGHT, LightCast(o_.alpha));
        }
        draw();
    }

    /// The object's frame, cut from the object's picture.
    void DrawWithImage(const std::unique_ptr<ResourceManager>& pack) {
        apdat_.DrawSeb(g_, o_.x, o_.y, Require(pack).GetSeb(o_.seb), pack->GetImage(o_.img), o_.frame);
    }
    // Unlike DrawWithImage, this hands the sheet the pack's img and ignores o_.img. An absent
    // sheet draws nothing.
    void DrawFrame(const std::unique_ptr<ResourceManager>& pack, int seb, int frame) {
        if (const Seb* sheet = Require(pack).GetSeb(seb)) sheet->DrawFrame(g_, o_.x, o_.y, pack->img, frame);
    }
    void DrawPicture();
    void DrawScaled(bool followFlip);
    void DrawLight(int seb, int frame);
    void DrawTileOutline();
    void DrawFigure(int parts);
    void DrawFace();
    void DrawFenceCar();
    void DrawReferee();
    void DrawCar();
    void DrawTenant();

    AppData& apdat_;
    Graphics& g_;
    // A copy, because drawing may add to the list the object came from, and a growing list can
    // move its elements.
    const SceneObject o_;
    const bool lightsOn_;
    TenantIndex& tenants_;
};

// Objects marked overScenery are left to DrawOverScenery, so they are not painted in both passes.
void Painter::Draw() {
    if (o_.overScenery) return;
    if (!o_.ground) return DrawObject();
    // What stands on the ground is drawn after it, with depth, and covers it wherever the two meet.
    const DrawnInOrderScope inOrder(g_);
    DrawObject();
}

bool Painter::DrawOverScenery() {
    if (o_.overScenery) {
        DrawObject();
        return true;
    }
    // PLAYER_BODY is left out on purpose of the count: a figure entered as both BODY and BODY_ELSE
    // gets its overhead part once, with the latter.
    if (o_.type != AppData::GOBJTYPE_RODOVOVI_PLAYER &&
        o_.type != AppData::GOBJTYPE_RODOVOVI_PLAYER_BODY_ELSE)
        return false;
    const Figure figure = FindFigure(o_.id);
    if (!figure) return false;
    figure->Draw_bright(g_, o_.x, o_.y);
    return true;
}

// SceneObject's fields change meaning with the type, so each case decides how seb, img, frame and
// id are read. A type without a case draws nothing.
void Painter::DrawObject() {
    switch (o_.type) {
        case AppData::GOBJTYPE_RODOVOVI: return DrawPicture();
        case AppData::GOBJTYPE_RODOVOVI_SEB:
            return WithAlpha([&] { DrawFrame(apdat_.resRodovovi_, o_.seb, o_.frame); });
        case AppData::GOBJTYPE_RODOVOVI_SEB_SCALE: return DrawScaled(true);
        case AppData::GOBJTYPE_RODOVOVI_SCALE: return DrawScaled(false);
        case AppData::GOBJTYPE_COM_SEB:
        case AppData::GOBJTYPE_COM2_SEB: return DrawWithImage(apdat_.resCom_);

        case AppData::GOBJTYPE_RODOVOVI_PLAYER: return DrawFigure(Player::DRAW_DPROOTFLAG_MAX);
        case AppData::GOBJTYPE_RODOVOVI_PLAYER_BODY: return DrawFigure(Player::DRAW_DPROOTFLAG_P1);
        case AppData::GOBJTYPE_RODOVOVI_PLAYER_BODY_ELSE: return DrawFigure(Player::DRAW_DPROOTFLAG_P2);
        case AppData::GOBJTYPE_RODOVOVI_PLAYER_CHFENCE: return DrawFenceCar();
        case AppData::GOBJTYPE_RODOVOVI_PLAYER_FACE: return DrawFace();
        case AppData::GOBJTYPE_RODOVOVI_REFEREE: return DrawReferee();
        case AppData::GOBJTYPE_RODOVOVI_CAR: return DrawCar();

        case AppData::GOBJTYPE_RODOVOVI_SCORESTART:
            return GameManager::GetInstance().Draw_mainScore(g_, o_.x, o_.y);
        case AppData::GOBJTYPE_RODOVOVI_TAREA:
            if (const auto area = ElementOrNull(SchoolManager::GetInstance().tAreaList_, o_.id))
                area->Draw(g_);
            return;
        case AppData::GOBJTYPE_RODOVOVI_FENCELIGHT:
            DrawPicture();
            // The light goes on after the picture because it is added to what is already there.
            // The comparison serves as the frame number: 1 for the FENCE05 picture, 0 for the
            // others.
            return DrawLight(RESRODOVOVI_SEB_TENANTLIGHT_FENCE, o_.img == RESRODOVOVI_IMG_PGROUND_FENCE05);

        case AppData::GOBJTYPE_MAPCHIP: return DrawWithImage(apdat_.resMapChipRodovoviMatch_);
        case AppData::GOBJTYPE_MAPCHIP_EQUIPMENT:
            return WithAlpha([&] { DrawWithImage(apdat_.resMapChipRodovoviEquipment_); });
        case AppData::GOBJTYPE_MAPCHIP_OUTLINE: return DrawTileOutline();
        case AppData::GOBJTYPE_MAPCHIPMAIN:
            return WithAlpha([&] { DrawFrame(apdat_.resMapChipMain_, o_.seb, o_.frame); });
        case AppData::GOBJTYPE_MAPCHIPMAIN_LIGHT:
            // For a seb of 196620, which is 3 * 65536 + 12, the remainder gives sheet 12 here, and
            // the shift in the LIGHT2 case gives light sheet 3.
            return WithAlpha(
                [&] { DrawFrame(apdat_.resMapChipMain_, o_.seb % (1 << LIGHT_SHEET_SHIFT), o_.frame); });
        case AppData::GOBJTYPE_MAPCHIPMAIN_LIGHT2:
            return DrawLight(o_.seb >> LIGHT_SHEET_SHIFT, apdat_.mapchipMainData_[o_.id].lightSebF_);
        case AppData::GOBJTYPE_MAPCHIPMAIN_ROADEDGE:
            // Here frame and seb are the two indices into mapchipMain_, and img is passed on as an
            // argument rather than used to pick a picture.
            return WithAlpha([&] {
                MapMain::Draw_roadEdge(g_, o_.x, o_.y, o_.img,
                                       Require(apdat_.mapchipMain_[o_.frame][o_.seb]));
            });

        case AppData::GOBJTYPE_TENANT:
        case AppData::GOBJTYPE_TENANT_USE:
        case AppData::GOBJTYPE_TENANT_USE_SCHOOL:
        case AppData::GOBJTYPE_TENANT_FUKIDASHI: return DrawTenant();
    }
}

void Painter::DrawPicture() {
    WithAlpha([&] {
        // A seb of -1 means there is no sheet to cut from, so the whole picture is drawn.
        if (o_.seb == -1) {
            g_.DrawImage(MainImage(o_.img), o_.x, o_.y);
        } else {
            DrawWithImage(apdat_.resRodovovi_);
        }
    });
}

// With followFlip, a sheet marked as flipped is drawn mirrored; the scope is held in an optional
// so that it still applies during the draw below. A null sheet skips the flip test.
void Painter::DrawScaled(bool followFlip) {
    Seb* seb = MainSeb(o_.seb);
    std::optional<FlipScope> mirrored;
    if (followFlip && seb && seb->IsFlipHorizontal()) mirrored.emplace(g_, Graphics::FLIP_HORIZONTAL);
    WithAlpha([&] { apdat_.DrawSeb(g_, o_.x, o_.y, o_.scale, seb, MainImage(o_.img), o_.frame, 0); });
}

// Does not go through WithAlpha, so the object's own alpha leaves the glow undimmed. The sheet
// comes from resRodovovi_ even for map tiles.
void Painter::DrawLight(int seb, int frame) {
    if (!lightsOn_) return;
    const RenderModeScope glow(g_, Graphics::OP_ADD, MapMain::LIGHT_ALPHA, OPAQUE);
    DrawFrame(apdat_.resRodovovi_, seb, frame);
}

void Painter::DrawTileOutline() {
    constexpr Array<Point, 4> CORNERS = {{30, 0}, {60, 14}, {30, 29}, {0, 14}};
    g_.SetColor(Graphics::RED);
    for (int i = 0; i < CORNERS.Size(); ++i) {
        const Point from = CORNERS[i];
        // The remainder closes the diamond: after corner 3 comes (3 + 1) % 4 = 0. For an object at
        // (100, 50) the first line runs from (130, 50) to (160, 64).
        const Point to = CORNERS[(i + 1) % CORNERS.Size()];
        g_.DrawLine(o_.x + from.x, o_.y + from.y, o_.x + to.x, o_.y + to.y);
    }
}

/// What the figure shows over its head, its balloons and marks, waits for the pass over the scenery.
void Painter::DrawFigure(int parts) {
    const Figure figure = FindFigure(o_.id);
    if (!figure) return;
    WithAlpha(
        [&] { figure->Draw(g_, o_.x, o_.y, apdat_.charaAnimeData_[o_.seb], o_.frame, o_.scale, parts); });
}

void Painter::DrawFace() {
    const Figure figure = FindFigure(o_.id);
    if (!figure) return;
    PlayerData& student = Require(figure->GetPlayerData());
    // A passer's looks are handed over through a static call that names no figure, so they must be
    // set before Draw_subWindow, for each passer anew.
    if (student.IsPasserData()) {
        Player::Set_passerParam(figure->schoolParamI_[Player::SCHOOLPARAMI_PASSER_BODY_IMG],
                                figure->schoolParamI_[Player::SCHOOLPARAMI_PASSER_FACEIMG_DATAID]);
    }
    // The animation data is picked by frame here, while DrawFigure picks it by seb. FACEONLY is
    // added to a copy of the flags, so the figure keeps its own.
    Player::Draw_subWindow(g_, o_.x, o_.y, apdat_.charaAnimeData_[o_.frame], 0, student,
                           figure->paramI_[Player::PARAMI_FLAG] | Player::FLAG_FACEONLY);
}

// Ignores the object's id and takes the first car in the list, unlike DrawCar, which matches the
// id against each car's PLAYERID.
void Painter::DrawFenceCar() {
    const Figure car = FindFigure(CAR_FIGURE);
    if (car) car->Draw(g_, o_.x, o_.y, apdat_.charaAnimeData_[o_.seb], o_.frame, o_.scale);
}

void Painter::DrawReferee() {
    // The id is compared with the one stored in the figure, so a referee's place in the list does
    // not matter.
    const Figure referee = FirstFigure(GameManager::GetInstance().refereeList_, [&](const Player& figure) {
        return figure.refereeP_[Player::REFEREEP_REFEREEID] == o_.id;
    });
    if (referee) referee->Draw_referee(g_, o_.x, o_.y, o_.img, o_.seb, o_.frame);
}

void Painter::DrawCar() {
    const Figure car = FirstFigure(GameManager::GetInstance().carList_, [&](const Player& figure) {
        return figure.paramI_[Player::PARAMI_PLAYERID] == o_.id;
    });
    if (car) car->Draw_car(g_, o_.x, o_.y, o_.img, o_.seb, o_.frame);
}

void Painter::DrawTenant() {
    const auto tenant = tenants_.Find(o_.id);
    if (!tenant) return;
    switch (o_.type) {
        case AppData::GOBJTYPE_TENANT: return tenant->Draw_dynamicRender(g_);
        case AppData::GOBJTYPE_TENANT_USE: return tenant->Draw_tenantUse(g_, o_.x, o_.y);
        case AppData::GOBJTYPE_TENANT_FUKIDASHI: return tenant->Draw_fukidashi(g_, o_.x, o_.y, o_.img);
        case AppData::GOBJTYPE_TENANT_USE_SCHOOL:
            // For this type frame is the user's place in the tenant's usePlayerList_; a place that
            // is empty or past the end draws nothing.
            if (const Figure user = ElementOrNull(tenant->usePlayerList_, o_.frame)) {
                user->Draw_schoolStudy(g_, o_.x, o_.y);
            }
    }
}

// A greater depth is nearer. The search starts at 0, so an empty list gives 0.
int NearestDepth(const Vector<SceneObject>& objects) {
    int nearest = 0;
    for (const SceneObject& object : objects) nearest = std::max(nearest, object.depth);
    return nearest;
}

}  // namespace

// Paints in list order, so zsort should have run on the list first. The first pass draws objects
// at their own depths, the second what is read over the map. Bit n of typeBits admits the types
// whose low five bits are n: a value of 8 admits type 3, and type 35 as well.
void AppData::DrawZSortObjects(Graphics& g, int zlist, uint32_t typeBits) {
    const bool lightsOn = frmRodovovi_ && frmRodovovi_->Is_tenantLight();
    MeshManager& meshes = g.GetMeshManager();
    // By index, since what is drawn may add to the list.
    const Vector<SceneObject>& objects = gameObjects_[zlist];
    // Drawing adds scene objects, but no facilities.
    TenantIndex tenants;
    // The size is read anew at each turn, so objects appended to this list while drawing are
    // visited too.
    for (int i = 0; i < objects.Size(); ++i) {
        if (!(typeBits >> (objects[i].type & 31) & 1)) continue;
        meshes.SetDepth(objects[i].depth, false);
        Painter(*this, g, objects[i], lightsOn, tenants).Draw();
    }
    // Each a step nearer than the one before, so that the later covers the earlier whatever pictures the two
    // are cut from.
    int depth = std::max(DEPTH_BEYOND_EVERY_TILE, NearestDepth(objects) + 1);
    for (int i = 0; i < objects.Size(); ++i) {
        if (!(typeBits >> (objects[i].type & 31) & 1)) continue;
        meshes.SetDepth(depth, false);
        // The depth moves on only when something was drawn, so this pass uses at most one step per
        // object, which Get_frontOfSceneDepth counts on.
        if (Painter(*this, g, objects[i], lightsOn, tenants).DrawOverScenery()) ++depth;
    }
}

// Starts from the same base as the second pass of DrawZSortObjects and leaves a step for each
// object, so the two must change together. With a base of 1001 and 5 objects, that pass reaches
// 1005 at most and this returns 1006.
int AppData::Get_frontOfSceneDepth(int zlist) const {
    const Vector<SceneObject>& objects = gameObjects_[zlist];
    return std::max(DEPTH_BEYOND_EVERY_TILE, NearestDepth(objects) + 1) + objects.Size();
}

}  // namespace game
