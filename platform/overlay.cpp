/*
 * Keeps a stack of open panels and a short queue of toasts. Open pushes a panel and hands out its
 * shared answer; Update feeds queued input to the last panel and then removes answered ones, which
 * uncovers the panel beneath. Ask opens a panel the same way but runs the engine's modal loop
 * until the answer is finished. Draw and GetTexts place the toasts through one routine, so the
 * boxes reported match the boxes drawn.
 */
#include "platform/overlay.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/panel.h"

namespace platform {
namespace {

constexpr size_t MAX_TOASTS = 3;
/// From the bottom of the screen, in style units: above the soft keys.
constexpr float TOAST_MARGIN = 30;

struct Toast {
    std::string text;
    int64_t endMillis;
};

/// The last is on top.
std::vector<std::unique_ptr<Panel>> panels;
std::deque<Toast> toasts;

// A caller's answer stays valid after its panel is destroyed here, because both share ownership of
// it.
void DropAnsweredPanels() {
    std::erase_if(panels, [](const auto& panel) { return panel->GetAnswer()->finished; });
}

/// Calls `visit(text, lines, box)` for each toast, the newest lowest.
template <class Visit>
void LayOutToasts(const OverlayStyle& style, Visit visit) {
    // On a 640 by 480 screen the unit is 2, so the lowest toast ends at 420. With one line it is
    // 28 + 8 = 36 high and starts at 384; the next one ends at 380.
    float bottom = style.screenHeight - TOAST_MARGIN * style.unit;
    for (auto toast = toasts.rbegin(); toast != toasts.rend(); ++toast) {
        const auto lines = style.Wrap(toast->text, style.screenWidth - 4 * style.padding);
        float width = 0;
        for (const auto& line : lines) width = std::max(width, style.Measure(line));
        width += 2 * style.padding;
        const float height = style.lineHeight * static_cast<float>(lines.size()) + 4 * style.unit;
        visit(toast->text, lines,
              Rect{std::floor((style.screenWidth - width) / 2), bottom - height, width, height});
        bottom -= height + 2 * style.unit;
    }
}

}  // namespace

std::shared_ptr<const PanelAnswer> Overlay::Open(PanelRequest request) {
    // The releases of whatever is held now will go to the panel.
    Input::ReleaseAll();
    panels.push_back(std::make_unique<Panel>(std::move(request)));
    return panels.back()->GetAnswer();
}

PanelAnswer Overlay::Ask(PanelRequest request) {
    const auto answer = Open(std::move(request));
    Engine::RunModal([&] { return answer->finished; });
    // The modal loop can return with the panel still unanswered. Cancelling fills in the answer,
    // so the caller gets a finished one.
    if (!answer->finished) CancelAll();
    return *answer;
}

void Overlay::ShowToast(const std::string& text, int millis) {
    // Removing an equal text first makes a repeated toast the newest with a fresh end time, and
    // keeps the repeat from pushing out a different toast when three are showing.
    std::erase_if(toasts, [&](const Toast& toast) { return toast.text == text; });
    if (toasts.size() == MAX_TOASTS) toasts.pop_front();
    toasts.push_back({text, Clock::UptimeMillis() + millis});
}

bool Overlay::IsPanelOpen() {
    return !panels.empty();
}

bool Overlay::IsTextFieldOpen() {
    return GetTextField().has_value();
}

std::optional<Rect> Overlay::GetTextField() {
    return panels.empty() ? std::nullopt : panels.back()->GetFieldBox();
}

std::vector<OverlayText> Overlay::GetTexts() {
    auto texts = panels.empty() ? std::vector<OverlayText>() : panels.back()->GetTexts();
    LayOutToasts(OverlayStyle(), [&](const std::string& text, const auto&, const Rect& box) {
        texts.push_back({text, box.x, box.y, box.width, box.height});
    });
    return texts;
}

bool Overlay::TypeAndConfirm(const std::string& text) {
    if (!IsTextFieldOpen()) return false;
    panels.back()->Confirm(text);
    DropAnsweredPanels();
    return true;
}

void Overlay::Update() {
    std::erase_if(toasts, [](const Toast& toast) { return toast.endMillis <= Clock::UptimeMillis(); });
    if (panels.empty()) return;
    // This reference holds through the loop because answered panels are dropped only after it. The
    // loop stops at the answer, so events still queued are left for whatever takes input next.
    Panel& top = *panels.back();
    InputEvent event;
    while (!top.GetAnswer()->finished && Input::Take(event)) top.Handle(event);
    DropAnsweredPanels();
}

bool Overlay::HasContent() {
    return !panels.empty() || !toasts.empty();
}

void Overlay::Draw() {
    if (!panels.empty()) panels.back()->Draw();
    const OverlayStyle style;
    LayOutToasts(style, [&](const std::string&, const std::vector<std::string>& lines, const Rect& box) {
        style.FillRounded(box, OverlayStyle::TOAST);
        Rect row{box.x, box.y + 2 * style.unit, box.width, style.lineHeight};
        for (const auto& line : lines) {
            style.DrawCentred(line, row, OverlayStyle::WHITE);
            row.y += style.lineHeight;
        }
    });
}

void Overlay::CancelAll() {
    // Cancel must come before the clear: it writes the answers that callers may still be holding.
    for (const auto& panel : panels) panel->Cancel();
    panels.clear();
    toasts.clear();
}

}  // namespace platform
