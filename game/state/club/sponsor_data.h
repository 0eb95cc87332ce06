// A local sponsor, who adds to the club income once under contract.
#pragma once

#include <string>

#include "framework/base/array.h"
#include "framework/base/vector.h"
#include "game/state/club/base_data.h"
#include "game/state/club/script.h"

namespace game {

// The fields before `paramI_` are master data: Load fills them, and Init and the save leave them
// alone. What changes in play is `paramI_` and the state and new mark from the base class, and
// these are what the save holds.
class SponsorData : public BaseData {
public:
    static constexpr int FLAG_INIT = 1;
    static constexpr int FLAG_INIT_CONTRACT = 2;
    // A contracted sponsor still counts as found, because IsFinded only rules out STATE_UNFINDED.
    static constexpr int STATE_CONTRACT = 2;
    static constexpr int PARAMI_FEELPT = 0;
    static constexpr int PARAMI_SHOPASSOCIATION_NEWMARKINFO = 1;
    // The save holds this many integers per sponsor without a count, so changing it changes the
    // layout.
    static constexpr int PARAMI_MAX = 2;
    static constexpr const char* DEBUG_SPONSOR_NAME_LONG = "地元協力";
    static constexpr const char* DEBUG_SPONSOR_NAME_SHORT = "地元協力";

    SponsorData() = default;
    explicit SponsorData(const std::string& src);
    void Load(const std::string& src);
    void Init();
    void NewGame();
    // `isDiscoverWin` matters only on a first discovery; false still sets the new mark but opens
    // no report.
    void ChangeState(int state, bool isDiscoverWin = true);
    void Serialize(OutputStream& os) const;
    void Deserialize(InputStream& is);
    static void RemoveNew();

    bool IsFinded() const { return state_ != STATE_UNFINDED; }
    bool IsContract() const { return state_ == STATE_CONTRACT; }
    int GetCost() const { return cost_; }
    /// What the sponsor pays for a match: nothing, since a contract pays through the club income.
    int GetIncome() const { return 0; }
    static void Draw_sponsorChara(Graphics& g, int charaId, int dx, int dy, int direct, int scale);

    std::string name_;
    int xls_editEva_ = 0;
    int addClubIncome_ = 0;
    int charaIndex_ = 0;
    int costType_ = 0;
    int cost_ = 0;
    Script termsScript_;
    Vector<int> associationShopInfo_;  ///< {cost type, price}
    int lvUpDifficult_ = 0;
    int eva_negoDifficult_ = 0;
    // Only the starting value: NewGame copies it into PARAMI_FEELPT, the slot that is saved.
    int initFeelPt_ = 0;
    int skill_ = 0;
    std::string explain_;
    Script execsScript_find_;
    Script execsScript_nego_;
    Array<int, PARAMI_MAX> paramI_{};
};

}  // namespace game
