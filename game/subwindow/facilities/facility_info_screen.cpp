// One facility, placed or only offered: its figures, then the bonuses from its surroundings.
#include <algorithm>

#include "game/state/facilities/special_conner_data.h"
#include "game/state/facilities/tenant.h"
#include "game/state/facilities/tenant_data.h"
#include "game/subwindow/facilities/facility_header.h"

namespace game {
namespace {

using namespace facility_kit;
using Bonus = SpecialConnerData::Bonus;

// Sets both the lines drawn on a bonus page and the number of pages, so the two stay in step.
constexpr int ROWS_PER_PAGE = 6;
constexpr int ROW_HEIGHT = 18;
constexpr Point BODY{11, 86};
constexpr int BODY_RIGHT = 220;

constexpr struct {
    const char* label;
    int paramId;
} CHARGES[] = {{"維持費", TenantData::TP_UPKEEP}, {"利用料金", TenantData::TP_PRICE}};

/// What one neighbour or one special corner gives.
struct BonusRow {
    std::string name;
    Vector<Bonus> amounts;
};

/// Draws an icon and the amount so that they end at `right`, and answers with their left edge.
int DrawAmount(Graphics& g, const Bonus& bonus, int right, int y) {
    AppData& apdat = AppData::GetInstance();
    const int digits = DIGIT_WIDTH * AppData::GetFig(bonus.value);
    // Parameters below TP_STUDY are shown as money. From TP_STUDY on, the distance from it is the
    // number of the school point, which also picks the icon.
    if (bonus.tenantParamId < TenantData::TP_STUDY) {
        const int left = right - digits - 28;
        SubForm::Draw_icon(g, left, y + 4, SubForm::ICON_MONEY, 0);
        apdat.Draw_plusMoney(g, right, y + 4, bonus.value, DIGITS_NORMAL, RIGHT);
        return left;
    }
    const int left = right - digits - 27;
    SubForm::Draw_icon(g, left, y + 1, SubForm::ICON_RESEARCH_EXISTBACK,
                       bonus.tenantParamId - TenantData::TP_STUDY);
    apdat.Draw_plusValue(g, right, y + 4, bonus.value, DIGITS_NORMAL, RIGHT, AppData::NUMFRAME_PLUS, 0);
    return left;
}

// The form's scrollValue_ serves as the page number: page 0 holds the figures, and each later page
// holds up to six bonus rows. Init collects rows_ and totals_ once and drawing only reads them, so
// bonuses that change while the window is open do not show.
class FacilityInfoScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    void Init() override {
        // A type that is only offered has no surroundings. rows_ stays empty, Pages() gives 1, and
        // the bonus pages cannot be reached.
        if (!placed_) return;
        for (const Tenant::AroundBonus& bonus : placed_->buildAroundBonusList_) {
            rows_.Add({SubForm::LT("<0>の隣接ﾎﾞｰﾅｽ", apdat_.tenantData_[bonus.dataId].name_),
                       {{bonus.bonusType, bonus.bonusAdd}}});
            // A neighbour's bonus below TP_STUDY gets a row but is not summed here. The corners
            // below add every parameter, so the fee in the totals comes from them alone.
            if (bonus.bonusType >= TenantData::TP_STUDY) totals_[bonus.bonusType] += bonus.bonusAdd;
        }
        for (const SpecialConnerData& corner : apdat_.specialConnerData_) {
            if (!placed_->Is_specialConnerData(corner)) continue;
            rows_.Add({corner.name_, corner.Get_bonusList()});
            // The row above takes its amounts from Get_bonusList, whereas the sums read the
            // corner's value table directly, one entry per parameter.
            for (int id = 0; id < TenantData::TP_MAX; ++id) totals_[id] += corner.tenantEffValue_[id];
        }
    }

    void Update() override {
        // Pages() is at least 1, so the upper bound never falls below 0 and the clamp stays valid
        // even without bonuses.
        form_.scrollValue_ = std::clamp(Page() + VerticalKeyStep(), 0, Pages() - 1);
        // The scroll bar drags select_ along, but the button is the only thing to select.
        form_.select_ = 0;
        if (DecidePressed()) {
            if (!placed_) {
                form_.Pop();
            } else if (Page() == 0) {
                // Only the button waits for item use to be unlocked; the decide key opens the choice.
                const auto choice = std::make_shared<SubForm>(SubForm::TYPE_TENANT_ITEM_SELECT_NEWVER);
                // The facility is handed over before the push, so the new form has it from the
                // start.
                choice->tenant_ = form_.tenant_;
                form_.Push(choice);
            }
        } else if (BackRepeated()) {
            form_.Pop();
        }
    }

    void Draw(Graphics& g) override {
        apdat_.DrawWindow(g, 230, 172, 0, SubForm::LT("施設情報"));
        DrawFacilityHeader(g, type_, 8, 66, 224, !type_.IsData_practiceGround());
        DrawPracticeEffect(
            g, type_, placed_ ? placed_->Get_practiceEffValue(udat_.Get_practice_amountLv()) : 0, 232, 66);
        Page() == 0 ? DrawFirstPage(g) : DrawBonusPage(g);
        apdat_.DrawVerticalScroll2(g, 226, BODY.y, 5, 88, Page(), Pages() - 1, 1);
    }

private:
    int Page() const { return form_.scrollValue_; }
    // Rounds up to whole pages and adds the first one. With 7 rows this gives 1 + (7 + 5) / 6 = 3
    // pages, numbered 0 to 2; with none it gives 1 + 5 / 6 = 1.
    int Pages() const { return 1 + (rows_.Size() + ROWS_PER_PAGE - 1) / ROWS_PER_PAGE; }
    bool TakesItems() const {
        return placed_ && udat_.Is_menuOpenFlag(UserData::MENUOPENID_09_TENANT_USEITEM);
    }
    // The first page uses this for its charges and points, so it needs no separate path for an
    // offered type, whose figures come from the type alone.
    int Param(int id) const { return placed_ ? placed_->Get_param(id, true) : type_.Get_param(id); }

    void DrawFirstPage(Graphics& g) const {
        apdat_.DrawBox(g, BODY.x - 3, BODY.y - 3, BODY_RIGHT + 3, 178);
        DrawPortrait(g);
        DrawFigures(g, 117);
        Fill(g, 6, 179, 228, 15, PALE_BLUE);
        DrawLabel(g, type_.explain_, CENTER_X, 181, {.anchor = CENTER, .room = 226});
        if (!TakesItems()) return;
        DrawButton(g, form_, 80, 196, 80, SubForm::SELECT_STRID_DORMITORY01, 0);
    }

    void DrawPortrait(Graphics& g) const {
        constexpr Point SIZE{103, 89};
        // From here to the end of the method, coordinates count from the corner of the body. The
        // clip is given in them too, so it has to follow the move of the origin.
        const OriginScope origin(g, BODY.x, BODY.y);
        const ClipScope clip(g, 0, 0, SIZE.x, SIZE.y);
        DrawImage(g, RESRODOVOVI_IMG_FACILITY_BACKDROP, 0, 0);
        TenantData::DrawMapchip2(g, SIZE.x / 2, 44, type_.id_, 0, false);
        if (type_.meterMaxBonus_itemDataId_ != -1) {
            DrawImage(g, RESRODOVOVI_IMG_YIELD_PLATE, 1, 1);
            SubForm::Draw_icon(g, 3, 3, SubForm::ICON_ITEMDATA, type_.meterMaxBonus_itemDataId_);
        }
        // Roads get no plate for the next level. The return comes after the picture and the yield,
        // which they still show.
        if (type_.type_ == TenantData::TYPE_ROAD) return;
        // Experience beyond the need shows as 0: with 50 needed and 60 gained, the difference of
        // -10 is raised to 0.
        const int needed = std::max(type_.Get_needLvUpExp() - type_.paramI_[TenantData::PARAMI_EXP], 0);
        DrawPlate(g, 0, SIZE.y - 15, SIZE.x);
        DrawLabel(g, "次のLvまで", 5, SIZE.y - 12, {WHITE, FONT_SMALL, LEFT, 60});
        DrawNumber(g, DIGITS_NORMAL, needed, SIZE.x - 4, SIZE.y - 12);
    }

    void DrawFigures(Graphics& g, int x) const {
        constexpr int PITCH = 15;
        // y runs on through both loops, so the points follow the charges without a gap: the
        // charges stand at 86 and 101, the first school point at 116.
        int y = BODY.y;
        for (const auto& charge : CHARGES) {
            Fill(g, x + 4, y + 13, BODY_RIGHT - x - 5, 1, OpaqueColor(30, 65, 190));
            DrawPlate(g, x, y - 1, 44);
            DrawLabel(g, charge.label, x + 22, y + 2,
                      {WHITE, FONT_SMALL, CENTER, 41, OpaqueColor(0, 27, 140)});
            DrawMoney(g, Param(charge.paramId), BODY_RIGHT - 2, y + 2);
            y += PITCH;
        }
        for (int point = 0; point < UserData::RESEARCHP_MAX; ++point, y += PITCH) {
            Fill(g, x + 8, y + 1, BODY_RIGHT - x - 9, 12, PALE_BLUE);
            SubForm::Draw_icon(g, x, y - 1, SubForm::ICON_RESEARCH_EXISTBACK, point);
            DrawLabel(g, UserData::RESEARCHP_NAME_SHORT[point], x + 18, y + 2, {NAVY, FONT_SMALL});
            // Relies on the school point parameters following TP_STUDY without gaps, in the same
            // order as the names and icons.
            DrawNumber(g, DIGITS_NORMAL, Param(TenantData::TP_STUDY + point), BODY_RIGHT - 2, y + 2);
        }
    }

    void DrawBonusPage(Graphics& g) const {
        apdat_.DrawBox(g, BODY.x - 3, BODY.y - 3, BODY_RIGHT + 3, BODY.y + ROWS_PER_PAGE * ROW_HEIGHT + 3);
        for (int line = 0; line < ROWS_PER_PAGE; ++line) {
            const int index = (Page() - 1) * ROWS_PER_PAGE + line;
            const int y = BODY.y + ROW_HEIGHT * line;
            if (line % 2 == 0) Fill(g, BODY.x, y, BODY_RIGHT - BODY.x, ROW_HEIGHT, PALE_BLUE);
            // Skips only the text. The coloured stripe is drawn before this test, so a last page
            // that is not full keeps its pattern.
            if (index >= rows_.Size()) continue;
            const BonusRow& row = rows_[index];
            int right = BODY_RIGHT;
            for (int i = row.amounts.Size() - 1; i >= 0; --i)
                right = DrawAmount(g, row.amounts[i], right - 2, y);
            // The name gets what the amounts leave over, up to 134. If they reach left to 120, its
            // room is 120 - 11 - 4 = 105, and the label shrinks to fit.
            DrawLabel(g, row.name, BODY.x + 3, y + 3, {.room = std::min(134, right - BODY.x - 4)});
        }
        DrawTotals(g, 199);
    }

    void DrawTotals(Graphics& g, int y) const {
        constexpr int TINY_PLUS_FRAME = 10;
        DrawPlate(g, 8, y, 44, "利用料金");
        // A sum below 1 shows the minus frame instead of a number. The points below differ:
        // without a positive sum only their icon remains.
        if (const int fee = totals_[TenantData::TP_PRICE]; fee >= 1) {
            apdat_.Draw_plusMoney(g, 53, y + 3, fee, DIGITS_NORMAL, LEFT);
        } else {
            GameCommonPack().DrawSeb(g, 53, y + 3, DIGITS_NORMAL, AppData::NUMFRAME_MINUS);
        }
        for (int point = 0; point < UserData::RESEARCHP_MAX; ++point) {
            // Each point takes 34 pixels, which puts the first icons at 98, 132 and 166.
            const int x = 98 + 34 * point;
            SubForm::Draw_icon(g, x, y, SubForm::ICON_RESEARCH_EXISTBACK, point);
            if (const int sum = totals_[TenantData::TP_STUDY + point]; sum > 0)
                apdat_.Draw_plusValue(g, x + 16, y + 7, sum, DIGITS_TINY, LEFT, TINY_PLUS_FRAME, 0);
        }
    }

    /// Null for a type that is only offered.
    const Tenant* const placed_ = form_.tenant_.get();
    // Taken from the form and not from placed_, so whoever opens the window must set tenantData_
    // for a placed facility as well.
    const TenantData& type_ = Require(form_.tenantData_);
    Vector<BonusRow> rows_;
    // Starts from zeros, since Init only ever adds to it.
    Array<int, TenantData::TP_MAX> totals_{};
};

}  // namespace

std::unique_ptr<SubScreen> MakeFacilityInfoScreen(SubForm& form) {
    return std::make_unique<FacilityInfoScreen>(form);
}

}  // namespace game
