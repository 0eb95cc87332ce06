// Three school years or personalities that gain a bonus when they train together.
#pragma once

#include <string>

#include "framework/base/array.h"
#include "framework/base/vector.h"
#include "game/state/club/base_data.h"

namespace game {

// One table row together with the progress made on it. The columns come from Load and paramI_
// travels with the save, but combiMember_ is a working result: it starts as zeros, not -1, so
// Proc_setCombiMember has to run before anyone reads it.
class TrainingCombiData : public BaseData {
public:
    static constexpr int FLAG_INIT = 1;
    static constexpr int FLAG_NOTUSE = 2;
    static constexpr int PARAMI_ACTINFO = 0;
    // Sizes paramI_, which is handed to the save functions, so a change here also affects saved
    // rows.
    static constexpr int PARAMI_MAX = 1;
    static constexpr int COMBITYPE_SCHOOLYEAR = 0;
    static constexpr int COMBITYPE_PERSONALITY = 1;

    TrainingCombiData() = default;
    explicit TrainingCombiData(const std::string& src);
    void Load(const std::string& src);
    void Init();
    void NewGame();
    void ChangeState(int state);
    void Serialize(OutputStream& os) const;
    void Deserialize(InputStream& is);

    bool Is_combiOk(const PlayerData* playerData1, const PlayerData* playerData2,
                    const PlayerData* playerData3) const;
    bool Is_combiOk_memberAll() const;
    static TrainingCombiData* Get_trainingCombiData_termOk(const PlayerData* playerData1,
                                                           const PlayerData* playerData2,
                                                           const PlayerData* playerData3);
    // True picks from the three training slots, false from the whole club.
    void Proc_setCombiMember(bool trainingMember);
    int Get_add_playerStatusId() const;
    int Get_add_playerStatusValue() const;
    void Draw_combiConstritution(Graphics& g, int ox, int oy, int anchor) const;

    std::string name_;
    int combiType_ = 0;
    // School years counted from 0 or personality ids, as combiType_ tells.
    Vector<int> combiData_;
    Vector<int> effValue_;  ///< Percent, by parameter.
    int discoverCost_ = 0;
    Array<int, PARAMI_MAX> paramI_{};
    Array<int, 3> combiMember_{};  ///< Student ids or -1; not saved.
};

}  // namespace game
