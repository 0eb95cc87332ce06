// Four pages that explain a student's parameters, levels, positions and pitches.
#include "game/state/players/throw_ball_data.h"
#include "game/subwindow/players/player_screens.h"
#include "game/subwindow/players/student_marks.h"

namespace game {
namespace {

using namespace player_kit;

// Window size in pixels. DrawPitches also centres its lines on SIZE.x / 2, which is 130.
constexpr Point SIZE{260, 168};
constexpr Area BOX{6, 24, 248, 138};
constexpr int ROW_HEIGHT = 16;

// One line per parameter, indexed by parameter number. DrawParameters puts the icon and name of
// parameter n on row n, so the order here must follow that numbering.
constexpr Array<const char*, PlayerData::PARAM_STATUS_MAX> PLAYEREXPLAIN_STR_PAGE0 = {
    "体力の持ちが良くなります",       "ヒットを打ちやすくなります",  "打球の飛距離がのびます",
    "走塁や守備の移動が速くなります", "投手の球速が上昇します",      "投手の四球の数が少なくなります",
    "投手の奪三振率が上昇します",     "さまざまなプレイに影響します"};
// The order must match the rows that DrawLevels fills from top to bottom: stamina meter, throwing
// arm, the level kinds, then the aptitude icons.
constexpr Array<const char*, 8> PLAYEREXPLAIN_STR_PAGE1 = {
    "体力、なくなるとﾊﾟﾌｫｰﾏﾝｽ低下", "選手の利き腕",         "バッターとしてのレベル", "投手としてのレベル",
    "捕手としてのレベル",           "内野手としてのレベル", "外野手としてのレベル",   "守備位置の得意不得意"};
/// On the picture of the field, by position.
constexpr Array<Point, 9> PLAYEREXPLAIN_DEFFENCE_OFFPOS = {
    {84, 78}, {84, 121}, {146, 80}, {122, 51}, {22, 79}, {46, 51}, {5, 47}, {84, 30}, {163, 47}};

// Vertical centre of a row inside BOX. Row 0 gives 24 + 5 + 0 + 8 = 37 and row 7 gives 149, whose
// band ends at 157, still above the box's lower edge at 162.
constexpr int RowMiddle(int row) {
    return BOX.y + 5 + row * ROW_HEIGHT + ROW_HEIGHT / 2;
}

// Draws the box, the stripes and the right-hand texts. It has to run before a page's own icons,
// because the tint on even rows would otherwise paint over them.
void DrawExplanations(Graphics& g, Span<const char*> lines) {
    DrawBox(g, BOX);
    for (int row = 0; row < lines.Size(); ++row) {
        const int mid = RowMiddle(row);
        if (row % 2 == 0) Fill(g, {BOX.x + 4, mid - ROW_HEIGHT / 2, BOX.w - 8, ROW_HEIGHT}, PITCHING_TINT);
        Write(g, lines[row], 74, mid, {.color = NAVY, .room = 174});
    }
}

void DrawParameters(Graphics& g) {
    DrawExplanations(g, PLAYEREXPLAIN_STR_PAGE0);
    for (int param = 0; param < PlayerData::PARAM_STATUS_MAX; ++param) {
        DrawParamIcon(g, param, 20, RowMiddle(param));
        PlayerData::Draw_paramStatusStr(g, 31, RowMiddle(param) - 5, param,
                                        PlayerData::COLOR_PARAMSTATUS_STR_BLACK, 40);
    }
}

// The running row counter ties each sample picture to its text in PLAYEREXPLAIN_STR_PAGE1. The
// aptitude icons land on row 2 + LVPARAMIDX_MAX, so they meet the eighth text only while there are
// five level kinds.
void DrawLevels(Graphics& g) {
    DrawExplanations(g, PLAYEREXPLAIN_STR_PAGE1);
    int row = 0;
    UserData::Draw_meter(g, 35, RowMiddle(row++) - 8, UserData::METERTYPE_PHYSICAL_MINI, 100);
    SubForm::Draw_edit_order_arm(g, 26, RowMiddle(row++) - 6, 0);
    for (int kind = 0; kind < PlayerData::LVPARAMIDX_MAX; ++kind, ++row) {
        DrawLevelLabel(g, kind, 22, RowMiddle(row));
        DrawMark(g, RESRODOVOVI_IMG_LEVEL_LABEL, 45, RowMiddle(row));
    }
    // The bound is inclusive, so the last aptitude gets its icon too. Icons stand 13 pixels apart,
    // at 22, 35, 48 and so on.
    for (int aptitude = 0; aptitude <= PlayerData::DEFFENCE_SPECIALINFO_02_BAD; ++aptitude) {
        DrawIcon(g, SubForm::ICON_DEFFENCE_SPECIALTY, aptitude, 22 + 13 * aptitude, RowMiddle(row));
    }
}

void DrawPositions(Graphics& g) {
    // The field picture is drawn at 0, 0 of this origin, so the offsets in
    // PLAYEREXPLAIN_DEFFENCE_OFFPOS count from the picture's corner, not the window's.
    const OriginScope field(g, 27, 23);
    DrawPicture(g, GamePack(), RESRODOVOVI_IMG_PLAYEREXPLAIN_FIELD, 0, 0);
    for (int position = 0; position < PLAYEREXPLAIN_DEFFENCE_OFFPOS.Size(); ++position) {
        const Point at = PLAYEREXPLAIN_DEFFENCE_OFFPOS[position];
        SubForm::Draw_icon(g, at.x, at.y, SubForm::ICON_PLAYER_DEFFENCE, position);
        // Several positions can share one level kind, hence the lookup from position to level
        // instead of using the position itself.
        DrawLevelLabel(g, PlayerData::Get_lvParamId_fromDeffenceId(position), at.x + 16, at.y + 7);
    }
    SubForm::Draw_windowChara(g, SubForm::WINDOWCHARA_SECRETARY, Player::SEB_CHARA_WALK,
                              Player::DIRECT_DOWN_RIGHT, 0, 14, 28);
    DrawSpeech(g, "選手が得意な位置にしてあげましょう", 24, 14, 166);
}

void DrawPitches(Graphics& g) {
    constexpr Array<const char*, 3> LINES = {"変化球を習得すると、", "三振をとりやすくなります。",
                                             "変化球は、特訓で習得できます。"};
    constexpr int PER_COLUMN = 5, COLUMN_WIDTH = 120;
    DrawBox(g, BOX);
    for (int i = 0; i < LINES.Size(); ++i) {
        Write(g, LINES[i], SIZE.x / 2, 38 + 14 * i,
              {.size = 10, .color = NAVY, .anchor = CENTER, .room = 236});
    }
    // A pitch's cell follows from its id, not from its place in the list: id 7 goes to row 2 of
    // the second column, at x 130, y 110. Two columns of five hold ids 0 to 9; an id of 10 would
    // start a column at x 250, at the window's edge.
    for (const ThrowBallData& pitch : AppData::GetInstance().throwBallData_) {
        const int row = pitch.id_ % PER_COLUMN;
        const Area cell{10 + pitch.id_ / PER_COLUMN * COLUMN_WIDTH, 78 + row * ROW_HEIGHT, COLUMN_WIDTH,
                        ROW_HEIGHT};
        Fill(g, cell, row % 2 == 0 ? OpaqueColor(155, 212, 255) : PITCHING_TINT);
        DrawIcon(g, SubForm::ICON_BREAKBALL, pitch.throwBallSeb_, cell.x + 8, cell.y + 7);
        Write(g, pitch.name_, cell.x + 28, cell.y + 8, {.room = 88});
    }
}

struct Page {
    const char* title;
    void (*draw)(Graphics& g);
};

// Indexed by form_.page_. Key paging, the counter and the title take their size or text from here,
// so a new entry needs no change elsewhere in this class.
constexpr Array<Page, 4> PAGES = {{"基本ﾊﾟﾗﾒｰﾀについて", DrawParameters},
                                  {"守備レベル", DrawLevels},
                                  {"守備位置について", DrawPositions},
                                  {"変化球", DrawPitches}};

class PlayerHelpScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    void Update() override {
        TurnPageByKeys(form_, PAGES.Size());
        if (DecidePressed() || BackPressed()) form_.Pop();
    }

    void Draw(Graphics& g) override {
        const Pages pages{form_.page_, PAGES.Size(), form_.frame_};
        // The window is built before the page is drawn and stays in scope until Draw ends, so the
        // page's contents come on top of it.
        const Window window(g, SIZE, SubForm::LT(PAGES[form_.page_].title) + pages.Counter(), pages);
        PAGES[form_.page_].draw(g);
        AddTapToDecide();
    }
};

}  // namespace

std::unique_ptr<SubScreen> MakePlayerHelpScreen(SubForm& form) {
    return std::make_unique<PlayerHelpScreen>(form);
}

}  // namespace game
