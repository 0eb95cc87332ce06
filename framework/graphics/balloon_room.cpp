#include "framework/graphics/balloon_room.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "framework/graphics/graphics.h"
#include "framework/graphics/graphics_scopes.h"

namespace framework {
namespace {

struct Kept {
    RectangleF rect;
    int layer = 0;
};

constinit std::vector<Kept> thisFrame;
constinit std::vector<Kept> lastFrame;
constinit std::vector<Kept> coversThisFrame;
constinit std::vector<Kept> coversLastFrame;
/// The speeches shown in this repaint, with the layer of each.
struct Shown {
    BalloonRoom::Speech speech;
    int layer = 0;
};
constinit std::vector<Shown> speechesThisFrame;
/// The speeches that found no place in this repaint: the frames they asked for and their speakers.
constinit std::vector<Shown> hiddenThisFrame;
/// The speeches of the last repaint, shown or hidden, each marked once a speech of this repaint goes on from
/// it.
struct LastShown {
    Shown shown;
    bool hidden = false;
    bool continued = false;
};
constinit std::vector<LastShown> speechesLastFrame;
/// The bubbles of this repaint in drawing order, in target pixels.
constinit std::vector<RectangleF> bubbles;
/// The forms of the last repaint's stack, from the bottom, as `BeginForms` was told them.
constinit std::vector<const void*> formsLastFrame;
/// Counted from 0 in each repaint, so that a layer is the same from one repaint to the next.
constinit int layer = 0;
constinit int repaint = 0;

bool Meets(const RectangleF& a, const RectangleF& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Holds(const RectangleF& outer, const RectangleF& inner) {
    return outer.left <= inner.left && inner.right <= outer.right && outer.top <= inner.top &&
           inner.bottom <= outer.bottom;
}

RectangleF Moved(const RectangleF& r, PointF by) {
    return {r.left + by.x, r.top + by.y, r.right + by.x, r.bottom + by.y};
}

/// The parts of `pieces` that `cover` leaves uncovered: for each piece it meets, the strips above and below
/// it and those beside it between them.
std::vector<RectangleF> Uncovered(const std::vector<RectangleF>& pieces, const RectangleF& cover) {
    std::vector<RectangleF> left;
    for (const RectangleF& r : pieces) {
        if (!Meets(r, cover)) {
            left.push_back(r);
            continue;
        }
        const float top = std::max(r.top, cover.top), bottom = std::min(r.bottom, cover.bottom);
        if (r.top < cover.top) left.emplace_back(r.left, r.top, r.right, cover.top);
        if (cover.bottom < r.bottom) left.emplace_back(r.left, cover.bottom, r.right, r.bottom);
        if (r.left < cover.left) left.emplace_back(r.left, top, cover.left, bottom);
        if (cover.right < r.right) left.emplace_back(cover.right, top, r.right, bottom);
    }
    return left;
}

/// The shorter of two moves along one axis; none when neither is given.
std::optional<float> Shorter(std::optional<float> a, std::optional<float> b) {
    if (!a) return b;
    if (!b) return a;
    return std::abs(*b) < std::abs(*a) ? b : a;
}

/// Into the view: a frame wider or taller than the view keeps its left or top end in it.
PointF IntoView(const RectangleF& frame, const RectangleF& view) {
    PointF move;
    if (frame.right > view.right) move.x = view.right - frame.right;
    if (frame.left + move.x < view.left) move.x = view.left - frame.left;
    if (frame.bottom > view.bottom) move.y = view.bottom - frame.bottom;
    if (frame.top + move.y < view.top) move.y = view.top - frame.top;
    return move;
}

/// The speech of the last repaint that a speech of `speaker` goes on from: of the same layer, its speaker
/// nearest and less than `reach` away, as a speaker moves between repaints.
LastShown* LastOf(PointF speaker, float reach) {
    LastShown* nearest = nullptr;
    float nearestDistance = 0;
    for (LastShown& last : speechesLastFrame) {
        if (last.continued || last.shown.layer != layer) continue;
        const PointF before = last.shown.speech.speaker;
        const float distance = std::hypot(before.x - speaker.x, before.y - speaker.y);
        if (distance >= reach) continue;
        if (!nearest || distance < nearestDistance) {
            nearest = &last;
            nearestDistance = distance;
        }
    }
    return nearest;
}

}  // namespace

void BalloonRoom::KeepOff(Graphics& g, float x, float y, float width, float height) {
    if (!g.IsGUI() || width <= 0 || height <= 0) return;
    thisFrame.push_back({g.GetTransRect(x, y, width, height), layer});
}

void BalloonRoom::Cover(Graphics& g, float x, float y, float width, float height) {
    if (!g.IsGUI() || width <= 0 || height <= 0) return;
    coversThisFrame.push_back({g.GetTransRect(x, y, width, height), layer});
}

bool BalloonRoom::IsUnderWindow(Graphics& g, float x, float y, float width, float height) {
    if (!g.IsGUI() || width <= 0 || height <= 0) return false;
    const RectangleF box = g.GetTransRect(x, y, width, height);
    for (const std::vector<Kept>* covers : {&coversThisFrame, &coversLastFrame}) {
        for (const Kept& c : *covers) {
            if (c.layer > layer && Meets(c.rect, box)) return true;
        }
    }
    return false;
}

void BalloonRoom::BeginLayer() {
    ++layer;
}

void BalloonRoom::BeginForms(std::span<const void* const> forms) {
    const auto differ = std::ranges::mismatch(forms, formsLastFrame);
    // The i-th form of the stack is drawn in layer i + 1; what lies over all the forms, in the layer after
    // the last, goes with any change too.
    const int kept = static_cast<int>(differ.in1 - forms.begin());
    if (differ.in1 != forms.end() || differ.in2 != formsLastFrame.end()) {
        const auto gone = [kept](const Kept& k) { return k.layer > kept; };
        std::erase_if(lastFrame, gone);
        std::erase_if(coversLastFrame, gone);
    }
    formsLastFrame.assign(forms.begin(), forms.end());
}

PointF BalloonRoom::MoveClear(Graphics& g, float x, float y, float width, float height) {
    if (!g.IsGUI() || width <= 0 || height <= 0) return {};
    float left = x, top = y;
    const RenderMatrixScope placed(g, left, top);
    const RectangleF box = g.GetTransRect(left, top, width, height);
    const Rectangle& view = g.GetRenderArea();
    const std::vector<RectangleF> keepOff = KeptOff();
    constexpr float NO_TAIL = std::numeric_limits<float>::infinity();
    const std::optional<PointF> move = PlaceBalloon(
        box, NO_TAIL, -NO_TAIL, RectangleF(view.left, view.top, view.right, view.bottom), keepOff);
    // A speaker with no clean place stays where he stands.
    if (!move) return {};
    return {move->x * width / box.Width(), move->y * height / box.Height()};
}

std::optional<BalloonRoom::Speech> BalloonRoom::PlaceSpeech(Graphics& g, const RectangleF& frame,
                                                            PointF speaker, float tailLeft, float tailRight) {
    // As the drawing calls place them, through the local coordinates.
    const auto toTarget = [&g](const RectangleF& r) {
        float x = r.left, y = r.top;
        const RenderMatrixScope placed(g, x, y);
        return g.GetTransRect(x, y, r.Width(), r.Height());
    };
    const RectangleF onTarget = toTarget(frame);
    const RectangleF tailOnTarget = toTarget({tailLeft, speaker.y, tailRight, speaker.y});
    const RectangleF anchor = toTarget({speaker.x, speaker.y, speaker.x, speaker.y});
    const Rectangle& area = g.GetRenderArea();
    const RectangleF view(area.left, area.top, area.right, area.bottom);
    // A speech wholly out of the view with its speaker out of sight is not pulled in: there it would float
    // with no one under it. One that reaches into the view, or whose speaker stands in it, moves inside.
    const bool speakerInView = view.left <= anchor.left && anchor.left <= view.right &&
                               view.top <= anchor.top && anchor.top <= view.bottom;
    if (!speakerInView && !Meets(onTarget, view)) return std::nullopt;
    // The same speech drawn again in a repaint, as a picture drawn in parts draws its balloons once for each
    // part, stands where it stood.
    for (const Shown& s : speechesThisFrame) {
        if (s.layer == layer && s.speech.asked == onTarget) return s.speech;
    }
    for (const Shown& s : hiddenThisFrame) {
        if (s.layer == layer && s.speech.asked == onTarget) return std::nullopt;
    }
    // Placed afresh in each repaint, two speeches near each other would trade places whenever the order in
    // which they are drawn changes, and of two with room for one each would be shown by turns. So a speech
    // that goes on from one of the last repaint keeps off the places that the others held then, until they
    // are drawn again, moved as its own speaker moved, as when the view scrolls; and where it cannot stand as
    // asked it keeps the place it had while that is still clear. A speech new in this repaint, or one whose
    // speaker moved too far to be told, is placed afresh.
    const PointF speakerOnTarget{anchor.left, anchor.top};
    LastShown* last = LastOf(speakerOnTarget, onTarget.Height());
    // A speech of a screen with a window open over it comes out from under the window and off its buttons,
    // unless it stands wholly under the window, where it is not seen at all.
    std::vector<RectangleF> keepOff = KeptOff();
    const std::vector<RectangleF> over = OverForm(layer - 1);
    if (std::ranges::none_of(over, [&](const RectangleF& r) { return Holds(r, onTarget); }))
        keepOff.insert(keepOff.end(), over.begin(), over.end());
    std::vector<RectangleF> balloons = BalloonsPlaced();
    if (last) {
        last->continued = true;
        const PointF moved{speakerOnTarget.x - last->shown.speech.speaker.x,
                           speakerOnTarget.y - last->shown.speech.speaker.y};
        for (const LastShown& other : speechesLastFrame) {
            if (other.continued || other.hidden || other.shown.layer != layer) continue;
            balloons.push_back(Moved(other.shown.speech.placed, moved));
            if (other.shown.speech.tail) balloons.push_back(Moved(other.shown.speech.tailPlaced, moved));
        }
    }
    // The speaker's head under the tail is kept off as another balloon is, which a frame never goes below: a
    // speech that meets a title over its speaker's head goes above the title, not down onto the face. Where
    // that leaves it no place, as for a speaker at the top edge of the view, it stands over the head rather
    // than be hidden.
    std::vector<RectangleF> offTheHead = balloons;
    offTheHead.emplace_back(tailOnTarget.left, anchor.top, tailOnTarget.right,
                            anchor.top + onTarget.Height());
    std::optional<PointF> move =
        PlaceBalloon(onTarget, tailOnTarget.left, tailOnTarget.right, view, keepOff, offTheHead);
    if (move) {
        balloons = std::move(offTheHead);
    } else {
        move = PlaceBalloon(onTarget, tailOnTarget.left, tailOnTarget.right, view, keepOff, balloons);
    }
    const PointF least = IntoView(onTarget, view);
    if (last && !last->hidden && !(move && move->x == least.x && move->y == least.y)) {
        // Moved sideways it went on pointing at its speaker, and keeps that move while its tail stays under
        // it; moved up or down it keeps that, inside the view as it is now.
        const Speech& before = last->shown.speech;
        const PointF kept = before.tail ? PointF{before.placed.left - before.asked.left, least.y}
                                        : PointF{least.x, before.placed.top - before.asked.top};
        const RectangleF at = Moved(onTarget, kept);
        const bool tailUnder =
            !before.tail || (at.left <= tailOnTarget.left && tailOnTarget.right <= at.right);
        const std::optional<PointF> again =
            PlaceBalloon(at, tailOnTarget.left, tailOnTarget.right, view, keepOff, balloons);
        if (tailUnder && again && again->x == 0 && again->y == 0) move = kept;
    }
    if (!move) {
        hiddenThisFrame.push_back({Speech{.asked = onTarget, .speaker = speakerOnTarget}, layer});
        return std::nullopt;
    }
    const bool tail = move->y == 0;
    const float unit = frame.Width() > 0 ? onTarget.Width() / frame.Width() : 1;
    return Speech{.move = {move->x / unit, move->y / unit},
                  .tail = tail,
                  .placed = Moved(onTarget, *move),
                  .tailPlaced = {tailOnTarget.left, onTarget.bottom, tailOnTarget.right, anchor.top},
                  .asked = onTarget,
                  .speaker = speakerOnTarget};
}

std::vector<RectangleF> BalloonRoom::KeptOff() {
    std::vector<RectangleF> all;
    for (const std::vector<Kept>* frame : {&thisFrame, &lastFrame}) {
        for (const Kept& k : *frame) {
            if (k.layer > layer) continue;
            std::vector<RectangleF> pieces{k.rect};
            for (const std::vector<Kept>* covers : {&coversThisFrame, &coversLastFrame}) {
                for (const Kept& c : *covers) {
                    if (c.layer > k.layer) pieces = Uncovered(pieces, c.rect);
                }
            }
            for (const RectangleF& piece : pieces) {
                if (std::ranges::find(all, piece) == all.end()) all.push_back(piece);
            }
        }
    }
    return all;
}

std::vector<RectangleF> BalloonRoom::OverForm(int index) {
    std::vector<RectangleF> over;
    for (const std::vector<Kept>* frame : {&coversLastFrame, &lastFrame}) {
        for (const Kept& k : *frame) {
            if (k.layer > index + 1 && std::ranges::find(over, k.rect) == over.end()) over.push_back(k.rect);
        }
    }
    return over;
}

void BalloonRoom::NoteBalloon(const Speech& speech) {
    const auto same = [&](const Shown& s) { return s.speech.asked == speech.asked && s.layer == layer; };
    if (std::ranges::none_of(speechesThisFrame, same)) {
        speechesThisFrame.push_back({speech, layer});
    }
    bubbles.push_back(speech.placed);
    if (speech.tail) bubbles.push_back(speech.tailPlaced);
}

void BalloonRoom::NoteBubble(Graphics& g, float x, float y, float width, float height) {
    if (!g.IsGUI() || width <= 0 || height <= 0) return;
    bubbles.push_back(g.GetTransRect(x, y, width, height));
}

size_t BalloonRoom::BubblesNoted() {
    return bubbles.size();
}

std::vector<RectangleF> BalloonRoom::ClearOfBubbles(const RectangleF& area, size_t since) {
    std::vector<RectangleF> clear{area};
    for (size_t i = since; i < bubbles.size(); ++i) clear = Uncovered(clear, bubbles[i]);
    return clear;
}

std::vector<RectangleF> BalloonRoom::BalloonsPlaced() {
    std::vector<RectangleF> placed;
    for (const Shown& s : speechesThisFrame) {
        if (s.layer != layer) continue;
        placed.push_back(s.speech.placed);
        if (s.speech.tail) placed.push_back(s.speech.tailPlaced);
    }
    return placed;
}

void BalloonRoom::BeginFrame() {
    lastFrame = std::move(thisFrame);
    thisFrame.clear();
    coversLastFrame = std::move(coversThisFrame);
    coversThisFrame.clear();
    speechesLastFrame.clear();
    for (Shown& shown : speechesThisFrame) speechesLastFrame.push_back({std::move(shown)});
    for (Shown& shown : hiddenThisFrame) speechesLastFrame.push_back({std::move(shown), true});
    speechesThisFrame.clear();
    hiddenThisFrame.clear();
    bubbles.clear();
    layer = 0;
    ++repaint;
}

int BalloonRoom::Repaint() {
    return repaint;
}

std::optional<PointF> PlaceBalloon(const RectangleF& frame, float tailLeft, float tailRight,
                                   const RectangleF& view, std::span<const RectangleF> keepOff,
                                   std::span<const RectangleF> balloons) {
    std::vector<RectangleF> avoid(keepOff.begin(), keepOff.end());
    avoid.insert(avoid.end(), balloons.begin(), balloons.end());
    const auto isBalloon = [&](size_t i) { return i >= keepOff.size(); };
    const auto isContents = [&](size_t i) { return !isBalloon(i) && Holds(frame, avoid[i]); };
    const PointF start = IntoView(frame, view);
    PointF move = start;
    const auto inView = [&](PointF by) { return Holds(view, Moved(frame, by)); };
    const auto firstMet = [&](PointF by) {
        const RectangleF at = Moved(frame, by);
        size_t i = 0;
        while (i < avoid.size() && (!Meets(at, avoid[i]) || isContents(i))) ++i;
        return avoid.begin() + static_cast<std::ptrdiff_t>(i);
    };
    // Each pass moves off the first rectangle still met, the shortest way that keeps the tail under it.
    for (size_t pass = 0; pass < avoid.size(); ++pass) {
        const RectangleF at = Moved(frame, move);
        const auto met = firstMet(move);
        if (met == avoid.end()) return move;
        const RectangleF& k = *met;
        // Below another balloon, this one would stand over the other's speaker and its own.
        const bool onlyAbove = isBalloon(static_cast<size_t>(met - avoid.begin()));

        std::optional<float> sideways;
        if (const float dx = k.left - at.right; at.right + dx >= tailRight && inView({move.x + dx, move.y}))
            sideways = dx;
        if (const float dx = k.right - at.left; at.left + dx <= tailLeft && inView({move.x + dx, move.y}))
            sideways = Shorter(sideways, dx);
        if (sideways) {
            move.x += *sideways;
            continue;
        }
        std::optional<float> upOrDown;
        if (const float dy = k.bottom - at.top; !onlyAbove && inView({move.x, move.y + dy})) upOrDown = dy;
        if (const float dy = k.top - at.bottom; inView({move.x, move.y + dy}))
            upOrDown = Shorter(upOrDown, dy);
        if (!upOrDown) break;
        move.y += *upOrDown;
    }
    if (firstMet(move) == avoid.end()) return move;
    // A move off one rectangle can lead onto another already passed. Then the frame goes to the nearest place
    // beside any one of them that lies in the view and is clear of all: sideways if there is one, else above
    // or below (above only, beside a balloon); else nowhere.
    std::optional<PointF> sideways, upOrDown;
    const auto consider = [&](std::optional<PointF>& nearest, PointF by) {
        if (!inView(by) || firstMet(by) != avoid.end()) return;
        const auto distance = [&](PointF p) { return std::hypot(p.x - start.x, p.y - start.y); };
        if (!nearest || distance(by) < distance(*nearest)) nearest = by;
    };
    const RectangleF at = Moved(frame, start);
    // Beside a rectangle that lies further off, the frame could leave its tail behind on either side.
    const auto keepsTail = [&](float dx) { return at.left + dx <= tailLeft && at.right + dx >= tailRight; };
    for (size_t i = 0; i < avoid.size(); ++i) {
        const RectangleF& k = avoid[i];
        if (const float dx = k.left - at.right; keepsTail(dx)) consider(sideways, {start.x + dx, start.y});
        if (const float dx = k.right - at.left; keepsTail(dx)) consider(sideways, {start.x + dx, start.y});
        if (!isBalloon(i)) consider(upOrDown, {start.x, start.y + k.bottom - at.top});
        consider(upOrDown, {start.x, start.y + k.top - at.bottom});
    }
    return sideways ? sideways : upOrDown;
}

}  // namespace framework
