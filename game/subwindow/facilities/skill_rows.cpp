/*
 * Draws the pieces that the skill overview and the skill choice share, so that a skill looks the
 * same in both. A row looks its slot value up in the skill table, and the result decides the
 * plate, the name and the stars; a value without a skill gets the empty plate. Nothing is kept
 * between calls, so callers pass position and selection each time.
 */
#include "game/subwindow/facilities/skill_rows.h"

namespace game::facility_kit {
namespace {

constexpr int STARS = 3;
constexpr int EMPTY_STYLE = 3;
constexpr int TEXT_ROOM = 140;

// The plates begin with the locked one; each style then has a plain and a highlighted one.
constexpr int LOCKED_FRAME = 0;

// Frame 0 is the locked plate, so style 0 uses frames 1 and 2, and EMPTY_STYLE, which is 3, uses 7
// and 8. The highlighted frame is the odd one plus 1.
int PlateFrame(int style, bool selected) {
    return 1 + 2 * style + selected;
}

/// The lit stars gather at the right, where the row ends.
void Draw_skillStar(Graphics& g, int right, int y, int starNum) {
    constexpr int WIDTH = 7, PADDING = 1;
    // Counts leftwards from the row's end. With starNum 2 the stars at right - 7 and right - 15
    // are lit and the one at right - 23 is dark; the comparison itself serves as the frame number.
    for (int fromRight = 0; fromRight < STARS; ++fromRight) {
        DrawFrame(g, RESRODOVOVI_SEB_SKILL_STAR, fromRight < starNum,
                  right - WIDTH - (WIDTH + PADDING) * fromRight, y);
    }
}

}  // namespace

void DrawSkillOwner(Graphics& g, PlayerData& member, Point feet) {
    DrawFigureWithShadow(g, member, feet,
                         {.flags = Player::FLAG_BODYIMG_MATCH_UNIFORM, .facing = Player::DIRECT_DOWN_RIGHT});
}

void DrawSkillRow(Graphics& g, const PlayerData& member, int slotValue, bool selected, int x, int y) {
    const SkillData* skill = AppData::GetInstance().skillData_.Find(slotValue);
    DrawFrame(g, RESRODOVOVI_SEB_SKILL_PLATE, PlateFrame(skill ? skill->drawType_ : EMPTY_STYLE, selected), x,
              y);
    SubForm::Draw_icon(g, x + 7, y + 4, SubForm::ICON_SKILL, slotValue);
    // An empty slot ends here, with its plate and icon already drawn.
    if (!skill) return;
    DrawLabel(g, skill->name_, x + SKILL_ROW.x / 2, y + 5,
              {selected ? OpaqueColor(1, 170, 232) : DEEP_BLUE, FONT_NORMAL, CENTER, TEXT_ROOM});
    Draw_skillStar(g, x + SKILL_ROW.x - 7, y + 7, skill->drawStarNum_);
    if (member.Is_learnSkillNew(skill->id_)) SubForm::Draw_newMark(g, x + 22, y + 1);
}

void DrawLockedSkillRow(Graphics& g, const std::string& text, int x, int y) {
    DrawFrame(g, RESRODOVOVI_SEB_SKILL_PLATE, LOCKED_FRAME, x, y);
    DrawLabel(g, text, x + SKILL_ROW.x / 2, y + 5, {WHITE, FONT_NORMAL, CENTER});
}

void DrawSkillExplanation(Graphics& g, const std::string& text, int x, int y, int w, int h) {
    Fill(g, x, y, w, h, PANEL_CYAN);
    DrawLabel(g, text, x + w / 2, y + 4, {WHITE, FONT_NORMAL, CENTER, w - 6, OpaqueColor(0, 109, 138)});
}

}  // namespace game::facility_kit
