#pragma once
// What figures say in their speech bubbles, and how readily.

#include "framework/base/array.h"
#include "game/forward.h"

namespace game {

struct BubbleKind {
    /// The rate of a bubble that is certain to show.
    static constexpr int ALWAYS = 10000;

    int id;
    int rate;
    /// The match digest reports the line too.
    bool inDigest;
    /// Frames before it shows, unless the caller says otherwise.
    int wait;
    /// Untranslated alternatives. A save may hold the index of one.
    SmallList<const char*, 17> lines;
};

/// By Player::FUKIDASHI_ id.
const BubbleKind& GetBubbleKind(int fukidashiId);

}  // namespace game
