// An invitation to a formal tournament, which costs nothing to accept or to pass. value1_ is its month and
// value2_ its hour.
#include <utility>

#include "game/state/tournaments/area_data.h"
#include "game/subwindow/core/dialog_screen.h"
#include "game/subwindow/match/match_screens.h"
#include "game/subwindow/match/tournament_kit.h"
#include "resources/rodovovi_event.h"

namespace game {
namespace {

using namespace match_kit;

// Shows the invitation with the rivals lined up, and waits for the player to accept or pass. Init
// starts the tournament's battle before it takes the list of clubs, and Draw shows the rivals from
// that list. Update either books the entry and replaces the window, or pushes a question whose
// result it reads on a later update. Both outcomes act on the same tournament: accepting hands it
// on to the next window, passing marks it and closes this one.
constexpr int GROUND_Y = 134;

constexpr struct {
    int spProcType;
    int img;
} GROUNDS[] = {
    {TournamentData::SPPROCTYPE_SUMMER_TOURNAMENT_G1, RESRODOVOVIEVENT_IMG_TOURNAMENT_SUMMER_G1},
    {TournamentData::SPPROCTYPE_AUTUMN_TOURNAMENT_G1, RESRODOVOVIEVENT_IMG_TOURNAMENT_AUTUMN_G1},
    {TournamentData::SPPROCTYPE_SUMMER_TOURNAMENT_G2, RESRODOVOVIEVENT_IMG_TOURNAMENT_SUMMER_G2},
    {TournamentData::SPPROCTYPE_AUTUMN_TOURNAMENT_G2, RESRODOVOVIEVENT_IMG_TOURNAMENT_AUTUMN_G2},
    {TournamentData::SPPROCTYPE_SPRING_TOURNAMENT_G3, RESRODOVOVIEVENT_IMG_TOURNAMENT_SPRING_G3},
    {TournamentData::SPPROCTYPE_SUMMER_TOURNAMENT_G3, RESRODOVOVIEVENT_IMG_TOURNAMENT_SUMMER_G3},
    {TournamentData::SPPROCTYPE_AUTUMN_TOURNAMENT_G3, RESRODOVOVIEVENT_IMG_TOURNAMENT_AUTUMN_G3},
};

// The first matching row wins, and a tournament that matches none gets the special picture, so
// there is a picture for any tournament.
int GroundOf(const TournamentData& tournament) {
    for (const auto& ground : GROUNDS) {
        if (tournament.IsSpProc(ground.spProcType)) return ground.img;
    }
    return RESRODOVOVIEVENT_IMG_TOURNAMENT_SPECIAL;
}

class InvitationScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    void Init() override {
        // Must come before the list is read on the next line, which expects the clubs that this
        // call leaves there.
        tournament_.Proc_startTournamentBattle();
        rivals_ = tournament_.tournamentJoinDataList_;
        // The first entry is not shown as a rival. An empty list has no element 0 to remove, hence
        // the test.
        if (!rivals_.IsEmpty()) rivals_.RemoveElementAt(0);
        // Both labels become SOFT_NONE, so the one that Update checks for passing is not offered.
        if (IsCompulsory(tournament_)) {
            form_.SetSoftLabel(AppData::softLabels_[AppData::SOFT_NONE],
                               AppData::softLabels_[AppData::SOFT_NONE]);
        }
    }

    void Update() override {
        // Taking the question out of the member means that its result is acted on once. Any result
        // but YES falls through to the key checks, and the invitation goes on waiting. This relies
        // on Update not running while the question is open, or the pointer would be dropped before
        // there is an answer.
        const auto answer = std::exchange(question_, nullptr);
        if (answer && answer->result_ == DialogScreen::YES) {
            Pass();
        } else if (DecidePressed()) {
            Accept();
        } else if (apdat_.IsPushSoftLabel(AppData::SOFT_SEEOFF)) {
            question_ = DialogScreen::MakeCarefulQuestion(
                SubForm::LT("<0>の出場を\n見送りますか？", tournament_.Get_name(false)));
            // question_ keeps its own share of the dialog, so the result can still be read after
            // the dialog has left the window stack.
            form_.Push(question_);
        }
    }

    void Draw(Graphics& g) override {
        apdat_.DrawWindow(g, 250, 191, 0, "大会招待状");
        DrawPictureCentered(g, EventPack(), GroundOf(tournament_), CENTER_X, 61);
        DrawStaff(g, 44, GROUND_Y);
        DrawOnGround(g, udat_.Get_captainData(), 82, GROUND_Y);
        DrawRivals(g);

        apdat_.DrawBox(g, 5, 146, 235, 197);
        DrawAnnouncement(g);
        SubForm::Draw_editCategory(g, 22, 175, "大会ｸﾞﾚｰﾄﾞ", 64);
        DrawRank(g, tournament_.dispRank_, 91, 175);
        SubForm::Draw_icon(g, 120, 175, SubForm::ICON_TROPHY, TournamentData::TROPHY_GOLD);
        SubForm::Draw_editCategory(g, 135, 175, "優勝回数", 56);
        DrawNumber(g, DIGITS_BLUE, tournament_.paramI_[TournamentData::PARAMI_VICTORY_NUM], 197, 178);
        DrawOnlyChoice(g, form_, 203);
    }

private:
    void Accept() {
        BookEntry(tournament_, form_.value1_, form_.value2_, 0);
        apdat_.ExecEvent(AppData::EVENT_TOURNAMENT_ENTRY_ANNOUNCE_ENEMYINFO1);
        // The next window gets the address of the tournament, which therefore has to outlive this
        // screen.
        ReplaceWindow(form_, SubForm::TYPE_TOURNAMENT_JOIN_CONFIRM_ENEMYINFO, &tournament_);
    }

    void Pass() {
        apdat_.ExecEvent(AppData::EVENT_TOURNAMENT_ENTRYCONFIRM_NO);
        // Written on the tournament itself, so the mark outlasts this window.
        tournament_.paramI_[TournamentData::PARAMI_THISYEAR_APSTENTION] = 1;
        form_.Pop();
    }

    void DrawRivals(Graphics& g) const {
        constexpr int ABREAST = 5, FRONT_X = 124;
        // Runs backwards so that the front row, and the leftmost rival within a row, are painted
        // over those behind. Rival 7 is in row 1, third from the left: x = 124 + 30 + 6 = 160 and
        // y = 134 - 5 = 129.
        for (int i = rivals_.Size() - 1; i >= 0; --i) {
            const int row = i / ABREAST;
            DrawRival(g, Require(rivals_[i]), 0, FRONT_X + 15 * (i % ABREAST) + 6 * row, GROUND_Y - 5 * row,
                      Player::DIRECT_DOWN_LEFT);
        }
        if (!rivals_.IsEmpty()) SubForm::DrawFukidashi(g, "勝負だ!", FRONT_X, GROUND_Y - 36);
    }

    void DrawAnnouncement(Graphics& g) const {
        constexpr TextStyle STYLE{.fit = 188};
        const int worldId = Require(AreaData::data_worldArea).id_;
        const bool abroad = tournament_.Get_belongArea() == worldId;
        // The icon's room counts as part of the line, so icon and words are centred together. At
        // home, words 100 pixels wide make a line of 121, which starts 60 pixels left of the
        // centre.
        const int iconRoom = abroad ? 31 : 21;
        const std::string text = SubForm::LT("<0>に出場します", tournament_.Get_name(false));
        const int x = CENTER_X - (iconRoom + TextWidth(g, text, STYLE)) / 2;
        if (abroad) {
            DrawArea(g, worldId, x, 153);
        } else {
            // The month is passed one lower than it is held, so a 1 in hold_month_ goes in as 0.
            SubForm::Draw_icon(g, x, 152, SubForm::ICON_SEASON,
                               AppData::GetSeason(tournament_.hold_month_[0] - 1));
        }
        DrawText(g, text, x + iconRoom, 156, STYLE);
    }

    // Bound while the screen is being constructed, so the form must have its tournament by then.
    TournamentData& tournament_ = Require(form_.tournamentData_);
    Vector<TeamData*> rivals_;
    std::shared_ptr<SubForm> question_;
};

}  // namespace

std::unique_ptr<SubScreen> MakeInvitationScreen(SubForm& form) {
    return std::make_unique<InvitationScreen>(form);
}

}  // namespace game
