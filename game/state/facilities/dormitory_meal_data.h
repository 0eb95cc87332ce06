// A meal that a dormitory can serve.
#pragma once

#include <string>

#include "framework/base/array.h"
#include "framework/base/vector.h"
#include "game/state/club/base_data.h"
#include "game/state/facilities/param_up.h"

namespace game {

// Load fills the table columns, and Init leaves them alone: it resets only the base state and
// paramI_, so a new game needs no second Load.
class DormitoryMealData : public BaseData, public ParamUpTypes {
public:
    static constexpr int FLAG_INIT = 1;
    static constexpr int FLAG_DEFAULT = 2;
    static constexpr int PARAMI_VALUE = 0;
    // Length of paramI_, which goes whole to WriteRow and ReadRow, so changing it changes what
    // they handle for each row.
    static constexpr int PARAMI_MAX = 1;
    static constexpr int XLS_BASEPARAMIDX_STRENGTH = 0;

    DormitoryMealData() = default;
    explicit DormitoryMealData(const std::string& src);
    void Load(const std::string& src);
    static void Setting();
    void Init();
    void NewGame();
    void ChangeState(int state);
    void Serialize(OutputStream& os) const;
    void Deserialize(InputStream& is);

    int Get_dormitory_upKeepCost() const { return upKeep_; }
    Vector<ParamUp> Get_paramUpList_player() const;

    // Null until Setting has run, which needs the meal table loaded.
    static inline DormitoryMealData* data_dormitoryMealDefault = nullptr;

    std::string name_;
    Vector<int> xls_baseParam_;
    Vector<int> xls_paramUpValue_player_;
    // Get_paramUpList_player reads this list, not the xls_ one above, and skips its zeros.
    Vector<int> paramUpValue_player_;  ///< Five experience gains, then the eight parameters.
    int recoverPhysicalRate_ = 0;
    int icon_ = 0;
    int upKeep_ = 0;
    std::string explain_;
    Array<int, PARAMI_MAX> paramI_{};
    int value1_ = 0;  ///< For the screens; not saved.
};

}  // namespace game
