// The build menu: what to place, demolish or move. Nothing is paid until the map takes the choice.
#include <algorithm>
#include <utility>

#include "game/shell/form_manager.h"
#include "game/state/facilities/school_point_lv_up_data.h"
#include "game/state/facilities/tenant_data.h"
#include "game/subwindow/facilities/facility_kit.h"
#include "game/ui/rodovovi_form.h"
#include "game/ui/touch_effect.h"

namespace game {
namespace {

using namespace facility_kit;

/// The first tab holds equipment; each of the others belongs to a school point.
constexpr int TABS = 1 + UserData::RESEARCHP_MAX;
// Entries fill the grid row by row, so an index splits into index % COLUMNS for the column and
// index / COLUMNS for the row.
constexpr int COLUMNS = 3;
constexpr int ROWS = 2;
// Marks a cell past the end of a list. It has to be negative, so that TypeOf finds no type, and
// different from the ids of the two tools.
constexpr int NO_ENTRY = -99;

constexpr Point GRID{15, 88};
constexpr Point CELL{65, 49};
constexpr Point PITCH{67, 52};

int LevelOf(int point) {
    const UserData& udat = UserData::GetInstance();
    return udat.Get_researchSchoolPoint_lv(point, udat.Get_researchSchoolPoint_value(point));
}

bool IsLocked(const TenantData& type) {
    return type.state_ == TenantData::STATE_UNFINDED;
}

// Keeps one list of entries per tab in tabs_, while the form holds the position: page_ is the tab,
// select_ the index in its list and scrollValue_ the first visible row. Input and drawing both
// read the lists through EntryAt. An entry of 0 or more is an index into tenantData_; a negative
// one is a tool or a blank cell.
class BuildMenuScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    void Init() override {
        for (const TenantData& type : apdat_.tenantData_) {
            if (!IsLocked(type) && type.Check(TenantData::FLAG_BUILDABLE) && !type.IsData_school())
                tabs_[type.buildCategory_].Add(type.id_);
        }
        // Sorting comes before the tools and previews are added: it looks each id up in
        // tenantData_, where the tools' negative ids have no place, and it would move a preview
        // from the end of its tab.
        for (Vector<int>& tab : tabs_) SortByOrder(tab);
        AddTools();
        AddPreviews();
        Update_build_softKey();
    }

    void Update() override {
        DrawAllForms();
        pointIconHop_.Step();
        // A touch can change page_ between updates and leave the old tab's select_ and
        // scrollValue_ behind. TurnTo resets both before MoveCursor or Choose uses them.
        if (lastTab_ != form_.page_) {
            TurnTo(form_.page_);
            pointIconHop_.Start();
        }
        MoveCursor();
        Update_build_softKey();
        // Taken after MoveCursor, so a tab turned by key, which TurnTo has already reset, is not
        // taken for a touch in the next update.
        lastTab_ = form_.page_;

        if (DecidePressed()) {
            Choose();
        } else if (BackPressed()) {
            TenantData::Remove_newMark();
            form_.Pop();
        } else if (apdat_.IsPushSoftLabel(AppData::SOFT_INFO) && SelectedType()) {
            // Update_build_softKey offers this label only for types with FLAG_BUILDWINDOW_INFO;
            // tools and blank cells have no type to show.
            const auto info = std::make_shared<SubForm>(SubForm::TYPE_TENANT_INFO);
            info->tenantData_ = SelectedType();
            form_.Push(info);
        }
    }

    void Draw(Graphics& g) override {
        apdat_.DrawWindow(g, 240, 174, 0, SubForm::LT("建設"));
        DrawTabs(g);
        for (int place = 0; place < COLUMNS * ROWS; ++place) DrawCell(g, place);
        apdat_.DrawVerticalScroll_3line(g, 222, GRID.y + 1, 5, 99, form_.scrollValue_, LastRow() + 1, ROWS,
                                        GameView::VALUE_SELECT);
        DrawSchoolPoints(g);
        DrawSelectionBand(g);
    }

private:
    // ---- The lists ----

    void SortByOrder(Vector<int>& ids) const {
        const auto order = [&](int i) { return apdat_.tenantData_[ids[i]].buildCategoryOrder_; };
        // An exchange sort, lowest order first. Orders 3, 1, 2 become 2, 1, 3 after the first swap
        // and 1, 2, 3 after the second. Types of equal order may change places. An empty list
        // gives a limit of -1 and is left alone.
        for (int i = 0; i < ids.Size() - 1; ++i) {
            for (int j = ids.Size() - 1; j > i; --j) {
                if (order(i) > order(j)) std::swap(ids[i], ids[j]);
            }
        }
    }

    void AddTools() {
        Vector<int>& tab = tabs_[TenantData::BUILD_CATEGORY_EQUIPMENT];
        // The tools follow the first entry, at places 1 and 2, so they stay in the first row. In
        // an empty tab the place is 0, since 1 would lie past the end.
        const int place = std::min(1, tab.Size());
        tab.InsertElementAt(TenantData::DESTRUCT_TENANTID, place);
        if (udat_.paramI_[UserData::PARAMI_FLAG] & UserData::FLAG_TENANTMOVE)
            tab.InsertElementAt(TenantData::TENANTMOVE_TENANTID, place + 1);
    }

    void AddPreviews() {
        for (int point = 0; point < UserData::RESEARCHP_MAX; ++point) {
            // Adds at most one preview per school point, at the end of that point's tab. A type
            // that is already unlocked is skipped, as Init may have listed it.
            const TenantData* next = SchoolPointLvUpData::Get_lvUpTenantData(point, LevelOf(point));
            if (next && IsLocked(*next)) tabs_[point + 1].Add(next->id_);
        }
    }

    int EntryAt(int index) const {
        const Vector<int>& tab = tabs_[form_.page_];
        return index < tab.Size() ? tab[index] : NO_ENTRY;
    }

    // Null for tools and blank cells. The pointer leads into tenantData_ itself, and StartBuilding
    // changes new_ through it.
    TenantData* TypeOf(int entry) const { return entry >= 0 ? &apdat_.tenantData_[entry] : nullptr; }
    TenantData* SelectedType() const { return TypeOf(EntryAt(form_.select_)); }
    // Integer division: 7 entries give (7 - 1) / 3 = 2, the third row. An empty tab gives -1 / 3 =
    // 0, so the cursor and the scroll bar still have one row.
    int LastRow() const { return (tabs_[form_.page_].Size() - 1) / COLUMNS; }

    /// The school point whose next level unlocks a preview.
    int HintPoint(const TenantData& type) const {
        // A type that earns research points carries its school point in its own data. For others
        // the tab decides, as tab 1 belongs to point 0; on the equipment tab the result of -1 is
        // raised to 0 to stay a valid point.
        if (type.EarnsResearchPoint()) return type.useGetPointType_ - TenantData::TP_STUDY;
        return std::clamp(form_.page_ - 1, 0, UserData::RESEARCHP_MAX - 1);
    }

    // ---- Input ----

    void TurnTo(int tab) {
        // Adding TABS before the remainder lets -1 wrap to the last tab, since -1 % TABS would
        // stay negative.
        form_.page_ = (tab + TABS) % TABS;
        form_.select_ = 0;
        form_.scrollValue_ = 0;
    }

    void MoveCursor() {
        // A reference, because MoveSideways and TurnTo change form_.select_ directly and the row
        // below has to come from the new value.
        int& select = form_.select_;
        if (canvas_.CheckKeyRepeat(Canvas::KEY_UP) && select >= COLUMNS) select -= COLUMNS;
        // Tests the row and not the target index: with 4 entries, going down from index 2 lands on
        // index 5, a blank cell that does nothing when chosen.
        if (canvas_.CheckKeyRepeat(Canvas::KEY_DOWN) && select / COLUMNS < LastRow()) select += COLUMNS;
        if (canvas_.CheckKeyRepeat(Canvas::KEY_LEFT)) MoveSideways(-1);
        if (canvas_.CheckKeyRepeat(Canvas::KEY_RIGHT)) MoveSideways(1);
        const int row = select / COLUMNS;
        // Scrolls just far enough to keep the row visible. With row 3 and scroll 1 the range is 2
        // to 3, so the scroll becomes 2. For row 0 the lower bound is -1, but a scroll of 0 stays
        // 0.
        form_.scrollValue_ = std::clamp(form_.scrollValue_, row - ROWS + 1, row);
    }

    void MoveSideways(int step) {
        // Stepping off either side of the grid turns the tab instead, and the cursor starts at the
        // new tab's first cell.
        const int column = form_.select_ % COLUMNS + step;
        if (column < 0 || column >= COLUMNS) return TurnTo(form_.page_ + step);
        form_.select_ += step;
    }

    void Update_build_softKey() {
        const TenantData* type = SelectedType();
        const bool hasInfo = type && type->Check(TenantData::FLAG_BUILDWINDOW_INFO);
        form_.SetSoftLabel(AppData::softLabels_[hasInfo ? AppData::SOFT_INFO : AppData::SOFT_NONE],
                           AppData::softLabels_[AppData::SOFT_MODORU]);
    }

    void Choose() {
        const int entry = EntryAt(form_.select_);
        // Tools have no type, so they skip the lock and cost checks. A blank cell fails both
        // branches and the press is ignored.
        if (entry == TenantData::TENANTMOVE_TENANTID || entry == TenantData::DESTRUCT_TENANTID) {
            TenantData::ChangeTBMode(entry == TenantData::DESTRUCT_TENANTID ? TenantData::TBMODE_D_TENANT
                                                                            : TenantData::TBMODE_M_TENANT1);
            HandOverToMap();
        } else if (TenantData* type = TypeOf(entry); type && CanBuildOrExplain(*type)) {
            StartBuilding(*type);
        }
    }

    // Stops at the first test that fails, so a locked type gets its hint without a look at its
    // price. A type built from pieces needs at least one and then goes through the cost check too.
    bool CanBuildOrExplain(const TenantData& type) {
        if (IsLocked(type)) {
            const int point = HintPoint(type);
            // The text has three fields parted by tabs: an icon tag, the short name and the level
            // needed. Point 1 at level 2 gives a tag with rp21, the name and 3.
            apdat_.ExecEvent(AppData::EVENT_BUILD_SELECT_LOCKTENANT,
                             "<pic=rp2" + std::to_string(point) + ">\t" +
                                 SubForm::LT(UserData::RESEARCHP_NAME_SHORT[point]) + "\t" +
                                 std::to_string(LevelOf(point) + 1));
            return false;
        }
        if (type.Check(TenantData::FLAG_BUILD_PIECE) && type.paramI_[TenantData::PARAMI_HAVENUM] < 1) {
            apdat_.ExecEvent(AppData::EVENT_NOTHAVE_PIECETENANT, type.name_);
            return false;
        }
        return udat_.CheckPay_costType_value(UserData::COSTYTPE_MONEY, type.GetBuildCost(), true, false, 0);
    }

    void StartBuilding(TenantData& type) {
        const bool road = type.type_ == TenantData::TYPE_ROAD;
        TenantData::ChangeTBMode(road ? TenantData::TBMODE_B_ROAD1 : TenantData::TBMODE_B_TENANT);
        // These fields are static and outlive this screen, so the inversion is reset and not
        // carried over from an earlier choice.
        TenantData::tenantBuildId = type.id_;
        TenantData::tenantBuildInversion = 0;
        HandOverToMap();
        type.new_ = false;
        // Makes the map work out its preview at the first cursor position.
        apdat_.frmRodovovi_->build_old_addressX = -1;
        apdat_.frmRodovovi_->build_old_addressY = -1;
        RunEventOnce(road ? AppData::EVENT_INIT_BUILD_ROAD : AppData::EVENT_INIT_BUILD_TENANT);
    }

    void HandOverToMap() {
        // Both callers set the TB mode first, so it is in place when the map enters its build
        // state and then becomes the current form.
        Require(apdat_.frmRodovovi_).ChangeState(RodovoviForm::STATE_BUILD);
        FormManager::GetInstance().ChangeCurrentForm(apdat_.frmRodovovi_, false);
    }

    // ---- Drawing ----

    void DrawTabs(Graphics& g) const {
        constexpr int TOP = 65;
        for (int tab = 0; tab < TABS; ++tab) {
            const int x = 29 + 37 * tab;
            const bool current = tab == form_.page_;
            DrawFrame(g, RESRODOVOVI_SEB_BUILD_TAB, current, x, TOP);
            SubForm::Draw_icon(g, x + 10, TOP + (current ? 3 : 5),
                               tab == 0 ? SubForm::ICON_BUILDTAB : SubForm::ICON_RESEARCH_WHITEFRAME,
                               std::max(tab - 1, 0));
            // Tools have no type, so the sign has to be tested before new_ is read.
            const auto isNew = [&](int entry) { return entry >= 0 && TypeOf(entry)->new_; };
            if (std::ranges::any_of(tabs_[tab], isNew)) SubForm::Draw_newMark(g, x - 1, TOP - 3);
            GameView::AddTouch(g, GameView::ID_RECT_NOTSELECT, x, TOP, 35, 21, GameView::VALUE_PAGE | tab,
                               TouchOption::Create()->Margin(10, 10, 30, 10));
        }
        DrawTabArrow(g, 8, TOP + 4, -1);
        DrawTabArrow(g, 217, TOP + 4, 1);
    }

    void DrawTabArrow(Graphics& g, int x, int y, int step) const {
        constexpr int SIZE = 15, PRESSED_FRAMES = 2, OUTWARD_REACH = 40;
        const bool left = step < 0;
        // The tab this arrow leads to, wrapped as in TurnTo: on tab 0 the left arrow carries TABS
        // - 1. The same value registers the touch below and tells whether it is held.
        const int value = GameView::VALUE_PAGE | (form_.page_ + TABS + step) % TABS;
        const bool held = view_.CheckTouch(GameView::ID_TOUCH_BUTTON_KEY_UP, value);
        const int frame = (left ? 0 : 1) + (held ? PRESSED_FRAMES : 0);
        DrawFrame(g, RESRODOVOVI_SEB_SUBWINDOW_ARROW, frame, x, y);
        UserData::Draw_touchButton(
            g, x, y, SIZE, SIZE, TouchEffect::IMGTOUCHRESOURCEID_RODOVOVI, RESRODOVOVI_IMG_SUBWINDOW_ARROW,
            RESRODOVOVI_SEB_SUBWINDOW_ARROW, frame, GameView::ID_TOUCH_BUTTON_KEY_UP, value, g.GetOriginX(),
            g.GetOriginY(),
            TouchOption::Create()->Margin(left ? OUTWARD_REACH : 4, left ? 4 : OUTWARD_REACH, 30, 4));
    }

    void DrawCell(Graphics& g, int place) const {
        // With scroll 1, place 4 is index 3 + 4 = 7, and its corner lies at 15 + 67 = 82 across
        // and 88 + 52 = 140 down. The rest is drawn relative to that corner.
        const int index = form_.scrollValue_ * COLUMNS + place;
        const int entry = EntryAt(index);
        const OriginScope cell(g, GRID.x + PITCH.x * (place % COLUMNS), GRID.y + PITCH.y * (place / COLUMNS));
        apdat_.FillRect2(g, 0, 0, CELL.x, CELL.y, OpaqueColor(51, 135, 215), OpaqueColor(2, 102, 199));
        if (index == form_.select_) Fill(g, 0, 0, CELL.x, CELL.y, SELECTED_CYAN);

        if (const TenantData* type = TypeOf(entry)) {
            IsLocked(*type) ? DrawPreview(g, *type) : DrawOffer(g, *type);
            if (type->new_) SubForm::Draw_newMark(g, 1, 1);
        } else if (entry != NO_ENTRY) {
            // Any entry other than the demolish tool gets the move picture here, so a third tool
            // would need its own case.
            DrawPictureCentered(g, GamePack(),
                                entry == TenantData::DESTRUCT_TENANTID
                                    ? RESRODOVOVI_IMG_SUBWINDOW_BUILD_DESTRUCT
                                    : RESRODOVOVI_IMG_SUBWINDOW_BUILD_TENANTMOVE,
                                CELL.x / 2, 8);
        }
        if (index == form_.select_) SubForm::Draw_cursor(g, 1, CELL.y / 2, form_.frame_);
        GameView::AddTouch(
            g, GameView::ID_SLIST_3LINE, 0, 0, CELL.x, CELL.y, GameView::VALUE_SELECT | index,
            Reach(10, GameView::ID_SLIST_3LINE, entry != NO_ENTRY ? TouchOption::FLAG_MARKER : 0));
    }

    static void DrawModel(Graphics& g, const TenantData& type) {
        const ClipScope clip(g, 1, 1, CELL.x - 2, CELL.y - 2);
        TenantData::DrawMapchip2(g, CELL.x / 2 + type.buildWindow_offPos_[0],
                                 20 + type.buildWindow_offPos_[1], type.id_, 0, false);
    }

    void DrawOffer(Graphics& g, const TenantData& type) const {
        // The chosen cell's marker runs along the inside of its edge, about 4 pixels deep, so the price
        // stands that far from the bottom of its band and from the cell's right edge.
        constexpr int BAND_HEIGHT = 15, MARKER_DEPTH = 4;
        constexpr Point PRICE{CELL.x - 1 - MARKER_DEPTH, CELL.y - BAND_HEIGHT};
        DrawModel(g, type);
        Fill(g, 1, PRICE.y - 1, CELL.x - 2, BAND_HEIGHT, Graphics::GetColorOfRGB(0, 27, 90, 170));
        if (type.Check(TenantData::FLAG_BUILD_PIECE)) {
            const int pieces = type.paramI_[TenantData::PARAMI_HAVENUM];
            // The same limit of one piece as in CanBuildOrExplain; the two have to change
            // together.
            apdat_.Draw_multiValue(g, PRICE.x, PRICE.y, pieces, PriceDigits(pieces >= 1), RIGHT);
        } else {
            const int price = type.GetBuildCost();
            DrawMoney(g, price, PRICE.x, PRICE.y, PriceDigits(apdat_.ChPayMoney(price)));
        }
        if (type.recoverPhysicalRate_ >= 1) DrawImage(g, RESRODOVOVI_IMG_RECOVERY_MARK, CELL.x - 11, 2);
        if (TenantData::Is_associationRecommend_buildCategory(form_.page_, type)) {
            DrawCharacterHead(g, SubForm::WINDOWCHARA_ASSOCIATION, 1, 18, 16);
            DrawImage(g, RESRODOVOVI_IMG_RECOMMEND_BALLOON, 15, 20);
            DrawLabel(g, "ｵｽｽﾒ", 41, 22, {AppData::COLOR_RED, FONT_SMALL, CENTER, 43});
        }
    }

    void DrawPreview(Graphics& g, const TenantData& type) const {
        constexpr int BRIGHTNESS = 76;
        {
            // Ends with this block, so the lock, the plate and the level are drawn without the
            // darkening.
            const RenderModeScope dark(g, Graphics::OP_REPL, BRIGHTNESS);
            DrawModel(g, type);
        }
        SubForm::Draw_icon(g, CELL.x / 2 - 6, 13, SubForm::ICON_SKILL, PlayerData::SKILLSLOT_LOCK);
        const int point = HintPoint(type);
        DrawPlate(g, 11, 31, 44);
        SubForm::Draw_icon(g, 12, 31, SubForm::ICON_RESEARCH_WHITEFRAME, point);
        // The level needed, one above the current one, as in the message of CanBuildOrExplain.
        DrawTinyLevel(g, LevelOf(point) + 1, 31, 35);
    }

    void DrawSchoolPoints(Graphics& g) const {
        constexpr int TOP = 196, HOP_HEIGHT = 3;
        for (int point = 0; point < UserData::RESEARCHP_MAX; ++point) {
            const int x = 15 + 54 * point;
            // On the equipment tab page_ - 1 is -1, which matches no point, so no icon hops.
            const int lift = point == form_.page_ - 1 ? pointIconHop_.Lift(HOP_HEIGHT) : 0;
            DrawHeaderBar(g, x, TOP, 49);
            SubForm::Draw_icon(g, x + 3, TOP - lift, SubForm::ICON_RESEARCH_WHITEFRAME, point);
            DrawTinyLevel(g, LevelOf(point), x + 23, TOP + 1);
            UserData::Draw_meter(g, x + 22, TOP + 8, UserData::METERTYPE_SCHOOL_POINT,
                                 udat_.Get_researchSchoolPoint_meterRate(point), point);
        }
    }

    void DrawSelectionBand(Graphics& g) const {
        const int y = DrawBottomBand(g) + 5;
        const TenantData* type = SelectedType();
        DrawPlate(g, 106, y, 32, "ｱｲﾃﾑ");
        DrawPlate(g, 166, y, 40, "建設数");
        // Tools and blank cells show 0 here, and the return below then leaves out the name and the
        // item.
        DrawNumber(g, DIGITS_NORMAL, type ? TenantData::Get_buildNum(*type) : 0, 209, y + 3, LEFT);
        if (!type) return;
        DrawHeading(g, IsLocked(*type) ? "？？？？" : type->name_, 8, y + 2, 94);
        if (type->meterMaxBonus_itemDataId_ != -1)
            SubForm::Draw_icon(g, 141, y - 1, SubForm::ICON_ITEMDATA, type->meterMaxBonus_itemDataId_);
    }

    /// Facility type ids, and the ids of the two tools.
    Array<Vector<int>, TABS> tabs_{};
    /// Differs from page_ when a touch has turned the tab since the last update.
    int lastTab_ = 0;
    Hop pointIconHop_;
};

}  // namespace

std::unique_ptr<SubScreen> MakeBuildMenuScreen(SubForm& form) {
    return std::make_unique<BuildMenuScreen>(form);
}

}  // namespace game
