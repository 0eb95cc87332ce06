// The fans, support and fame that a visit to a sponsor has earned. value1_ is the feeling gained.
#include <algorithm>

#include "game/state/club/sponsor_data.h"
#include "game/subwindow/school/school_kit.h"
#include "game/subwindow/school/school_screens.h"
#include "game/subwindow/school/sponsor_negotiation.h"
#include "game/subwindow/school/sponsor_stage.h"
#include "game/world/game_util.h"

namespace game {
namespace {

using namespace school_kit;
using namespace sponsor_stage;

// The hop of an amount, and the frames from one hop to the next
constexpr int ANIME_SP_EFF_H = 8;
constexpr int ANIME_SP_EFF_TIME = 10;
// Shorter than the hop itself, so the next amount sets off while the one before is still in the
// air.
constexpr int ANIME_SP_EFF_WAIT = 6;

enum { STEP_OPENING, STEP_AMOUNTS, STEP_PAUSE, STEP_COUNT, STEP_CLOSING };
// The amounts step is 10 + 2 * 6 + 10 = 32 long: the third hop starts at 12 and ends at 22, which
// leaves 10 frames of rest.
constexpr Array<int, 5> ANIME_SP_MAIN = {10, ANIME_SP_EFF_TIME + 2 * ANIME_SP_EFF_WAIT + 10, 10, 20, 10};

constexpr Array<int, 3> VALUE_Y = {160, 177, 192};

// `before` and `after` serve the counting display, while `amount` is what Update adds to the
// club's value.
struct Reward {
    int paramId = 0;
    int before = 0;
    int after = 0;
    int amount = 0;
};

class SponsorRewardScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    // Rolled once, so that the figures shown are the ones handed over at the end. Signs has to
    // hold its final answer by now, which is why the opener stores the new feeling first.
    void Init() override {
        const auto base = SponsorNegotiation::BaseReward(sponsor_.xls_editEva_, form_.value1_, Signs());
        for (int k = 0; k < rewards_.Size(); ++k) {
            const int id = SponsorNegotiation::REWARD_PARAMS[k];
            const int cap = id == UserData::TEAMPARAMID_ASSIST ? udat_.Get_teamParamAssist_max() : INT32_MAX;
            const int before = std::min(udat_.Get_teamParam(id), cap);
            // The roll moves the base by -2 to 2, and at least 1 is earned: a base of 1 gives 1 to
            // 3.
            const int amount = std::max(base[k] + GameUtil::Random(5) - 2, 1);
            // Adds in 64 bits, because a value near the top of the int range could overflow before
            // the cap is applied.
            rewards_[k] = {id, before, static_cast<int>(std::min<int64_t>(int64_t{before} + amount, cap)),
                           amount};
        }
    }

    // The rewards are paid only when the scene has ended. The school's music then replaces the
    // track that the negotiation started.
    void Update() override {
        if (!clock_.Advance(DecidePressed())) return;
        for (const Reward& reward : rewards_) udat_.Add_teamParam(reward.paramId, reward.amount);
        udat_.Play_schoolBgm();
        form_.Pop();
    }

    void Draw(Graphics& g) override {
        DrawMeeting(g, sponsor_);
        DrawVisitors(g, GROUND_Y, Signs(), form_.frame_);
        DrawSpeech(g, Signs() ? "ありがとう!" : "また来てね", SponsorX(), BALLOON_Y);
        for (int k = 0; k < rewards_.Size(); ++k) DrawReward(g, k);
        DrawScenePrompt(g, clock_, 216, 204);
    }

private:
    // Judged by the stored feeling and not by value1_, as a small gain can be enough to fill it.
    bool Signs() const {
        return sponsor_.paramI_[SponsorData::PARAMI_FEELPT] >= SponsorNegotiation::FEELING_MAX;
    }

    void DrawReward(Graphics& g, int k) const {
        const Reward& reward = rewards_[k];
        const int y = 161 + 16 * k;
        DrawText(g, UserData::TEAMPARAMID_NAME[reward.paramId], 56, y);
        UserData::Draw_teamParam(g, 146, VALUE_Y[k], clock_.Blend(STEP_COUNT, reward.before, reward.after),
                                 RIGHT, reward.paramId, UserData::TEAMPARAM_DRAWTYPE_NOWVALUE);
        // Each row starts 6 frames after the one above: at count 8 the rows have 8, 2 and -4, so
        // the third isn't drawn yet. In later steps `t` stands at the end of the hop and the
        // amount rests.
        const int t = clock_.step == STEP_AMOUNTS ? clock_.count - ANIME_SP_EFF_WAIT * k : ANIME_SP_EFF_TIME;
        if (clock_.step >= STEP_AMOUNTS && t >= 0) {
            apdat_.Draw_plusValue(g, 164, y + HopOffset(ANIME_SP_EFF_H, ANIME_SP_EFF_TIME, t), reward.amount,
                                  DIGITS_NORMAL, LEFT);
        }
    }

    const SponsorData& sponsor_ = Require(form_.sponsorData_);
    Array<Reward, 3> rewards_;
    SceneClock clock_{ANIME_SP_MAIN};
};

}  // namespace

std::unique_ptr<SubScreen> MakeSponsorRewardScreen(SubForm& form) {
    return std::make_unique<SponsorRewardScreen>(form);
}

}  // namespace game
