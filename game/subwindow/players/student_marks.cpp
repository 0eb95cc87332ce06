/*
 * Draws what the screens show about a student: the figure or face, place in the line-up,
 * personality, dormitory, abilities, records and test scores. The functions keep no state of their
 * own; they read the student or the club's data anew at each call and turn a line's middle into
 * the top edge that the game's drawing calls expect. Figures pass through DrawFigure, with a
 * shadow for a standing student and clipped to the head for a face. Records go through a table
 * indexed by kind: Of fetches the number, while DrawCaption and DrawValue put it on the screen.
 * Where a student lacks a personality, dormitory or batting place, a substitute mark or layout is
 * drawn.
 */
#include "game/subwindow/players/student_marks.h"

#include <algorithm>
#include <cmath>

#include "framework/graphics/balloon_room.h"
#include "game/state/facilities/tenant.h"
#include "game/state/players/player_personality_data.h"

namespace game::player_kit {
namespace {

// The drawing function returns nothing, so the caption's width is kept beside it for callers that
// lay out a value next to it. A changed id needs its width checked as well.
struct RecordCaption {
    void (*draw)(Graphics& g, int ox, int oy, int id);
    int id;
    int width;
};

/// By Record::Kind.
constexpr Array<RecordCaption, 9> RECORD_CAPTIONS = {
    {PlayerData::Draw_batterInfo_str, PlayerData::BATTERINFO_STR_BATTINGRATE_BLUE, 20},
    {PlayerData::Draw_batterInfo_str, PlayerData::BATTERINFO_STR_HOMERUN_BLUE, 22},
    {PlayerData::Draw_batterInfo_str, PlayerData::BATTERINFO_STR_BATTINGSCORE_BLUE, 22},
    {PlayerData::Draw_pitcherInfo_str, PlayerData::PITCHERINFO_STR_DEFFENCE_RATE_BLUE, 33},
    {PlayerData::Draw_pitcherInfo_str, PlayerData::PITCHERINFO_STR_WINNUM_BLUE, 33},
    {PlayerData::Draw_pitcherInfo_str, PlayerData::PITCHERINFO_STR_LOSENUM_BLUE, 33},
    {PlayerData::Draw_pitcherInfo_str, PlayerData::PITCHERINFO_STR_INNINGNUM, 14},
    {PlayerData::Draw_pitcherInfo_str, PlayerData::PITCHERINFO_STR_3STRIKEOUTNUM, 14},
    {PlayerData::Draw_pitcherInfo_str, PlayerData::PITCHERINFO_STR_4BALLNUM, 14},
};

void DrawFigure(Graphics& g, PlayerData& student, Point feet, const Pose& pose) {
    Player::Draw_subWindow(g, feet.x, feet.y, FigureAnimation(pose.family, pose.direction), pose.frame,
                           student, FIGURE_WITHOUT_GEAR | pose.flags);
}

// The count moves the two gestures; a normal mood ignores it and takes the default pose.
Pose PoseOf(Mood mood, int count) {
    switch (mood) {
        case Mood::PLEASED:
            return {CharaAnimeData::CHARAANIME_OFFSETID_07_HEY, GestureFrame(count), Player::FLAG_FACE_GLAD};
        case Mood::DOWNCAST: return {CharaAnimeData::CHARAANIME_OFFSETID_10_CRY, GestureFrame(count)};
        case Mood::NORMAL: break;
    }
    return {};
}

}  // namespace

int SchoolYearOf(const PlayerData& student) {
    return student.paramI_[PlayerData::PARAMI_SCHOOLYEAR];
}

// The shadow is drawn first so that the figure stands on top of it. DrawFace goes to DrawFigure
// directly and so has no shadow.
void DrawStudent(Graphics& g, PlayerData& student, Point feet, const Pose& pose) {
    Player::Draw_shadow(g, feet.x, feet.y);
    DrawFigure(g, student, feet, pose);
}

// The painter draws a whole figure with its feet at mid + 15, but the clip shows just the 15 pixel
// rows from mid - 7 to mid + 7, where the head is. The painter runs before this returns, so it may
// capture locals by reference.
void DrawHead(Graphics& g, int x, int mid, const Paint& paint) {
    const ClipScope clip(g, x, mid - 7, 18, 15);
    paint(x + 9, mid + 15);
}

void DrawFace(Graphics& g, PlayerData& student, int x, int mid, Mood mood, int count) {
    // A crying figure hangs its head.
    const Point lift = mood == Mood::DOWNCAST ? Point{-1, -2} : Point{};
    DrawHead(g, x, mid, [&](int feetX, int feetY) {
        DrawFigure(g, student, Point{feetX, feetY} + lift, PoseOf(mood, count));
    });
}

void DrawCaptainMark(Graphics& g, const PlayerData& student, int x, int mid) {
    if (student.Is_captainData()) DrawMark(g, RESRODOVOVI_IMG_CAPTAIN_MARK, x + 12, mid - 6);
}

// The figure and the speech are measured as one block at full room, then moved by one shared
// offset, so the tail keeps pointing at her.
void DrawManagerSpeech(Graphics& g, const std::string& text, int room) {
    // From the manager's hair to her feet and the speech beside her, which move together off a button that a
    // narrow view stands over them, and give up the room that they move by.
    constexpr Point FEET{15, 188}, SPEECH{24, 178};
    constexpr int TOP = 160, LEFT = 7;
    const int right = SPEECH.x + SpeechWidth(g, text, room);
    const PointF move = framework::BalloonRoom::MoveClear(g, LEFT, TOP, right - LEFT, FEET.y - TOP);
    // The sideways move is rounded up, so a needed 2.3 pixels to the right becomes 3 and not a
    // fraction too little.
    const int dx = static_cast<int>(std::ceil(move.x)), dy = static_cast<int>(std::round(move.y));
    SubForm::Draw_windowChara(g, SubForm::WINDOWCHARA_SECRETARY, Player::SEB_CHARA_WALK,
                              Player::DIRECT_DOWN_RIGHT, 0, FEET.x + dx, FEET.y + dy);
    // A move to the right is taken out of the text's room, so the right end stays put: with a room
    // of 100 filled, the speech ends at 136, and after a move of 10 it starts at 34, is 102 wide
    // and ends at 136 again. A move to the left leaves the room unchanged.
    DrawSpeech(g, text, SPEECH.x + dx, SPEECH.y + dy, room - std::max(dx, 0));
}

void DrawSchoolYear(Graphics& g, int year, int x, int mid) {
    SubForm::Draw_schoolYear(g, x, mid - 5, year);
}

// An order of -1 means no place in the batting order, and the position icon then stands alone at x
// + 6, midway between the two starting points used otherwise. Orders count from 0 and are shown
// from 1, so 3 is drawn as 4.
void DrawLineUpPlace(Graphics& g, const PlayerData& student, int x, int mid) {
    const int order = student.Get_order();
    if (order == -1) return DrawIcon(g, SubForm::ICON_PLAYER_DEFFENCE, student.Get_deffenceId(), x + 6, mid);
    SubForm::Draw_battingOrder(g, x, mid - 6, order + 1);
    DrawIcon(g, SubForm::ICON_PLAYER_DEFFENCE, student.Get_deffenceId(), x + 12, mid);
}

void DrawStaminaMeter(Graphics& g, const PlayerData& student, int x, int mid) {
    UserData::Draw_meter(g, x, mid - 7, UserData::METERTYPE_PHYSICAL_MINI,
                         student.Get_physicalRate(UserData::GetInstance().IsMatchForm()));
}

// The personality may be null; a dash then stands near the middle of the icon's place and the name
// is left out.
void DrawPersonality(Graphics& g, const PlayerData& student, int x, int mid, const Pen& pen) {
    const PlayerPersonalityData* personality = student.Get_playerPersonalityData();
    if (!personality) return DrawDash(g, x + 7, mid);
    DrawIcon(g, SubForm::ICON_PERSONALITY, personality->icon_, x, mid);
    Write(g, personality->name_, x + 17, mid, pen);
}

// The room covers the icon as well: of 80 pixels, 62 are left for the name. It has to be more than
// 18, because a pen whose room is 0 does not shrink its text at all.
void DrawDormitoryName(Graphics& g, const PlayerData& student, int x, int mid, int room) {
    const auto dormitory = student.Get_belongDormitry();
    if (!dormitory) {
        Write(g, "なし", x, mid, {.color = AppData::COLOR_GRAY});
        return;
    }
    DrawIcon(g, SubForm::ICON_DORMITORY, 0, x, mid);
    Write(g, dormitory->param_.strs[Tenant::PARAMS_DORMITORY_NAME], x + 18, mid, {.room = room - 18});
}

void DrawLevelLabel(Graphics& g, int lvParamIndex, int x, int mid) {
    PlayerData::Draw_lvParamStr(g, x, mid - 5, lvParamIndex);
}

void DrawLevelOf(Graphics& g, const PlayerData& student, int lvParamIndex, int right, int mid) {
    student.Draw_deffenceLv(g, right, mid - 4, lvParamIndex, DIGITS_LEVEL, RIGHT, -2, -1);
}

void DrawAptitude(Graphics& g, const PlayerData& student, int lvParamIndex, int x, int mid) {
    DrawIcon(g, SubForm::ICON_DEFFENCE_SPECIALTY, student.Get_deffence_specialInfo(lvParamIndex), x, mid);
}

void DrawParamIcon(Graphics& g, int paramId, int center, int mid) {
    PlayerData::Draw_paramStatusIcon(g, center - 7, mid - 7, paramId);
}

// The number ends at right - 14 and the rank icon begins at right - 13, so numbers line up down a
// column. Ball speed leaves early: it is shown as a speed, without a rank.
void DrawParam(Graphics& g, const PlayerData& student, int paramId, int right, int mid) {
    const int value = student.Get_paramStatus(paramId);
    if (paramId == PlayerData::PARAM_STATUS_04_BALLSPEED) return DrawPitchSpeed(g, value, right, mid);
    DrawNumber(g, value, right - 14, mid, RIGHT);
    DrawIcon(g, SubForm::ICON_RANK, PlayerData::Get_rank_param(value), right - 13, mid);
}

// Takes the ability value, not a speed; the conversion happens here, so a caller must not convert
// it first.
void DrawPitchSpeed(Graphics& g, int param, int right, int mid, int digits) {
    AppData::GetInstance().Draw_speedValue(g, right, mid - 4, PlayerData::Get_ballSpeed_fromParam(param),
                                           digits, RIGHT);
}

int Record::CaptionWidth(Kind kind) {
    return RECORD_CAPTIONS[kind].width;
}

// The kind indexes the table without a check, so a new kind needs its own row there, in the enum's
// order.
void Record::DrawCaption(Graphics& g, Kind kind, int x, int mid) {
    RECORD_CAPTIONS[kind].draw(g, x, mid - 6, RECORD_CAPTIONS[kind].id);
}

// The two averages have their own drawing calls, which take the fraction. The other kinds are cut
// to whole numbers, which loses nothing for values from Of, as it returns counts for them.
void Record::DrawValue(Graphics& g, Kind kind, float value, int x, int mid, int anchor) {
    if (kind == AVERAGE) return PlayerData::Draw_batter_battingRate(g, x, mid - 4, value, anchor);
    if (kind == EARNED_RUNS) return PlayerData::Draw_pitcher_deffenceRate(g, x, mid - 4, value, anchor);
    DrawNumber(g, static_cast<int>(value), x, mid, anchor);
}

// Innings are worked out after the switch from the outs, three to an inning, with the rest
// dropped: 20 outs give 6. A kind without a case of its own would end up there too.
float Record::Of(const PlayerData& student, Kind kind) {
    constexpr int OUTS_PER_INNING = 3;
    switch (kind) {
        case AVERAGE: return student.Get_batter_battingRate();
        case EARNED_RUNS: return student.Get_pitcher_deffenceRate();
        case HOME_RUNS: return student.Get_allRecord(PlayerData::ALLRECORD_BATTER_HOMERUNNUM);
        case RUNS: return student.Get_allRecord(PlayerData::ALLRECORD_BATTER_GETSCORE);
        case WINS: return student.Get_allRecord(PlayerData::ALLRECORD_PITCHER_WINNUM);
        case LOSSES: return student.Get_allRecord(PlayerData::ALLRECORD_PITCHER_LOSENUM);
        case STRIKEOUTS: return student.Get_allRecord(PlayerData::ALLRECORD_PITCHER_STRIKE3OUTNUM);
        case WALKS: return student.Get_allRecord(PlayerData::ALLRECORD_PITCHER_FOURBALLNUM);
        case INNINGS: break;
    }
    const int wholeInnings = student.Get_allRecord(PlayerData::ALLRECORD_PITCHER_OUTNUM) / OUTS_PER_INNING;
    return wholeInnings;
}

// The top score has a drawing call of its own that takes no number, and anything above it is shown
// the same way. A score equal to TESTRESULT_REDSCORE still gets the normal digits; the warning
// ones begin just below it.
void DrawTestScore(Graphics& g, int score, int right, int mid) {
    AppData& apdat = AppData::GetInstance();
    if (score >= PlayerData::TESTRESULT_MAXSCORE)
        return apdat.Draw_scoreValue_100(g, right, mid - 5, DIGITS_NORMAL, RIGHT);
    apdat.Draw_scoreValue(g, right, mid - 5, score,
                          score < PlayerData::TESTRESULT_REDSCORE ? DIGITS_WARNING : DIGITS_NORMAL, RIGHT);
}

// The plate grows to the left and keeps its right end at ox + 44. A text 27 wide needs 27 + 23 =
// 50, so the plate begins at ox - 6. The text starts 19 pixels in, which leaves 4 free behind it.
void Draw_homeworkMark(Graphics& g, int ox, int oy) {
    constexpr int NARROWEST = 44;
    const Pen pen{.color = WHITE, .room = 30};
    const int width = std::max(NARROWEST, WidthOf(g, "宿題", pen) + 23);
    const int left = ox + NARROWEST - width;
    // The caption is left empty because the words are written separately, to the right of the
    // mark.
    DrawCategory(g, "", left, oy + 7, width);
    GamePack().DrawSeb(g, left + 4, oy, RESRODOVOVI_SEB_HOMEWORK_MARK, 0);
    Write(g, "宿題", left + 19, oy + 7, pen);
}

// The band goes first, as it would cover the rest. The short name may take 23 pixels from x + 17,
// which ends it where the level begins, at x + 40.
void DrawStudyLevel(Graphics& g, int x, int mid) {
    constexpr int STUDY = UserData::RESEARCHP_STUDY;
    DrawBand(g, {x, mid - 8, 70, 17});
    DrawIcon(g, SubForm::ICON_RESEARCH_EXISTBACK, STUDY, x + 1, mid);
    Write(g, UserData::RESEARCHP_NAME_SHORT[STUDY], x + 17, mid, {.color = WHITE, .room = 23});
    DrawLevel(g, UserData::GetInstance().Get_researchSchoolPoint_lv(STUDY), x + 40, mid);
}

}  // namespace game::player_kit
