// A figure that stands for a blank student; every animation has three frames of three ticks.
#pragma once

#include "game/ui/chara_anime_data.h"
#include "game/ui/chara_anime_seb_data.h"
#include "game/world/player.h"
#include "tests/support/game/student_fixture.h"

namespace game {

class FigureTest : public StudentTest {
protected:
    FigureTest() {
        for (int seb = 0; seb < Player::SEB_CHARA_MAX; ++seb)
            AddRow(apdat.charaAnimeSebData_).animeFrame_ = {3, 6, 9};
        Player::Setting();
    }

    PlayerData& student = AddStudent();
    const std::shared_ptr<Player> figure = std::make_shared<Player>();
};

}  // namespace game
