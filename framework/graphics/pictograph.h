#pragma once

#include <memory>
#include <string>

#include "framework/graphics/matrix.h"

namespace framework {

class Seb;

/// A small picture that a text shows in line with <pic=key>.
struct Pictograph {
    /// As a frame: step through all of them.
    static constexpr int ANIMATE = -1;
    /// The font height that offsets and margins are given for.
    static constexpr int DESIGN_SIZE = 12;

    Pictograph(std::string key, std::shared_ptr<framework::Seb> seb, int frame, int wait, int x, int y,
               int margin);

    std::string key_;
    std::shared_ptr<framework::Seb> Seb;
    int Frame;
    /// Draws per animation step, at least 1.
    int Wait;
    int X;
    int Y;
    int Margin;
    Matrix Transform;
};

}  // namespace framework
