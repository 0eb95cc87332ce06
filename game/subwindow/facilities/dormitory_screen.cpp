// One dormitory at a time: its rooms, meal and equipment, or the bonuses that they add up to.
#include <algorithm>

#include "game/shell/form_manager.h"
#include "game/shell/main_panel.h"
#include "game/state/club/streaming_data.h"
#include "game/state/facilities/item_data.h"
#include "game/subwindow/facilities/dormitories.h"
#include "game/ui/rodovovi_form.h"

namespace game {
namespace {

using namespace facility_kit;

// Values of select_, which begin with the four rooms
constexpr int DORMITORY_SELECTID_DORMITORY_NAME = 4;
// The three slots take 5, 6 and 7 in slot order, the meal first, so DORMITORY_SELECTID_MOVE at 8
// follows without a gap.
constexpr int DORMITORY_SELECTID_ITEM00 = 5;
constexpr int DORMITORY_SELECTID_MOVE = 8;

/// Values of scrollValue_.
enum View { ROOMS, BONUSES };

constexpr Point WINDOW{280, 190};
constexpr int BODY_X = -14;
// Counted in half-width units: the prompt in AskForName allows 6 full-width characters.
constexpr int NAME_LENGTH = 12;
constexpr int METER_STEPS = 5;
constexpr Array<const char*, DORMITORY_SLOTS> SLOT_CAPTIONS = {"食事", "備品１", "備品２"};

// Stands among the level ids for the recovery meter, which DrawLevelBonus fills from the meal
// instead of a level bonus.
constexpr int RECOVERY = -1;
// Listed in drawing order, three to a row, so recovery comes first in the second row.
constexpr Array LEVEL_METERS = {PlayerData::LVPARAMIDX_BATTER,     PlayerData::LVPARAMIDX_DE_PITCHER,
                                PlayerData::LVPARAMIDX_DE_INFIELD, RECOVERY,
                                PlayerData::LVPARAMIDX_DE_CATCHER, PlayerData::LVPARAMIDX_DE_OUTFIELD};

// Counts the thresholds that the bonus has reached, and an equal one counts as reached. With
// thresholds 2, 4 and 8, a bonus of 4 gives 2 steps. A longer table still stops at METER_STEPS.
int StepsOf(int bonus, Span<int> thresholds) {
    const auto reached = std::ranges::count_if(thresholds, [=](int threshold) { return threshold <= bonus; });
    return std::min(static_cast<int>(reached), METER_STEPS);
}

/// The meal's rate comes on top of the monthly recovery; the meter runs from 10 to 40 percent.
int RecoverySteps(const DormitoryMealData& meal) {
    constexpr int EMPTY = 10, FULL = 40;
    const int percent =
        std::clamp(meal.recoverPhysicalRate_ + PlayerData::STAMINA_MONTH_RECOVER, EMPTY, FULL);
    // Integer division rounds down: 25 percent gives 5 * 15 / 30 = 2 steps and 15 percent gives 0.
    // The clamp above keeps the result between 0 and 5.
    return METER_STEPS * (percent - EMPTY) / (FULL - EMPTY);
}

// The form holds the state: page_ is the dormitory, select_ the room, slot or button, and
// scrollValue_ the view. Decide opens a window or the map for the selection. The drawing methods
// read the dormitory through Shown in each frame, so a change needs no refresh.
class DormitoryScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    void Init() override {
        if (dormitories_.IsEmpty()) form_.Pop();
        // A dormitory that is not in the list gives a negative index, which becomes page 0.
        form_.page_ = std::max(dormitories_.IndexOf(form_.tenant_.get()), 0);
        form_.select_ = 0;
        SubForm::PLAYERINFOALL_NEWVER_PAGE_SAVE = SubForm::PLAYERINFOALL_NEWVER_PAGE_04_PERSONALITY;
    }

    void Update() override {
        // Rooms and slots are drawn only in the rooms view, so moving the selection switches back
        // to it.
        if (CycleSelection(form_, 0, DORMITORY_SELECTID_MOVE)) form_.scrollValue_ = ROOMS;
        if (DecidePressed()) {
            Decide();
        } else if (BackPressed()) {
            form_.Pop();
        } else if (apdat_.IsPushSoftLabel(AppData::SOFT_REMOVE)) {
            if (IsOnRoom()) Shown().Remove_dormitoryPlayerData(form_.select_);
            // The meal slot is left out because it has no empty state: MealOf uses its id as an
            // index without a test. An equipment slot that is already empty stays as it is.
            if (IsOnSlot() && SelectedSlot() != MEAL_SLOT) ReturnEquipment(Shown(), SelectedSlot());
        }
    }

    void Draw(Graphics& g) override {
        const int count = dormitories_.Size();
        // With several dormitories the title shows the place, such as 2/3 when page_ is 1 of
        // three; a single one gets neither numbers nor arrows.
        const std::string pages = " " + std::to_string(form_.page_ + 1) + "/" + std::to_string(count);
        apdat_.DrawWindow(g, WINDOW.x, WINDOW.y, 0,
                          FillPlaceholders(SubForm::LT("部員寮情報<0>"), count > 1 ? pages : "\t"));
        if (count > 1) {
            constexpr int SHORT_REACH = 1;
            SubForm::Draw_titleBarArrow(g, WINDOW.x, WINDOW.y, form_.page_, count, false, form_.frame_,
                                        SHORT_REACH);
        }
        DrawDormitoryHeader(g, Shown(), BODY_X, 57, 268);
        form_.scrollValue_ == ROOMS ? DrawRoomsView(g) : DrawBonusView(g);
        apdat_.DrawVerticalScroll2(g, 248, 77, 5, 119, form_.scrollValue_, BONUSES, 1);
        DrawButton(g, form_, 26, 203, 84, SubForm::SELECT_STRID_DORMITORY_CHANGENAME,
                   DORMITORY_SELECTID_DORMITORY_NAME);
        DrawButton(g, form_, 130, 203, 84, SubForm::SELECT_STRID_MOVE, DORMITORY_SELECTID_MOVE);
    }

private:
    // Needs at least one dormitory and a page_ within the list.
    Tenant& Shown() const { return *dormitories_[form_.page_]; }
    bool IsOnRoom() const { return form_.select_ < Tenant::DORMITORY_ROOM_NUM; }
    // Negative on a room or the name button, for example 2 - 5 = -3 for room 2, and 3 on the move
    // button. IsOnSlot therefore tests both ends.
    int SelectedSlot() const { return form_.select_ - DORMITORY_SELECTID_ITEM00; }
    bool IsOnSlot() const { return SelectedSlot() >= 0 && SelectedSlot() < DORMITORY_SLOTS; }

    // ---- Actions ----

    void Decide() {
        if (IsOnRoom()) {
            const auto list = WindowOnDormitory(SubForm::TYPE_PLAYER_INFOALL_DORMITORY, form_.select_);
            list->playerData_ = Shown().dormitoryPlayerDatas_[form_.select_];
            form_.Push(list);
        } else if (IsOnSlot()) {
            form_.Push(WindowOnDormitory(SubForm::TYPE_DORMITORY_ITEM_SELECT, SelectedSlot()));
        } else if (form_.select_ == DORMITORY_SELECTID_DORMITORY_NAME) {
            AskForName();
        } else if (form_.select_ == DORMITORY_SELECTID_MOVE) {
            Require(apdat_.frmRodovovi_).ChangeState(RodovoviForm::STATE_CAMERA_MOVE_TENANT);
            // Set before the change of form, so the camera has its tenant when the map takes over.
            GameCamera::GetInstance().subTenant_ = dormitories_[form_.page_];
            FormManager::GetInstance().ChangeCurrentForm(apdat_.frmRodovovi_);
        }
    }

    std::shared_ptr<SubForm> WindowOnDormitory(int type, int value) const {
        const auto window = std::make_shared<SubForm>(type, value);
        window->tenant_ = dormitories_[form_.page_];
        return window;
    }

    void AskForName() {
        // Held in a member so that the panel outlives this call while it waits for the answer.
        panel_ =
            std::make_shared<MainPanel>(SubForm::LT("寮の名前(全角6文字)"), NameOf(Shown()), NAME_LENGTH);
        // The answer can arrive after the window has closed. The lambda holds a plain this, so it
        // first tests the weak pointer to the form, which does not keep the form alive. A missing
        // text leaves the name unchanged.
        panel_->Show(canvas_, [this, owner = form_.weak_from_this()](const auto& text) {
            if (text && !owner.expired()) OnFinishMethod_dormitoryName(*text);
        });
    }

    void OnFinishMethod_dormitoryName(const std::string& name) {
        if (const auto refusal = StreamingData::GetInstance().RefusalOf(name)) {
            form_.Push(SubForm::LT(*refusal));
        } else if (!SubForm::Proc_en_chStrLen(name, NAME_LENGTH)) {
            // Reached only when neither check objects, so a refused name leaves the old one.
            // NameOf returns a reference, so the assignment changes the dormitory itself.
            NameOf(Shown()) = name;
        }
    }

    // ---- Rooms ----

    void DrawRoomsView(Graphics& g) const {
        for (int room = 0; room < Tenant::DORMITORY_ROOM_NUM; ++room) DrawRoom(g, room);
        DrawSummary(g, 110, 76);
        for (int slot = 0; slot < DORMITORY_SLOTS; ++slot) DrawSlot(g, slot, 110, 122 + 26 * slot);
    }

    /// Registers a room or a slot, and points at it while it is selected.
    void AddTarget(Graphics& g, int selectId, int x, int y, int w, int h) const {
        // The touch value carries the same id that the keys put in select_, so both share one
        // numbering. Coordinates are relative to the origin of g, which DrawRoom shifts before it
        // passes 0, 0.
        GameView::AddTouch(g, GameView::ID_LIST, x, y, w, h, GameView::VALUE_SELECT | selectId,
                           Reach(15, GameView::ID_TOUCH_BUTTON2, TouchOption::FLAG_MARKER));
        if (form_.select_ == selectId) SubForm::Draw_cursor(g, x, y + h / 2, form_.frame_);
    }

    // The remainder picks the side and the half picks the floor: room 0 has its corner at -14
    // across and 76 + 61 = 137 down, room 3 at -14 + 60 = 46 across and 76 down.
    void DrawRoom(Graphics& g, int room) const {
        constexpr Point SIZE{59, 60};
        constexpr Point FEET{29, 44};
        // The first two rooms are on the ground floor.
        const OriginScope corner(g, BODY_X + (SIZE.x + 1) * (room % 2), 76 + (SIZE.y + 1) * (1 - room / 2));
        PlayerData* resident = Shown().dormitoryPlayerDatas_[room];
        // The test serves as the frame number: 0 for an empty room, 1 for an occupied one.
        DrawFrame(g, RESRODOVOVI_SEB_DORMITORY_ROOM, resident != nullptr, 0, 0);
        DrawPlate(g, 0, SIZE.y - 15, SIZE.x, resident ? resident->GetName1() : "");
        if (resident) {
            const bool selected = form_.select_ == room;
            DrawFigureWithShadow(g, *resident, FEET,
                                 selected ? Pose{CharaAnimeData::CHARAANIME_OFFSETID_06_YO, 1} : Pose{});
            DrawSweat(g, *resident, FEET, form_.frame_, Player::DIRECT_DOWN_LEFT);
            SubForm::Draw_schoolYear(g, 2, 2, resident->paramI_[PlayerData::PARAMI_SCHOOLYEAR]);
            SubForm::Draw_icon(g, SIZE.x - 17, 2, SubForm::ICON_PLAYER_DEFFENCE, resident->Get_deffenceId());
            UserData::Draw_meter(g, SIZE.x - 13, 28, UserData::METERTYPE_PHYSICAL_MINI,
                                 resident->Get_physicalRate(false));
        }
        AddTarget(g, room, 0, 0, SIZE.x, SIZE.y);
    }

    void DrawSummary(Graphics& g, int x, int y) const {
        constexpr int WIDTH = 134;
        const int comfort = Shown().Get_dormitory_comfort();
        Fill(g, x, y, WIDTH, 40, OpaqueColor(185, 224, 255));
        DrawLabel(g, "快適度", x + 5, y + 5, {.color = NAVY, .room = 68});
        DrawNumber(g, DIGITS_NORMAL, comfort, x + WIDTH - 21, y + 6);
        SubForm::Draw_icon(g, x + WIDTH - 18, y + 4, SubForm::ICON_RANK, PlayerData::Get_rank_param(comfort));
        DrawLabel(g, "維持費/月", x + 5, y + 23, {.color = NAVY, .room = 68});
        DrawMoney(g, Shown().Get_dormitory_upKeepCost(false), x + WIDTH - 5, y + 24);
    }

    void DrawSlot(Graphics& g, int slot, int x, int y) const {
        constexpr Point FIELD{90, 21};
        const int left = x + 44;
        const int id = SlotOf(Shown(), slot);
        DrawPlate(g, x, y + 3, 43, SLOT_CAPTIONS[slot]);
        apdat_.FillRect2(g, left, y, FIELD.x, FIELD.y, PANEL_CYAN, OpaqueColor(125, 243, 255));
        std::string name = "なし";
        if (slot == MEAL_SLOT) {
            name = MealOf(Shown()).name_;
            SubForm::Draw_icon(g, left + 3, y + 2, SubForm::ICON_DORMITORY_MEAL, MealOf(Shown()).icon_);
        } else if (id != EMPTY_SLOT) {
            name = apdat_.itemData_[id].name_;
            SubForm::Draw_icon(g, left + 3, y + 2, SubForm::ICON_ITEMDATA, id);
        }
        // The label ends 3 pixels from the right edge, and its room of 90 - 23 = 67 leaves 20 on
        // the left for the icon.
        DrawLabel(g, name, left + FIELD.x - 3, y + 6, {NAVY, FONT_SMALL, RIGHT, FIELD.x - 23});
        AddTarget(g, DORMITORY_SELECTID_ITEM00 + slot, left, y, FIELD.x, FIELD.y);
    }

    // ---- Bonuses ----

    void DrawBonusView(Graphics& g) const {
        constexpr int METERS_PER_ROW = 3, STATS_PER_PANEL = 4;
        apdat_.DrawBox(g, BODY_X, 76, 244, 116);
        for (int i = 0; i < LEVEL_METERS.Size(); ++i)
            DrawLevelBonus(g, LEVEL_METERS[i], BODY_X + 10 + 83 * (i % METERS_PER_ROW),
                           82 + 17 * (i / METERS_PER_ROW));
        Fill(g, BODY_X, 118, 128, 79, OpaqueColor(255, 212, 211));
        Fill(g, BODY_X + 130, 118, 128, 79, PALE_BLUE);
        // The first four stats go down the left panel and the next ones down the right: stat 5 is
        // at -14 + 8 + 130 = 124 across and 122 + 19 = 141 down.
        for (int stat = 0; stat < PlayerData::PARAM_STATUS_MAX; ++stat)
            DrawStatBonus(g, stat, BODY_X + 8 + 130 * (stat / STATS_PER_PANEL),
                          122 + 19 * (stat % STATS_PER_PANEL));
    }

    void DrawLevelBonus(Graphics& g, int level, int x, int y) const {
        int steps = 0;
        if (level == RECOVERY) {
            DrawLabel(g, "回復", x + 15, y + 1, {NAVY, FONT_SMALL, CENTER, 36});
            steps = RecoverySteps(MealOf(Shown()));
        } else {
            PlayerData::Draw_lvParamStr(g, x + 5, y, level);
            steps = StepsOf(Shown().Get_dormitoryBonusParam(ItemData::PARAMUPTYPE_LVPARAM, level, false),
                            SubForm::DORMITORY_INFO_METERNUM_LVPARAM);
        }
        UserData::Draw_meter(g, x + 35, y + 1, UserData::METERTYPE_DORMITORY_YELLOW, steps);
    }

    void DrawStatBonus(Graphics& g, int stat, int x, int y) const {
        const int bonus = Shown().Get_dormitoryBonusParam(ItemData::PARAMUPTYPE_STATUSPARAM, stat, false);
        PlayerData::Draw_paramStatusIcon(g, x, y, stat);
        PlayerData::Draw_paramStatusStr(g, x + 19, y + 2, stat, PlayerData::COLOR_PARAMSTATUS_STR_BLACK, 58);
        UserData::Draw_meter(g, x + 81, y + 3, UserData::METERTYPE_DORMITORY_BLUE,
                             StepsOf(bonus, SubForm::DORMITORY_INFO_METERNUM_PLAYERPARAM));
    }

    // Collected once when the screen is made, so a page_ value keeps meaning the same dormitory
    // while the window is open.
    const Vector<std::shared_ptr<Tenant>> dormitories_ = Dormitories();
    std::shared_ptr<MainPanel> panel_;
};

}  // namespace

std::unique_ptr<SubScreen> MakeDormitoryScreen(SubForm& form) {
    return std::make_unique<DormitoryScreen>(form);
}

}  // namespace game
