// All about one student, on a batter page and a pitcher page. page_ is the student, scrollValue_ the page,
// and value1_ the pitch whose name was asked for.
#include <algorithm>

#include "game/shell/form_manager.h"
#include "game/state/facilities/item_data.h"
#include "game/state/players/player_comment_data.h"
#include "game/state/players/throw_ball_data.h"
#include "game/subwindow/players/player_screens.h"
#include "game/subwindow/players/student_marks.h"

namespace game {
namespace {

using namespace player_kit;

constexpr Point SIZE{336, 192};
constexpr Area LEFT_BLOCK{6, 76, 153, 90};
// Wide enough for a pitch speed between its meter and its rank.
constexpr Area RIGHT_BLOCK{161, 76, 162, 90};
constexpr int NAME_SHADOW = OpaqueColor(0, 27, 140);

// Lies outside the pitch ids 0 to 9, so it cannot match a real pitch.
constexpr int NO_PITCH = 999;
// Counted in updates of this screen.
constexpr int PITCH_NAME_TIME = 60;
constexpr int PITCH_NUM = 10;
// An icon number, not a count. That it equals PITCH_NUM does not tie the two together.
constexpr int EMPTY_PITCH_ICON = 10;

constexpr Array<const char*, 5> PLAYERINFO_STR = {"出身地", "好物", "所属寮", "性格", "スキル"};

// Everything in which the right block differs between the two pages, so DrawAbilities() can draw
// both with the same code.
struct Page {
    const char* tab;
    int tint;
    int lvParamIndex;
    Array<int, 3> params;
    Array<Record::Kind, 3> records;
};

// The values index PAGES, are kept in scrollValue_ and pick the tab's picture, so their order must
// match the table below.
enum { BATTER_PAGE, PITCHER_PAGE };
constexpr Array<Page, 2> PAGES = {
    {"バッター",
     BATTING_TINT,
     PlayerData::LVPARAMIDX_BATTER,
     {PlayerData::PARAM_STATUS_01_MEAT, PlayerData::PARAM_STATUS_02_POWER, PlayerData::PARAM_STATUS_03_SPEED},
     {Record::AVERAGE, Record::HOME_RUNS, Record::RUNS}},
    {"投手",
     PITCHING_TINT,
     PlayerData::LVPARAMIDX_DE_PITCHER,
     {PlayerData::PARAM_STATUS_04_BALLSPEED, PlayerData::PARAM_STATUS_05_CONTROL,
      PlayerData::PARAM_STATUS_06_BREAKINGBALL},
     {Record::EARNED_RUNS, Record::WINS, Record::LOSSES}},
};

// How a remark is acted; the first that fits holds.
constexpr struct {
    // runs chooses the way the frame is counted, by strides or by gestures, and puts the student
    // into practice wear.
    int spProcType, family;
    bool runs;
} GESTURES[] = {{SubForm::SPPROCTYPE_CHEER, CharaAnimeData::CHARAANIME_OFFSETID_05_CHEER, false},
                {SubForm::SPPROCTYPE_HIRUN, CharaAnimeData::CHARAANIME_OFFSETID_08_HEYRUN, true},
                {SubForm::SPPROCTYPE_CRY, CharaAnimeData::CHARAANIME_OFFSETID_10_CRY, false},
                {SubForm::SPPROCTYPE_RUN, CharaAnimeData::CHARAANIME_OFFSETID_01_RUN, true}};
constexpr struct {
    // Searched separately from the gestures, so one remark can have both a gesture and a face.
    int spProcType, flag;
} FACES[] = {{SubForm::SPPROCTYPE_FACE_GLAD, Player::FLAG_FACE_GLAD},
             {SubForm::SPPROCTYPE_FACE_SAD, Player::FLAG_FACE_BOW},
             {SubForm::SPPROCTYPE_FACE_SURPRIZE, Player::FLAG_FACE_SURPRISE}};

// Turns the markers of a remark into a pose for the given frame count. A remark without any known
// marker gives the default pose.
Pose PoseOf(const PlayerCommentData& remark, int count) {
    // Works for both tables, since the rows of each have a spProcType.
    const auto fits = [&](const auto& row) { return remark.IsSpProc(row.spProcType); };
    Pose pose;
    if (const auto* gesture = std::ranges::find_if(GESTURES, fits); gesture != std::end(GESTURES)) {
        pose = gesture->runs ? Pose{gesture->family, StrideFrame(count), Player::FLAG_BODYIMG_PRACTICE_WEAR}
                             : Pose{gesture->family, GestureFrame(count)};
    }
    // The face is added to the flags, not assigned, or a running student would lose the practice
    // wear set above.
    if (const auto* face = std::ranges::find_if(FACES, fits); face != std::end(FACES))
        pose.flags |= face->flag;
    return pose;
}

// Looks through all open forms, because the line-up window may lie several windows below this
// card.
bool IsEditingMatchLineUp() {
    const FormManager& forms = FormManager::GetInstance();
    for (int i = 0; i < forms.GetFormsNum(); ++i) {
        const auto window = AsWindow(forms.GetForm(i));
        if (window && window->type_ == SubForm::TYPE_PLAYER_EDIT_FROM_MATCH) return true;
    }
    return false;
}

void DrawHeader(Graphics& g, const PlayerData& student) {
    constexpr int MID = 30;
    DrawBand(g, {6, 21, 324, 18});
    DrawSchoolYear(g, SchoolYearOf(student), 11, MID);
    const int width = Write(g, student.GetFullName(), 35, MID,
                            {.size = 11, .color = WHITE, .room = 170, .shadow = NAME_SHADOW});
    // The captain's mark follows the name as it was drawn: a name 80 wide, starting at 35, puts
    // the mark at 118.
    if (student.Is_captainData()) DrawMark(g, RESRODOVOVI_IMG_CAPTAIN_MARK01, 38 + width, MID);
    DrawLineUpPlace(g, student, 265, MID);
    // The picture is chosen by the throwing hand, 1 for left and 0 for right.
    SubForm::Draw_edit_order_arm(g, 297, MID - 6, student.IsLeftHandPlayer() ? 1 : 0);
}

void DrawBasicParam(Graphics& g, const PlayerData& student, int param, int mid) {
    DrawParamIcon(g, param, 214, mid);
    UserData::Draw_meter(g, 223, mid - 3, UserData::METERTYPE_STUDY,
                         PlayerData::Get_barRate_param(student.Get_paramStatus(param)));
    DrawParam(g, student, param, 327, mid);
}

// One ability as icon, short name, meter and value. The meter's length comes from the value and
// its colour from the kind of ability.
void DrawParamRow(Graphics& g, const PlayerData& student, int param, int mid) {
    const int value = student.Get_paramStatus(param);
    DrawParamIcon(g, param, 170, mid);
    PlayerData::Draw_paramStatusStr(g, 179, mid - 5, param, PlayerData::COLOR_PARAMSTATUS_STR_GRAY, 34);
    UserData::Draw_meter(g, 213, mid - 6, UserData::METERTYPE_PLAYERSTATUS2,
                         PlayerData::Get_barRate_param(value), PlayerData::Get_meterColorIndex(param));
    // Most abilities end here with the usual value. Ball speed goes on to show a speed, and its
    // rank beside it.
    if (param != PlayerData::PARAM_STATUS_04_BALLSPEED) return DrawParam(g, student, param, 321, mid);
    DrawPitchSpeed(g, value, 307, mid);
    DrawIcon(g, SubForm::ICON_RANK, PlayerData::Get_rank_param(value), 308, mid);
}

// Draws the right block for either page: the tab and level on top, three abilities below, and
// three season figures at the bottom. All but the batting order and the aptitude comes from the
// page's row in PAGES.
void DrawAbilities(Graphics& g, const PlayerData& student, int pageIndex) {
    constexpr int TAB = 85;
    const Page& page = PAGES[pageIndex];
    DrawPanel(g, RIGHT_BLOCK, page.tint);
    DrawBand(g, {RIGHT_BLOCK.x, RIGHT_BLOCK.y, RIGHT_BLOCK.w, 18});
    GamePack().DrawSeb(g, 163, TAB, RESRODOVOVI_SEB_PLAYERINFO_TAB, pageIndex);
    Write(g, page.tab, 183, TAB, {.size = 11, .color = WHITE, .room = 48});
    if (pageIndex == BATTER_PAGE) {
        // Get_order() counts from 0, whereas the batting order is shown from 1.
        SubForm::Draw_battingOrder(g, 269, TAB - 6, student.Get_order() + 1);
    } else {
        DrawAptitude(g, student, page.lvParamIndex, 270, TAB);
    }
    DrawLevelLabel(g, page.lvParamIndex, 282, TAB);
    DrawLevelOf(g, student, page.lvParamIndex, 319, TAB);
    // The rows lie at 102, 117 and 132, which leaves the rest of the block to the records.
    for (int i = 0; i < page.params.Size(); ++i) DrawParamRow(g, student, page.params[i], 102 + 15 * i);
    for (int i = 0; i < page.records.Size(); ++i) {
        const Record::Kind kind = page.records[i];
        const int center = 188 + 54 * i;
        // The caption is placed by its left edge, so half its width is taken off to centre it over
        // the value. The three centres are 188, 242 and 296.
        Record::DrawCaption(g, kind, center - Record::CaptionWidth(kind) / 2, 147);
        Record::DrawValue(g, kind, Record::Of(student, kind), center, 158, CENTER);
    }
}

void DrawProfile(Graphics& g, const PlayerData& student) {
    constexpr int ROW_HEIGHT = 18, X = 53, ROOM = 102;
    // Five rows of 18 fill the block's height of 90 exactly. Their middles are 84, 102, 120, 138
    // and 156, so another row would need a smaller height.
    const auto mid = [](int row) { return LEFT_BLOCK.y + row * ROW_HEIGHT + 8; };
    DrawPanel(g, LEFT_BLOCK, WHITE);
    DrawBand(g, {LEFT_BLOCK.x, LEFT_BLOCK.y, 43, LEFT_BLOCK.h});
    for (int row = 0; row < PLAYERINFO_STR.Size(); ++row) {
        Write(g, PLAYERINFO_STR[row], 10, mid(row), {.color = WHITE, .room = 37, .shadow = NAME_SHADOW});
        // A line separates each row from the one above it, so the first row has none.
        if (row > 0) Fill(g, {LEFT_BLOCK.x + 1, mid(row) - 9, LEFT_BLOCK.w - 2, 1}, OpaqueColor(30, 65, 190));
    }
    const ItemData& favourite = AppData::GetInstance().itemData_[student.favor_itemDataId_];
    Write(g, student.Get_comeFormStr(), X, mid(0), {.room = ROOM});
    DrawIcon(g, SubForm::ICON_ITEMDATA, favourite.id_, X - 1, mid(1));
    Write(g, favourite.name_, X + 17, mid(1), {.room = ROOM - 17});
    DrawDormitoryName(g, student, X, mid(2), ROOM);
    DrawPersonality(g, student, X, mid(3), {.room = ROOM - 17});
    // Starts after the personality's slot, which the row above already shows. Slot 1 is drawn at
    // X, and the others follow 16 apart.
    for (int slot = PlayerData::SKILLSLOTID_PERSONALITY + 1; slot < PlayerData::SKILLSLOT_NUM; ++slot) {
        DrawIcon(g, SubForm::ICON_SKILL, student.skillSlot_[slot], X + 16 * (slot - 1), mid(4));
    }
}

void DrawFielding(Graphics& g, const PlayerData& student) {
    DrawPanel(g, LEFT_BLOCK, WHITE);
    DrawCategory(g, "守備", 9, 86, 46);
    DrawIcon(g, SubForm::ICON_PLAYER_DEFFENCE, student.Get_deffenceId(), 58, 86);
    // Runs over the level parameters from the catcher's to the last, so the rows follow the order
    // of those constants, 15 apart from y 86.
    for (int kind = PlayerData::LVPARAMIDX_DE_CATCHER; kind < PlayerData::LVPARAMIDX_MAX; ++kind) {
        const int mid = 86 + 15 * (kind - PlayerData::LVPARAMIDX_DE_CATCHER);
        DrawLevelLabel(g, kind, 85, mid);
        DrawAptitude(g, student, kind, 110, mid);
        DrawMark(g, RESRODOVOVI_IMG_LEVEL_LABEL, 124, mid);
        DrawLevelOf(g, student, kind, 154, mid);
    }
}

// Init() fixes the list of students and a remark for each. After that the keys and touches change
// only numbers in the form, which Draw() reads: page_ for the student, scrollValue_ for the batter
// or pitcher page and value1_ for the named pitch. The form's type decides which students are
// listed and what the button does.
class PlayerCardScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    void Init() override {
        // Joining students come as a list in the form. For a confirmation the list stays empty at
        // first and is filled with the form's own student below. The other types start from the
        // whole club.
        if (form_.type_ == SubForm::TYPE_PLAYER_INFO_JOINCLUB) {
            students_ = form_.playerDataList_;
        } else if (form_.type_ != SubForm::TYPE_PLAYER_INFO_CONFIRM) {
            students_ = udat_.playerDataList_;
            // Sorts this screen's copy by the order saved for the student list, so the club's own
            // list keeps its order.
            SubForm::Sort_playerList(students_, udat_.paramI_[UserData::PARAMI_PLAYERINFOALL_SORTID]);
        }
        // A newcomer has a card alone, and so has a student who is on the map but no longer in the club.
        if (form_.playerData_ && !students_.Contains(form_.playerData_)) students_ = {form_.playerData_};
        // Has to follow the changes to the list above, since the index depends on its final order.
        // Without a student in the form the first one is shown.
        form_.page_ = std::max(students_.IndexOf(form_.playerData_), 0);
        // The remark is chosen once on opening and its id is kept in the student. DrawPortrait()
        // looks it up by that id on each frame, so text and pose belong to the same remark.
        for (PlayerData* student : students_) {
            student->paramI_[PlayerData::PARAMI_SUBWINDOW_COMMENTID] =
                PlayerCommentData::Get_playerCommentData(*student).id_;
        }
        // Equal to the starting value of namedPitch_, so no pitch is named when the card opens.
        form_.value1_ = NO_PITCH;
    }

    void Update() override {
        TurnPageByKeys(form_, students_.Size());
        // Up and down choose the page directly and do not step, so pressing up on the batter page
        // changes nothing.
        if (canvas_.CheckKeyPulse(Canvas::KEY_UP)) form_.scrollValue_ = BATTER_PAGE;
        if (canvas_.CheckKeyPulse(Canvas::KEY_DOWN)) form_.scrollValue_ = PITCHER_PAGE;
        // Runs before the keys are examined, so the time of a pitch name goes on whatever is
        // pressed.
        UpdatePitchName();
        if (DecidePressed()) {
            // While the button is hidden, the decide key does nothing, but the back key still
            // closes the card.
            if (HasButton()) Decide();
        } else if (BackPressed()) {
            form_.Pop();
        } else if (apdat_.IsPushSoftLabel(AppData::SOFT_EDIT)) {
            form_.Push(std::make_shared<SubForm>(SubForm::TYPE_PLAYER_EDIT));
        } else if (apdat_.IsPushSoftLabel(AppData::SOFT_EXPLAIN)) {
            form_.Push(std::make_shared<SubForm>(SubForm::TYPE_PLAYER_EXPLAIN));
        }
    }

    void Draw(Graphics& g) override {
        const Pages pages{form_.page_, students_.Size(), form_.frame_};
        const bool nominating = form_.type_ == SubForm::TYPE_PLAYER_INFO_CAPTAIN;
        // The counter is joined to the title after translation, so it is the same for both titles.
        const Window window(g, SIZE, SubForm::LT(nominating ? "ｷｬﾌﾟﾃﾝを指名" : "選手情報") + pages.Counter(),
                            pages);
        DrawHeader(g, Shown());
        DrawPortrait(g, Shown());
        // The scroll bar has two positions, one for each row of PAGES, and shows the same
        // scrollValue_ that up and down set.
        apdat_.DrawVerticalScroll2(g, 326, RIGHT_BLOCK.y + 1, 5, RIGHT_BLOCK.h - 2, form_.scrollValue_,
                                   PAGES.Size() - 1, 1, GameView::VALUE_VALUE2);
        DrawAbilities(g, Shown(), form_.scrollValue_);
        // The left block follows the right one: the profile belongs to the batter page, fielding
        // and pitches to the pitcher page.
        if (form_.scrollValue_ == BATTER_PAGE) {
            DrawProfile(g, Shown());
        } else {
            DrawFielding(g, Shown());
            DrawPitches(g, Shown());
        }
        if (HasButton()) DrawCardButton(g);
    }

private:
    PlayerData& Shown() const { return *students_[form_.page_]; }

    // Only the plain card can lose its button. It does so while a line-up is being edited from a
    // match, which keeps the instructions, and with them items and renaming, out of reach there.
    bool HasButton() const { return form_.type_ != SubForm::TYPE_PLAYER_INFO || !IsEditingMatchLineUp(); }

    // Notices a newly asked pitch by comparing value1_ with the last one named. When value1_
    // becomes 3, namedPitch_ follows and the time starts at 60. Sixty updates later value1_
    // returns to NO_PITCH, and the same call resets namedPitch_, so pitch 3 can be asked for
    // again. Asking for it while its name is still shown does not extend the time.
    void UpdatePitchName() {
        if (pitchNameTime_ > 0 && --pitchNameTime_ == 0) form_.value1_ = NO_PITCH;
        if (form_.value1_ == namedPitch_) return;
        namedPitch_ = form_.value1_;
        if (namedPitch_ != NO_PITCH) pitchNameTime_ = PITCH_NAME_TIME;
    }

    // The plain card opens the instructions for the student shown, the captain's card nominates
    // that student, and the other types just close.
    void Decide() {
        if (form_.type_ == SubForm::TYPE_PLAYER_INFO) {
            form_.Push(WindowAbout(SubForm::TYPE_PLAYER_INFODIRECT, &Shown()));
        } else if (form_.type_ == SubForm::TYPE_PLAYER_INFO_CAPTAIN) {
            Nominate(Shown());
        } else {
            form_.Pop();
        }
    }

    // The captain is set first, so the windows and the event that follow already find the new one
    // in place. The card does not close itself here. The change of form is pushed last.
    void Nominate(const PlayerData& captain) {
        udat_.Set_captainData(captain.id_);
        form_.Push(SubForm::Make_getObj_event(
            SubForm::ANIME_GETOBJEVENT_TYPE_CAPTAIN_NOMINATE,
            {.prizeType = SubForm::ANIME_GETOBJEVENT_PRIZETYPE_PLAYER,
             .value1 = captain.id_,
             .charaType = SubForm::ANIME_GETOBJEVENT_CHARATYPE_PLAYER_NOTCAPTAIN}));
        apdat_.ExecEvent(AppData::EVENT_NEW_CAPTAIN_NOMINATE2, captain.GetFullName());
        apdat_.Push(std::make_shared<SubForm>(SubForm::TYPE_CHANGE_RODOVOVIFORM));
    }

    void DrawPortrait(Graphics& g, PlayerData& student) const {
        const PlayerCommentData& remark =
            apdat_.playerCommentData_[student.paramI_[PlayerData::PARAMI_SUBWINDOW_COMMENTID]];
        DrawPanel(g, {6, 41, 193, 33}, PANEL_BLUE);
        // The same meter takes its rate differently during a match, which the argument reports.
        UserData::Draw_meter(g, 9, 44, UserData::METERTYPE_PITCHERPHYSICAL,
                             student.Get_physicalRate(udat_.IsMatchForm()));
        DrawStudent(g, student, {37, 69}, PoseOf(remark, form_.frame_));
        // At a confirmation the words are a fixed greeting, but the pose still follows the chosen
        // remark.
        DrawSpeech(g, form_.type_ == SubForm::TYPE_PLAYER_INFO_CONFIRM ? "よろしく!" : remark.Get_msg(), 49,
                   56, 135);
        DrawPanel(g, {201, 41, 129, 33}, STUDY_TINT);
        DrawBasicParam(g, student, PlayerData::PARAM_STATUS_00_STAMINA, 49);
        DrawBasicParam(g, student, PlayerData::PARAM_STATUS_07_CLEVER, 65);
    }

    // Each pitch has a fixed slot given by its id, so one that is not learnt leaves an empty icon
    // there and the others do not move up.
    void DrawPitches(Graphics& g, const PlayerData& student) const {
        constexpr int Y = 148;
        // Slot 0 starts at x 8 and slot 9 at 143. With icons 16 wide the last one ends at 159,
        // exactly at the block's right edge.
        const auto slotX = [](int id) { return LEFT_BLOCK.x + 2 + 15 * id; };
        Vector<int> learnt;
        // Keeps just the ids, which is all that the slots and the name need.
        for (const PlayerData::KnownPitch& pitch : student.Get_dispThrowBallList()) learnt.Add(pitch.dataId);
        DrawCategory(g, "変化球", 9, 138, 46);
        for (int id = 0; id < PITCH_NUM; ++id) {
            const bool known = learnt.Contains(id);
            SubForm::Draw_icon(g, slotX(id), Y, SubForm::ICON_BREAKBALL,
                               known ? apdat_.throwBallData_[id].throwBallSeb_ : EMPTY_PITCH_ICON);
            if (!known) continue;
            // Only learnt pitches can be asked for. The areas are 16 wide but 15 apart and have
            // margins too, so they overlap and must be allowed to share touches with their
            // neighbours.
            GameView::AddTouch(g, GameView::ID_RECT_NOTSELECT, slotX(id), Y, 16, 16,
                               GameView::VALUE_VALUE1 | id,
                               Margins{5, 5, 5, 5}.ToOption()->Collision(SHARE_WITH_NEIGHBOURS));
        }
        // The time alone is not enough: it runs on when the page is turned, and the next student
        // may not have learnt the pitch.
        if (pitchNameTime_ > 0 && learnt.Contains(form_.value1_)) {
            SubForm::DrawFukidashi_height18(g, apdat_.throwBallData_[form_.value1_].name_,
                                            slotX(form_.value1_) + 7, Y - 20);
        }
    }

    void DrawCardButton(Graphics& g) const {
        const bool instructs = form_.type_ == SubForm::TYPE_PLAYER_INFO;
        // The caption follows the same types as Decide(): instructions on the plain card,
        // nomination on the captain's card, and a plain acknowledgement on the rest. A new type
        // has to be added in both places.
        int caption = instructs ? SubForm::SELECT_STRID_PLAYERDIRECT : SubForm::SELECT_STRID_ROGER;
        if (form_.type_ == SubForm::TYPE_PLAYER_INFO_CAPTAIN) caption = SubForm::SELECT_STRID_NOMINATE;
        DrawButton(g, form_, caption, 0, 123, 170, 90, Margins{25, 25, 2, 25}.ToOption());
        // The mark points to a new skill that is reached through the instructions, so the other
        // buttons do not show it.
        if (instructs && Shown().IsExist_learnSkillNew()) SubForm::Draw_newMark(g, 202, 166);
    }

    // The order of the pages. The students belong to the game, and changes made in windows opened
    // from here are visible on return.
    Vector<PlayerData*> students_;
    // The pitch last seen in value1_, kept apart from it so that UpdatePitchName() can tell a new
    // request from one already running.
    int namedPitch_ = NO_PITCH;
    int pitchNameTime_ = 0;
};

}  // namespace

std::unique_ptr<SubScreen> MakePlayerCardScreen(SubForm& form) {
    return std::make_unique<PlayerCardScreen>(form);
}

}  // namespace game
