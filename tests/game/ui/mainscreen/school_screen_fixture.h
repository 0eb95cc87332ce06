// The school screen alone on the form stack, in a game whose events are all empty.
#pragma once

#include "framework/app/canvas.h"
#include "game/shell/form_manager.h"
#include "game/state/club/event_data.h"
#include "game/state/club/user_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/rodovovi_form.h"
#include "tests/support/game/game_fixture.h"

namespace game {

class SchoolScreenTest : public GameTest {
protected:
    static constexpr int NO_WINDOW = -1;

    SchoolScreenTest() {
        // The day phases are laid out before the boot shortens the month.
        AppData::Set_daySeconde(240);
        form.Setting();
        AppData::Setting();
        form.canvas_ = &canvas;
        forms.Push(apdat.frmRodovovi_);
        while (apdat.eventData_.Size() <= AppData::EVENT_REVIEW_RECEIVE) {
            AddRow(apdat.eventData_).termsScript_ = {{0, EventData::TERM_NG}};
        }
        apdat.eventNum_ = Vector<int>::Filled(apdat.eventData_.Size());
    }

    int& Saved(int index) { return apdat.Save().ints[index]; }

    /// Puts the calendar `early` units before a time of day.
    void SetClock(int hour, int minute = 0, int early = 0) {
        const int units = hour * 18000 + minute * 300 - early;
        Saved(AppData::SAVEI_WEEK) = units / 108000;
        Saved(AppData::SAVEI_TIME) = units % 108000;
    }

    void Press(int key) {
        canvas.DecideKeyState();
        canvas.UpdateSoftLabel();
        canvas.KeyClick(key);
        canvas.DecideKeyState();
    }

    /// Closes the window over the screen and answers its type.
    int TakeWindow() {
        if (forms.GetFormsNum() == 1) return NO_WINDOW;
        const int type = static_cast<SubForm&>(*forms.GetTopForm()).type_;
        forms.formStack_.SetSize(1);
        return type;
    }

    RodovoviForm& form = *(apdat.frmRodovovi_ = std::make_shared<RodovoviForm>());
    UserData& udat = UserData::GetInstance();
    FormManager& forms = FormManager::GetInstance();
    Canvas& canvas = Canvas::GetInstance();
};

}  // namespace game
