// Where the school screen starts events: by their conditions, after a delay, or from its command queue.
#include <algorithm>

#include "framework/app/canvas.h"
#include "game/shell/app_data.h"
#include "game/state/club/event_data.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/extend_data.h"
#include "game/state/facilities/tenant.h"
#include "game/state/facilities/tenant_data.h"
#include "game/state/tournaments/area_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/rodovovi_form.h"
#include "game/world/school/school_manager.h"

namespace game {
namespace {

constexpr int WHOLE_COUNTRY = -1;

/// Only the advice that follows the first building may interrupt build mode.
bool CountsDownWhileBuilding(const DelayEvent& event) {
    // Below this, a delay id holds its row of the event table in its last four digits.
    constexpr int EVENT_TABLE_IDS_END = 40000, ROWS_PER_SCRIPT_KIND = 10000;
    return event.delayId_ < EVENT_TABLE_IDS_END &&
           event.delayId_ % ROWS_PER_SCRIPT_KIND == AppData::EVENT_INIT_BUILD_TENANT_AFTER;
}

bool StartDueEvent(AppData& apdat) {
    for (const EventData& event : apdat.eventData_) {
        if (apdat.CheckAlreadyEvent(event.id_) || !apdat.CheckTermScript(event.termsScript_)) continue;
        apdat.ExecEvent(event.id_);
        return true;
    }
    return false;
}

bool ResumeDelayedEvent(AppData& apdat, bool building) {
    for (int i = 0; i < apdat.delayEvents_.Size(); ++i) {
        DelayEvent& waiting = apdat.delayEvents_[i];
        if (building && !CountsDownWhileBuilding(waiting)) continue;
        if (--waiting.wait_ > 0) continue;
        const DelayEvent event = std::move(waiting);
        apdat.delayEvents_.RemoveElementAt(i);
        // A pause in a script that no table holds, or a save's pause whose row has gone, names no script:
        // its rest is dropped, and the step still ends here.
        if (const Script* script = apdat.GetDelayScript(event.delayId_)) {
            apdat.ExecuteScript(*script, true, event.args_, event.argi_, event.line_, event.talkCharaType_,
                                event.talkCharaId_, event.talkSpProcType_);
        }
        return true;
    }
    return false;
}

/// The build menu offers the type, apart from its equipment tab.
bool IsOfferedToBuild(const TenantData& type) {
    if (type.state_ == TenantData::STATE_UNFINDED || !type.Check(TenantData::FLAG_BUILDABLE)) return false;
    return !type.IsData_school() && type.buildCategory_ != TenantData::BUILD_CATEGORY_EQUIPMENT;
}

/// Whether a type that the build menu offers stands nowhere on the map yet.
bool IsAnyWaitingToBeBuilt(const Table<TenantData>& types) {
    // The map is walked once, not once for every type, since this is asked every frame.
    auto placed = Vector<bool>::Filled(types.Size(), false);
    for (const auto& tenant : SchoolManager::GetInstance().tenantList_) {
        if (const TenantData* type = tenant->GetTenantData()) placed[type->id_] = true;
    }
    for (const TenantData& type : types) {
        if (IsOfferedToBuild(type) && !placed[type.id_]) return true;
    }
    return false;
}

}  // namespace

bool RodovoviForm::Update_chEvent() {
    // The buttons of the bars click a soft key. Its step answers the click first, and an event that is due
    // starts once the window that the button opened has closed: started now, it would take the step, and
    // the click would be lost with nothing to show for it.
    if (canvas_ && (canvas_->CheckKeyRepeat(Canvas::KEY_SOFT1) || canvas_->CheckKeyRepeat(Canvas::KEY_SOFT2)))
        return false;
    return StartDueEvent(*apdat_) || ResumeDelayedEvent(*apdat_, state_ == STATE_BUILD);
}

void RodovoviForm::Proc_setTermScriptParam() {
    termScriptParam_areaRanking_ = AreaData::Get_order(udat_->Get_myArea().id_);
    termScriptParam_countryRanking_ = AreaData::Get_order(WHOLE_COUNTRY);
    termScriptParam_extendNum_ = 0;
    for (const ExtendData& site : apdat_->extendData_) {
        if (site.paramI_[ExtendData::PARAMI_ACT] == 1) ++termScriptParam_extendNum_;
    }
    termScriptParam_exist_buildAble_tenant_ = udat_->Is_menuOpenFlag(UserData::MENUOPENID_02_SCHOOL_BUILD) &&
                                              IsAnyWaitingToBeBuilt(apdat_->tenantData_);
    termScriptParam_exist_associationShop_list_ =
        udat_->Is_associationShop_open() && SubForm::IsExist_shopAssociationList();
}

void RodovoviForm::AddCommandEvent(int evtId) {
    script_.Add(std::make_shared<QueuedCommand>(QueuedCommand{SCR_EVENT, evtId}));
}

void RodovoviForm::AddCommandWait(int wait) {
    script_.Add(std::make_shared<QueuedCommand>(QueuedCommand{SCR_WAIT, wait}));
}

void RodovoviForm::AddCommandScene(int on) {
    script_.Add(std::make_shared<QueuedCommand>(QueuedCommand{SCR_SCENE, on}));
}

void RodovoviForm::AddCommandSpecial(const Vector<int>& arg) {
    const auto command = std::make_shared<QueuedCommand>(arg);
    command->InsertElementAt(SCR_SPECIAL, 0);
    script_.Add(command);
}

std::shared_ptr<QueuedCommand> RodovoviForm::GetFirstScript() const {
    return script_.IsEmpty() ? nullptr : script_[0];
}

void RodovoviForm::ClearScript() {
    script_.Clear();
}

void RodovoviForm::Script() {
    while (const auto command = GetFirstScript()) {
        const int kind = (*command)[0];
        switch (kind) {
            case SCR_EVENT: apdat_->ExecEvent((*command)[1], apdat_->Save().strs[AppData::SAVES_NAME]); break;
            case SCR_WAIT: Push(SubForm::MakeWait((*command)[1])); break;
            case SCR_SCENE:
            case SCR_SPECIAL: break;
            default: return;
        }
        script_.Remove(command);
        if (kind != SCR_SCENE) return;
    }
}

}  // namespace game
