// What a main screen answers about money and layout, and the hooks that the match screen does not need.
#include "game/match/rodovovi_match_form.h"
#include "game/shell/app_data.h"
#include "game/state/club/sponsor_data.h"
#include "game/ui/game_view.h"

namespace game {
namespace {

/// The widest view whose top bar starts at the left edge.
constexpr int NARROW_VIEW = 240;
constexpr int WIDE_VIEW_TOP_BAR_OFFSET = 30;

}  // namespace

int RodovoviMatchForm::GetMatchPrice() const {
    return 0;
}

int RodovoviMatchForm::GetSponsorPrice() const {
    int price = 0;
    for (const SponsorData& sponsor : apdat_->sponsorData_) {
        if (sponsor.IsContract()) price += sponsor.GetIncome();
    }
    return price;
}

int RodovoviMatchForm::GetSponsorNum() const {
    int contracts = 0;
    for (const SponsorData& sponsor : apdat_->sponsorData_) contracts += sponsor.IsContract();
    return contracts;
}

int RodovoviMatchForm::GetTopBarOffN() const {
    return GameView::GetInstance().GetGameWidth() <= NARROW_VIEW ? 0 : WIDE_VIEW_TOP_BAR_OFFSET;
}

void RodovoviMatchForm::SetThread(int /*type*/) {}

void RodovoviMatchForm::Draw_windowInfo(Graphics& /*g*/) {}

}  // namespace game
