// Shows the prize for a won practice match or final. It is paid later, when the tournament is closed.
#include "game/state/facilities/item_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/subwindow/match/match_day.h"
#include "game/subwindow/match/match_screens.h"

namespace game {
namespace {

using namespace match_kit;

// The values index ANIME_FM_MATCHBONUS_TIME and are walked through in this order by Phase::Next,
// so a new state needs its length at the same place.
enum State { ANIME_FM_MATCHBONUS_00_WAIT, ANIME_FM_MATCHBONUS_01_EFFWAIT, ANIME_FM_MATCHBONUS_02_WAIT };
// Used as an index into ROW_LABELS and as a multiplier for the row's position and its delay.
enum Row { MONEY_ROW, ITEM_ROW };

constexpr Array<int, 3> ANIME_FM_MATCHBONUS_TIME = {10, 14, 10};
constexpr int ANIME_FM_MATCHBONUS_EFF_START = 1;
constexpr int ANIME_FM_MATCHBONUS_EFF_WAIT = 3;
constexpr Array<const char*, 2> ROW_LABELS = {"賞金", "賞品"};
constexpr int MEMBERS_SHOWN = 3;

// Gives 153 for the money and 170 for the item. The lower rule then lies at 182, inside the card,
// which ends at 62 + 132 = 194.
int RowTop(int row) {
    return 153 + 17 * row;
}

// The money appears at count 1, the first update of its state, and the item at 4. A frame later
// than the state's 14 would never be reached, and that row's sparkle would be lost.
int RevealFrame(int row) {
    return ANIME_FM_MATCHBONUS_EFF_START + ANIME_FM_MATCHBONUS_EFF_WAIT * row;
}

// Steps through three timed states, 10 + 14 + 10 updates if nobody taps, and then waits in the
// last one for a press. Update alone moves phase_, and Draw derives from it which prizes are
// visible and whether the winners cheer.
class MatchPrizeScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    // Drawn by lot once and kept, since a new choice on each frame would make the students
    // flicker.
    void Init() override { members_ = SubForm::Get_randomPlayerDataList(1, MEMBERS_SHOWN); }

    void Update() override {
        ++phase_.count;
        for (const int row : {MONEY_ROW, ITEM_ROW}) {
            // Compares for equality, so each sparkle starts on one update only. A tap that cuts
            // the state short skips those still to come, but the prizes show all the same, because
            // IsRevealed is true for both rows in the last state.
            if (phase_.state == ANIME_FM_MATCHBONUS_01_EFFWAIT && phase_.count == RevealFrame(row)) {
                SubForm::AddEffectAnime(AppData::EFID_WIN_KIRAN_EFF03, ViewCenter() + 30, RowTop(row) + 4, 0,
                                        0);
            }
        }
        // A press that ends the last wait also goes on, so that one tap is enough.
        const bool pressed = DecidePressed();
        // Jumps to the state's end, so Overtime becomes 0 and the code below acts in the same
        // update. A tap at count 4 of the first wait sets 10 and moves straight on to the
        // sparkles.
        if (Overtime() < 0 && pressed) phase_.count = ANIME_FM_MATCHBONUS_TIME[phase_.state];
        if (Overtime() < 0) return;
        if (phase_.state != ANIME_FM_MATCHBONUS_02_WAIT) {
            phase_.Next();
        } else if (pressed) {
            ReplaceWindow(form_, SubForm::TYPE_FINISHMATCH_04_EXP);
        }
    }

    void Draw(Graphics& g) override {
        const int cx = ViewCenter();
        // Begins when the last wait is over. Update keeps counting in that state, so from here on
        // Overtime serves as the clock of the cheering and of the cursor.
        const bool celebrating = phase_.state == ANIME_FM_MATCHBONUS_02_WAIT && Overtime() >= 0;
        DrawResultBackdrop(g);
        DrawBonusCard(g, MatchTournament().Get_winMatch_titleStr());
        SubForm::Draw_trophy(g, cx, 121, MatchTournament().trophy_);
        DrawWinners(g, cx, celebrating);
        DrawPrizes(g, cx);
        if (celebrating) SubForm::Draw_btmCursor(g, cx + 89, 184, Overtime());
        AddTapToDecide();
    }

private:
    /// Frames since the state's end; negative before it.
    int Overtime() const { return phase_.count - ANIME_FM_MATCHBONUS_TIME[phase_.state]; }

    bool IsRevealed(int row) const {
        return phase_.state == ANIME_FM_MATCHBONUS_02_WAIT ||
               (phase_.state == ANIME_FM_MATCHBONUS_01_EFFWAIT && phase_.count >= RevealFrame(row));
    }

    void DrawWinners(Graphics& g, int cx, bool celebrating) const {
        constexpr int GROUND_Y = 126;
        // Holds the figures on their first frame until the celebration, which then starts from
        // frame 0.
        const int count = celebrating ? Overtime() : 0;
        const Pose pose{.family = CHEER,
                        .frame = GestureFrame(count),
                        .flag = FIGURE_WITHOUT_GEAR | (celebrating ? Player::FLAG_FACE_GLAD : 0)};
        for (int i = 0; i < members_.Size(); ++i)
            DrawOnGround(g, *members_[i], cx - 67 + 18 * i, GROUND_Y, pose);
        const int staffPose = celebrating ? Player::SEB_CHARA_APPLAUSE : Player::SEB_CHARA_CHEER;
        SubForm::Draw_windowChara(g, SubForm::WINDOWCHARA_SECRETARY, staffPose, Player::DIRECT_DOWN_LEFT,
                                  count, cx + 42, GROUND_Y);
        SubForm::Draw_windowChara(g, SubForm::WINDOWCHARA_PRESIDENT, staffPose, Player::DIRECT_DOWN_LEFT,
                                  count, cx + 60, GROUND_Y);
    }

    void DrawPrizes(Graphics& g, int cx) const {
        const TournamentData& tournament = MatchTournament();
        for (const int row : {MONEY_ROW, ITEM_ROW}) {
            DrawBonusRow(g, RowTop(row));
            DrawText(g, ROW_LABELS[row], cx - 67, RowTop(row) + 2,
                     {WHITE, OpaqueColor(103, 88, 1), 9, 50, CENTER});
        }
        if (IsRevealed(MONEY_ROW)) {
            apdat_.Draw_money(g, cx + 30, RowTop(MONEY_ROW), tournament.prize_[TournamentData::PRIZE_VICTORY],
                              DIGITS_NORMAL, CENTER);
        }
        const int itemId = tournament.Get_prizeItemDataId();
        // An id of -1 means no item is given: the row keeps its label but stays empty, and the id
        // must not reach itemData_ as an index.
        if (IsRevealed(ITEM_ROW) && itemId != -1) {
            SubForm::Draw_icon(g, cx - 31, RowTop(ITEM_ROW) - 2, SubForm::ICON_ITEMDATA, itemId);
            DrawText(g, apdat_.itemData_[itemId].name_, cx + 30, RowTop(ITEM_ROW) + 1,
                     {.size = 9, .fit = 88, .anchor = CENTER});
        }
    }

    Vector<PlayerData*> members_;
    // Starts at state 0 and count 0, the first wait, without any help from Init.
    Phase phase_;
};

}  // namespace

std::unique_ptr<SubScreen> MakeMatchPrizeScreen(SubForm& form) {
    return std::make_unique<MatchPrizeScreen>(form);
}

}  // namespace game
