// Prepares a special training: three members, the training, the cheer switch and the start button.
#include <algorithm>

#include "game/state/facilities/item_data.h"
#include "game/state/players/player_personality_data.h"
#include "game/state/players/throw_ball_data.h"
#include "game/subwindow/players/player_screens.h"
#include "game/subwindow/players/student_marks.h"
#include "game/subwindow/players/training_ground.h"
#include "game/ui/main_pack.h"
#include "game/ui/rodovovi_form.h"

namespace game {
namespace {

using namespace player_kit;

using namespace training_ground;

// Lets the player pick members, training and cheer, then pays and opens the run. The choices are
// kept outside the screen, in the slots, the chosen training and a flag of the user data, so they
// outlast it and the windows pushed from here can work on them. form_.select_ says which slot or
// control the decide key acts on. Start checks, pays, takes the cheer's points and pushes the run,
// in that order, then sets the frame count back so that advice and music are looked at again on
// return.
constexpr Point SIZE{WINDOW_WIDTH, 176};
/// The values of select_ after those of the slots.
enum Control { TRAINING_BOX = SLOT_NUM, START, CHEER_SWITCH };

// Both the amount needed for the switch to show and the amount taken when a cheered training
// starts.
constexpr int TRAINING_ASSISTAURA_COST = 20;
constexpr int TRAININGS_BEFORE_CHEER_HINT = 3;

/// The members spin round when the cheer is switched; each facing lasts until its count.
constexpr Array<int, 4> TRAININGTOP_ROTATE_ANIME = {2, 4, 6, 8};
// Runs parallel to TRAININGTOP_ROTATE_ANIME: the entry at an index is the facing that lasts until
// the count at that index, so both need the same length.
constexpr Array<int, 4> ROTATE_FACINGS = {Player::DIRECT_DOWN_RIGHT, Player::DIRECT_UP_RIGHT,
                                          Player::DIRECT_UP_LEFT, Player::DIRECT_DOWN_LEFT};
// The last count is the length of the whole turn, 8 frames.
constexpr int ROTATE_TIME = TRAININGTOP_ROTATE_ANIME[TRAININGTOP_ROTATE_ANIME.Size() - 1];

// The touch carries the number that select_ uses for the same control, so touch and keys share one
// numbering.
void AddControl(Graphics& g, Area area, int control, TouchOption* option = nullptr) {
    GameView::AddTouch(g, GameView::ID_RECT, area.x, area.y, area.w, area.h, GameView::VALUE_SELECT | control,
                       option);
}

/// Pale until the member has learnt the pitch.
void DrawSmallPitch(Graphics& g, const ThrowBallData& pitch, bool learnt, int x, int y) {
    constexpr int CELL = 15, COLUMNS = 10, HALF = 127;
    // A cell of 15 pixels is shrunk to about 8.6, small enough for the end of a name plate.
    constexpr float SHOWN = CELL * 4.0f / 7;
    const RenderModeScope mode(g);
    if (!learnt) g.SetRenderMode(Graphics::OP_ADD, HALF, 255 - HALF);
    // The sheet has ten cells to a row: pitch 23 is column 3 of row 2, cut out at 45, 30.
    g.DrawScaledImage(MainImage(RESRODOVOVI_IMG_ICON_BREAKBALL), x, y, SHOWN, SHOWN,
                      pitch.throwBallSeb_ % COLUMNS * CELL, pitch.throwBallSeb_ / COLUMNS * CELL, CELL, CELL);
}

class TrainingTopScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    // Undone by End_dispOnlyResearchPoint when the player goes back, so any new way of closing
    // this window needs that call too.
    void Init() override { RodovoviForm::Start_dispOnlyResearchPoint(); }

    void Update() override {
        // Comes first, so that advice, keys and drawing in this frame find the slots already
        // filled as far as there are members.
        RefillSlots();
        if (rotateCnt_ > 0) --rotateCnt_;
        // Holds when the window opens and again after a run, because Start puts frame_ back to 0.
        if (form_.frame_ == 1) {
            GiveAdvice();
            Update_trainingBgm();
        }
        // The lines are made anew each frame, as the switch comes and goes with the assist points
        // and the training decides which slots are active.
        MoveChoiceByKeys(form_.select_, ChoiceLines());
        if (DecidePressed()) {
            Decide();
        } else if (BackPressed()) {
            // Needed even with the cheer on: Update_trainingBgm lets the cheer's music play on for
            // the next training, and leaving means there is none.
            apdat_.PlayBgm(RESSOUND_SND_BGM_SCHOOL);
            RodovoviForm::End_dispOnlyResearchPoint();
            form_.Pop();
        } else if (apdat_.IsPushSoftLabel(AppData::SOFT_COMBI)) {
            form_.Push(std::make_shared<SubForm>(SubForm::TYPE_TRAININGCOMBI_DICTIONARY_LIST));
        }
    }

    void Draw(Graphics& g) override {
        const Window window(g, SIZE, "特別練習");
        DrawGround(g, CanAffordCheer());
        DrawCheerSwitch(g);
        for (const int slot : ActiveSlots()) DrawSlot(g, slot);
        if (ChosenTraining().Is_oneTraining()) {
            DrawStaff(g, Player::SEB_CHARA_WALK, form_.frame_);
            DrawBalloon(g, "ﾚｯﾂｺﾞｰ!", SlotFeet(2));
        }
        DrawTrainingBox(g);
        DrawButton(g, form_, SubForm::SELECT_STRID_COMMON00_ACT, START, 80, 152, 80,
                   Margins{25, 25, 10, 25}.ToOption()->Collision(SHARE_WITH_BUTTONS));
    }

private:
    /// The choices as they stand: the cheer switch, once it shows, and the members; the training; the start.
    Vector<Vector<int>> ChoiceLines() const {
        Vector<int> top = ActiveSlots();
        // Put in front because the switch stands at the left edge of the ground, so that the order
        // of the choices follows the screen.
        if (CanAffordCheer()) top.InsertElementAt(CHEER_SWITCH, 0);
        return {top, {TRAINING_BOX}, {START}};
    }

    bool CanAffordCheer() const {
        return udat_.Get_teamParam(UserData::TEAMPARAMID_ASSIST) >= TRAINING_ASSISTAURA_COST;
    }
    bool IsCheerOn() const { return udat_.paramI_[UserData::PARAMI_TRAINING_ASSISTAURA] == 1; }
    // The flag stays set when the points run short, so both have to be asked: with 15 points and
    // the switch on there is no cheer, and at 20 it is back without a press.
    bool WillCheer() const { return CanAffordCheer() && IsCheerOn(); }

    /// The cheer's music plays on between trainings for as long as the next one will be cheered too.
    void Update_trainingBgm() {
        if (!WillCheer()) apdat_.PlayBgm(RESSOUND_SND_BGM_SCHOOL);
    }

    // Fills each empty slot with the first member who is in none. isFree reads the slots afresh at
    // every call, so a member just placed is no longer free for the next slot and nobody is put in
    // twice. With too few members a slot stays empty, and Start then refuses if the training uses
    // it.
    void RefillSlots() {
        const auto isFree = [](const PlayerData* member) {
            // Names the three slots one by one and has to grow with SLOT_NUM.
            return member->id_ != SlotId(0) && member->id_ != SlotId(1) && member->id_ != SlotId(2);
        };
        for (int slot = 0; slot < SLOT_NUM; ++slot) {
            if (SlotId(slot) != EMPTY_SLOT) continue;
            const auto free = std::ranges::find_if(udat_.playerDataList_, isFree);
            if (free != udat_.playerDataList_.end()) SlotId(slot) = (*free)->id_;
        }
    }

    // Gives at most one piece of advice per visit, by rank: the introduction, then the cheer, then
    // a tired member. A lower one waits until those above it have been seen or don't apply.
    void GiveAdvice() {
        if (!apdat_.CheckAlreadyEvent(AppData::EVENT_INIT_SUBWINDOW_TRAINING_TOP)) {
            apdat_.ExecEvent(AppData::EVENT_INIT_SUBWINDOW_TRAINING_TOP);
        } else if (IsCheerHintDue()) {
            apdat_.ExecEvent(AppData::EVENT_INIT_TRAINING_ASSISTAURA);
        } else if (const PlayerData* tired = FirstTiredMember()) {
            RunEventOnce(AppData::EVENT_INIT_STAMINA_SWEAT_TRAININGTOP,
                         tired->GetFullName() + "\t" + tired->GetHonorific());
        }
    }

    bool IsCheerHintDue() const {
        int trainings = 0;
        // Adds up all categories, so two trainings in one and one in another are enough for the
        // hint.
        for (const auto& category : udat_.trainingP_) trainings += category[UserData::TRAININGP_ACTNUM];
        return CanAffordCheer() && trainings >= TRAININGS_BEFORE_CHEER_HINT &&
               !apdat_.CheckAlreadyEvent(AppData::EVENT_INIT_TRAINING_ASSISTAURA);
    }

    static const PlayerData* FirstTiredMember() {
        for (int slot = 0; slot < SLOT_NUM; ++slot) {
            // The first test keeps an empty slot's null pointer from being used. Slots that the
            // chosen training leaves out are looked at as well.
            if (SlotMember(slot) && SlotMember(slot)->Is_tired(false)) return SlotMember(slot);
        }
        return nullptr;
    }

    void Decide() {
        switch (form_.select_) {
            case TRAINING_BOX:
                RunEventOnce(AppData::EVENT_INIT_SUBWINDOW_TRAINING_SELECT);
                form_.Push(std::make_shared<SubForm>(SubForm::TYPE_TRAINING_SELECT_TRAINING));
                return;
            case START: return Start(ChosenTraining());
            case CHEER_SWITCH: return SwitchCheer();
        }
        // The controls have returned by now. What is left must be a slot, and any other value does
        // nothing.
        if (form_.select_ < 0 || form_.select_ >= SLOT_NUM) return;
        const auto choice = WindowAbout(SubForm::TYPE_TRAINING_SELECT_PLAYER, SlotMember(form_.select_));
        // Tells the member window which slot its choice is for, which the member alone couldn't
        // when the slot is empty.
        choice->value1_ = form_.select_;
        form_.Push(choice);
    }

    void SwitchCheer() {
        udat_.paramI_[UserData::PARAMI_TRAINING_ASSISTAURA] = IsCheerOn() ? 0 : 1;
        apdat_.PlaySe(RESSOUND_SND_SE_DECIDE);
        // Must follow the change of the flag, which it reads. Switching off brings the school
        // music back at once; switching on is silent here, as the cheer's music starts with the
        // run.
        Update_trainingBgm();
        rotateCnt_ = ROTATE_TIME;
    }

    void Start(TrainingData& training) {
        // The members are checked before Pay, and || stops at the first failure, so nothing is
        // spent while a place is empty.
        if (!std::ranges::all_of(ActiveSlots(), SlotMember) || !Pay(training)) return;
        // Kept in a variable because the next line changes the answer: with 25 points the cheer
        // leaves 5, and WillCheer would then say no to the run it was just paid for.
        const bool cheered = WillCheer();
        if (cheered) udat_.Add_teamParam(UserData::TEAMPARAMID_ASSIST, -TRAINING_ASSISTAURA_COST);
        form_.Push(std::make_shared<SubForm>(SubForm::TYPE_TRAINING_ANIME, cheered ? 1 : 0));
        // The advice and the music are reconsidered when the run has closed.
        form_.frame_ = 0;
        // Only the slots that the training uses count as trained.
        for (const int slot : ActiveSlots())
            ++SlotMember(slot)->paramI_[PlayerData::PARAMI_RECENT_TRAININGNUM_MONTH1];
        ++udat_.paramI_[UserData::PARAMI_TRAINING_NUM];
        training.new_ = false;
    }

    // Takes the price and tells whether it could be paid. A training is paid for either by its
    // cost or by one piece of its item, never both; on every false return of the item branch
    // nothing has been taken.
    bool Pay(const TrainingData& training) {
        if (!training.Check(TrainingData::FLAG_TRAINING_ITEM)) {
            return udat_.CheckPay_costType_value(training.costType_, training.cost_, true, true,
                                                 UserData::RECORD_ID_ELSE);
        }
        ItemData* item = training.Get_trainingItemData();
        if (!item) return false;
        if (item->paramI_[ItemData::PARAMI_HAVENUM] == 0) {
            apdat_.ExecEvent(AppData::EVENT_NOT_TRAININGITEM, item->name_);
            return false;
        }
        item->SubItem();
        return true;
    }

    // Strides at rest, and during the turn picks the facing by the time gone by. With rotateCnt_
    // at 5, 3 frames have passed, which is beyond 2 but not 4, so step 1 faces up right.
    // rotateCnt_ is at least 1 in the loop, so at most 7 have passed and the last limit of 8
    // always ends it.
    Pose MemberPose() const {
        if (rotateCnt_ == 0) return {.frame = StrideFrame(form_.frame_)};
        int step = 0;
        while (ROTATE_TIME - rotateCnt_ >= TRAININGTOP_ROTATE_ANIME[step]) ++step;
        return {.family = CharaAnimeData::CHARAANIME_OFFSETID_05_CHEER, .direction = ROTATE_FACINGS[step]};
    }

    void DrawSlot(Graphics& g, int slot) const {
        const Point feet = SlotFeet(slot);
        const bool chosen = form_.select_ == slot;
        const Area plate{feet.x - 28, 103, 57, 17};
        DrawPicture(g, GamePack(), RESRODOVOVI_IMG_SUBWINDOW_TRAINING_NAMEBACK, plate.x, plate.y);
        if (chosen) Fill(g, {plate.x + 1, plate.y + 1, plate.w - 2, plate.h - 2}, OpaqueColor(52, 140, 240));
        if (PlayerData* member = SlotMember(slot)) {
            DrawMember(g, *member, feet);
            DrawName(g, *member, plate, chosen);
        }
        if (chosen) {
            udat_.Draw_lightRect(g, feet.x - 28, feet.y - 33, 57, 40, form_.frame_, 4);
            SubForm::Draw_cursorDown(g, feet.x, feet.y - 40, form_.frame_);
        }
        // Added for an empty slot too, so that it can still be chosen and given a member.
        AddControl(g, {plate.x, feet.y - 33, plate.w, 61}, slot);
    }

    void DrawMember(Graphics& g, PlayerData& member, Point feet) const {
        // A combination belongs to the group, so every member drawn gets the aura, and it is drawn
        // first to lie behind the figure.
        if (SlotCombination())
            Player::Draw_aura(g, feet.x, feet.y, form_.frame_, false, PlayerData::AURAID_BLUE);
        DrawStudent(g, member, feet, MemberPose());
        DrawSweat(g, member, feet, form_.frame_, Player::DIRECT_DOWN_RIGHT);
        if (member.Is_captainData()) DrawMark(g, RESRODOVOVI_IMG_CAPTAIN_MARK01, feet.x - 4, feet.y - 27);
        if (const PlayerPersonalityData* personality = member.Get_playerPersonalityData()) {
            DrawIcon(g, SubForm::ICON_PERSONALITY, personality->icon_, feet.x - 25, feet.y - 4);
        }
        UserData::Draw_meter(g, feet.x + 13, feet.y - 12, UserData::METERTYPE_PHYSICAL_MINI,
                             member.Get_physicalRate(false));
    }

    static void DrawName(Graphics& g, const PlayerData& member, Area plate, bool chosen) {
        // Null when the training teaches no pitch. With one, the name gives up 8 pixels, 30
        // instead of 38, for the small pitch at the end of the plate.
        const ThrowBallData* pitch = ChosenTraining().Get_throwBallData();
        const int mid = plate.y + plate.h / 2;
        DrawIcon(g, SubForm::ICON_PLAYER_DEFFENCE, member.Get_deffenceId(), plate.x + 1, mid);
        Write(
            g, member.GetName1(), plate.x + 18, mid,
            {.color = chosen ? YELLOW : NAVY, .room = pitch ? 30 : 38, .shadow = chosen ? NAVY : GRID_GRAY});
        if (pitch) DrawSmallPitch(g, *pitch, member.Is_learnThrowballData(*pitch), plate.x + 47, mid - 4);
    }

    void DrawCheerSwitch(Graphics& g) const {
        constexpr Area AREA{9, 48, 39, 48};
        if (CanAffordCheer()) {
            GamePack().DrawSeb(g, AREA.x, AREA.y, RESRODOVOVI_SEB_TRAINING_ASSISTSWITCH, IsCheerOn() ? 0 : 1);
        }
        AddControl(g, AREA, CHEER_SWITCH, Margins{10, 10, 10, 5}.ToOption());
        if (form_.select_ == CHEER_SWITCH) SubForm::Draw_cursor(g, AREA.x - 3, AREA.y + 39, form_.frame_);
    }

    void DrawTrainingBox(Graphics& g) const {
        constexpr Area AREA{5, 125, 230, 21};
        constexpr int MID = AREA.y + AREA.h / 2;
        const TrainingData& training = ChosenTraining();
        const bool chosen = form_.select_ == TRAINING_BOX;
        DrawPanel(g, AREA, chosen ? AppData::COLOR_SELECT : WHITE, NAVY);
        DrawCategory(g, "練習内容", 8, MID, 48);
        training.Draw_icon(g, 60, MID - 7);
        Write(g, training.name_, 79, MID, {.color = NAVY, .room = 108});
        // Speaks for the whole list of trainings, not the one in the box: it draws the player to
        // the selection as long as something there is new.
        if (TrainingData::IsExistNew()) SubForm::Draw_newMark(g, 50, AREA.y - 4);
        DrawCost(g, training, 230, MID);
        AddControl(g, AREA, TRAINING_BOX);
        if (chosen) SubForm::Draw_cursor(g, AREA.x - 2, MID, form_.frame_);
    }

    // Frames left of the turn: SwitchCheer sets it to ROTATE_TIME, Update counts it down, and 0
    // means at rest. A second switch during the turn starts it over.
    int rotateCnt_ = 0;
};

}  // namespace

std::unique_ptr<SubScreen> MakeTrainingTopScreen(SubForm& form) {
    return std::make_unique<TrainingTopScreen>(form);
}

}  // namespace game
