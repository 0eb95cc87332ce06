// Tenant: what a facility adds to the scene above its tiles. Depths count from the depth of a tile.
#include <algorithm>
#include <optional>

#include "framework/graphics/graphics.h"
#include "framework/graphics/seb.h"
#include "framework/io/resource_manager.h"
#include "game/shell/app_data.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/campus.h"
#include "game/state/facilities/tenant_data.h"
#include "game/state/facilities/visitors.h"
#include "game/ui/chara_anime_data.h"
#include "game/ui/rodovovi_form.h"
#include "game/world/game_util.h"
#include "game/world/mapchip_main.h"
#include "game/world/mapchip_main_data.h"
#include "game/world/player.h"
#include "game/world/school/group.h"
#include "game/world/tile_grid.h"
#include "resources/common.h"
#include "resources/rodovovi.h"
#include "resources/rodovovi_com.h"

namespace game {
namespace {

// Collects the pictures that a facility adds to the scene: residents and curtains, desks, the
// display of its users, signs and effects. Tenant::Draw_insert is the entry; it paints nothing
// itself but puts pieces with a screen position and a depth on the object list of AppData, where a
// larger depth lies further in front. Some entries carry only the facility's id, and
// Draw_tenantUse paints the use display directly at the position it is given. The animations run
// on counters in param_.ints, which are only read here. UseDisplayTop repeats the layout of
// Draw_tenantUse to place the level-up sign, so the two have to change together.
constexpr int DEPTH_FACE = 377;
// One above DEPTH_FACE, while the window pane goes two below the curtain, at 376. A resident's
// face at 377 thus shows in front of the pane and behind the curtains.
constexpr int DEPTH_CURTAIN = 378;
constexpr int DEPTH_USE_DISPLAY = 411;
constexpr int DEPTH_AROUND_BONUS = 415;
constexpr int DEPTH_MOVING_PART = 416;
constexpr int DEPTH_OVERLAP = 419;
constexpr int DEPTH_SLEEP_MARK = 430;
constexpr int DEPTH_STAY_MARK = 431;
constexpr int DEPTH_BALLOONS = 501;
/// The last room overlaps its neighbour, so it is drawn this much further in front.
constexpr int DEPTH_LAST_ROOM = 5;
constexpr int LAST_ROOM = Tenant::DORMITORY_ROOM_NUM - 1;

// A count of 4 for each of three phases makes a cycle of 12; the windmill's 24 makes one of 72.
constexpr int FOUNTAIN_PHASE_FRAMES = 4;
constexpr int WINDMILL_PHASE_FRAMES = 24;
constexpr int MOVING_PHASES = 3;

constexpr int DUST_FRAMES = 3;
// The anchor tile and its three neighbours towards larger x and smaller y. The same four are tried
// whatever the footprint of the facility is.
constexpr Array<Point, 4> DUST_TILES = {{0, 0}, {1, 0}, {0, -1}, {1, -1}};
constexpr int STAY_MARK_Y = 15;
/// A bonus item stands this far below its place.
constexpr int BONUS_ITEM_DROP = 6;

constexpr int LEFT_CURTAIN_FRAME = 0;
constexpr int RIGHT_CURTAIN_FRAME = 2;
constexpr Point SLEEP_MARK_OFFSET{9, -19};
constexpr Array<Point, 2> SIDE_WINDOWS = {{-26, 0}, {-26, -18}};

// Frames of the use meter
constexpr int METER_FRAME = 0;
constexpr int METER_MARK_OLD = 1;
constexpr int METER_MARK_NEW = 2;
constexpr int METER_MARK_FULL_GROUP = 3;
constexpr int METER_MARK_PITCH = 4;
// Both the width of one face's cell and the height of the strip.
constexpr int STRIP_CELL = 15;

constexpr Point QUEUE_STEP{8, 4};

// The defaults describe an opaque picture of this screen's own resources, so callers name only
// what differs. Designated initialisers have to follow the order of the members, so reordering
// them breaks the callers.
struct Piece {
    int type = AppData::GOBJTYPE_RODOVOVI;
    int id = 0;
    int img = 0;
    int seb = 0;
    int frame = 0;
    int alpha = 255;
};

void Insert(Point at, int depth, const Piece& piece) {
    AppData::GetInstance().InsertGameObject(piece.type, piece.id, depth, piece.img, piece.seb, piece.frame,
                                            at.x, at.y, 0, 100, piece.alpha);
}

/// A sign or balloon keeps its depth among its kind, but our roofs and trees in front of the facility rise
/// over it at that depth, and a sign that is touched has to be seen: it is drawn over the scenery.
void InsertOverScenery(Point at, int depth, const Piece& piece) {
    Insert(at, depth, piece);
    // Marks the piece that was just appended, so nothing may be inserted between the two calls.
    AppData::GetInstance().gameObjects_[AppData::ZLIST_TMP].LastElement().overScenery = true;
}

const RodovoviForm& SchoolScreen() {
    return Require(AppData::GetInstance().frmRodovovi_);
}

bool IsBuildMode() {
    return SchoolScreen().state_ == RodovoviForm::STATE_BUILD;
}

int TileAddDepth(const MapchipMain& tile) {
    return Require(tile.GetMapchipMainData()).addDepth_;
}

/// The height of a mark that hops twice and then rests; `anime` holds the ends of those phases.
int HopHeight(const Array<int, 5>& anime, int cnt) {
    // Entry 0 is the length of a hop, 1 the start of the second, 2 its end and 4 the whole cycle.
    // With 10, 12, 22 and a cycle of 60, count 75 gives t = 15, which is 3 steps into the second
    // hop; t = 11 falls between the hops and gives 0.
    const int t = cnt % anime[4];
    const int start = t < anime[0] ? 0 : anime[1];
    if (t < start || t >= anime[2]) return 0;
    return static_cast<int>(GameUtil::GetParabolaValue(Tenant::TENANTUSE_BONUSITEM_H, anime[0], t - start));
}

void InsertTileType(const MapchipMainData& data, Point address, int depth) {
    Insert(campus::CameraPos(address), campus::Depth(address) + data.addDepth_ + depth,
           {.type = AppData::GOBJTYPE_MAPCHIPMAIN,
            .img = data.img_,
            .seb = data.seb_,
            .alpha = UserData::GetInstance().Get_timeDayLightAlpha(UserData::TIMEDAY_LIGHTALPHA_COMMON)});
}

// Dormitories. `base` is the middle of the anchor tile's top edge.

/// -1 in the pause between two breaths.
int SleepMarkFrame(int cnt) {
    // The cycle is the sum of the step lengths. It is checked before use because a remainder by
    // zero is undefined.
    int cycle = 0;
    for (const auto& step : Tenant::DORMITORY_SLEEPEFF_DATA) cycle += step[0];
    if (cycle <= 0) return -1;
    int t = cnt % cycle;
    // Walks the steps and takes off each length that has passed. With steps of 20 and 10, count 55
    // gives t = 25; 20 is taken off and 5 falls in the second step.
    for (const auto& step : Tenant::DORMITORY_SLEEPEFF_DATA) {
        if (t < step[0]) return step[1];
        t -= step[0];
    }
    return -1;
}

void InsertResident(const Tenant& dormitory, const Player& resident, Point base, int depth) {
    const int room = dormitory.Get_dormitoryRoomIndex(resident);
    // A group member without a room here is left out.
    if (room < 0) return;
    // Two rooms share a floor: room 3 is column 1 of floor 1.
    const int column = room % 2;
    const int floor = room / 2;
    const bool mirrored = dormitory.GetInversion() == 1;
    // The two views have their own slopes and spacing, so one is not a plain mirror of the other.
    // Room 3 lies at (32, -10) from the base, or at (-12, -5) when mirrored.
    const Point face = base + (mirrored ? Point{14 * column - 26, 7 * column - 13 * floor + 1}
                                        : Point{22 * column + 10, 20 - 11 * column - 19 * floor});
    // Has to come before both inserts, so that the face and the sleep mark move forward together.
    if (room == LAST_ROOM) depth += DEPTH_LAST_ROOM;
    Insert(face, depth + DEPTH_FACE,
           {.type = AppData::GOBJTYPE_RODOVOVI_PLAYER_FACE,
            .id = resident.paramI_[Player::PARAMI_SCHOOLID] + Player::CHARATYPESCHOOL_DISPID_OFF,
            .frame = mirrored});

    // The mark needs both the flag on the resident and a closed curtain in the room.
    if (!resident.CheckFlag(Player::FLAG_FACE_BOW) || !dormitory.Is_curtainClose(room)) return;
    // Runs on the counter of the room's own window, so the rooms need not breathe in step.
    const int frame = SleepMarkFrame(dormitory.dormitory_windowP_[room][Tenant::DORMITORY_WINDOWP_STATECNT]);
    if (frame < 0) return;
    Insert(face + SLEEP_MARK_OFFSET, depth + DEPTH_SLEEP_MARK,
           {.img = RESRODOVOVI_IMG_DORMITORY_SLEEP, .seb = RESRODOVOVI_SEB_DORMITORY_SLEEP, .frame = frame});
}

void InsertRoom(const Tenant& dormitory, int room, Point base, int depth, bool lit) {
    const int column = room % 2;
    // Each column goes 22 to the right and 11 up, each floor 19 up: room 3 has its window at (26,
    // -30) from the base.
    const Point window = base + Point{22 * column + 4, -11 * column - 19 * (room / 2)};
    const int forward = room == LAST_ROOM ? DEPTH_LAST_ROOM : 0;
    const int curtainDepth = depth + DEPTH_CURTAIN + forward;
    const auto curtain = [](int frame) {
        return Piece{.img = RESRODOVOVI_IMG_DORMITORY_CURTAIN,
                     .seb = RESRODOVOVI_SEB_DORMITORY_CURTAIN,
                     .frame = frame};
    };
    // The two halves of the curtain are separate pictures, each moved by its own offset, so they
    // can open and close over the pane.
    Insert(window + dormitory.Get_curtainMoveOffPos(room, 0), curtainDepth, curtain(LEFT_CURTAIN_FRAME));
    Insert(window, curtainDepth - 2,
           lit ? Piece{.img = RESRODOVOVI_IMG_DORMITORY_PANE_LIT, .seb = RESRODOVOVI_SEB_DORMITORY_PANE_LIT}
               : Piece{.img = RESRODOVOVI_IMG_DORMITORY_PANE, .seb = RESRODOVOVI_SEB_DORMITORY_PANE});
    Insert(window + dormitory.Get_curtainMoveOffPos(room, 1), curtainDepth + forward,
           curtain(RIGHT_CURTAIN_FRAME));
}

void InsertDormitory(const Tenant& dormitory, Point base, int depth) {
    for (int k = 0; k < dormitory.mapchips_.Size(); ++k) {
        // Tile k takes entry k of the list, so the tiles have to be stored in the list's order and
        // the list must be at least as long.
        InsertTileType(Require(MapchipMainData::data_overLapDormitoryList[k]),
                       dormitory.mapchips_[k]->address_, DEPTH_OVERLAP);
    }
    // A user stands for a whole group, so each member is looked up for a room of their own.
    for (const auto& user : dormitory.usePlayerList_) {
        for (const auto& member : visitors::GroupMembers(*user))
            InsertResident(dormitory, *member, base, depth);
    }

    // Asked once, so that all rooms and side windows change between lit and dark together.
    const bool lit = SchoolScreen().IsDormitoryRoomLightTimeDay();
    for (int room = 0; room < Tenant::DORMITORY_ROOM_NUM; ++room)
        InsertRoom(dormitory, room, base, depth, lit);
    for (const Point window : SIDE_WINDOWS) {
        Insert(base + window, depth + DEPTH_FACE,
               {.img = RESRODOVOVI_IMG_DORMITORY_SIDE_WINDOW, .seb = RESRODOVOVI_SEB_DORMITORY_SIDE_WINDOW});
        if (!lit) continue;
        // The light is a second picture over the window, one step in front of it, so it is added
        // only when the rooms are lit.
        Insert(base + window, depth + DEPTH_CURTAIN,
               {.img = RESRODOVOVI_IMG_DORMITORY_SIDE_LIGHT, .seb = RESRODOVOVI_SEB_DORMITORY_SIDE_LIGHT});
    }
}

// Other facilities

/// Three rows of four: the middle row fills first, then the bottom, then the top.
Point DeskOffset(int seat) {
    constexpr int DESKS_PER_ROW = 4;
    constexpr int DESK_PITCH = 37;
    constexpr Array<Point, 3> ROWS = {{-102, -96}, {-103, -61}, {-102, -131}};
    // Seat 5 is the second desk of the middle-drawn entry 1, at (-66, -61). Three rows of four
    // allow seats 0 to 11; a higher one would read past ROWS.
    return ROWS[seat / DESKS_PER_ROW] + Point{DESK_PITCH * (seat % DESKS_PER_ROW), 0};
}

/// Where the lessons stand in the scene. Our building's picture is cut into the columns of its tiles, and the
/// front tile's column, roof and all, rises behind the right-hand windows, which lay under that roof at the
/// use display's depth. They stand just in front of the building's pictures and their lights, and so still
/// behind whatever stands a row nearer.
int LessonDepth(const Tenant& school) {
    constexpr int IN_FRONT_OF_LIGHTS = 2;
    // The use display's depth is the lower bound; each tile can only push the lessons further
    // forward, so they end up in front of the foremost column.
    int depth = campus::Depth(school.address_) + DEPTH_USE_DISPLAY;
    for (const MapchipMain* tile : school.mapchips_) {
        depth = std::max(depth, campus::Depth(tile->address_) + TileAddDepth(*tile) + TILE_DEPTH_UPRIGHT +
                                    IN_FRONT_OF_LIGHTS);
    }
    return depth;
}

void InsertDesks(const Tenant& school, Point base) {
    const int depth = LessonDepth(school);
    // One mark per seat, so a desk is inserted once even when two users hold the same seat; the
    // first in the list keeps it.
    Array<bool, Tenant::USETENANT_DISPNUM_MAX> drawn{};
    for (int user = 0; user < school.usePlayerList_.Size(); ++user) {
        const int seat =
            school.usePlayerList_[user]->schoolParamI_[Player::SCHOOLPARAMI_USETENANT_SCHOOLDISPID];
        // Users without a valid seat are skipped, and the range is tested before the seat is used
        // as an index.
        if (seat < 0 || seat >= drawn.Size() || drawn[seat]) continue;
        drawn[seat] = true;
        // Here the frame is not a picture frame but the position of the user in usePlayerList_.
        Insert(base + DeskOffset(seat), depth,
               {.type = AppData::GOBJTYPE_TENANT_USE_SCHOOL, .id = school.GetUId(), .frame = user});
    }
}

/// The front of a facility, drawn again over the users shown inside it.
void InsertOverlay(const Tenant& tenant) {
    const Vector<int>& show = tenant.GetType().dispInTenant_param_;
    const int frame = show[TenantData::DISPINTENANT_PIDX_OVERLAP_SEBF];
    if (frame < 0) return;
    // Both the facility has to be turned and its row has to ask for the mirrored picture;
    // otherwise the normal one is used.
    const bool mirrored =
        tenant.GetInversion() == 1 && show[TenantData::DISPINTENANT_PIDX_OVERLAP_INVERSION] == 1;
    const int alpha = UserData::GetInstance().Get_timeDayLightAlpha(UserData::TIMEDAY_LIGHTALPHA_INSCHOOL);
    for (const MapchipMain* tile : tenant.mapchips_) {
        // With two tiles the anchor shows the frame itself and the other tile the next one. With
        // another number of tiles, all of them show the same frame.
        const bool secondOfPair = tenant.mapchips_.Size() == 2 && tile->address_ != tenant.address_;
        Insert(campus::CameraPos(tile->address_),
               campus::Depth(tile->address_) + TileAddDepth(*tile) + DEPTH_OVERLAP,
               {.type = AppData::GOBJTYPE_RODOVOVI_SEB,
                .seb = mirrored ? RESRODOVOVI_SEB_TENANT_OVERLAP_INVERSION : RESRODOVOVI_SEB_TENANT_OVERLAP,
                .frame = frame + secondOfPair,
                .alpha = alpha});
    }
}

/// The phases are the tile types from the first tile's own onward.
void InsertMovingPart(const Tenant& tenant, int phaseFrames) {
    // For the windmill, count 100 gives 100 / 24 = 4, and 4 % 3 = 1, the second phase.
    const int phase = tenant.param_.ints[Tenant::PARAMI_STATECNT] / phaseFrames % MOVING_PHASES;
    // The id is used as an index into mapchipMainData_, so the three phases must be consecutive
    // entries there and the facility's first tile must hold the first of them.
    const int firstPhase = Require(tenant.mapchips_[0]->GetMapchipMainData()).id_;
    InsertTileType(AppData::GetInstance().mapchipMainData_[firstPhase + phase], tenant.address_,
                   DEPTH_MOVING_PART);
}

// The use display

void DrawSprite(Graphics& g, Point at, int seb, int img, int frame) {
    AppData& apdat = AppData::GetInstance();
    apdat.DrawSeb(g, at.x, at.y, apdat.resRodovovi_->GetSeb(seb), apdat.resRodovovi_->GetImage(img), frame);
}

bool IsCollecting(const Tenant& tenant) {
    return tenant.param_.ints[Tenant::PARAMI_GETBONUS_EFF_STATE] != Tenant::GETBONUS_EFFSTATE_NONE;
}

bool ShowsBonusItems(const Tenant& tenant) {
    // While collecting, the items show whatever the count is, so the opened picture stays even
    // when nothing is waiting any more.
    return IsCollecting(tenant) || tenant.param_.ints[Tenant::PARAMI_TENANTUSE_GETBONUS_HAVENUM] >= 1;
}

void DrawBonusItems(Graphics& g, const Tenant& tenant, Point at) {
    const int waiting = tenant.param_.ints[Tenant::PARAMI_TENANTUSE_GETBONUS_HAVENUM];
    const bool opened = IsCollecting(tenant);
    if (!ShowsBonusItems(tenant)) return;
    // The frame comes from the flag: 0 for closed, 1 for opened.
    DrawSprite(g, at + Point{0, BONUS_ITEM_DROP}, RESRODOVOVI_SEB_TENANT_BONUS, RESRODOVOVI_IMG_TENANT_BONUS,
               opened);
    // A number is written only for closed items, and not for a single one.
    if (opened || waiting == 1) return;
    AppData::GetInstance().Draw_multiValue(g, at.x + 21, at.y + 7, waiting, RESRODOVOVICOM_SEB_NUMBER05,
                                           Graphics::ANCHOR_RIGHT);
}

void DrawMeter(Graphics& g, const Tenant& tenant, Point at, int groupSize) {
    const auto draw = [&](Point offset, int frame) {
        DrawSprite(g, at + offset, RESRODOVOVI_SEB_TENANTUSE_METER, RESRODOVOVI_IMG_TENANTUSE_METER, frame);
    };
    const Vector<int>& ints = tenant.param_.ints;
    const int marks = Tenant::Get_tenantUse_meterNum(ints[Tenant::PARAMI_TENANTUSE_METER_VALUE]);
    const bool wrapped = ints[Tenant::PARAMI_TENANTUSE_GETBONUS_GETNUM] > 0;
    // The marks that were there when the use began keep the old colour. Once this use has earned a
    // bonus, none count as old, so all marks shown are new.
    const int oldMarks =
        wrapped ? 0 : Tenant::Get_tenantUse_meterNum(ints[Tenant::PARAMI_TENANTUSE_METER_VALUE_INIT]);
    // A group is full when it has as many members as the table has entries, so lengthening that
    // table also raises the size that gets the special colour.
    const bool fullGroup = groupSize == Tenant::TENANTUSE_METERADD_BASE.Size();

    draw({0, 13}, METER_FRAME);
    for (int mark = 0; mark < marks; ++mark) {
        const bool last = mark == Tenant::TENANTUSE_METERNUM_MAX - 1;
        // Mark 3 goes to x = -24. The last mark of the meter is pulled one pixel to the left. With
        // 5 marks of which 2 are old, marks 0 and 1 are old and 2 to 4 are new.
        draw({-36 + METER_MARK_PITCH * mark - last, 17}, mark < oldMarks ? METER_MARK_OLD
                                                         : fullGroup     ? METER_MARK_FULL_GROUP
                                                                         : METER_MARK_NEW);
    }
}

void DrawFace(Graphics& g, Point feet, const Player& walker) {
    // The look of a passer is set through a static method and not passed to the draw call, so it
    // has to be set just before each passer is drawn.
    if (walker.IsCharaTypeSchoolPasser()) {
        Player::Set_passerParam(walker.schoolParamI_[Player::SCHOOLPARAMI_PASSER_BODY_IMG],
                                walker.schoolParamI_[Player::SCHOOLPARAMI_PASSER_FACEIMG_DATAID]);
    }
    const auto& pose =
        Require(CharaAnimeData::Get_charaAnimeData(CharaAnimeData::CHARAANIME_OFFSETID_00_WALK));
    Player::Draw_subWindow(g, feet.x, feet.y, pose, 0, Require(walker.GetPlayerData()),
                           Player::FLAG_FACEONLY | Player::FLAG_NOTDISP_HELMET);
}

void DrawGroupStrip(Graphics& g, const Player& leader, Point at) {
    // A group of three gives 15 * 3 + 1 = 46 pixels, centred by starting 23 to the left of the
    // anchor.
    const int width = STRIP_CELL * visitors::GroupSize(leader, 1) + 1;
    const int left = at.x - width / 2;
    g.DrawImage(AppData::GetInstance().resRodovovi_->GetImage(RESRODOVOVI_IMG_TENANTUSE_STRIP), left, at.y, 0,
                0, width, STRIP_CELL);
    const auto group = leader.group_.lock();
    // If the group no longer exists, the strip stays without faces. An empty slot is skipped but
    // keeps its cell, since the position comes from the slot number.
    for (int slot = 0; group && slot < group->sub_.Size(); ++slot) {
        if (group->sub_[slot]) DrawFace(g, {left + 8 + STRIP_CELL * slot, at.y + 21}, *group->sub_[slot]);
    }
}

Seb::Bounds SpriteBounds(int seb, int frame) {
    return Require(Require(AppData::GetInstance().resRodovovi_).GetSeb(seb)).GetBoundingRect(frame);
}

/// The dormitories show their residents and the school its lessons in place of the display of who uses them.
bool ShowsUseDisplay(const Tenant& tenant) {
    // The dormitory and the school have pictures of their own, and build mode hides the display
    // everywhere. Draw_insert and UseDisplayTop both ask here, so the sign makes room only for a
    // display that is inserted.
    const TenantData& type = tenant.GetType();
    return !tenant.IsState(Tenant::STATE_VACANT) && !tenant.IsState(Tenant::STATE_BUILD) &&
           !type.IsData_dormitory() && !type.IsData_school() && !IsBuildMode();
}

/// How far down from its anchor the use display begins, at the height of its hops; none while it shows
/// nothing.
std::optional<int> UseDisplayTop(const Tenant& tenant) {
    if (!ShowsUseDisplay(tenant)) return std::nullopt;
    const auto itemTop = [&] {
        return BONUS_ITEM_DROP + SpriteBounds(RESRODOVOVI_SEB_TENANT_BONUS, IsCollecting(tenant)).y;
    };
    if (!tenant.IsInUse()) {
        if (!ShowsBonusItems(tenant)) return std::nullopt;
        // Takes off the full height of a hop, not the present one, so that a sign resting on the
        // items does not move with them.
        return Tenant::TENANTUSE_BONUSITEM_OY_CPOS[0] + itemTop() - Tenant::TENANTUSE_BONUSITEM_H;
    }
    if (tenant.usePlayerList_.IsEmpty()) return std::nullopt;
    // The group strip hangs from the anchor.
    constexpr int STRIP_TOP = 0;
    if (!ShowsBonusItems(tenant)) return STRIP_TOP;
    // Smaller y is higher on the screen, so the minimum is the upper edge of strip and items
    // together.
    return std::min(STRIP_TOP, Tenant::TENANTUSE_BONUSITEM_OY_CPOS[1] + itemTop());
}

}  // namespace

void Tenant::Draw_insert(Graphics& g, bool isStaticRender) {
    // The pieces move and change, so they are left out of the static render, and a facility
    // outside the window is not processed further.
    if (isStaticRender || !UserData::GetInstance().Is_inWindow(*this)) return;
    const int depth = campus::Depth(address_);
    InsertOverScenery(campus::CameraPos(address_), depth + DEPTH_BALLOONS,
                      {.type = AppData::GOBJTYPE_TENANT, .id = GetUId()});
    // The effects and signs come before the test for vacant or building, because each decides by
    // its own state or counter whether to show.
    Draw_insert_tenantEffect(g);
    Draw_insert_tenantEffect_stay(g);
    Draw_insert_buildAroundBonusEff(g);
    if (IsState(STATE_VACANT) || IsState(STATE_BUILD)) return;

    const TenantData& type = GetType();
    const Point base = campus::CameraPos(address_) + campus::TILE_MIDDLE;
    if (type.IsData_dormitory()) {
        InsertDormitory(*this, base, depth);
    } else if (!IsBuildMode() && type.IsData_school()) {
        // Build mode leaves out the desks but keeps the dormitory's rooms. A school in build mode
        // falls through to the next test, which turns it down as well.
        InsertDesks(*this, base);
    } else if (ShowsUseDisplay(*this)) {
        // Only the id is queued; what the display shows is not decided here. The offset has to
        // match the one used for the signs.
        Insert(base + type.Get_drawOffsetPos(GetInversion()), Get_bonusItemDepth(),
               {.type = AppData::GOBJTYPE_TENANT_USE, .id = GetUId()});
    }

    // Overlay and moving parts belong to the plain tenant state, so they are missing in other
    // states that got this far.
    if (!IsState(STATE_TENANT)) return;
    if (type.IsSpProc(TenantData::SPPROCTYPE_DRAW_TENANTUSECHARA)) InsertOverlay(*this);
    if (type.IsSpProc(TenantData::SPPROCTYPE_DRAW_FOURTAIN)) {
        InsertMovingPart(*this, FOUNTAIN_PHASE_FRAMES);
    } else if (type.IsSpProc(TenantData::SPPROCTYPE_DRAW_WINDMILL)) {
        InsertMovingPart(*this, WINDMILL_PHASE_FRAMES);
    }
}

void Tenant::Draw_insert_tenantEffect(Graphics&) {
    if (!IsState(STATE_DESTRUCT)) return;
    // Multiplies before dividing, as the integer quotient of count and time would stay 0 until the
    // end. If DESTRUCT_TIME were 30, count 20 would give 60 / 30 = 2, and the clamp holds 2 when
    // the count reaches 30.
    const int frame =
        AppData::Clamp(param_.ints[PARAMI_STATECNT] * DUST_FRAMES / DESTRUCT_TIME, 0, DUST_FRAMES - 1);
    const int height = Require(AppData::GetInstance().resCom_->GetImage(RESCOM_IMG_DESTRUCT)).GetHeight();
    for (const Point offset : DUST_TILES) {
        const Point address = address_ + offset;
        // The four tiles can reach past the edge of the map even when the facility lies within it.
        if (!MapMain::IsInMap(address)) continue;
        const Point at = campus::CameraPos(address);
        const int bottom = at.y + MapMain::STEP_H - 1;
        if (at.x < -MapMain::STEP_W || at.x > RodovoviForm::GAME_VIEW_W) continue;
        // The picture is taken to stand on the lower edge of its tile and rise by its height, so
        // it is skipped when that edge is above the view or its top is below it.
        if (bottom < 0 || bottom - height > RodovoviForm::GAME_VIEW_H) continue;
        Insert(at, campus::Depth(address) + DEPTH_MOVING_PART,
               {.type = AppData::GOBJTYPE_COM_SEB,
                .img = RESCOM_IMG_DESTRUCT,
                .seb = RESCOM_SEB_DESTRUCT,
                .frame = frame});
    }
}

int Tenant::Get_lvUpMarkRise() const {
    // Our sign is held at its middle, so that at its own place it covered the use meter and the faces of the
    // group using the facility; it rests on top of what the use display shows instead.
    const auto top = UseDisplayTop(*this);
    // With nothing displayed, the sign keeps its own place.
    if (!top) return 0;
    const Seb::Bounds sign = SpriteBounds(RESRODOVOVI_SEB_TENANT_LVUP_MARK, 0);
    // Lifts the sign until its lower edge meets the top of the display. With the top at 0 and a
    // sign from -10 to 10, the rise is 15 - (0 - 10) = 25, so the sign is held at -10 and ends at
    // 0. A negative result becomes 0, so the sign is not pushed down.
    return std::max(0, STAY_MARK_Y - (*top - (sign.y + sign.h)));
}

Point Tenant::Get_lvUpMarkClearance() const {
    // Without the pictures no sign is drawn, and there is nothing to move.
    const ResourceManager* pictures = AppData::GetInstance().resRodovovi_.get();
    const Seb* seb = pictures ? pictures->GetSeb(RESRODOVOVI_SEB_TENANT_LVUP_MARK) : nullptr;
    if (!seb) return {};
    const Seb::Bounds sign = seb->GetBoundingRect(0);
    // Repeats the place that Draw_insert_tenantEffect_stay gives the sign, without the hop; a
    // change to one has to be made in the other.
    const Point at = campus::CameraPos(address_) + campus::TILE_MIDDLE +
                     GetType().Get_drawOffsetPos(GetInversion()) + Point{0, STAY_MARK_Y - Get_lvUpMarkRise()};
    // The area reaches higher by the height of a hop, so the shift stays the same while the sign
    // hops and it remains clear at the top.
    const platform::Rect area{static_cast<float>(at.x + sign.x),
                              static_cast<float>(at.y + sign.y - TENANTUSE_BONUSITEM_H),
                              static_cast<float>(sign.w), static_cast<float>(sign.h + TENANTUSE_BONUSITEM_H)};
    return RodovoviForm::ClearOfSchoolHud(area);
}

int Tenant::Get_lvUpMarkDepth() const {
    return campus::Depth(address_) + DEPTH_STAY_MARK;
}

int Tenant::Get_bonusItemDepth() const {
    return campus::Depth(address_) + DEPTH_USE_DISPLAY;
}

void Tenant::Draw_insert_tenantEffect_stay(Graphics&) {
    const TenantData& type = GetType();
    const bool levelUp = type.Is_lvUpAble() && !IsBuildMode();
    const bool cutOff =
        (param_.ints[PARAMI_FLAG] & FLAG_NOTROUTE) != 0 && !type.Check(TenantData::FLAG_NOTDISP_NOTROUTE);
    // When both apply, the level-up sign wins. Build mode drops it, so a facility that is cut off
    // shows that balloon there instead.
    if (!levelUp && !cutOff) return;

    // The rise and the clearance are worked out for the level-up sign only; the balloon keeps its
    // place over the facility. Both hop to the same rhythm.
    const int y = STAY_MARK_Y - (levelUp ? Get_lvUpMarkRise() : 0) -
                  HopHeight(NOTROUTE_ANIME, param_.ints[PARAMI_STATECNT]);
    // The sign is moved out from under the display over the map, where it was cut or hidden.
    const Point at = campus::CameraPos(address_) + campus::TILE_MIDDLE +
                     type.Get_drawOffsetPos(GetInversion()) + (levelUp ? Get_lvUpMarkClearance() : Point{});
    // For the balloon, img holds the kind of balloon and not an image number, and id names the
    // facility.
    InsertOverScenery(
        at + Point{0, y}, Get_lvUpMarkDepth(),
        levelUp ? Piece{.img = RESRODOVOVI_IMG_TENANT_LVUP_MARK, .seb = RESRODOVOVI_SEB_TENANT_LVUP_MARK}
                : Piece{.type = AppData::GOBJTYPE_TENANT_FUKIDASHI,
                        .id = GetUId(),
                        .img = TENANT_FUKIDASHI_00_NOTROUTE});
}

void Tenant::Draw_insert_buildAroundBonusEff(Graphics&) {
    /// By GameUtil::DIRECT side: the two far edges go behind the building, the two near ones in front.
    constexpr Array SIDE_DEPTH = {-50, 30, 30, -50};
    constexpr int PHASES = BUILDAROUNDBONUS_EFFECT.Size();
    const int framesLeft = param_.ints[PARAMI_BUILDBONUSAROUND_CNT];
    if (framesLeft < 1) return;
    // The counter runs down from the last entry of the table, so the time passed is that entry
    // minus what is left.
    const int elapsed = BUILDAROUNDBONUS_EFFECT[PHASES - 1] - framesLeft;
    // The entries are the ends of the phases. With ends of 4, 8 and 12 and 7 frames left, 5 have
    // passed, which is phase 1. The limit keeps the index on the last phase.
    int phase = 0;
    while (phase < PHASES - 1 && elapsed >= BUILDAROUNDBONUS_EFFECT[phase]) ++phase;

    const auto covers = [&](Point address) {
        return std::any_of(mapchips_.begin(), mapchips_.end(),
                           [&](auto* tile) { return tile->address_ == address; });
    };
    for (const MapchipMain* tile : mapchips_) {
        // Takes x from the anchor and y from the tile, so tiles that differ only in x get the same
        // base depth, apart from what their types add.
        const int depth =
            TileAddDepth(*tile) + campus::Depth({address_.x, tile->address_.y}) + DEPTH_AROUND_BONUS;
        // SIDE_DEPTH and GameUtil::DIRECT are read with the same index, so their order has to
        // agree.
        for (int side = 0; side < SIDE_DEPTH.Size(); ++side) {
            // An edge shared by two tiles of this facility is left out, which makes the effect run
            // around the whole footprint and not around each tile.
            if (covers(tile->address_ + GameUtil::DIRECT[side])) continue;
            // The frames are grouped by side: with 3 phases, phase 1 of side 2 is frame 1 + 3 * 2
            // = 7.
            Insert(campus::CameraPos(tile->address_), depth + SIDE_DEPTH[side],
                   {.type = AppData::GOBJTYPE_COM2_SEB,
                    .img = RESCOM_IMG_AROUND_BONUS,
                    .seb = RESCOM_SEB_AROUND_BONUS,
                    .frame = phase + PHASES * side});
        }
    }
}

void Tenant::Draw_dynamicRender(Graphics& g) {
    Draw_cursorInfo(g);
    Draw_fukidasi(g);
}

void Tenant::Draw_tenantUse(Graphics& g, int ox, int oy) {
    if (!IsInUse()) {
        // The items hop while they wait to be collected and stand still once collecting has begun.
        const int hop = IsCollecting(*this) ? 0
                                            : HopHeight(TENANTUSE_BONUSITEM_ANIME,
                                                        param_.ints[PARAMI_TENANTUSE_GETBONUS_CNT]);
        DrawBonusItems(g, *this, {ox, oy + TENANTUSE_BONUSITEM_OY_CPOS[0] - hop});
        return;
    }
    // The state can say in use while the list is empty; without this test there would be no leader
    // to read.
    if (usePlayerList_.IsEmpty()) return;
    const Player& leader = *usePlayerList_[0];
    // Compares by order, so a new animation state has to be numbered before or after
    // TENANTUSE_ANIME_03_WAIT according to whether the meter should show. The meter is painted
    // first and so lies under the strip and the items.
    if (param_.ints[PARAMI_TENANTUSE_STATE] >= TENANTUSE_ANIME_03_WAIT) {
        DrawMeter(g, *this, {ox, oy}, visitors::GroupSize(leader, 1));
    }
    DrawGroupStrip(g, leader, {ox, oy});
    DrawBonusItems(g, *this, {ox, oy + TENANTUSE_BONUSITEM_OY_CPOS[1]});
}

void Tenant::Draw_tenantUseOrder(Graphics& g, Player& player, Point screen_pos, int drawCnt) {
    const bool mirrored = GetInversion() == 1;
    // Places one waiting player and changes that player for good: direction, animation count,
    // flags and screen position are overwritten and not restored.
    player.ChangeDirect8(mirrored ? Player::DIRECT_DOWN_RIGHT : Player::DIRECT_DOWN_LEFT);
    player.paramI_[Player::PARAMI_SEBCNT] = 0;
    // Each place in the queue is 8 to the side and 4 down, towards the left when mirrored: drawCnt
    // 2 stands at (16, 8) or (-16, 8) from the start.
    player.screen_pos =
        screen_pos + Point{(mirrored ? -QUEUE_STEP.x : QUEUE_STEP.x) * drawCnt, QUEUE_STEP.y * drawCnt};
    // Has to come before the insert, so that a player hidden until now is shown, and stands still.
    player.OffFlag(Player::FLAG_ANIME | Player::FLAG_NOTDISP);
    player.Draw_insert(g, false);
}

}  // namespace game
