// The coach's work with the members: the line-up, special training and dormitory rooms.
#include <algorithm>

#include "game/shell/app_data.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/item_data.h"
#include "game/state/facilities/tenant.h"
#include "game/state/facilities/tenant_data.h"
#include "game/state/players/player_data.h"
#include "game/ui/game_view.h"
#include "game/world/school/school_manager.h"
#include "tools/drive/autoplay/coach.h"

namespace drive {
namespace {

using namespace game;
using Trio = Array<PlayerData*, 3>;

constexpr int ORDER_PANEL = 1, RECOMMEND_BUTTON = 15, CONFIRM_RECOMMENDATION = 10;
constexpr int PANEL_SLIDE_FRAMES = 8;
// The training box comes after the three trainee slots, which SeatTrainee chooses as 0 to 2.
constexpr int TRAINING_BOX = 3, START_BUTTON = 4;
constexpr int SESSIONS_PER_VISIT = 4;
/// Percent of full strength below which a member rests.
constexpr int FIT_ENOUGH = 60;

/// What a point of each of a training's gains is worth: five levels, then the eight parameters.
constexpr Array<int, 13> WORTH_TO_BATTERS{2, 0, 0, 1, 1, 3, 10, 9, 6, 1, 1, 0, 2};
constexpr Array<int, 13> WORTH_TO_PITCHERS{0, 3, 0, 0, 0, 6, 1, 1, 1, 10, 10, 9, 2};

// A training tied to an item depends on the stock of that item alone: its state, category level
// and cost are not looked at. The others must be found, listed for the club's level in their
// category, and payable.
bool CanTake(const TrainingData& training) {
    if (training.Is_oneTraining()) return false;
    if (const ItemData* item = training.Get_trainingItemData()) {
        return item->paramI_[ItemData::PARAMI_HAVENUM] > 0;
    }
    const int level = UserData::GetInstance().trainingP_[training.categoryIndex_][UserData::TRAININGP_LV];
    const bool listed =
        training.categoryLv_ == level || training.Check(TrainingData::FLAG_TRAINING_LISTUP_NOTCATEGORY);
    return training.state_ == TrainingData::STATE_FINDED && listed &&
           CanPay(training.costType_, training.cost_);
}

/// A gain is worth more where the leader of the session is weak.
TrainingData* PickTraining(const PlayerData& leader) {
    const auto& worth = leader.Is_deffencePitcher() ? WORTH_TO_PITCHERS : WORTH_TO_BATTERS;
    // The added 1 keeps the divisor below from being zero when the average and the leader's value
    // are both 0.
    const int average = UserData::GetInstance().Get_stamemParamAverage() + 1;
    TrainingData* best = nullptr;
    int bestScore = 0;
    for (TrainingData& training : AppData::GetInstance().trainingData_) {
        if (!CanTake(training)) continue;
        int score = 0;
        for (int i = 0; i < worth.Size(); ++i) {
            // Negative for the levels, which come first in the table, and from 0 upwards the index
            // of a parameter.
            const int status = i - PlayerData::LVPARAMIDX_MAX;
            const int gain = worth[i] * training.paramUpValue_[i];
            // With a gain of 40 and an average of 50, a leader at 50 scores 40 * 2 * 50 / 100 =
            // 40, and one at 25 scores 4000 / 75 = 53. The same gain on a level counts 10.
            score += status < 0 ? gain / 4 : gain * 2 * average / (average + leader.Get_paramStatus(status));
        }
        // The comparison is strict, so the first of equal scores wins and a training that scores 0
        // is never picked. Without a better one the result stays null, which ends Train.
        if (score > bestScore) best = &training, bestScore = score;
    }
    return best;
}

/// Fit starters who have trained least of late; the pitcher counts half. Empty when three are not fit.
std::optional<Trio> PickTrio() {
    Vector<PlayerData*> fit;
    for (PlayerData* member : UserData::GetInstance().playerDataList_) {
        if (member->Get_physicalRate(false) >= FIT_ENOUGH) fit.Add(member);
    }
    if (fit.Size() < Trio().Size()) return {};
    std::ranges::stable_sort(fit, {}, [](const PlayerData* member) {
        const int recent = member->paramI_[PlayerData::PARAMI_RECENT_TRAININGNUM_MONTH1] +
                           member->paramI_[PlayerData::PARAMI_RECENT_TRAININGNUM_MONTH2];
        const int benched = member->Get_order() < 0 ? 4 : 0;
        // A pitcher with 4 recent sessions gets 3 and comes before a fielder with 2, who gets 4.
        // Being out of the line-up adds 4, as much as two sessions of a fielder, so such members
        // are put back but not shut out. Ties keep the order of the member list.
        return (member->Is_deffencePitcher() ? recent - 1 : 2 * recent) + benched;
    });
    return Trio{fit[0], fit[1], fit[2]};
}

// Relies on the parameters of the three slots following one another from PARAMI_TRAINING_CHARA1.
int Seated(int slot) {
    return UserData::GetInstance().paramI_[UserData::PARAMI_TRAINING_CHARA1 + slot];
}

int SlotOf(const PlayerData& member) {
    for (int slot = 0; slot < Trio().Size(); ++slot) {
        if (Seated(slot) == member.id_) return slot;
    }
    return -1;
}

// Sorts by the order currently set for the player list, so that the index matches the row on the
// screen. The list must hold just the members that the window shows, or the row points at someone
// else.
int RowAmong(Vector<PlayerData*> listed, PlayerData* member) {
    SubForm::Sort_playerList(listed, UserData::GetInstance().paramI_[UserData::PARAMI_PLAYERINFOALL_SORTID]);
    return listed.IndexOf(member);
}

/// The youngest member without a room, who will use it longest.
PlayerData* NextResident() {
    PlayerData* youngest = nullptr;
    for (PlayerData* member : UserData::GetInstance().playerDataList_) {
        constexpr int YEAR = PlayerData::PARAMI_SCHOOLYEAR;
        if (member->IsBelongDormitory()) continue;
        // Among members of the same year the first in the list stays. Null means that everyone has
        // a room, which FillDormitories takes as its sign to stop.
        if (!youngest || member->paramI_[YEAR] < youngest->paramI_[YEAR]) youngest = member;
    }
    return youngest;
}

}  // namespace

// Goes as far as the opened menus allow, and at most confirms the game's own recommendation.
Task<> Coach::PickLineUp() {
    const UserData& club = UserData::GetInstance();
    if (!club.Is_menuOpenFlag(UserData::MENUOPENID_08_PLAYER_EDIT)) co_return;
    // A player looks at the practice plan once, as its hint asks; the coach keeps to the plan it starts with.
    if (!AppData::GetInstance().CheckAlreadyEvent(AppData::EVENT_INIT_SUBWINDOW_PRACTICEGROUND_INFO)) {
        co_await OpenMenu(SubForm::MENU_MAIN_PLAYER, SubForm::MENU_PLAYER_PRACTICEPOLICY,
                          SubForm::TYPE_PRACTICE_POLICY);
        co_await Back();
    }
    co_await OpenMenu(SubForm::MENU_MAIN_PLAYER, SubForm::MENU_PLAYER_EDIT, SubForm::TYPE_PLAYER_EDIT);
    // Before the recommend button comes, a look at the line-up is all that a player does with it.
    if (!club.Is_menuOpenFlag(UserData::MENUOPENID_12_PLAYEREDIT_RECOMMAND)) co_return;
    co_await TapRegion(GameView::VALUE_EDIT_SELECT_TOP | ORDER_PANEL);
    // The button is looked up by its region on the screen, so the panel gets time to slide in
    // before the tap.
    co_await driver_.Wait(PANEL_SLIDE_FRAMES);
    co_await Reach(SubForm::TYPE_PLAYER_EDIT);
    co_await TapRegion(GameView::VALUE_EDIT_SELECT_ORDER | RECOMMEND_BUTTON);
    co_await Reach(SubForm::TYPE_RECOMMAND_EDIT);
    co_await Choose(CONFIRM_RECOMMENDATION);
}

// Starts and ends at the training's top window. The trainee must not be seated yet: the list
// rebuilt here holds the slot's present member and everyone without a seat, so somebody in another
// slot would have no row.
Task<> Coach::SeatTrainee(int slot, PlayerData* trainee) {
    Vector<PlayerData*> listed{&AppData::GetInstance().playerData_[Seated(slot)]};
    for (PlayerData* member : UserData::GetInstance().playerDataList_) {
        if (SlotOf(*member) < 0) listed.Add(member);
    }
    const int row = RowAmong(listed, trainee);
    co_await Choose(slot);
    co_await Reach(SubForm::TYPE_TRAINING_SELECT_PLAYER);
    co_await Choose(row);
    co_await Reach(SubForm::TYPE_TRAINING_TOP);
}

Task<> Coach::Train() {
    const UserData& club = UserData::GetInstance();
    if (!club.Is_menuOpenFlag(UserData::MENUOPENID_07_PLAYER_TRAINING)) co_return;
    for (int session = 0; session < SESSIONS_PER_VISIT; ++session) {
        // Chosen anew for each session, since the one before may have changed strength, recent
        // training and points. The first of the trio is the leader by whom the training is judged.
        const auto trio = PickTrio();
        const TrainingData* training = trio ? PickTraining(*(*trio)[0]) : nullptr;
        if (!training) co_return;
        // The menu is opened once, and only after there is something to train; later sessions go
        // on from the top window that the last Reach waited for.
        if (session == 0) {
            co_await OpenMenu(SubForm::MENU_MAIN_PLAYER, SubForm::MENU_PLAYER_TRAINING,
                              SubForm::TYPE_TRAINING_TOP);
        }
        if (club.paramI_[UserData::PARAMI_TRAINING_DATA] != training->id_) {
            co_await Choose(TRAINING_BOX);
            co_await Reach(SubForm::TYPE_TRAINING_SELECT_TRAINING);
            co_await ChooseRow(training->name_);
            co_await Reach(SubForm::TYPE_TRAINING_TOP);
        }
        for (PlayerData* trainee : *trio) {
            if (SlotOf(*trainee) >= 0) continue;
            // Looks for the first slot whose member is not in the trio, so that no one who should
            // stay is replaced. If the slots hold 7, 3 and 9 and the trio is 3, 5 and 9, only slot
            // 0 changes and 5 takes it. As this trainee has no seat, the other two can fill at
            // most two slots.
            int slot = 0;
            while (std::ranges::find(*trio, Seated(slot), &PlayerData::id_) != trio->end()) ++slot;
            co_await SeatTrainee(slot, trainee);
        }
        co_await Choose(START_BUTTON);
        co_await Reach(SubForm::TYPE_TRAINING_TOP);
    }
}

// Serves one dormitory per call, the first with a free room. The row counts dormitories alone,
// full ones included, in the order of the facility list.
Task<> Coach::FillDormitories() {
    const UserData& club = UserData::GetInstance();
    if (!club.Is_menuOpenFlag(UserData::MENUOPENID_01_PLAYER_DORMITORY) || !NextResident()) co_return;
    Vector<std::shared_ptr<Tenant>> dormitories;
    for (const auto& facility : SchoolManager::GetInstance().tenantList_) {
        if (Require(facility->GetTenantData()).IsData_dormitory()) dormitories.Add(facility);
    }
    for (int row = 0; row < dormitories.Size(); ++row) {
        const Tenant& dormitory = *dormitories[row];
        if (dormitory.Get_dormitoryRoomEmptryIndex() < 0) continue;
        co_await OpenMenu(SubForm::MENU_MAIN_PLAYER, SubForm::MENU_PLAYER_DORMITORY,
                          SubForm::TYPE_DORMITORY_LIST);
        co_await Choose(row);
        for (int room = 0; room < Tenant::DORMITORY_ROOM_NUM && NextResident(); ++room) {
            if (dormitory.dormitoryPlayerDatas_[room]) continue;
            // The row is taken among all members, housed ones included, unlike the shortened list
            // in SeatTrainee. The resident is looked up again for each room.
            const int resident = RowAmong(club.playerDataList_, NextResident());
            co_await Reach(SubForm::TYPE_DORMITORY_INFO);
            co_await Choose(room);
            co_await Reach(SubForm::TYPE_PLAYER_INFOALL_DORMITORY);
            co_await Choose(resident);
        }
        co_return;
    }
}

}  // namespace drive
