#include "game/shell/first_draws.h"

#include <vector>

#include "framework/graphics/shader_builder.h"
#include "platform/gpu/draw_rehearsal.h"

namespace game {
namespace {

using framework::ShaderBuilder;

constexpr int GUI = ShaderBuilder::NAMEBIT_GUI;
constexpr int CLIPPED = ShaderBuilder::NAMEBIT_USECLIP;
constexpr int TEXTURE = ShaderBuilder::NAMEBIT_TEXTURE;
constexpr int ADD_0 = ShaderBuilder::NAMEBIT_ADD | ShaderBuilder::NAMEBIT_INDEX0;
constexpr int OPAQUE = ShaderBuilder::NAMEBIT_OPAQUE;
constexpr int TRANS = ShaderBuilder::NAMEBIT_TRANSPARENT;
constexpr int ALPHA = ShaderBuilder::NAMEBIT_ALPHATEST;
constexpr int OT1 = ShaderBuilder::NAMEBIT_OPATRANS1;
constexpr int OT2 = ShaderBuilder::NAMEBIT_OPATRANS2;
constexpr int UNC = ShaderBuilder::NAMEBIT_UNTICOLOR;
constexpr int ORDERED = ShaderBuilder::NAMEBIT_INORDER;
constexpr int SHAPE = 0;

/// Whether a side of the sampled picture is a power of two, as the pages' sides are and most pictures' are
/// not.
enum Side { ODD = 3, EVEN = 4 };

struct FirstDraw {
    int shader;
    /// On a layer with depth, testing it; else on the screen or a layer drawn in order.
    bool depthTested;
    Side width = EVEN, height = EVEN;
};

// In the order in which the title, a year-7 school map and then a match first draw them. What the loading
// screen draws is left out, since it is drawn before any rehearsal could be done, and so are kinds that the
// driver compiles alike with one listed.
constexpr FirstDraw FIRST_DRAWS[] = {
    // The title
    {GUI | UNC | CLIPPED | TEXTURE, false, ODD, ODD},
    {GUI | UNC | CLIPPED | TEXTURE, false},
    // The school map
    {UNC | TEXTURE | ALPHA | ORDERED, false},
    {UNC | TEXTURE | ALPHA | ORDERED, false, ODD, ODD},
    {UNC | TEXTURE | ALPHA, true, ODD, ODD},
    {TEXTURE | ALPHA, true, ODD, ODD},
    {TEXTURE | ALPHA | OT1, true, ODD, ODD},
    {UNC | TEXTURE | ALPHA, true, EVEN, ODD},
    {TEXTURE | ALPHA, true, EVEN, ODD},
    {TEXTURE | TRANS | OT2, true, ODD, ODD},
    {GUI | UNC | CLIPPED | TEXTURE, false, ODD, EVEN},
    {UNC | CLIPPED | TEXTURE | ALPHA | ORDERED, false, EVEN, ODD},
    {UNC | CLIPPED | TEXTURE | OPAQUE | ORDERED, false, ODD, ODD},
    {UNC | TEXTURE | ALPHA, true},
    {TEXTURE | ALPHA, true},
    {TEXTURE | ALPHA | OT1, true},
    {TEXTURE | TRANS | OT2, true},
    {UNC | CLIPPED | TEXTURE | OPAQUE | ORDERED, false},
    {UNC | TEXTURE | ALPHA, true, ODD, EVEN},
    {UNC | TEXTURE | TRANS, true, EVEN, ODD},
    {UNC | TEXTURE | TRANS, true},
    {UNC | TEXTURE | ALPHA | OT1, true, ODD, ODD},
    {UNC | TEXTURE | ALPHA | OT1, true},
    {UNC | TEXTURE | TRANS | OT2, true, ODD, ODD},
    {UNC | TEXTURE | TRANS | OT2, true},
    // A match
    {TEXTURE | ADD_0 | TRANS | OT1, true, ODD, ODD},
    {TEXTURE | ADD_0 | TRANS | OT1, true},
    {SHAPE, true},
    {GUI | CLIPPED | TEXTURE | ADD_0, false},
};

}  // namespace

void RehearseFirstDraws() {
    std::vector<platform::RehearsedDraw> draws;
    for (const FirstDraw& draw : FIRST_DRAWS) {
        draws.push_back({platform::Shader(ShaderBuilder::GetCode(draw.shader)), draw.depthTested, draw.width,
                         draw.height});
    }
    platform::RehearseDraws(std::move(draws));
}

}  // namespace game
