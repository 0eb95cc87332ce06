/*
 * Draws one frame of the player list from the form's state and a list of members that the caller
 * has already filtered and sorted. The tab number picks a Page, whose functions draw the headings
 * and the middle cells, while the table code adds what the tabs share: the first column, the
 * parameter columns, the grid and the row frames. Below the table come the manager's comment or a
 * button, then a bar about the selected member. What the first column shows is a setting in the
 * user data, so it holds across tabs. Headings, cells and dividers use fixed x positions that have
 * to be changed together.
 */
#include "game/subwindow/players/player_list_pages.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/state/facilities/item_data.h"
#include "game/subwindow/players/student_marks.h"
#include "game/ui/rodovovi_form.h"

namespace game {
namespace {

using namespace player_kit;

constexpr Point SIZE{300, 192};
// The number of visible rows comes from PLAYER_LIST_ROWS, which the list screen also uses for
// moving the cursor and scrolling. The two must agree, or the selected row could lie outside the
// table.
constexpr ListLayout LIST{.x = 9, .y = 39, .width = 274, .rows = PLAYER_LIST_ROWS, .touchGap = 1};
constexpr int HEADER = 28;
constexpr int FIRST_COLUMN_END = 57;
// Right edge of the table, 9 + 274 = 283. Parameter columns are counted back from here.
constexpr int TABLE_END = LIST.x + LIST.width;
constexpr int PARAM_WIDTH = 43;
constexpr int NAME_ROOM = 92;

/// The values of PARAMI_PLAYERINFOALL_INFOCHANGEID.
enum FirstColumn { SCHOOL_YEAR, LINE_UP, STAMINA };

/// One line of the table.
struct Line {
    // A reference, so a Line is meant to live only while its row is being drawn.
    const PlayerData& student;
    int mid;
    // Black or grey, and used only by tabs that write the name through DrawName.
    int nameColor;
    /// Somebody in the list has a test behind them.
    bool tested;
};

// Describes one tab. DrawTable calls the two functions and then draws the parameter columns
// itself, so drawCells must keep to the left of ParamLeft(0).
struct Page {
    void (*drawHeaders)(Graphics& g);
    void (*drawCells)(Graphics& g, const Line& line);
    // The x positions of the grid's vertical lines. On tabs with parameters the last one equals
    // ParamLeft(0): 154 for three columns, 197 for two, 240 for one.
    SmallList<int, 4> dividers;
    /// The parameters in the last columns, on a tint.
    SmallList<int, 3> params;
    // NO_COLOR goes with an empty params list, where no column is tinted.
    int tint;
    const char* comment;

    // Left edge of a parameter column. With three parameters the results are 154, 197 and 240. An
    // index equal to params.Size() is allowed and gives 283, the table's end, so ParamLeft(i + 1)
    // serves as the right edge of column i.
    int ParamLeft(int index) const { return TABLE_END - PARAM_WIDTH * (params.Size() - index); }
};

int TestScoreOf(const PlayerData& student) {
    return student.paramI_[PlayerData::PARAMI_SEMESTER_TEMP_TESTSCORE];
}

int HomeworkOf(const PlayerData& student) {
    return student.paramI_[PlayerData::PARAMI_SEMESTER_HOMEWORKNUM];
}

void DrawName(Graphics& g, const Line& line) {
    Write(g, line.student.GetFullName(), 62, line.mid,
          {.size = 11, .color = line.nameColor, .room = NAME_ROOM});
}

// The value ends at `right`, so figures of different lengths line up on their last digit.
void DrawRecord(Graphics& g, const Line& line, Record::Kind kind, int right) {
    Record::DrawValue(g, kind, Record::Of(line.student, kind), right, line.mid, RIGHT);
}

void OverviewHeaders(Graphics& g) {
    DrawLevelLabel(g, PlayerData::LVPARAMIDX_BATTER, 175, HEADER);
    DrawCategory(g, "打順/守備位置", 212, HEADER, 71);
}

void OverviewCells(Graphics& g, const Line& line) {
    DrawName(g, line);
    DrawMark(g, RESRODOVOVI_IMG_LEVEL_LABEL, 170, line.mid);
    DrawLevelOf(g, line.student, PlayerData::LVPARAMIDX_BATTER, 200, line.mid);
    DrawLineUpPlace(g, line.student, 234, line.mid);
}

void BattingHeaders(Graphics& g) {
    DrawLevelLabel(g, PlayerData::LVPARAMIDX_BATTER, 62, HEADER);
    Record::DrawCaption(g, Record::AVERAGE, 95, HEADER);
    Record::DrawCaption(g, Record::HOME_RUNS, 128, HEADER);
}

// No name is written on this tab; the first column is what tells the rows apart.
void BattingCells(Graphics& g, const Line& line) {
    DrawLevelOf(g, line.student, PlayerData::LVPARAMIDX_BATTER, 80, line.mid);
    DrawRecord(g, line, Record::AVERAGE, 119);
    DrawRecord(g, line, Record::HOME_RUNS, 150);
}

void PitchingHeaders(Graphics& g) {
    DrawLevelLabel(g, PlayerData::LVPARAMIDX_DE_PITCHER, 62, HEADER);
    Record::DrawCaption(g, Record::EARNED_RUNS, 90, HEADER);
    // The English of the usual caption stands for a pitch count.
    if (!SubForm::Jp()) return Record::DrawCaption(g, Record::INNINGS, 136, HEADER);
    PlayerData::Draw_pitcherInfo_str(g, 128, HEADER - 6, PlayerData::PITCHERINFO_STR_THROWNUM_BLUE);
}

// The aptitude goes at x and the level 25 pixels further right. The pitching and fielding tabs
// share this, so the spacing is the same on both.
void DrawFieldingLevel(Graphics& g, const Line& line, int lvParamIndex, int x) {
    DrawAptitude(g, line.student, lvParamIndex, x, line.mid);
    DrawLevelOf(g, line.student, lvParamIndex, x + 25, line.mid);
}

/// Whole innings, ending four pixels before the column's divider as the batting tab's home runs do: against
/// the divider they ran on into the speed of the next column. From 3,000 outs, a thousand innings, two pixels
/// further right with their figures a pixel closer, so that four of them keep within the column.
void DrawInnings(Graphics& g, const Line& line) {
    constexpr int RIGHT_EDGE = 150, THOUSAND_INNINGS = 3000;
    const bool thousands =
        line.student.Get_allRecord(PlayerData::ALLRECORD_PITCHER_OUTNUM) >= THOUSAND_INNINGS;
    // The cast cuts off a part inning. The switch is made on outs: 2,999 still end at 150 with
    // normal spacing, while 3,000 end at 152 with the figures drawn together.
    AppData::GetInstance().DrawNumImage(
        g, DIGITS_WHITE, static_cast<int>(Record::Of(line.student, Record::INNINGS)),
        thousands ? RIGHT_EDGE + 2 : RIGHT_EDGE, line.mid - 4, thousands ? -1 : 0, RIGHT);
}

void PitchingCells(Graphics& g, const Line& line) {
    DrawFieldingLevel(g, line, PlayerData::LVPARAMIDX_DE_PITCHER, 60);
    DrawRecord(g, line, Record::EARNED_RUNS, 122);
    DrawInnings(g, line);
}

// Columns are 35 pixels wide and start at 57, 92, 127 and 162 for the kinds from pitcher onwards.
// The following start, 197, is where the parameters begin. The fielding tab's dividers repeat
// these numbers, so the width cannot change alone.
constexpr int FieldingColumn(int lvParamIndex) {
    return FIRST_COLUMN_END + 35 * (lvParamIndex - PlayerData::LVPARAMIDX_DE_PITCHER);
}

void FieldingHeaders(Graphics& g) {
    for (int kind = PlayerData::LVPARAMIDX_DE_PITCHER; kind < PlayerData::LVPARAMIDX_MAX; ++kind) {
        DrawLevelLabel(g, kind, FieldingColumn(kind) + 7, HEADER);
    }
}

void FieldingCells(Graphics& g, const Line& line) {
    for (int kind = PlayerData::LVPARAMIDX_DE_PITCHER; kind < PlayerData::LVPARAMIDX_MAX; ++kind) {
        DrawFieldingLevel(g, line, kind, FieldingColumn(kind) + 5);
    }
}

void PersonalityHeaders(Graphics& g) {
    DrawCategory(g, "好物", 58, HEADER, 30);
    DrawCategory(g, "性格", 89, HEADER, 76);
    DrawCategory(g, "成長", 166, HEADER, 30);
    DrawCategory(g, "所属寮", 197, HEADER, 86);
}

void PersonalityCells(Graphics& g, const Line& line) {
    const PlayerData& student = line.student;
    DrawIcon(g, SubForm::ICON_ITEMDATA, student.favor_itemDataId_, 65, line.mid);
    DrawPersonality(g, student, 92, line.mid, {.room = 47});
    DrawIcon(g, SubForm::ICON_RANK, student.growRank_, 174, line.mid);
    DrawDormitoryName(g, student, 200, line.mid, 82);
}

void TestHeaders(Graphics& g) {
    DrawCategory(g, "前回のテスト結果", 58, HEADER, 130);
    Draw_homeworkMark(g, 196, HEADER - 7);
}

// The score depends on the whole list: once one member has a result or homework, a score of 0 is
// written as well, and before that the cell stays empty. Homework is judged for each student, with
// a dash for zero or less.
void TestCells(Graphics& g, const Line& line) {
    DrawName(g, line);
    if (line.tested) DrawTestScore(g, TestScoreOf(line.student), 189, line.mid);
    if (HomeworkOf(line.student) <= 0) return DrawDash(g, 217, line.mid);
    AppData::GetInstance().Draw_pointValue(g, 217, line.mid - 5, HomeworkOf(line.student), DIGITS_NORMAL,
                                           CENTER);
}

/// By PLAYERINFOALL_NEWVER_PAGE_.
constexpr Array<Page, SubForm::PLAYERINFOALL_NEWVER_PAGE_MAX> PAGES = {
    {OverviewHeaders, OverviewCells, {160, 211}, {}, NO_COLOR, "ﾊﾞｯﾀｰLvと打順/守備情報です。"},
    {BattingHeaders,
     BattingCells,
     {87, 124, 154},
     {PlayerData::PARAM_STATUS_01_MEAT, PlayerData::PARAM_STATUS_02_POWER, PlayerData::PARAM_STATUS_03_SPEED},
     BATTING_TINT,
     "ﾊﾞｯﾀｰ情報です。<pic=pp01>や<pic=pp02>が高いと成績UPです！"},
    {PitchingHeaders,
     PitchingCells,
     {87, 124, 154},
     {PlayerData::PARAM_STATUS_04_BALLSPEED, PlayerData::PARAM_STATUS_05_CONTROL,
      PlayerData::PARAM_STATUS_06_BREAKINGBALL},
     PITCHING_TINT,
     "投手情報です。<pic=pp04>や<pic=pp05>や<pic=pp06>が高いと成績UPです!"},
    {FieldingHeaders,
     FieldingCells,
     {92, 127, 162, 197},
     {PlayerData::PARAM_STATUS_00_STAMINA, PlayerData::PARAM_STATUS_07_CLEVER},
     STUDY_TINT,
     "守備のﾚﾍﾞﾙと、基本ﾊﾟﾗﾒｰﾀ体力かしこさの値です。"},
    {PersonalityHeaders, PersonalityCells, {88, 165, 196}, {}, NO_COLOR, "選手の個性を表す情報です。"},
    {TestHeaders,
     TestCells,
     {194, 240},
     {PlayerData::PARAM_STATUS_07_CLEVER},
     STUDY_TINT,
     "前回のテスト結果とかしこさです。"},
};

bool IsTestPage(const SubForm& form) {
    return form.page_ == SubForm::PLAYERINFOALL_NEWVER_PAGE_05_TEST;
}

// New members are listed without sweat or new marks, and with a button in place of the manager's
// comment.
bool ShowsNewMembers(const SubForm& form) {
    return form.type_ == SubForm::TYPE_PLAYER_INFOALL_JOINCLUB;
}

// The limits are checked from the top: 80 itself already pleases, and a score equal to
// TESTRESULT_REDSCORE is still normal, since only lower ones sadden.
Mood MoodAfterTest(int score) {
    constexpr int GOOD_SCORE = 80;
    if (score >= GOOD_SCORE) return Mood::PLEASED;
    return score < PlayerData::TESTRESULT_REDSCORE ? Mood::DOWNCAST : Mood::NORMAL;
}

/// The new mark, in its low form, on the row's left margin and across its top edge: the first column has no
/// free place for it inside the row, where it covered the figure's head. Its four upper rows stand above the
/// edge and its three lower rows below it, in the gap that two school-year badges leave between them; in the
/// other views it meets only the ends of the order badge or of the stamina meter, never a figure, a face or a
/// name. Like every mark on an entry's corner it stands over the frame of the selected row above.
void DrawNewMark(Graphics& g, int mid) {
    constexpr int RISE = 4;
    SubForm::Draw_smallNewMark(g, LIST.x, LIST.RowTop(mid) - RISE);
}

// Fills the first column in one of three views. The line-up view has no face, so the mood, the
// sweat and the captain's mark have no effect there.
void Draw_playerInfoAll_schoolYearInfo(Graphics& g, const SubForm& form, PlayerData& student, int mid,
                                       Mood mood) {
    constexpr int X = 16, FACE_X = 37;
    // The list screen steps this value through 0, 1 and 2, matching the FirstColumn enum.
    const int shown = UserData::GetInstance().paramI_[UserData::PARAMI_PLAYERINFOALL_INFOCHANGEID];
    if (shown == LINE_UP) {
        DrawLineUpPlace(g, student, X + 4, mid);
    } else {
        if (shown == SCHOOL_YEAR) DrawSchoolYear(g, SchoolYearOf(student), X, mid);
        if (shown == STAMINA) DrawStaminaMeter(g, student, X + 5, mid);
        DrawFace(g, student, FACE_X, mid, mood);
        if (!ShowsNewMembers(form) && !IsTestPage(form))
            DrawSweat(g, student, {FACE_X + 9, mid + 15}, form.frame_, Player::DIRECT_DOWN_RIGHT);
        DrawCaptainMark(g, student, FACE_X, mid);
    }
    // Comes last and outside the branches, so the mark appears in all three views and lies over
    // whatever they drew.
    if (student.new_ && !ShowsNewMembers(form)) DrawNewMark(g, mid);
}

// Works from back to front: box, headings, column tints, grid lines, then the rows. Tinting after
// the grid or the rows would cover them.
void DrawTable(Graphics& g, const SubForm& form, const Vector<PlayerData*>& members, bool dimsPlayed) {
    const Page& page = PAGES[form.page_];
    // Looks through all members, not just the rows in view, so scrolling cannot change whether
    // scores are shown. An empty list counts as untested.
    const bool tested = std::ranges::any_of(members, [](const PlayerData* member) {
        return TestScoreOf(*member) > 0 || HomeworkOf(*member) > 0;
    });
    // A local copy, since the test tab alone needs different touch areas: no gap between rows, and
    // collisions shared with the neighbours.
    ListLayout list = LIST;
    if (IsTestPage(form)) {
        list.touchGap = 0;
        list.collision = SHARE_WITH_NEIGHBOURS;
    }

    DrawBox(g, {6, 36, 280, 131});
    page.drawHeaders(g);
    for (int i = 0; i < page.params.Size(); ++i) {
        DrawParamIcon(g, page.params[i], page.ParamLeft(i) + PARAM_WIDTH / 2, HEADER);
        list.Tint(g, page.ParamLeft(i), page.ParamLeft(i + 1), page.tint);
    }
    list.DrawGrid(g, page.dividers);
    // Closes the first column with a one-pixel line on every tab, which is why 57 is missing from
    // the dividers.
    list.Tint(g, FIRST_COLUMN_END, FIRST_COLUMN_END + 1, GRID_GRAY);
    // `index` counts in `members`, and `mid` is the vertical centre of the row being drawn.
    list.DrawChoices(g, form, members.Size(), [&](int index, int mid) {
        PlayerData& student = *members[index];
        // Without the check on `tested`, the zero scores from before a first test would go through
        // MoodAfterTest as if they were real results.
        const Mood mood = IsTestPage(form) && tested ? MoodAfterTest(TestScoreOf(student)) : Mood::NORMAL;
        Draw_playerInfoAll_schoolYearInfo(g, form, student, mid, mood);
        // The braces fill a Line in the order of its fields. A name turns grey only if the caller
        // asks for it and the student has already joined the match.
        page.drawCells(
            g, {student, mid, dimsPlayed && student.Is_matchJoin() ? AppData::COLOR_GRAY : BLACK, tested});
        for (int i = 0; i < page.params.Size(); ++i)
            DrawParam(g, student, page.params[i], page.ParamLeft(i + 1) - 1, mid);
    });
}

void Draw_playerInfoAll_managerComment(Graphics& g, const SubForm& form) {
    if (ShowsNewMembers(form)) {
        return DrawButton(g, form, SubForm::SELECT_STRID_ROGER, SELECT_ROGER, 113, 170, 74,
                          Margins{25, 25, 4, 25}.ToOption());
    }
    // The opener's question stands in for the comment of the tab that the list opens on.
    const int promptPage = form.type_ == SubForm::TYPE_PLAYER_INFOALL_DORMITORY
                               ? SubForm::PLAYERINFOALL_NEWVER_PAGE_04_PERSONALITY
                               : SubForm::PLAYERINFOALL_NEWVER_PAGE_00_TOP;
    // An opener's text made only of spaces, or empty, counts as no question, and the tab's own
    // comment is used. After a turn to another tab the question gives way to that tab's comment.
    const bool prompts = form.page_ == promptPage && form.btmStr_.find_first_not_of(' ') != std::string::npos;
    // The speech is narrower on the test tab, 180 instead of 256, which leaves room for the study
    // level at x 224.
    DrawManagerSpeech(g, prompts ? form.btmStr_ : PAGES[form.page_].comment, IsTestPage(form) ? 180 : 256);
    if (IsTestPage(form)) DrawStudyLevel(g, 224, 178);
}

// With a null student only the band is drawn, so the bar keeps its place when no member is
// selected.
void Draw_playerInfoAll_btmInfo(Graphics& g, PlayerData* student) {
    constexpr int HEIGHT = RodovoviForm::BTMBAR_H, MID = HEIGHT / 2;
    const GameView& view = GameView::GetInstance();
    const int half = view.GetGameWidth() / 2;
    // The origin is the middle of the screen's width at the top of the bar. Negative x values lie
    // left of the middle, and the contents stay centred at any screen width.
    const OriginScope origin(g, half, view.GetGameHeight() - HEIGHT, false);
    DrawBand(g, {-half - 2, 0, view.GetGameWidth() + 5, HEIGHT + 2});
    if (!student) return;
    DrawSchoolYear(g, SchoolYearOf(*student), -105, MID);
    DrawFace(g, *student, -84, MID);
    Write(g, student->GetFullName(), -63, MID, {.size = 11, .color = WHITE, .room = NAME_ROOM});
    DrawStaminaMeter(g, *student, 32, MID);
    DrawLineUpPlace(g, *student, 46, MID);
    SubForm::Draw_edit_order_arm(g, 77, MID - 6, student->IsLeftHandPlayer() ? 1 : 0);
}

}  // namespace

// Draws the whole screen anew from its arguments and changes no selection. form.page_ must be a
// valid index into PAGES, as it is used here without a check.
void DrawPlayerList(Graphics& g, const SubForm& form, const Vector<PlayerData*>& members, bool dimsPlayed) {
    const Window window(g, SIZE,
                        SubForm::LT("選手一覧 <0>/<1>", fmt::format("{}\t{}", form.page_ + 1, PAGES.Size())),
                        {form.page_, PAGES.Size(), form.frame_});
    DrawTable(g, form, members, dimsPlayed);
    Draw_playerInfoAll_managerComment(g, form);
    // A selection at or beyond the end of the list, such as the button under the new members or
    // any row of an empty list, passes null.
    Draw_playerInfoAll_btmInfo(g, form.select_ < members.Size() ? members[form.select_] : nullptr);
}

}  // namespace game
