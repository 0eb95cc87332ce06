// A skill that a student can learn and equip.
#pragma once

#include <string>

#include "game/state/club/base_data.h"

namespace game {

// One row of the skill table together with its state in the current game, which comes from
// BaseData. A student's slots hold indexes into that table and not pointers.
class SkillData : public BaseData {
public:
    // Flags are separate bits, so a skill can carry both. NewGame starts the skills that have this
    // one in STATE_FINDED.
    static constexpr int FLAG_INIT = 1;
    static constexpr int FLAG_DIGESTMSG_COMMENT_SKILL = 2;
    static constexpr int TYPE_PARAMUP = 0;
    static constexpr int TYPE_BATTER = 1;
    static constexpr int TYPE_DEFFENCE = 2;
    static constexpr int TYPE_RUNNER = 3;
    static constexpr int TYPE_PITCHER = 4;
    static constexpr int TYPE_ALL_CHARGE = 5;
    static constexpr int TYPE_ALL_SURPORT = 6;
    static constexpr int TYPE_ALL_TRICKY = 7;
    static constexpr int TYPE_PERSONALITY = 8;

    // Setting looks for this effect to find the captain's skill, which only one student at a time
    // may have in a slot.
    static constexpr int EFFTYPE_CAPTAIN = 0;
    // The only effect for which `effType2_` matters: it names the parameter that is raised.
    static constexpr int EFFTYPE_PARAMUP = 1;
    // From here the numbers run in blocks with gaps: 10 to 19, 30 to 32, 50, 70 to 79, 100 and 200
    // to 224. They are compared with a column that Load reads as a plain integer, so a number
    // changed here must change in the table too.
    static constexpr int EFFTYPE_BATTER_HITS_MACHINE = 10;
    static constexpr int EFFTYPE_BATTER_BUNT_CRAFTSMAN = 11;
    static constexpr int EFFTYPE_BATTER_HOMERUN_BATTER = 12;
    static constexpr int EFFTYPE_BATTER_LIFE_REVERSED_HOMERUN = 13;
    static constexpr int EFFTYPE_BATTER_FULLBASE_MAX = 14;
    static constexpr int EFFTYPE_BATTER_BATTING_EYE_GOOD = 15;
    static constexpr int EFFTYPE_BATTER_VS_RIGHT_PITCHER_GOOD = 16;
    static constexpr int EFFTYPE_BATTER_VS_LEFT_PITCHER_GOOD = 17;
    static constexpr int EFFTYPE_BATTER_STRONG_CHANCE = 18;
    static constexpr int EFFTYPE_BATTER_INTIMIDATED = 19;
    static constexpr int EFFTYPE_DEFFENCE_STRONG_ARM = 30;
    static constexpr int EFFTYPE_DEFFENCE_BRILLIANT_FOOTWORK = 31;
    static constexpr int EFFTYPE_DEFFENCE_CRAFTSMAN = 32;
    static constexpr int EFFTYPE_RUNNER_STEALS_MASTER = 50;
    static constexpr int EFFTYPE_PITCHER_STRONG_ARM = 70;
    static constexpr int EFFTYPE_PITCHER_PRECISION_MACHINE = 71;
    static constexpr int EFFTYPE_PITCHER_MAGICIAN_PITCHER = 72;
    static constexpr int EFFTYPE_PITCHER_STRIKEOUTS_MACHINE = 73;
    static constexpr int EFFTYPE_PITCHER_STRONG_PINCH = 74;
    static constexpr int EFFTYPE_PITCHER_VS_RIGHT_BATTER_GOOD = 75;
    static constexpr int EFFTYPE_PITCHER_VS_LEFT_BATTER_GOOD = 76;
    static constexpr int EFFTYPE_PITCHER_RHYTHM_GOOD = 77;
    static constexpr int EFFTYPE_PITCHER_WILD_DEAD_BALL = 78;
    static constexpr int EFFTYPE_PITCHER_DUAL_WIELD = 79;
    static constexpr int EFFTYPE_ALL_CHARGE_ASSIST = 100;
    static constexpr int EFFTYPE_PERSONAL_GOOD_WORKER = 200;
    static constexpr int EFFTYPE_PERSONAL_EATING = 201;
    static constexpr int EFFTYPE_PERSONAL_LEADER = 202;
    static constexpr int EFFTYPE_PERSONAL_HEALING = 203;
    static constexpr int EFFTYPE_PERSONAL_FULL_ENERGY = 204;
    static constexpr int EFFTYPE_PERSONAL_PLAYBOY = 205;
    // One of the five effects that raise training gains, together with the wrestler, snow man,
    // ocean man and Kyushu boys. For these `effValue_` is a percentage.
    static constexpr int EFFTYPE_PERSONAL_DILIGENCE = 206;
    static constexpr int EFFTYPE_PERSONAL_CALM = 207;
    static constexpr int EFFTYPE_PERSONAL_STAND_OUT = 208;
    static constexpr int EFFTYPE_PERSONAL_WEAK_AGAINST = 209;
    static constexpr int EFFTYPE_PERSONAL_GAMER = 210;
    static constexpr int EFFTYPE_PERSONAL_LOSING_TO_LOSE = 211;
    static constexpr int EFFTYPE_PERSONAL_IDOL = 212;
    static constexpr int EFFTYPE_PERSONAL_HOT_BLOOD = 213;
    static constexpr int EFFTYPE_PERSONAL_POLITICIAN = 214;
    static constexpr int EFFTYPE_PERSONAL_SATISFACTORY = 215;
    static constexpr int EFFTYPE_PERSONAL_WRESTLER = 216;
    static constexpr int EFFTYPE_PERSONAL_TODDLER = 217;
    static constexpr int EFFTYPE_PERSONAL_OTOE = 218;
    static constexpr int EFFTYPE_PERSONAL_NATUAL = 219;
    static constexpr int EFFTYPE_PERSONAL_OLD_MAN = 220;
    static constexpr int EFFTYPE_PERSONAL_BRAWLING = 221;
    static constexpr int EFFTYPE_PERSONAL_SNOW_MAN = 222;
    static constexpr int EFFTYPE_PERSONAL_OCEAN_MAN = 223;
    static constexpr int EFFTYPE_PERSONAL_KYUSHU_BOYS = 224;

    SkillData() = default;
    explicit SkillData(const std::string& src);
    void Load(const std::string& src);
    // Run this after the table is loaded and again whenever it is rebuilt, since `data_captain`
    // points into it.
    static void Setting();
    // Drops the state of the last game before the initial one is given.
    void NewGame();
    // Goes through EnterStateMarkingNew, so the change shows up in IsExistNew until RemoveNew is
    // called.
    void ChangeState(int state);
    void Serialize(OutputStream& os) const;
    void Deserialize(InputStream& is);
    static bool IsExistNew();
    static void RemoveNew();

    /// The table's value of an effect; `effType2` counts only for EFFTYPE_PARAMUP.
    static int Get_skillValue(int effType, int effType2 = 0);
    // False for every skill until Setting has run, as the pointer is still null.
    bool Is_captainSkillData() const;
    // Gives the entry in the table itself, or null if no skill belongs to the personality, so
    // callers must test the result.
    static SkillData* Get_skillData_fromPersonalityData(const PlayerPersonalityData& personality);

    // Shared by all skills and owned by none: it points into AppData's table.
    static inline SkillData* data_captain = nullptr;

    std::string name_;
    int rank_ = 0;
    int type_ = 0;
    int drawType_ = 0;
    int drawStarNum_ = 0;
    // One of EFFTYPE_. Slots, training and the search for the captain all match on this field.
    int effType_ = 0;
    int effType2_ = 0;
    // Its meaning depends on the effect. Get_equipSkillValue adds it up over the slots, while the
    // training talents multiply by it as a percentage, where 100 changes nothing.
    int effValue_ = 0;
    // The id of the personality that brings this skill with it, matched by
    // Get_skillData_fromPersonalityData.
    int playerPersonalityDataId_ = -1;
    std::string explain_;
    int headdressChara_ = 0;
    /// At 1, and with the developer commands on, everybody has this skill equipped.
    int DEBUG_ISSKILL_EQUIP = -1;
};

}  // namespace game
