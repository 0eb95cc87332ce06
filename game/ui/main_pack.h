// Short ways to the pictures and animations of the main pack. One that is missing is reported and gives null.
#pragma once

#include "framework/io/resource_manager.h"
#include "game/shell/app_data.h"
#include "resources/rodovovi.h"

namespace game {

inline Image* MainImage(int id) {
    return Require(AppData::GetInstance().resRodovovi_).GetImage(id);
}

inline Seb* MainSeb(int id) {
    return Require(AppData::GetInstance().resRodovovi_).GetSeb(id);
}

}  // namespace game
