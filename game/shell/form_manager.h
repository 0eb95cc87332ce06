// The game's stack of screens.
#pragma once

#include "framework/app/form_manager_base.h"
#include "game/forward.h"

namespace game {

class FormManager : public FormManagerBase {
public:
    FormManager();
    static FormManager& GetInstance();

    void PreUpdate() override;
    bool DoTerminationDialog() override;

private:
    static inline FormManager* instance_ = nullptr;

    // What was on top at the previous step
    int lastTopFormId_ = -1;
    int lastTopFormType_ = -1;
    int lastTopFormChara_ = 0;
};

}  // namespace game
