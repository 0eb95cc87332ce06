#pragma once
// The rules of a visit to a sponsor: how its three attempts turn out, and what it earns the school.

#include "framework/base/array.h"
#include "game/state/club/club_constants.h"

namespace game {

struct SponsorNegotiation {
    /// The feeling at which a sponsor signs.
    static constexpr int FEELING_MAX = 100;

    enum { SPONSORANIME_RESULTTYPE_SUCCESS, SPONSORANIME_RESULTTYPE_NORMAL, SPONSORANIME_RESULTTYPE_FAIL };
    using ByOutcome = Array<int, 3>;

    static constexpr Array<const char*, 7> SPONSORANIME_ACT_STR = {
        "楽しさをアピール", "ｽﾎﾟｰﾂﾏﾝｼｯﾌﾟをアピール", "熱い魂を見せつける", "電話でしつこく頼む",
        "お手紙でお願い",   "素敵なお洋服ですね",    "おべっかを使う"};
    static constexpr Array<const char*, 3> SPONSORANIME_COMMENT = {"お願いです!", "いかがですか",
                                                                   "どうでしょう"};

    /// What the reward adds to.
    static constexpr Array<int, 3> REWARD_PARAMS = {ClubConstants::TEAMPARAMID_FAN,
                                                    ClubConstants::TEAMPARAMID_ASSIST,
                                                    ClubConstants::TEAMPARAMID_NAMEVALUE};

    struct Odds {
        ByOutcome weight;
        ByOutcome baseGain;
    };

    struct Attempt {
        int outcome = SPONSORANIME_RESULTTYPE_FAIL;
        int gain = 0;
        int feelingBefore = 0;
        int feelingAfter = 0;
        int act = 0;
        int comment = 0;
    };

    static Odds OddsOf(int fame, int difficulty);
    /// Decides all three attempts.
    SponsorNegotiation(int feeling, const Odds& odds);

    int FinalFeeling() const { return attempts[attempts.Size() - 1].feelingAfter; }
    const char* Verdict() const;

    /// By REWARD_PARAMS, before chance has its say.
    static Array<int, 3> BaseReward(int evaluation, int feelingGained, bool signs);

    Array<Attempt, 3> attempts;
};

}  // namespace game
