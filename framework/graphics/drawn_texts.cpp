#include "framework/graphics/drawn_texts.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "framework/app/application.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/graphics_scopes.h"
#include "framework/graphics/text_sizes.h"

namespace framework {
namespace {

/// The same text drawn again within this many logical pixels is its outline or its shadow.
constexpr float ECHO_DISTANCE = 3;

/// Less than this much cut off a text's box is the clip's rounding, or room kept below the letters.
constexpr float CUT_ALLOWED = 1;
/// How far a text may reach over the edge of its frame, which is the frame's outline.
constexpr float EDGE_ALLOWED = 1;
/// How thick the lines of a mark are, inside its edges.
constexpr float MARK_LINE = 2;

constinit bool enabled = false;
constinit std::vector<DrawnText> texts;
constinit std::vector<DrawnFrame> frames;
constinit std::vector<DrawnText> figures;
constinit size_t drawings = 0;
/// The labels drawn inside the open DrawnTextScope.
constinit std::vector<DrawnText> runs;
constinit int openScopes = 0;

void Append(std::vector<DrawnText>& list, DrawnText drawn) {
    const bool echo = !list.empty() && list.back().text == drawn.text &&
                      std::abs(list.back().x - drawn.x) < std::min(ECHO_DISTANCE, drawn.width * 0.9f) &&
                      std::abs(list.back().y - drawn.y) < ECHO_DISTANCE;
    if (echo) list.pop_back();
    list.push_back(std::move(drawn));
}

bool IsVisibleAscii(char character) {
    return character > ' ' && character <= '~';
}

DrawnText Join(const std::vector<DrawnText>& parts) {
    std::string text;
    RectangleF box(parts[0].x, parts[0].y, parts[0].x, parts[0].y);
    for (const DrawnText& part : parts) {
        // A line break in a text of words stands for the space that it swallowed.
        const bool newLine = !text.empty() && part.y + part.height / 2 > box.bottom;
        if (newLine && IsVisibleAscii(text.back()) && IsVisibleAscii(part.text.front())) text += ' ';
        text += part.text;
        box = {std::min(box.left, part.x), std::min(box.top, part.y),
               std::max(box.right, part.x + part.width), std::max(box.bottom, part.y + part.height)};
    }
    DrawnText joined{text, box.left, box.top, box.Width(), box.Height()};
    std::optional<RectangleF> ink;
    for (const DrawnText& part : parts) {
        joined.cutWidth = std::max(joined.cutWidth, part.cutWidth);
        joined.cutHeight = std::max(joined.cutHeight, part.cutHeight);
        joined.size = std::max(joined.size, part.size);
        if (part.inkHeight <= 0) continue;
        const float top = ink ? std::min(ink->top, part.inkY) : part.inkY;
        const float bottom = std::max(ink ? ink->bottom : 0, part.inkY + part.inkHeight);
        ink = RectangleF(0, top, 0, bottom);
    }
    if (ink) joined.inkY = ink->top, joined.inkHeight = ink->Height();
    joined.order = parts.back().order;
    return joined;
}

float LogicalUnit() {
    const IApplication* app = IApplication::GetCurrentApp();
    return app ? 100 / app->GetScaleRatio() : 1;
}

/// Steps of a logical pixel that a place is kept to, so that two edges drawn at one place, which a scale of
/// no whole pixels carries over with a rounding each, still meet exactly and do not overlap.
constexpr float LOGICAL_STEPS = 64;

/// Window pixels, in logical pixels.
float Logical(float pixels, float unit) {
    return std::round(pixels * unit * LOGICAL_STEPS) / LOGICAL_STEPS;
}

/// A box given in the coordinates being drawn in, in logical pixels from the window's corner.
RectangleF LogicalBox(Graphics& g, float x, float y, float width, float height) {
    float left = x, top = y;
    const RenderMatrixScope placed(g, left, top);
    const RectangleF box = g.GetTransRect(left, top, width, height);
    const float unit = LogicalUnit();
    return {Logical(box.left, unit), Logical(box.top, unit), Logical(box.right, unit),
            Logical(box.bottom, unit)};
}

bool Holds(const DrawnFrame& frame, const DrawnText& text, float allowed) {
    return frame.x - allowed <= text.x && text.x + text.width <= frame.x + frame.width + allowed &&
           frame.y - allowed <= text.y && text.y + text.height <= frame.y + frame.height + allowed;
}

bool Meets(const DrawnFrame& frame, const DrawnText& text) {
    return frame.x < text.x + text.width && text.x < frame.x + frame.width &&
           frame.y < text.y + text.height && text.y < frame.y + frame.height;
}

bool Inside(const DrawnFrame& inner, const DrawnFrame& outer) {
    return outer.x <= inner.x && inner.x + inner.width <= outer.x + outer.width && outer.y <= inner.y &&
           inner.y + inner.height <= outer.y + outer.height;
}

/// The rows of a text that its letters' ink covers; the whole of a figure.
DrawnText Inked(const DrawnText& text) {
    DrawnText inked = text;
    if (text.inkHeight > 0) inked.y = text.inkY, inked.height = text.inkHeight;
    return inked;
}

bool MeetsInk(const DrawnFrame& frame, const DrawnText& text) {
    return Meets(frame, Inked(text));
}

/// Whether one of the four lines of a mark runs across the text's ink, or a figure.
bool Crosses(const DrawnFrame& mark, const DrawnText& text) {
    const auto band = [&](float x, float y, float width, float height) {
        return MeetsInk({x, y, width, height}, text);
    };
    return band(mark.x, mark.y, mark.width, MARK_LINE) ||
           band(mark.x, mark.y + mark.height - MARK_LINE, mark.width, MARK_LINE) ||
           band(mark.x, mark.y, MARK_LINE, mark.height) ||
           band(mark.x + mark.width - MARK_LINE, mark.y, MARK_LINE, mark.height);
}

/// Where a text starts: a pixel into its first letter, half way down.
bool HoldsStart(const DrawnFrame& frame, const DrawnText& text) {
    const float x = text.x + 1, y = text.y + text.height / 2;
    return frame.x <= x && x < frame.x + frame.width && frame.y <= y && y < frame.y + frame.height;
}

std::optional<std::string> MisfitOf(const DrawnText& text) {
    if (text.cutWidth >= CUT_ALLOWED) return "cut by a clip";
    const DrawnFrame* own = nullptr;
    for (const DrawnFrame& frame : frames) {
        if (frame.order > text.order) break;
        if (frame.kind != DrawnFrame::MARK && frame.kind != DrawnFrame::BAR && HoldsStart(frame, text))
            own = &frame;
    }
    if (own && !Holds(*own, text, EDGE_ALLOWED))
        return own->kind == DrawnFrame::BUTTON ? "out of its button" : "out of its frame";
    for (const DrawnFrame& frame : frames) {
        if (frame.order > text.order && frame.kind == DrawnFrame::WINDOW) break;
        if (frame.kind == DrawnFrame::BUTTON && &frame != own && Meets(frame, text) && !Holds(frame, text, 0))
            return "under a button";
    }
    // A mark's lines, or a gauge, cross a text drawn before it, unless a window came between them, or after
    // it, unless a window over the mark came first.
    size_t layer = 0;
    for (const DrawnFrame& frame : frames) {
        if (frame.order > text.order) break;
        if (frame.kind == DrawnFrame::WINDOW) layer = frame.order;
    }
    for (const DrawnFrame& frame : frames) {
        if (frame.order < layer) continue;
        if (frame.order > text.order && frame.kind == DrawnFrame::WINDOW) break;
        if (frame.kind == DrawnFrame::MARK && Crosses(frame, text)) return "crossed by a mark";
        if (frame.kind == DrawnFrame::POINTER && Meets(frame, text)) return "under a pointing hand";
        // A figure is a gauge's reading, which stands on its rim; a label keeps out of it.
        const bool label = text.inkHeight > 0;
        if (frame.kind == DrawnFrame::BAR && label && MeetsInk(frame, text) &&
            !Holds(frame, Inked(text), EDGE_ALLOWED))
            return "into a bar";
    }
    // A plate drawn later over a button's text, and not a part of the button, hides the text, though a window
    // drawn over it takes the button away with it.
    if (own && own->kind == DrawnFrame::BUTTON) {
        for (const DrawnFrame& frame : frames) {
            if (frame.order < text.order) continue;
            if (frame.kind == DrawnFrame::WINDOW) break;
            if (frame.kind == DrawnFrame::BOX && Meets(frame, text) && !Inside(frame, *own))
                return "under a plate";
        }
    }
    return std::nullopt;
}

}  // namespace

void DrawnTexts::SetEnabled(bool enable) {
    enabled = enable;
}

const std::vector<DrawnText>& DrawnTexts::LastFrame() {
    return texts;
}

const std::vector<DrawnFrame>& DrawnTexts::LastFrames() {
    return frames;
}

std::vector<Misfit> DrawnTexts::Misfits() {
    std::vector<Misfit> misfits;
    for (const auto* list : {&texts, &figures}) {
        for (const DrawnText& text : *list) {
            if (auto reason = MisfitOf(text)) misfits.push_back({text, std::move(*reason)});
        }
    }
    return misfits;
}

const std::vector<DrawnText>& DrawnTexts::LastFigures() {
    return figures;
}

void DrawnTexts::BeginFrame() {
    texts.clear();
    frames.clear();
    figures.clear();
    drawings = 0;
}

void DrawnTexts::AddFigure(Graphics& g, const std::string& figure, float x, float y, float width,
                           float height) {
    if (!enabled || !g.IsGUI() || width <= 0 || height <= 0) return;
    const RectangleF box = LogicalBox(g, x, y, width, height);
    figures.push_back({.text = figure,
                       .x = box.left,
                       .y = box.top,
                       .width = box.Width(),
                       .height = box.Height(),
                       .order = drawings++});
}

void DrawnTexts::AddFrame(Graphics& g, float x, float y, float width, float height, DrawnFrame::Kind kind) {
    if (!enabled || !g.IsGUI() || width <= 0 || height <= 0) return;
    const RectangleF box = LogicalBox(g, x, y, width, height);
    frames.push_back({box.left, box.top, box.Width(), box.Height(), kind, drawings++});
}

void DrawnTexts::Add(const std::string& text, PointF at, const platform::TextStyle& style,
                     const Rectangle& clip) {
    if (!enabled) return;
    // The box reaches down to the ink of a letter that hangs below the line, which a mark or a frame cuts.
    platform::Vec2 size = MeasureTextSize(text, style);
    const platform::InkRows ink = platform::MeasureInk(text, style);
    size.y = std::max(size.y, ink.bottom);
    const RectangleF box(std::max<float>(at.x, clip.left), std::max<float>(at.y, clip.top),
                         std::min<float>(at.x + size.x, clip.right),
                         std::min<float>(at.y + size.y, clip.bottom));
    if (box.Width() <= 0 || box.Height() <= 0) return;
    const float inkTop = std::max<float>(at.y + ink.top, clip.top);
    const float inkBottom = std::min<float>(at.y + ink.bottom, clip.bottom);

    const float unit = LogicalUnit();
    const float left = Logical(box.left, unit), top = Logical(box.top, unit);
    const float logicalInkTop = Logical(inkTop, unit);
    DrawnText drawn{text,
                    left,
                    top,
                    Logical(box.right, unit) - left,
                    Logical(box.bottom, unit) - top,
                    (size.x - box.Width()) * unit,
                    (size.y - box.Height()) * unit,
                    drawings++,
                    logicalInkTop,
                    std::max(Logical(inkBottom, unit) - logicalInkTop, 0.0f),
                    static_cast<float>(style.fontSize) * unit};
    std::erase(drawn.text, '\b');
    Append(openScopes > 0 ? runs : texts, std::move(drawn));
}

DrawnTextScope::DrawnTextScope() {
    ++openScopes;
}

DrawnTextScope::~DrawnTextScope() {
    if (--openScopes > 0 || runs.empty()) return;
    Append(texts, Join(runs));
    runs.clear();
}

}  // namespace framework
