#include "framework/graphics/drawn_texts.h"

#include <algorithm>
#include <cmath>

#include "framework/app/application.h"
#include "framework/graphics/text_sizes.h"

namespace framework {
namespace {

/// The same text drawn again within this many logical pixels is its outline or its shadow.
constexpr float ECHO_DISTANCE = 3;

constinit bool enabled = false;
constinit std::vector<DrawnText> texts;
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
    return {text, box.left, box.top, box.Width(), box.Height()};
}

}  // namespace

void DrawnTexts::SetEnabled(bool enable) {
    enabled = enable;
}

const std::vector<DrawnText>& DrawnTexts::LastFrame() {
    return texts;
}

void DrawnTexts::BeginFrame() {
    texts.clear();
}

void DrawnTexts::Add(const std::string& text, PointF at, const platform::TextStyle& style,
                     const Rectangle& clip) {
    if (!enabled) return;
    const platform::Vec2 size = MeasureTextSize(text, style);
    const RectangleF box(std::max<float>(at.x, clip.left), std::max<float>(at.y, clip.top),
                         std::min<float>(at.x + size.x, clip.right),
                         std::min<float>(at.y + size.y, clip.bottom));
    if (box.Width() <= 0 || box.Height() <= 0) return;

    const IApplication* app = IApplication::GetCurrentApp();
    const float unit = app ? 100 / app->GetScaleRatio() : 1;
    DrawnText drawn{text, box.left * unit, box.top * unit, box.Width() * unit, box.Height() * unit};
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
