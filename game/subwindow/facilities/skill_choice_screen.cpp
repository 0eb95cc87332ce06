// The learnt skills that may go into slot value1_.
#include <algorithm>

#include "game/subwindow/facilities/skill_rows.h"

namespace game {
namespace {

using namespace facility_kit;

constexpr ListLayout LIST{8, 88, SKILL_ROW.x, SKILL_ROW_PITCH, 5};

class SkillChoiceScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    // A skill is listed if the member has learnt it, it is no captain skill and it sits in no
    // other slot. The skill now in the edited slot goes to the front, so row 0 stands for leaving
    // things as they are.
    void Init() override {
        const auto& slots = member_.skillSlot_;
        for (const SkillData& skill : apdat_.skillData_) {
            if (!member_.Is_learnSkill(skill.id_) || skill.Is_captainSkillData()) continue;
            if (skill.id_ == slots[form_.value1_]) {
                skills_.InsertElementAt(&skill, 0);
            } else if (std::ranges::count(slots, skill.id_) == 0) {
                skills_.Add(&skill);
            }
        }
        // With nothing to choose, an event tells the player why and the form closes at once. The
        // event depends on the slots: a value of 0 or more in any of them means that some skill is
        // already fitted.
        if (!skills_.IsEmpty()) return;
        const bool hasSkill = std::ranges::any_of(slots, [](int value) { return value >= 0; });
        apdat_.ExecEvent(hasSkill ? AppData::EVENT_NOT_LEARNSKILL_CHANGEABLE : AppData::EVENT_NOT_LEARNSKILL);
        form_.Pop();
    }

    void Update() override {
        LIST.MoveCursor(form_, skills_.Size());
        if (DecidePressed()) {
            member_.Set_skill_skillSlot(form_.value1_, skills_[form_.select_]->id_);
            member_.Update_paramStatus();
        } else if (!BackPressed()) {
            return;
        }
        // Deciding and backing out both come through here; an update with neither has returned
        // above.
        member_.Proc_removeLearnSkillNew();
        form_.Pop();
    }

    void Draw(Graphics& g) override {
        apdat_.DrawWindow(g, 250, 180, 0, SubForm::LT("スキル変更"));
        DrawHeaderBar(g, 34, 66, 191);
        DrawSkillOwner(g, member_, {20, 85});
        SubForm::Draw_schoolYear(g, 38, 68, member_.paramI_[PlayerData::PARAMI_SCHOOLYEAR]);
        DrawHeading(g, member_.GetFullName(), 61, 68, 112);
        DrawPlaceInLineUp(g, member_, 177, 67);
        LIST.Draw(g, form_, skills_.Size(), [&](int index, int y) {
            DrawSkillRow(g, member_, skills_[index]->id_, index == form_.select_, LIST.x, y);
        });
        DrawSkillExplanation(g, skills_[form_.select_]->explain_, LIST.x, 199, LIST.w, 20);
    }

private:
    // Bound while the screen is constructed, so the form needs its playerData_ by then.
    // SkillOverviewScreen sets it before it pushes the form.
    PlayerData& member_ = Require(form_.playerData_);
    // Points at entries of apdat_.skillData_ and owns none of them.
    Vector<const SkillData*> skills_;
};

}  // namespace

std::unique_ptr<SubScreen> MakeSkillChoiceScreen(SubForm& form) {
    return std::make_unique<SkillChoiceScreen>(form);
}

}  // namespace game
