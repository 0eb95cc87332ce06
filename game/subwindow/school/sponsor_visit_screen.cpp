// Introduces a sponsor, and takes the cost of a visit.
#include "framework/graphics/text_layout.h"
#include "game/state/club/sponsor_data.h"
#include "game/subwindow/school/school_kit.h"
#include "game/subwindow/school/school_screens.h"
#include "game/subwindow/school/sponsor_stage.h"
#include "game/world/game_util.h"

namespace game {
namespace {

using namespace school_kit;

// The difficulty shown is only a guess: it rates fame more kindly than the negotiation does.
constexpr int FAME_FOR_FULL_EVA = 5000;
constexpr int EVEN_MARGIN = 100;

class SponsorVisitScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    // The cost is taken before the negotiation opens, and the window stays open if it can't be
    // paid. Leaving with the back key costs nothing.
    void Update() override {
        if (DecidePressed()) {
            if (PayOrExplain(sponsor_.costType_, sponsor_.cost_)) SetOff();
        } else if (BackRepeated()) {
            form_.Pop();
        }
    }

    void Draw(Graphics& g) override {
        apdat_.DrawWindow(g, 230, 173, 0, SubForm::LT("交渉の相手"));
        apdat_.DrawBox(g, 11, 69, 229, 188);
        DrawProfile(g);
        DrawDifficulty(g);
        SubForm::Draw_editCategory(g, 132, 149, SubForm::LT("交渉費用"), 54);
        udat_.Draw_costType_value(
            g, sponsor_.costType_, sponsor_.cost_, sponsor_.costType_ == UserData::COSTYTPE_MONEY ? 185 : 188,
            152, CanPay(sponsor_.costType_, sponsor_.cost_) ? DIGITS_BLUE : DIGITS_WARNING, LEFT);
        DrawProspect(g);
        DrawButton(g, form_, LONE_BUTTON_X, 193, SubForm::SELECT_STRID_SPONSOR_DECIDE, 0);
    }

private:
    // Expects the cost to have been paid. The visit is counted whatever comes of it, as the
    // counter goes up before the talks have been played.
    void SetOff() {
        auto negotiation = std::make_shared<SubForm>(SubForm::TYPE_SPONSOR_ANIME);
        // Hands on the form's own pointer, because sponsor_ is a const reference here and the
        // negotiation has to write to the sponsor.
        negotiation->sponsorData_ = form_.sponsorData_;
        form_.Push(negotiation);
        ++udat_.paramI_[UserData::PARAMI_SPONSOR_NEGOTIATE_NUM];
        form_.Pop();
    }

    void DrawProfile(Graphics& g) const {
        DrawPicture(g, GamePack(), RESRODOVOVI_IMG_SPONSOR_BACK, 16, 76);
        SponsorData::Draw_sponsorChara(g, sponsor_.charaIndex_, 52, 127, FACING_RIGHT, 0);
        sponsor_stage::DrawFeeling(g, sponsor_.paramI_[SponsorData::PARAMI_FEELPT], 52, 82);
        Fill(g, 91, 76, 132, 16, PALE_STRIPE);
        DrawText(g, sponsor_.name_, 157, 78, {OpaqueColor(0, 138, 62), FONT_NORMAL, CENTER, 130});
        // TextLayout is given no font, so the scope sets one that lasts until the method returns.
        const FontScope font(g, FONT_NORMAL);
        TextLayout::Draw(g, sponsor_.explain_, 100, 101, 118, 41, BLACK, 3, LEFT);
    }

    // Sets the school's fame, scaled to the evaluation range, against the sponsor's difficulty. An
    // advantage below -100 reads as hard, -100 to 99 as ordinary and 100 or more as easy. Fame
    // above 5000 counts no further here.
    void DrawDifficulty(Graphics& g) const {
        const int fame = udat_.Get_teamParam(UserData::TEAMPARAMID_NAMEVALUE);
        const int advantage = GameUtil::RateConvert(fame, 0, FAME_FOR_FULL_EVA, 0, AppData::EVA_MAX, true) -
                              sponsor_.eva_negoDifficult_;
        SubForm::Draw_editCategory(g, 16, 149, SubForm::LT("難易度"), 54);
        // Leaves at once, so the line below has only the other two cases to tell apart.
        if (advantage < -EVEN_MARGIN) return DrawText(g, "難しい", 77, 151, {AppData::COLOR_RED});
        DrawText(g, advantage >= EVEN_MARGIN ? "簡単" : "普通", 77, 151);
    }

    void DrawProspect(Graphics& g) const {
        Fill(g, 14, 168, 212, 17, OpaqueColor(48, 204, 246));
        {
            // The manager's feet are at 188, below the bar's end at 185, so the clip cuts the
            // figure off and keeps it within the bar's left end.
            const ClipScope head(g, 14, 168, 16, 17);
            SubForm::Draw_windowChara(g, MANAGER, Player::SEB_CHARA_WALK, FACING_RIGHT, 0, 22, 188);
        }
        DrawRemark(g, "ぜひお願いします！", 31, 170, 15, 10);

        constexpr int RIGHT_END = 214, Y = 172;
        // One cell for each digit, one for the plus sign and one for the yen mark: an income of
        // 5000 takes 4 + 2 = 6. The sign is placed from the left by this count, so it moves out as
        // the income grows.
        const int cells = AppData::GetFig(sponsor_.addClubIncome_) + 2;
        apdat_.Draw_plus(g, RIGHT_END - DIGIT_WIDTH * cells - 2, Y, 1, DIGITS_NORMAL, LEFT, 0);
        // Gold figures, with the sign and the yen mark in plain ones, in every language.
        constexpr int YEN_FRAME = 12;
        // The yen mark has the last cell, and the figures end one pixel before it.
        const int unitX = RIGHT_END - DIGIT_WIDTH;
        apdat_.DrawNumImageComma(g, DIGITS_GOLD, sponsor_.addClubIncome_, unitX - 1, Y, 0, 0, RIGHT);
        GameCommonPack().DrawSeb(g, unitX, Y, DIGITS_NORMAL, YEN_FRAME);
    }

    // Const, since this screen only shows the sponsor; paying and counting the visit change the
    // club's data instead.
    const SponsorData& sponsor_ = Require(form_.sponsorData_);
};

}  // namespace

std::unique_ptr<SubScreen> MakeSponsorVisitScreen(SubForm& form) {
    return std::make_unique<SponsorVisitScreen>(form);
}

}  // namespace game
