// Tells how a tournament match ended.

#include "framework/graphics/graphics.h"
#include "game/shell/app_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/subwindow/core/core_screens.h"
#include "game/subwindow/core/event_scene.h"

namespace game {
namespace {

// Shows a single scene about a finished match through EventScene, which does the updating and the
// drawing. Mood and Message both read form_.matchResult_ afresh on each call, so it has to be
// filled in before the screen first runs. The two must agree on what a result means, since one
// picks the scene and the other its words.
class MatchEventScreen : public EventScene {
public:
    using EventScene::EventScene;

    void Update() override { UpdateScene(Mood()); }

    void Draw(Graphics& g) override {
        DrawScene(g, Mood(), Message(), {155, 49, Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE});
    }

private:
    int Mood() const {
        // A draw counts as unhappy, just like a defeat.
        return form_.matchResult_.result == SubForm::MATCHRESULT_WON ? SubForm::EVENT_HAPPY
                                                                     : SubForm::EVENT_UNHAPPY;
    }

    std::string Message() const {
        const SubForm::MatchResult& match = form_.matchResult_;
        if (match.result == SubForm::MATCHRESULT_LOST) return SubForm::LT("試合に負けてしまいました…");
        if (match.result == SubForm::MATCHRESULT_DRAWN) return SubForm::LT("試合に引き分けてしまいました…");

        // Defeats and draws have returned by now, so tournamentId has to be a valid index only for
        // the remaining results.
        const TournamentData& tournament = apdat_.tournamentData_[match.tournamentId];
        if (!tournament.IsTournamentFormal())
            return SubForm::LT("<0>で<br>勝利しました!!", tournament.Get_name(false));
        // Rounds count from 0: with 4 rounds, winning round 2 reports that round as passed, and
        // winning round 3 reports the title.
        if (match.round != tournament.tournamentRoundNum_ - 1) {
            return SubForm::LT("<0>を<br>突破しました!!", tournament.Get_name(true, match.round));
        }
        return SubForm::LT("<0>で<br>優勝しました!!", tournament.Get_name(false));
    }
};

}  // namespace

std::unique_ptr<SubScreen> MakeMatchEventScreen(SubForm& form) {
    return std::make_unique<MatchEventScreen>(form);
}

}  // namespace game
