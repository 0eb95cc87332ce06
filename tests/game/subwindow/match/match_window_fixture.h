// Windows over a staged practice match. The events say nothing, but their runs are counted.
#pragma once

#include "game/match/rodovovi_match_form.h"
#include "game/state/facilities/school_point_lv_up_data.h"
#include "game/ui/game_view.h"
#include "tests/support/game/rules_fixture.h"
#include "tests/support/game/window_driver.h"

namespace game {

class MatchWindowTest : public WindowDriver<RulesTest> {
protected:
    MatchWindowTest() {
        apdat.frmRodovoviMatch_ = std::make_shared<RodovoviMatchForm>();
        forms.Push(std::make_shared<FormBase>(AppData::FORMID_RODOVOVI_MATCH));
        for (const int points : {0, 100}) AddRow(apdat.schoolPointLvUpData_).needLvUpNum_ = points;
        for (int slot = 0; slot < Team::PLAYER_NUM; ++slot) udat.playerDataList_.Add(&Member(slot));
        udat.paramI_[UserData::PARAMI_CAPTAIN_DATAID] = Member(0).id_;
    }

    /// Taps a button of the top window.
    void Choose(int valueKind, int index) {
        window_kit::TopWindow()->SetTouchValue(valueKind, index);
        Press({DECIDE});
    }

    /// Presses the decide key until a window of that type is on top.
    void TapUntil(int type) {
        for (int taps = 0; taps < 200 && TopType() != type; ++taps) Press({DECIDE});
        ASSERT_EQ(TopType(), type);
    }

    int& Assist() { return udat.paramI_[UserData::PARAMI_TEAMPARAM_ASSIST]; }
    int MatchFormState() const { return apdat.frmRodovoviMatch_->state_; }
};

}  // namespace game
