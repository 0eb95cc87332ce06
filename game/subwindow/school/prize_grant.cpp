// What each kind of prize does to the club.
#include "game/state/club/sponsor_data.h"
#include "game/state/facilities/item_data.h"
#include "game/state/facilities/tenant_data.h"
#include "game/state/players/club_activity_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/subwindow/school/prizes.h"
#include "game/subwindow/school/school_kit.h"

namespace game {
namespace {

constexpr int NEW_OPPONENT_MATCH_HOUR = 11;

// The arguments are one string, with tabs between the values when a message takes more than one.
void Announce(int popupId, const std::string& args = {}, const Vector<int>& subject = {}) {
    AppData::GetInstance().AddPopupMessage(popupId, args, subject);
}

void OpenMenu(int menuOpenId) {
    UserData::GetInstance().Open_menu(menuOpenId, true, true);
}

// The id goes along as the subject, so the message is tied to the item and not only to its name.
void GrantItem(ItemData& item) {
    item.AddItem();
    Announce(UserData::POPUPID_GET_ITEM, item.name_, {item.id_});
}

// Sends two values: the mark joined to the name of the points, then a tab and the amount.
void GrantResearchPoints(int researchId, int amount) {
    UserData::GetInstance().AddResearchPoint(researchId, amount);
    Announce(UserData::POPUPID_GET_RESEARCHPOINT,
             school_kit::ResearchMark(researchId) + SubForm::LT(UserData::RESEARCHP_NAME_POINT[researchId]) +
                 "\t" + std::to_string(amount));
}

// Makes the facility available, and for a kind flagged as built by the piece also adds one piece
// to the stock. A parting gift is announced and made available in the same way but adds no piece
// here.
void GrantFacility(TenantData& facility, int eventType) {
    facility.ChangeState(TenantData::STATE_HAVE);
    Announce(UserData::POPUPID_ADD_TENANT, facility.name_);
    const bool partingGift = eventType == SubForm::ANIME_GETOBJEVENT_TYPE_PRESENT_FROMCHARA_GET;
    if (!partingGift && facility.Check(TenantData::FLAG_BUILD_PIECE)) facility.Add_haveNum(1);
}

// Shows a report in place of a popup message. The report keeps a plain pointer to the match, so
// callers must pass the table's entry and not a temporary copy.
void GrantOpponent(SubForm& form, TournamentData& match) {
    match.ChangeState(TournamentData::STATE_FINDED);
    auto report = std::make_shared<SubForm>(SubForm::TYPE_REPORT, NEW_OPPONENT_MATCH_HOUR);
    report->reportId_ = SubForm::REPORT_TOURNAMENT_DISCOVER;
    report->tournamentData_ = &match;
    form.Push(report);
}

// Sends no message of its own; the sponsor menu is opened together with the first sponsor and
// asked for again with each later one.
void GrantSponsor(SponsorData& sponsor) {
    sponsor.ChangeState(SponsorData::STATE_FINDED, false);
    OpenMenu(UserData::MENUOPENID_04_SCHOOL_SPONSOR);
}

// The list of applicants is rebuilt last, after the activity has its new state.
void GrantActivity(ClubActivityData& activity) {
    activity.ChangeState(ClubActivityData::STATE_FINDED);
    Announce(UserData::POPUPID_ADD_CLUBACTIVITY, activity.name_);
    ClubActivityData::Update_clubActivity_applicantList();
}

// Enters a new student in the first school year, then shows the card and runs the joining event.
// The state and year are set before Proc_joinClub, so the student joins with both in place.
void GrantStudent(SubForm& form, PlayerData& student) {
    // A nominated captain is a member already.
    if (form.getObjEventType_ == SubForm::ANIME_GETOBJEVENT_TYPE_CAPTAIN_NOMINATE) return;
    student.ChangeState(PlayerData::STATE_FINDED);
    student.paramI_[PlayerData::PARAMI_SCHOOLYEAR] = 1;
    UserData::GetInstance().Proc_joinClub(false, student);
    Announce(UserData::POPUPID_ADD_NEWPLAYER2, student.GetName1(), {student.id_});

    auto card = std::make_shared<SubForm>(SubForm::TYPE_PLAYER_INFO_CONFIRM);
    // The card refers to the student and holds no copy, so the reference passed in must be to the
    // lasting table entry.
    card->playerData_ = &student;
    form.Push(card);
    AppData& apdat = AppData::GetInstance();
    // Asked before ExecEvent runs, so that the first student to join gets the introductory event
    // and later ones the ordinary one.
    const bool first = !apdat.CheckAlreadyEvent(AppData::EVENT_INIT_ADD_PLAYER);
    apdat.ExecEvent(first ? AppData::EVENT_INIT_ADD_PLAYER : AppData::EVENT_ADD_PLAYER2,
                    student.GetFullName() + "\t" + student.GetHonorific());
}

// Adds its bit and leaves the other permissions in the same field as they are. Granting one twice
// changes nothing but still announces it.
void GrantPermission(int flag, int popupId) {
    UserData::GetInstance().paramI_[UserData::PARAMI_FLAG] |= flag;
    Announce(popupId);
}

// The amount is booked under the general record, and the message shows it formatted with its unit.
void GrantMoney(int amount) {
    AppData::GetInstance().AddMoney(amount, UserData::RECORD_ID_ELSE);
    Announce(UserData::POPUPID_ADD_MONEY, SubForm::YEN(UserData::STR_UNITS_OF_MONEY, amount));
}

void GrantTraining(TrainingData& training) {
    training.ChangeState(TrainingData::STATE_FINDED);
    Announce(UserData::POPUPID_ADD_TRAINING, training.name_);
}

// The button's menu entry is the whole prize. A value that is neither of the two does nothing.
void GrantButton(int button) {
    if (button == SubForm::EDIT_OPTIONBUTTON_TYPE_RECOMMAND)
        OpenMenu(UserData::MENUOPENID_12_PLAYEREDIT_RECOMMAND);
    if (button == SubForm::EDIT_OPTIONBUTTON_TYPE_FORMATION)
        OpenMenu(UserData::MENUOPENID_13_PLAYEREDIT_FORMATION);
}

}  // namespace

// Carries out the prize held in the form. The meaning of value1 depends on the kind: a table id
// for most, the sum for money, the button for the last kind. value2 is read for research points
// only, as the amount. Nothing here records that a prize was handed out, so the caller must call
// this once for each prize; a second call would add the money or points again. An unknown kind has
// no effect.
void GrantPrize(SubForm& form) {
    const AppData& apdat = AppData::GetInstance();
    const int value = form.prize_.value1;
    switch (form.prize_.prizeType) {
        // The pointer-like tables of a const AppData still hand out entries that can be changed,
        // which is what the Grant functions need.
        case SubForm::ANIME_GETOBJEVENT_PRIZETYPE_ITEM: return GrantItem(apdat.itemData_[value]);
        case SubForm::ANIME_GETOBJEVENT_PRIZETYPE_RESEARCHPOINT:
            return GrantResearchPoints(value, form.prize_.value2);
        case SubForm::ANIME_GETOBJEVENT_PRIZETYPE_TENANT:
            return GrantFacility(apdat.tenantData_[value], form.getObjEventType_);
        case SubForm::ANIME_GETOBJEVENT_PRIZETYPE_TOURNAMENT:
            return GrantOpponent(form, apdat.tournamentData_[value]);
        case SubForm::ANIME_GETOBJEVENT_PRIZETYPE_SPONSOR: return GrantSponsor(apdat.sponsorData_[value]);
        case SubForm::ANIME_GETOBJEVENT_PRIZETYPE_CLUBACTIVITY:
            return GrantActivity(apdat.clubActivityData_[value]);
        case SubForm::ANIME_GETOBJEVENT_PRIZETYPE_PLAYER: return GrantStudent(form, apdat.playerData_[value]);
        // The two permissions ignore value1, since each kind stands for one fixed flag.
        case SubForm::ANIME_GETOBJEVENT_PRIZETYPE_EXTEND:
            return GrantPermission(UserData::FLAG_EXTEND_PERMIT, UserData::POPUPID_ACTABLE_EXTEND);
        case SubForm::ANIME_GETOBJEVENT_PRIZETYPE_TENANTMOVE:
            return GrantPermission(UserData::FLAG_TENANTMOVE, UserData::POPUPID_ACTABLE_TENANTMOVE);
        case SubForm::ANIME_GETOBJEVENT_PRIZETYPE_MONEY: return GrantMoney(value);
        case SubForm::ANIME_GETOBJEVENT_PRIZETYPE_TRAINING: return GrantTraining(apdat.trainingData_[value]);
        case SubForm::ANIME_GETOBJEVENT_PRIZETYPE_ELSE: return GrantButton(value);
    }
}

}  // namespace game
