// Spends assist points on a cheer for one player.
#include "game/subwindow/school/school_kit.h"
#include "game/subwindow/school/school_screens.h"

namespace game {
namespace {

using namespace school_kit;

enum { PAGE_ASKING, PAGE_CHEERING };

constexpr int CHEER_COST = 50;
// Counted in frames, like FIRST_SKIP_FRAME: presses do nothing up to frame 29, end the cheer from
// 30 to 84, and from 85 it ends by itself.
constexpr int CHEER_TIME = 84;
constexpr int FIRST_SKIP_FRAME = 30;
constexpr int NO_BUTTON = -1;

struct Cheerleader {
    int x;
    int charaId;
    int facing;
};

// Two mirrored pairs about x = 120 (35 and 205, 53 and 187), each facing inwards.
constexpr Array<Cheerleader, 4> SQUAD = {
    {35, UserData::CHEER_CHARAID_MAN, FACING_RIGHT},
    {53, UserData::CHEER_CHARAID_WOMAN, FACING_RIGHT},
    {187, UserData::CHEER_CHARAID_WOMAN, FACING_LEFT},
    {205, UserData::CHEER_CHARAID_MAN, FACING_LEFT},
};
/// By CHEER_CHARAID_.
constexpr Array<int, 2> ARMS_UP_FRAME = {4, 1};

// Drawn twice on the same spot, so that a translucent shadow comes out darker.
void DrawDeepShadow(Graphics& g, int x, int y) {
    Player::Draw_shadow(g, x, y);
    Player::Draw_shadow(g, x, y);
}

// One window with two pages. Confirming on the asking page pays and switches to the cheering page,
// which plays its animation and then pops the screen. frame_ drives both the timing and the hop.
class CheerScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    void Update() override {
        if (IsCheering()) {
            // Tied to a single frame, so the jingle isn't started again on each update.
            if (form_.frame_ == 1) apdat_.PlayJingle(RESSOUND_SND_SE_CHEER);
            if (form_.frame_ > CHEER_TIME || (form_.frame_ >= FIRST_SKIP_FRAME && DecidePressed()))
                form_.Pop();
            return;
        }
        ChooseButtonByKeys(form_);
        // Read once, so that both branches below judge the same press.
        const bool decided = DecidePressed();
        if (decided && form_.select_ == BUTTON_YES) {
            form_.page_ = PAGE_CHEERING;
            // The cheer is timed from zero. If the player had spent 90 frames on the question, the
            // cheer would otherwise be over at the next update.
            form_.frame_ = 0;
            // Paid on confirming, so skipping the animation gives nothing back.
            udat_.Add_teamParam(UserData::TEAMPARAMID_ASSIST, -CHEER_COST);
        } else if (decided || BackRepeated()) {
            // Reached by deciding on anything but yes or by going back, and no points are spent.
            form_.Pop();
        }
    }

    void Draw(Graphics& g) override {
        apdat_.DrawWindow(g, 230, 160, 0, SubForm::LT("エールを送る"));
        apdat_.DrawBox(g, 15, 77, 226, 184);
        DrawHeader(g);
        DrawPicture(g, GamePack(), RESRODOVOVI_IMG_SUBWINDOW_CHARA_DEFFENCEBACK, 72, 99);
        Fill(g, 18, 145, 205, 36, STRIPE);
        DrawPlayer(g);
        DrawPrice(g);
        for (const Cheerleader& cheerleader : SQUAD) DrawCheerleader(g, cheerleader);
        // The buttons can still be tapped to end the cheer, but neither shows as selected.
        if (IsCheering()) form_.select_ = NO_BUTTON;
        DrawYesNoButtons(g, form_, 188);
    }

private:
    bool IsCheering() const { return form_.page_ == PAGE_CHEERING; }
    int Hop() const { return SubForm::Get_hoppingJumpAy(form_.frame_); }

    void DrawHeader(Graphics& g) const {
        SubForm::Draw_schoolYear(g, 20, 82, student_.paramI_[PlayerData::PARAMI_SCHOOLYEAR]);
        DrawText(g, student_.GetFullName(), 45, 83);
        // The batting order is optional: -1 stands for a student without a Player here or without
        // a place in the order. It counts from 0, so 3 is shown as 4.
        const int order = form_.player_ ? form_.player_->paramI_[Player::PARAMI_BATTINGORDER] : -1;
        if (order != -1) SubForm::Draw_battingOrder(g, 158, 83, order + 1);
        SubForm::Draw_icon(g, 185, 82, SubForm::ICON_PLAYER_DEFFENCE_LONG, student_.Get_deffenceId());
    }

    void DrawPlayer(Graphics& g) const {
        constexpr int Y = 122;
        // The shadow stays at Y while figure and speech bubble share the Hop() offset, which makes
        // the jump readable.
        DrawDeepShadow(g, CENTER_X, Y);
        if (!IsCheering()) {
            Player::Draw_subWindow(g, CENTER_X, Y, FigureAnimation(STANDING), 0, student_,
                                   Player::FLAG_NOTDISP_GLOVE);
            return;
        }
        Player::Draw_subWindow(g, CENTER_X, Y + Hop(), FigureAnimation(CHEERING), 1, student_,
                               Player::FLAG_NOTDISP_GLOVE | Player::FLAG_FACE_GLAD);
        SubForm::DrawFukidashi(g, SubForm::LT("がんばるぞ!"), CENTER_X, Y + Hop() - 36);
    }

    void DrawPrice(Graphics& g) const {
        DrawText(g, "エールを送ってオーラ発動!", CENTER_X, 149, {.anchor = CENTER});
        const char* name = UserData::TEAMPARAMID_NAME[UserData::TEAMPARAMID_ASSIST];
        const int nameWidth = TextWidth(g, name, FONT_NORMAL);
        // Half the width of the whole line: the name, the figures of the cost and 66 pixels for
        // the assist points and spacing. The name starts at CENTER_X - half and the cost ends at
        // CENTER_X + half, which keeps the line centred.
        const int half = (nameWidth + DIGIT_WIDTH * AppData::GetFig(CHEER_COST) + 66) / 2;
        DrawText(g, name, CENTER_X - half, 164);
        DrawAssistPoints(g, CENTER_X - half + nameWidth + 3, 164);
        apdat_.Draw_minusValue(g, CENTER_X + half, 165, CHEER_COST, DIGITS_WARNING, RIGHT);
    }

    void DrawCheerleader(Graphics& g, const Cheerleader& cheerleader) const {
        constexpr int Y = 142;
        const auto& [x, charaId, facing] = cheerleader;
        DrawDeepShadow(g, x, Y);
        if (IsCheering()) {
            // charaId is also the index into ARMS_UP_FRAME, so a squad member's id must be 0 or 1.
            // While cheering the pose is fixed and only the hop moves the figure.
            UserData::Draw_cheerAnimeSebF(g, x, Y + Hop(), charaId, facing, ARMS_UP_FRAME[charaId]);
        } else {
            UserData::Draw_cheerAnime(g, x, Y, charaId, facing, form_.frame_, UserData::CHEER_ANIME_SEBF2);
        }
    }

    // The student is required, whereas form_.player_ may be null and is tested before use.
    PlayerData& student_ = Require(form_.playerData_);
};

}  // namespace

std::unique_ptr<SubScreen> MakeCheerScreen(SubForm& form) {
    return std::make_unique<CheerScreen>(form);
}

}  // namespace game
