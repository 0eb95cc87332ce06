// A student who can be the club's manager.
#pragma once

#include <string>

#include "framework/base/array.h"
#include "framework/base/vector.h"
#include "game/state/club/base_data.h"
#include "game/state/club/script.h"

namespace game {

// A row of the manager table together with the part that changes in play: Load fills the table
// fields, NewGame and Deserialize set paramI_.
class ManagerData : public BaseData {
public:
    static constexpr int FLAG_INIT = 1;
    // Flags are single bits; NewGame passes both to Check as one mask, 1 | 2 = 3.
    static constexpr int FLAG_INIT_MANAGER = 2;
    static constexpr int PARAMI_SCHOOLYEAR = 0;
    // Length of paramI_; a new slot has to raise it.
    static constexpr int PARAMI_MAX = 1;

    ManagerData() = default;
    explicit ManagerData(const std::string& src);
    void Load(const std::string& src);
    void Init();
    void NewGame();
    void ChangeState(int state);
    void Serialize(OutputStream& os) const;
    void Deserialize(InputStream& is);

    std::string GetFullName() const;
    const std::string& GetName1() const { return name1_; }
    const std::string& GetName2() const { return name2_; }
    int Get_bodyImg() const;
    // Counts on from the 1 that NewGame sets and applies no upper limit.
    void Add_schoolYear() { ++paramI_[PARAMI_SCHOOLYEAR]; }

    std::string name1_;
    std::string name2_;
    int gender_ = 0;
    int faceImgDataId_ = 0;
    Vector<int> clubActivityDatas_;
    // UserData::Set_managerDataId reads entry 0, so a manager who can be chosen needs at least one
    // meal.
    Vector<int> dormitoryMealDatas_;
    Vector<std::string> comments_;
    Script termsScript_;
    Array<int, PARAMI_MAX> paramI_{};
};

}  // namespace game
