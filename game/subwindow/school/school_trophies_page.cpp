// School information: how often the club has won each tournament.
#include "game/state/tournaments/tournament_data.h"
#include "game/subwindow/school/school_info_pages.h"
#include "game/subwindow/school/school_kit.h"

namespace game::school_info {
namespace {

using namespace school_kit;

constexpr int ROW_HEIGHT = 24;

struct Remark {
    const char* text;
    // The default lets a remark be given as text alone.
    int pose = SubForm::WINDOWCHARA_SEB_TATI;
};

// A tournament pointer that is null counts as not won, so callers need no check of their own.
bool HasWon(const TournamentData* tournament) {
    return tournament && tournament->paramI_[TournamentData::PARAMI_VICTORY_NUM] > 0;
}

// Asks for the highest achievement first, and the first hit decides. A club that has won both the
// first tournament and the summer one gets the applause; the last line only chooses between two
// ways of urging the club on.
Remark PrincipalsRemark() {
    if (HasWon(TournamentData::data_orvane_tournamet))
        return {"凄い成績じゃ!", SubForm::WINDOWCHARA_SEB_APPLAUSE};
    if (HasWon(TournamentData::data_summer_tournamet_g3))
        return {"次は世界じゃ!", SubForm::WINDOWCHARA_SEB_ASSOCIATION_GOOD};
    return {HasWon(TournamentData::data_summer_tournamet_g2) ? "目指せ若葉園優勝!" : "目指せ若葉園!"};
}

void DrawTournament(Graphics& g, const TournamentData& tournament, int y) {
    SubForm::Draw_trophy(g, 30, y + 23, tournament.trophy_);
    // The month is stored counting from 1, and GetSeason is given it counting from 0: month 4 is
    // passed as 3.
    SubForm::Draw_icon(g, 44, y + 3, SubForm::ICON_SEASON, AppData::GetSeason(tournament.hold_month_[0] - 1));
    DrawText(g, tournament.Get_name(false), 69, y + 6, {.room = 114});
    AppData::GetInstance().Draw_count_round(
        g, 212, y + 7, tournament.paramI_[TournamentData::PARAMI_VICTORY_NUM], DIGITS_NORMAL);
}

}  // namespace

Vector<const TournamentData*> KnownTournaments() {
    Vector<const TournamentData*> known;
    for (const TournamentData& tournament : AppData::GetInstance().tournamentData_) {
        // Two tournaments stay out of the list until the club has won or lost a match in them, so
        // the page does not give them away. They are recognised by address, so the loop has to go
        // through references and not copies.
        const bool secret = &tournament == TournamentData::data_world_tournamet ||
                            &tournament == TournamentData::data_orvane_tournamet;
        const bool played = tournament.paramI_[TournamentData::PARAMI_MATCH_WINNUM] != 0 ||
                            tournament.paramI_[TournamentData::PARAMI_MATCH_LOSENUM] != 0;
        // Practice matches are kept in the same store, and this test drops them.
        if (tournament.IsTournamentFormal() && (played || !secret)) known.Add(&tournament);
    }
    return known;
}

void Draw_school_info_p02_tournamentResult(Graphics& g, const SubForm& form,
                                           const Vector<const TournamentData*>& tournaments) {
    AppData::GetInstance().DrawBox(g, 12, 85, 222, 211);
    const Remark remark = PrincipalsRemark();
    {
        // The clip ends with the block, so that it cuts only the portrait and not the remark
        // beside it.
        const ClipScope portrait(g, 14, 65, 30, 20);
        SubForm::Draw_windowChara(g, PRINCIPAL, remark.pose, FACING_RIGHT, form.frame_, 29, 90);
    }
    DrawRemark(g, remark.text, 38, 70, 13);
    SubForm::Draw_editCategory(g, 166, 69, SubForm::LT("優勝回数"), 55);

    if (tournaments.IsEmpty()) DrawText(g, "まだ優勝がありません。", CENTER_X, 91, {.anchor = CENTER});
    for (int i = form.scrollValue_; i < VisibleEnd(form, tournaments.Size(), SHOWN_TOURNAMENTS); ++i) {
        // The place counts from the first visible row, but the stripe and the touch index from the
        // whole list. Scrolled to 2, tournament 3 lies at 88 + 24 = 112, without a stripe, and a
        // tap on it still reports 3.
        const int y = 88 + ROW_HEIGHT * (i - form.scrollValue_);
        if (i % 2 == 0) Fill(g, 15, y, 204, ROW_HEIGHT, STRIPE);
        AddRowTouch(g, 15, y, 204, ROW_HEIGHT, i, tournaments.Size() > SHOWN_TOURNAMENTS);
        DrawTournament(g, *tournaments[i], y);
    }
    DrawScrollBar(g, form, 224, 87, 109, tournaments.Size(), SHOWN_TOURNAMENTS);
}

}  // namespace game::school_info
