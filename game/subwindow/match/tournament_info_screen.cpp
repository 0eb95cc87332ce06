// A tournament or a practice match in detail: before entering it, or once entered. value1_ to value3_ are its
// month, its hour and its fee.
#include <algorithm>

#include "framework/graphics/text_layout.h"
#include "game/match/game_manager.h"
#include "game/state/facilities/item_data.h"
#include "game/state/tournaments/team_data.h"
#include "game/subwindow/match/match_screens.h"
#include "game/subwindow/match/tournament_kit.h"

namespace game {
namespace {

using namespace match_kit;

// Compared with form_.select_. MAIN_BUTTON enters the match from the offer window and merely
// closes the window of a match already entered.
enum Choice { MAIN_BUTTON, ENTRANT_LIST };

// Passed to Get_rankIndex for the first label. The labels after it count on from here, so row 0
// asks for -1 and row 3 for 2.
constexpr int OVERALL = -1;
/// From OVERALL on.
constexpr Array<const char*, 4> RANK_LABELS = {"総合", "打撃", "投手", "守備"};
constexpr Point PICTURE{10, 80};
constexpr Point PICTURE_SIZE{128, 50};

// The last two rounds are named before the first two, so a short tournament still ends in its
// final. Five rounds give １回戦, ２回戦, a blank, 準決勝 and 決勝戦; two rounds give only 準決勝 and 決勝戦.
const char* RoundName(int round, int rounds) {
    if (round == rounds - 1) return "決勝戦";
    if (round == rounds - 2) return "準決勝";
    if (round > 1) return "";
    return round == 0 ? "１回戦" : "２回戦";
}

void DrawRounds(Graphics& g, const TournamentData& tournament) {
    const int rounds = tournament.tournamentRoundNum_;
    // At least three rows are allowed for, which also keeps the divisor from being zero. The 48
    // pixels inside the frame give a pitch of 16 for up to three rounds and 9 for five; with fewer
    // than three, the bottom stays empty.
    const int pitch = (PICTURE_SIZE.y - 2) / std::max(rounds, 3);
    AppData::GetInstance().FillRect(g, PICTURE.x + 1, PICTURE.y + 1, PICTURE_SIZE.x - 2, PICTURE_SIZE.y - 2,
                                    Graphics::GetColorOfRGB(255, 255, 255, 204));
    for (int round = 0; round < rounds; ++round) {
        const int type = tournament.tournamentInningNumType_;
        // Used below as an index, 0 or 1, into the innings labels. Under SHORT_NOTLAST only the
        // final is a nine-inning game.
        const bool nineInnings =
            type == TournamentData::TOURNAMENT_INNINGNUM_TYPE_ALL9 ||
            (type == TournamentData::TOURNAMENT_INNINGNUM_TYPE_SHORT_NOTLAST && round == rounds - 1);
        // Centres a 6-pixel line in its pitch: with a pitch of 16 the first row stands 5 pixels
        // below the picture's top, with a pitch of 9 only 1.
        const int y = PICTURE.y + (pitch - 6) / 2 + pitch * round;
        DrawText(g, RoundName(round, rounds), 49, y, {.color = AppData::COLOR_BLUE, .size = 9, .fit = 37});
        DrawText(g, GameManager::GAME_INNING_SHORT_STR2[nineInnings], 134, y,
                 {.size = 9, .fit = 46, .anchor = RIGHT});
    }
}

void DrawPrizes(Graphics& g, const TournamentData& tournament) {
    AppData& apdat = AppData::GetInstance();
    const int itemId = tournament.Get_prizeItemDataId();
    // An item id of -1 means a prize of money alone. Its line then moves down 8 pixels, towards
    // the middle of the space that two lines would fill.
    const int y = itemId == -1 ? 139 : 131;
    SubForm::Draw_editCategory(g, 10, y, "賞金", 42);
    apdat.Draw_money(g, 136, y + 3, tournament.prize_[TournamentData::PRIZE_VICTORY], DIGITS_NORMAL, RIGHT);
    // Must come before the item is drawn, since -1 is no index into itemData_.
    if (itemId == -1) return;
    SubForm::Draw_editCategory(g, 10, y + 15, "賞品", 42);
    SubForm::Draw_icon(g, 54, y + 14, SubForm::ICON_ITEMDATA, itemId);
    DrawText(g, apdat.itemData_[itemId].name_, 72, y + 18, {.size = 9, .fit = 68});
}

// Rows are 20 pixels apart from y 81, so the four rows of a practice opponent start at 81, 101,
// 121 and 141.
void DrawRankRow(Graphics& g, const std::string& label, int rank, int row) {
    const int y = 81 + 20 * row;
    AppData::GetInstance().FillRect(g, 146, y + 14, 82, 1, OpaqueColor(45, 73, 166));
    SubForm::Draw_editCategory(g, 144, y, label, 54);
    DrawRank(g, rank, 207, y);
}

class TournamentInfoScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    // Takes the withdrawal label off the soft keys for an entered match when the first challenger
    // match has neither a win nor a loss recorded, or when the tournament is compulsory. In other
    // cases the labels are left as they were set for this window.
    void Init() override {
        const auto& firstMatch = Require(TournamentData::data_challenger_first).paramI_;
        const bool hasPlayed = firstMatch[TournamentData::PARAMI_MATCH_WINNUM] != 0 ||
                               firstMatch[TournamentData::PARAMI_MATCH_LOSENUM] != 0;
        if (IsEntered() && (!hasPlayed || IsCompulsory(tournament_))) {
            form_.SetSoftLabel(AppData::softLabels_[AppData::SOFT_NONE],
                               AppData::softLabels_[AppData::SOFT_MODORU]);
        }
    }

    // Looks first at what the withdrawal window left behind. If that changed the entries, this
    // window closes at once, because it describes an entry that no longer stands. Otherwise at
    // most one of the three actions runs in a frame, with the decide key ahead of back and back
    // ahead of withdrawal.
    void Update() override {
        if (TakeEntriesChanged(withdrawal_)) {
            form_.Pop();
            return;
        }
        DrawAllForms();
        if (DecidePressed()) {
            Decide();
        } else if (BackPressed()) {
            form_.Pop();
        } else if (apdat_.IsPushSoftLabel(AppData::SOFT_ABSTENTION)) {
            // Kept so that a later Update can read the window's result_ through
            // TakeEntriesChanged.
            withdrawal_ = OpenWindow(form_, SubForm::TYPE_TOURNAMENT_ABSTENTION, &tournament_);
        }
    }

    void Draw(Graphics& g) override {
        apdat_.DrawWindow(g, 230, 184, 0, "大会情報");
        DrawTopLine(g);
        DrawArt(g, RESRODOVOVI_IMG_TOURNAMENT_INFO_BACK, PICTURE.x, PICTURE.y);
        tournament_.IsTournamentFormal() ? DrawBracket(g) : DrawOpponent(g);
        // Has to follow the bracket: DrawRounds whitens the whole inside of the picture and would
        // cover this strip and the month on it. The round names start at x 49, to the right of
        // both.
        DrawWide(g, RESRODOVOVI_IMG_EDIT_ORDER_BACK_LIT, PICTURE.x + 2, PICTURE.y + 2, 34, 3);
        DrawMonth(g, form_.value1_, PICTURE.x + 19, PICTURE.y + 10);
        DrawPrizes(g, tournament_);
        DrawExplanation(g);
        DrawMoneyBar(g, &tournament_, form_.value3_, 10, 184, 220);
        DrawButtons(g);
    }

private:
    bool IsEntered() const { return form_.type_ == SubForm::TYPE_TOURNAMENT_INFO_CONFIRM; }

    // The entrant list is tested first because it is reached from both kinds of window. What
    // remains is the main button, which closes an entered match and enters one on offer.
    void Decide() {
        if (form_.select_ == ENTRANT_LIST) {
            OpenWindow(form_, SubForm::TYPE_TOURNAMENT_ENEMYLIST, &tournament_);
        } else if (IsEntered()) {
            form_.Pop();
        } else {
            Enter(form_.value1_, form_.value2_, form_.value3_);
        }
    }

    // Each refusal comes before anything is changed, so a failed entry costs nothing and leaves
    // the window open. The test for an earlier entry precedes the one for money, so that a club
    // already entered is told so even when it could not pay again.
    void Enter(int month, int hour, int fee) {
        if (udat_.IsAlreadyEntry_tournament(tournament_, month)) {
            apdat_.ExecEvent(AppData::EVENT_TOURNAMENT_ENTRY_ALREADY, tournament_.Get_name(false));
            return;
        }
        if (!apdat_.ChPayMoney(fee)) {
            apdat_.ExecEvent(AppData::EVENT_NOT_ENOUGH_MONEY);
            return;
        }
        // ChPayMoney above only asks whether the fee can be met; the money goes here. BookEntry
        // receives the fee to record it with the entry and does not charge it.
        apdat_.SubMoney(fee, UserData::RECORD_ID_TOURNAMENT);
        tournament_.Proc_startTournamentBattle();
        BookEntry(tournament_, month, hour, fee);
        apdat_.ExecEvent(AppData::EVENT_TOURNAMENT_ENTRY, tournament_.Get_name(false));
        // Must be set before the window closes: the screen that opened it reads result_ to learn
        // that its list is out of date.
        form_.result_ = ENTRIES_CHANGED;
        form_.Pop();
    }

    // A formal tournament shows its own name, a practice match that of the opposing team. The team
    // is required only in the second case, so a formal tournament may have none.
    void DrawTopLine(Graphics& g) const {
        const std::string name = tournament_.IsTournamentFormal()
                                     ? tournament_.Get_name(false)
                                     : Require(tournament_.Get_matchTeamData()).Get_name();
        DrawPanel(g, RESRODOVOVI_IMG_EDIT_CARD_BLUE, 8, 60, 224, 20);
        DrawArea(g, tournament_.Get_belongArea(), 11, 62);
        DrawText(g, name, 43, 64, {WHITE, NAME_SHADOW, 11, 130});
        DrawHour(g, form_.value2_, 176, 65);
    }

    // A formal tournament has a single rank row, which leaves the rest of the right side to the
    // figure and its speech bubble.
    void DrawBracket(Graphics& g) const {
        DrawRounds(g, tournament_);
        DrawRankRow(g, "ｸﾞﾚｰﾄﾞ", tournament_.Get_rankIndex(OVERALL), 0);
        SubForm::Draw_windowChara(g, SubForm::WINDOWCHARA_ASSOCIATION, SubForm::WINDOWCHARA_SEB_TATI, 1,
                                  form_.frame_, 186, 156);
        SubForm::DrawFukidashi(g, "頑張るのじゃ", 186, 118);
    }

    void DrawOpponent(Graphics& g) const {
        for (int i = 0; i < 3; ++i) {
            DrawRival(g, Require(tournament_.Get_matchTeamData()), i, 62 + 22 * i, 124,
                      Player::DIRECT_DOWN_LEFT);
        }
        // Row 0 asks for OVERALL, and rows 1 to 3 for indexes 0 to 2, in the order of RANK_LABELS.
        for (int row = 0; row < RANK_LABELS.Size(); ++row) {
            DrawRankRow(g, RANK_LABELS[row], tournament_.Get_rankIndex(OVERALL + row), row);
        }
    }

    void DrawExplanation(Graphics& g) const {
        constexpr int X = 10, Y = 162, WIDTH = 220, HEIGHT = 21;
        apdat_.FillRect(g, X, Y, WIDTH, HEIGHT, OpaqueColor(48, 204, 246));
        // A text too long for one line gets two in a smaller font.
        const FontScope font(g, TextWidth(g, tournament_.explain_, {}) < WIDTH - 4 ? 11 : 9);
        // Draws in the font chosen just above, which is why that scope has to live until the end
        // of the method. The width was measured before the scope took hold, with the default text
        // style.
        TextLayout::Draw(g, tournament_.explain_, X + 2, Y, WIDTH - 4, HEIGHT, BLACK, 1,
                         CENTER | Graphics::ANCHOR_MIDDLE);
    }

    // A practice match has no entrant list, so its one button stands in the middle. Otherwise the
    // list is on the left and the main button on the right, although MAIN_BUTTON is the lower
    // value.
    void DrawButtons(Graphics& g) const {
        constexpr int WIDTH = 96, Y = 202;
        const int label = IsEntered() ? SubForm::SELECT_STRID_ROGER : SubForm::SELECT_STRID_TOURNAMENT00;
        if (!tournament_.IsTournamentFormal())
            return DrawChoice(g, form_, MAIN_BUTTON, label, CENTER_X - WIDTH / 2, Y, WIDTH);
        DrawChoice(g, form_, ENTRANT_LIST, SubForm::SELECT_STRID_TOURNAMENT01, 18, Y, WIDTH);
        DrawChoice(g, form_, MAIN_BUTTON, label, 126, Y, WIDTH);
    }

    // Bound while the screen is being built, so the form must already have its tournament by then.
    // OpenOffer fills value1_ to value3_ only after OpenWindow returns, so those are read from the
    // form when needed and not copied here.
    TournamentData& tournament_ = Require(form_.tournamentData_);
    // The withdrawal window last opened from here, or null once its result has been taken.
    std::shared_ptr<SubForm> withdrawal_;
};

}  // namespace

std::unique_ptr<SubScreen> MakeTournamentInfoScreen(SubForm& form) {
    return std::make_unique<TournamentInfoScreen>(form);
}

}  // namespace game
