// The steps by which the school grounds grow, and the club's side of carrying one out.
#include "framework/graphics/graphics.h"
#include "framework/io/resource_manager.h"
#include "game/shell/app_data.h"
#include "game/state/club/save_fields.h"
#include "game/state/club/table_line.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/campus.h"
#include "game/state/facilities/extend_data.h"
#include "game/ui/rodovovi_form.h"
#include "game/world/mapchip_main.h"
#include "game/world/mapchip_main_data.h"
#include "resources/rodovovi.h"

namespace game {
namespace {

/// Frames after a collection of bonus items in which a tap is not taken for an extension.
constexpr int COLLECT_GRACE = 20;

// A facility still counts as collecting for a while after its effect state is back to NONE: a
// count of 19 still holds, a count of 20 no longer does.
bool IsCollectingBonusItems(const Tenant& tenant) {
    return tenant.param_.ints[Tenant::PARAMI_GETBONUS_EFF_STATE] != Tenant::GETBONUS_EFFSTATE_NONE ||
           tenant.param_.ints[Tenant::PARAMI_GETBONUS_EFF_STATECNT] < COLLECT_GRACE;
}

}  // namespace

ExtendData::ExtendData(const std::string& src) {
    Load(src);
}

void ExtendData::Load(const std::string& src) {
    TableLine line(src);
    id_ = line.NextInt();
    name_ = line.NextText();
    order_ = line.NextInt();
    addressOffset_ = line.NextInt();
    const Vector<int> offset = line.NextInts();
    addressOffset2_ = {offset[0], offset[1]};
    extendW_ = line.NextInt();
    extendH_ = line.NextInt();
    cost_ = line.NextInt();
    termsScript_ = line.NextScript();
    extend_schoolGate_addressOy_ = line.NextInt();
    flag_ = line.NextInt();
}

void ExtendData::Init() {
    paramI_ = {};
}

void ExtendData::NewGame() {
    Init();
}

void ExtendData::ChangeState(int state) {
    state_ = state;
    stateCnt_ = 0;
}

void ExtendData::Serialize(OutputStream& os) const {
    // Only paramI_ is saved. The table columns come from Load, and state_ and stateCnt_ are left
    // out.
    WriteInts(os, paramI_);
}

void ExtendData::Deserialize(InputStream& is) {
    ReadInts(is, paramI_);
}

bool ExtendData::Is_extendAble() const {
    const bool permit =
        (UserData::GetInstance().paramI_[UserData::PARAMI_FLAG] & UserData::FLAG_EXTEND_PERMIT) != 0;
    // The script is evaluated last, and only for a step that is permitted and has not been carried
    // out yet.
    return permit && paramI_[PARAMI_ACT] != 1 && AppData::GetInstance().CheckTermScript(termsScript_);
}

// Returns the first available step in table order whose tiles include the address, so the earlier
// one wins where two overlap. While a facility is collecting bonus items, the answer is null for
// any address.
ExtendData* ExtendData::Get_extendData(Point address) {
    if (campus::CountTenants(IsCollectingBonusItems) > 0) return nullptr;
    for (ExtendData& step : AppData::GetInstance().extendData_) {
        if (step.Is_extendAble() && step.Get_extendAddressList().Contains(address)) return &step;
    }
    return nullptr;
}

Vector<Point> ExtendData::Get_extendAddressList() const {
    // The area runs from this corner towards smaller x and larger y. With a corner of (10, 5), a
    // width of 4 and a height of 3, the opposite corner is (7, 7).
    const Point corner = MapMain::extendBaseAddressList_[addressOffset_] + addressOffset2_;
    return campus::TilesBetween(corner, corner + Point{1 - extendW_, extendH_ - 1});
}

void ExtendData::Proc_extend_buildSchoolGate(int extend_addressX, int extend_addressY) {
    const Array<const MapchipMainData*, 4> gate = {
        MapchipMainData::data_schoolGate_rb_left, MapchipMainData::data_outBaseMapchipData,
        MapchipMainData::data_outBaseMapchipData, MapchipMainData::data_schoolGate_rb_right};
    for (int i = 0; i < gate.Size(); ++i) {
        // The gate takes four tiles at one x, two end pieces around two plain ones. An address of
        // (10, 5) with an offset of 2 gives (11, 7) to (11, 10).
        const Point address{extend_addressX + 1, extend_addressY + extend_schoolGate_addressOy_ + i};
        MapMain::GetMapchip(address).SetDataId(Require(gate[i]).id_);
    }

    SchoolManager& school = SchoolManager::GetInstance();
    // Read before Init_schoolGate, so that the choice below rests on the gate as it was. A gate
    // that was open or opening starts to open again.
    const int state = school.paramI_[SchoolManager::PARAMI_SCHOOLGATE_STATE];
    school.Init_schoolGate();
    if (state == SchoolManager::SCHOOLGATESTATE_CLOSE_TO_OPEN ||
        state == SchoolManager::SCHOOLGATESTATE_OPEN) {
        school.ChangeSchoolGateState(SchoolManager::SCHOOLGATESTATE_CLOSE_TO_OPEN);
    }
}

void UserData::Proc_extend(ExtendData& extendData) {
    // The id is kept in paramI_ because End_extend has only this slot to tell it which step was
    // under way.
    paramI_[PARAMI_EXTENDDATAID] = extendData.id_;
    Require(AppData::GetInstance().frmRodovovi_).ChangeState(RodovoviForm::STATE_EXTEND);
}

void UserData::End_extend() {
    AppData& apdat = AppData::GetInstance();
    // The id serves as an index here, so a step's id must equal its position in extendData_.
    apdat.extendData_[paramI_[PARAMI_EXTENDDATAID]].Set_actInfo();
    Require(apdat.frmRodovovi_).ChangeState(RodovoviForm::STATE_MAIN);
    apdat.ExecEvent(AppData::EVENT_EXTEND_FINISH);
    // The general event runs after every extension, this one only if it has not taken place
    // before.
    if (!apdat.CheckAlreadyEvent(AppData::EVENT_INIT_EXTEND_FINISH))
        apdat.ExecEvent(AppData::EVENT_INIT_EXTEND_FINISH);
}

void UserData::Draw_extendArea(Graphics& g, Point address) {
    const ExtendData* step = ExtendData::Get_extendData(address);
    // No available step covers the address, or bonus items are being collected, so nothing is
    // highlighted.
    if (!step) return;
    for (const Point tile : step->Get_extendAddressList()) {
        const Point at = campus::CameraPos(tile);
        g.DrawImage(AppData::GetInstance().resRodovovi_->GetImage(RESRODOVOVI_IMG_EXTEND_AREA), at.x, at.y);
    }
}

}  // namespace game
