// How the coach finds menus, rows and tiles on the screen.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "game/shell/app_data.h"
#include "game/shell/form_manager.h"
#include "game/shell/touch_value_kind.h"
#include "game/ui/game_view.h"
#include "game/ui/rodovovi_form.h"
#include "game/world/game_camera.h"
#include "tools/drive/autoplay/coach.h"

namespace drive {
namespace {

using namespace game;

constexpr int MOST_SCROLLS = 80;
constexpr int MOST_DRAGS = 16;
constexpr int MOST_CURSOR_STEPS = 60;
/// Where a drag towards a tile puts the finger down, as a share of the stroke from the middle of the view.
constexpr std::array DRAG_STARTS{1.0f, 0.0f, 0.5f};
/// How far from the window's edges and bars a tile is safe to tap.
constexpr float TAP_MARGIN = 12;
/// A window takes the decide key in the frame after the tap, and the next one starts in the frame after that.
constexpr int REACTION_FRAMES = 2;
/// The part of the view around its middle that no bar or button covers.
constexpr PointF CLEAR_REACH{90, 55};

/// A tap on these only moves the cursor.
constexpr Array ROW_KINDS{GameView::ID_LIST,        GameView::ID_SLIST,
                          GameView::ID_SLIST_3LINE, GameView::ID_SLIST_3LINE_REPEAT,
                          GameView::ID_SLIST_4LINE, GameView::ID_SLIST_4LINE_REPEAT};

bool IsRow(const Region& region) {
    return (region.value & VALUE_KIND_MASK) == GameView::VALUE_SELECT &&
           std::ranges::find(ROW_KINDS, region.id) != ROW_KINDS.end();
}

std::optional<Region> FindRegion(int value) {
    for (const Region& region : TappableRegions()) {
        if (region.value == value) return region;
    }
    return {};
}

/// Rows reach into each other by their margins, so the one whose middle is nearest counts.
std::optional<int> RowLabelled(const std::string& label) {
    const auto regions = TappableRegions();
    for (const Text& text : VisibleTexts()) {
        if (text.text != label) continue;
        const PointF at = text.box.Centre();
        const Region* nearest = nullptr;
        const auto distance = [&](const Region& row) { return std::abs(row.box.Centre().y - at.y); };
        for (const Region& row : regions) {
            if (!IsRow(row) || distance(row) > row.box.height / 2) continue;
            if (!nearest || distance(row) < distance(*nearest)) nearest = &row;
        }
        if (nearest) return nearest->value & ~VALUE_KIND_MASK;
    }
    return {};
}

bool IsOpen(int windowType) {
    return std::ranges::any_of(FormManager::GetInstance().formStack_, [&](const auto& form) {
        const auto* window = dynamic_cast<const SubForm*>(form.get());
        return window && window->type_ == windowType;
    });
}

bool IsReady(int windowType) {
    const auto window = TopWindow();
    return window && window->type_ == windowType && window->GetScreen() && !window->untilActiveHide_;
}

int ListTypeOf(int iconId) {
    return iconId == SubForm::MENU_MAIN_PLAYER ? SubForm::TYPE_MENU_PLAYER : SubForm::TYPE_MENU_SCHOOL;
}

/// Points of a tile as shares of its sides: the middle first, then one towards each corner.
constexpr std::array<PointF, 5> SPOTS_ON_TILE{
    {{0.5f, 0.5f}, {0.3f, 0.3f}, {0.7f, 0.7f}, {0.3f, 0.7f}, {0.7f, 0.3f}}};
/// How long the coach waits for the figures on a tile to walk on.
constexpr int STEP_ASIDE_FRAMES = 10;

float Zoom() {
    return AppData::GetInstance().frmRodovovi_->scale_ / 100.0f;
}

/// From the middle of the view to that spot of the tile.
PointF OffsetOf(Point address, PointF spot = SPOTS_ON_TILE[0]) {
    Vector3D ground = GameCamera::ConvertAddressToGlobal(address);
    ground.Add(GameCamera::MAP_STEP_GW * spot.x, 0, GameCamera::MAP_STEP_GH * spot.y);
    const Point at = GameCamera::ConvertGlobalToScreen(ground);
    return {(at.x - GameCamera::camera_pos.x_) * Zoom(), (GameCamera::camera_pos.y_ - at.y) * Zoom()};
}

/// From the middle of the view to the building cursor's point.
PointF CursorOffset() {
    const Vector3D& cursor = GameCamera::camera_cursor_pos;
    return {(cursor.x_ - GameCamera::camera_pos.x_) * Zoom(),
            (GameCamera::camera_pos.y_ - cursor.y_) * Zoom()};
}

/// The tile at that offset from the middle of the view lies clear of the bars and the window's edges.
bool IsInOpenView(PointF middle, PointF offset) {
    return std::abs(offset.x) <= middle.x - TAP_MARGIN &&
           offset.y >= RodovoviForm::TOPBAR_H + TAP_MARGIN - middle.y &&
           offset.y <= middle.y - RodovoviForm::BTMBAR_H - TAP_MARGIN;
}

/// Nothing but the map lies under that point, so a finger there neither presses a button nor opens a panel.
bool IsBareMap(PointF at) {
    return std::ranges::none_of(TappableRegions(), [at](const Region& region) {
        const Box& box = region.box;
        return region.id != GameView::ID_CAMERA && at.x >= box.x && at.x < box.x + box.width &&
               at.y >= box.y && at.y < box.y + box.height;
    });
}

/// A finger there would pick a walker, which on the school map's main state the camera then follows and a
/// stroke from that point drags nowhere.
bool HasFigureUnder(PointF at) {
    const auto& map = AppData::GetInstance().frmRodovovi_;
    if (!map || map->state_ == RodovoviForm::STATE_BUILD) return false;
    const PointF middle = WindowBox().Centre();
    const int x = static_cast<int>(GameCamera::camera_pos.x_ + (at.x - middle.x) / Zoom());
    const int y = static_cast<int>(GameCamera::camera_pos.y_ - (at.y - middle.y) / Zoom());
    return GameCamera::GetInstance().Collision_player(x, y, nullptr) != nullptr;
}

/// Bare map with no walker on it.
bool IsOpenGround(PointF at) {
    return IsBareMap(at) && !HasFigureUnder(at);
}

/// A spot of the tile that a finger may tap without picking a walker who stands in front of it.
std::optional<PointF> OpenSpotOn(Point address, PointF middle) {
    for (const PointF spot : SPOTS_ON_TILE) {
        const PointF offset = OffsetOf(address, spot);
        const PointF at{middle.x + offset.x, middle.y + offset.y};
        if (IsInOpenView(middle, offset) && IsOpenGround(at)) return at;
    }
    return {};
}

}  // namespace

std::shared_ptr<SubForm> TopWindow() {
    return std::dynamic_pointer_cast<SubForm>(FormManager::GetInstance().GetTopForm());
}

bool IsOnMap(int state) {
    const auto& map = AppData::GetInstance().frmRodovovi_;
    return map && FormManager::GetInstance().GetTopForm() == map && map->state_ == state;
}

std::string DescribeForms() {
    std::string text;
    for (const auto& form : FormManager::GetInstance().formStack_) text += " [" + form->ToString() + "]";
    return text;
}

Task<> Coach::Decide() {
    return driver_.Key(platform::KeyCode::Return);
}

Task<> Coach::Back() {
    return driver_.Key(platform::KeyCode::S);
}

Task<> Coach::Reach(int windowType) {
    co_await driver_.Wait(REACTION_FRAMES);
    const int64_t deadline = driver_.GetFrames() + Driver::WAIT_LIMIT_FRAMES;
    while (!IsReady(windowType)) {
        if (!IsOpen(windowType) || driver_.GetFrames() > deadline || driver_.HasEnded())
            throw Interrupted(fmt::format("window {} did not come up:{}", windowType, DescribeForms()));
        const auto top = TopWindow();
        if (top && top->type_ == windowType) {
            co_await driver_.Wait(1);
        } else {
            co_await Answer();
        }
        // A window may explain itself in its first updates.
        if (IsReady(windowType)) co_await driver_.Wait(REACTION_FRAMES);
    }
}

Task<> Coach::OpenMenu(int iconId, int entryId, int windowType) {
    const int icon = AppData::GetInstance().frmRodovovi_->Get_menuIdList().IndexOf(iconId);
    co_await TapRegion(GameView::VALUE_MAINMENU | (RodovoviForm::MAINMENU_08_MENU_0 + icon));
    const bool direct = entryId == iconId;
    const int first = direct ? windowType : ListTypeOf(iconId);
    const std::function<bool()> hasOpened = [first] { return IsOpen(first); };
    co_await driver_.WaitUntil(hasOpened, 10);
    co_await Reach(first);
    if (direct) co_return;

    const std::string label = SubForm::LT(SubForm::MENU_STR[entryId]);
    co_await driver_.TapText(label);
    co_await Reach(windowType);
}

Task<> Coach::TapRegion(int value) {
    const auto region = FindRegion(value);
    if (!region) throw Interrupted(fmt::format("nothing to tap for {:#x}:{}", value, DescribeForms()));
    co_await driver_.Tap(region->box.Centre());
    co_await driver_.Wait(1);
}

Task<> Coach::Choose(int index) {
    const int value = GameView::VALUE_SELECT | index;
    for (int i = 0; i < MOST_SCROLLS && !FindRegion(value); ++i) co_await ScrollDown();
    const auto window = TopWindow();
    const auto region = FindRegion(value);
    // A dialog's button, like a row, is only selected by a first tap.
    const bool selectsFirst = region && (IsRow(*region) || region->marks);
    if (!selectsFirst || window->select_ != index) co_await TapRegion(value);
    if (selectsFirst && TopWindow() == window) co_await Decide();
}

Task<> Coach::ChooseRow(std::string label) {
    for (int i = 0; i < MOST_SCROLLS && !RowLabelled(label); ++i) co_await ScrollDown();
    const auto row = RowLabelled(label);
    if (!row) throw Interrupted(fmt::format("no row reads \"{}\":{}", label, DescribeForms()));
    co_await Choose(*row);
}

/// A finger that slides off the last row scrolls the list. At the end it goes back to the first row.
Task<> Coach::ScrollDown() {
    std::vector<Region> rows = TappableRegions();
    std::erase_if(rows, [](const Region& region) { return !IsRow(region); });
    const auto window = TopWindow();
    if (rows.empty() || !window) throw Interrupted("no list to scroll:" + DescribeForms());

    const auto slideOff = [this](Box row, float direction, int frames) -> Task<> {
        const PointF beyond{row.Centre().x, row.Centre().y + direction * (row.height / 2 + 8)};
        co_await driver_.Down(row.Centre());
        co_await driver_.Move(beyond);
        co_await driver_.Wait(frames);
        co_await driver_.Up();
    };
    const Box first = std::ranges::min(rows, {}, &Region::value).box;
    const Box last = std::ranges::max(rows, {}, &Region::value).box;
    const int before = window->scrollValue_;
    co_await slideOff(last, 1, 0);
    if (window->scrollValue_ == before) co_await slideOff(first, -1, before * 2);
}

Task<> Coach::TapTile(Point address) {
    const PointF middle = WindowBox().Centre();
    int stalls = 0;
    for (int i = 0; i < MOST_DRAGS && !TopWindow(); ++i) {
        const PointF offset = OffsetOf(address);
        const PointF near{std::clamp(offset.x, -CLEAR_REACH.x, CLEAR_REACH.x),
                          std::clamp(offset.y, -CLEAR_REACH.y, CLEAR_REACH.y)};
        const PointF onTile{middle.x + offset.x, middle.y + offset.y};
        const bool inReach = near.x == offset.x && near.y == offset.y;
        const bool lastResort = stalls >= std::ssize(DRAG_STARTS) && IsInOpenView(middle, offset);
        if ((inReach || lastResort) && IsBareMap(onTile)) {
            const auto spot = OpenSpotOn(address, middle);
            if (!spot) {
                co_await driver_.Wait(STEP_ASIDE_FRAMES);
                continue;
            }
            co_await driver_.Tap(*spot);
            co_await driver_.Wait(REACTION_FRAMES);
            co_return;
        }
        // The same stroke starts elsewhere when the first did not move the map: a finger that lands on the
        // building cursor carries the cursor, one on a panel of the map opens it, and one on a walker keeps
        // the camera on that walker.
        const auto downAt = [&](int k) {
            const float start = DRAG_STARTS[(stalls + k) % std::ssize(DRAG_STARTS)];
            return std::pair{PointF{middle.x + near.x * start, middle.y + near.y * start},
                             PointF{middle.x - near.x * (1 - start), middle.y - near.y * (1 - start)}};
        };
        int k = 0;
        while (k + 1 < std::ssize(DRAG_STARTS) && !IsOpenGround(downAt(k).first)) ++k;
        const auto [from, to] = downAt(k);
        co_await driver_.Down(from);
        co_await driver_.Move(to);
        co_await driver_.Up();
        const PointF after = OffsetOf(address);
        stalls = after.x == offset.x && after.y == offset.y ? stalls + 1 : 0;
    }
    if (const auto window = TopWindow())
        throw Interrupted(fmt::format("window {} came up on the way to tile {},{}:{}", window->type_,
                                      address.x, address.y, DescribeForms()));
    throw Interrupted(fmt::format("tile {},{} is out of reach:{}", address.x, address.y, DescribeForms()));
}

/// An arrow moves the cursor's point a few pixels, not a tile. The way from the middle of the cursor's tile
/// to that of a tile beside it runs along a tile's edge, as far across as down, and an arrow that follows it
/// from near a corner passes into the tile beyond; so the point itself is steered to the site's middle.
Task<> Coach::StepCursor(Point address) {
    using platform::KeyCode;
    for (int i = 0; i < MOST_CURSOR_STEPS && !TopWindow() && GameCamera::camera_address != address; ++i) {
        const PointF site = OffsetOf(address);
        const PointF cursor = CursorOffset();
        const float across = site.x - cursor.x;
        const float down = site.y - cursor.y;
        if (std::abs(across) >= std::abs(down)) {
            co_await driver_.Key(across > 0 ? KeyCode::RightArrow : KeyCode::LeftArrow);
        } else {
            co_await driver_.Key(down > 0 ? KeyCode::DownArrow : KeyCode::UpArrow);
        }
    }
}

}  // namespace drive
