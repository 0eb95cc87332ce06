// A club of nine, the first of them its captain, with a manager, one training and events that do nothing.
#pragma once

#include "game/state/club/event_data.h"
#include "game/state/facilities/school_point_lv_up_data.h"
#include "game/state/players/manager_data.h"
#include "game/state/players/player_comment_data.h"
#include "tests/support/game/tournament_fixture.h"
#include "tests/support/game/window_driver.h"

namespace game {

class PlayerWindowTest : public WindowDriver<TournamentTest> {
protected:
    PlayerWindowTest() : members(AddMembers(9)), training(AddTraining()) {
        for (int level = 0; level < 2; ++level)
            AddRow(apdat.schoolPointLvUpData_).needLvUpNum_ = 1000 * level;
        AddRow(apdat.playerCommentData_).selectRate_ = 1;
        while (apdat.eventData_.Size() <= AppData::EVENT_TEST_EVENT01) AddRow(apdat.eventData_);
        apdat.eventNum_ = Vector<int>::Filled(apdat.eventData_.Size());
        udat.Set_captainData(0);
        udat.paramI_[UserData::PARAMI_MANAGERDATAID] = AddRow(apdat.managerData_).id_;
        udat.trainingP_ = {{1, 0}};
        SetSlots({0, 1, 2});
    }

    /// Found, of the first level of the first category; it raises nothing and costs 3 sports points.
    TrainingData& AddTraining() {
        TrainingData& row = AddRow(apdat.trainingData_);
        row.state_ = TrainingData::STATE_FINDED;
        row.paramUpValue_ = Vector<int>::Filled(13);
        row.categoryLv_ = 1;
        row.categoryLvUpNum_ = TrainingData::TRAINING_LVUPNUM_INFINITY;
        row.costType_ = UserData::COSTYTPE_RP_SPORTS;
        row.cost_ = 3;
        return row;
    }

    void SetSlots(const Vector<int>& ids) {
        for (int slot = 0; slot < ids.Size(); ++slot)
            udat.paramI_[UserData::PARAMI_TRAINING_CHARA1 + slot] = ids[slot];
    }
    Vector<int> Slots() const {
        return {udat.paramI_[UserData::PARAMI_TRAINING_CHARA1],
                udat.paramI_[UserData::PARAMI_TRAINING_CHARA2],
                udat.paramI_[UserData::PARAMI_TRAINING_CHARA3]};
    }

    /// As a tap on the row or button does.
    void Choose(int index) {
        window_kit::TopWindow()->select_ = index;
        Press({DECIDE});
    }

    /// Presses decide until the top window gives way.
    void PressThrough() {
        const int type = TopType();
        for (int i = 0; i < 2000 && TopType() == type; ++i) Press({DECIDE});
    }

    int& SportsPoints() { return udat.researchPoint_[UserData::RESEARCHP_SPORTS]; }

    const Vector<PlayerData*> members;
    TrainingData& training;
};

}  // namespace game
