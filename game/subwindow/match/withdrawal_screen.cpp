// Asks before the club withdraws from a match, which costs fans and forfeits the fee. Without a tournament it
// is about the club's next match.
#include "framework/graphics/text_layout.h"
#include "game/subwindow/core/dialog_screen.h"
#include "game/subwindow/match/match_screens.h"
#include "game/subwindow/match/tournament_kit.h"
#include "resources/rodovovi_event.h"

namespace game {
namespace {

using namespace match_kit;

constexpr int MEMBERS_SHOWN = 6;
// Index of the member who speaks up. With fewer than three members nobody does.
constexpr int PROTESTER = 2;

class WithdrawalScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    // With no entries there is nothing to withdraw from: the window closes at once, and
    // tournament_ stays null, which makes Draw skip its work.
    void Init() override {
        if (udat_.tournamentEntryList_.IsEmpty()) {
            form_.Pop();
            return;
        }
        // A tournament handed over by the form goes before the one of the next match.
        tournament_ = form_.tournamentData_ ? form_.tournamentData_ : udat_.Get_matchTournamentData();
        // Picked once, so the same faces stay for as long as the question is open.
        members_ = SubForm::Get_randomPlayerDataList(0, MEMBERS_SHOWN);
    }

    void Update() override {
        // Asked once and kept, because the answer is needed both for the withdrawal and for
        // closing.
        const bool decided = DecidePressed();
        if (decided && form_.select_ == DialogScreen::YES) Withdraw(Require(tournament_));
        // Any decision closes the window, but only YES changes something first.
        if (decided || BackPressed()) form_.Pop();
    }

    void Draw(Graphics& g) override {
        constexpr int GROUND_Y = 136, BUTTON_WIDTH = 73, BUTTON_Y = 201;
        if (!tournament_) return;
        apdat_.DrawWindow(g, 250, 191, 0, "大会を棄権する");
        DrawPictureCentered(g, EventPack(), RESRODOVOVIEVENT_IMG_BACK00, CENTER_X, 63);
        DrawStaff(g, 46, GROUND_Y);
        for (int i = 0; i < members_.Size(); ++i) {
            // Six members stand 18 apart, from 104 to 194; the one who protests is at 140.
            const int x = 104 + 18 * i;
            DrawOnGround(g, *members_[i], x, GROUND_Y,
                         {.direct = Player::DIRECT_DOWN_LEFT,
                          .flag = FIGURE_WITHOUT_GEAR | Player::FLAG_FACE_SURPRISE});
            if (i == PROTESTER) SubForm::DrawFukidashi(g, "そんな!", x, GROUND_Y - 36);
        }

        apdat_.DrawBox(g, 5, 150, 235, 194);
        {
            // The braces end the font's scope before the buttons are drawn.
            const FontScope font(g, 11);
            TextLayout::Draw(g, SubForm::LT("<0>を棄権しますか？", tournament_->Get_name(false)), 10, 152,
                             220, 40, BLACK, 4, CENTER | Graphics::ANCHOR_MIDDLE);
        }
        DrawChoice(g, form_, DialogScreen::YES, SubForm::SELECT_STRID_YES, 37, BUTTON_Y, BUTTON_WIDTH);
        DrawChoice(g, form_, DialogScreen::NO, SubForm::SELECT_STRID_NO, 130, BUTTON_Y, BUTTON_WIDTH);
    }

private:
    void Withdraw(TournamentData& tournament) {
        // Read before the entry is cancelled, so that the event's text and the loss below use the
        // same number.
        const int fansLost = tournament.Get_abstentionDecreFunNum();
        apdat_.ExecEvent(AppData::EVENT_TOURNAMENT_ABSTENTION, std::to_string(fansLost));
        udat_.CancelEntry_tournament(tournament, tournament.Get_entryInfo(TournamentData::ENTRYINFO_MONTH),
                                     tournament.Get_entryInfo(TournamentData::ENTRYINFO_HOUR));
        // Only a formal tournament has its join state reset; for others the cancelled entry is
        // enough.
        if (tournament.IsTournamentFormal()) {
            udat_.Change_tournamentJoinInfo_joinState(UserData::TOURNAMENTJOININFO_JOINSTATE_NONE, nullptr);
        }
        udat_.Add_teamParam(UserData::TEAMPARAMID_FAN, -fansLost);
        tournament.paramI_[TournamentData::PARAMI_THISYEAR_APSTENTION] = 1;
        // Leaves word in the form's result that the entries are no longer the same. Without a
        // withdrawal it is not touched.
        form_.result_ = ENTRIES_CHANGED;
    }

    /// Null when the club has entered nothing.
    TournamentData* tournament_ = nullptr;
    // May hold fewer than MEMBERS_SHOWN, so Draw goes by its size.
    Vector<PlayerData*> members_;
};

}  // namespace

std::unique_ptr<SubScreen> MakeWithdrawalScreen(SubForm& form) {
    return std::make_unique<WithdrawalScreen>(form);
}

}  // namespace game
