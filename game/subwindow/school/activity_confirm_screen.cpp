// Shows a club activity with its price, and starts it.
#include <algorithm>

#include "game/state/players/club_activity_data.h"
#include "game/subwindow/school/activity_stage.h"
#include "game/subwindow/school/school_kit.h"
#include "game/subwindow/school/school_screens.h"

namespace game {
namespace {

using namespace activity_stage;
using namespace school_kit;

// Index of the cast member who speaks. The speech is left out when the club has too few
// participants to fill this place, so at least three are needed.
constexpr int SPEAKER = 2;

class ActivityConfirmScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    // Copies the applicants first, then adds the others in random order, skipping those already
    // there. The order matters: the first CAST_SIZE entries stand on stage, here and in the run
    // that receives this list.
    void Init() override {
        participants_ = activity_.applicantList_;
        for (PlayerData* member : SubForm::Get_randomPlayerDataList(0, udat_.playerDataList_.Size())) {
            if (!participants_.Contains(member)) participants_.Add(member);
        }
    }

    void Update() override {
        if (DecidePressed()) {
            // If the payment is refused, Start isn't called and the screen stays open.
            if (PayOrExplain(activity_.costType_, activity_.Get_cost())) Start();
        } else if (BackPressed()) {
            form_.Pop();
        }
    }

    void Draw(Graphics& g) override {
        DrawStage(g, activity_, BOX_BOTTOM);
        DrawStaff(g, Player::SEB_CHARA_WALK, 0, 0);
        for (int i = 0; i < std::min(CAST_SIZE, participants_.Size()); ++i)
            DrawFigureWithShadow(g, *participants_[i], CastX(i), GROUND_Y);
        if (participants_.Size() > SPEAKER) DrawSpeech(g, activity_.fukidashi_decide_, StageLeft() + 118, 97);
        DrawText(g, activity_.explain_, CENTER_X, 156, {.anchor = CENTER, .room = 217});

        const int labelWidth = TextWidth(g, "費用", FONT_NORMAL);
        // Centres label and cost as one block, however many digits the cost has. The label's own
        // text begins at CENTER_X - width / 2 and the cost ends at CENTER_X + width / 2. The
        // discount mark isn't counted, so it hangs out to the left.
        const int width = labelWidth + DIGIT_WIDTH * AppData::GetFig(activity_.Get_cost()) + 30;
        DrawText(g, DiscountMark() + SubForm::LT("費用"), CENTER_X + labelWidth - width / 2, 176,
                 {.anchor = RIGHT});
        DrawCost(g, activity_, CENTER_X + width / 2, 176);
        DrawButton(g, form_, LONE_BUTTON_X, 203, SubForm::SELECT_STRID_COMMON00_ACT2, 0);
    }

private:
    void Start() {
        auto run = std::make_shared<SubForm>(SubForm::TYPE_SCHOOLACTIVITY_ANIME);
        run->clubActivityData_ = &activity_;
        run->playerDataList_ = participants_;
        form_.Push(run);

        udat_.Regist_actClubActivityDataList(activity_);
        // An unfound activity fails the state test in Create_clubActivityList, so a one-time
        // activity is not offered again by that route.
        if (activity_.procType_ == ClubActivityData::PROCTYPE_ONETIMEONLY)
            activity_.ChangeState(ClubActivityData::STATE_UNFINDED);
        ++activity_.paramI_[ClubActivityData::PARAMI_ACTNUM];
        activity_.paramI_[ClubActivityData::PARAMI_LASTACT_MONTHNUM] = apdat_.Get_monthNum();
        // Turns the cost type into a research index: COSTYTPE_RP_STUDY gives 0, the type after it
        // 1. Types outside the research range fail the test below and make no facility popular.
        const int researchId = activity_.costType_ - UserData::COSTYTPE_RP_STUDY;
        if (researchId >= 0 && researchId < UserData::RESEARCHP_MAX) PopulariseFacilities(researchId);
        form_.Pop();
    }

    void PopulariseFacilities(int researchId) {
        constexpr int POPUP = UserData::POPUPID_SCHOOLACTIVITY_TENANTPOPULAR;
        const Vector<int> subject = {researchId};
        // A waiting message about the same research is enough, so a second activity of that kind
        // adds none. The popularity itself is set in either case.
        const bool queued = std::ranges::any_of(apdat_.popupMessages_, [&](const PopupMessage& popup) {
            return popup.id == POPUP && popup.intAry == subject;
        });
        if (!queued) {
            apdat_.AddPopupMessage(
                POPUP, ResearchMark(researchId) + SubForm::LT(UserData::RESEARCHP_NAME_SHORT[researchId]),
                subject);
        }
        udat_.Set_selectTenantPopular(researchId);
    }

    // Bound when the screen is built, so whoever creates the form must set clubActivityData_
    // first, as the activity list does before its Push.
    ClubActivityData& activity_ = Require(form_.clubActivityData_);
    /// Every member, the applicants first.
    Vector<PlayerData*> participants_;
};

}  // namespace

std::unique_ptr<SubScreen> MakeActivityConfirmScreen(SubForm& form) {
    return std::make_unique<ActivityConfirmScreen>(form);
}

}  // namespace game
