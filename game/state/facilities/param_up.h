// One raise that an item or a meal gives.
#pragma once

#include "game/forward.h"

namespace game {

struct ParamUpTypes {
    static constexpr int PARAMUPTYPE_NONE = 0;
    static constexpr int PARAMUPTYPE_LVPARAM = 1;
    static constexpr int PARAMUPTYPE_STATUSPARAM = 2;
    static constexpr int PARAMUPTYPE_TENANTPARAM = 3;
};

struct ParamUp {
    int type = ParamUpTypes::PARAMUPTYPE_NONE;
    int paramId = 0;  ///< A level index, a student's parameter or a facility's, by type.
    int value = 0;
};

}  // namespace game
