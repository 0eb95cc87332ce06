// April's ceremony: each newcomer walks in and says hello. They become members when it ends.
#include "game/state/players/club_activity_data.h"
#include "game/subwindow/players/ceremony_screen.h"
#include "game/subwindow/players/player_screens.h"
#include "game/world/game_util.h"

namespace game {
namespace {

using namespace player_kit;

// DrawActor gives UNSEEN and GONE no case, so no student is drawn in those two steps. The other
// steps take a newcomer from the gate to the middle of the stage, then to the school door. There
// are eight steps, as many as JOINCLUB_ONEANIME_TIME has entries.
enum Step { UNSEEN, MOVE_HERE, ARRIVED, GREET, GREETED, MOVE_ROOM, FADEOUT, GONE };
constexpr Array<int, 8> JOINCLUB_ONEANIME_TIME = {5, 20, 10, 30, 5, 10, 10, 5};
constexpr Array<const char*, 4> JOINCLUB_CHARA_FUKIDASHI = {"よろしく!", "がんばります!", "こんにちは",
                                                            "どきどき"};
constexpr int JINGLE_TIME = 5;

class WelcomeScreen : public CeremonyScreen {
public:
    // PROGRAMME is a static constant, so it can be handed to the base constructor although the
    // members of this class don't exist yet at that point.
    explicit WelcomeScreen(SubForm& form) : CeremonyScreen(form, PROGRAMME) {}

    // Gets the students ready before their turns: school clothes, first year, no popularity and a
    // clean record. The order of the join list becomes the order of the turns.
    void Init() override {
        for (PlayerData* student : udat_.Get_joinClubList()) {
            student->Proc_changeBodyImg(PlayerData::CHANGEBODYIMG_TYPE_SCHOOL);
            student->paramI_[PlayerData::PARAMI_SCHOOLYEAR] = 1;
            student->paramI_[PlayerData::PARAMI_POPULAR_3YEAR] = 0;
            student->Reset_allRecord();
            // The greeting is rolled once and kept, because DrawActor reads it on each drawing and
            // a roll there would make the balloon's text flicker. Two newcomers may get the same
            // one.
            newcomers_.Add(
                {student, JOINCLUB_CHARA_FUKIDASHI[GameUtil::Random(JOINCLUB_CHARA_FUKIDASHI.Size())]});
        }
    }

private:
    struct Newcomer {
        PlayerData* student;
        const char* greeting;
    };

    static constexpr Programme PROGRAMME{{230, 153},
                                         RESSOUND_SND_BGM_UKIUKI,
                                         "新入部員",
                                         "わくわく",
                                         "新入生の入部",
                                         "<0>名の入部がありました!",
                                         JOINCLUB_ONEANIME_TIME};

    // One turn per newcomer. Current() indexes the list with turn_ unchecked, so it may be called
    // only while turn_ is below this count.
    int TurnCount() const override { return newcomers_.Size(); }
    PlayerData& Current() const { return *newcomers_[turn_].student; }

    void Tick() override {
        // Tests for equality, so the later counts of the closing don't start the jingle again.
        if (state_ == CLOSING && stateCnt_ == JINGLE_TIME) apdat_.PlayJingle(RESSOUND_SND_JINGLE_HAPPY_SHORT);
    }

    // Enrols the newcomers one by one and gathers them for the list form pushed at the end. The
    // steps after the loop rely on the whole group having joined, so they must stay behind it.
    void Conclude() override {
        const bool isFirstYear = apdat_.Save().ints[AppData::SAVEI_YEAR] == 0;
        const auto list = std::make_shared<SubForm>(SubForm::TYPE_PLAYER_INFOALL_JOINCLUB);
        for (const Newcomer& newcomer : newcomers_) {
            PlayerData& student = *newcomer.student;
            udat_.Proc_joinClub(isFirstYear, student);
            // Takes back the school clothes that Init put on for the ceremony.
            student.Proc_changeBodyImg(PlayerData::CHANGEBODYIMG_TYPE_PRACTICE);
            apdat_.AddPopupMessage(UserData::POPUPID_ADD_NEWPLAYER2, student.GetName1(), {student.id_});
            list->playerDataList_.Add(&student);
        }
        OfferWelcomeParty(isFirstYear);
        ClubActivityData::Update_clubActivity_applicantList();
        if (isFirstYear) {
            // In the first year the formations are saved again once the newcomers are in the club.
            // In later years they are left as they are.
            for (int formation = 0; formation < UserData::FORMATION_NUM; ++formation)
                udat_.Proc_formation_save(formation);
        }
        form_.Push(list);
    }

    void OfferWelcomeParty(bool quietly) {
        ClubActivityData& party = Require(ClubActivityData::data_schoolYear1_welcomeParty);
        party.ChangeState(ClubActivityData::STATE_FINDED);
        if (quietly) {
            // Must follow ChangeState, so that the flag ends up false whatever the change of state
            // did to it. In the first year the party thus becomes available with neither a mark
            // nor a message.
            party.new_ = false;
        } else {
            apdat_.AddPopupMessage(UserData::POPUPID_ADD_CLUBACTIVITY_WELCOMEPARTY, party.name_);
        }
    }

    bool IsApplauding() const override {
        return CeremonyScreen::IsApplauding() || (state_ == TURNS && (step_ == GREET || step_ == GREETED));
    }

    void DrawActor(Graphics& g) const override {
        constexpr Point GATE{STAGE.x - 8, STAGE_MIDDLE.y};
        const auto draw = [&](Point feet, int direction, bool walking) {
            DrawStudent(g, Current(), feet,
                        {.frame = walking ? StrideFrame(stepCnt_) : 0,
                         .flags = Player::FLAG_BODYIMG_TYPE_SEIFUKU,
                         .direction = direction});
        };
        switch (step_) {
            case MOVE_HERE: return draw(Along(GATE, STAGE_MIDDLE), Player::DIRECT_RIGHT, true);
            // The balloon is drawn before the student, who therefore covers it where the two
            // overlap. The fall-through then draws the same standing figure as ARRIVED and
            // GREETED.
            case GREET: DrawBalloon(g, newcomers_[turn_].greeting, STAGE_MIDDLE); [[fallthrough]];
            case ARRIVED:
            case GREETED: return draw(STAGE_MIDDLE, Player::DIRECT_DOWN_RIGHT, false);
            case MOVE_ROOM: return draw(Along(STAGE_MIDDLE, SCHOOL_DOOR), Player::DIRECT_UP_RIGHT, true);
            case FADEOUT:
                // The two weights run in opposite directions, 255 to 0 and 0 to 255, so the
                // student dissolves at the door. The scope object lives until the draw call in the
                // return has finished. A case label added below would jump over this declaration,
                // which C++ rejects, unless this case gets its own braces.
                const RenderModeScope fading(g, Graphics::OP_ADD, Along(255, 0), Along(0, 255));
                return draw(SCHOOL_DOOR, Player::DIRECT_UP_RIGHT, false);
        }
    }

    void DrawPlate(Graphics& g) const override {
        DrawSchoolYear(g, SchoolYearOf(Current()), 29, PLATE_MID);
        Write(g, Current().GetFullName(), 52, PLATE_MID, {.size = 11, .color = WHITE, .room = 96});
        DrawLevelLabel(g, PlayerData::LVPARAMIDX_BATTER, 150, PLATE_MID);
        DrawLevel(g, Current().Get_lv(PlayerData::LVPARAMIDX_BATTER), 173, PLATE_MID);
    }

    void DrawDetails(Graphics& g) const override {
        constexpr int MID = 134;
        const PlayerData& student = Current();
        // One index serves the aptitude, the label and the level, so the three describe the same
        // position.
        const int position = student.Get_deffenceTop_lvParamIndex();
        PlayerData::Draw_else_str(g, 13, MID - 6, PlayerData::ELSE_STR_DEFFENCE_BLUE);
        DrawAptitude(g, student, position, 38, MID);
        DrawLevelLabel(g, position, 51, MID);
        DrawLevel(g, student.Get_lv(position), 75, MID);
        PlayerData::Draw_else_str(g, 118, MID - 6, PlayerData::ELSE_STR_PERSONALITY_BLUE);
        DrawPersonality(g, student, 143, MID, {.size = 11, .room = SubForm::Jp() ? 52 : 47});
    }

    // Filled in Init and not changed afterwards. It points to the students without owning them.
    Vector<Newcomer> newcomers_;
};

}  // namespace

std::unique_ptr<SubScreen> MakeWelcomeScreen(SubForm& form) {
    return std::make_unique<WelcomeScreen>(form);
}

}  // namespace game
