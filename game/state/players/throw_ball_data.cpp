/*
 * Reads the pitches from lines of the game's table, stores their state in the save and rates ball
 * speeds against the whole table. Load fills one pitch. Setting then goes over the complete table
 * to find the straight and the speed range, and GetSpeedEva depends on that range, so Setting must
 * come first.
 */
#include "game/state/players/throw_ball_data.h"

#include <algorithm>

#include "game/shell/app_data.h"
#include "game/state/club/save_fields.h"
#include "game/state/club/table_line.h"
#include "game/state/players/player_constants.h"
#include "game/world/game_util.h"

namespace game {

ThrowBallData::ThrowBallData(const std::string& src) {
    Load(src);
}

void ThrowBallData::Load(const std::string& src) {
    TableLine line(src);
    id_ = line.NextInt();
    name_ = line.NextText();
    dispOrder_ = line.NextInt();
    selectRate_ = line.NextInt();
    throwBallSeb_ = line.NextInt();
    // NextInts takes a whole list from one column, where NextInt takes a single number. The calls
    // must stay in column order.
    controllNeed_wValue_ = line.NextInts();
    battingBattle_wValue_ = line.NextInts();
    strike_swing_rate_ = line.NextInt();
    controlEasingValue_ = line.NextInts();
    ballSpeed_ = line.NextInts();
    whiffRate_ = line.NextInts();
    powerDown_easingValue_ = line.NextInts();
    changeTate_easingValue_ = line.NextInts();
    changeYoko_easingValue_ = line.NextInts();
    ballSpeedChangeYoko_easingValue_ = line.NextInts();
    ballSpeedChangeYoko_direct_ = line.NextInt();
    deadBallRate_ = line.NextInts();
    sceneMoveStr_ = line.NextText();
    flag_ = line.NextInt();
}

void ThrowBallData::Setting() {
    const Table<ThrowBallData>& pitches = AppData::GetInstance().throwBallData_;
    data_throwBallData = pitches.LastWithFlag(FLAG_DATA_STRAIGHT);
    // The start values lie at the wrong ends on purpose, so the first speed read replaces both.
    int lowest = INT32_MAX;
    int highest = 0;
    for (const ThrowBallData& pitch : pitches) {
        for (const int speed : pitch.ballSpeed_) {
            lowest = std::min(lowest, speed);
            highest = std::max(highest, speed);
        }
    }
    THROWBALLSPEED_DATA = {lowest, highest};
}

void ThrowBallData::ChangeState(int state) {
    EnterState(state);
}

void ThrowBallData::Serialize(OutputStream& os) const {
    WriteRow(os, *this);
}

void ThrowBallData::Deserialize(InputStream& is) {
    ReadRow(is, *this);
}

int ThrowBallData::GetSpeedEva(int ballSpeed) {
    // With a range of 80 to 160, a speed of 80 rates 0 and 160 rates EVA_MAX.
    return GameUtil::RateConvert(ballSpeed, THROWBALLSPEED_DATA[0], THROWBALLSPEED_DATA[1], 0,
                                 PlayerConstants::EVA_MAX, true);
}

}  // namespace game
