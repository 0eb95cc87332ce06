// Performance figures, for a developer to draw over the game. It is never on the form stack.
#pragma once

#include <cstdint>
#include <string>

#include "framework/base/point.h"
#include "game/shell/my_form_base.h"

namespace game {

class PrintForm : public MyFormBase {
public:
    static constexpr int MODE_BAR = 0;
    /// The labels at first, then the numbers.
    static constexpr int MODE_FIGURES = 1;
    static constexpr int MODE_LABELS = 2;

    PrintForm();

    bool Init() override;
    bool Update() override { return true; }
    void Draw(Graphics& g) override;
    bool Finish() override { return true; }
    bool CheckMainWindow() override { return false; }

    int mode_ = MODE_FIGURES;
    /// Above 240 the figures form a bar under the game, else a column over it.
    int screenHeight_ = 0;

private:
    bool IsWide() const;
    /// Draws one field at pos_ and moves on.
    void DrawInfo(Graphics& g, int64_t value, int w, int color, const std::string& text);
    void DrawNum(Graphics& g, int64_t value, int x, int y, int w);

    int loop_ = 0;
    Point pos_;
};

}  // namespace game
