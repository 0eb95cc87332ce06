// GameView: from what a screen draws to the rectangle that takes its touches.
#include <algorithm>
#include <utility>

#include "framework/app/application.h"
#include "framework/app/dialog.h"
#include "framework/graphics/balloon_room.h"
#include "framework/graphics/graphics_scopes.h"
#include "framework/graphics/seb.h"
#include "framework/io/config.h"
#include "framework/text/language.h"
#include "game/shell/app_data.h"
#include "game/shell/form_manager.h"
#include "game/shell/touch_value_kind.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/game_view.h"
#include "game/ui/rodovovi_form.h"
#include "game/ui/touch_kinds.h"

namespace game {
namespace {

void AddFlags(TouchOption*& opt, int flags) {
    if (!opt) opt = TouchOption::Create();
    opt->flag |= flags;
}

bool HasFlag(const TouchOption* opt, int flag) {
    return opt && (opt->flag & flag) != 0;
}

bool IsTopFormDrawing() {
    const FormManager& forms = FormManager::GetInstance();
    return forms.GetCurrentForm() == forms.GetTopForm();
}

bool IsMenu(const std::shared_ptr<FormBase>& form) {
    const auto* window = dynamic_cast<const SubForm*>(form.get());
    return window && window->IsMenu();
}

/// Only the top form takes touches, except that a menu stays live under its sub-menu.
bool MayRegister() {
    const FormManager& forms = FormManager::GetInstance();
    return IsTopFormDrawing() || (IsMenu(forms.GetTopForm()) && IsMenu(forms.GetCurrentForm()));
}

/// A control shows the value of the form that draws it, also while another form is on top.
int DrawingFormValue(int type) {
    const auto form = FormManager::GetInstance().GetCurrentForm();
    return form ? GameView::Get(*form, type) : 0;
}

/// One rule for what a tap on a region that can be marked does: the region that its form draws as the
/// selected one, because it opened so, a key moved there or a tap chose it, holds the mark, so that its first
/// tap answers; a tap on any other region only selects it. While a finger is down the mark stays where the
/// touch has put it, so that sliding over a list moves the cursor without choosing. A row that repeats while
/// held, as a shop's cell that buys one more at every repeat, is marked only by a tap of its own: the cell
/// that a shelf opens on must not spend the club's money at the first click.
void MarkShownSelection(const GameView& view, int id, int value, const TouchOption* opt) {
    if (!HasFlag(opt, TouchOption::FLAG_MARKER) || view.IsTouch() || !IsTopFormDrawing()) return;
    if (IsOneOf(id, {GameView::ID_SLIST_3LINE_REPEAT, GameView::ID_SLIST_4LINE_REPEAT})) return;
    // A key is pressed, not selected.
    if ((value & VALUE_KIND_MASK) == 0 || DrawingFormValue(value) != IndexOfValue(value)) return;
    GameView::SetMarker(id, value);
}

void EndOnBadValue(int value) {
    Dialog dialog(Dialog::DIALOG_WARNING, "GameTouch._addTouch");
    dialog.SetText(Language::LT("valueの値が不正です(value=<0>)", value));
    dialog.Show();
    Require(IApplication::GetCurrentApp()).Terminate();
}

/// Draws the groove and the knob, and answers the knob's x.
int DrawTrackBar(Graphics& g, int x, int y, int w, int h, int positions, int position) {
    const int top = y + (h - 4) / 2;
    g.SetColor(30, 30, 30);
    g.FillRect(x + 1, top, w - 2, 4);
    g.FillRect(x, top + 1, w, 2);
    // A bar of a single position keeps its knob at the start rather than dividing by zero.
    const int knob = x + (w - 2) / std::max(positions - 1, 1) * position;
    GameView::DrawImage(g, knob, top + 2, GameView::TEX_TRACK_BAR);
    return knob;
}

void KeepOffDialogButtons(const GameView& view, Rectangle& area, int direction) {
    for (const TouchComponent* c : view.components_) {
        if (!IsOneOf(c->id, {GameView::ID_DLGCMD, GameView::ID_DLGSEL})) continue;
        if (!GameView::CheckHitRect(area.left, area.top, area.Width(), area.Height(), c->x, c->y, c->width,
                                    c->height))
            continue;
        if (direction == SCROLL_DOWN) area.bottom = c->y;
        if (direction == SCROLL_UP) area.top = c->y + c->height;
    }
}

/// A thumb's reach above and below it ends at the buttons beside the list, which are drawn there and take
/// a click there, as when a list's button lies just under its scroll bar; the thumb keeps what it covers.
void KeepReachOffButtons(const GameView& view, Rectangle& area, int thumbTop, int thumbBottom) {
    constexpr Array BUTTON_KINDS{GameView::ID_DLGCMD,
                                 GameView::ID_DLGSEL,
                                 GameView::ID_RECT,
                                 GameView::ID_RECT_NOTSELECT,
                                 GameView::ID_TOUCH_BUTTON,
                                 GameView::ID_TOUCH_BUTTON_NOTSELECT,
                                 GameView::ID_TOUCH_BUTTON2,
                                 GameView::ID_TOUCH_BUTTON2_NOTSELECT,
                                 GameView::ID_TOUCH_BUTTON_KEY_UP,
                                 GameView::ID_TOUCH_BUTTON_KEY_ON};
    for (const TouchComponent* c : view.components_) {
        if (!IsOneOf(c->id, BUTTON_KINDS) || c->x >= area.right || c->x + c->width <= area.left) continue;
        if (c->y + c->height / 2 > (thumbTop + thumbBottom) / 2) {
            area.bottom = std::min(area.bottom, std::max(c->y, thumbBottom));
        } else {
            area.top = std::max(area.top, std::min(c->y + c->height, thumbTop));
        }
    }
}

/// The scale, in percent, at which a region's coordinates reach the screen.
float DrawnScale(const GameView& view, const Graphics* g, int id) {
    if (!g) return view.GetScaleRatio();
    if (id != GameView::ID_BUILD_SELECTMARK) return g->GetScale();
    const auto& school = AppData::GetInstance().frmRodovovi_;
    return view.GetScaleRatio() * (school ? school->scale_ : 100) / 100;
}

void ClampToView(const GameView& view, Rectangle& area, float scale) {
    const auto logical = [&](int pixels) { return static_cast<int>(pixels * 100 / scale + 0.01f); };
    area = {std::max(area.left, 0), std::max(area.top, 0), std::min(area.right, logical(view.GetWidth())),
            std::min(area.bottom, logical(view.GetHeight()))};
}

Rectangle Zoomed(const Rectangle& area, Point pivot, float zoom) {
    const int left = pivot.x + static_cast<int>((area.left - pivot.x) * zoom);
    const int top = pivot.y + static_cast<int>((area.top - pivot.y) * zoom);
    return {left, top, left + static_cast<int>(area.Width() * zoom),
            top + static_cast<int>(area.Height() * zoom)};
}

/// Kinds 32 apart share a bit.
int KindBit(int id) {
    return 1 << (id % 32);
}

int CollisionMask(const TouchComponent& c) {
    const bool collides = c.id < TOUCHPARAMS.Size() && TOUCHPARAMS[c.id].collision;
    return (collides ? KindBit(c.id) : 0) | (c.option ? c.option->collisionBits : 0);
}

/// One axis of a region.
struct Extent {
    int& start;
    int& length;
};

int Overlap(Extent earlier, Extent later) {
    return earlier.start < later.start ? earlier.start + earlier.length - later.start
                                       : later.start + later.length - earlier.start;
}

void MeetHalfway(Extent earlier, Extent later) {
    const int overlap = Overlap(earlier, later);
    const auto [first, second] =
        earlier.start < later.start ? std::pair(earlier, later) : std::pair(later, earlier);
    first.length -= overlap / 2;
    second.start += overlap - overlap / 2;
    second.length -= overlap - overlap / 2;
}

void TrimCollision(TouchComponent& e, TouchComponent& n) {
    if (!(CollisionMask(e) & KindBit(n.id)) && !(CollisionMask(n) & KindBit(e.id))) return;
    if (e.GetPriority() != n.GetPriority()) return;
    if (!GameView::CheckHitRect(e.x, e.y, e.width, e.height, n.x, n.y, n.width, n.height)) return;

    const bool sameColumn = e.x == n.x && e.width == n.width;
    const bool sameRow = e.y == n.y && e.height == n.height;
    const bool thinnerAcross =
        Overlap({e.x, e.width}, {n.x, n.width}) < Overlap({e.y, e.height}, {n.y, n.height});
    if (sameRow || (thinnerAcross && !sameColumn)) {
        MeetHalfway({e.x, e.width}, {n.x, n.width});
    } else {
        MeetHalfway({e.y, e.height}, {n.y, n.height});
    }
}

Point OriginOf(const Graphics* g) {
    return g ? Point{g->GetOriginX(), g->GetOriginY()} : Point{};
}

}  // namespace

TouchComponent* GameView::AddTouch(int id, int value, TouchOption* opt) {
    const GameView& view = GetInstance();
    return AddTouch(nullptr, id, 0, 0, view.GetGameWidth(), view.GetGameHeight(), value, opt);
}

TouchComponent* GameView::AddTouch(Nullable<Graphics> g, int id, int x, int y, int w, int h, int value,
                                   TouchOption* opt) {
    return GetInstance()._addTouch(g.Get(), {id, x, y, w, h, value, opt});
}

TouchComponent* GameView::AddTouch(Graphics& g, int id, Image& img, int x, int y, int u, int v, int w, int h,
                                   int value, TouchOption* opt) {
    g.DrawImage(img, x, y, u, v, w, h);
    TouchComponent* region = AddTouch(g, id, x, y, w, h, value, opt);
    if (region) region->SetPaint(x + g.GetOriginX(), y + g.GetOriginY());
    return region;
}

TouchComponent* GameView::AddTouch(Nullable<Graphics> g, int id, int x, int y, Seb& seb, int frame, int value,
                                   TouchOption* opt) {
    if (g) GetInstance().DrawSpriteControl(*g, id, x, y, frame, value);
    const Seb::Bounds bounds = seb.GetBoundingRect(frame);
    TouchComponent* region = AddTouch(g, id, x + bounds.x, y + bounds.y, bounds.w, bounds.h, value, opt);
    const Point origin = OriginOf(g.Get());
    if (region) region->SetPaint(x + origin.x, y + origin.y, frame);
    return region;
}

void GameView::AddTouchDelay(Graphics& g, int id, int x, int y, Seb& seb, int frame, int value,
                             TouchOption* opt) {
    DrawImage(g, id, x, y, frame, value);
    // Off-screen pictures are drawn before the draw pass releases the pool of options.
    if (opt) ++opt->hasCount;
    const Seb::Bounds bounds = seb.GetBoundingRect(frame);
    GetInstance().delayTouches_.Add(
        {id, x + g.GetOriginX() + bounds.x, y + g.GetOriginY() + bounds.y, bounds.w, bounds.h, value, opt});
}

void GameView::AddDelayTouches(Graphics& g) {
    GameView& view = GetInstance();
    const OriginScope origin(g, 0, 0, false);
    for (const Request& request : std::exchange(view.delayTouches_, {})) {
        if (request.opt) --request.opt->hasCount;
        view._addTouch(&g, request);
    }
}

TouchComponent* GameView::_addTouch(Graphics* g, Request request) {
    if (request.id == ID_DLGCMD)
        AddFlags(request.opt, TouchOption::FLAG_SAME_ID | TouchOption::FLAG_TOUCH_LIGHT);
    if (g) PrepareControl(*g, request);
    return Register(g, request);
}

/// Registers the rectangle as it is drawn, its control already drawn.
TouchComponent* GameView::Register(Graphics* g, Request request) {
    if (!MayRegister() || HasFlag(request.opt, TouchOption::FLAG_CANCEL_COMPONENT)) return nullptr;
    if (request.value < 0 && Config::PRINT) {
        EndOnBadValue(request.value);
        return nullptr;
    }

    const Point origin = OriginOf(g);
    request.x += origin.x;
    request.y += origin.y;
    MarkShownSelection(*this, request.id, request.value, request.opt);
    if (g && request.opt) {
        const OriginScope viewCoordinates(*g, 0, 0, false);
        DrawFeedback(*g, request, origin);
    }
    if (!registTouch()) return nullptr;

    // The wheel over a list or a page arrow scrolls, over a slider it slides, and is no pinch of what lies
    // below.
    if (IsOneOf(request.id, SCROLL_BAR_KINDS) || IsOneOf(request.id, LIST_ROW_KINDS) ||
        request.id == ID_DLGPAGE || request.id == ID_TRACKBAR) {
        AddFlags(request.opt, TouchOption::FLAG_WHEEL);
    }
    if (IsOneOf(request.id, SCROLL_BAR_KINDS)) AddFlags(request.opt, TouchOption::FLAG_WHEEL_LEVEL);
    Rectangle area = MakeTouchRect(request);
    const float scale = DrawnScale(*this, g, request.id);
    if (TOUCHPARAMS[request.id].screen && !HasFlag(request.opt, TouchOption::FLAG_CANCEL_SCREEN_LIMIT)) {
        ClampToView(*this, area, scale);
    }
    if (scale != scaleRatio_) area = Zoomed(area, origin, scale / scaleRatio_);

    TouchComponent& region = Require(AddTouchComponent(request.id, area.left, area.top, area.Width(),
                                                       area.Height(), request.value, request.opt));
    region.SetPaint(request.x, request.y);
    // The marker frames the control itself when the region reaches beyond it.
    if (HasFlag(request.opt, TouchOption::FLAG_MARKER) && request.opt->args.Size() >= 4) {
        const Vector<int>& face = request.opt->args;
        Rectangle control{origin.x + face[0], origin.y + face[1], origin.x + face[0] + face[2],
                          origin.y + face[1] + face[3]};
        if (scale != scaleRatio_) control = Zoomed(control, origin, scale / scaleRatio_);
        region.faceX = control.left;
        region.faceY = control.top;
        region.faceWidth = control.Width();
        region.faceHeight = control.Height();
    }
    for (TouchComponent* earlier : components_) {
        if (earlier != &region) TrimCollision(*earlier, region);
    }
    return &region;
}

/// Draws the control of a kind that has one, and narrows the request to the part that is to be touched.
void GameView::PrepareControl(Graphics& g, Request& request) {
    constexpr int BUTTON_INSET = 15, KNOB_REACH = 15, KNOB_WIDTH = 32;
    auto& [id, x, y, w, h, value, opt] = request;
    if (IsOneOf(id, SCROLL_BAR_KINDS)) {
        PrepareScrollBar(g, request);
    } else if (id == ID_TRACKBAR) {
        const int positions = Require(opt).dragCell[TouchOption::CELL_COLUMNS];
        x = DrawTrackBar(g, x, y, w, h, positions, DrawingFormValue(value)) - KNOB_REACH;
        w = KNOB_WIDTH;
    } else if (id == ID_PLUS) {
        DrawImage(g, x + BUTTON_INSET, y + h / 2, CheckTouch(id, value) ? TEX_PLUS_L : TEX_PLUS);
    } else if (id == ID_MINUS) {
        DrawImage(g, x + w - BUTTON_INSET, y + h / 2, CheckTouch(id, value) ? TEX_MINUS_L : TEX_MINUS);
    }
}

void GameView::PrepareScrollBar(Graphics& g, Request& request) {
    constexpr int THUMB_WIDTH = 5;
    // The band in which a finger that has the thumb may stray without losing it.
    constexpr int BAND_REACH = 30, BAND_WIDTH = 125, BAND_HEIGHT = 2000;
    auto& [id, x, y, w, h, value, opt] = request;
    const int count = Require(opt).args[SCROLL_COUNT];
    const int visible = opt->args[SCROLL_VISIBLE];
    const bool dragging = visible < count && CheckFirstTouch(id, value);
    if (dragging) ClearMarker();
    addScrollMargin_ = HasFlag(opt, TouchOption::FLAG_SCROLL_BAR_ADD_MARGIN);
    if (id == ID_VSCROLLBAR3 || id == ID_VSCROLLBAR4) return;

    const auto thumb =
        DrawVerticalScroll(g, x, y, w, h, DrawingFormValue(value), count - 1, visible, dragging);
    if (MayRegister()) {
        // The track runs a pixel above and below the bar's rectangle.
        scrollTracks_.Add({id, x + g.GetOriginX(), y - 1 + g.GetOriginY(), w + 2, h + 2, g.GetScale(),
                           framework::BalloonRoom::BubblesNoted()});
    }
    if (!thumb) return;
    if (!dragging) {
        if (visible < count) AddTrack(g, request, *thumb);
        request = {id, x, thumb->top, THUMB_WIDTH, thumb->height, value, opt};
        return;
    }
    opt->flag |= TouchOption::FLAG_MAX_PRIORITY | TouchOption::FLAG_CANCEL_SCREEN_LIMIT;
    if (visible == 1) {
        opt->dragCell = {x + g.GetOriginX(), y + g.GetOriginY(), w, h, 0, count};
    } else {
        const float step = static_cast<float>(h - thumb->height) / (count - visible);
        opt->dragGridH = step > 0 ? step : 1;
    }
    request = {id, x - BAND_REACH, -BAND_HEIGHT / 2, BAND_WIDTH, BAND_HEIGHT, value, opt};
}

/// The track above and below the thumb, where a click turns a page. The thumb is registered after it, so
/// that the thumb's reach wins where the two overlap; the track reaches no further than it is drawn, which
/// keeps it off the rows and buttons beside it.
void GameView::AddTrack(Graphics& g, const Request& bar, const ScrollThumb& thumb) {
    const auto& [id, x, y, w, h, value, opt] = bar;
    const int top = y - 1, bottom = y + h + 1, thumbBottom = thumb.top + thumb.height;
    // Structured bindings are copied in by name, since not every compiler lets a lambda capture them.
    const auto piece = [&g, this, id = id, x = x, w = w, value = value, opt = opt](int from, int to,
                                                                                   ScrollPart part) {
        if (to <= from) return;
        TouchOption* track = TouchOption::Create(opt->args)->Margin(0, 0, 0, 0);
        Register(&g, {id, x, from, w + 2, to - from, value | part, track});
    };
    piece(top, thumb.top, SCROLL_TRACK_ABOVE);
    piece(thumbBottom, bottom, SCROLL_TRACK_BELOW);
}

/// The drawn rectangle with its margins and its kind's own adjustments. A control that is being dragged is
/// also raised above the other regions.
Rectangle GameView::MakeTouchRect(Request& request) {
    constexpr int SCROLL_MARGIN = 120, THUMB_REACH = 20;
    auto& [id, x, y, w, h, value, opt] = request;
    TouchParams margin = TOUCHPARAMS[id];
    if (opt && !opt->margin.IsEmpty()) {
        margin = {opt->margin[0], opt->margin[1],   opt->margin[2],
                  opt->margin[3], margin.collision, margin.screen};
    }
    Rectangle area{x - margin.left, y - margin.top, x + w + margin.right, y + h + margin.bottom};

    if (id == ID_MAINMENU) {
        if (!IsTopFormDrawing()) area.right = x + w;
    } else if (id == ID_SUBMENU) {
        if (GetComponentId(ID_MAINMENU)) area.left = x;
    } else if (IsOneOf(id, {ID_SLIST, ID_SLIST_3LINE, ID_SLIST_3LINE_REPEAT, ID_SLIST_4LINE,
                            ID_SLIST_4LINE_REPEAT})) {
        if (addScrollMargin_) area.right += SCROLL_MARGIN;
    } else if (IsOneOf(id, {ID_VSCROLLBTN, ID_VSCROLLBTN_3LINE, ID_VSCROLLBTN_4LINE})) {
        KeepOffDialogButtons(*this, area, IndexOfValue(value));
    } else if (id == ID_TRACKBAR && CheckFirstTouch(id, value)) {
        AddFlags(opt, TouchOption::FLAG_TOP_PRIORITY);
        area = {0, 0, GetGameWidth(), GetGameHeight()};
    } else if (IsOneOf(id, SCROLL_BAR_KINDS) && IndexOfValue(value) == SCROLL_THUMB) {
        if (CheckFirstTouch(id, value)) {
            AddFlags(opt, TouchOption::FLAG_TOP_PRIORITY);
        } else {
            area.top -= THUMB_REACH;
            area.bottom += THUMB_REACH;
            KeepReachOffButtons(*this, area, y, y + h);
        }
    }
    return area;
}

}  // namespace game
