// One step by which the school grounds can be extended.
#pragma once

#include <string>

#include "framework/base/array.h"
#include "framework/base/point.h"
#include "framework/base/vector.h"
#include "game/state/club/base_data.h"
#include "game/state/club/script.h"

namespace game {

class ExtendData : public BaseData {
public:
    static constexpr int FLAG_INIT = 1;
    static constexpr int FLAG_EXTEND_SCHOOLGATE = 2;
    static constexpr int PARAMI_ACT = 0;
    static constexpr int PARAMI_MAX = 1;
    static constexpr const char* EXTEND_PERMIT_NAME = "敷地拡張許可書";

    ExtendData() = default;
    explicit ExtendData(const std::string& src);
    void Load(const std::string& src);
    void Init();
    void NewGame();
    void ChangeState(int state);
    void Serialize(OutputStream& os) const;
    void Deserialize(InputStream& is);

    bool Is_extendAble() const;
    static ExtendData* Get_extendData(Point address);
    Vector<Point> Get_extendAddressList() const;
    void Set_actInfo() { paramI_[PARAMI_ACT] = 1; }
    void Proc_extend_buildSchoolGate(int extend_addressX, int extend_addressY);

    std::string name_;
    int order_ = 0;
    int addressOffset_ = 0;   ///< Index of one of the map's extension base tiles.
    Point addressOffset2_{};  ///< From that tile to the corner of largest x and smallest y.
    int extendW_ = 0;
    int extendH_ = 0;
    int cost_ = 0;
    Script termsScript_;
    int extend_schoolGate_addressOy_ = 0;
    Array<int, PARAMI_MAX> paramI_{};
};

}  // namespace game
