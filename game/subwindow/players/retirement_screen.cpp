// The third-years say goodbye one by one and leave a present. They are members until the ceremony ends.
#include <algorithm>

#include "game/state/facilities/item_data.h"
#include "game/state/facilities/tenant_data.h"
#include "game/state/players/club_activity_data.h"
#include "game/state/players/manager_data.h"
#include "game/subwindow/players/ceremony_screen.h"
#include "game/subwindow/players/leavers.h"
#include "game/subwindow/players/player_screens.h"

namespace game {
namespace {

using namespace player_kit;

// Plays the farewell of the leavers, one turn each, and carries out their departure at the end.
// Within a turn the steps run in the order of this enum, and the drawing methods compare against
// that order. FAREWELL and PRESENT wait for a key; handing over a facility not yet found pushes an
// event of its own. The list of leavers is taken once at construction and serves every turn.
// Conclude then delivers the presents, removes the students and runs the follow-up events.
enum Step { UNSEEN, FADEIN, AT_DOOR, MOVE_HERE, ARRIVED, FAREWELL, SPOKEN, PRESENT, GIVEN, MOVE_AWAY, GONE };
// One duration for each Step, in the same order: FAREWELL and PRESENT are sixth and eighth and
// last 30. A new step needs an entry at the matching place.
constexpr Array<int, 11> WITHDRAWALCLUB_ONEANIME_TIME = {5, 10, 5, 10, 10, 30, 10, 30, 10, 30, 5};

/// The kinds of present, as the effect that shows one knows them.
enum { BONUSTYPE_TENANT, BONUSTYPE_ITEM };
constexpr int PHOTO_POPUP_WAIT = 35;

// The two lines of the box
constexpr int UPPER = 132;
constexpr int LOWER = 149;
constexpr int CAREER_TINT = OpaqueColor(221, 241, 255);

/// The first student who starts the game in that school year.
const PlayerData* Founder(int schoolYear) {
    // Looks through the whole table of students, not just the club's present members, and gives
    // null when no one matches.
    for (const PlayerData& student : AppData::GetInstance().playerData_) {
        if (student.init_param_[PlayerData::INITPARAM_SCHOOL_YEAR] == schoolYear) return &student;
    }
    return nullptr;
}

/// The family names of the two founders who came in the given years, then the honorific of each.
std::string FoundersNews(int firstYear, int secondYear) {
    const PlayerData* first = Founder(firstYear);
    const PlayerData* second = Founder(secondYear);
    const auto name = [](const PlayerData* student) { return student ? student->GetName1() : ""; };
    const auto honorific = [](const PlayerData* student) { return student ? student->GetHonorific() : ""; };
    // A missing founder leaves an empty field but keeps its tab, so the other fields hold their
    // positions in the message.
    return name(first) + "\t" + name(second) + "\t" + honorific(first) + "\t" + honorific(second);
}

void DrawRecords(Graphics& g, const PlayerData& student, std::initializer_list<Record::Kind> kinds, int x,
                 int mid) {
    constexpr int VALUE_ROOM = 30;
    for (const Record::Kind kind : kinds) {
        Record::DrawCaption(g, kind, x, mid);
        // The pen moves by the caption's width plus 2, then by 28 for the value: a caption 20 wide
        // at x 64 puts its value at 86 and the next caption at 114.
        x += Record::CaptionWidth(kind) + 2;
        Record::DrawValue(g, kind, Record::Of(student, kind), x, mid, LEFT);
        x += VALUE_ROOM - 2;
    }
}

void DrawCareer(Graphics& g, const PlayerData& student) {
    Fill(g, {9, 123, 212, 18}, CAREER_TINT);
    DrawCategory(g, "通算成績", 11, UPPER, 48);
    DrawRecords(g, student, {Record::AVERAGE, Record::HOME_RUNS, Record::RUNS}, 64, UPPER);
    // Without a single match as pitcher, a grey note takes the place of the figures in the lower
    // line.
    if (student.Get_allRecord(PlayerData::ALLRECORD_PITCHER_MATCHNUM) < 1) {
        Write(g, "投手成績なし", 115, LOWER, {.color = AppData::COLOR_GRAY, .anchor = CENTER});
        return;
    }
    DrawRecords(g, student, {Record::EARNED_RUNS, Record::INNINGS, Record::STRIKEOUTS, Record::WALKS}, 13,
                LOWER);
}

void DrawManagerCareer(Graphics& g) {
    const int wins = UserData::GetInstance().paramI_[UserData::PARAMI_TEAM_WINNUM_MANAGER];
    const int losses = UserData::GetInstance().paramI_[UserData::PARAMI_TEAM_LOSENUM_MANAGER];
    Fill(g, {9, 123, 212, 18}, CAREER_TINT);
    DrawCategory(g, "3年間の成績", 70, UPPER, 90);
    DrawCategory(g, "試合数", 14, LOWER, 36);
    // The number of matches is worked out from the results, so 12 wins and 8 losses show 20.
    DrawNumber(g, wins + losses, 53, LOWER, LEFT);
    Record::DrawCaption(g, Record::WINS, 82, LOWER);
    DrawNumber(g, wins, 118, LOWER, LEFT);
    Record::DrawCaption(g, Record::LOSSES, 147, LOWER);
    DrawNumber(g, losses, 183, LOWER, LEFT);
}

class RetirementScreen : public CeremonyScreen {
public:
    explicit RetirementScreen(SubForm& form) : CeremonyScreen(form, PROGRAMME) {}

    void Init() override {
        // Everyone is put into school clothes before the first turn. The manager's entry has no
        // student, hence the test.
        for (const Leaver& leaver : leavers_) {
            if (leaver.student) leaver.student->Proc_changeBodyImg(PlayerData::CHANGEBODYIMG_TYPE_SCHOOL);
        }
        // With nobody leaving, the screen closes itself at once.
        if (leavers_.IsEmpty()) form_.Pop();
    }

private:
    static constexpr Programme PROGRAMME{
        {230, 165},    RESSOUND_SND_BGM_TITLE_USHIRO, "３年生が引退します",        "さびしくなるね",
        "3年生の退部", "<0>名が退部しました",         WITHDRAWALCLUB_ONEANIME_TIME};

    int TurnCount() const override { return leavers_.Size(); }
    const Leaver& Current() const { return leavers_[turn_]; }
    // The manager looks on unless the manager is one of those leaving.
    bool IsManagerWatching() const override { return std::ranges::none_of(leavers_, &Leaver::IsManager); }
    bool IsWaitingStep() const { return state_ == TURNS && (step_ == FAREWELL || step_ == PRESENT); }
    // The key is awaited when the step's time has run out, or when the whole ceremony is over.
    bool AwaitsKey() const override { return IsOver() || (IsWaitingStep() && IsStepOver()); }

    void Tick() override {
        // Acts on a single count of the PRESENT step, so the effects are added once per leaver and
        // not in each frame of the wait.
        if (state_ != TURNS || step_ != PRESENT || stepCnt_ != 1) return;
        const Leaver& leaver = Current();
        // Effects are placed outside the window's own drawing, so its corner is added to the
        // position on the stage.
        const Point at = Window::Corner(PROGRAMME.size) + STAGE_MIDDLE + Point{20, 8};
        SubForm::AddEffectVStop(AppData::EFID_SUBWINDOW_WITHDRAWALCLUB_BONUS, at.x, at.y, 0,
                                leaver.facility ? BONUSTYPE_TENANT : BONUSTYPE_ITEM,
                                leaver.facility ? leaver.facility->id_ : Require(leaver.item).id_);
        SubForm::AddEffectAnime(AppData::EFID_SUBWINDOW_KIRAN_SE, at.x + 6, at.y - 28, 0, 0);
    }

    bool LeaveStep(bool decided) override {
        // Steps that do not wait may end without a key.
        if (!IsWaitingStep()) return true;
        // Done on the press that ends the step, so the event follows the present's balloon and
        // effect.
        if (decided && step_ == PRESENT) IntroduceFacility(Current());
        return decided;
    }

    void IntroduceFacility(const Leaver& leaver) {
        TenantData* facility = leaver.facility;
        // An item, or a facility already found, needs no event. If two leavers bring the same
        // facility, the second finds it in STATE_HAVE and passes on.
        if (!facility || facility->state_ != TenantData::STATE_UNFINDED) return;
        // The present's effect is taken away before the event form is laid on top.
        SubForm::RemoveEffect();
        form_.Push(SubForm::Make_getObj_event(SubForm::ANIME_GETOBJEVENT_TYPE_PRESENT_FROMCHARA_GET,
                                              {.prizeType = SubForm::ANIME_GETOBJEVENT_PRIZETYPE_TENANT,
                                               .value1 = facility->id_,
                                               .charaValue = leaver.student->id_}));
        facility->ChangeState(TenantData::STATE_HAVE);
        if (facility->IsData_dormitory()) RunEventOnce(AppData::EVENT_INIT_DORMITORY_GET, facility->name_);
    }

    void Conclude() override {
        // Each present is delivered while its giver is still a member, and all students are out
        // before the follow-ups ask about the captain.
        for (const Leaver& leaver : leavers_) {
            leaver.DeliverPresent();
            if (leaver.student) udat_.Proc_withdrawalClub(*leaver.student);
        }
        apdat_.AddPopupMessage(UserData::POPUPID_WITHDRAWALCLUB, std::to_string(leavers_.Size()));
        RunFollowUps();
        ClubActivityData::Update_clubActivity_applicantList();
        ItemData& photo = Require(ItemData::data_memoryPhoto);
        photo.AddItem();
        apdat_.AddPopupMessage_wait(UserData::POPUPID_GET_ITEM, photo.name_, PHOTO_POPUP_WAIT, {photo.id_});
        // Comes after the withdrawals, since they are what can leave the club short of members.
        udat_.Replenish_stamem_lessThan9();
    }

    void RunFollowUps() {
        apdat_.ExecEvent(IsManagerWatching() ? AppData::EVENT_WITHDRAWALCLUB_FINISH
                                             : AppData::EVENT_WITHDRAWALCLUB_FINISH_MANAGER);
        // The captain may have been among the leavers, in which case a new one has to be named.
        if (!udat_.IsExist_captainData()) apdat_.ExecEvent(AppData::EVENT_NEW_CAPTAIN_NOMINATE1);
        apdat_.ExecEvent(AppData::EVENT_WITHDRAWALCLUB_FINISH_BGMSCHOOL);
        // Counts ceremonies, not students, because it runs once per Conclude.
        ++udat_.paramI_[UserData::PARAMI_WITHDRAW_NUM];
        RunEventOnce(AppData::EVENT_NEWS_FIRST_WITHDRAWAL,
                     apdat_.Save().strs[AppData::SAVES_NAME] + "\t" + FoundersNews(2, 1));
    }

    void DrawLeaver(Graphics& g, Point feet, int direction, int frame = 0) const {
        const bool giving = step_ == PRESENT;
        // Must be settled first, because the manager's entry has no student for the drawing below.
        if (Current().IsManager()) {
            return SubForm::Draw_windowChara_sebF(g, SubForm::WINDOWCHARA_SECRETARY,
                                                  giving ? Player::SEB_CHARA_CHEER : Player::SEB_CHARA_WALK,
                                                  direction, frame, feet.x, feet.y);
        }
        DrawStudent(g, *Current().student, feet,
                    {giving ? CharaAnimeData::CHARAANIME_OFFSETID_07_HEY
                            : CharaAnimeData::CHARAANIME_OFFSETID_00_WALK,
                     frame, Player::FLAG_BODYIMG_TYPE_SEIFUKU, direction});
    }

    void DrawActor(Graphics& g) const override {
        constexpr Point EXIT{STAGE.x + STAGE.w + 8, STAGE_MIDDLE.y + 4};
        const int stride = StrideFrame(stepCnt_);
        switch (step_) {
            case UNSEEN:
            case GONE: return;
            case FADEIN: {
                // The two values cross over, one rising from 0 to 255 while the other falls from
                // 255 to 0, so the figure emerges gradually.
                const RenderModeScope fading(g, Graphics::OP_ADD, Along(0, 255), Along(255, 0));
                return DrawLeaver(g, SCHOOL_DOOR, Player::DIRECT_DOWN);
            }
            case AT_DOOR: return DrawLeaver(g, SCHOOL_DOOR, Player::DIRECT_DOWN);
            case MOVE_HERE:
                return DrawLeaver(g, Along(SCHOOL_DOOR, STAGE_MIDDLE), Player::DIRECT_DOWN_LEFT, stride);
            case MOVE_AWAY: return DrawLeaver(g, Along(STAGE_MIDDLE, EXIT), Player::DIRECT_RIGHT, stride);
            case PRESENT:
                // The balloon goes once the time is up, though the leaver stays in place until the
                // key is pressed.
                if (!IsStepOver()) DrawBalloon(g, "どうぞ!", STAGE_MIDDLE);
                return DrawLeaver(g, STAGE_MIDDLE, Player::DIRECT_DOWN_RIGHT);
            // Falls through to the standing pose that ARRIVED, SPOKEN and GIVEN use too. This
            // balloon stays during the wait for the key.
            case FAREWELL: DrawBalloon(g, Current().farewell, STAGE_MIDDLE); [[fallthrough]];
            default: return DrawLeaver(g, STAGE_MIDDLE, Player::DIRECT_DOWN);
        }
    }

    void DrawPlate(Graphics& g) const override {
        constexpr int NAME_ROOM = 73;
        constexpr int MATCHES_RIGHT = 186;
        /// The frame of RECORD_UNIT that says "matches" in white.
        constexpr int MATCHES_UNIT_ON_DARK = 3;
        const PlayerData* student = Current().student;
        DrawSchoolYear(g, PlayerData::SCHOOLYEAR_MAX, 29, PLATE_MID);
        Write(g, student ? student->GetFullName() : udat_.Get_managerData().GetFullName(), 58, PLATE_MID,
              {.size = 11, .color = WHITE, .room = student ? NAME_ROOM : 0});
        // The manager's plate ends with the name, which is why that name gets no width limit
        // above.
        if (!student) return;
        if (student->Is_captainData()) DrawMark(g, RESRODOVOVI_IMG_CAPTAIN_MARK, 50, PLATE_MID);
        // In English the unit mark behind the number alone says what it counts.
        if (SubForm::Jp()) Write(g, "試合数", 164, PLATE_MID, {.color = YELLOW, .anchor = RIGHT, .room = 30});
        DrawNumber(g, student->Get_allRecord(PlayerData::ALLRECORD_PLAYER_JOINNUM), MATCHES_RIGHT, PLATE_MID,
                   RIGHT);
        GamePack().DrawSeb(g, MATCHES_RIGHT + 2, PLATE_MID - 6, RESRODOVOVI_SEB_RECORD_UNIT,
                           MATCHES_UNIT_ON_DARK);
    }

    void DrawDetails(Graphics& g) const override {
        // Depends on the order of the enum: the career shows up to FAREWELL, nothing during
        // SPOKEN, and the present's name from PRESENT to the end of the turn.
        if (step_ <= FAREWELL)
            return Current().IsManager() ? DrawManagerCareer(g) : DrawCareer(g, *Current().student);
        if (step_ < PRESENT) return;
        const Pen pen{.anchor = CENTER, .room = 200};
        Write(g, SubForm::LT("<co=0064FF><0></co>を", Current().PresentName()), 115, UPPER + 2, pen);
        Write(g, "いただきました!", 115, LOWER - 2, pen);
    }

    // Kept constant for the life of the screen, so the number of turns stays fixed and Conclude
    // can still count the leavers after they have left the club.
    const Vector<Leaver> leavers_ = Leaver::ThisYear();
};

}  // namespace

std::unique_ptr<SubScreen> MakeRetirementScreen(SubForm& form) {
    return std::make_unique<RetirementScreen>(form);
}

}  // namespace game
