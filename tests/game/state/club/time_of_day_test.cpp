// The clock's face, the light by the hour and the school camera's place across a trip to the stadium.
#include "framework/text/language.h"
#include "game/state/club/user_data.h"
#include "game/ui/rodovovi_form.h"
#include "game/world/game_camera.h"
#include "game/world/player.h"
#include "tests/support/game/game_fixture.h"

namespace game {
namespace {

using TimeOfDay = GameTest;

// The hour shown is the remainder by 12, so 13 gives 1 and 23 gives 11. The languages differ only
// where the remainder is 0: midnight and noon show as 0 in Japanese and as 12 in English. The
// frame is 0 before noon and 1 from noon on, in step with the mark.
TEST_F(TimeOfDay, TheDialShowsTwelveHoursAndItsMark) {
    const UserData& udat = UserData::GetInstance();
    const struct {
        int hour, ja, en;
        const char* mark;
        int frame;
    } cases[] = {{0, 0, 12, "AM", 0},
                 {11, 11, 11, "AM", 0},
                 {12, 0, 12, "PM", 1},
                 {13, 1, 1, "PM", 1},
                 {23, 11, 11, "PM", 1}};
    for (const auto& c : cases) {
        Language::language_ = Language::JAPANESE;
        EXPECT_EQ(udat.Get_timeDisp(c.hour), c.ja) << c.hour;
        Language::language_ = Language::ENGLISH;
        EXPECT_EQ(udat.Get_timeDisp(c.hour), c.en) << c.hour;
        EXPECT_EQ(udat.Get_timeStr(c.hour), c.mark) << c.hour;
        EXPECT_EQ(udat.Get_timeStrSebF(c.hour), c.frame) << c.hour;
    }
}

TEST_F(TimeOfDay, OnlyTheBrightKindStaysFullyLitByDay) {
    UserData& udat = UserData::GetInstance();
    apdat.frmRodovovi_ = std::make_shared<RodovoviForm>();
    // A reference into the live clock, so that each case below changes what the light is worked
    // out from.
    auto& now = udat.timeDay_[UserData::TIMEDAY_NOW];
    now[UserData::TIMEDAY2_LIGHT_ALPHA] = 150;
    // By day the bright kind is fully lit until the gate has closed at 21:00, and in the last phase of night.
    const struct {
        // The minute counts from midnight: 20:55 is 1255 and still bright, 21:00 is 1260 and no
        // longer. The last row has the noon of the first but the night phase, which alone is
        // enough to bring the bright kind down to 150.
        int daytime, minute, common, bright, inSchool;
    } cases[] = {{RodovoviForm::DAYTIME_NIGHT2 - 1, 12 * 60, 150, 255, 150},
                 {RodovoviForm::DAYTIME_NIGHT2 - 1, 20 * 60 + 55, 150, 255, 150},
                 {RodovoviForm::DAYTIME_NIGHT2 - 1, 21 * 60, 150, 150, 150},
                 {RodovoviForm::DAYTIME_NIGHT2, 12 * 60, 150, 150, 150}};
    for (const auto& c : cases) {
        now[UserData::TIMEDAY2_TIMEDAY] = c.daytime;
        now[UserData::TIMEDAY2_MINUTE] = c.minute;
        EXPECT_EQ((Array{udat.Get_timeDayLightAlpha(UserData::TIMEDAY_LIGHTALPHA_COMMON),
                         udat.Get_timeDayLightAlpha(UserData::TIMEDAY_LIGHTALPHA_BRIGHT),
                         udat.Get_timeDayLightAlpha(UserData::TIMEDAY_LIGHTALPHA_INSCHOOL)}),
                  (Array{c.common, c.bright, c.inSchool}))
            << c.daytime << " " << c.minute;
    }
    // Every tile and every walker takes the common light.
    EXPECT_EQ(udat.Get_timeDay_lightAlpha_id(3, 4), UserData::TIMEDAY_LIGHTALPHA_COMMON);
    EXPECT_EQ(udat.Get_timeDay_lightAlpha_id(Player()), UserData::TIMEDAY_LIGHTALPHA_COMMON);
}

// The position is cut down to whole numbers, not rounded: 123.9 comes back as 123. Camera and
// cursor are both moved elsewhere after the save, so neither can match by having stayed put, and
// the cursor returns to the camera's saved place, not to its own.
TEST_F(TimeOfDay, TheSchoolCameraComesBackToWholeTilesOfWhereItWas) {
    UserData& udat = UserData::GetInstance();
    GameCamera::camera_pos = {123.9f, 45.2f, 0};
    udat.Save_schoolCameraPos();
    GameCamera::camera_pos = {700, 800, 0};
    GameCamera::camera_cursor_pos = {9, 9, 0};
    udat.Reflect_schoolCameraPos();
    EXPECT_EQ((Array{GameCamera::camera_pos.x_, GameCamera::camera_pos.y_, GameCamera::camera_cursor_pos.x_,
                     GameCamera::camera_cursor_pos.y_}),
              (Array{123.f, 45.f, 123.f, 45.f}));
}

}  // namespace
}  // namespace game
