/*
 * Looks up the chosen training and the students placed for it, and draws the parts that several
 * training screens have in common. Both choices are kept as ids in UserData and looked up anew on
 * each call, so a change made by one screen is seen by the next. SlotCombination and ActiveSlots
 * build on those lookups, while the drawing functions take their positions from SlotFeet or from
 * the caller.
 */
#include "game/subwindow/players/training_ground.h"

#include "game/state/facilities/item_data.h"
#include "game/state/players/training_combi_data.h"
#include "game/subwindow/players/screen_kit.h"
#include "resources/rodovovi_event.h"

namespace game {

int SubForm::Get_trainingMeter_paramId(int index) {
    // Index 2 gives parameter 1, index 3 gives 2, and so on; anything outside the range falls back
    // to 0.
    return index >= 2 && index <= PlayerData::PARAM_STATUS_MAX ? index - 1 : 0;
}

namespace training_ground {

using namespace player_kit;

// Returns a reference, so assigning to it places a student. The slots must lie next to each other
// in `paramI_`, and `slot` isn't checked against SLOT_NUM.
int& SlotId(int slot) {
    return UserData::GetInstance().paramI_[UserData::PARAMI_TRAINING_CHARA1 + slot];
}

PlayerData* SlotMember(int slot) {
    return AppData::GetInstance().playerData_.Find(SlotId(slot));
}

TrainingData& ChosenTraining() {
    return AppData::GetInstance()
        .trainingData_[UserData::GetInstance().paramI_[UserData::PARAMI_TRAINING_DATA]];
}

Vector<int> ActiveSlots() {
    // Leaves the outer places free, which is where DrawStaff puts its two figures.
    if (ChosenTraining().Is_oneTraining()) return {MIDDLE_SLOT};
    return {0, 1, 2};
}

TrainingCombiData* SlotCombination() {
    // A combination needs three students, so one empty slot rules it out.
    if (!SlotMember(0) || !SlotMember(1) || !SlotMember(2)) return nullptr;
    return TrainingCombiData::Get_trainingCombiData_termOk(SlotMember(0), SlotMember(1), SlotMember(2));
}

bool Subject::IsNone() const {
    return type == ParamUpTypes::PARAMUPTYPE_NONE;
}

bool Subject::IsLevel() const {
    return type == ParamUpTypes::PARAMUPTYPE_LVPARAM;
}

Subject MainSubject(const TrainingData& training) {
    for (int level = 0; level < PlayerData::LVPARAMIDX_MAX; ++level) {
        if (training.paramUpValue_[level] != 0) return {ParamUpTypes::PARAMUPTYPE_LVPARAM, level};
    }
    for (const int param : {PlayerData::PARAM_STATUS_07_CLEVER, PlayerData::PARAM_STATUS_00_STAMINA}) {
        // `paramUpValue_` holds the level gains first and the parameter gains after them, hence
        // the offset. Cleverness is tried before stamina, so a training that raises both counts as
        // cleverness.
        if (training.paramUpValue_[PlayerData::LVPARAMIDX_MAX + param] != 0) {
            return {ParamUpTypes::PARAMUPTYPE_STATUSPARAM, param};
        }
    }
    return {};
}

void DrawGround(Graphics& g, bool withCheerSwitch) {
    // Without the switch the panel holds the gauge alone, rather than standing as an empty box below it.
    constexpr int GAUGE_PANEL_H = 20, SWITCH_PANEL_H = 80;
    DrawPicture(g, EventPack(), RESRODOVOVIEVENT_IMG_BACK00, 54, 21);
    DrawPanel(g, {5, 21, 47, withCheerSwitch ? SWITCH_PANEL_H : GAUGE_PANEL_H}, PANEL_BLUE);
    UserData::Draw_teamParam(g, 9, 25, UserData::GetInstance().Get_teamParam(UserData::TEAMPARAMID_ASSIST),
                             LEFT, UserData::TEAMPARAMID_ASSIST, UserData::TEAMPARAM_DRAWTYPE_NOWVALUE);
}

void DrawStaff(Graphics& g, int pose, int count) {
    SubForm::Draw_windowChara(g, SubForm::WINDOWCHARA_SECRETARY, pose, Player::DIRECT_DOWN_RIGHT, count,
                              SlotFeet(0).x, SlotFeet(0).y);
    SubForm::Draw_windowChara(g, SubForm::WINDOWCHARA_PRESIDENT, pose, Player::DIRECT_DOWN_LEFT, count,
                              SlotFeet(2).x, SlotFeet(2).y);
}

void DrawCost(Graphics& g, const TrainingData& training, int right, int mid) {
    AppData& apdat = AppData::GetInstance();
    if (training.Check(TrainingData::FLAG_TRAINING_ITEM)) {
        const ItemData* item = training.Get_trainingItemData();
        const int held = item ? item->paramI_[ItemData::PARAMI_HAVENUM] : 0;
        return apdat.Draw_multiValue(g, right, mid - 5, held, held == 0 ? DIGITS_WARNING : DIGITS_NORMAL,
                                     RIGHT);
    }
    // The research cost types form one run in the order of the research kinds, so subtracting the
    // first gives the kind. A type added in the middle of one must be added to the other.
    const bool isResearch = training.costType_ >= UserData::COSTYTPE_RP_STUDY &&
                            training.costType_ <= UserData::COSTYTPE_RP_NATURE;
    const int kind =
        isResearch ? training.costType_ - UserData::COSTYTPE_RP_STUDY : UserData::RESEARCHP_STUDY;
    const bool affordable = UserData::GetInstance().ChPayResearchPoint(kind, training.cost_);
    DrawIcon(g, SubForm::ICON_RESEARCH_NOTFRAME, kind, right - 39, mid);
    apdat.DrawNumImage(g, affordable ? DIGITS_NORMAL : DIGITS_WARNING, training.cost_, right, mid - 5, 0,
                       RIGHT);
}

}  // namespace training_ground
}  // namespace game
