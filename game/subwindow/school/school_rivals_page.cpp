// School information: the practice opponents, and the club's record against each.
#include <utility>

#include "game/state/tournaments/area_data.h"
#include "game/state/tournaments/team_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/subwindow/school/school_info_pages.h"
#include "game/subwindow/school/school_kit.h"

namespace game::school_info {
namespace {

using namespace school_kit;

constexpr int ROW_HEIGHT = 17;
/// The frame of RECORD_UNIT for wins; the one for losses follows.
constexpr int WINS_FRAME = 1;

// Teams outside the world area always pass. Within it, a flagged team depends on its own
// tournament having been announced and the others on the world tournament. The area is recognised
// by its address, so a copy of it would pass as an ordinary area.
bool IsHeardOf(const TeamData& team, const AreaData& area) {
    if (&area != AreaData::data_worldArea) return true;
    return UserData::GetInstance().Is_dispTournamentInfo(team.Check(TeamData::FLAG_TEAMDATA_ORVANE)
                                                             ? UserData::DISPTOURNAMENTINFO_ID_ORVANE
                                                             : UserData::DISPTOURNAMENTINFO_ID_WORLD);
}

/// This exchange sort settles the order of equally strong schools.
void SortByStrength(Vector<const TeamData*>& teams) {
    // Strongest first, but not stable. With A 5, B 5 and C 9, the first pass swaps A with C and
    // leaves C, B, A, so the two equals have changed places. A stable sort would give C, A, B and
    // change the order of the list.
    for (int i = 0; i < teams.Size() - 1; ++i) {
        for (int j = teams.Size() - 1; j > i; --j) {
            if (teams[i]->Get_warPotential() < teams[j]->Get_warPotential()) std::swap(teams[i], teams[j]);
        }
    }
}

// Returns the first match that is not a formal tournament and whose opponent is this very object,
// compared by address, or null if there is none. The team therefore has to be a reference to the
// stored one.
const TournamentData* PracticeMatchAgainst(const TeamData& team) {
    for (const TournamentData& match : AppData::GetInstance().tournamentData_) {
        if (!match.IsTournamentFormal() && match.Get_matchTeamData() == &team) return &match;
    }
    return nullptr;
}

void DrawRival(Graphics& g, const TeamData& team, const TournamentData& match, int y) {
    // Read by AppData::WIN and LOSE as well as by the loop index below, so wins have to stay
    // first.
    const Array<int, 2> record = {team.paramI_[TeamData::PARAMI_USER_WINNUM],
                                  team.paramI_[TeamData::PARAMI_USER_LOSENUM]};
    const bool found = team.state_ == TeamData::STATE_FINDED;
    // A school that was never found still shows its name once a match against it has been won or
    // lost.
    const bool revealed = found || record[AppData::WIN] > 0 || record[AppData::LOSE] > 0;
    const bool jp = SubForm::Jp();
    SubForm::Draw_icon(g, 36, y + 1, SubForm::ICON_AREASTR, team.Get_belongArea());
    // Outside Japanese the name gives up one digit's width for each figure of the wins, since that
    // number is right-aligned and grows towards the name.
    DrawText(g, revealed ? team.Get_name() : "？？？？？？", jp ? 86 : 83, y + 3,
             {.color = NAVY, .room = jp ? 70 : 74 - DIGIT_WIDTH * AppData::GetFig(record[AppData::WIN])});
    if (!revealed) return DrawPicture(g, GamePack(), RESRODOVOVI_IMG_SCHOOL_UNKNOWN, 67, y + 3);

    const int trophy = match.paramI_[TournamentData::PARAMI_TROPHY];
    // A school known only through its record, with no trophy state yet, is shown as one that has
    // been played.
    SubForm::Draw_icon(
        g, 17, y, SubForm::ICON_TROPHY,
        !found && trophy == TournamentData::TROPHY_INIT ? TournamentData::TROPHY_JOIN : trophy);
    team.Draw_icon(g, 64, y, 16);
    for (int k = 0; k < record.Size(); ++k) {
        const int x = jp ? 178 + 29 * k : 163 + 34 * k;
        GamePack().DrawSeb(g, x, y + 4, RESRODOVOVI_SEB_RECORD_UNIT, WINS_FRAME + k);
        DrawNumber(g, DIGITS_NORMAL, record[k], x - 1, y + 5, RIGHT);
    }
}

}  // namespace

// Lists the areas in their stored order, with the strongest school first within each, and leaves
// out the player's own team. The entries point into teamData_, so they are good only as long as
// its elements stay where they are.
Vector<const TeamData*> KnownRivals() {
    const AppData& apdat = AppData::GetInstance();
    Vector<const TeamData*> rivals;
    for (const AreaData& area : apdat.areaData_) {
        Vector<const TeamData*> teams;
        for (const TeamData& team : apdat.teamData_) {
            if (!team.Is_myTeamData() && team.Get_belongArea() == area.id_ && IsHeardOf(team, area))
                teams.Add(&team);
        }
        SortByStrength(teams);
        for (const TeamData* team : teams) rivals.Add(team);
    }
    return rivals;
}

void Draw_school_info_p04_area(Graphics& g, const SubForm& form, const Vector<const TeamData*>& rivals) {
    AppData::GetInstance().DrawBox(g, 12, 84, 222, 209);
    {
        // The inner block ends the clip after the portrait; otherwise the remark and the rows
        // would be cut to it as well.
        const ClipScope portrait(g, 10, 62, 30, 22);
        SubForm::Draw_windowChara(g, MANAGER, Player::SEB_CHARA_WALK, FACING_RIGHT, 0, 24, 90);
    }
    DrawRemark(g, "練習相手校一覧と勝敗結果です。", 33, 69, 16);

    for (int i = form.scrollValue_; i < VisibleEnd(form, rivals.Size(), SHOWN_RIVALS); ++i) {
        const TournamentData* match = PracticeMatchAgainst(*rivals[i]);
        // The row's place comes from its index, so a rival without a practice match leaves an
        // empty row that takes no touch, and the rows below do not move up.
        if (!match) continue;
        const int y = 87 + ROW_HEIGHT * (i - form.scrollValue_);
        // Striping by list index lets the stripes travel with their rows. Scrolled to 3, row 5 is
        // drawn at 87 + 17 * 2 = 121 and stays plain, as it would be at any other scroll position.
        if (i % 2 == 0) Fill(g, 15, y, 204, ROW_HEIGHT, STRIPE);
        AddRowTouch(g, 15, y, 204, ROW_HEIGHT, i, rivals.Size() > SHOWN_RIVALS);
        DrawRival(g, *rivals[i], *match, y);
    }
    DrawScrollBar(g, form, 224, 85, 123, rivals.Size(), SHOWN_RIVALS);
}

}  // namespace game::school_info
