// The first window of a new game: the school's names, uniform, coach and area. result_ is 0 to start.
#include <utility>

#include "game/shell/main_panel.h"
#include "game/state/players/face_img_data.h"
#include "game/state/tournaments/area_data.h"
#include "game/state/tournaments/team_data.h"
#include "game/subwindow/core/dialog_screen.h"
#include "game/subwindow/school/new_game_choices.h"
#include "game/subwindow/school/school_kit.h"
#include "game/subwindow/school/school_screens.h"
#include "game/ui/loop_frame.h"
#include "resources/rodovovi_head.h"

namespace game {
namespace {

using namespace new_game;
using namespace school_kit;

// The values are both the cursor's positions and the places in ROWS. ROW_START comes after the
// rows of that table because it is drawn as a button.
enum { ROW_NAME, ROW_SHORT_NAME, ROW_UNIFORM, ROW_COACH, ROW_AREA, ROW_CAPTAIN, ROW_START, ROW_MAX };

// One line of the list, used by DrawRow for its looks and by DrawValues for the height of its
// value.
struct Row {
    const char* label;
    int y;
    /// Changed with arrows; the other rows open something.
    bool cycles;
};

constexpr Array<Row, ROW_START> ROWS = {
    {"学校の名前", 85, false}, {"短縮名(4文字)", 102, false}, {"ユニフォーム", 119, true},
    {"監督の性別", 136, true}, {"エリア", 153, true},         {"主人公作成", 188, false},
};

// The stages of the departure, in the order of the times below: the club turns, the captain calls,
// all get ready, they run, and the picture stays empty.
enum { STEP_TURN, STEP_CALL, STEP_READY, STEP_RUN, STEP_GONE };
// Counted in updates, one entry for each step above; the whole departure takes 10 + 30 + 10 + 30 +
// 10 = 90.
constexpr Array<int, 5> ANIME_NEWGAME_TOP_TIME = {10, 30, 10, 30, 10};

// A full-width character counts as two, so 14 stands for the seven that the entry panel's title
// promises.
constexpr int NAME_LENGTH = 14;
// Equal to the width at which ShortNameOf cuts, so a derived short name would also be accepted if
// typed.
constexpr int SHORT_NAME_LENGTH = 8;
/// A beginner is warned of areas that are harder than this.
constexpr int BEGINNER_RANK_MAX = 3;
constexpr int RESULT_START = 0;

constexpr Point PICTURE{11, 50};
constexpr int GROUND_Y = 75;
constexpr int VALUE_X = 168;

// Edits the school's choices in SubForm's static arrays and shows them at once on the students.
// Normally Update passes keys on to Change and Decide. Once SetOff fills departure_, the keys are
// ignored, the figures play their steps, and the window closes itself with the result for
// starting. Leaving with back closes it without setting that result.
class NewGameScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    // Fills areas_ before anything draws or changes the area, since ChosenArea indexes it without
    // a check. The stored area choice is a place in this filtered list.
    void Init() override {
        for (AreaData& area : apdat_.areaData_) {
            if (area.Check(AreaData::FLAG_INIT_SELECTABLE)) areas_.Add(&area);
        }
        PrepareStudents();
        CopySchoolNames();
    }

    void Update() override {
        // Takes the dialog out of the form, so its answer is acted on in one update only.
        const auto answered = std::exchange(form_.dialog_, nullptr);
        if (answered && answered->result_ == DialogScreen::YES) SetOff();
        KeepTitleMusicGoing();
        // Stands after the music call, so the tune goes on during the departure, and before the
        // keys, so nothing can be changed any more. A yes just handled above starts the departure
        // in this same update.
        if (departure_) return UpdateDeparture();

        MoveCursorByKeys(form_, ROW_MAX, ROW_MAX);
        // Right gives a step forward and left a step back; pressed together they cancel out.
        const int step = canvas_.CheckKeyRepeat(Canvas::KEY_RIGHT) - canvas_.CheckKeyRepeat(Canvas::KEY_LEFT);
        if (step != 0) Change(step);
        if (canvas_.CheckKeyRepeat(Canvas::KEY_SELECT)) Decide();
        // Decide may have started the departure a moment ago in this update. Without the second
        // test, a back press at the same time would close the window before the departure has
        // played.
        if (BackPressed() && !departure_) Close();
    }

    // The values are drawn after all the rows, because the stripes and fields filled by DrawRow
    // would otherwise cover them.
    void Draw(Graphics& g) override {
        apdat_.DrawWindow(g, 230, 204, 0, SubForm::LT("新しく始める"));
        apdat_.DrawBox(g, 11, 81, 229, 208);
        DrawPicture(g, GamePack(), RESRODOVOVI_IMG_NEWGAME_BACK, PICTURE.x, PICTURE.y);
        DrawClub(g);
        for (int row = 0; row < ROWS.Size(); ++row) DrawRow(g, row);
        DrawValues(g);
        DrawButton(g, form_, LONE_BUTTON_X, 211, SubForm::SELECT_STRID_GAMESTART, ROW_START,
                   TouchOption::Create()
                       ->Margin(10, 10, 10, 10)
                       ->Collision(1 << GameView::ID_TOUCH_BUTTON_NOTSELECT % 32));
    }

private:
    const AreaData& ChosenArea() const { return *areas_[SchoolChoice(SubForm::WORKI_NEWGAMETOP_AREA)]; }

    // Makes the students match the choices each time the window opens. A fresh game first resets
    // the starting members, which also loses the captain's face and names; ShapeCaptain at the end
    // puts them back from the choices and the kept names. A captain carried over is neither reset
    // nor reshaped.
    void PrepareStudents() {
        for (int i = 0; i < UserData::STARTMEMBER_NUM && !IsContinued(); ++i) apdat_.playerData_[i].NewGame();

        const PlayerData& captain = apdat_.playerData_[0];
        int& faceId = CaptainChoice(SubForm::WORKI_NEWGAME_CREATE_FACEDATAID);
        const FaceImgData* face = apdat_.faceImgData_.Find(faceId);
        // A face chosen earlier survives reopening the window. One that is unknown or not
        // selectable gives way to the captain's own.
        if (!face || !face->Check(FaceImgData::FLAG_NEWGAME_SELECTABLE)) faceId = captain.faceImgDataId_;
        // Unlike the face, the personality goes back to the captain's initial one each time.
        CaptainChoice(SubForm::WORKI_NEWGAME_CREATE_PERSONALITYDATAID) =
            captain.init_playerPersonalityDataId_[1];

        // The choices outlast the window, so the students show them from the start.
        DressStudents();
        // Must follow the two choices above, which it reads.
        if (!IsContinued()) ShapeCaptain();
    }

    // The team data is where accepted names go; this refreshes the copy that DrawValues shows and
    // that the start of the game reads. Call it after every change of a name.
    void CopySchoolNames() const {
        SubForm::workS_newGameTop_ = {udat_.Get_myTeamData().Get_name(), udat_.Get_myTeamData().Get_name2()};
    }

    void Change(int step) {
        const auto cycle = [step](int slot, int count) {
            // Adding count keeps the sum from going negative, so the list wraps both ways: with 8
            // uniforms, left from 0 gives (0 + 8 - 1) % 8 = 7, and right from 7 gives 0.
            return SchoolChoice(slot) = (SchoolChoice(slot) + count + step) % count;
        };
        switch (form_.select_) {
            case ROW_UNIFORM:
                cycle(SubForm::WORKI_NEWGAMETOP_UNIFORM_INDEX, NEWGAMETOP_UNIFORM.Size());
                // The figures are drawn from the student table, so they have to be dressed again
                // for the new uniform to show.
                DressStudents();
                break;
            case ROW_COACH:
                // The coach's gender goes straight into the user data as well as into the choice.
                udat_.paramI_[UserData::PARAMI_COACH_GENDER] =
                    cycle(SubForm::WORKI_NEWGAMETOP_COACH_GENDER, PlayerData::GENDER_STR.Size());
                break;
            case ROW_AREA: cycle(SubForm::WORKI_NEWGAMETOP_AREA, areas_.Size()); break;
        }
    }

    // Rows that change with arrows have no case here, so pressing select on them does nothing.
    void Decide() {
        const TeamData& school = udat_.Get_myTeamData();
        switch (form_.select_) {
            case ROW_NAME:
                // The panel is held in a member so that it lives on after Decide returns. Its
                // callback captures this screen and must not run once the screen is gone.
                panel_ = std::make_shared<game::MainPanel>(SubForm::LT("学校の名前(全角7文字)"),
                                                           school.Get_name(), NAME_LENGTH);
                panel_->Show(canvas_, [this](const auto& text) { OnFinishMethod_Set_SchooName(text); });
                break;
            case ROW_SHORT_NAME:
                panel_ = std::make_shared<game::MainPanel>(SubForm::LT("学校の短縮名(全角4文字)"),
                                                           school.Get_name2(), SHORT_NAME_LENGTH);
                panel_->Show(canvas_, [this](const auto& text) { OnFinishMethod_Set_SchooNameShort(text); });
                break;
            case ROW_CAPTAIN: form_.Push(std::make_shared<SubForm>(SubForm::TYPE_NEWGAME_CREATE)); break;
            case ROW_START: AskOrSetOff(); break;
        }
    }

    // Takes over an accepted name and derives the short name from it, replacing one that was typed
    // before. Whoever wants a different short name has to enter it after the full one.
    void OnFinishMethod_Set_SchooName(const std::optional<std::string>& text) {
        if (!AcceptName(form_, text, NAME_LENGTH)) return;
        // The name confirmed as it stood is no new name, and leaves the short name that goes with it.
        if (*text == udat_.Get_myTeamData().Get_name()) return;
        udat_.Get_myTeamData().Set_name(*text);
        // A name that begins with a screenful of spaces shortens to nothing; the old short name
        // then stays.
        if (const std::string shortName = ShortNameOf(*text); !shortName.empty())
            udat_.Get_myTeamData().Set_name2(shortName);
        CopySchoolNames();
    }

    void OnFinishMethod_Set_SchooNameShort(const std::optional<std::string>& text) {
        if (!AcceptName(form_, text, SHORT_NAME_LENGTH)) return;
        udat_.Get_myTeamData().Set_name2(*text);
        CopySchoolNames();
    }

    // Warns only a player whose saved ending value is still 0. For such a beginner an area of rank
    // 3 starts at once and one of rank 4 asks first. The answer is not awaited here: Update picks
    // it up from form_.dialog_ later.
    void AskOrSetOff() {
        const bool beginner = apdat_.sysSave_.ints[AppData::SYSSAVEI_ENDING] == 0;
        if (!beginner || ChosenArea().newGame_dispRank_ <= BEGINNER_RANK_MAX) return SetOff();
        form_.Push(SubForm::LT("<co=0064FF><0></co>は強豪ぞろいの激戦区です<br>よろしいですか？",
                               ChosenArea().name_),
                   SubForm::LT("はい\tいいえ"));
    }

    // Filling departure_ is what switches Update, Draw and the touch areas over to the departure.
    void SetOff() {
        departure_.emplace(ANIME_NEWGAME_TOP_TIME);
        form_.value2_ = 1;
        form_.frame_ = 0;
    }

    // Moves the clock on by one update and waits until Settle reports the end. The result must be
    // set before Close pops the form, and this is the only place that sets it.
    void UpdateDeparture() {
        form_.frame_ = 0;  // Holds the cursor still.
        ++departure_->count;
        if (!departure_->Settle()) return;
        form_.result_ = RESULT_START;
        Close();
    }

    // Both ways out pass through here, because opening the window again resets the students and
    // with them the captain's names.
    void Close() {
        KeepCaptainNames();
        form_.Pop();
    }

    // Chooses a figure's pose from the step. Until STEP_READY only the captain acts and the others
    // keep the default pose; then all face right, and in STEP_RUN all run. Before the departure
    // the captain waves while his row is selected.
    Pose PoseOf(bool isCaptain) const {
        Pose pose{.flags = Player::FLAG_BODYIMG_MATCH_UNIFORM};
        if (!departure_) {
            if (!isCaptain || form_.select_ != ROW_CAPTAIN) return pose;
            return {CharaAnimeData::CHARAANIME_OFFSETID_07_HEY, 1, pose.flags | Player::FLAG_FACE_GLAD};
        }
        constexpr int CALL_TIME = 18;
        const int step = departure_->step;
        const int t = departure_->count;
        if (step == STEP_GONE || (step < STEP_READY && !isCaptain)) return pose;
        // He cheers for the first 18 updates of the 30 in this step and holds frame 0 for the
        // other 12.
        if (step == STEP_CALL) return {CHEERING, t < CALL_TIME ? CheerFrame(t) : 0, pose.flags, FACING_RIGHT};
        if (step == STEP_RUN)
            return {CharaAnimeData::CHARAANIME_OFFSETID_01_RUN, LoopFrame(t, 16, 4), pose.flags,
                    FACING_RIGHT};
        return {STANDING, 0, pose.flags, FACING_RIGHT};
    }

    void DrawFigures(Graphics& g) const {
        const bool woman = SchoolChoice(SubForm::WORKI_NEWGAMETOP_COACH_GENDER) == PlayerData::GENDER_WOMAN;
        SubForm::Draw_windowChara(g, COACH, Player::SEB_CHARA_WALK, FACING_RIGHT, 0, 28, GROUND_Y,
                                  woman ? Player::FLAG_TEACHER_WOMAN : 0);
        SubForm::Draw_windowChara(g, MANAGER, Player::SEB_CHARA_WALK, FACING_RIGHT, 0, 47, GROUND_Y);

        int run = 0;
        // The distance run is added to every figure alike, so they keep their spacing of 17: the
        // third stands at 80 + 34 = 114 and moves on from there.
        if (departure_) run = departure_->step == STEP_GONE ? 158 : departure_->Blend(STEP_RUN, 0, 160);
        for (int i = 0; i < UserData::STARTMEMBER_NUM; ++i) {
            DrawFigureWithShadow(g, apdat_.playerData_[i], 80 + 17 * i + run, GROUND_Y, PoseOf(i == 0));
        }
    }

    void DrawClub(Graphics& g) const {
        if (!departure_) {
            DrawFigures(g);
            // The greetings are placed at the height of the title bar, where they read as covering the
            // title; the balloons' rule takes them above the bar, clear of the captain's face.
            if (form_.select_ == ROW_CAPTAIN) SubForm::DrawFukidashi(g, SubForm::LT("よろしく!"), 78, 41);
            return;
        }
        {
            // While the club runs, the drawing is clipped to the picture, so the figures vanish at
            // its edge and do not run across the window. The braces end the clip before the
            // balloon, which lies higher than the picture.
            const Image& picture = Require(GamePack().GetImage(RESRODOVOVI_IMG_NEWGAME_BACK));
            const ClipScope clip(g, PICTURE.x, PICTURE.y, picture.GetWidth() - 2, picture.GetHeight());
            DrawFigures(g);
        }
        if (departure_->step == STEP_CALL) {
            const bool boy = apdat_.playerData_[0].GetFaceImgData().gender_ == PlayerData::GENDER_MAN;
            SubForm::DrawFukidashi(g, SubForm::LT(boy ? "いくぞ!" : "いくよ!"), 81, 41);
        }
    }

    void DrawRow(Graphics& g, int row) const {
        const auto& [label, y, cycles] = ROWS[row];
        const int overhang = row == ROW_CAPTAIN ? 2 : 1;
        // Every second row gets a stripe, one pixel beyond its 15 on each side, or two for the
        // captain: his starts at 188 - 2 = 186 and is 19 high.
        if (row % 2 == 1) Fill(g, 14, y - overhang, 212, 15 + 2 * overhang, STRIPE);
        SubForm::Draw_editCategory(g, 16, y, SubForm::LT(label), 74);
        if (!cycles) Fill(g, 120, y, 97, 15, OpaqueColor(125, 243, 255));

        // No touch area is registered during the departure, so the rows cannot be tapped. The
        // value carries the row number in its low part, which must stay free of VALUE_SELECT.
        if (!departure_) {
            TouchOption* option =
                TouchOption::Create(cycles ? 0 : TouchOption::FLAG_MARKER | TouchOption::FLAG_TOUCH_LIGHT);
            GameView::AddTouch(g, GameView::ID_LIST, 120, y, 97, 15, GameView::VALUE_SELECT | row,
                               option->Margin(5, 5, 5, 5)->Collision(1 << GameView::ID_TOUCH_BUTTON2 % 32));
        }
        if (cycles) {
            // The two arrows of a row need ids of their own, row * 10 and the next one: the
            // uniform row has 20 and 21.
            SubForm::Draw_arrowButton(g, 113, y + 1, row * 10, true, row, 30, 10, 10, 10,
                                      departure_.has_value());
            SubForm::Draw_arrowButton(g, 205, y + 1, row * 10 + 1, false, row, 10, 30, 10, 10,
                                      departure_.has_value());
        }
        if (row == form_.select_) SubForm::Draw_cursor(g, 104, y + 7, form_.frame_);
    }

    void DrawValues(Graphics& g) const {
        const auto& names = SubForm::workS_newGameTop_;
        // The size is fitted to the full name and used for the short one too, so both look alike.
        // Half of what the text loses in height is added to its y to keep it centred: 4 smaller
        // moves it down by 2, on top of the fixed 2.
        const int size = SubForm::Get_strFitLen_fontSize(g, names[SCHOOL_NAME], FONT_NORMAL, 91, FONT_LEAST);
        const int drop = (FONT_NORMAL - size) / 2 + 2;
        DrawText(g, names[SCHOOL_NAME], VALUE_X, ROWS[ROW_NAME].y + drop, {NAVY, size, CENTER});
        DrawText(g, names[SCHOOL_NAME_SHORT], VALUE_X, ROWS[ROW_SHORT_NAME].y + drop, {NAVY, size, CENTER});
        DrawUniform(g, ROWS[ROW_UNIFORM].y);

        const int gender = SchoolChoice(SubForm::WORKI_NEWGAMETOP_COACH_GENDER);
        DrawText(g, PlayerData::GENDER_STR[gender], 171, ROWS[ROW_COACH].y + 3,
                 {gender == PlayerData::GENDER_MAN ? NAVY : AppData::COLOR_RED, FONT_SMALL, CENTER});
        DrawArea(g, ROWS[ROW_AREA].y);
        DrawText(g, udat_.Get_heroData().GetFullName(), VALUE_X, ROWS[ROW_CAPTAIN].y + 2,
                 {NAVY, FONT_NORMAL, CENTER, 95});
    }

    void DrawUniform(Graphics& g, int y) const {
        // The helmet comes right after the cap in a body's group of three. The red uniform has
        // body 1, so its cap is 3 and its helmet 4.
        const int helmet = ChosenUniform().HatImg() + 1;
        apdat_.DrawSeb(g, 153, y + 22, Require(apdat_.resRodovoviHead_).GetSeb(RESRODOVOVIHEAD_NORMAL),
                       Require(apdat_.resRodovoviHelmet_).GetImage(helmet), 0);
        DrawText(g, ChosenUniform().name, VALUE_X, y + 3, {NAVY, FONT_SMALL});
    }

    // Needs two lines: the area's name in the row itself, and its difficulty and comment in the
    // gap before the captain's row.
    void DrawArea(Graphics& g, int y) const {
        const AreaData& area = ChosenArea();
        SubForm::Draw_icon(g, 157, y + 1, SubForm::ICON_AREASTR, area.id_);
        DrawText(g, "難易度", 31, y + 20, {OpaqueColor(114, 177, 227), FONT_SMALL, LEFT, 36});
        SubForm::Draw_icon(g, 67, y + 17, SubForm::ICON_RANK, area.newGame_dispRank_);
        DrawText(g, area.newGame_comment_, 89, y + 20, {OpaqueColor(58, 57, 57), FONT_SMALL, LEFT, 137});
    }

    // Points into the application's area table and owns nothing. The place in this list is what
    // the area choice stores.
    Vector<const AreaData*> areas_;
    /// Set while the club runs off to its first day.
    std::optional<SceneClock> departure_;
    // Keeps the entry panel alive while it is open; the next entry replaces it.
    std::shared_ptr<game::MainPanel> panel_;
};

}  // namespace

std::unique_ptr<SubScreen> MakeNewGameScreen(SubForm& form) {
    return std::make_unique<NewGameScreen>(form);
}

}  // namespace game
