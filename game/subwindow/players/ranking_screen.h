#pragma once
// A semester's ranking of club members. A row opens the member's card, and only the button closes the screen.

#include <functional>

#include "game/subwindow/players/student_marks.h"

namespace game {

class RankingScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    void Update() final;

protected:
    struct Entry {
        PlayerData* member;
        int rank = 0;
    };

    static constexpr Point SIZE{300, 192};
    static constexpr player_kit::ListLayout LIST{.x = 9, .y = 39, .width = 274};
    static constexpr int HEADER = 28;
    static constexpr int RANK_END = 58;
    static constexpr int NAME_X = 80;
    static constexpr int PODIUM = 3;

    /// Highest first; equal keys share a rank, and no rank is skipped.
    void Rank(Vector<PlayerData*> members, const std::function<float(const PlayerData*)>& key);
    /// The button was pressed; the screen closes afterwards.
    virtual void Confirm() = 0;

    /// The box, the header of the ranks and the button.
    void DrawFrame(Graphics& g) const;
    /// With an arrow when it differs from the one kept in the member's cell `lastRank`.
    static void DrawRank(Graphics& g, const Entry& entry, int lastRank, int mid);
    void DrawMember(Graphics& g, PlayerData& member, player_kit::Mood mood, int nameRoom, int mid) const;

    Vector<Entry> entries_;
};

}  // namespace game
