/*
 * Swaps the game's sounds for counting ones before each test, then asks for tunes and effects
 * through the game data and reads back how often each was started and whether it still plays.
 */
#include "tests/support/game/counted_sound.h"
#include "tests/support/game/game_fixture.h"

namespace game {
namespace {

class SoundCues : public GameTest {
protected:
    SoundCues() { apdat.resSound_ = CountedSounds(); }
    CountedSound& Sound(int id) { return Counted(*apdat.resSound_, id); }
};

TEST_F(SoundCues, OneTunePlaysAtATimeAndIsNeverRestarted) {
    apdat.PlaySe(RESSOUND_SND_SE_CHEER);
    // The last tune is asked for twice in a row, yet its count of starts must stay at 1.
    for (const int tune : {RESSOUND_SND_BGM_SCHOOL, RESSOUND_SND_BGM_MATCH_PRE, RESSOUND_SND_BGM_MATCH_PRE}) {
        apdat.PlayBgm(tune);
    }
    EXPECT_FALSE(Sound(RESSOUND_SND_BGM_SCHOOL).playing);
    EXPECT_EQ(Sound(RESSOUND_SND_BGM_MATCH_PRE).starts, 1);
    EXPECT_TRUE(Sound(RESSOUND_SND_SE_CHEER).playing);
}

TEST_F(SoundCues, SomeDevicesGetNoSound) {
    apdat.platform_ = "ap-100";
    apdat.PlaySe(RESSOUND_SND_SE_CHEER);
    apdat.PlayBgm(RESSOUND_SND_BGM_SCHOOL);
    EXPECT_EQ(Sound(RESSOUND_SND_SE_CHEER).starts + Sound(RESSOUND_SND_BGM_SCHOOL).starts, 0);
}

}  // namespace
}  // namespace game
