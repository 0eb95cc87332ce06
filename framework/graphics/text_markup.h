// Reading the tags of a marked-up text; text_layout.h lists them. Texts can come from language packs
// and servers, so nothing here throws: a number that is none reads as 0.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/graphics/pictograph.h"

namespace framework {

struct MarkupTag {
    enum class Kind {
        Color,
        ColorEnd,
        Size,
        SizeEnd,
        Style,
        StyleEnd,
        Blink,
        BlinkEnd,
        Position,
        Pictograph,
        Border,
        BorderEnd
    };

    /// From "<" to ">", both included.
    static constexpr int MAX_LENGTH = 33;

    /// `text` runs from "<" to ">"; nothing when it is no tag.
    static std::optional<MarkupTag> Parse(std::string_view text);

    int GetNumber() const;
    /// Opaque.
    int GetColor() const;
    /// Only the bits that the letters name.
    int GetAnchor() const;
    PictographTag GetPictograph() const;

    Kind kind;
    /// What follows the "=".
    std::string value;
};

/// `anchor` with its horizontal part, its vertical part or both replaced by those that `parts` has.
int OverrideAnchor(int anchor, int parts);

/// A text as it reads where mark-up is not drawn, as in a dialog or a toast of the system: each "<br>" a line
/// feed, and every tag that the text layout would act on left out, with the letters between kept.
std::string PlainText(std::string_view text);

}  // namespace framework
