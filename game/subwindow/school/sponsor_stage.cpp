#include "game/subwindow/school/sponsor_stage.h"

#include "game/state/club/sponsor_data.h"
#include "game/subwindow/school/school_kit.h"
#include "resources/rodovovi_event.h"

namespace game::sponsor_stage {

using namespace school_kit;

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
    if (!cheering) count = 0;
    SubForm::Draw_windowChara(g, MANAGER, pose, FACING_RIGHT, count, CoachX() - FIGURE_PITCH, y);
    SubForm::Draw_windowChara(g, COACH, pose, FACING_RIGHT, count, CoachX(), y);
}

void DrawFeeling(Graphics& g, int feeling, int x, int y) {
    SubForm::DrawFukidashi_height18_back(g, x, y, 64);
    DrawText(g, "気持ち", x - 29, y + 4,
             {.color = BALLOON_TEXT, .size = FONT_SMALL, .shadow = BALLOON_SHADOW});
    AppData::GetInstance().Draw_parsent(g, x + 28, y + 3, feeling, DIGITS_BLUE, RIGHT);
}

}  // namespace game::sponsor_stage
