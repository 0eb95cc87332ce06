// Which sounds are music and which are effects. Reach the lists through AppData.
#pragma once

#include "framework/base/array.h"
#include "game/forward.h"
#include "resources/sound.h"

namespace game {

// Compile-time tables of sound ids that AppData's playing code consults. BGM tells PlayBgm which
// tunes to stop before it starts another, and SE_NOTPLAY_DIGEST tells PlaySe what to leave out.
// Neither method checks that the id it is given stands in BGM or SE, so a sound missing from its
// list can still be played and only loses the treatment that the list brings. The name tables pair
// with the id tables by index alone, so an id and its name have to be added, moved or removed
// together.
struct SoundLists {
    // PlayBgm walks this list and stops each entry that is playing before it starts the new tune,
    // so a tune left out of it would go on sounding under the next one. When the wanted tune is
    // already playing, PlayBgm returns before the walk, and the tune runs on without a restart.
    // The order makes no difference to that loop but does to BGM_NAME: index 8 is
    // RESSOUND_SND_BGM_TITLE_MAE here and "bgm_title_mae" there.
    static constexpr Array BGM = {RESSOUND_SND_BGM_UKIUKI,         RESSOUND_SND_BGM_FANFARE_USHIRO,
                                  RESSOUND_SND_BGM_MATCH_A_CHANCE, RESSOUND_SND_BGM_MATCH_A_NORMAL,
                                  RESSOUND_SND_BGM_MATCH_B_CHANCE, RESSOUND_SND_BGM_MATCH_B_NORMAL,
                                  RESSOUND_SND_BGM_MATCH_PRE,      RESSOUND_SND_BGM_SCHOOL,
                                  RESSOUND_SND_BGM_TITLE_MAE,      RESSOUND_SND_BGM_TITLE_USHIRO};

    // The jingles stand here and not in BGM: PlayJingle sends its id through PlaySe, and the loop
    // in PlayBgm does not stop a jingle that still sounds. The two fanfares are split in the same
    // way, RESSOUND_SND_SE_FANFARE_MAE here and RESSOUND_SND_BGM_FANFARE_USHIRO in BGM, so that
    // loop stops only the second. Keep jingles out of SE_NOTPLAY_DIGEST, since PlayJingle calls
    // Main::SetJingle before PlaySe applies that list: in a digest the jingle would be set and
    // never heard.
    static constexpr Array SE = {RESSOUND_SND_SE_LEVELUP,
                                 RESSOUND_SND_SE_KIRAN1,
                                 RESSOUND_SND_SE_KIRAN2,
                                 RESSOUND_SND_SE_MISS,
                                 RESSOUND_SND_SE_NYUKIN,
                                 RESSOUND_SND_SE_SHUKKIN,
                                 RESSOUND_SND_SE_DECIDE,
                                 RESSOUND_SND_SE_BU,
                                 RESSOUND_SND_SE_PINGPONG,
                                 RESSOUND_SND_SE_AURA,
                                 RESSOUND_SND_SE_DESTRUCT,
                                 RESSOUND_SND_SE_PURIN_A,
                                 RESSOUND_SND_SE_BATTING_BUNT,
                                 RESSOUND_SND_SE_BATTING_HIT,
                                 RESSOUND_SND_SE_BATTING_HR,
                                 RESSOUND_SND_SE_BATTING_OUT,
                                 RESSOUND_SND_SE_CATCHING,
                                 RESSOUND_SND_SE_CROWD_HR,
                                 RESSOUND_SND_SE_CROWD_NICE_PLAY,
                                 RESSOUND_SND_SE_DEAD_BALL,
                                 RESSOUND_SND_SE_ERROR,
                                 RESSOUND_SND_SE_PITCHING,
                                 RESSOUND_SND_SE_SLIDING_A,
                                 RESSOUND_SND_SE_SLIDING_B,
                                 RESSOUND_SND_SE_SWING,
                                 RESSOUND_SND_SE_THROWING,
                                 RESSOUND_SND_SE_UMPIRE_BALL,
                                 RESSOUND_SND_SE_UMPIRE_CHANGE,
                                 RESSOUND_SND_SE_UMPIRE_FOUL,
                                 RESSOUND_SND_SE_UMPIRE_OUT,
                                 RESSOUND_SND_SE_UMPIRE_SAFE,
                                 RESSOUND_SND_SE_UMPIRE_STRIKE,
                                 RESSOUND_SND_SE_FANFARE_MAE,
                                 RESSOUND_SND_JINGLE_HAPPY,
                                 RESSOUND_SND_JINGLE_HAPPY_SHORT,
                                 RESSOUND_SND_JINGLE_SAD,
                                 RESSOUND_SND_JINGLE_SAD_SHORT,
                                 RESSOUND_SND_SE_CHEER,
                                 RESSOUND_SND_SE_SIREN};

    /// The names of BGM and SE, in their order, for the developer's menu.
    static constexpr Array<const char*, 10> BGM_NAME = {
        "bgm_ukiuki",         "bgm_fanfare_ushiro", "bgm_match_a_chance", "bgm_match_a_normal",
        "bgm_match_b_chance", "bgm_match_b_normal", "bgm_match_pre",      "bgm_school",
        "bgm_title_mae",      "bgm_title_ushiro"};
    // Each name has the index of its id in SE: index 0 is "se_levelup", index 33 "jingle_happy"
    // and index 38 "se_siren". The length is written out here while SE takes its own from its
    // entries, so a new effect needs its id in SE, its name at the same place here and a higher
    // count. An entry put into only one of the tables shifts the pairing for those after it, and
    // the menu would then show a wrong name for a sound.
    static constexpr Array<const char*, 39> SE_NAME = {"se_levelup",
                                                       "se_kiran1",
                                                       "se_kiran2",
                                                       "se_miss",
                                                       "se_nyukin",
                                                       "se_shukkin",
                                                       "se_decide",
                                                       "se_bu",
                                                       "se_pingpong",
                                                       "se_aura",
                                                       "se_destruct",
                                                       "se_purin_a",
                                                       "se_batting_bunt",
                                                       "se_batting_hit",
                                                       "se_batting_hr",
                                                       "se_batting_out",
                                                       "se_catching",
                                                       "se_crowd_hr",
                                                       "se_crowd_nice_play",
                                                       "se_dead_ball",
                                                       "se_error",
                                                       "se_pitching",
                                                       "se_sliding_a",
                                                       "se_sliding_b",
                                                       "se_swing",
                                                       "se_throwing",
                                                       "se_umpire_ball",
                                                       "se_umpire_change",
                                                       "se_umpire_foul",
                                                       "se_umpire_out",
                                                       "se_umpire_safe",
                                                       "se_umpire_strike",
                                                       "se_fanfare_mae",
                                                       "jingle_happy",
                                                       "jingle_happy_short",
                                                       "jingle_sad",
                                                       "jingle_sad_short",
                                                       "se_cheer",
                                                       "se_siren"};

    /// Effects that stay silent while a match is shown as a digest.
    static constexpr Array SE_NOTPLAY_DIGEST = {
        RESSOUND_SND_SE_CATCHING,    RESSOUND_SND_SE_CROWD_NICE_PLAY, RESSOUND_SND_SE_ERROR,
        RESSOUND_SND_SE_SLIDING_A,   RESSOUND_SND_SE_SLIDING_B,       RESSOUND_SND_SE_THROWING,
        RESSOUND_SND_SE_UMPIRE_BALL, RESSOUND_SND_SE_UMPIRE_CHANGE,   RESSOUND_SND_SE_UMPIRE_FOUL,
        RESSOUND_SND_SE_UMPIRE_SAFE, RESSOUND_SND_SE_UMPIRE_STRIKE};
};

}  // namespace game
