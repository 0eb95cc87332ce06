// A small card about one discovery or achievement. Closing it is what schedules the match or teaches the
// pitch or the skill.

#include "game/state/club/sponsor_data.h"
#include "game/state/club/user_data.h"
#include "game/state/players/player_personality_data.h"
#include "game/state/players/skill_data.h"
#include "game/state/players/throw_ball_data.h"
#include "game/state/players/training_combi_data.h"
#include "game/state/tournaments/team_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/subwindow/core/core_screens.h"
#include "game/subwindow/core/window_figures.h"
#include "game/subwindow/core/window_kit.h"
#include "game/ui/loop_frame.h"
#include "game/world/game_util.h"
#include "resources/common.h"

namespace game {
namespace {

using namespace window_kit;

constexpr int INPUT_LOCK_TIME = 14;
constexpr int PICTURE_X = 62;
constexpr int FLOOR_Y = 167;
constexpr int TEXT_X = 161;
constexpr int TEXT_WIDTH = 113;
constexpr int REPERTOIRE_HEIGHT = 17;
constexpr int PITCH_NUM = 10;
constexpr int EMPTY_PITCH_ICON = 10;

/// A newcomer hops twice and then speaks.
constexpr struct { int start, end; } ENTRANCE_HOPS[] = {{4, 8}, {10, 14}};
// The second hop is over at frame 14, so the newcomer stands still for three frames before the
// balloon and the cursor appear.
constexpr int ENTRANCE_TIME = 17;

/// A student with a new skill spins round and jumps, over and over.
constexpr struct { int end, direction; } SPIN[] = {{2, 0}, {4, 2}, {6, 3}, {8, 1}};
constexpr int JUMP_START = 10;
constexpr int JUMP_TIME = 10;
constexpr int JUMP_HEIGHT = 10;
// Within a loop, frames 0 to 7 turn the student, 10 to 19 hold the jump, and 20 to 32 are a rest
// before it starts over.
constexpr int SPIN_LOOP_TIME = 33;

// Gives the pixels to lift the figure by, which callers subtract from the floor's y. A hop covers
// its start but not its end: frame 5 lies in the first one and asks for step 1 of 4 with a height
// of 3, while frame 8 lies in none and gives 0.
int EntranceHop(int frame) {
    for (const auto& hop : ENTRANCE_HOPS) {
        if (frame < hop.start || frame >= hop.end) continue;
        const int time = hop.end - hop.start;
        return static_cast<int>(GameUtil::GetParabolaValue(time - 1, time, frame - hop.start));
    }
    return 0;
}

// The first step whose end lies beyond the time wins, so SPIN must stay sorted by end. Times 2 and
// 3 give direction 2; from 8 on no step matches and the student faces direction 0, the whole jump
// included.
int SpinDirection(int time) {
    for (const auto& step : SPIN) {
        if (time < step.end) return step.direction;
    }
    return 0;
}

// Translates the text itself, unlike DrawLine, whose callers pass it ready. Japanese uses fixed
// places and the given size; other languages ignore that size and fit the heading to 80 pixels.
void DrawHeading(Graphics& g, const std::string& text, int japaneseSize, int dy = 0) {
    const std::string heading = SubForm::LT(text);
    if (SubForm::Jp()) {
        DrawPicture(g, CommonPack(), RESCOM_IMG_EXCLAMATION_MARK00, 109, 110 + dy);
        SubForm::DrawString_colorAndFontSize(g, heading, 135, 115 + dy, AppData::COLOR_BLUE, japaneseSize,
                                             Graphics::ANCHOR_LEFT);
        return;
    }
    const int size = SubForm::Get_strFitLen_fontSize(g, heading, 12, 80, 7);
    // Mark and text are centred together on x 157, with 27 pixels allowed for the mark and its
    // gap. A text 73 pixels long gives a half of 50: the mark starts at 107 and the text ends at
    // 207.
    const int half = (SubForm::Get_strLen(g, heading, size) + 27) / 2;
    DrawPicture(g, CommonPack(), RESCOM_IMG_EXCLAMATION_MARK00, 157 - half, 110 + dy);
    SubForm::DrawString_colorAndFontSize(g, heading, 157 + half, 115 + dy + (12 - size) / 2,
                                         AppData::COLOR_BLUE, size, Graphics::ANCHOR_RIGHT);
}

void DrawLine(Graphics& g, const std::string& text, int y, int size, int x = TEXT_X) {
    SubForm::DrawString2_colorAndFontSize(g, text, x, y, AppData::COLOR_BLACK, size, Graphics::ANCHOR_CENTER);
}

void DrawNegotiableLabel(Graphics& g) {
    const std::string label = SubForm::LT("交渉可能");
    const bool japanese = SubForm::Jp();
    const int textWidth = g.font_.StringWidth(label);
    // Box and text share the width measured in the current font. A Japanese label of 48 pixels
    // gives a box from 129 with width 55, and its text is centred at 129 + 28 = 157.
    const int left = (japanese ? 157 : 167) - (textWidth + 8) / 2;
    const int width = textWidth + (japanese ? 7 : -9);
    g.SetColor(255, 150, 160);
    g.DrawRect(left, 112, width, 15);
    g.SetColor(244, 47, 95);
    g.FillRect(left + 1, 113, width - 1, 14);
    // The English label is written smaller than the font its box is measured in, and centred in the box:
    // from the box's left edge, as the Japanese one is, it would leave the box lopsided or run past its end.
    SubForm::DrawString_colorAndFontSize(g, label, left + (width + 1) / 2, japanese ? 114 : 115,
                                         OpaqueColor(255, 245, 199), japanese ? 12 : 10,
                                         Graphics::ANCHOR_CENTER);
}

// Keeps no state of its own: all it needs is in form_. The opener must set reportId_ and the
// subject pointers belonging to that report, since both drawing and Apply pass them through
// Require.
class ReportScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    void Update() override {
        if (form_.frame_ == 1) PlayOpening();
        // Presses count from frame 15 on, so a press meant for whatever came before does not
        // dismiss the card unread.
        if (form_.frame_ <= INPUT_LOCK_TIME || !DecidePressed()) return;
        // With the lock ending at 14 and the entrance at 17, this catches presses in frames 15 and
        // 16. Such a press finishes the entrance, and it takes another one to close the card.
        if (IsEntering()) {
            form_.frame_ = ENTRANCE_TIME;
            return;
        }
        Apply();
        form_.Pop();
    }

    void Draw(Graphics& g) override {
        // The pitch card is 17 pixels taller to hold the row of pitches. The box grows 8 upwards
        // and 9 downwards, so its top moves from 97 to 89 and its bottom from 183 to 192.
        const int extra = form_.reportId_ == SubForm::REPORT_TRAINING_BREAKBALL_GET ? REPERTOIRE_HEIGHT : 0;
        const int up = extra / 2;
        apdat_.DrawWindow(g, 210, 112 + extra, 0, Title());
        apdat_.DrawBox(g, 19, 97 - up, 221, 183 + extra - up);
        SubForm::Draw_miniRectWindow(g, 28, 104 - up, 70, 70, SubForm::COLOR_MRW00);
        DrawContents(g);
        if (!IsEntering()) form_.Draw_btmCursor(g, 210, 174 + extra - up);
        AddTapToDecide();
    }

private:
    // Just the two cards with a newcomer have an entrance; for the others this is false from the
    // first frame, so their cursor shows at once.
    bool IsEntering() const {
        return form_.frame_ < ENTRANCE_TIME && (form_.reportId_ == SubForm::REPORT_SPONSOR_DISCOVER ||
                                                form_.reportId_ == SubForm::REPORT_TOURNAMENT_DISCOVER);
    }

    void PlayOpening() {
        if (form_.reportId_ == SubForm::REPORT_TRAINING_SKILL_GET) {
            apdat_.PlayJingle(RESSOUND_SND_JINGLE_HAPPY_SHORT);
        } else {
            apdat_.PlaySe(RESSOUND_SND_SE_PINGPONG);
        }
    }

    // Reports without a case here are purely informative and close without any effect.
    void Apply() {
        switch (form_.reportId_) {
            case SubForm::REPORT_TOURNAMENT_DISCOVER:
                return ScheduleChallenge(Require(form_.tournamentData_));
            case SubForm::REPORT_TRAINING_BREAKBALL_GET:
                return Require(form_.playerData_).Add_throwBallData(Require(form_.throwBallData_));
            case SubForm::REPORT_TRAINING_SKILL_GET:
                return LearnSkill(Require(form_.playerData_), Require(form_.skillData_));
        }
    }

    /// For next month. The save counts years and months from 0, the schedule from 1.
    void ScheduleChallenge(TournamentData& tournament) {
        const int thisMonth = apdat_.Save().ints[AppData::SAVEI_MONTH];
        // Adding 1 before the remainder moves to the next month, and adding 1 after it changes to
        // counting from 1. A saved 4 gives 6, and a saved 11 wraps round to 1.
        const int month = (thisMonth + 1) % 12 + 1;
        // Converting the year to counting from 1 takes one, and passing the year's end takes
        // another. The comparison fails only for a saved month of 11, where the new month is 1, so
        // that case adds 2.
        const int year = apdat_.Save().ints[AppData::SAVEI_YEAR] + (thisMonth < month ? 1 : 2);
        udat_.Add_tournamentSchedule(tournament, year, month, form_.value1_, 0, false);
        tournament.ChangeState(TournamentData::STATE_FINDED);
        tournament.paramI_[TournamentData::PARAMI_SCHEDULE_NEW] = 1;
    }

    void LearnSkill(PlayerData& student, const SkillData& skill) {
        student.Learn_skill(skill.id_);
        if (!apdat_.CheckAlreadyEvent(AppData::EVENT_INIT_LEARN_SKILL)) {
            // Tabs separate the values for the placeholders <0>, <1> and <2>, so the order of
            // name, skill and honorific must match the event's text.
            apdat_.ExecEvent(AppData::EVENT_INIT_LEARN_SKILL,
                             student.GetFullName() + "\t" + skill.name_ + "\t" + student.GetHonorific());
        }
    }

    std::string Title() const {
        if (form_.reportId_ != SubForm::REPORT_SPONSOR_DISCOVER) return SubForm::LT("報告");
        return SubForm::LT("<0>発見", SponsorData::DEBUG_SPONSOR_NAME_LONG);
    }

    // An id without a case leaves the window and its picture panel empty. A new report needs a
    // case here, and one in Apply if closing it should change anything.
    void DrawContents(Graphics& g) const {
        switch (form_.reportId_) {
            case SubForm::REPORT_TRAINING_LVUP: return DrawTrainingLevel(g, Require(form_.trainingData_));
            case SubForm::REPORT_SPONSOR_DISCOVER: return DrawSponsor(g, Require(form_.sponsorData_));
            case SubForm::REPORT_DISCOVER_TRACOMBI:
                return DrawCombination(g, Require(form_.trainingCombiData_));
            case SubForm::REPORT_TOURNAMENT_DISCOVER:
                return DrawChallenger(g, Require(Require(form_.tournamentData_).Get_matchTeamData()));
            case SubForm::REPORT_TRAINING_BREAKBALL_GET:
                return DrawPitch(g, Require(form_.playerData_), Require(form_.throwBallData_));
            case SubForm::REPORT_TRAINING_SKILL_GET:
                return DrawSkill(g, Require(form_.playerData_), Require(form_.skillData_));
        }
    }

    void DrawCheeringStaff(Graphics& g) const {
        SubForm::Draw_windowChara(g, SubForm::WINDOWCHARA_SECRETARY, Player::SEB_CHARA_CHEER, 0, form_.frame_,
                                  52, 168);
        SubForm::Draw_windowChara(g, SubForm::WINDOWCHARA_PRESIDENT, Player::SEB_CHARA_CHEER, 0, form_.frame_,
                                  73, 168);
    }

    void DrawTrainingLevel(Graphics& g, const TrainingData& training) const {
        CommonPack().DrawSeb(g, PICTURE_X, 133, RESCOM_SEB_EF_LVUP, LoopFrame(form_.frame_, 20, 10));
        DrawCheeringStaff(g);
        DrawHeading(g, "特訓ﾚﾍﾞﾙｱｯﾌﾟ", 12);
        const std::string poweredUp = SubForm::LT("ﾊﾟﾜｰｱｯﾌﾟしました!!");
        // The sentence runs the other way round outside Japanese: the announcement comes first and
        // the training's name follows it.
        if (SubForm::Jp()) {
            DrawLine(g, SubForm::LT("<0>に", training.name_), 138, 12);
            DrawLine(g, poweredUp, 154, 12);
        } else {
            DrawLine(g, poweredUp, 138, 11);
            DrawLine(g, SubForm::LT("<0>!", training.name_), 154, 11);
        }
    }

    void DrawSponsor(Graphics& g, const SponsorData& sponsor) const {
        SponsorData::Draw_sponsorChara(g, sponsor.charaIndex_, PICTURE_X, FLOOR_Y - EntranceHop(form_.frame_),
                                       0, 1);
        if (!IsEntering()) SubForm::DrawFukidashi(g, "こんにちは", PICTURE_X, 123);
        DrawNegotiableLabel(g);
        const std::string found = SubForm::LT("新しい<0>者候補を", SponsorData::DEBUG_SPONSOR_NAME_SHORT);
        // Both lines shrink together until the first fits the box: in the window's own font a longer
        // translation would run over the box's edge.
        const int size = SubForm::Get_strFitLen_fontSize(g, found, 12, TEXT_WIDTH, 7);
        DrawLine(g, found, 133, size, 158);
        DrawLine(g, SubForm::LT("発見しました。"), 151, size, 158);
    }

    void DrawCombination(Graphics& g, const TrainingCombiData& combination) const {
        // The icons stand 18 pixels apart, at 38, 56 and 74 for three personalities. The panel
        // ends at x 98, so a longer combination would run out of room.
        for (int i = 0; i < combination.combiData_.Size(); ++i) {
            const int icon = apdat_.playerPersonalityData_[combination.combiData_[i]].icon_;
            SubForm::Draw_icon(g, 38 + 18 * i, 119, SubForm::ICON_PERSONALITY, icon);
        }
        DrawCheeringStaff(g);
        DrawHeading(g, "特訓相性GET!", 12);
        // The status id does double duty: it completes the picture tag, where 3 makes pp03, and it
        // indexes the table of names, so it must be a valid row there.
        const int status = combination.Get_add_playerStatusId();
        DrawLine(
            g, "<pic=pp0" + std::to_string(status) + ">" + SubForm::LT(PlayerData::PARAM_STATUS_NAME[status]),
            138, 12);
        DrawLine(g, SubForm::LT("効果 <0>％UP", combination.Get_add_playerStatusValue()), 154, 12);
    }

    void DrawChallenger(Graphics& g, const TeamData& team) const {
        Player::Draw_shadow(g, PICTURE_X, FLOOR_Y);
        Player::Draw_subWindow(g, PICTURE_X, FLOOR_Y - EntranceHop(form_.frame_),
                               FigureAnimation(CharaAnimeData::CHARAANIME_OFFSETID_00_WALK), 0,
                               TeamFigure(team).Get(), FIGURE_WITHOUT_GEAR);
        if (!IsEntering()) SubForm::DrawFukidashi(g, "勝負だ!", PICTURE_X, 129);
        DrawHeading(g, "他校から挑戦!", 11);
        DrawLine(g, SubForm::LT("<0>と", team.Get_name()), 139, 10);
        const std::string available = SubForm::LT("対戦可能になりました!");
        const int size = SubForm::Get_strFitLen_fontSize(g, available, 10, TEXT_WIDTH, 7);
        // A shrunken line is lowered by half of what it lost, which keeps it level with its place:
        // size 8 is drawn at 156 instead of 155.
        DrawLine(g, available, 155 + (10 - size) / 2, size);
    }

    void DrawPitch(Graphics& g, PlayerData& student, const ThrowBallData& pitch) const {
        Player::Draw_shadow(g, PICTURE_X, 159);
        Player::Draw_subWindow(g, PICTURE_X, 159,
                               FigureAnimation(CharaAnimeData::CHARAANIME_OFFSETID_05_CHEER),
                               LoopFrame(form_.frame_, 12, 6), student, FIGURE_WITHOUT_GEAR);
        SubForm::DrawFukidashi(g, "やりました!", PICTURE_X, 123);
        // Division truncates towards zero, so this is -8, the same shift as the box's top gets in
        // Draw. The other heights of this card are written out already shifted, such as 159 for
        // the floor instead of 167, and must be changed along with REPERTOIRE_HEIGHT.
        DrawHeading(g, "変化球を習得", 11, -REPERTOIRE_HEIGHT / 2);

        // The width comes from the sentence without its colour tags, so both translations must
        // read the same or the row slips off centre. With 81 pixels of text, half is 50: the icon
        // goes to 111 and the text ends at 211.
        const int half = (SubForm::Get_strLen(g, SubForm::LT("<0>を習得!", pitch.name_), 11) + 19) / 2;
        SubForm::Draw_icon(g, TEXT_X - half, 133, SubForm::ICON_BREAKBALL, pitch.throwBallSeb_);
        SubForm::DrawString2_colorAndFontSize(g, SubForm::LT("<co=0064FF><0></co>を習得!", pitch.name_),
                                              TEXT_X + half, 135, AppData::COLOR_BLACK, 11,
                                              Graphics::ANCHOR_RIGHT);
        DrawLine(g, SubForm::LT("奪三振率がｱｯﾌﾟ!!"), 151, 11);
        DrawRepertoire(g, student, pitch);
    }

    void DrawRepertoire(Graphics& g, const PlayerData& student, const ThrowBallData& newPitch) const {
        // The student learns the pitch only when the card closes, so it is put in by hand to show
        // up in the row now. Should the student know it already, the duplicate does no harm to the
        // lookup.
        Vector<int> known{newPitch.id_};
        for (const PlayerData::KnownPitch& pitch : student.Get_dispThrowBallList()) known.Add(pitch.dataId);
        for (int id = 0; id < PITCH_NUM; ++id) {
            // The id serves both as the slot, from x 46 to 181 in steps of 15, and as the row in
            // throwBallData_. Pitches with ids of 10 or more get no slot.
            const int icon = known.Contains(id) ? apdat_.throwBallData_[id].throwBallSeb_ : EMPTY_PITCH_ICON;
            SubForm::Draw_icon(g, 46 + 15 * id, 171, SubForm::ICON_BREAKBALL, icon);
        }
    }

    // The balloon rises with the student while the shadow stays on the floor, which is what makes
    // the jump readable. Frame 48 is time 15 of the second loop, halfway through the jump.
    void DrawSkill(Graphics& g, PlayerData& student, const SkillData& skill) const {
        const int time = form_.frame_ % SPIN_LOOP_TIME;
        const bool jumping = time >= JUMP_START && time < JUMP_START + JUMP_TIME;
        const int hop =
            jumping ? static_cast<int>(GameUtil::GetParabolaValue(JUMP_HEIGHT, JUMP_TIME, time - JUMP_START))
                    : 0;
        Player::Draw_shadow(g, PICTURE_X, FLOOR_Y);
        Player::Draw_subWindow(
            g, PICTURE_X, FLOOR_Y - hop,
            FigureAnimation(CharaAnimeData::CHARAANIME_OFFSETID_05_CHEER, SpinDirection(time)),
            jumping ? 1 : 0, student, FIGURE_WITHOUT_GEAR | Player::FLAG_FACE_GLAD);
        SubForm::DrawFukidashi(g, "やりました!", PICTURE_X, 131 - hop);
        DrawHeading(g, "スキルを習得", 11);
        DrawLine(g, SubForm::LT("<co=0064FF><0></co>を", skill.name_), 143, 11);
        DrawLine(g, SubForm::LT("習得しました!!"), 159, 11);
    }
};

}  // namespace

std::unique_ptr<SubScreen> MakeReportScreen(SubForm& form) {
    return std::make_unique<ReportScreen>(form);
}

}  // namespace game
