// Something the club can do at school once a semester, for school points and small bonuses.
#pragma once

#include <string>

#include "framework/base/array.h"
#include "framework/base/vector.h"
#include "game/state/club/base_data.h"
#include "game/state/club/script.h"

namespace game {

// One line of the activity table together with its progress in the current game. Load fills the
// name, costs, bonuses and texts; paramI_ and applicantList_ change in play and are written by
// Serialize.
class ClubActivityData : public BaseData {
public:
    // Flags are single bits, so one activity can carry both.
    static constexpr int FLAG_INIT = 1;
    static constexpr int FLAG_SCHOOLYEAR1_WELCOMEPARTY = 2;
    static constexpr int STATE_FINISH = 2;
    static constexpr int PARAMI_SHOPASSOCIATION_NEWMARKINFO = 0;
    static constexpr int PARAMI_ADD_ASSISTVALUE = 1;
    // Zero means never held, which AppealOf takes as fully fresh without looking at the month
    // below.
    static constexpr int PARAMI_ACTNUM = 2;
    static constexpr int PARAMI_LASTACT_MONTHNUM = 3;
    // The size of paramI_; a new index has to stay below it.
    static constexpr int PARAMI_MAX = 4;
    static constexpr int XLSPARAM_EVA = 0;
    static constexpr int XLSPARAM_COSTTYPE = 1;
    static constexpr int XLSPARAM_SCHOOLPOINT_COMBI_STUDY = 2;
    static constexpr int XLSPARAM_SCHOOLPOINT_COMBI_SPORTS = 3;
    static constexpr int XLSPARAM_SCHOOLPOINT_COMBI_PLAY = 4;
    static constexpr int XLSPARAM_SCHOOLPOINT_COMBI_NATURE = 5;
    static constexpr int LISTUPTYPE_MANAGER = 0;
    static constexpr int LISTUPTYPE_YEAR = 1;
    // Raises the appeal by 300, so such an activity tends to get more applicants.
    static constexpr int LISTUPTYPE_SEMESTER = 2;
    static constexpr int PROCTYPE_NORMAL = 0;
    // Asks for a fixed three applicants and is served before the others.
    static constexpr int PROCTYPE_ONETIMEONLY = 1;
    static constexpr int BONUSITEM_TYPE_PARAMUP = 0;
    static constexpr int BONUSITEM_TYPE_ITEM = 1;

    /// Three lists: a design value, the ids that can be drawn, and their weights.
    using BonusTable = Array<Vector<int>, 3>;

    // The outcome of one draw; type tells which table dataId was taken from.
    struct Bonus {
        int type = BONUSITEM_TYPE_PARAMUP;
        int dataId = 0;  ///< A parameter id or an item id.
    };

    ClubActivityData() = default;
    explicit ClubActivityData(const std::string& src);
    void Load(const std::string& src);
    static void Setting();
    void Init();
    void NewGame();
    void ChangeState(int state);
    void Serialize(OutputStream& os) const;
    void Deserialize(InputStream& is);
    static bool Is_existNewMark();
    static void Remove_newMark();
    static bool IsExistNew() { return Is_existNewMark(); }
    static void RemoveNew() { Remove_newMark(); }

    bool Is_act_semeter() const;
    int Get_cost() const;
    Bonus Get_bonusInfo() const;
    int Get_iconIndex() const;
    /// The picture of the event pack that backImgType_ stands for.
    int Get_backImg() const;
    // Deals the club's members out anew to the activities on offer, replacing their earlier
    // applicants.
    static void Update_clubActivity_applicantList();

    // Null until Setting has searched the loaded table for the flagged row.
    static inline ClubActivityData* data_schoolYear1_welcomeParty = nullptr;

    std::string name_;
    Vector<int> xlsParam_;
    int listUpType_ = 0;
    int listUpTypeValue_ = 0;
    int procType_ = 0;
    int icon2_ = 0;
    // Counted from 1, as Get_iconIndex subtracts 1 from it.
    int lv_ = 0;
    Vector<int> upClubParam_;
    Vector<int> addParam_schoolPoint_;
    int bonus_getRate_ = 0;
    int bonus_type_ = 0;
    int bonus_iconAppearMulti_ = 0;
    int bonus_megaphoneRate_ = 0;
    BonusTable bonus_paramUp_{};
    Vector<int> bonus_recover_;
    Vector<int> bonus_assist_;
    BonusTable bonus_item_{};
    int costType_ = 0;
    Array<int, 2> cost_{};  ///< Only the first is charged.
    Script termsScript_;
    Vector<int> associationShopInfo_;  ///< {cost type, price}
    std::string explain_;
    std::string fukidashi_decide_;
    std::string finishComment_;
    int backImgType_ = 0;

    Array<int, PARAMI_MAX> paramI_{};
    // Raw pointers to players owned elsewhere; Deserialize looks them up in playerData_.
    Vector<PlayerData*> applicantList_;
};

}  // namespace game
