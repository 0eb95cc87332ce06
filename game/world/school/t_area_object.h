/*
 * Keeps a prop's position, kind and flags; Set_tAreaGroup links it to its group, whose current
 * drill Draw_insert asks about before drawing.
 */
#pragma once

// A prop of a drill: a cone.

#include <memory>

#include "framework/base/array.h"
#include "framework/base/vector3d.h"
#include "game/forward.h"

namespace game {

class TAreaObject {
public:
    static constexpr int PARAMI_OBJID = 0;
    static constexpr int PARAMI_FLAG = 1;
    static constexpr int PARAMI_MAX = 2;

    static constexpr int OBJID_CORN = 0;
    // A bit to be tested with a mask, so other bits of PARAMI_FLAG do not affect it.
    static constexpr int FLAG_NOTDISP = 1;

    AppData* apdat_ = nullptr;
    SchoolManager* schoolManager_ = nullptr;
    Vector3D pos_;
    Array<int, PARAMI_MAX> paramI_{};
    // The group holds its objects by shared pointers, so this way back has to be weak.
    std::weak_ptr<TAreaGroup> tAreaGroup_;

    TAreaObject();
    void Init();
    void Set_tAreaGroup(TAreaGroup& tAreaGroup, int objId);
    void Draw_insert(Graphics& g, bool isStaticRender);
    void Serialize(OutputStream& os) const;
    void Deserialize(InputStream& is);
    void Deserialize_final();

private:
    int deserializeFinal_tArea_uid = -1;
    int deserializeFinal_tAreaGroup_id = -1;
};

}  // namespace game
