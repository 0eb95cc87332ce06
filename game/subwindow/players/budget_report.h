#pragma once
// What the semester's budget review has to say: the sources of the money, and the principal's comment.

#include <string>

#include "framework/base/vector.h"
#include "game/forward.h"

namespace game {

struct BudgetReport {
    enum Source { BASE, PLAYERNUM, FAN, NAMEVALUE, TENANTNUM, SCHOOLPOINT, SPONSOR, WIN_TOURNAMENT };

    struct Row {
        Source source = BASE;
        /// Translated.
        std::string name;
        int value = 0;
        int amount = 0;
        /// Since the last review.
        int valueChange = 0;
        int amountChange = 0;
    };

    struct Comment {
        int priority = 0;
        std::string text;
        int pose = 0;
    };

    /// Recomputes the club's income, and takes the tournaments' report marks off.
    static BudgetReport Compile();

    Vector<Row> rows;
    Comment comment;
    /// The sponsor whose face stands for them all.
    int sponsorId = 0;
};

}  // namespace game
