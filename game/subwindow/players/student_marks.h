#pragma once
// A student's figure, and the badges and figures that tables show beside it.

#include "game/subwindow/players/screen_kit.h"
#include "game/ui/loop_frame.h"

namespace game::player_kit {

struct Pose {
    int family = CharaAnimeData::CHARAANIME_OFFSETID_00_WALK;
    int frame = 0;
    /// Player::FLAG_ bits besides those that hide the gear.
    int flags = 0;
    int direction = Player::DIRECT_DOWN_RIGHT;
};

enum class Mood { PLEASED, NORMAL, DOWNCAST };

int SchoolYearOf(const PlayerData& student);

/// With a shadow.
void DrawStudent(Graphics& g, PlayerData& student, Point feet, const Pose& pose = {});
/// Shows only the head, 18 x 15, of the figure that `paint` stands at the point it is given.
void DrawHead(Graphics& g, int x, int mid, const Paint& paint);
void DrawFace(Graphics& g, PlayerData& student, int x, int mid, Mood mood = Mood::NORMAL, int count = 0);
/// Over the corner of a face; nothing for other members.
void DrawCaptainMark(Graphics& g, const PlayerData& student, int x, int mid);
/// The manager with a balloon, in the strip under a table.
void DrawManagerSpeech(Graphics& g, const std::string& text, int room);

void DrawSchoolYear(Graphics& g, int year, int x, int mid);
/// The place in the batting order and the position; 27 pixels wide.
void DrawLineUpPlace(Graphics& g, const PlayerData& student, int x, int mid);
void DrawStaminaMeter(Graphics& g, const PlayerData& student, int x, int mid);
/// The icon and the name.
void DrawPersonality(Graphics& g, const PlayerData& student, int x, int mid, const Pen& pen);
void DrawDormitoryName(Graphics& g, const PlayerData& student, int x, int mid, int room);

void DrawLevelLabel(Graphics& g, int lvParamIndex, int x, int mid);
/// The level, or a dash for a position never played.
void DrawLevelOf(Graphics& g, const PlayerData& student, int lvParamIndex, int right, int mid);
void DrawAptitude(Graphics& g, const PlayerData& student, int lvParamIndex, int x, int mid);
void DrawParamIcon(Graphics& g, int paramId, int center, int mid);
/// The value and its grade, or the pitch speed alone.
void DrawParam(Graphics& g, const PlayerData& student, int paramId, int right, int mid);
void DrawPitchSpeed(Graphics& g, int param, int right, int mid, int digits = DIGITS_WHITE);

/// A career figure with its caption.
struct Record {
    enum Kind { AVERAGE, HOME_RUNS, RUNS, EARNED_RUNS, WINS, LOSSES, INNINGS, STRIKEOUTS, WALKS };

    static int CaptionWidth(Kind kind);
    static void DrawCaption(Graphics& g, Kind kind, int x, int mid);
    static void DrawValue(Graphics& g, Kind kind, float value, int x, int mid, int anchor);
    static float Of(const PlayerData& student, Kind kind);
};

void DrawTestScore(Graphics& g, int score, int right, int mid);
/// The header of the homework column, which ends at `ox` + 44.
void Draw_homeworkMark(Graphics& g, int ox, int oy);
/// The school's study level on a plate 70 pixels wide.
void DrawStudyLevel(Graphics& g, int x, int mid);

}  // namespace game::player_kit
