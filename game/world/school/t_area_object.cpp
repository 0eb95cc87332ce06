/*
 * Sets up a drill's prop, ties it to its group, and hands the cone's picture to the app's draw
 * list.
 */
#include "game/world/school/t_area_object.h"

#include "game/shell/app_data.h"
#include "game/world/game_camera.h"
#include "game/world/school/school_manager.h"
#include "game/world/school/t_area_group.h"
#include "resources/rodovovi.h"

namespace game {

TAreaObject::TAreaObject() : apdat_(&AppData::GetInstance()), schoolManager_(&SchoolManager::GetInstance()) {}

// Assigning a new object clears the position, flags and group link, while the constructor fills
// the two manager pointers in again.
void TAreaObject::Init() {
    *this = TAreaObject();
}

void TAreaObject::Set_tAreaGroup(TAreaGroup& tAreaGroup, int objId) {
    tAreaGroup_ = tAreaGroup.weak_from_this();
    paramI_[PARAMI_OBJID] = objId;
}

void TAreaObject::Draw_insert(Graphics&, bool) {
    constexpr int CONE_DEPTH = 401;
    const auto group = tAreaGroup_.lock();
    if ((paramI_[PARAMI_FLAG] & FLAG_NOTDISP) != 0 || paramI_[PARAMI_OBJID] != OBJID_CORN) return;
    // A cone in the batting drill exists but is not drawn; one whose group is gone is drawn all
    // the same.
    if (group && group->IsPractice(TArea::PRACTICE_02_BATTING)) return;

    const Point at = GameCamera::ConvertGlobalToCamera(pos_);
    // Depth comes from the static-render conversion, separately from the screen position used to
    // place the picture.
    const int depth = GameCamera::ConvertGlobalToCamera_staticRender(pos_).y + CONE_DEPTH;
    apdat_->InsertGameObject(AppData::GOBJTYPE_RODOVOVI, 0, depth, RESRODOVOVI_IMG_PRACTICE_CONE,
                             RESRODOVOVI_SEB_PRACTICE_CONE, 0, at.x, at.y, 0, 0);
}

}  // namespace game
