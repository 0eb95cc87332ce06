// A member's personality and skill slots. select_ is the slot.
#include "game/state/players/player_personality_data.h"
#include "game/subwindow/facilities/skill_rows.h"

namespace game {
namespace {

using namespace facility_kit;

// The rows begin after the personality's slot, which this screen neither selects nor edits;
// DrawPersonality shows the personality in a plate of its own.
constexpr int FIRST_ROW_SLOT = PlayerData::SKILLSLOTID_PERSONALITY + 1;
constexpr Point ROWS{12, 108};

class SkillOverviewScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    void Init() override { form_.select_ = FIRST_ROW_SLOT; }

    void Update() override {
        CycleSelection(form_, FIRST_ROW_SLOT, PlayerData::SKILLSLOT_NUM - 1);
        if (DecidePressed()) {
            // A locked slot ignores the press without a word, while a captain skill is refused
            // with an event. An empty slot passes both tests, so it can be filled.
            if (SlotValue() == PlayerData::SKILLSLOT_LOCK || RefuseCaptainSkill()) return;
            // The slot number travels with the new form, and the member must be attached before
            // the push because SkillChoiceScreen requires one.
            const auto choice = std::make_shared<SubForm>(SubForm::TYPE_SKILL_SELECT, form_.select_);
            choice->playerData_ = &member_;
            form_.Push(choice);
        } else if (BackPressed()) {
            member_.Proc_removeLearnSkillNew();
            form_.Pop();
        } else if (apdat_.IsPushSoftLabel(AppData::SOFT_REMOVE)) {
            // Removal needs a skill in the slot, so an empty slot does nothing. The status is
            // updated only after the slot has been cleared, since it has to reflect the new set of
            // skills.
            if (!SelectedSkill() || RefuseCaptainSkill()) return;
            member_.Set_skill_skillSlot(form_.select_, PlayerData::SKILLSLOT_NONE);
            member_.Update_paramStatus();
        }
    }

    void Draw(Graphics& g) override {
        apdat_.DrawWindow(g, 230, 172, 0, SubForm::LT("スキル情報"));
        DrawLabel(g, member_.GetFullName(), 12, 66, {.color = NAVY, .room = 85});
        DrawSkillOwner(g, member_, {25, 104});
        SubForm::Draw_schoolYear(g, 42, 79, member_.paramI_[PlayerData::PARAMI_SCHOOLYEAR]);
        DrawPlaceInLineUp(g, member_, 42, 92);
        DrawPersonality(g, 100, 67);
        for (int slot = FIRST_ROW_SLOT; slot < PlayerData::SKILLSLOT_NUM; ++slot) DrawSlot(g, slot);
        DrawSkillExplanation(g, Explanation(), 6, 197, 228, 19);
    }

private:
    int SlotValue() const { return member_.skillSlot_[form_.select_]; }
    const SkillData* SelectedSkill() const { return apdat_.skillData_.Find(SlotValue()); }

    // Returns true if the change was refused, in which case the event has already been raised and
    // the caller just stops. A slot without a skill returns false.
    bool RefuseCaptainSkill() {
        if (!SelectedSkill() || !SelectedSkill()->Is_captainSkillData()) return false;
        apdat_.ExecEvent(AppData::EVENT_NOT_CHANGE_CAPTAINSKILL);
        return true;
    }

    // The lock is tested first, because a locked slot explains the level that opens it, looked up
    // by slot number. An empty slot gives an empty text, and the panel is still drawn.
    std::string Explanation() const {
        if (SlotValue() == PlayerData::SKILLSLOT_LOCK)
            return SubForm::LT("ﾊﾞｯﾀｰLV<0>で開放されます", PlayerData::SKILLSLOT_NEEDLV[form_.select_]);
        return SelectedSkill() ? SelectedSkill()->explain_ : "";
    }

    void DrawPersonality(Graphics& g, int x, int y) const {
        const PlayerPersonalityData* personality = member_.Get_playerPersonalityData();
        if (!personality) return;
        DrawImage(g, RESRODOVOVI_IMG_PERSONALITY_PLATE, x, y);
        SubForm::Draw_icon(g, x + 4, y + 3, SubForm::ICON_PERSONALITY, personality->icon_);
        DrawHeading(g, personality->name_, x + 22, y + 4, 104);
        DrawLabel(g, personality->explain_, x + 65, y + 23, {NAVY, FONT_SMALL, CENTER, 124});
    }

    void DrawSlot(Graphics& g, int slot) const {
        // Slots are turned into rows by taking off FIRST_ROW_SLOT: the first row lies at y 108,
        // the second at 130. The pitch of 22 leaves one pixel between rows 21 high.
        const int y = ROWS.y + SKILL_ROW_PITCH * (slot - FIRST_ROW_SLOT);
        const bool locked = member_.skillSlot_[slot] == PlayerData::SKILLSLOT_LOCK;
        if (locked) {
            DrawLockedSkillRow(g, SubForm::LT("ﾊﾞｯﾀｰLV<0>で開放", PlayerData::SKILLSLOT_NEEDLV[slot]), ROWS.x,
                               y);
        } else {
            DrawSkillRow(g, member_, member_.skillSlot_[slot], slot == form_.select_, ROWS.x, y);
        }
        // The touch value carries the slot number, not the row, to match what select_ holds.
        // Locked rows are registered too, only without the marker.
        GameView::AddTouch(g, GameView::ID_LIST, ROWS.x, y, SKILL_ROW.x, SKILL_ROW.y,
                           GameView::VALUE_SELECT | slot,
                           TouchOption::Create(locked ? 0 : TouchOption::FLAG_MARKER));
        if (slot == form_.select_) SubForm::Draw_cursor(g, ROWS.x - 2, y + SKILL_ROW.y / 2, form_.frame_);
    }

    PlayerData& member_ = Require(form_.playerData_);
};

}  // namespace

std::unique_ptr<SubScreen> MakeSkillOverviewScreen(SubForm& form) {
    return std::make_unique<SkillOverviewScreen>(form);
}

}  // namespace game
