/*
 * Gathers a crowd round a point on the ground and lets it throw the coach. The constructor deals
 * out roles, goals, starts and waiting counts once, then sorts the figures by distance from the
 * centre; the per-frame calls work from those values. Run moves each figure from start to goal,
 * and HasGathered tells when the last one has arrived. Celebrate then derives the toss from a
 * frame number alone, so it relies on Run having brought everybody to their goals. Draw paints a
 * sorted copy and leaves the figures as they are.
 */
#include "game/subwindow/match/victory_crowd.h"

#include <algorithm>

#include "game/state/tournaments/list_order.h"
#include "game/subwindow/match/facing.h"

namespace game {
namespace {

using namespace match_kit;

constexpr int GROUND_Y = 191;
// Index of the manager before the figures are sorted. It lies past the nine places of the ring,
// and in a small club he goes to the end of the list instead, so he always lands in the crowd:
// with 3 members he has index 4, while the ring takes 0 to 3.
constexpr int MANAGER_PLACE = 10;
constexpr int COACH_DELAY = 10;

// An offset from the crowd's centre, with y growing downwards, and the direction to face on
// arrival.
struct RingPlace {
    float x, y;
    int direct;
};

/// The coach, then an ellipse of eight who face him.
constexpr Array<RingPlace, 9> RING = {{0, 0, Player::DIRECT_DOWN_RIGHT},
                                      {0, -13.6f, Player::DIRECT_DOWN},
                                      {12.056738f, -9.6453905f, Player::DIRECT_DOWN_LEFT},
                                      {17, 0, Player::DIRECT_LEFT},
                                      {12.056738f, 9.6453905f, Player::DIRECT_UP_LEFT},
                                      {0, 13.6f, Player::DIRECT_UP},
                                      {-12.056738f, 9.6453905f, Player::DIRECT_UP_RIGHT},
                                      {-17, 0, Player::DIRECT_RIGHT},
                                      {-12.056738f, -9.6453905f, Player::DIRECT_DOWN_RIGHT}};

// One toss: the wait before it, the coach's flight, and the shorter jump of the others.
constexpr int FIRST_WAIT = 5;
constexpr int JUMPTIME = 15;
constexpr int JUMPHEIGHT = 25;
// The others leave the ground in the same frame as the coach and are done after 15 - 5 = 10
// frames, 5 before him.
constexpr int SIDE_JUMPTIME = JUMPTIME - FIRST_WAIT;
constexpr int SIDE_JUMPHEIGHT = JUMPHEIGHT * 30 / 100;
constexpr int SHOULDER_HEIGHT = 4;

/// The ground that the crowd spreads over, as a grid; it grows with the club.
struct CrowdArea {
    // Width and height are rounded down to even numbers, 79 to 78 for instance, so that halving
    // them for the corner and in TakenCells loses nothing.
    CrowdArea(Point center, int memberNum)
        : width(Grown(memberNum, 78, 130) / 2 * 2),
          height(Grown(memberNum, 42, 70) / 2 * 2),
          cells(Grown(memberNum, 8, 20)),
          corner{center.x - width / 2, center.y - height / 2} {}

    static int Grown(int memberNum, int least, int most) {
        return GameUtil::RateConvert(memberNum, 9, 48, least, most, true);
    }

    /// The cells under the ring, and a block in the middle.
    Vector<Point> TakenCells() const {
        constexpr int REACH = 2;
        // Turns an offset from the centre into a column or row. With a span of 78 and 8 cells,
        // offset 17 gives 8 * (17 + 39) / 78 = 5.7, so cell 5, and offset 0 gives the middle cell
        // 4.
        const auto cellOf = [this](float offset, int span) {
            return static_cast<int>(std::clamp<float>(cells * (offset + span / 2) / span, 0, cells));
        };
        Vector<Point> taken;
        for (const RingPlace& place : RING) taken.Add({cellOf(place.x, width), cellOf(place.y, height)});
        // The block alone would not cover the ring: with a height of 42 and 8 cells it spans rows
        // 2 to 6, but the place at -13.6 falls in row 1. A cell may be listed twice, since the
        // coach stands in the middle of the block.
        for (int column = -REACH; column <= REACH; ++column) {
            for (int row = -REACH; row <= REACH; ++row) taken.Add({cells / 2 + column, cells / 2 + row});
        }
        return taken;
    }

    // Cells are numbered row by row. Multiplying before dividing keeps the grid even: for cell 11
    // of an 8 by 8 grid on 78 by 42, column 3 starts at 78 * 3 / 8 = 29 and row 1 at 42 / 8 = 5.
    Point CornerOf(int cell) const {
        return {corner.x + width * (cell % cells) / cells, corner.y + height * (cell / cells) / cells};
    }

    // Declared before corner because its initialiser reads them, and members are initialised in
    // the order of declaration.
    const int width, height, cells;
    const Point corner;
};

// Translates a pose family of the players into the staff's own animations; a family without a
// counterpart here falls back to running.
int StaffPose(int family) {
    if (family == CharaAnimeData::CHARAANIME_OFFSETID_04_CARRY_SHOULDER)
        return Player::SEB_CHARA_CARRYSMB_ONSHOULDER;
    return family == CHEER ? Player::SEB_CHARA_CHEER : Player::SEB_CHARA_RUN;
}

void DrawCelebrant(Graphics& g, const VictoryCrowd::Figure& figure) {
    UserData& udat = UserData::GetInstance();
    const int x = figure.at.x;
    const int y = figure.at.y + figure.rise;
    Pose pose = figure.pose;
    // The shadow ignores the rise, so it stays on the ground while the figure is in the air.
    Player::Draw_shadow(g, x, figure.at.y);
    switch (figure.who) {
        case VictoryCrowd::Who::COACH:
            udat.Draw_teacher(g, x, y, pose.direct, StaffPose(pose.family), pose.frame, pose.flag);
            break;
        case VictoryCrowd::Who::MANAGER:
            udat.Draw_manager(g, x, y, pose.direct, StaffPose(pose.family), pose.frame, pose.flag);
            break;
        case VictoryCrowd::Who::MEMBER:
            // Changes the local copy of the pose, not the figure's own.
            pose.flag |= FIGURE_WITHOUT_GEAR;
            DrawFigure(g, *figure.member, x, y, pose);
            break;
    }
    if (figure.shouts) SubForm::DrawFukidashi_height18(g, "ばんざーい", x, y - 40);
}

}  // namespace

// The order of insertion decides the roles: the coach must be first, and the members after him
// fill the ring.
VictoryCrowd::VictoryCrowd(const Vector<PlayerData*>& members, int centerX) : center_{centerX, GROUND_Y} {
    figures_.Add({.who = Who::COACH});
    for (PlayerData* member : members) figures_.Add({.member = member});
    figures_.InsertElementAt({.who = Who::MANAGER}, std::min(MANAGER_PLACE, figures_.Size()));
    AssignPlaces(members.Size());
    StaggerStarts();
}

void VictoryCrowd::AssignPlaces(int memberNum) {
    const CrowdArea area(center_, memberNum);
    // A club of fewer than eight leaves gaps in the ring.
    const int inRing = std::min(RING.Size(), memberNum + 1);
    // One free cell for each figure that is not in the ring. With 20 members there are 22 figures,
    // 9 of them in the ring, so 13 cells are asked for.
    const Vector<int> cells = GameUtil::Get_notOverLapPosList(area.TakenCells(), area.cells, area.cells,
                                                              figures_.Size() - inRing, 1);
    for (int i = 0; i < figures_.Size(); ++i) {
        Figure& figure = figures_[i];
        if (i < inRing) {
            figure.role = i == 0 ? Role::TOSSED : Role::RING;
            // The sum is cut to whole pixels: round a ground line of 191, the offsets -13.6 and
            // 13.6 give 177 and 204.
            figure.goal = {static_cast<int>(center_.x + RING[i].x), static_cast<int>(center_.y + RING[i].y)};
            figure.goalDirect = RING[i].direct;
        } else {
            AssignCrowdPlace(figure, area.CornerOf(cells[i - inRing]));
        }
        // Needs the goal set above, because the side to run in from depends on it.
        AssignStart(figure);
    }
}

void VictoryCrowd::AssignCrowdPlace(Figure& figure, Point cellCorner) const {
    constexpr int LOOKING_AWAY_PERCENT = 10;
    figure.goal.x = cellCorner.x + GameUtil::Random(6) - 3;
    figure.goal.y = cellCorner.y + GameUtil::Random(6) - 3;
    const int inward = Get_directFromPos(figure.goal, center_);
    const bool looksAway = GameUtil::Random(100) < LOOKING_AWAY_PERCENT;
    // Members may face any way inwards, or down when they look away. The manager, the only staff
    // in the crowd, keeps to directions up to DIRECT_UP_LEFT and otherwise takes the downward
    // diagonal that points to the centre.
    if (figure.who == Who::MEMBER) {
        figure.goalDirect = looksAway ? Player::DIRECT_DOWN : inward;
    } else if (!looksAway && inward <= Player::DIRECT_UP_LEFT) {
        figure.goalDirect = inward;
    } else {
        figure.goalDirect = figure.goal.x > center_.x ? Player::DIRECT_DOWN_LEFT : Player::DIRECT_DOWN_RIGHT;
    }
}

void VictoryCrowd::AssignStart(Figure& figure) const {
    const bool right = figure.goal.x > center_.x;
    const int nearness = GameUtil::Random(100);
    // One roll sets both coordinates, so starts lie along a slanted line: 0 gives 140 pixels from
    // the centre at y 210, 50 gives 115 at y 218, and 99 gives 90 at y 226.
    const int distance = 140 - nearness * 50 / 99;
    figure.start = {center_.x + (right ? distance : -distance), 210 + nearness * 16 / 99};
    figure.at = figure.start;
    figure.pose.direct = right ? Player::DIRECT_UP_LEFT : Player::DIRECT_UP_RIGHT;
    // At least 15, which matters because Run divides by it.
    figure.moveTime = 15 + GameUtil::Random(100) * 10 / 99;
}

void VictoryCrowd::StaggerStarts() {
    constexpr int HESITATION_PERCENT = 30;
    const auto distance = [this](const Figure& figure) {
        const int dx = figure.goal.x - center_.x, dy = figure.goal.y - center_.y;
        return dx * dx + dy * dy;
    };
    // From here on the index no longer tells who is in the ring; only the role does. The coach's
    // goal is the centre itself, at distance 0, so he comes first.
    ExchangeSort(figures_, [&](const Figure& a, const Figure& b) { return distance(a) < distance(b); });
    int delay = 0;
    // The delay never shrinks, so nobody sets off before a figure nearer the centre, the coach
    // aside. Rolls of 10, 80, 25 and 50 give the counts 0, -1, -1 and -2.
    for (Figure& figure : figures_) {
        figure.moveCnt = -delay;
        if (GameUtil::Random(100) < HESITATION_PERCENT) ++delay;
    }
    figures_[0].moveCnt -= COACH_DELAY;
}

// Keeps position and direction but drops the glad face, so it serves both before the run and after
// it.
void VictoryCrowd::Stand() {
    for (Figure& figure : figures_) figure.pose = {RUN, figure.pose.direct, 0, 0};
}

void VictoryCrowd::Run() {
    for (Figure& figure : figures_) {
        if (++figure.moveCnt < 0) continue;
        // The count goes on rising after arrival, so it is capped to hold the figure at its goal.
        // Each position is worked out afresh from the start, and rounding does not add up: from
        // 260 to 137, 5 frames of 15 give 260 - 41 = 219.
        const int count = std::min(figure.moveCnt, figure.moveTime);
        const auto along = [&](int from, int to) { return from + (to - from) * count / figure.moveTime; };
        figure.at = {along(figure.start.x, figure.goal.x), along(figure.start.y, figure.goal.y)};
        figure.pose = count < figure.moveTime ? Pose{RUN, Get_directFromPos(figure.start, figure.goal),
                                                     StrideFrame(count), Player::FLAG_FACE_GLAD}
                                              : Pose{RUN, figure.goalDirect, 0, Player::FLAG_FACE_GLAD};
    }
}

void VictoryCrowd::Celebrate(int frame, bool coachShouts) {
    // Runs from -5 to 19 within each toss. Frame 30 is 30 % 25 - 5 = 0, the moment of lift-off;
    // the coach flies until 14, the others jump until 9.
    const int sinceToss = frame % TOSS_TIME - FIRST_WAIT;
    const bool flying = sinceToss >= 0 && sinceToss < JUMPTIME;
    const bool jumping = sinceToss >= 0 && sinceToss < SIDE_JUMPTIME;
    for (Figure& figure : figures_) {
        const auto posed = [&](int family, int poseFrame) {
            figure.pose = {family, figure.goalDirect, poseFrame, Player::FLAG_FACE_GLAD};
        };
        switch (figure.role) {
            case Role::TOSSED:
                // The bool serves as the frame number, 0 while he is held and 1 in flight.
                posed(CharaAnimeData::CHARAANIME_OFFSETID_04_CARRY_SHOULDER, flying);
                figure.rise = HopOffset(JUMPHEIGHT, JUMPTIME, sinceToss) - SHOULDER_HEIGHT;
                figure.shouts = flying && coachShouts;
                break;
            // The ring leaves rise alone, so these eight stay on the ground and only change pose.
            case Role::RING: posed(jumping ? CHEER : CharaAnimeData::CHARAANIME_OFFSETID_06_YO, 1); break;
            case Role::CROWD:
                posed(CHEER, jumping);
                figure.rise = HopOffset(SIDE_JUMPHEIGHT, SIDE_JUMPTIME, sinceToss);
                break;
        }
    }
}

bool VictoryCrowd::HasGathered() const {
    // The same limit at which Run puts a figure on its goal. The list is never empty, as coach and
    // manager are always in it.
    return std::ranges::all_of(figures_,
                               [](const Figure& figure) { return figure.moveCnt >= figure.moveTime; });
}

void VictoryCrowd::Draw(Graphics& g) const {
    Vector<Figure> farToNear = figures_;
    // Sorting by the ground position, not the risen one, keeps the coach behind the front of the
    // ring while he flies. A stable sort keeps figures of equal y in the same order from frame to
    // frame.
    std::ranges::stable_sort(farToNear, {}, [](const Figure& figure) { return figure.at.y; });
    for (const Figure& figure : farToNear) DrawCelebrant(g, figure);
}

}  // namespace game
