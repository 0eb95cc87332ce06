// The members by batting average, shown after the budget review.
#include "game/subwindow/players/player_screens.h"
#include "game/subwindow/players/ranking_screen.h"

namespace game {
namespace {

using namespace player_kit;

// The paramI_ slot that Confirm overwrites with the new place. DrawRow passes the same slot to
// DrawRank, so until Confirm runs it still holds whatever was stored there before.
constexpr int RANK_CELL = PlayerData::PARAMI_SEMESTER_ORDER_BATTINGRATE;
constexpr int MEET = PlayerData::PARAM_STATUS_01_MEAT;
constexpr int POWER = PlayerData::PARAM_STATUS_02_POWER;
/// Nobody is proud of a place won with less.
constexpr float RESPECTABLE_AVERAGE = 0.1f;
/// An average reads ".000" but for a perfect 1.000, which reaches a few pixels further left.
constexpr int AVERAGE_RIGHT = 181, AVERAGE_WIDTH = 23;
constexpr int HOME_RUNS_RIGHT = 201;

class BattingRankingScreen : public RankingScreen {
public:
    using RankingScreen::RankingScreen;

    // Gives Rank the batting average as its key. DrawRow calls the same getter again, so the
    // printed figure and the place rest on one source.
    void Init() override {
        Rank(udat_.playerDataList_,
             [](const PlayerData* member) { return member->Get_batter_battingRate(); });
    }

    void Draw(Graphics& g) override {
        const Window window(g, SIZE, "打率順位");
        window.DrawSemesterIcon(g);
        DrawFrame(g);
        Record::DrawCaption(g, Record::AVERAGE, AVERAGE_RIGHT - AVERAGE_WIDTH, HEADER);
        Record::DrawCaption(g, Record::HOME_RUNS, 180, HEADER);
        DrawParamIcon(g, MEET, 224, HEADER);
        DrawParamIcon(g, POWER, 263, HEADER);
        // Shades from x = 203 to the list's right edge, under the last two columns. It comes
        // before the grid and the rows so that they are painted over it.
        LIST.Tint(g, 203, LIST.x + LIST.width, BATTING_TINT);
        LIST.DrawGrid(g, {RANK_END, 203});
        LIST.DrawChoices(g, form_, entries_.Size(),
                         [&](int index, int mid) { DrawRow(g, entries_[index], mid); });
        // The tab separates the two arguments: the first name fills <0> in the speech, the second
        // fills <1>.
        const std::string names = std::string(PlayerData::PARAM_STATUS_NAME_SHORT[MEET]) + "\t" +
                                  PlayerData::PARAM_STATUS_NAME_SHORT[POWER];
        DrawManagerSpeech(g, SubForm::LT("<pic=pp11><0>は打率、<pic=pp12><1>はHRに関係していきます。", names),
                          206);
        AddTapToDecide();
    }

private:
    // The places reach the members here and not in Init or Draw, so opening the screen alone does
    // not alter the stored ones.
    void Confirm() override {
        for (const Entry& entry : entries_) entry.member->paramI_[RANK_CELL] = entry.rank;
    }

    /// The name shrinks to end this far short of the average, so that the two never read as one.
    static constexpr int NAME_GAP = 4;
    // The average column begins at 181 - 23 = 158, so a name must end by 154; the room is what
    // lies between NAME_X and there.
    static constexpr int NAME_ROOM = AVERAGE_RIGHT - AVERAGE_WIDTH - NAME_GAP - NAME_X;

    void DrawRow(Graphics& g, const Entry& entry, int mid) const {
        PlayerData& member = *entry.member;
        const float average = member.Get_batter_battingRate();
        DrawRank(g, entry, RANK_CELL, mid);
        // A pleased face needs both a podium place and an average above the limit. The comparison
        // is strict: first place with exactly .100 still gets the normal face.
        DrawMember(g, member,
                   entry.rank <= PODIUM && average > RESPECTABLE_AVERAGE ? Mood::PLEASED : Mood::NORMAL,
                   NAME_ROOM, mid);
        Record::DrawValue(g, Record::AVERAGE, average, AVERAGE_RIGHT, mid, RIGHT);
        Record::DrawValue(g, Record::HOME_RUNS, Record::Of(member, Record::HOME_RUNS), HOME_RUNS_RIGHT, mid,
                          RIGHT);
        DrawParam(g, member, MEET, 243, mid);
        DrawParam(g, member, POWER, 282, mid);
    }
};

}  // namespace

std::unique_ptr<SubScreen> MakeBattingRankingScreen(SubForm& form) {
    return std::make_unique<BattingRankingScreen>(form);
}

}  // namespace game
