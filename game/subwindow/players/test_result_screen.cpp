// The end-of-term test: first those who passed, with study points for the best, then those who failed.
#include <fmt/format.h>
#include <algorithm>

#include "game/subwindow/players/player_screens.h"
#include "game/subwindow/players/ranking_screen.h"

namespace game {
namespace {

using namespace player_kit;

// The TEMP slots carry the result from the pass list to the list of failures, which is a second
// screen over the same students. Confirm moves what should outlast them into other slots.
constexpr int RANK_CELL = PlayerData::PARAMI_SEMESTER_ORDER_TESTRESULT;
constexpr int SCORE = PlayerData::PARAMI_SEMESTER_TEMP_TESTSCORE;
constexpr int HOMEWORK = PlayerData::PARAMI_SEMESTER_TEMP_HOMEWORKNUM;
constexpr int REWARD = PlayerData::PARAMI_SEMESTER_TEMP_GETSTUDYPOINT;
constexpr int STUDY = UserData::RESEARCHP_STUDY;

constexpr int GOOD_SCORE = 80;

/// The first line that a score and its place in the list reach gives the study points.
constexpr struct {
    // The order matters, because the search stops at the first line whose two conditions both
    // hold. `places` is compared with a place counted from zero, so 10 admits indices 0 to 9. A
    // score of 85 at index 9 fails the first two lines and earns 2 points; at index 10 it fails
    // every line and earns nothing.
    int score, places, points;
} REWARDS[] = {{PlayerData::TESTRESULT_MAXSCORE, 3, 5}, {90, 10, 3}, {80, 10, 2}, {70, 10, 1}};

int RewardFor(int score, int place) {
    for (const auto& reward : REWARDS) {
        if (score >= reward.score && place < reward.places) return reward.points;
    }
    return 0;
}

// Reads the stored score, so SitTest must have run for the member first. A score equal to the
// limit passes.
bool HasFailed(const PlayerData* member) {
    return member->paramI_[SCORE] < PlayerData::TESTRESULT_REDSCORE;
}

// The homework is worked out from the score just stored, so that line comes second. The reward is
// cleared for everyone because Init later sets it only for the students in its own list; without
// this a student who fails could keep points from an earlier test.
void SitTest(PlayerData& member) {
    member.paramI_[SCORE] = member.Get_testScore();
    member.paramI_[HOMEWORK] = member.Get_homeworkNum(member.paramI_[SCORE]);
    member.paramI_[REWARD] = 0;
}

/// The homework, else the study points won, centred on `middle`.
void DrawOutcome(Graphics& g, const PlayerData& member, int middle, int mid) {
    AppData& apdat = AppData::GetInstance();
    // Homework comes first: a student who has any is shown that figure even if a reward is set as
    // well. The dash stands for neither.
    if (member.paramI_[HOMEWORK] > 0)
        return apdat.Draw_pointValue(g, middle, mid - 5, member.paramI_[HOMEWORK], DIGITS_NORMAL, CENTER);
    if (member.paramI_[REWARD] == 0) return DrawDash(g, middle, mid);
    DrawIcon(g, SubForm::ICON_RESEARCH_NOTFRAME, STUDY, middle - 17, mid);
    apdat.Draw_plusValue(g, middle, mid - 5, member.paramI_[REWARD], DIGITS_GOLD, LEFT,
                         AppData::NUMFRAME_PLUS, 0);
}

// One class serves two forms. The form's type decides which half of the students is listed, how
// the rows look and what confirming leads to.
class TestResultScreen : public RankingScreen {
public:
    using RankingScreen::RankingScreen;

    void Init() override {
        Vector<PlayerData*> members = udat_.playerDataList_;
        // The test is taken once, when the pass list opens. The list of failures relies on the
        // scores and homework left in the students, so it can't be opened before the pass list has
        // run.
        if (!IsRedList()) {
            for (PlayerData* member : members) SitTest(*member);
        }
        // One test serves both lists: those who failed are dropped from the pass list, and those
        // who passed from the other.
        members.RemoveIf([this](const PlayerData* member) { return HasFailed(member) != IsRedList(); });
        Rank(members, [](const PlayerData* member) { return member->paramI_[SCORE]; });
        // The reward goes by the index in the list, not by the shared rank, so students level on
        // 85 at indices 9 and 10 get 2 points and none.
        for (int place = 0; place < entries_.Size(); ++place) {
            auto& cells = entries_[place].member->paramI_;
            cells[REWARD] = RewardFor(cells[SCORE], place);
        }
    }

    void Draw(Graphics& g) override {
        const Window window(g, SIZE, "学期末テスト結果");
        window.DrawSemesterIcon(g);
        DrawFrame(g);
        if (IsRedList()) {
            // The mark is at least 44 wide, a little more than its column.
            Draw_homeworkMark(g, OUTCOME_LEFT - 4, HEADER - 7);
        } else {
            DrawCategory(g, SubForm::Jp() ? "ﾎﾞｰﾅｽ" : "学期末ﾃｽﾄﾎﾞｰﾅｽ", OUTCOME_LEFT + 1, HEADER,
                         OUTCOME_RIGHT - OUTCOME_LEFT - 1);
        }
        DrawParamIcon(g, PlayerData::PARAM_STATUS_07_CLEVER, 262, HEADER);
        ListLayout list = LIST;
        // Set on a local copy, since LIST is a shared constant.
        list.collision = SHARE_WITH_NEIGHBOURS;
        list.Tint(g, OUTCOME_RIGHT, list.x + list.width, STUDY_TINT);
        list.DrawGrid(g, {RANK_END, OUTCOME_LEFT, OUTCOME_RIGHT});
        list.DrawChoices(g, form_, entries_.Size(),
                         [&](int index, int mid) { DrawRow(g, entries_[index], mid); });
        DrawManagerSpeech(
            g, SubForm::LT("かしこさ<0>が赤点ラインです", PlayerData::Get_testScore_termValue()), 134);
        DrawStudyLevel(g, 173, 178);
    }

private:
    /// A name may take this much before its score, which a score of 100 fills.
    static constexpr int NAME_ROOM = 94, SCORE_WIDTH = 29;
    static constexpr int SCORE_RIGHT = NAME_X + NAME_ROOM + SCORE_WIDTH;
    /// The column of homework or study points, between the score and the cleverness.
    static constexpr int OUTCOME_LEFT = SCORE_RIGHT + 2, OUTCOME_RIGHT = 240;

    bool IsRedList() const { return form_.type_ == SubForm::TYPE_SEMESTER_REPORT_TESTRESULT_NEWVER_REDSCORE; }

    void Confirm() override {
        if (IsRedList()) {
            apdat_.ExecEvent(AppData::EVENT_SEMESTERREPORT_TESTRESULT_NEWVER_RESSCORE2, "");
        } else {
            // The rewards are paid from the pass list alone; the list of failures computes them in
            // Init too but doesn't come through here.
            PayRewards();
            AnnounceFailures();
        }
        // Runs for both lists, each storing its own half of the students. RANK_CELL is passed to
        // DrawRank while the list is open, so the new rank is written only on confirming. Homework
        // left to do and its maximum start out equal.
        for (const auto& [member, rank] : entries_) {
            member->paramI_[RANK_CELL] = rank;
            member->paramI_[PlayerData::PARAMI_SEMESTER_HOMEWORKNUM] = member->paramI_[HOMEWORK];
            member->paramI_[PlayerData::PARAMI_SEMESTER_HOMEWORKNUM_MAX] = member->paramI_[HOMEWORK];
        }
    }

    void PayRewards() {
        int points = 0;
        for (const Entry& entry : entries_) points += entry.member->paramI_[REWARD];
        // With nothing won there is no message; otherwise one message gives the sum, so rewards of
        // 5, 3 and 2 are announced as 10.
        if (points == 0) return;
        udat_.AddResearchPoint(STUDY, points);
        apdat_.AddPopupMessage(UserData::POPUPID_GET_RESEARCHPOINT,
                               fmt::format("<pic=rp2{}>{}\t{}", STUDY,
                                           SubForm::LT(UserData::RESEARCHP_NAME_POINT[STUDY]), points));
    }

    void AnnounceFailures() {
        // Counted over the whole club, because `entries_` holds only those who passed. With no
        // failures the second list isn't opened at all.
        const auto failures = std::ranges::count_if(udat_.playerDataList_, HasFailed);
        if (failures == 0) {
            apdat_.ExecEvent(AppData::EVENT_SEMESTERREPORT_TESTRESULT_NEWVER_NOTREDSCORE);
            return;
        }
        apdat_.ExecEvent(AppData::EVENT_SEMESTERREPORT_TESTRESULT_NEWVER_RESSCORE1, std::to_string(failures));
        form_.Push(std::make_shared<SubForm>(SubForm::TYPE_SEMESTER_REPORT_TESTRESULT_NEWVER_REDSCORE));
    }

    void DrawRow(Graphics& g, const Entry& entry, int mid) const {
        PlayerData& member = *entry.member;
        // A good rank isn't enough: the best student of a weak term, with 79, keeps the normal
        // face.
        Mood mood =
            entry.rank <= PODIUM && member.paramI_[SCORE] >= GOOD_SCORE ? Mood::PLEASED : Mood::NORMAL;
        if (IsRedList()) {
            mood = Mood::DOWNCAST;
            DrawDash(g, SubForm::Jp() ? 29 : 38, mid);
            DrawMark(g, RESRODOVOVI_IMG_WND_ORDER, SubForm::Jp() ? 35 : 14, mid);
        } else {
            DrawRank(g, entry, RANK_CELL, mid);
        }
        DrawMember(g, member, mood, NAME_ROOM, mid);
        DrawTestScore(g, member.paramI_[SCORE], SCORE_RIGHT, mid);
        DrawOutcome(g, member, (OUTCOME_LEFT + OUTCOME_RIGHT) / 2, mid);
        DrawParam(g, member, PlayerData::PARAM_STATUS_07_CLEVER, 282, mid);
    }
};

}  // namespace

std::unique_ptr<SubScreen> MakeTestResultScreen(SubForm& form) {
    return std::make_unique<TestResultScreen>(form);
}

}  // namespace game
