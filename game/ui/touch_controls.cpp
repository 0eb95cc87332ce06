// GameView: the controls that it draws for the screens, the selection marker and the pictures of both.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "framework/app/application.h"
#include "framework/base/scope_exit.h"
#include "framework/graphics/balloon_room.h"
#include "framework/graphics/drawn_texts.h"
#include "framework/graphics/graphics_scopes.h"
#include "game/shell/my_form_base.h"
#include "game/state/club/user_data.h"
#include "game/ui/game_view.h"
#include "game/ui/main_pack.h"
#include "game/ui/touch_effect_manager.h"
#include "game/ui/touch_kinds.h"
#include "resources/common.h"

namespace game {
namespace {

constexpr TextureSheet::File FILENAMES[] = {{"buttoneffect.png", 128}, {"notes.png", 63}};
/// Logical pixels to a design unit.
constexpr float TEXTURE_UNIT = 0.75f;

/// The last row only gives a size: its picture is a sprite of the common pack.
constexpr Array<TextureRow, 18> TEXTURES = {
    {0, -5, -8, 0, 57, 15, 20},     // TEX_LEFT_ARW
    {0, -4, -8, 15, 57, 15, 20},    // TEX_RIGHT_ARW
    {0, -9, -12, 31, 57, 20, 26},   // TEX_LEFT_ARW_L
    {0, -6, -12, 52, 57, 20, 26},   // TEX_RIGHT_ARW_L
    {0, -11, -11, 1, 85, 22, 21},   // TEX_MINUS
    {0, -11, -11, 24, 85, 22, 21},  // TEX_PLUS
    {0, -14, -14, 47, 85, 28, 28},  // TEX_MINUS_L
    {0, -14, -14, 76, 85, 28, 28},  // TEX_PLUS_L
    {0, 0, 0, 70, 1, 7, 26},        // TEX_MARKER_LEFT
    {0, 0, 0, 78, 1, 8, 26},        // TEX_MARKER_CENTER
    {0, 0, 0, 87, 1, 7, 26},        // TEX_MARKER_RIGHT
    {0, -2, -13, 73, 57, 9, 23},    // TEX_TRACK_BAR
    {1, 0, 0, 0, 0, 63, 22},        // TEX_NOTES
    {0, -9, -7, 0, 3, 18, 14},      // TEX_UP_ARW
    {0, -9, 15, 0, 18, 18, 14},     // TEX_DOWN_ARW
    {0, -12, -10, 22, 0, 25, 17},   // TEX_UP_ARW_L
    {0, -12, 15, 22, 21, 25, 17},   // TEX_DOWN_ARW_L
    {2, 0, 0, 0, 0, 34, 34},        // TEX_SELECT_BUILDMARK
};

constexpr int FEEDBACK_ORANGE = OpaqueColor(239, 154, 22);

/// The confirming tick unless build mode asks for another face of the button.
void DrawBuildMark(Graphics& g, int x, int y, int frame = 2) {
    AppData& apdat = AppData::GetInstance();
    const ResourceManager& pack = Require(apdat.resCom_);
    apdat.DrawSeb(g, x, y, pack.GetSeb(RESCOM_SEB_BUILD_SELECTMARK),
                  pack.GetImage(RESCOM_IMG_BUILD_SELECTMARK), frame);
    UserData::GetInstance().touch_buildSelectMark_effectInfo = {x, y};
}

void DrawScrollTrack(Graphics& g, int x, int y, int w, int h) {
    g.SetColor(1, 94, 182);
    g.DrawRect(x, y - 1, w + 1, h + 1);
    g.SetColor(1, 81, 182);
    g.FillRect(x, y - 1, w + 2, 1);
    g.SetColor(2, 102, 199);
    g.FillRect(x + 1, y, w, h);
    g.SetColor(20, 118, 211);
    g.FillRect(x, y + h, w + 2, 1);
}

/// The pixels free on each side of a marked region before a neighbour that could be marked too begins.
struct Room {
    static constexpr int OPEN = std::numeric_limits<int>::max();
    int left = OPEN, top = OPEN, right = OPEN, bottom = OPEN;
};

/// A frame 3 + `spread` pixels outside the rectangle, though never over a neighbour within `room`.
/// The pieces are cut across as well as along: stretched whole to a tall cell, their outline would grow as
/// thick as the cell is tall and cover the text at the cell's edges, a price or a name.
void DrawMarkerFrame(Graphics& g, const TextureSheet& textures, int x, int y, int w, int h, int spread,
                     const Room& room, bool noted) {
    constexpr int CAP = 5;
    // The outline and its rounded corners lie within this many design units of the top and the bottom.
    constexpr int CORNER_UNITS = 5;
    const int outset = 3 + spread;
    // Our list rows stand one against the next, their words reaching within two pixels of the row's edge:
    // three pixels out, the outline lay over the bottom of the row above and the top of the row below.
    const int left = x - std::min(outset, room.left), top = y - std::min(outset, room.top);
    const int right = x + w + std::min(outset, room.right), bottom = y + h + std::min(outset, room.bottom);
    const int middle = right - left - 2 * CAP, height = bottom - top;
    const auto column = [&](int columnX, int width, int imgId) {
        for (const PieceBand& band : CapBands(TEXTURES[imgId], CORNER_UNITS, TEXTURE_UNIT, top, height)) {
            if (band.h > 0) textures.Draw(g, band.row, columnX, band.y, width, band.h);
        }
    };
    column(left, CAP, GameView::TEX_MARKER_LEFT);
    column(left + CAP, middle, GameView::TEX_MARKER_CENTER);
    column(left + CAP + middle, CAP, GameView::TEX_MARKER_RIGHT);
    // The frame that stays; the spreading one fades over what lies around.
    if (spread == 0 && !noted)
        framework::DrawnTexts::AddFrame(g, left, top, right - left, height, framework::DrawnFrame::MARK);
}

/// A second frame spreads from the first while both fade. `noted` when it is one more piece of a frame that
/// is already in the record of what is drawn.
void DrawMarker(Graphics& g, const TextureSheet& textures, int x, int y, int w, int h, int frame, Room room,
                bool noted) {
    constexpr int LARGE = 31;
    constexpr Array OPACITY{255, 224, 192, 160, 128, 96};
    const bool large = w >= LARGE && h >= LARGE;
    if (large) {
        constexpr int INSET_X = 4, INSET_Y = 3;
        x += INSET_X, y += INSET_Y, w -= 2 * INSET_X, h -= 2 * INSET_Y;
        for (int* side : {&room.left, &room.right}) *side = *side == Room::OPEN ? *side : *side + INSET_X;
        for (int* side : {&room.top, &room.bottom}) *side = *side == Room::OPEN ? *side : *side + INSET_Y;
    }
    const int phase = frame / (large ? 3 : 2) % OPACITY.Size();
    const RenderModeScope fade(g, Graphics::OP_ADD, OPACITY[phase], 255 - OPACITY[phase]);
    DrawMarkerFrame(g, textures, x, y, w, h, 0, room, noted);
    if (phase > 0) DrawMarkerFrame(g, textures, x, y, w, h, phase, room, noted);
}

/// Draws the frame only where no bubble drawn after its region stands, as a balloon that speaks over a
/// list or a hint that slides in over a button: it is painted after the whole screen, yet lies under what
/// was drawn over its region.
void DrawMarkerUnderBubbles(Graphics& g, const TextureSheet& textures, const auto& marker, int frame,
                            const Room& room) {
    // Past the widest spread of the pulse.
    constexpr int REACH = 16;
    const framework::RectangleF area =
        g.GetTransRect(marker.x - REACH, marker.y - REACH, marker.w + 2 * REACH, marker.h + 2 * REACH);
    const auto clear = framework::BalloonRoom::ClearOfBubbles(area, marker.bubblesBefore);
    const auto draw = [&](bool noted) {
        DrawMarker(g, textures, marker.x, marker.y, marker.w, marker.h, frame, room, noted);
    };
    if (clear.size() == 1 && clear.front() == area) return draw(false);
    const Array<int, 4> clip = g.GetClip();
    bool noted = false;
    for (const framework::RectangleF& piece : clear) {
        const float left = std::max(piece.left, static_cast<float>(clip[0]));
        const float top = std::max(piece.top, static_cast<float>(clip[1]));
        const float right = std::min(piece.right, static_cast<float>(clip[0] + clip[2]));
        const float bottom = std::min(piece.bottom, static_cast<float>(clip[1] + clip[3]));
        if (right <= left || bottom <= top) continue;
        const ClipScope saved(g);
        g._setClip(left, top, right - left, bottom - top);
        draw(std::exchange(noted, true));
    }
}

/// How far the marked region's frame may reach before it meets another region of its list.
Room RoomAround(const auto& marked, const auto& regions) {
    Room room;
    for (const auto& other : regions) {
        if (other.id != marked.id || other.scale != marked.scale) continue;
        const bool sideBySide = other.y < marked.y + marked.h && marked.y < other.y + other.h;
        const bool oneAboveTheOther = other.x < marked.x + marked.w && marked.x < other.x + other.w;
        if (oneAboveTheOther && other.y + other.h <= marked.y)
            room.top = std::min(room.top, marked.y - (other.y + other.h));
        if (oneAboveTheOther && other.y >= marked.y + marked.h)
            room.bottom = std::min(room.bottom, other.y - (marked.y + marked.h));
        if (sideBySide && other.x + other.w <= marked.x)
            room.left = std::min(room.left, marked.x - (other.x + other.w));
        if (sideBySide && other.x >= marked.x + marked.w)
            room.right = std::min(room.right, other.x - (marked.x + marked.w));
    }
    return room;
}

/// A list's rows stand inside its window's frame with the list's scroll bar beside them: the frame of a row
/// at the top or the bottom of the list spreads no further up or down than the bar's track, which ends
/// where the list does, so that it stays off the frame around the list and what lies under it.
void KeepWithinScrollTrack(const auto& marked, const auto& tracks, Room& room) {
    if (!IsOneOf(marked.id, LIST_ROW_KINDS)) return;
    for (const auto& track : tracks) {
        const bool beside = track.y <= marked.y && marked.y + marked.h <= track.y + track.h;
        if (track.scale != marked.scale || !beside || track.x < marked.x) continue;
        room.top = std::min(room.top, marked.y - track.y);
        room.bottom = std::min(room.bottom, track.y + track.h - (marked.y + marked.h));
    }
}

}  // namespace

void GameView::Load(JarInflater& jar) {
    GetInstance().textures_.Load(jar, FILENAMES);
}

void GameView::DrawImage(Graphics& g, float x, float y, int imgId) {
    const RectangleF rect = GetImageRect(imgId);
    DrawScaledImage(g, x, y, rect.Width(), rect.Height(), imgId);
}

void GameView::DrawScaledImage(Graphics& g, float x, float y, float w, float h, int imgId) {
    if (imgId == TEX_SELECT_BUILDMARK) return DrawBuildMark(g, static_cast<int>(x), static_cast<int>(y));
    const RectangleF rect = GetImageRect(imgId);
    GetInstance().textures_.Draw(g, TEXTURES[imgId], x + rect.left, y + rect.top, w, h);
}

RectangleF GameView::GetImageRect(int imgId) {
    const TextureRow& row = TEXTURES[imgId];
    return {row.x * TEXTURE_UNIT, row.y * TEXTURE_UNIT, (row.x + row.w) * TEXTURE_UNIT,
            (row.y + row.h) * TEXTURE_UNIT};
}

void GameView::DrawImage(Graphics& g, int id, int x, int y, int frame, int value) {
    const bool pressed = GetInstance().CheckTouch(id, value);
    if (IsOneOf(id, {ID_DLGPAGE, ID_ARROW, ID_ARROWPRESS})) {
        if (frame == 0) return DrawImage(g, x, y, pressed ? TEX_LEFT_ARW_L : TEX_LEFT_ARW);
        DrawImage(g, x, y, pressed ? TEX_RIGHT_ARW_L : TEX_RIGHT_ARW);
    } else if (id == ID_ARROW_UD) {
        if (frame == 0) return DrawImage(g, x, y, pressed ? TEX_UP_ARW_L : TEX_UP_ARW);
        DrawImage(g, x, y, pressed ? TEX_DOWN_ARW_L : TEX_DOWN_ARW);
    } else if (id == ID_BUILD_SELECTMARK) {
        DrawBuildMark(g, x, y, frame);
    }
}

void GameView::DrawSpriteControl(Graphics& g, int id, int x, int y, int frame, int value) {
    constexpr int FRAME_BASE = 4, FRAMES_TO_PRESSED = 2;
    if (!IsOneOf(id,
                 {ID_DLGPAGE, ID_ARROW, ID_ARROWPRESS, ID_ARROWPRESS_L, ID_ARROWPRESS_R, ID_ARROWPRESS2})) {
        return DrawImage(g, id, x, y, frame, value);
    }
    for (const int part : {FRAME_BASE, CheckTouch(id, value) ? frame + FRAMES_TO_PRESSED : frame}) {
        AppData::GetInstance().DrawSeb(g, x, y, MainSeb(RESRODOVOVI_SEB_SUBWINDOW_ARROW),
                                       MainImage(RESRODOVOVI_IMG_SUBWINDOW_ARROW), part);
    }
}

std::optional<GameView::ScrollThumb> GameView::DrawVerticalScroll(Graphics& g, int x, int y, int w, int h,
                                                                  int value, int maximum, int largeChange,
                                                                  bool touch) {
    DrawScrollTrack(g, x, y, w, h);
    const int travel = h + 2;
    const int entries = std::max({maximum + 1, largeChange, 1});
    const int offset = value * travel / entries;
    const ScrollThumb thumb{y - 1 + offset, std::min(largeChange * travel / entries, travel - offset)};
    if (thumb.height < 1) return std::nullopt;

    constexpr AppData::Slice CAP_TOP{0, 0, 8, 4}, MIDDLE{0, 4, 8, 24}, CAP_BOTTOM{0, 28, 8, 4};
    // A thumb shorter than its two caps is still drawn whole, so near the foot it is lifted to end where
    // the longest thumb would.
    const int drawnHeight = std::max(thumb.height + 1, CAP_TOP.sh + CAP_BOTTOM.sh);
    const int drawnTop = std::min(thumb.top, y - 1 + travel + 1 - drawnHeight);
    const bool held = touch && entries > largeChange;
    AppData::GetInstance().Draw_extendImg_tate(
        g, MainImage(held ? RESRODOVOVI_IMG_SCROLL_THUMB_HELD : RESRODOVOVI_IMG_SCROLL_THUMB), x - 1,
        drawnTop, w + 2, drawnHeight, CAP_TOP, MIDDLE, CAP_BOTTOM);
    return thumb;
}

/// The request is in view coordinates; a rectangle in its arguments is relative to `origin`.
void GameView::DrawFeedback(Graphics& g, const Request& request, Point origin) {
    constexpr int FLASH_FRAMES = 45, FLASH_OPACITY = 96, BLINK_FRAMES = 12, LIGHT_OPACITY = 64;
    const TouchOption& opt = *request.opt;
    int x = request.x, y = request.y, w = request.w, h = request.h;
    if (opt.args.Size() >= 4)
        x = origin.x + opt.args[0], y = origin.y + opt.args[1], w = opt.args[2], h = opt.args[3];

    const ColorScope color(g, FEEDBACK_ORANGE);
    if (opt.flag & TouchOption::FLAG_MARKER) {
        const MarkerRecord region{
            request.id, x, y, w, h, g.GetScale(), framework::BalloonRoom::BubblesNoted()};
        markableRegions_.Add(region);
        if (CheckMarker(request.id, request.value) && !IsTouch()) delayPaintBuffer_.Add(region);
    }
    if ((opt.flag & TouchOption::FLAG_TOUCH_F_RECT) &&
        (request.value == 0 || Get(request.value) != IndexOfValue(request.value))) {
        const double angle = loopFrame_ % FLASH_FRAMES * std::numbers::pi / FLASH_FRAMES;
        const int opacity = static_cast<int>(std::sin(angle) * FLASH_OPACITY);
        const RenderModeScope flash(g, Graphics::OP_ADD, opacity, 255 - opacity);
        g.FillRect(x, y, w, h);
    }
    if (opt.flag & TouchOption::FLAG_TOUCH_RECT) {
        const int inset = loopFrame_ / BLINK_FRAMES % 2;
        g.DrawRect(x + inset, y + inset, w - 2 * inset, h - 2 * inset);
    }
    if ((opt.flag & TouchOption::FLAG_TOUCH_LIGHT) && CheckTouch(request.id, request.value)) {
        const RenderModeScope light(g, Graphics::OP_ADD, LIGHT_OPACITY, 255);
        g.SetColor(Graphics::WHITE);
        g.FillRect(x, y, w, h);
    }
}

void GameView::DrawOverMarker(Graphics& g, int id, int value, std::function<void(Graphics&)> paint) {
    // The frame is queued when its region is registered, so a frame to come is already in the queue.
    GameView* view = instance_;
    if (!view || view->delayPaintBuffer_.IsEmpty() || !CheckMarker(id, value)) return paint(g);
    view->overMarkers_.Add({g.GetOriginX(), g.GetOriginY(), g.GetScale(), std::move(paint)});
}

void GameView::PaintMarkers(Graphics& g) {
    const ScopeExit restore([&g, scale = g.GetScale()] { g.Scale(scale); });
    {
        const float appScale = Require(IApplication::GetCurrentApp()).GetScaleRatio();
        const auto logical = [&](int pixels) { return static_cast<int>(pixels * 100 / appScale + 0.01f); };
        const OriginScope origin(g, logical(x_), logical(y_), false);
        const Vector<MarkerRecord> markable = std::exchange(markableRegions_, {});
        const Vector<MarkerRecord> tracks = std::exchange(scrollTracks_, {});
        for (const MarkerRecord& marker : std::exchange(delayPaintBuffer_, {})) {
            g.Scale(marker.scale);
            Room room = RoomAround(marker, markable);
            KeepWithinScrollTrack(marker, tracks, room);
            DrawMarkerUnderBubbles(g, textures_, marker, markComponentFrame_, room);
            MyFormBase::Advance(markComponentFrame_);
        }
    }
    for (const OverMarker& over : std::exchange(overMarkers_, {})) {
        const OriginScope origin(g, over.originX, over.originY, false);
        g.Scale(over.scale);
        over.paint(g);
    }
}

TouchEffect& GameView::AddEffect(int id, int x, int y, int imgId, const TouchComponent* c) {
    if (imgId == -1) return AddEffect(id, x, y, c, {});
    const RectangleF rect = GetImageRect(imgId);
    return TouchEffectManager::GetInstance().AddEffect(*this, id, x + rect.left, y + rect.top, c,
                                                       textures_.Cut(TEXTURES[imgId], TEXTURE_UNIT));
}

TouchEffect& GameView::AddEffect(int id, int x, int y, const TouchComponent* c, TouchEffect::Arg arg) {
    return TouchEffectManager::GetInstance().AddEffect(*this, id, x, y, c, std::move(arg));
}

}  // namespace game
