// The club after a won final: the coach, a ring of eight who toss him, and everybody else round them.
#pragma once

#include "game/subwindow/match/match_kit.h"

namespace game {

class VictoryCrowd {
public:
    /// Frames of one toss.
    static constexpr int TOSS_TIME = 25;

    enum class Who { COACH, MANAGER, MEMBER };
    enum class Role { TOSSED, RING, CROWD };

    struct Figure {
        Who who = Who::MEMBER;
        PlayerData* member = nullptr;
        Role role = Role::CROWD;
        Point at{};
        Point start{};
        Point goal{};
        int goalDirect = 0;
        int moveTime = 0;
        /// Negative while the figure waits to start.
        int moveCnt = 0;
        match_kit::Pose pose{};
        int rise = 0;
        bool shouts = false;
    };

    /// Gives everybody a place round `centerX`, and a corner to run in from.
    VictoryCrowd(const Vector<PlayerData*>& members, int centerX);

    // One of these three each frame
    void Stand();
    void Run();
    /// `frame` counts from the first toss.
    void Celebrate(int frame, bool coachShouts);

    bool HasGathered() const;
    void Draw(Graphics& g) const;
    /// Nearest the centre first, in the order they set off.
    const Vector<Figure>& Figures() const { return figures_; }

private:
    void AssignPlaces(int memberNum);
    void AssignCrowdPlace(Figure& figure, Point cellCorner) const;
    void AssignStart(Figure& figure) const;
    void StaggerStarts();

    const Point center_;
    Vector<Figure> figures_;
};

}  // namespace game
