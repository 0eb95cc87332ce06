// A sponsor who has been won over signs with the club.
#include "game/state/club/sponsor_data.h"
#include "game/subwindow/school/school_kit.h"
#include "game/subwindow/school/school_screens.h"
#include "game/subwindow/school/sponsor_stage.h"

namespace game {
namespace {

using namespace school_kit;

// These steps index ANIME_SPONSORCONTRACT_TIME, so the two must keep the same order and length.
enum { ANIME_SPONSORCONTRACT_00_WAIT, ANIME_SPONSORCONTRACT_01_SCROLL, ANIME_SPONSORCONTRACT_02_WAIT };
// The scroll's 31 matches the 31 pixels of height that Draw opens during it; change both together.
constexpr Array<int, 3> ANIME_SPONSORCONTRACT_TIME = {10, 31, 10};

// Applies to this screen alone. The sponsor_stage namespace has its own GROUND_Y of 139 and is not
// opened here, so the two don't clash.
constexpr int GROUND_Y = 142;
constexpr LabelStyle LINE = {BLACK, FONT_SMALL, CENTER};

class SponsorContractScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    // Drawn by lot once and kept, so the same figures stand there for the whole scene.
    void Init() override { witnesses_ = SubForm::Get_randomPlayerDataList(0, 2); }

    // Nothing is recorded until the clock reports the end of the scene; only then do the contract
    // and the semester report change, just before the window closes.
    void Update() override {
        if (form_.frame_ == 1) apdat_.PlayJingle(RESSOUND_SND_JINGLE_HAPPY_SHORT);
        if (!clock_.Advance(DecidePressed())) return;
        sponsor_.ChangeState(SponsorData::STATE_CONTRACT);
        udat_.Set_semesterReport_sponsor(&sponsor_);
        form_.Pop();
    }

    void Draw(Graphics& g) override {
        form_.Draw_tempEventWindow(g, SubForm::LT("交渉成立"), true);
        DrawFigures(g);
        {
            // The clip's lower edge moves from 166 down to 197, which uncovers the line at 169
            // first and the one at 186 after it.
            const ClipScope reveal(g, 0, 166, LAYOUT_SIZE,
                                   clock_.Blend(ANIME_SPONSORCONTRACT_01_SCROLL, 0, 31));
            DrawText(g, SubForm::LT("<co=FF032D><0></co>と", sponsor_.name_), CENTER_X, 169, LINE);
            DrawText(g, "協力関係になりました！", CENTER_X, 186, LINE);
        }
        DrawScenePrompt(g, clock_, 216, 204);
    }

private:
    void DrawFigures(Graphics& g) const {
        const bool celebrating = clock_.IsWaiting();
        sponsor_stage::DrawVisitors(g, GROUND_Y, celebrating, clock_.Overtime());
        SponsorData::Draw_sponsorChara(g, sponsor_.charaIndex_, CENTER_X, 135, FACING_LEFT, 0);
        if (celebrating) DrawSpeech(g, "よろしく", CENTER_X, 86);
        // Subtracting from 1 swaps cheer frames 0 and 1, so the witnesses move against the beat of
        // CheerFrame. Before the clock waits, the default pose is used.
        const Pose pose = celebrating ? Pose{CHEERING, 1 - CheerFrame(clock_.Overtime())} : Pose{};
        for (int i = 0; i < witnesses_.Size(); ++i) {
            DrawFigureWithShadow(g, *witnesses_[i], StageLeft() + 137 + FIGURE_PITCH * i, GROUND_Y, pose);
        }
    }

    // A form without a sponsor can't open this screen. The reference reaches the sponsor that the
    // form points to, so the contract is written to that object.
    SponsorData& sponsor_ = Require(form_.sponsorData_);
    /// The captain, and one more member if there is one.
    Vector<PlayerData*> witnesses_;
    SceneClock clock_{ANIME_SPONSORCONTRACT_TIME};
};

}  // namespace

std::unique_ptr<SubScreen> MakeSponsorContractScreen(SubForm& form) {
    return std::make_unique<SponsorContractScreen>(form);
}

}  // namespace game
