// A club of nine, the first of them its captain, with a manager and events that do nothing.
#pragma once

#include "game/state/club/event_data.h"
#include "game/state/facilities/school_point_lv_up_data.h"
#include "game/state/players/manager_data.h"
#include "tests/support/game/tournament_fixture.h"
#include "tests/support/game/window_driver.h"

namespace game {

class SchoolWindowTest : public WindowDriver<TournamentTest> {
protected:
    SchoolWindowTest() : members(AddMembers(9)) {
        LoadShippedPack(AppData::RSRES_RODOVOVI_EVENT);
        for (int level = 0; level < 2; ++level)
            AddRow(apdat.schoolPointLvUpData_).needLvUpNum_ = 1000 * level;
        udat.Set_captainData(0);
        udat.paramI_[UserData::PARAMI_MANAGERDATAID] = AddRow(apdat.managerData_).id_;
        while (apdat.eventData_.Size() <= AppData::EVENT_TEST_EVENT01) AddRow(apdat.eventData_);
        apdat.eventNum_ = Vector<int>::Filled(apdat.eventData_.Size());
    }

    /// Taps on every update, and answers how many it took for the top window to give way.
    int UpdatesToTapThrough() {
        const auto window = forms.GetTopForm();
        int updates = 0;
        for (; forms.GetTopForm() == window && updates < 1000; ++updates) {
            canvas.KeyClick(DECIDE);
            Wait(1);
            canvas.DecideKeyState();
        }
        return updates;
    }

    const Vector<PlayerData*> members;
};

}  // namespace game
