// The scene in which the club receives a prize, or greets its new captain.
#include <algorithm>

#include "game/state/club/sponsor_data.h"
#include "game/state/facilities/tenant_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/subwindow/school/prizes.h"
#include "game/subwindow/school/school_kit.h"
#include "game/subwindow/school/school_screens.h"
#include "game/ui/loop_frame.h"
#include "resources/rodovovi_event.h"

namespace game {

// Builds and runs the scene that shows one prize, in one of two timed forms: a giver hands it
// over, or it appears at once. Make_getObj_event puts the event type and the prize on a form, and
// MakePrizeScreen wraps that form in a PrizeScreen, which picks its step table from the event
// type. Update drives a SceneClock through the table, and Draw works out what to show from the
// clock's step and count. The prize is granted when a decide press comes after the last step has
// run out, and the form is then popped.
std::shared_ptr<SubForm> SubForm::Make_getObj_event(int getObjEventType, const Prize& prize) {
    auto form = std::make_shared<SubForm>(TYPE_GETOBJ_EVENT);
    form->getObjEventType_ = getObjEventType;
    // With a type outside this range the caller's prize is ignored, and prize_ stays as the form
    // was constructed.
    if (getObjEventType >= 0 && getObjEventType <= ANIME_GETOBJEVENT_TYPE_CAPTAIN_NOMINATE)
        form->prize_ = prize;
    return form;
}

namespace {

using namespace school_kit;

// A giver presents the prize.
enum {
    // The enumerators index ANIME_GETOBJEVENT_TIME, so their order is the order of play, and a new
    // step needs a length at the same place in the table.
    ANIME_GETOBJEVENT_00_WAIT,
    ANIME_GETOBJEVENT_01_CHARAJUMP,
    ANIME_GETOBJEVENT_02_WAIT,
    ANIME_GETOBJEVENT_03_FUKIDASHI,
    ANIME_GETOBJEVENT_04_WAIT,
    ANIME_GETOBJEVENT_05_EFF,
    ANIME_GETOBJEVENT_06_WAIT,
    ANIME_GETOBJEVENT_07_SCROLL,
    ANIME_GETOBJEVENT_08_WAIT,
};
// In frames. Without a press the prize appears after 8 + 12 + 8 + 15 + 5 = 48, the lines start to
// open after 65 and are fully open after 94, and the scene waits for the key from 104.
constexpr Array<int, 9> ANIME_GETOBJEVENT_TIME = {8, 12, 8, 15, 5, 9, 8, 29, 10};

// The prize is shown at once.
enum {
    ANIME_GETOBJEVENT2_00_WAIT,
    ANIME_GETOBJEVENT2_01_EFFECT,
    ANIME_GETOBJEVENT2_02_WAIT,
    ANIME_GETOBJEVENT2_03_SCROLL,
    ANIME_GETOBJEVENT2_04_WAIT,
};
// The prize appears after 8 frames, the lines open between 21 and 68, and the wait for the key
// starts at 76.
constexpr Array<int, 5> ANIME_GETOBJEVENT2_TIME = {8, 9, 4, 47, 8};

// What differs between the two step tables. Code shared by both scenes must use these fields,
// because the same step number means different things in each table.
struct Scene {
    Span<int> lengths;
    // The prize is drawn from this step to the end of the scene.
    int showStep;
    int scrollStep;
};

constexpr Scene PRESENTATION = {ANIME_GETOBJEVENT_TIME, ANIME_GETOBJEVENT_05_EFF,
                                ANIME_GETOBJEVENT_07_SCROLL};
constexpr Scene REVELATION = {ANIME_GETOBJEVENT2_TIME, ANIME_GETOBJEVENT2_01_EFFECT,
                              ANIME_GETOBJEVENT2_03_SCROLL};

/// The band over which the lines are revealed, and where each one is.
struct LineLayout {
    int top;
    int height;
    // The y of each line. Places left out of an initializer are 0, which lies above the band and
    // so is clipped away.
    Array<int, 3> y;
};

constexpr int GROUND_Y = 140;
constexpr Point PRIZE{CENTER_X, 101};
constexpr Point PRIZE_FEET{PRIZE.x - 1, PRIZE.y + 28};
constexpr int BYSTANDERS = 2;
constexpr LabelStyle LINE = {.anchor = CENTER, .room = 172};

/// Keeps a large picture inside the prize's frame.
ClipScope InsideFrame(Graphics& g) {
    const Image& frame = Require(GamePack().GetImage(RESRODOVOVI_IMG_EVENT_BACKMINI));
    const int w = frame.GetWidth(), h = frame.GetHeight();
    // The clip leaves out 3 pixels at each side. Its top is 9 below the top of a frame centred on
    // PRIZE, and its height is 6 less than the frame's. Both callers hold the returned scope in a
    // local until they have drawn.
    return ClipScope(g, PRIZE.x - w / 2 + 3, PRIZE.y - h / 2 + 9, w - 6, h - 6);
}

void DrawFacility(Graphics& g, const TenantData& facility) {
    const ClipScope clip = InsideFrame(g);
    // A road sits 7 pixels lower than the other facilities, at 108 instead of 101.
    TenantData::DrawMapchip2(g, PRIZE.x, facility.type_ == TenantData::TYPE_ROAD ? PRIZE.y + 7 : PRIZE.y,
                             facility.id_, 0, 0);
}

void DrawPermission(Graphics& g, int img, int middleY) {
    const ClipScope clip = InsideFrame(g);
    // The picture is placed by its top edge, so half its height is taken off to put its middle at
    // middleY.
    DrawPictureCentered(g, GamePack(), img, PRIZE.x,
                        middleY - Require(GamePack().GetImage(img)).GetHeight() / 2);
}

// The two buttons differ in size, so each is centred by its own rectangle. Any other button value
// draws nothing.
void DrawLineUpButton(Graphics& g, int button) {
    const auto draw = [&](Point size, int middleY) {
        SubForm::Draw_edit_optionButton(g, PRIZE.x - size.x / 2, middleY - size.y / 2, button, 0, true);
    };
    if (button == SubForm::EDIT_OPTIONBUTTON_TYPE_RECOMMAND)
        draw(SubForm::EDIT_OPTIONBUTTON_RECT_RECOMMAND, PRIZE.y + 5);
    if (button == SubForm::EDIT_OPTIONBUTTON_TYPE_FORMATION)
        draw(SubForm::EDIT_OPTIONBUTTON_RECT_FORMATION, PRIZE.y + 3);
}

class PrizeScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    void Init() override {
        if (prize_.charaType != SubForm::ANIME_GETOBJEVENT_CHARATYPE_PLAYER &&
            prize_.charaType != SubForm::ANIME_GETOBJEVENT_CHARATYPE_PLAYER_NOTCAPTAIN) {
            // givers_ stays empty here. DrawBystanders allows for that by bounding its loop with
            // the list's size.
            return;
        }
        // One giver and two bystanders are asked for. The list may be shorter, which
        // DrawBystanders also allows for.
        givers_ = SubForm::Get_randomPlayerDataList(0, 1 + BYSTANDERS);
        if (prize_.charaType == SubForm::ANIME_GETOBJEVENT_CHARATYPE_PLAYER_NOTCAPTAIN)
            givers_.RemoveElementAt(0);
    }

    void Update() override {
        // This tests the second frame of the step, so a press in the first frame, which skips the
        // step, also skips the jingle.
        if (clock_.IsAt(scene_.scrollStep, 1)) apdat_.PlayJingle(RESSOUND_SND_JINGLE_HAPPY_SHORT);
        // The count is 0 for one Update per step, so the effect is added once. It comes before
        // Advance, so even a press in this same frame cannot suppress it.
        if (clock_.IsAt(scene_.showStep, 0))
            SubForm::AddEffectAnime(AppData::EFID_WIN_KIRAN_EFF03, CENTER_X, 108, 0, 0);
        // Before the last step a press only ends the current step. In the last step it does
        // nothing until the step's full length has passed.
        if (!clock_.Advance(DecidePressed())) return;
        // The grant needs the form's prize and may push further windows, so it comes before this
        // form is popped.
        GrantPrize(form_);
        form_.Pop();
    }

    void Draw(Graphics& g) override {
        apdat_.DrawWindow(g, 230, 173, 0, SubForm::LT("イベント"));
        apdat_.DrawBox(g, 30, 151, 210, 202);
        DrawPicture(g, EventPack(), RESRODOVOVIEVENT_IMG_BACK04, StageLeft(), 67);
        DrawPictureCentered(g, GamePack(), RESRODOVOVI_IMG_EVENT_BACKMINI, CENTER_X, 72);
        // Drawn after the small backdrop, which would otherwise cover the prize.
        if (clock_.step >= scene_.showStep) Draw_getObjEvent_obj(g);
        DrawOnlookers(g, GROUND_Y, IsHappy(), MemberPose().frame);
        if (IsPresented()) {
            DrawPresenter(g, StageLeft() + 148);
        } else {
            DrawBystanders(g, StageLeft() + 148);
        }
        DrawLines(g);
        DrawScenePrompt(g, clock_, 200, 194);
    }

private:
    // True for PRESENT_FROMCHARA alone. PRESENT_FROMCHARA_GET plays the shorter REVELATION and is
    // handled in DrawBystanders. The initializer of scene_ calls this during construction, so it
    // may depend on nothing but form_.
    bool IsPresented() const {
        return form_.getObjEventType_ == SubForm::ANIME_GETOBJEVENT_TYPE_PRESENT_FROMCHARA;
    }
    bool IsNomination() const {
        return form_.getObjEventType_ == SubForm::ANIME_GETOBJEVENT_TYPE_CAPTAIN_NOMINATE;
    }
    bool IsFromPrincipal() const {
        return prize_.charaType == SubForm::ANIME_GETOBJEVENT_CHARATYPE_ASSOCIATION;
    }
    bool IsFromMember() const { return prize_.charaType == SubForm::ANIME_GETOBJEVENT_CHARATYPE_PLAYER; }
    bool IsEnglish(int prizeType) const { return SubForm::En() && prize_.prizeType == prizeType; }
    // The cheering, the greetings and the prompt all begin when the last step runs out, which is
    // also when a press can close the scene.
    bool IsHappy() const { return clock_.IsWaiting(); }

    Pose MemberPose() const {
        return IsHappy() ? Pose{CHEERING, CheerFrame(clock_.Overtime()), Player::FLAG_FACE_GLAD} : Pose{};
    }

    void DrawPresenter(Graphics& g, int x) const {
        // The count restarts at 0 with each step, so the hop begins at its first frame. Outside
        // the jump step the giver stays on the ground.
        const int hop =
            clock_.step == ANIME_GETOBJEVENT_01_CHARAJUMP ? SubForm::Get_hoppingJumpAy(clock_.count) : 0;
        if (IsFromPrincipal()) DrawPrincipal(g, x, GROUND_Y + hop, IsHappy(), form_.frame_);
        // The hop is passed as lift, not added to y, so that the shadow stays on the ground. Only
        // the PLAYER type gets here, and for it Init keeps the first entry of givers_.
        if (IsFromMember()) DrawFigureWithShadow(g, *givers_[0], x, GROUND_Y, {.lift = hop});
        // The speech stays up from frame 28 to frame 57, so it is still there when the prize
        // appears at 48.
        if (clock_.step >= ANIME_GETOBJEVENT_03_FUKIDASHI && clock_.step <= ANIME_GETOBJEVENT_05_EFF)
            DrawSpeech(g, "どうぞ!", x, 98);
    }

    void DrawBystanders(Graphics& g, int x) const {
        // Here the giver is one particular student, with charaValue as the index into playerData_.
        // Nobody else stands on this side.
        if (form_.getObjEventType_ == SubForm::ANIME_GETOBJEVENT_TYPE_PRESENT_FROMCHARA_GET) {
            if (IsFromMember())
                DrawFigureWithShadow(g, apdat_.playerData_[prize_.charaValue], x, GROUND_Y, MemberPose());
            return;
        }
        if (IsFromPrincipal()) DrawPrincipal(g, x, GROUND_Y, IsHappy(), form_.frame_);
        for (int i = 0; i < std::min(BYSTANDERS, givers_.Size()); ++i) {
            DrawFigureWithShadow(g, *givers_[i], x - 4 + FIGURE_PITCH * i, GROUND_Y, MemberPose());
        }
    }

    void Draw_getObjEvent_obj(Graphics& g) const {
        constexpr int ICON_X = PRIZE.x - 8;
        // The meaning of value1 depends on prizeType: an index into a data table, an icon number,
        // an amount of money or a button type. The two permissions ignore it, and a prizeType
        // without a case draws nothing.
        const int value = prize_.value1;
        switch (prize_.prizeType) {
            case SubForm::ANIME_GETOBJEVENT_PRIZETYPE_ITEM:
                return SubForm::Draw_icon(g, ICON_X, PRIZE.y, SubForm::ICON_ITEMDATA, value);
            case SubForm::ANIME_GETOBJEVENT_PRIZETYPE_RESEARCHPOINT:
                SubForm::Draw_icon(g, ICON_X, PRIZE.y, SubForm::ICON_RESEARCH_WHITEFRAME, value);
                // Here value1 has chosen the icon, and value2 is the number of points.
                return DrawNumber(g, DIGITS_SMALL, prize_.value2, PRIZE.x + 5, PRIZE.y + 10);
            case SubForm::ANIME_GETOBJEVENT_PRIZETYPE_TENANT:
                return DrawFacility(g, apdat_.tenantData_[value]);
            case SubForm::ANIME_GETOBJEVENT_PRIZETYPE_TOURNAMENT: {
                const TeamFigure rival(Require(apdat_.tournamentData_[value].Get_matchTeamData()));
                DrawFigureWithShadow(g, rival.Get(), PRIZE_FEET.x, PRIZE_FEET.y);
                return DrawGreeting(g, "よろしく");
            }
            case SubForm::ANIME_GETOBJEVENT_PRIZETYPE_SPONSOR:
                SponsorData::Draw_sponsorChara(g, apdat_.sponsorData_[value].charaIndex_, PRIZE_FEET.x,
                                               PRIZE_FEET.y, FACING_LEFT, 1);
                return DrawGreeting(g, "こんにちは!");
            case SubForm::ANIME_GETOBJEVENT_PRIZETYPE_CLUBACTIVITY:
                return SubForm::Draw_icon(g, ICON_X, PRIZE.y, SubForm::ICON_CLUBACTIVITY2_16_16, value);
            case SubForm::ANIME_GETOBJEVENT_PRIZETYPE_PLAYER:
                return DrawStudent(g, apdat_.playerData_[value]);
            case SubForm::ANIME_GETOBJEVENT_PRIZETYPE_EXTEND:
                return DrawPermission(g, RESRODOVOVI_IMG_SUBWINDOW_BUILD_DESTRUCT, PRIZE.y + 8);
            case SubForm::ANIME_GETOBJEVENT_PRIZETYPE_TENANTMOVE:
                return DrawPermission(g, RESRODOVOVI_IMG_SUBWINDOW_BUILD_TENANTMOVE, PRIZE.y + 6);
            case SubForm::ANIME_GETOBJEVENT_PRIZETYPE_MONEY:
                return apdat_.Draw_money(g, PRIZE.x, PRIZE.y + 5, value, DIGITS_NORMAL, CENTER);
            case SubForm::ANIME_GETOBJEVENT_PRIZETYPE_TRAINING:
                return apdat_.trainingData_[value].Draw_icon(g, ICON_X, PRIZE.y);
            case SubForm::ANIME_GETOBJEVENT_PRIZETYPE_ELSE: return DrawLineUpButton(g, value);
        }
    }

    void DrawStudent(Graphics& g, PlayerData& student) const {
        Pose pose = MemberPose();
        if (IsNomination() && IsHappy())
            pose = {CharaAnimeData::CHARAANIME_OFFSETID_08_HEYRUN, LoopFrame(clock_.count, 8, 4)};
        // Set after the nomination's pose, because that assignment replaces the whole Pose, flags
        // included.
        pose.flags |= Player::FLAG_BODYIMG_PRACTICE_WEAR;
        DrawFigureWithShadow(g, student, PRIZE_FEET.x, PRIZE_FEET.y, pose);
        DrawGreeting(g, IsNomination() ? "ついてくるんだ!" : "よろしく!");
    }

    void DrawGreeting(Graphics& g, const char* text) const {
        if (IsHappy()) DrawSpeech(g, text, PRIZE.x - 2, PRIZE.y - 18);
    }

    bool NamesGiver() const {
        return IsPresented() && !IsEnglish(SubForm::ANIME_GETOBJEVENT_PRIZETYPE_CLUBACTIVITY);
    }

    LineLayout Layout() const {
        // The English for a new button is a single line.
        const int raise = IsEnglish(SubForm::ANIME_GETOBJEVENT_PRIZETYPE_ELSE) ? 9 : 0;
        if (IsNomination()) return {155, 47, {157, 171, 185}};
        // The giver's name takes y 157, so the band starts below it at 169 and holds two lines, at
        // 171 and 185.
        if (NamesGiver()) return {169, 29, {171, 185 - raise}};
        // The presented case that reaches this line is the English club activity, which has no
        // line for the giver.
        return {IsPresented() ? 157 : 155, 47, {162, 180 - raise}};
    }

    void DrawLines(Graphics& g) const {
        // Drawn before the clip is set, so the giver's name is visible from the first frame while
        // the lines below still wait to open.
        if (NamesGiver())
            DrawText(g, IsFromPrincipal() ? "校長から" : "図書委員さんから", CENTER_X, 157, LINE);
        const LineLayout layout = Layout();
        // The band has no height before the scroll step and opens downwards during it. A height of
        // 47 over 29 frames gives 47 * 10 / 29 = 16 pixels at count 10.
        const ClipScope reveal(g, 0, layout.top, LAYOUT_SIZE,
                               clock_.Blend(scene_.scrollStep, 0, layout.height));
        const Vector<std::string> lines = PrizeLines(form_.getObjEventType_, prize_);
        // The layout has three places, so PrizeLines must not return more than three lines.
        for (int i = 0; i < lines.Size(); ++i) DrawText(g, lines[i], CENTER_X, layout.y[i], LINE);
    }

    const SubForm::Prize& prize_ = form_.prize_;
    // Both choices are constants of the same type, so this refers to one of them and copies
    // nothing. It must be declared before clock_, which is initialized from it.
    const Scene& scene_ = IsPresented() ? PRESENTATION : REVELATION;
    SceneClock clock_{scene_.lengths};
    // Plain pointers to students, which this class never deletes.
    Vector<PlayerData*> givers_;
};

}  // namespace

std::unique_ptr<SubScreen> MakePrizeScreen(SubForm& form) {
    return std::make_unique<PrizeScreen>(form);
}

}  // namespace game
