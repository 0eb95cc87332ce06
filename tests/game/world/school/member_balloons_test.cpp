// The balloons over a club member on the school map.
#include "game/shell/form_manager.h"
#include "tests/game/world/school/school_fixture.h"
#include "tests/support/framework/gl_screen.h"

namespace game {
namespace {

// Joins the painted screen that Ink measures with the school that AddWalker fills. The constructor
// runs before each test, so every test starts with the packs loaded and the map's form pushed.
class MemberBalloons : public GlScreenTest, public SchoolLifeTest {
protected:
    MemberBalloons() {
        for (const int pack : {AppData::RSRES_COM, AppData::RSRES_RODOVOVI, AppData::RSRES_RODOVOVI_COM}) {
            LoadShippedPack(pack);
        }
        FormManager::GetInstance().Push(apdat.frmRodovovi_);
    }
};

TEST_F(MemberBalloons, TheHomeworkBalloonGivesWayWhileTheExperienceBalloonStandsInItsPlace) {
    const auto member = AddWalker({3, 3});
    member->GetPlayerData()->paramI_[PlayerData::PARAMI_SEMESTER_HOMEWORKNUM] = 10;
    member->GetPlayerData()->paramI_[PlayerData::PARAMI_SEMESTER_HOMEWORKNUM_MAX] = 10;
    const struct {
        int experienceState;
        bool homework;
    } cases[] = {
        {Player::GETEXP_STATE_00_NONE, true},   {Player::GETEXP_STATE_01_NOTDISPWAIT, true},
        {Player::GETEXP_STATE_015_WAIT, false}, {Player::GETEXP_STATE_04_METER, false},
        {Player::GETEXP_STATE_05_WAIT, false},
    };
    // Homework stays at 10 of 10 and the state is set directly, so the state alone decides each
    // case: the balloon still shows in state 01 and gives way from 015 on. Zero ink width means
    // nothing was painted.
    for (const auto& c : cases) {
        member->Change_addExpState(c.experienceState);
        Paint([&](Graphics& g) { Player::Draw_homework_fukidashi(g, 120, 120, *member); });
        EXPECT_EQ(Ink().Width() > 0, c.homework) << c.experienceState;
    }
}

}  // namespace
}  // namespace game
