/*
 * Draws the parts shared by club activity windows: the stage, the two adults on it and the price
 * tag. Positions across the stage are offsets from StageLeft(), so figures and picture move
 * together.
 */
#include "game/subwindow/school/activity_stage.h"

#include "game/state/players/club_activity_data.h"
#include "game/subwindow/school/school_kit.h"

namespace game::activity_stage {

using namespace school_kit;

// Index 0 stands 73 pixels in from the stage's left edge, and each further index one FIGURE_PITCH
// to the right.
int CastX(int index) {
    return StageLeft() + 73 + FIGURE_PITCH * index;
}

void DrawStage(Graphics& g, const ClubActivityData& activity, int boxBottom) {
    AppData& apdat = AppData::GetInstance();
    apdat.DrawWindow(g, 250, 191, 0, SubForm::LT(activity.name_));
    apdat.DrawBox(g, 4, 62, 235, boxBottom);
    DrawPicture(g, EventPack(), activity.Get_backImg(), StageLeft(), 66);
    DrawAssistPoints(g, StageLeft() + 139, 69);
}

void DrawStaff(Graphics& g, int pose, int count, int flags) {
    SubForm::Draw_windowChara(g, COACH, pose, FACING_RIGHT, count, StageLeft() + FIGURE_PITCH, GROUND_Y,
                              flags);
    SubForm::Draw_windowChara(g, MANAGER, pose, FACING_RIGHT, count, StageLeft() + 2 * FIGURE_PITCH, GROUND_Y,
                              flags);
}

std::string DiscountMark() {
    return UserData::GetInstance().Is_summerVacation() ? "<pic=season16_01>" : "";
}

void DrawCost(Graphics& g, const ClubActivityData& activity, int x, int y) {
    UserData& udat = UserData::GetInstance();
    int digits = udat.Is_summerVacation() ? DIGITS_NORMAL : DIGITS_BLUE;
    // Checked last, so a cost that can't be paid shows in the warning digits during the summer
    // vacation too.
    if (!CanPay(activity.costType_, activity.Get_cost())) digits = DIGITS_WARNING;
    udat.Draw_costType_value(g, activity.costType_, activity.Get_cost(), x, y, digits, RIGHT);
}

}  // namespace game::activity_stage
