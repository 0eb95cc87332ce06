#pragma once
// What the keeper of a shop says: a greeting, or for a moment a thank-you.

#include "game/subwindow/facilities/facility_kit.h"

namespace game::facility_kit {

constexpr const char* SHOPCOMMENT_OFFER = "今日のおすすめはｺﾁﾗ";
constexpr const char* SHOPCOMMENT_BUY_BACK = "何を買い取りましょう";
constexpr const char* SHOPCOMMENT_THANKS = "まいどあり!";
constexpr const char* SHOPCOMMENT_THANKS_ASSOCIATION = "これからもよろしく!";

class ShopComment {
public:
    static constexpr int SHOPCOMMENT_TIME = 20;

    ShopComment(const char* greeting, const char* thanks) : greeting_(greeting), thanks_(thanks) {}

    void Thank() { thanksLeft_ = SHOPCOMMENT_TIME; }
    void Update();
    const char* Text() const { return thanksLeft_ > 0 ? thanks_ : greeting_; }
    /// The keeper's head and shoulders, with the balloon to their right.
    void Draw(Graphics& g, int winCharaId, int x, int y) const;

private:
    const char* greeting_;
    const char* thanks_;
    int thanksLeft_ = 0;
};

/// A balloon whose tail points left, at (x, y).
void DrawRemark(Graphics& g, const std::string& text, int x, int y);

}  // namespace game::facility_kit
