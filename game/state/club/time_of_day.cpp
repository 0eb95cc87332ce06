// UserData: the hour, the semester, the light and the school camera's place.

#include "framework/base/j_system.h"
#include "game/shell/app_data.h"
#include "game/state/club/user_data.h"
#include "game/ui/rodovovi_form.h"
#include "game/world/game_camera.h"

namespace game {
namespace {

constexpr int NOON = 12;
constexpr int FULL_LIGHT = 255;
constexpr int MEASURED_UPDATES = 29;

}  // namespace

// Hour 15 shows as 3. Hours 0 and 12 both leave 0, which is shown as it is when Jp() holds and as
// 12 otherwise.
int UserData::Get_timeDisp(int hour) const {
    const int onDial = hour % NOON;
    return onDial == 0 && !MyFormBase::Jp() ? NOON : onDial;
}

std::string UserData::Get_timeStr(int hour) const {
    return hour < NOON ? "AM" : "PM";
}

// The same split at noon as Get_timeStr, as a number: 11 gives 0 and 12 gives 1.
int UserData::Get_timeStrSebF(int hour) const {
    return hour < NOON ? 0 : 1;
}

int UserData::Get_semesterNumber() const {
    // The saved month counts from 0, while the overload takes months from 1.
    return Get_semesterNumber(AppData::GetInstance().Save().ints[AppData::SAVEI_MONTH] + 1);
}

int UserData::Get_semesterNumber(int dispMonth) const {
    constexpr int APRIL = 4, SEPTEMBER = 9, DECEMBER = 12;
    // January to March belong to the third semester, and so does any number outside 1 to 12. April
    // to August give 1, September to December 2.
    if (dispMonth < APRIL || dispMonth > DECEMBER) return 3;
    return dispMonth < SEPTEMBER ? 1 : 2;
}

int UserData::Get_timeDayLightAlpha(int kind) const {
    const auto& now = timeDay_[TIMEDAY_NOW];
    // Every kind but the bright one follows the current light, and returns here without needing
    // the school form.
    if (kind != TIMEDAY_LIGHTALPHA_BRIGHT) return now[TIMEDAY2_LIGHT_ALPHA];

    const RodovoviForm& school = Require(AppData::GetInstance().frmRodovovi_);
    const bool isDark = school.Is_timeJudge(RodovoviForm::TIMEJUDGE_SCHOOLGATE_CLOSE_AFTER) ||
                        now[TIMEDAY2_TIMEDAY] == RodovoviForm::DAYTIME_NIGHT2;
    // Bright places stay at full light through the day and take on the current light only once the
    // gate has closed or night has come.
    return isDark ? now[TIMEDAY2_LIGHT_ALPHA] : FULL_LIGHT;
}

int UserData::Get_timeDay_lightAlpha_id(int /*addressX*/, int /*addressY*/) const {
    // The place makes no difference: both overloads answer with the common light, so a caller that
    // passes this on never reaches the bright case above.
    return TIMEDAY_LIGHTALPHA_COMMON;
}

int UserData::Get_timeDay_lightAlpha_id(const Player& /*player*/) const {
    return TIMEDAY_LIGHTALPHA_COMMON;
}

void UserData::Save_schoolCameraPos() {
    // The cast drops the fraction, so a restored camera stands on whole coordinates.
    paramI_[PARAMI_SAVE_SCHOOL_CAMERA_PX] = static_cast<int>(GameCamera::camera_pos.x_);
    paramI_[PARAMI_SAVE_SCHOOL_CAMERA_PY] = static_cast<int>(GameCamera::camera_pos.y_);
}

void UserData::Reflect_schoolCameraPos() {
    GameCamera::camera_pos.x_ = static_cast<float>(paramI_[PARAMI_SAVE_SCHOOL_CAMERA_PX]);
    GameCamera::camera_pos.y_ = static_cast<float>(paramI_[PARAMI_SAVE_SCHOOL_CAMERA_PY]);
    // The cursor position is set to the same point, so that the two agree after a restore.
    GameCamera::camera_cursor_pos.x_ = GameCamera::camera_pos.x_;
    GameCamera::camera_cursor_pos.y_ = GameCamera::camera_pos.y_;
}

void UserData::Cal_updateTime_start() {
    temp_updateTime1 = JSystem::CurrentTimeMillis();
}

// Closes the measurement that Cal_updateTime_start opened; without that call first, the difference
// would be taken from an older start time.
void UserData::Cal_updateTime_end(const std::string& /*logo*/) {
    temp_updateTime2 = JSystem::CurrentTimeMillis();
    temp_updateTimeList.Add(temp_updateTime2 - temp_updateTime1);
    // Keeps the latest 29 durations: the 30th is added first, then the oldest drops out.
    if (temp_updateTimeList.Size() > MEASURED_UPDATES) temp_updateTimeList.RemoveElementAt(0);
}

}  // namespace game
