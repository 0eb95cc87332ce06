// A kind of pitch.
#pragma once

#include <string>

#include "framework/base/array.h"
#include "framework/base/vector.h"
#include "game/state/club/base_data.h"

namespace game {

// One row of the pitch table. Students refer to it by its index, which is checked against the
// table's size when a save is read.
class ThrowBallData : public BaseData {
public:
    static constexpr int FLAG_INIT = 1;
    // Marks the pitch that Setting stores in `data_throwBallData`. If several carry it, the last
    // is taken.
    static constexpr int FLAG_DATA_STRAIGHT = 2;
    static constexpr int CONTROLNEED_WVALUE_IDX_BALLSPEED = 0;
    static constexpr int CONTROLNEED_WVALUE_IDX_BREAKINGBALL = 1;
    static constexpr int BATTINGBATTLE_WVALUE_IDX_BATTER_MEET = 0;
    static constexpr int BATTINGBATTLE_WVALUE_IDX_BATTER_POWER = 1;
    static constexpr int BATTINGBATTLE_WVALUE_IDX_PITCHER_BALLSPEED = 2;
    static constexpr int BATTINGBATTLE_WVALUE_IDX_PITCHER_BREAKINGBALL = 3;
    static constexpr int BALLSPEEDCHANGEYOKO_DIRECT_SWINGFAST = 0;
    static constexpr int BALLSPEEDCHANGEYOKO_DIRECT_SWINGSLOW = 1;

    ThrowBallData() = default;
    explicit ThrowBallData(const std::string& src);
    void Load(const std::string& src);
    // Fills the two static members below from the complete table; call it again if the table is
    // reloaded.
    static void Setting();
    // Uses the plain EnterState, where SkillData goes through EnterStateMarkingNew.
    void ChangeState(int state);
    void Serialize(OutputStream& os) const;
    void Deserialize(InputStream& is);

    // Rates a speed from 0 to EVA_MAX by its place in THROWBALLSPEED_DATA, which is {0, 0} until
    // Setting has run.
    static int GetSpeedEva(int ballSpeed);

    static inline ThrowBallData* data_throwBallData = nullptr;  ///< The straight.
    static inline Array<int, 2> THROWBALLSPEED_DATA{};  ///< {lowest, highest} speed of the whole table.

    std::string name_;
    int dispOrder_ = 0;
    int selectRate_ = 0;
    int throwBallSeb_ = 0;
    Vector<int> controllNeed_wValue_;
    Vector<int> battingBattle_wValue_;
    int strike_swing_rate_ = 0;
    Vector<int> controlEasingValue_;
    // Several speeds per pitch. Each of them counts towards the range of the whole table.
    Vector<int> ballSpeed_;
    Vector<int> whiffRate_;
    Vector<int> powerDown_easingValue_;
    Vector<int> changeTate_easingValue_;
    Vector<int> changeYoko_easingValue_;
    Vector<int> ballSpeedChangeYoko_easingValue_;
    int ballSpeedChangeYoko_direct_ = 0;
    Vector<int> deadBallRate_;  ///< Per mille, at control 0 and 1000.
    std::string sceneMoveStr_;
};

}  // namespace game
