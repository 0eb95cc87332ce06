// SchoolManager: the sliding gates, and clearing the grounds at closing time.
#include "game/shell/app_data.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/tenant.h"
#include "game/state/facilities/tenant_data.h"
#include "game/state/players/player_data.h"
#include "game/ui/rodovovi_form.h"
#include "game/world/game_camera.h"
#include "game/world/map_main.h"
#include "game/world/mapchip_main.h"
#include "game/world/mapchip_main_data.h"
#include "game/world/school/school_manager.h"
#include "game/world/school/walkers.h"
#include "resources/rodovovi.h"

namespace game {

using namespace school;

namespace {

// Describes one of the two ways a gate can face: the chip that marks it, and where its leaves
// stand, slide and how they look.
struct GateKind {
    int spProcType;
    /// From the gate's own tile.
    Array<Point, SchoolManager::SCHOOLGATE_LEAF_NUM> leafTiles;
    /// Ground offsets (x, z): where a shut leaf stands in its tile, and the way the second leaf opens.
    PointF standing, slide;
    int img, seb;
};

/// By SCHOOLGATEDIRECT_.
constexpr Array<GateKind, 2> GATE_KINDS = {
    {MapchipMainData::SPPROCTYPE_SCHOOLGATE_RB_LEFT,
     {{-1, 1}, {-1, 2}},
     {85, 50},
     {0, TILE},
     RESRODOVOVI_IMG_SCHOOLGATE_RB,
     RESRODOVOVI_SEB_SCHOOLGATE_RB},
    {MapchipMainData::SPPROCTYPE_SCHOOLGATE_LB_LEFT,
     {{1, 1}, {2, 1}},
     {50, 15},
     {TILE, 0},
     RESRODOVOVI_IMG_SCHOOLGATE_LB,
     RESRODOVOVI_SEB_SCHOOLGATE_LB},
};

/// Updates, by gate state; only the two moving states end by time.
constexpr Array SCHOOLGATETIME = {0, 10, 0, 10};
constexpr int LEAF_DEPTH = 390;
// Months are counted from 0.
constexpr int JUNE = 5;
/// While the clock waits, every fifth call also interrupts whoever is busy.
constexpr int CALLS_PER_INTERRUPTION = 5;

/// How far a leaf has slid of its whole way `open`.
float Slid(float open, int state, int count) {
    // Turned into a float to match the other arguments. Halfway through an opening, at 5 of 10
    // updates, the leaf has slid half of `open`; closing runs the same way backward.
    const float updates = count;
    const float time = SCHOOLGATETIME[state];
    switch (state) {
        case SchoolManager::SCHOOLGATESTATE_OPEN: return open;
        case SchoolManager::SCHOOLGATESTATE_CLOSE_TO_OPEN:
            return GameUtil::RateConvert(updates, 0.0f, time, 0.0f, open, true);
        case SchoolManager::SCHOOLGATESTATE_OPEN_TO_CLOSE:
            return GameUtil::RateConvert(updates, 0.0f, time, open, 0.0f, true);
        default: return 0;
    }
}

std::shared_ptr<Tenant> DormitoryUnder(const Player& walker) {
    // Gives null both on a tile without a facility and on one whose facility is not a dormitory.
    const auto tenant = TenantOnTile(walker.address_);
    return tenant && tenant->GetType().IsData_dormitory() ? tenant : nullptr;
}

bool IsOnTheWay(const Player& walker) {
    const QueuedCommand* command = FrontCommand(walker);
    return command &&
           ((*command)[0] == Player::SCR_GOPLACE_REGIST || (*command)[0] == Player::SCR_GOPLACE_MOVE);
}

}  // namespace

// Searches the map for gate chips and rebuilds the gate lists from nothing, so calling it again
// adds no duplicates. Positions and directions are added in pairs, and their shared index is the
// gate id.
void SchoolManager::Init_schoolGate() {
    schoolGateBasePos_.Clear();
    schoolGateDirect_.Clear();
    MapMain::greetAddressList_.Clear();
    for (const auto& row : apdat_->mapchipMain_) {
        for (const auto& tile : row) {
            const MapchipMainData* type = tile->GetMapchipMainData();
            // A tile without chip data is skipped by the loop condition.
            for (int direct = 0; type && direct < GATE_KINDS.Size(); ++direct) {
                if (!type->IsSpProc(GATE_KINDS[direct].spProcType)) continue;
                Vector<Vector3D> leaves;
                for (const Point offset : GATE_KINDS[direct].leafTiles) {
                    leaves.Add(GameCamera::ConvertAddressToGlobal(tile->address_ + offset));
                    // The tiles of the leaves, not the gate's own, are where
                    // Player::Greet_schoolGate makes a walker greet.
                    MapMain::greetAddressList_.Add(tile->address_ + offset);
                }
                schoolGateBasePos_.Add(leaves);
                schoolGateDirect_.Add(direct);
            }
        }
    }
    schoolGatePos_ = schoolGateBasePos_;
    ChangeSchoolGateState(SCHOOLGATESTATE_CLOSE);
}

void SchoolManager::Update_schoolGate() {
    // A reference, so the tests further down see a state changed earlier in the same call.
    const int& state = paramI_[PARAMI_SCHOOLGATE_STATE];
    ++paramI_[PARAMI_SCHOOLGATE_STATECNT];
    if (IsTime(RodovoviForm::TIMEJUDGE_SCHOOLGATE_OPEN)) {
        // Has to be tested before the state changes: the message belongs to a gate that was fully
        // shut until now.
        if (state == SCHOOLGATESTATE_CLOSE && apdat_->Save().ints[AppData::SAVEI_MONTH] == JUNE) {
            apdat_->AddPopupMessage(UserData::POPUPID_SEASONAL_CHANGE_CLOTHES);
        }
        ChangeSchoolGateState(SCHOOLGATESTATE_CLOSE_TO_OPEN);
    } else if (IsTime(RodovoviForm::TIMEJUDGE_SCHOOLGATE_CLOSE)) {
        ChangeSchoolGateState(SCHOOLGATESTATE_OPEN_TO_CLOSE);
    }

    // The time is that of the current state. A gate that has just begun to move has count 0 and
    // returns here; after 10 more updates it comes to rest. The resting states have time 0 and
    // pass, but match neither test below.
    if (paramI_[PARAMI_SCHOOLGATE_STATECNT] < SCHOOLGATETIME[state]) return;
    if (state == SCHOOLGATESTATE_CLOSE_TO_OPEN) ChangeSchoolGateState(SCHOOLGATESTATE_OPEN);
    if (state == SCHOOLGATESTATE_OPEN_TO_CLOSE) ChangeSchoolGateState(SCHOOLGATESTATE_CLOSE);
}

void SchoolManager::ChangeSchoolGateState(int nextState) {
    paramI_[PARAMI_SCHOOLGATE_STATE] = nextState;
    paramI_[PARAMI_SCHOOLGATE_STATECNT] = 0;
}

Vector3D SchoolManager::Get_schoolGate_dispPos(int schoolGateId, int index, int direct) const {
    const GateKind& kind = GATE_KINDS[direct];
    const auto slid = [&](float way) {
        // The leaves part in opposite directions. For a gate that slides along x, leaf 0 ends at
        // -TILE and leaf 1 at +TILE from where they stand when shut.
        return Slid(index == 0 ? -way : way, paramI_[PARAMI_SCHOOLGATE_STATE],
                    paramI_[PARAMI_SCHOOLGATE_STATECNT]);
    };
    Vector3D pos = schoolGateBasePos_[schoolGateId][index];
    pos.Add(kind.standing.x + slid(kind.slide.x), 0, kind.standing.y + slid(kind.slide.y));
    return pos;
}

void SchoolManager::Draw_schoolGate(Graphics&) {
    const int light = udat_->Get_timeDayLightAlpha(UserData::TIMEDAY_LIGHTALPHA_INSCHOOL);
    for (int gate = 0; gate < schoolGateBasePos_.Size(); ++gate) {
        const GateKind& kind = GATE_KINDS[schoolGateDirect_[gate]];
        for (int leaf = 0; leaf < SCHOOLGATE_LEAF_NUM; ++leaf) {
            const Vector3D pos = Get_schoolGate_dispPos(gate, leaf, schoolGateDirect_[gate]);
            const Point at = GameCamera::ConvertGlobalToCamera(pos);
            // Only the sorting depth uses the static conversion; the place on the screen comes
            // from the ordinary one.
            const int depth = GameCamera::ConvertGlobalToCamera_staticRender(pos).y + LEAF_DEPTH;
            apdat_->InsertGameObject(AppData::GOBJTYPE_RODOVOVI, 0, depth, kind.img, kind.seb, 0, at.x, at.y,
                                     0, 0, light);
        }
    }
}

// Sends home walkers who have nothing to do, and on calls 4, 9, 14 and so on those who are busy as
// well. During practice time it does nothing.
void SchoolManager::Proc_checkHour_forceReturn(int chNum) {
    if (IsTime(RodovoviForm::TIMEJUDGE_PRACTICE)) return;
    if (chNum % CALLS_PER_INTERRUPTION == CALLS_PER_INTERRUPTION - 1) {
        for (const auto& walker : playerList_) {
            // Walkers on a dormitory tile or already on their way are spared. Clearing the latter
            // would make them start their route over at every interruption.
            if (!DormitoryUnder(*walker) && !IsOnTheWay(*walker)) walker->ClearScript();
        }
    }
    for (const auto& walker : playerList_) {
        // Walkers interrupted above have an empty queue by now and are dealt with in the same
        // call. GoHome gives commands to a whole group, so its other members are skipped when
        // their turn comes.
        if (!walker->script_.IsEmpty()) continue;
        const auto dormitory = DormitoryUnder(*walker);
        if (dormitory && StudentOf(*walker).IsMyBelongDormitory(*dormitory)) {
            // A resident already inside also has an empty queue; without this test it would be
            // entered again and the curtain would be set off on each call.
            if (dormitory->usePlayerList_.Contains(walker.get())) continue;
            dormitory->usePlayerList_.Add(walker);
            dormitory->Proc_dormitoryCurtain(*walker, Tenant::DORMITORYCURTAIN_PROCTYPE_IN);
        } else {
            // Also the way for someone standing at a dormitory that is not their own.
            walker->GoHome();
        }
    }
}

}  // namespace game
