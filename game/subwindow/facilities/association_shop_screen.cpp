// The favours that the principal grants for money or research points. The prize window delivers them.
#include "game/state/club/sponsor_data.h"
#include "game/state/facilities/item_data.h"
#include "game/state/tournaments/area_data.h"
#include "game/state/tournaments/team_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/subwindow/facilities/favour.h"
#include "game/subwindow/facilities/shop_comment.h"

namespace game {
namespace {

using namespace facility_kit;
using Row = SubForm::ShopAssociationRow;

constexpr int PRINCIPAL = SubForm::WINDOWCHARA_ASSOCIATION;
// Sticks out of the 240 pixel layout square on both sides: from -11 to -11 + 254 = 243.
constexpr ListLayout LIST{-11, 85, 254, 18, 6};
constexpr int PRICE_WIDTH = 66;
// Comes to -11 + 254 - 66 - 1 = 176, so the column ends one pixel inside the list's right edge.
constexpr int PRICE_X = LIST.x + LIST.w - PRICE_WIDTH - 1;
constexpr int ICON_ROOM = 18;

bool IsRival(const Row& row) {
    return row.objType == SubForm::ASSOCIATIONSHOP_OBJTYPE_TOURNAMENT;
}

bool IsSponsor(const Row& row) {
    return row.objType == SubForm::ASSOCIATIONSHOP_OBJTYPE_SPONSOR;
}

// Lists the rows fetched at construction, with form_.select_ as the cursor. A row holds just a
// kind, an id and its school level badge; name, price, stock and whether it was obtained come from
// Favour::Of, asked anew at each draw and each purchase. Buy takes the row through its checks and
// the payment, then pushes the prize window and the explanations that go with a first purchase.
class AssociationShopScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    void Init() override {
        form_.SetSoftLabel(AppData::softLabels_[AppData::SOFT_NONE],
                           AppData::softLabels_[AppData::SOFT_MODORU]);
        // Update and Draw read rows_ at the cursor, so a list without rows leaves at once, with a
        // notice in its place.
        if (!rows_.IsEmpty()) return;
        form_.Push(SubForm::MakeDialog(SubForm::LT("販売可能な商品がありません")));
        form_.Pop();
    }

    void Update() override {
        LIST.MoveCursor(form_, rows_.Size());
        comment_.Update();
        if (DecideRepeated()) {
            Buy(rows_[form_.select_]);
        } else if (BackPressed()) {
            // Belongs to leaving by the back key; the exit for an empty list in Init does not pass
            // here.
            SubForm::Update_shopAssociationNewMarkInfo(SubForm::SHOPASSOCIATION_NEWMARK_UPDATETYPE_TO_LISTUP);
            form_.Pop();
        }
    }

    void Draw(Graphics& g) override {
        constexpr int FOOTER_Y = 200;
        apdat_.DrawWindow(g, 280, 186, 0, SubForm::LT("校長にお願い"));
        comment_.Draw(g, PRINCIPAL, LIST.x, 60);
        DrawPlate(g, PRICE_X, 66, PRICE_WIDTH, "価格");
        apdat_.DrawBox(g, LIST.x - 3, LIST.y - 3, LIST.x + LIST.w + 3, LIST.y + LIST.Height() + 3);
        LIST.Draw(g, form_, rows_.Size(), [&](int index, int y) { DrawRow(g, index, y); });

        Fill(g, LIST.x - 3, FOOTER_Y, 268, 19, FOOTER_BLUE);
        DrawCharacterHead(g, PRINCIPAL, LIST.x, FOOTER_Y + 2, 16);
        DrawLabel(g, Favour::Of(rows_[form_.select_]).description, LIST.x + 21, FOOTER_Y + 5,
                  {NAVY, FONT_SMALL, LEFT, 240});
    }

private:
    // The order matters: what can refuse without touching the club's funds comes first, then the
    // cost check, and past that the prize window is pushed without further condition. A refusal
    // added later belongs before the cost check.
    void Buy(const Row& row) {
        const Favour favour = Favour::Of(row);
        if (favour.obtained) return;
        // For a favour that has no stock, held is empty, and an empty optional compares as less
        // than any number, so the limit does not apply.
        if (row.objType == SubForm::ASSOCIATIONSHOP_OBJTYPE_ITEM && favour.held >= ItemData::HAVENUM_MAX) {
            apdat_.ExecEvent(AppData::EVENT_SHOP_BUY_CANNOTHAVE);
            return;
        }
        if (!udat_.CheckPay_costType_value(favour.costType, favour.cost, true, true,
                                           UserData::RECORD_ID_SHOP))
            return;
        // The id goes along as it is; prizeType tells the prize window which table it belongs to.
        form_.Push(
            SubForm::Make_getObj_event(SubForm::ANIME_GETOBJEVENT_TYPE_PRESENT_NOTCHARA,
                                       {.prizeType = favour.prizeType,
                                        .value1 = row.objDataId,
                                        .charaType = SubForm::ANIME_GETOBJEVENT_CHARATYPE_ASSOCIATION}));
        if (IsRival(row)) ExplainRival(apdat_.tournamentData_[row.objDataId]);
        if (row.objType == SubForm::ASSOCIATIONSHOP_OBJTYPE_ELSE) {
            // Two explanations share this kind of row: any id other than the one tested gets the
            // formation text.
            RunEventOnce(row.objDataId == SubForm::ASSOCIATIONSHOP_OBJDATAID_EDIT_RECOMMAND
                             ? AppData::EVENT_INIT_ASSOCIATION_SHOP_EDIT_RECOMMAND
                             : AppData::EVENT_INIT_ASSOCIATION_SHOP_EDIT_FORMATION);
        }
        comment_.Thank();
    }

    void ExplainRival(const TournamentData& match) const {
        // Formal tournaments need no word about areas. For other matches the rival team's area is
        // compared with the club's own, and each of the two outcomes has its own event, shown
        // once.
        if (match.IsTournamentFormal()) return;
        const AreaData& area = apdat_.areaData_[Require(match.Get_matchTeamData()).Get_belongArea()];
        if (area.id_ == udat_.Get_myArea().id_) {
            RunEventOnce(AppData::EVENT_INIT_ASSOCIATION_SHOP_TOURNAMENT_AREA_COMMON);
        } else {
            RunEventOnce(AppData::EVENT_INIT_ASSOCIATION_SHOP_TOURNAMENT_AREA_DIFFER,
                         SubForm::Jp() ? area.name_ : area.nameStr_en);
        }
    }

    /// Unlike the club's own cost check, this does not count a shortage for the events to see: it is asked
    /// at every repaint, which would count each frame drawn as a refused payment.
    bool CanAfford(const Favour& favour) const {
        if (favour.costType == UserData::COSTYTPE_MONEY) return apdat_.ChPayMoney(favour.cost);
        // Turns the cost type into an index of research points that starts at 0 for
        // COSTYTPE_RP_STUDY, so the point types have to follow that one without gaps.
        return udat_.ChPayResearchPoint(favour.costType - UserData::COSTYTPE_RP_STUDY, favour.cost);
    }

    // Draws from left to right, with x moving past each icon that the row has. The cursor's fill
    // comes first because everything else lies on top of it.
    void DrawRow(Graphics& g, int index, int y) const {
        const Row& row = rows_[index];
        const Favour favour = Favour::Of(row);
        if (index == form_.select_) Fill(g, LIST.x, y, LIST.w, LIST.pitch, AppData::COLOR_SELECT);
        int x = LIST.x + 3;
        // An id of -1 means no badge. A rival gets the area icon below instead, so a row never has
        // both.
        if (row.schoolLvRpId != -1 && !IsRival(row)) {
            SubForm::Draw_icon(g, x, y + 1, SubForm::ICON_RESEARCH_EXISTBACK, row.schoolLvRpId);
            // On the icon's corner, a pixel above the row's foot, where a marked row's frame runs.
            DrawNumber(g, DIGITS_TINY, row.schoolLvValue, x + 17, y + 9);
            x += ICON_ROOM;
        }
        if (IsRival(row)) {
            SubForm::Draw_icon(g, x, y + 1, SubForm::ICON_AREASTR,
                               apdat_.tournamentData_[row.objDataId].Get_belongArea());
            x += 29;
        }
        DrawKindIcon(g, row, x, y + 1);
        x += ICON_ROOM + 1;
        // Room for the name depends on the icons and the stock. With a badge, x is -8 + 18 + 19 =
        // 29, which leaves 174 - 29 = 145 pixels, or 126 beside a stock number. The test is
        // whether there is a stock at all, so a stock of 0 is still shown.
        const int nameEnd = PRICE_X - (favour.held ? 21 : 2);
        DrawLabel(g, favour.name, x, y + 3,
                  {.color = favour.obtained ? AppData::COLOR_GRAY : BLACK, .room = nameEnd - x});
        if (favour.held) DrawNumber(g, DIGITS_NORMAL, *favour.held, PRICE_X - 3, y + 4);
        DrawPrice(g, row, favour, y);
    }

    void DrawKindIcon(Graphics& g, const Row& row, int x, int y) const {
        const int id = row.objDataId;
        const auto icon = [&](int kind, int index) { SubForm::Draw_icon(g, x, y, kind, index); };
        // The same id means a place in a different table for each kind, so it must not be read
        // before the kind is known. Sponsors go through their character index, and kinds without
        // an icon of their own show the principal.
        switch (row.objType) {
            case SubForm::ASSOCIATIONSHOP_OBJTYPE_TOURNAMENT:
                return apdat_.tournamentData_[id].Draw_icon(g, x, y);
            case SubForm::ASSOCIATIONSHOP_OBJTYPE_SPONSOR:
                return icon(SubForm::ICON_SPONSOR, apdat_.sponsorData_[id].charaIndex_);
            case SubForm::ASSOCIATIONSHOP_OBJTYPE_TENANT: return icon(SubForm::ICON_TENANTDATA, id);
            case SubForm::ASSOCIATIONSHOP_OBJTYPE_CLUBACTIVITY:
                return icon(SubForm::ICON_CLUBACTIVITY2_16_16, id);
            case SubForm::ASSOCIATIONSHOP_OBJTYPE_ITEM: return icon(SubForm::ICON_ITEMDATA, id);
            case SubForm::ASSOCIATIONSHOP_OBJTYPE_TRAINING:
                return apdat_.trainingData_[id].Draw_icon(g, x, y);
            default: return DrawCharacterHead(g, PRINCIPAL, x, y, 16);
        }
    }

    void DrawPrice(Graphics& g, const Row& row, const Favour& favour, int y) const {
        constexpr int END = PRICE_X + PRICE_WIDTH - 2;
        Fill(g, PRICE_X, y + 1, PRICE_WIDTH, LIST.pitch - 2, PALE_BLUE);
        // Tested before the sponsor case, so a sponsor already introduced turns grey like the
        // rest.
        if (favour.obtained) {
            // Sponsors and rivals are introduced, other favours are bought, hence the two
            // wordings.
            DrawLabel(g, IsRival(row) || IsSponsor(row) ? "紹介済み" : "購入済み", PRICE_X + PRICE_WIDTH / 2,
                      y + 4, {AppData::COLOR_GRAY, FONT_SMALL, CENTER, PRICE_WIDTH - 2});
        } else if (IsSponsor(row)) {
            DrawCharacterHead(g, PRINCIPAL, PRICE_X + 1, y + 1, 16);
            DrawLabel(g, "知名度OK", END, y + 4, {BLACK, FONT_SMALL, RIGHT, PRICE_WIDTH - 20});
        } else {
            // The digit sheet shows whether the club can pay, while Buy makes its own check when
            // the row is chosen.
            const int digits = PriceDigits(CanAfford(favour));
            const bool inMoney = favour.costType == UserData::COSTYTPE_MONEY;
            udat_.Draw_costType(g, favour.costType, PRICE_X + 2, y + 5);
            inMoney ? DrawMoney(g, favour.cost, END, y + 4, digits)
                    : DrawNumber(g, digits, favour.cost, END, y + 4);
        }
    }

    // Fetched once and constant, so a purchase does not shift the rows under the cursor; the
    // favour stays in its place and is drawn as obtained.
    const Vector<Row> rows_ = SubForm::Get_shopAssociationList();
    ShopComment comment_{SHOPCOMMENT_OFFER, SHOPCOMMENT_THANKS_ASSOCIATION};
};

}  // namespace

// The class is local to this file, so this is how other code gets the screen.
std::unique_ptr<SubScreen> MakeAssociationShopScreen(SubForm& form) {
    return std::make_unique<AssociationShopScreen>(form);
}

}  // namespace game
