// The panel of the four school points at the bottom right, with their values or what a building would change.
#include "framework/graphics/balloon_room.h"
#include "framework/graphics/drawn_texts.h"
#include "game/state/club/user_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/mainscreen/screen_parts.h"
#include "game/ui/rodovovi_form.h"

namespace game {
namespace {

using namespace mainscreen;

constexpr int WIDTH = 82;
constexpr int HEIGHT = 68;
constexpr int SLIDE_FRAMES = 3;
constexpr int ROW_HEIGHT = 15;
constexpr int VALUE_RIGHT = 77;
/// The current value sits on the lower rim of its meter, from the panel's edge and the row's top: its right
/// end 4 in from the meter's right edge and its foot on the frame's lower edge, so that it stays inside the
/// frame and the fill still shows above it.
constexpr Point CURRENT_VALUE = {75, 5};
constexpr Array<int, UserData::RESEARCHP_MAX> METER_COLOURS = {3, 1, 8, 2};

/// `mark` runs down to 0 after a rise and up to 0 after a fall.
void DrawChangeArrow(Graphics& g, int x, int y, int mark) {
    constexpr int BOB_FRAMES = 4;
    if (mark > 0) {
        const int bob = std::abs(UserData::RESEARCHSCHOOLP_EFFECT_TIME - mark) / BOB_FRAMES % 2;
        g.DrawImage(Pictures().GetImage(RESRODOVOVI_IMG_SUBWINDOW_UPARROW), x, y - bob);
    } else if (mark < 0) {
        g.DrawImage(Pictures().GetImage(RESRODOVOVI_IMG_SUBWINDOW_UPARROW01), x, y);
    }
}

void DrawPreview(Graphics& g, AppData& apdat, int x, int y, int change) {
    constexpr int PLUS_FRAME = 10, MINUS_FRAME = 11;
    if (change > 0) {
        apdat.Draw_plusValue(g, x, y, change, RESRODOVOVICOM_SEB_NUMBER15, Graphics::ANCHOR_RIGHT, PLUS_FRAME,
                             0);
    } else if (change < 0) {
        apdat.Draw_minusValue(g, x, y, -change, RESRODOVOVICOM_SEB_NUMBER23, Graphics::ANCHOR_RIGHT,
                              MINUS_FRAME, 0);
    }
}

void DrawLevel(Graphics& g, AppData& apdat, int x, int y, int level) {
    // Two figures begin 3 pixels further left. Our icon, glyph and figures are each a pixel wider than that
    // leaves room for, and the glyph would stand against the icon and the figures against the meter: the
    // glyph moves 2 only, and the two figures share their outline.
    const bool twoFigures = level >= 10;
    const int glyphShift = twoFigures ? 2 : 0, figuresShift = twoFigures ? 3 : 0,
              spacing = twoFigures ? -1 : 0;
    DrawLevelGlyph(g, x - glyphShift, y + 2);
    apdat.DrawNumImage(g, RESRODOVOVICOM_SEB_NUMBER13, level, x + 10 - figuresShift, y, spacing,
                       Graphics::ANCHOR_LEFT);
}

}  // namespace

void RodovoviForm::Draw_rightBtmInfo_build(Graphics& g, int cnt, bool draw_upEffect, bool disp_nowValue) {
    const GameView& view = GameView::GetInstance();
    const int x = view.GetGameWidth() - WIDTH * std::clamp(cnt, 0, SLIDE_FRAMES) / SLIDE_FRAMES;
    const int top = view.GetGameHeight() - 97;
    apdat_->Draw_extendImg_tate(g, Pictures().GetImage(RESRODOVOVI_IMG_SUBWINDOW_SCHOOLINFOBACK), x, top,
                                WIDTH, HEIGHT, {0, 0, WIDTH, 5}, {0, 5, WIDTH, 40}, {0, 45, WIDTH, 5});
    framework::DrawnTexts::AddFrame(g, x, top, WIDTH, HEIGHT);
    SubForm::Draw_editCategory(g, x + 21, top - 9, LT("学校ｽﾃｰﾀｽ"), 54);
    SubForm::Draw_icon(g, x + 3, top - 12, SubForm::ICON_SEMESTER, udat_->Get_semesterNumber() - 1);
    // From the semester's icon and the title down to the panel's foot: what is drawn over it keeps off.
    framework::BalloonRoom::KeepOff(g, static_cast<float>(x), static_cast<float>(top - 12), WIDTH,
                                    HEIGHT + 12);

    for (int id = 0; id < UserData::RESEARCHP_MAX; ++id) {
        const int y = top + 6 + ROW_HEIGHT * id;
        const int value = udat_->Get_researchSchoolPoint_value(id);
        SubForm::Draw_icon(g, x + 4, y, SubForm::ICON_RESEARCH_EXISTBACK, id);
        DrawLevel(g, *apdat_, x + 23, y + 3, udat_->Get_researchSchoolPoint_lv(id, value));
        UserData::Draw_meter(g, x + 44, y + 1, UserData::METERTYPE_PLAYERSTATUS2_SHORT,
                             udat_->Get_researchSchoolPoint_meterRate(id), METER_COLOURS[id]);
        if (draw_upEffect) {
            DrawChangeArrow(g, x - 6, y + 2,
                            udat_->researchSchoolPoint_[UserData::RESEARCHSCHOOLP_IDX_EFFECTCNT][id]);
            DrawPreview(g, *apdat_, x + VALUE_RIGHT, y + 6, UserData::researchSchoolPoint_add[id]);
        } else if (disp_nowValue) {
            apdat_->DrawNumImageOnRim(g, RESRODOVOVICOM_SEB_NUMBER17, value, x + CURRENT_VALUE.x,
                                      y + CURRENT_VALUE.y, Graphics::ANCHOR_RIGHT);
        }
    }
}

}  // namespace game
