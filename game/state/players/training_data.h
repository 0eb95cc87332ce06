// A special training: what it raises, what it costs, what it may teach and how it is animated.
#pragma once

#include <string>

#include "framework/base/array.h"
#include "framework/base/vector.h"
#include "game/state/club/base_data.h"

namespace game {

class TrainingData : public BaseData {
public:
    static constexpr int FLAG_INIT = 1;
    static constexpr int FLAG_TRAINING_ITEM = 2;
    static constexpr int FLAG_TRAINING_ONLYONE = 4;
    static constexpr int FLAG_TRAINING_STUDY = 8;
    static constexpr int FLAG_TRAINING_LISTUP_NOTCATEGORY = 16;
    static constexpr int PARAMI_SHOPASSOCIATION_NEWMARKINFO = 0;
    static constexpr int PARAMI_MAX = 1;
    static constexpr int TRAINING_CATEGORY_MAX = 30;
    static constexpr int TRAINING_LVUPNUM_INFINITY = -1;
    /// Added to a level index to tell it from a parameter id.
    static constexpr int PARAMID_LV = 100;
    static constexpr Array<int, 5> TADDPARAM = {3, 8, 14, 19, 25};

    // Cost kinds of the design sheet; costType_ itself is a UserData::COSTYTPE_ value.
    static constexpr int COSTTYPE_FANSERVICE = 0;
    static constexpr int COSTTYPE_IDEA = 1;
    static constexpr int COSTTYPE_PHYSICAL = 2;
    static constexpr int COSTTYPE_TACTICS = 3;
    static constexpr int COSTTYPE_MONEY = 4;

    // Slots of an entry of learnThrowBallInfo_ and learnSkillInfo_
    static constexpr int LEARNINFO_IDX_DATAID = 0;
    static constexpr int LEARNINFO_IDX_EVAMAX_ACTNUM = 1;
    static constexpr int LEARNINFO_IDX_EVAMAX_PARAM = 2;

    // The practice animations, and the slots of one of their steps
    static constexpr int PRACTICETYPE_SWING = 0;
    static constexpr int PRACTICETYPE_RUNNING = 1;
    static constexpr int PRACTICETYPE_PITCHING = 2;
    static constexpr int PRACTICETYPE_DEFFENCE = 3;
    static constexpr int PRACTICETYPE_BEAVER = 4;
    static constexpr int PRACTICETYPE_BUNT = 5;
    static constexpr int PRACTICETYPE_SWING_FAST = 6;
    static constexpr int PRACTICETYPE_PITCHING_FAST = 7;
    static constexpr int PRACTICETYPE_JUMP = 8;
    static constexpr int PRACTICETYPE_STUDY = 9;
    static constexpr int PRACTICETYPE_GLADCHEER = 10;
    static constexpr int PRACTICE_ANIMEIDX_SEB = 0;
    static constexpr int PRACTICE_ANIMEIDX_DIRECT8 = 1;
    static constexpr int PRACTICE_ANIMEIDX_DIRECT4 = 2;
    static constexpr int PRACTICE_ANIMEIDX_TIME = 3;
    static constexpr int PRACTICE_ANIMEIDX_ANIMEINDEX = 4;
    static constexpr int PRACTICE_ANIMEIDX_GLOVEINFO = 5;
    static constexpr int PRACTICE_ANIMEIDX_AY = 6;
    static constexpr int PRACTICE_ANIMEIDX_MAX = 7;
    static constexpr int PRACTICE_JUMP_TIME = 9;
    static constexpr int PRACTICE_JUMP_H = 10;
    using AnimeStep = Array<int, PRACTICE_ANIMEIDX_MAX>;

    TrainingData() = default;
    explicit TrainingData(const std::string& src);
    void Load(const std::string& src);
    static void Setting();
    void NewGame();
    void ChangeState(int state);
    void Serialize(OutputStream& os) const;
    void Deserialize(InputStream& is);
    static bool IsExistNew();
    static void RemoveNew();

    int GetCost() const { return cost_; }
    /// The id of the n-th thing raised: a parameter id, or PARAMID_LV plus a level index; -1 past the last.
    int Get_training_paramId(int upParamIndex) const;
    int Get_training_upParamNum() const;
    int Get_training_paramUpValue(int paramType, int paramId, const PlayerData* playerData, bool aura) const;
    static int GetTrainingAddParamNum(int eva);
    int Get_training_animeSumTime() const;
    AnimeStep Get_training_animeDataAry(int updateCnt) const;
    int Get_training_animeCnt(int updateCnt) const;
    int Get_training_animeData(int practiceAnimeIndex, int updateCnt) const;
    void Draw_icon(Graphics& g, int ox, int oy) const;
    ThrowBallData* Get_throwBallData() const;
    ItemData* Get_trainingItemData() const;
    bool Is_oneTraining() const { return Check(FLAG_TRAINING_ONLYONE); }
    void Proc_learnThrowBall(PlayerData& playerData, bool aura);
    void Proc_learnSkill(PlayerData& playerData, bool aura);

    static inline TrainingData* data_study = nullptr;

    std::string name_;
    Vector<int> paramUpValue_;  ///< Five experience gains, then the eight parameters.
    int practiceType_ = 0;
    int icon_ = 0;
    int categoryIndex_ = 0;
    int categoryLvUpNum_ = 0;
    int categoryLv_ = 0;
    int costType_ = 0;
    int cost_ = 0;
    int addTried_ = 0;
    int throwBallDataId_ = -1;
    Vector<Vector<int>> learnThrowBallInfo_;
    Vector<Vector<int>> learnSkillInfo_;
    Vector<int> associationShopInfo_;  ///< {cost type, price}
    int recoverValue_ = 0;
    std::string explain_;
    Array<int, PARAMI_MAX> paramI_{};
};

}  // namespace game
