/*
 * Loads club activities from table lines, saves their progress, and answers what one costs, pays
 * out and shows. Load fills the fixed columns, while state, counters and applicants change during
 * play. Applicants are dealt out in one go to the activities on offer, from a shuffled pool they
 * all share. How long ago an activity was held and how it is listed make up its appeal, which
 * weights the number of applicants it gets.
 */
#include "game/state/players/club_activity_data.h"

#include <algorithm>

#include "game/shell/app_data.h"
#include "game/state/club/save_fields.h"
#include "game/state/club/table_line.h"
#include "game/state/club/user_data.h"
#include "game/state/players/player_data.h"
#include "game/state/tournaments/list_order.h"
#include "game/subwindow/core/sub_form.h"
#include "game/world/game_util.h"
#include "resources/rodovovi_event.h"

namespace game {
namespace {

constexpr Array<int, 10> BACKIMG_ID = {RESRODOVOVIEVENT_IMG_BACK00, RESRODOVOVIEVENT_IMG_BACK01,
                                       RESRODOVOVIEVENT_IMG_BACK02, RESRODOVOVIEVENT_IMG_BACK03,
                                       RESRODOVOVIEVENT_IMG_BACK04, RESRODOVOVIEVENT_IMG_BACK05,
                                       RESRODOVOVIEVENT_IMG_BACK06, RESRODOVOVIEVENT_IMG_BACK07,
                                       RESRODOVOVIEVENT_IMG_BACK08, RESRODOVOVIEVENT_IMG_BACK09};

constexpr int ICONS_PER_LEVEL = 11;

// Lists of a BonusTable
constexpr int BONUS_DESIGN_VALUE = 0;
constexpr int BONUS_IDS = 1;
constexpr int BONUS_WEIGHTS = 2;

constexpr int ONE_TIME_APPLICANTS = 3;
// An activity's appeal, which shifts the odds from few applicants to many.
constexpr int MOST_APPEAL = 1000;
constexpr int FRESH_APPEAL = 700;
constexpr int SEASONAL_APPEAL = 300;
constexpr int MONTHS_TO_FRESHEN = 14;

ClubActivityData::BonusTable ReadBonusTable(TableLine& line) {
    ClubActivityData::BonusTable table;
    // Wrapped in a list of one so that all three parts share a type.
    table[BONUS_DESIGN_VALUE] = {line.NextInt()};
    table[BONUS_IDS] = line.NextInts();
    table[BONUS_WEIGHTS] = line.NextInts();
    return table;
}

int AppealOf(const ClubActivityData& activity) {
    int appeal = FRESH_APPEAL;
    if (activity.paramI_[ClubActivityData::PARAMI_ACTNUM] != 0) {
        const int monthsSince = AppData::GetInstance().Get_monthNum() -
                                activity.paramI_[ClubActivityData::PARAMI_LASTACT_MONTHNUM];
        // Grows with the months since it was last held: 7 of 14 months give half of 700, which is
        // 350. An activity never held skips this and counts as fully fresh.
        appeal = GameUtil::RateConvert(monthsSince, 0, MONTHS_TO_FRESHEN, 0, FRESH_APPEAL, true);
    }
    // Fresh and seasonal together reach 700 + 300 = 1000, which is MOST_APPEAL, the end of the
    // scale in DrawApplicantCount.
    return activity.listUpType_ == ClubActivityData::LISTUPTYPE_SEMESTER ? appeal + SEASONAL_APPEAL : appeal;
}

int DrawApplicantCount(const ClubActivityData& activity) {
    const int appeal = AppealOf(activity);
    Vector<int> weights;
    for (int count = 0; count < SubForm::SCHOOLACTIVITY_RATE_MIN.Size(); ++count) {
        // The position in the list is the number of applicants, so the index drawn below is
        // already the count.
        weights.Add(GameUtil::RateConvert(appeal, 0, MOST_APPEAL, SubForm::SCHOOLACTIVITY_RATE_MIN[count],
                                          SubForm::SCHOOLACTIVITY_RATE_MAX[count], true));
    }
    return GameUtil::GetAryRateIndex2(weights);
}

// Takes players off the front of the shared pool, so each entry goes to one activity. A pool that
// runs dry leaves the later activities short or empty.
void SignUp(ClubActivityData& activity, int count, Vector<PlayerData*>& pool) {
    activity.applicantList_.Clear();
    while (activity.applicantList_.Size() < count && !pool.IsEmpty()) {
        activity.applicantList_.Add(pool.FirstElement());
        pool.RemoveElementAt(0);
    }
}

}  // namespace

ClubActivityData::ClubActivityData(const std::string& src) {
    Load(src);
}

void ClubActivityData::Load(const std::string& src) {
    // The reads follow the column order of the table line; swapping two would mix up their fields.
    TableLine line(src);
    id_ = line.NextInt();
    name_ = line.NextText();
    xlsParam_ = line.NextInts();
    listUpType_ = line.NextInt();
    listUpTypeValue_ = line.NextInt();
    procType_ = line.NextInt();
    icon2_ = line.NextInt();
    lv_ = line.NextInt();
    upClubParam_ = line.NextInts();
    addParam_schoolPoint_ = line.NextInts();
    bonus_getRate_ = line.NextInt();
    bonus_type_ = line.NextInt();
    bonus_iconAppearMulti_ = line.NextInt();
    bonus_megaphoneRate_ = line.NextInt();
    bonus_paramUp_ = ReadBonusTable(line);
    bonus_recover_ = line.NextInts();
    bonus_assist_ = line.NextInts();
    bonus_item_ = ReadBonusTable(line);
    costType_ = line.NextInt();
    for (int& cost : cost_) cost = line.NextInt();
    termsScript_ = line.NextScript();
    associationShopInfo_ = line.NextInts();
    explain_ = line.NextText();
    fukidashi_decide_ = line.NextText();
    finishComment_ = line.NextText();
    backImgType_ = line.NextInt();
    flag_ = line.NextInt();
}

void ClubActivityData::Setting() {
    data_schoolYear1_welcomeParty =
        AppData::GetInstance().clubActivityData_.LastWithFlag(FLAG_SCHOOLYEAR1_WELCOMEPARTY);
}

// Leaves applicantList_ alone, which is why NewGame clears it separately.
void ClubActivityData::Init() {
    ResetState();
    stateCnt_ = 0;
    paramI_ = {};
}

void ClubActivityData::NewGame() {
    Init();
    // The draw of a new game serves only the activities on offer; the others would keep the applicants
    // of the game played before, who are not members of this club.
    applicantList_.Clear();
    if (Check(FLAG_INIT)) EnterState(STATE_FINDED);
}

void ClubActivityData::ChangeState(int state) {
    EnterStateMarkingNew(state);
}

void ClubActivityData::Serialize(OutputStream& os) const {
    // Deserialize has to read in this same order.
    WriteTimedRow(os, *this, paramI_);
    WriteRowList(os, applicantList_);
}

void ClubActivityData::Deserialize(InputStream& is) {
    ReadTimedRow(is, *this, paramI_);
    applicantList_ = ReadRowList(is, AppData::GetInstance().playerData_);
}

bool ClubActivityData::Is_existNewMark() {
    return AppData::GetInstance().clubActivityData_.HasNewMark();
}

void ClubActivityData::Remove_newMark() {
    AppData::GetInstance().clubActivityData_.RemoveNewMarks();
}

bool ClubActivityData::Is_act_semeter() const {
    return std::ranges::any_of(UserData::GetInstance().actClubActiivtyDataList_,
                               [&](const ClubActivityData* held) { return held->id_ == id_; });
}

int ClubActivityData::Get_cost() const {
    // Half price in the summer vacation, rounded down but at least 1: 5 becomes 2, and 1 stays 1.
    return UserData::GetInstance().Is_summerVacation() ? std::max(cost_[0] / 2, 1) : cost_[0];
}

ClubActivityData::Bonus ClubActivityData::Get_bonusInfo() const {
    // Every type but ITEM draws from the parameter table.
    const BonusTable& table = bonus_type_ == BONUSITEM_TYPE_ITEM ? bonus_item_ : bonus_paramUp_;
    // The weights pick a position, and the id at that position is the bonus, so both lists must
    // run in parallel.
    return {bonus_type_, table[BONUS_IDS][GameUtil::GetAryRateIndex2(table[BONUS_WEIGHTS])]};
}

int ClubActivityData::Get_iconIndex() const {
    // Each level has its own run of 11 icons, and levels count from 1: icon 3 at level 2 is 3 + 11
    // = 14.
    return icon2_ + (lv_ - 1) * ICONS_PER_LEVEL;
}

int ClubActivityData::Get_backImg() const {
    // Needs backImgType_ to lie between 0 and 9.
    return BACKIMG_ID[backImgType_];
}

void ClubActivityData::Update_clubActivity_applicantList() {
    // A copy, because SignUp removes whoever it takes and the club's own list must stay whole.
    Vector<PlayerData*> pool = UserData::GetInstance().playerDataList_;
    Vector<ClubActivityData*> offered = SubForm::Create_clubActivityList();
    ExchangeShuffle(pool);
    ExchangeShuffle(offered);
    // One-time activities choose first, so the others cannot use up the pool before them.
    for (ClubActivityData* activity : offered) {
        if (activity->procType_ == PROCTYPE_ONETIMEONLY) SignUp(*activity, ONE_TIME_APPLICANTS, pool);
    }
    for (ClubActivityData* activity : offered) {
        if (activity->procType_ != PROCTYPE_ONETIMEONLY)
            SignUp(*activity, DrawApplicantCount(*activity), pool);
    }
}

}  // namespace game
