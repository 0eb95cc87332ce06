/*
 * Gathers the income rows and the single remark for the semester's budget review. Compile has
 * UserData refresh the club's income, then AddSources turns the semester table into rows and
 * AddWin adds one for a marked tournament win. AddSources and AddCongratulation also put candidate
 * remarks into a shared list, from which PickComment takes one at the end. Compiling changes game
 * state: AddWin clears the marks it reports, so a second call would not list those wins again
 * unless they were marked anew.
 */
#include "game/subwindow/players/budget_report.h"

#include <algorithm>

#include "game/shell/app_data.h"
#include "game/state/club/sponsor_data.h"
#include "game/state/club/user_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/world/game_util.h"

namespace game {
namespace {

using Comments = Vector<BudgetReport::Comment>;

// Of the comments, one of the highest priority is shown.
constexpr int PRIORITY_FALLBACK = 0;
// Growth remarks share one priority, so chance decides among them, and they lose to a tournament
// result, which starts at 100.
constexpr int PRIORITY_GROWTH = 10;
constexpr int PRIORITY_TOURNAMENT = 100;
constexpr int PRIORITY_PER_TOURNAMENT = 10;

// Each entry ties a source to its column in the semester table; the same column serves for value,
// income and both changes. The order here is the order of the rows in the review.
constexpr struct {
    BudgetReport::Source source;
    int column;
    const char* name;
    const char* growthComment;
} GROWING_SOURCES[] = {
    {BudgetReport::PLAYERNUM, UserData::SEMESTERREPORTPIDX2_PLAYERNUM, "部員数", "部員が増えてうれしいね!"},
    {BudgetReport::FAN, UserData::SEMESTERREPORTPIDX2_FAN,
     UserData::TEAMPARAMID_NAME[UserData::TEAMPARAMID_FAN], "ファンが増えてうれしいね!"},
    {BudgetReport::NAMEVALUE, UserData::SEMESTERREPORTPIDX2_NAMEVALUE,
     UserData::TEAMPARAMID_NAME[UserData::TEAMPARAMID_NAMEVALUE], "知名度が増えてうれしいね!"},
    {BudgetReport::TENANTNUM, UserData::SEMESTERREPORTPIDX2_TENANTNUM, "施設", "施設が増えてうれしいね!"},
    {BudgetReport::SCHOOLPOINT, UserData::SEMESTERREPORTPIDX2_SCHOOLPOINT00, "<0>Lv",
     "勉強Lvが増えてうれしいね!"},
    {BudgetReport::SPONSOR, UserData::SEMESTERREPORTPIDX2_SPONSOR, "地元協力",
     "地元協力者が増えてうれしいね!"},
};

// Prefers the sponsor recorded for this semester. An id of -1 means there is none, and then one of
// the contracted sponsors is drawn at random; with no contract at all the result is 0.
int SponsorToShow() {
    const int latest = UserData::GetInstance().Get_semesterReport_sponsorDataId();
    if (latest != -1) return latest;
    Vector<int> contracted;
    for (const SponsorData& sponsor : AppData::GetInstance().sponsorData_) {
        if (sponsor.IsContract()) contracted.Add(sponsor.id_);
    }
    return contracted.IsEmpty() ? 0 : contracted[GameUtil::Random(contracted.Size())];
}

void AddSources(BudgetReport& report, Comments& comments) {
    const auto& table = UserData::GetInstance().semesterReportP_;
    // The basic budget has an amount but no quantity or change, so those fields keep their zeros.
    report.rows.Add(
        {.name = SubForm::LT("基本の部費"),
         .amount = table[UserData::SEMESTERREPORTPIDX_TOTAL_INCOME][UserData::SEMESTERREPORTPIDX2_BASE]});
    for (const auto& [source, column, name, growthComment] : GROWING_SOURCES) {
        // The values are matched to Row's fields by position, so reordering the fields in the
        // struct would silently mix up the four numbers. The study name fills the <0> of "<0>Lv".
        const BudgetReport::Row row{
            source,
            SubForm::LT(name, SubForm::LT(UserData::RESEARCHP_NAME_SHORT[UserData::RESEARCHP_STUDY])),
            table[UserData::SEMESTERREPORTPIDX_TOTAL_VALUE][column],
            table[UserData::SEMESTERREPORTPIDX_TOTAL_INCOME][column],
            table[UserData::SEMESTERREPORTPIDX_ADD_VALUE][column],
            table[UserData::SEMESTERREPORTPIDX_ADD_INCOME][column]};
        if (source == BudgetReport::SPONSOR) {
            // With no sponsor the row and its remark are both left out, and no face is chosen. The
            // other sources are listed even at zero.
            if (row.value < 1) continue;
            report.sponsorId = SponsorToShow();
        }
        report.rows.Add(row);
        if (row.valueChange > 0)
            comments.Add({PRIORITY_GROWTH, SubForm::LT(growthComment), SubForm::WINDOWCHARA_SEB_WALK});
    }
}

// A formal tournament is checked against its own flag bit, any other against the WIN_FIRST bit.
// That bit alone is cleared once found, so a win is reported once while the other marks stay. The
// full amount also counts as the change.
void AddWin(BudgetReport& report, TournamentData& tournament) {
    const int mark = tournament.IsTournamentFormal() ? TournamentData::SEMESTERREPORT_FLAG_WIN_TOURNAMENT
                                                     : TournamentData::SEMESTERREPORT_FLAG_WIN_FIRST;
    int& marks = tournament.paramI_[TournamentData::PARAMI_SEMESTERREPORT_FLAG];
    if ((marks & mark) == 0) return;
    marks &= ~mark;
    report.rows.Add({.source = BudgetReport::WIN_TOURNAMENT,
                     .name = SubForm::LT("<0>優勝", tournament.Get_name(false)),
                     .amount = tournament.addClubIncome_,
                     .amountChange = tournament.addClubIncome_});
}

// Congratulates on a victory or on the two LASTMATCH results and returns without a remark for
// anything else. The result also indexes the table of result names, and the tab separates the
// arguments for <0> and <1>.
void AddCongratulation(Comments& comments, const TournamentData& tournament) {
    const UserData& udat = UserData::GetInstance();
    const int result = udat.Get_tournamentInfo_result(tournament, udat.Get_semesterNumber());
    const bool won = result == UserData::TOURNAMENTJOININFO_RESULT_VICTORY;
    if (!won && result != UserData::TOURNAMENTJOININFO_RESULT_LOSE_LASTMATCH &&
        result != UserData::TOURNAMENTJOININFO_RESULT_LOSE_PRI_LASTMACH) {
        return;
    }
    const std::string args =
        tournament.Get_name(false) + "\t" + UserData::TOURNAMENTJOININFO_RESULT_STR[result];
    // The priority grows with the id, so with several good results the highest id wins: id 3 gives
    // 100 + 10 * 3 = 130, which beats id 2 with 120.
    comments.Add({PRIORITY_TOURNAMENT + PRIORITY_PER_TOURNAMENT * tournament.id_,
                  SubForm::LT("<0><1>おめでとう!", args),
                  won ? SubForm::WINDOWCHARA_SEB_ASSOCIATION_GOOD : SubForm::WINDOWCHARA_SEB_WALK});
}

// Takes the list by value, so the trimming leaves the caller's copy alone. With priorities 0, 10
// and 10 the fallback is dropped and one of the two others is drawn. The list must not be empty,
// since std::ranges::max needs at least one element.
BudgetReport::Comment PickComment(Comments comments) {
    const int highest = std::ranges::max(comments, {}, &BudgetReport::Comment::priority).priority;
    comments.RemoveIf([highest](const BudgetReport::Comment& comment) { return comment.priority < highest; });
    return comments[GameUtil::Random(comments.Size())];
}

}  // namespace

BudgetReport BudgetReport::Compile() {
    UserData::GetInstance().Update_clubIncome();
    BudgetReport report;
    Comments comments;
    // Added unconditionally, which guarantees PickComment a non-empty list even when nothing grew
    // and no tournament went well.
    comments.Add({PRIORITY_FALLBACK, SubForm::LT("もっとがんばろう!"), SubForm::WINDOWCHARA_SEB_WALK});
    AddSources(report, comments);
    // The reference is not const because AddWin clears marks in the tournament itself.
    for (TournamentData& tournament : AppData::GetInstance().tournamentData_) {
        AddWin(report, tournament);
        if (tournament.IsTournamentFormal()) AddCongratulation(comments, tournament);
    }
    report.comment = PickComment(comments);
    return report;
}

}  // namespace game
