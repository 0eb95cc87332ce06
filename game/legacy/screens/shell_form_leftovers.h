// Pieces of the boot and title screens that the running game leaves out: the boot screen's game of catch,
// a name entry that refuses banned words, the order of the title's walking figures and its flag frame.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "framework/base/vector3d.h"

namespace framework {
class FormBase;
}
namespace game {
class TitleForm;
}

namespace legacy::screens {

/// Two figures throw a ball to each other: each flight runs from the ball's point to the catcher, some
/// with a bounce on the way.
class BootCatchBall {
public:
    static constexpr int PARAMI_TIME_START_CENTER = 0;
    static constexpr int PARAMI_TIME_START_END = 1;
    static constexpr int PARAMI_MOVETYPE = 2;
    static constexpr int PARAMI_DIRECT = 3;
    static constexpr int PARAMI_MOVECNT = 4;
    static constexpr int PARAMI_SHOTNUM = 5;
    static constexpr int PARAMI_SWINGCNT_CHARA1 = 6;
    static constexpr int PARAMI_SWINGCNT_CHARA2 = 7;
    static constexpr int PARAMI_IS_SPECIALSHOT = 8;
    static constexpr int PARAMI_MAX = 9;
    static constexpr int PARAMF_HEIGHT = 0;
    static constexpr int PARAMV3_START = 0;
    static constexpr int PARAMV3_CENTER = 1;
    static constexpr int PARAMV3_END = 2;
    static constexpr int PARAMV3_POS = 3;
    static constexpr int BALL_MOVETYPE_NO_BOUND = 0;
    static constexpr int BALL_MOVETYPE_BOUND = 1;
    static constexpr int CHARA_SWING_TIME = 3;
    /// Direction 1 throws from figure 1 to figure 2, direction 2 back.
    static constexpr int TOWARD_CHARA2 = 1;
    /// The catchers' gloves, in screen pixels.
    static constexpr float CHARA1_X = 60, CHARA2_X = 180, GLOVE_Y = 200;

    /// Sets up the next flight from `startPos` in direction `direct`: every fifth shot bounces.
    void SetBallMove(const framework::Vector3D& startPos, int direct);
    /// One frame of the ball's flight; the next throw starts when the ball arrives.
    void Update_ball();
    void UnloadUnuseAsset() {}

    std::array<int, PARAMI_MAX> paramI_{};
    std::array<float, 1> paramF_{};
    std::array<framework::Vector3D, 4> paramV3_{};
};

/// The linear map of t in 0 .. d onto a .. b, held at the ends; a for d = 0.
float ClampedMap(float t, float d, float a, float b);

bool IsUse_continueGameData(const game::TitleForm& title);
/// A new game that offers the carry-over data first when there is some.
void NewGame(game::TitleForm& title);

/// Asks for a name on the entry panel without waiting for it. A banned word in `firstName` or
/// `defaultName`, or in the name entered, shows "不可使用禁用词，请重试" above the title screen; an accepted
/// name goes to `onName`, which is the way the name reaches the caller. The soft-key labels of `form` are
/// cleared while the panel starts and given back after. The result is the name when the panel had already
/// ended, "" after a refusal, and nothing otherwise.
std::optional<std::string> SetName(const std::string& firstName, const std::string& defaultName,
                                   int maxLength, bool createWindow, framework::FormBase& form,
                                   std::function<void(const std::string&)> onName);

/// The title's walking figures, and their drawing order by height on the screen.
struct TitleWalkers {
    static constexpr int COUNT = 20;
    static constexpr int HOBJP_EXIST = 0;
    static constexpr int HOBJP_PDATAID = 1;
    static constexpr int HOBJP_PX = 2;
    static constexpr int HOBJP_PY = 3;
    static constexpr int HOBJP_DIRECT = 4;
    static constexpr int HOBJP_FRAME = 5;

    /// Sorts the rows {figure, y} by y, smallest first, with the exchange order that decides ties.
    void Draw_titleAnime();

    std::array<std::array<int, 6>, COUNT> ta_data{};
    std::array<std::array<int, 2>, COUNT> zsort_mhobj{};
};

/// The frame of the title's flag: the first step of {4, 8, 12, 16, 26, 30} above the time of the wave.
int Draw_flag(int frame, int wait, int initAdd);

}  // namespace legacy::screens
