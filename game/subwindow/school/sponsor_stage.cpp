/*
 * Draws what the sponsor windows share, so the figures keep their places from one window to the
 * next. CoachX and SponsorX are measured from StageLeft, and callers use them to place speech,
 * props and effects. DrawMeeting lays down the window and the room, so it has to come before the
 * visitors and balloons that go on top.
 */
#include "game/subwindow/school/sponsor_stage.h"

#include <algorithm>

#include "game/state/club/sponsor_data.h"
#include "game/subwindow/school/school_kit.h"
#include "resources/rodovovi_event.h"

namespace game::sponsor_stage {

using namespace school_kit;

/// The cell of one digit of a percentage.
constexpr int PERCENT_DIGIT_WIDTH = 8;

// Stands one pitch further in, which leaves the manager room at StageLeft() + 25.
int CoachX() {
    return StageLeft() + 25 + FIGURE_PITCH;
}

int SponsorX() {
    return StageLeft() + 140;
}

void DrawMeeting(Graphics& g, const SponsorData& sponsor) {
    AppData& apdat = AppData::GetInstance();
    apdat.DrawWindow(g, 230, 176, 0, SubForm::LT("<0>者と交渉", SponsorData::DEBUG_SPONSOR_NAME_LONG));
    apdat.DrawBox(g, 15, 152, 226, 212);
    DrawPicture(g, EventPack(), RESRODOVOVIEVENT_IMG_BACK04, StageLeft(), 66);
    Fill(g, 94, 69, 52, 14, OpaqueColor(255, 2, 167));
    DrawText(g, "交渉中", CENTER_X, 71, {WHITE, FONT_SMALL, CENTER, 50});
    SponsorData::Draw_sponsorChara(g, sponsor.charaIndex_, SponsorX(), GROUND_Y, FACING_LEFT, 0);
}

void DrawVisitors(Graphics& g, int y, bool cheering, int count) {
    const int pose = cheering ? Player::SEB_CHARA_CHEER : Player::SEB_CHARA_WALK;
    // Callers may pass a running counter at all times; without cheering it is dropped, so the
    // figures stand still.
    if (!cheering) count = 0;
    SubForm::Draw_windowChara(g, MANAGER, pose, FACING_RIGHT, count, CoachX() - FIGURE_PITCH, y);
    SubForm::Draw_windowChara(g, COACH, pose, FACING_RIGHT, count, CoachX(), y);
}

void DrawFeeling(Graphics& g, int feeling, int x, int y) {
    // The balloon holds two digits; a full 100 widens it by a digit, half on each side.
    const int extra = std::max(AppData::GetFig(feeling) - 2, 0) * PERCENT_DIGIT_WIDTH;
    // For 100 the extra is 8: the balloon grows from 64 to 72, the caption moves 4 left and the
    // number 4 right. One digit adds nothing, as the difference is held at 0.
    SubForm::DrawFukidashi_height18_back(g, x, y, 64 + extra);
    DrawText(g, "気持ち", x - 29 - extra / 2, y + 4,
             {.color = BALLOON_TEXT, .size = FONT_SMALL, .shadow = BALLOON_SHADOW});
    AppData::GetInstance().Draw_parsent(g, x + 28 + extra / 2, y + 3, feeling, DIGITS_BLUE, RIGHT);
}

}  // namespace game::sponsor_stage
