// The card of the club's manager, which also pages through the candidates to succeed her.
#include <fmt/format.h>

#include "game/state/facilities/dormitory_meal_data.h"
#include "game/state/players/club_activity_data.h"
#include "game/state/players/manager_data.h"
#include "game/subwindow/players/player_screens.h"
#include "game/subwindow/players/student_marks.h"

namespace game {
namespace {

using namespace player_kit;

constexpr Point SIZE{256, 192};

// Rows are 16 apart with the first at 109, so the fourth is at 157 and is the last that fits into
// the box, which ends at 166.
void DrawActivities(Graphics& g, const ManagerData& manager) {
    DrawBox(g, {84, 80, 166, 86});
    DrawCategory(g, "特有の校内活動", 88, 91, 158);
    int mid = 109;
    for (const int id : manager.clubActivityDatas_) {
        const ClubActivityData& activity = AppData::GetInstance().clubActivityData_[id];
        SubForm::Draw_icon(g, 89, mid - 8, SubForm::ICON_CLUBACTIVITY2_16_16, id, manager.id_);
        Write(g, activity.name_, 108, mid, {.size = 11, .room = 94});
        UserData::GetInstance().Draw_costType_value(g, activity.costType_, activity.Get_cost(), 245, mid - 4,
                                                    DIGITS_NORMAL, RIGHT);
        mid += 16;
    }
}

void DrawDish(Graphics& g, const ManagerData& manager) {
    constexpr int CENTER_OF_BAND = 44;
    // Only the first dish is shown, and each manager must have at least one.
    const DormitoryMealData& dish = AppData::GetInstance().dormitoryMealData_[manager.dormitoryMealDatas_[0]];
    DrawBand(g, {6, 118, 76, 48});
    Write(g, "得意料理", CENTER_OF_BAND, 127,
          {.color = OpaqueColor(241, 249, 130), .anchor = CENTER, .room = 72});
    DrawIcon(g, SubForm::ICON_DORMITORY_MEAL, dish.icon_, CENTER_OF_BAND - 8, 142);
    Write(g, dish.name_, CENTER_OF_BAND, 157, {.color = WHITE, .anchor = CENTER, .room = 72});
}

// The same card serves to look at the present manager and to choose the next. IsChoice() separates
// the two and decides which managers are listed, what the title and button say, and what the
// decide key does.
class ManagerCardScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    void Init() override {
        // Outside the choice the list holds just the present manager, so there is nothing to page
        // through.
        if (!IsChoice()) return managers_.Add(&udat_.Get_managerData());
        for (ManagerData& manager : apdat_.managerData_) {
            // Leaves out the present manager and the candidates whose terms are not met at this
            // moment.
            if (&manager == &udat_.Get_managerData() || !apdat_.CheckTermScript(manager.termsScript_))
                continue;
            // Written to the shared data of every listed candidate, not just the one appointed, so
            // that each card already shows a first-year.
            manager.paramI_[ManagerData::PARAMI_SCHOOLYEAR] = 1;
            managers_.Add(&manager);
        }
        // Without candidates the choice closes itself and the present manager stays.
        if (managers_.IsEmpty()) form_.Pop();
    }

    void Update() override {
        TurnPageByKeys(form_, managers_.Size());
        // The decide key is tested first. It appoints during the choice, opens the school
        // activities if they are unlocked, and otherwise closes the card.
        if (!DecidePressed()) {
            // There is no second chance to choose, so the choice cannot be dismissed.
            if (!IsChoice() && canvas_.CheckKeyRepeat(Canvas::KEY_SOFT2)) form_.Pop();
        } else if (IsChoice()) {
            Appoint(*managers_[form_.page_]);
        } else if (OffersActivities()) {
            form_.Push(std::make_shared<SubForm>(SubForm::TYPE_SCHOOLACTIVITY_SELECT));
        } else {
            form_.Pop();
        }
    }

    void Draw(Graphics& g) override {
        const ManagerData& manager = *managers_[form_.page_];
        const Window window(g, SIZE, Title(), {form_.page_, managers_.Size(), form_.frame_});
        DrawBand(g, {6, 21, 244, 18});
        DrawSchoolYear(g, manager.paramI_[ManagerData::PARAMI_SCHOOLYEAR], 11, 30);
        Write(g, manager.GetFullName(), 35, 30, {.size = 11, .color = WHITE});
        DrawPortrait(g, manager);
        DrawDish(g, manager);
        DrawActivities(g, manager);
        // Without a button the decide key still works and closes the card.
        if (IsChoice() || OffersActivities()) {
            DrawButton(g, form_,
                       IsChoice() ? SubForm::SELECT_STRID_EDIT03 : SubForm::SELECT_STRID_CLUBACTIVITY, 0, 76,
                       170, 104);
        }
    }

private:
    bool IsChoice() const { return form_.type_ == SubForm::TYPE_PLAYER_INFO_MANAGER_SELECT; }
    bool OffersActivities() const { return udat_.Is_menuOpenFlag(UserData::MENUOPENID_03_SCHOOL_ACTIVITY); }

    std::string Title() const {
        if (!IsChoice()) return "マネージャー情報";
        // The two numbers travel as one string parted by a tab, filling <0> and <1>. page_ counts
        // from 0, so page_ 1 of 5 candidates reads 2/5.
        return SubForm::LT("マネージャー選択 <0>/<1>",
                           fmt::format("{}\t{}", form_.page_ + 1, managers_.Size()));
    }

    // Makes the candidate the club's manager, announces her by event and by popup, and closes the
    // window. Both announcements take her full name.
    void Appoint(const ManagerData& manager) {
        udat_.Set_managerDataId(manager.id_);
        apdat_.ExecEvent(AppData::EVENT_NEW_MANAGER_GREET, manager.GetFullName());
        apdat_.AddPopupMessage(UserData::POPUPID_CHANGE_MANAGER, manager.GetFullName());
        // Wins and losses are counted per manager, so they start again from zero.
        // Leaver::ThisYear() bases the old manager's present on these wins and therefore has to
        // run before this.
        udat_.paramI_[UserData::PARAMI_TEAM_WINNUM_MANAGER] = 0;
        udat_.paramI_[UserData::PARAMI_TEAM_LOSENUM_MANAGER] = 0;
        form_.Pop();
    }

    void DrawPortrait(Graphics& g, const ManagerData& manager) const {
        DrawPanel(g, {6, 41, 76, 75}, PANEL_BLUE);
        DrawPicture(g, GamePack(), RESRODOVOVI_IMG_EVENT_BACKMINI, 9, 43);
        // The figure is drawn from this manager's own id and body image, so candidates appear as
        // themselves and not as the present manager.
        UserData::Draw_manager(g, 44, 103, Player::DIRECT_DOWN_RIGHT, Player::SEB_CHARA_WALK,
                               StrideFrame(form_.frame_), 0, manager.id_, manager.Get_bodyImg());
        DrawPanel(g, {84, 41, 166, 37}, PANEL_BLUE);
        DrawSpeech(g, manager.comments_[0], 86, 59, 149);
    }

    // Points to managers owned by the game's data, so Appoint() and the drawing work on the
    // originals.
    Vector<ManagerData*> managers_;
};

}  // namespace

std::unique_ptr<SubScreen> MakeManagerCardScreen(SubForm& form) {
    return std::make_unique<ManagerCardScreen>(form);
}

}  // namespace game
