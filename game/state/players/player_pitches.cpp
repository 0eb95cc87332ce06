// PlayerData: the pitches that a student can throw.
#include "framework/base/graph.h"
#include "game/shell/app_data.h"
#include "game/shell/lib.h"
#include "game/state/players/player_data.h"
#include "game/state/players/throw_ball_data.h"
#include "game/world/game_util.h"

namespace game {

void PlayerData::Add_throwBallData(const ThrowBallData& throwBallData) {
    // A pitch that is already known keeps its stored select rate and is not added twice.
    if (!Is_learnThrowballData(throwBallData))
        throwBallAryList_.Add({throwBallData.id_, throwBallData.selectRate_});
}

bool PlayerData::Is_learnThrowballData(const ThrowBallData& throwBallData) const {
    return GetThrowBallAry(throwBallData).has_value();
}

// Hands out a copy, so changing the result does not change the student's list.
std::optional<PlayerData::KnownPitch> PlayerData::GetThrowBallAry(const ThrowBallData& throwBallData) const {
    for (const KnownPitch& pitch : throwBallAryList_) {
        if (pitch.dataId == throwBallData.id_) return pitch;
    }
    return std::nullopt;
}

// Counts on the straight being in the list. An empty list would give -1.
int PlayerData::Get_learnThrowBallNum() const {
    // The straight does not count.
    return throwBallAryList_.Size() - 1;
}

Vector<PlayerData::KnownPitch> PlayerData::Get_dispThrowBallList() const {
    // Sorting a copy leaves the order in which the pitches were learned.
    Vector<KnownPitch> pitches = throwBallAryList_;
    Lib::Sort(false, pitches, [](const KnownPitch& pitch) {
        // dataId serves as the index into the pitch table.
        return AppData::GetInstance().throwBallData_[pitch.dataId].dispOrder_;
    });
    return pitches;
}

// The usual speed rises with the ball speed evaluation between the pitch's two limits. Every call
// draws anew, so a usual 140 shows as anything from 135 to 145.
int PlayerData::Get_dispThrowSpeed(const Ball* /*ball*/, const ThrowBallData& throwBallData) const {
    constexpr int SPREAD = 5;
    const int usual = Graph::Easing(throwBallData.ballSpeed_[0], throwBallData.ballSpeed_[1], EVA_MAX,
                                    Get_evaParamStatus(PARAM_STATUS_04_BALLSPEED), 70);
    return usual + GameUtil::Random(2 * SPREAD + 1) - SPREAD;
}

void PlayerData::Test_addThrowBallData() {
    for (const ThrowBallData& pitch : AppData::GetInstance().throwBallData_) Add_throwBallData(pitch);
}

}  // namespace game
