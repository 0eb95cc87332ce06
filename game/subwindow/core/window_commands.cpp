// Command labels that belong to a window and follow its counter.

#include "game/shell/app_data.h"
#include "game/subwindow/core/sub_form.h"

namespace game {

// The shorter overloads each fill in one argument and pass on to the next: anchor 0 here, then
// margin 1, then a null text format.
Rectangle SubForm::DrawCommand(Graphics& g, const std::string& str, int x, int y, bool active, bool cursor) {
    return DrawCommand(g, str, x, y, 0, active, cursor);
}

Rectangle SubForm::DrawCommand(Graphics& g, const std::string& str, int x, int y, int anchor, bool active,
                               bool cursor) {
    return DrawCommand(g, str, x, y, anchor, active, 1, cursor);
}

Rectangle SubForm::DrawCommand(Graphics& g, const std::string& str, int x, int y, int anchor, bool active,
                               int margin, bool cursor) {
    return DrawCommand(g, nullptr, str, x, y, anchor, active, margin, cursor);
}

// The other overloads end here. It adds the form itself and its loopCounter_, which ties the label
// to this window's own counter and is why these are members of the form.
Rectangle SubForm::DrawCommand(Graphics& g, const TextFormat* tf, const std::string& str, int x, int y,
                               int anchor, bool active, int margin, bool cursor) {
    return AppData::GetInstance().DrawCommand(g, tf, str, x, y, anchor, active, margin, cursor, this,
                                              loopCounter_);
}

// Passes a null text format, as the DrawCommand() overload without one does.
Rectangle SubForm::DrawCommand_fixedWidth(Graphics& g, const std::string& str, int x, int y, int w,
                                          int anchor, bool active, bool cursor) {
    return DrawCommand_fixedWidth(g, nullptr, str, x, y, w, anchor, active, cursor);
}

// The caller sets the width here, so there is no margin to pass. The form and its counter go along
// as in DrawCommand().
Rectangle SubForm::DrawCommand_fixedWidth(Graphics& g, const TextFormat* tf, const std::string& str, int x,
                                          int y, int w, int anchor, bool active, bool cursor) {
    return AppData::GetInstance().DrawCommand_fixedWidth(g, tf, str, x, y, w, anchor, active, cursor, this,
                                                         loopCounter_);
}

}  // namespace game
