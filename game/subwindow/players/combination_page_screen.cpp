// A discovered training combination, from which its members can be sent to the training slots.
#include <algorithm>

#include "game/state/players/player_personality_data.h"
#include "game/state/players/training_combi_data.h"
#include "game/subwindow/players/player_screens.h"
#include "game/subwindow/players/student_marks.h"
#include "game/subwindow/players/training_ground.h"

namespace game {
namespace {

using namespace player_kit;

constexpr Point SIZE{230, 173};

// The comparison is by address, so the argument must be the element of the shared personality
// table itself. A copy with the same contents would count zero.
int CountMembersWith(const PlayerPersonalityData& personality) {
    return static_cast<int>(std::ranges::count(UserData::GetInstance().playerDataList_, &personality,
                                               &PlayerData::Get_playerPersonalityData));
}

// Init gathers the combinations to show, form_.page_ picks one of them, and the other methods read
// it through Shown(). An update either turns the page or closes the window, filling the training
// slots first when the combination is ready.
class CombinationPageScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    void Init() override {
        for (TrainingCombiData& combination : apdat_.trainingCombiData_) {
            // An entry is listed only if it has been found and does not carry the flag that takes
            // it out of use.
            if (combination.state_ != TrainingCombiData::STATE_FINDED ||
                combination.Check(TrainingCombiData::FLAG_NOTUSE))
                continue;
            combination.Proc_setCombiMember(false);
            combinations_.Add(&combination);
        }
        // A combination that is not in the list gives a negative index, which becomes 0, so the
        // window opens on the first page.
        form_.page_ = std::max(combinations_.IndexOf(form_.trainingCombiData_), 0);
        // Shown() has nothing to return from an empty list, so the window closes itself.
        if (combinations_.IsEmpty()) form_.Pop();
    }

    void Update() override {
        TurnPageByKeys(form_, combinations_.Size());
        if (DecidePressed()) {
            // Deciding closes the window in both cases. If the combination is not ready, the slots
            // and result_ stay as they were.
            if (Shown().Is_combiOk_memberAll()) FillSlots();
            form_.Pop();
        } else if (BackPressed()) {
            form_.Pop();
        }
    }

    void Draw(Graphics& g) override {
        const TrainingCombiData& combination = Shown();
        const bool settable = combination.Is_combiOk_memberAll();
        const Pages pages{form_.page_, combinations_.Size(), form_.frame_};
        const Window window(g, SIZE, PagedTitle("特訓相性辞典<0>", pages), pages);
        DrawEntryHeading(g, {6, 21, 218, 17}, combination.name_, combination.new_,
                         settable ? "設定可能" : "設定不可", settable);
        DrawBox(g, {2, 39, 226, 108});
        // DrawColumn uses the numbers in combiData_ as indices into the personality table, so it
        // may run only for this type of combination.
        if (combination.combiType_ == TrainingCombiData::COMBITYPE_PERSONALITY) {
            for (int i = 0; i < combination.combiData_.Size(); ++i) DrawColumn(g, i);
        }
        DrawEffect(g);
        if (settable) DrawButton(g, form_, SubForm::SELECT_STRID_SETTING, 0, 78, 150, 73);
    }

private:
    const TrainingCombiData& Shown() const { return *combinations_[form_.page_]; }

    // Leaves COMBINATION_SET in the form's result_, which tells this ending apart from a plain
    // close.
    void FillSlots() {
        form_.result_ = COMBINATION_SET;
        for (int slot = 0; slot < training_ground::SLOT_NUM; ++slot) {
            // A place without a member leaves its slot untouched rather than clearing it. With
            // members 12 and none, slot 0 becomes 12 and slot 1 keeps whoever was there.
            if (const int id = Shown().combiMember_[slot]; id != AppData::DATA_NONE)
                training_ground::SlotId(slot) = id;
        }
        // Comes after the loop, so that the event finds the new members in the slots.
        apdat_.ExecEvent(AppData::EVENT_SET_TRAININGCOMBI_MEMBER);
    }

    void DrawColumn(Graphics& g, int index) const {
        const PlayerPersonalityData& personality = apdat_.playerPersonalityData_[Shown().combiData_[index]];
        // Columns stand at x 40, 115 and 190, and 115 is the middle of the 230 wide window.
        const Point feet{40 + 75 * index, 104};
        DrawIcon(g, SubForm::ICON_PERSONALITY, personality.icon_, feet.x - 7, 54);
        Write(g, personality.name_, feet.x, 69, {.anchor = CENTER, .room = 68});
        // A place for which no student is found still gets a shadow and the "nobody" figure, so
        // the column keeps its shape.
        if (PlayerData* member = apdat_.playerData_.Find(Shown().combiMember_[index])) {
            DrawStudent(g, *member, feet, {.frame = StrideFrame(form_.frame_)});
        } else {
            Player::Draw_shadow(g, feet.x, feet.y);
            GamePack().DrawSeb(g, feet.x, feet.y, RESRODOVOVI_SEB_TRAININGCOMBI_NOBODY, 0);
        }
        const int count = CountMembersWith(personality);
        Write(
            g, count == 0 ? "いません" : SubForm::LT("<0>人います", count), feet.x, 115,
            {.color = count == 0 ? OpaqueColor(113, 113, 113) : OpaqueColor(13, 131, 236), .anchor = CENTER});
    }

    void DrawEffect(Graphics& g) const {
        constexpr int MID = 134, ICON_ROOM = 18, PERCENT_ROOM = 32, ARROW_ROOM = 11;
        const int param = Shown().Get_add_playerStatusId();
        const std::string label = SubForm::LT("<0>効果", PlayerData::PARAM_STATUS_NAME_SHORT[param]);
        const Pen pen{.size = 11, .color = OpaqueColor(29, 73, 153)};
        const int labelEnd = ICON_ROOM + WidthOf(g, label, pen);
        // Centres icon, label, percentage and arrow as one group. A label 60 wide gives labelEnd
        // 78 and left (230 - 78 - 32 - 11) / 2 = 54, so the label starts at 72 and the percentage
        // ends at 164. The label must be measured with the pen that draws it.
        const int left = (SIZE.x - labelEnd - PERCENT_ROOM - ARROW_ROOM) / 2;
        Fill(g, {5, MID - 9, 220, 19}, EFFECT_BLUE);
        DrawParamIcon(g, param, left + 7, MID);
        Write(g, label, left + ICON_ROOM, MID, pen);
        apdat_.Draw_parsent(g, left + labelEnd + PERCENT_ROOM, MID - 5, Shown().Get_add_playerStatusValue(),
                            DIGITS_NORMAL, RIGHT);
        DrawMark(g, RESRODOVOVI_IMG_SUBWINDOW_UPARROW, left + labelEnd + PERCENT_ROOM + 2,
                 MID + GestureFrame(form_.frame_));
    }

    // Points into apdat_.trainingCombiData_ and owns nothing.
    Vector<TrainingCombiData*> combinations_;
};

}  // namespace

std::unique_ptr<SubScreen> MakeCombinationPageScreen(SubForm& form) {
    return std::make_unique<CombinationPageScreen>(form);
}

}  // namespace game
