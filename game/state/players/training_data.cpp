// TrainingData: the table row, what a training raises, and what it may teach.
#include "game/state/players/training_data.h"

#include <algorithm>

#include "framework/base/string_util.h"
#include "game/shell/app_data.h"
#include "game/state/club/save_fields.h"
#include "game/state/club/table_line.h"
#include "game/state/facilities/item_data.h"
#include "game/state/players/player_data.h"
#include "game/state/players/skill_data.h"
#include "game/state/players/throw_ball_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/world/game_util.h"

namespace game {
namespace {

/// Where the parameters begin in paramUpValue_.
constexpr int FIRST_PARAM = PlayerData::LVPARAMIDX_MAX;
// What the aura makes of a gain and of the chance to learn, in tenths.
constexpr int AURA_GAIN = 31;
// Multiplied before the division by 10, so 15 percent becomes 22, while 1 percent stays 1.
constexpr int AURA_CHANCE = 15;
/// Icon numbers from here on are cells of the training sheet, those below parameter icons.
constexpr int FIRST_TRAINING_ICON = 100;

// Entries are split at # and their numbers at &, so "3&500&400#7&800&600" gives {3, 500, 400} and
// {7, 800, 600}.
Vector<Vector<int>> ParseLearnInfo(const std::string& cell) {
    Vector<Vector<int>> entries;
    for (const std::string& entry : StringUtil::Split(cell, "#"))
        entries.Add(StringUtil::SplitIntegers(entry, "&"));
    return entries;
}

/// The mean of the parameters that the training raises, or of all eight when it raises none.
int TrainedMean(const TrainingData& training, const PlayerData& student, bool weighByGain) {
    int sum = 0;
    int weights = 0;
    int plainSum = 0;
    for (int id = 0; id < PlayerData::PARAM_STATUS_MAX; ++id) {
        const int gain = training.paramUpValue_[FIRST_PARAM + id];
        // Gains of 10 and 30 on values of 100 and 200 give 7000 / 40 = 175 when weighed, and 150
        // when not.
        const int weight = gain <= 0 ? 0 : weighByGain ? gain : 1;
        const int value = student.Get_paramStatus(id);
        sum += weight * value;
        weights += weight;
        plainSum += value;
    }
    // The weights are 0 also for a training that raises only levels, as the loop skips the level
    // gains; the plain mean then avoids a division by zero.
    return weights > 0 ? sum / weights : plainSum / PlayerData::PARAM_STATUS_MAX;
}

/// Practice in the training's category and ability count alike.
bool RollLearning(const TrainingData& training, const PlayerData& student, const Vector<int>& entry,
                  int ability, bool aura) {
    constexpr int LEAST_READINESS = 100;
    constexpr int BEST_PERCENT = 15;
    const auto& runs = student.trainingCategoryActNum_;
    // A category outside the student's list counts as no practice. Otherwise the runs are scaled
    // so that the entry's own target number of runs is worth EVA_MAX.
    const int practice = training.categoryIndex_ < runs.Size()
                             ? GameUtil::RateConvert(runs[training.categoryIndex_], 0,
                                                     entry[TrainingData::LEARNINFO_IDX_EVAMAX_ACTNUM], 0,
                                                     PlayerData::EVA_MAX, true)
                             : 0;
    // Either half can make up for the other: an ability of 200 without any practice gives 100,
    // just enough for a chance of 1 percent, while 198 gives 99 and none.
    const int readiness = (practice + ability) / 2;
    int percent =
        readiness < LEAST_READINESS
            ? 0
            : GameUtil::RateConvert(readiness, LEAST_READINESS, PlayerData::EVA_MAX, 1, BEST_PERCENT, true);
    // The aura raises a chance but cannot create one, since 0 stays 0; the best case rises from 15
    // to 22 percent.
    if (aura) percent = percent * AURA_CHANCE / 10;
    // The strict comparison keeps a chance of 0 from succeeding on a roll of 0.
    return GameUtil::Random(100) < percent;
}

/// The student learns when the player closes the report.
std::shared_ptr<SubForm> MakeReport(int reportId, TrainingData& training, PlayerData& student) {
    // The report holds plain pointers to the training and the student, so both must stay where
    // they are while it is open.
    auto report = std::make_shared<SubForm>(SubForm::TYPE_REPORT);
    report->reportId_ = reportId;
    report->trainingData_ = &training;
    report->playerData_ = &student;
    return report;
}

}  // namespace

TrainingData::TrainingData(const std::string& src) {
    Load(src);
}

void TrainingData::Load(const std::string& src) {
    TableLine line(src);
    id_ = line.NextInt();
    name_ = line.NextText();
    paramUpValue_ = line.NextInts();
    practiceType_ = line.NextInt();
    icon_ = line.NextInt();
    categoryIndex_ = line.NextInt();
    categoryLvUpNum_ = line.NextInt();
    categoryLv_ = line.NextInt();
    costType_ = line.NextInt();
    cost_ = line.NextInt();
    addTried_ = line.NextInt();
    throwBallDataId_ = line.NextInt();
    // Nested lists do not fit NextInts, so these two cells are read as text and split here.
    learnThrowBallInfo_ = ParseLearnInfo(line.NextText());
    learnSkillInfo_ = ParseLearnInfo(line.NextText());
    associationShopInfo_ = line.NextInts();
    recoverValue_ = line.NextInt();
    explain_ = line.NextText();
    flag_ = line.NextInt();
}

void TrainingData::Setting() {
    // Points into the table, so this has to run once the rows are loaded, and again if they are
    // replaced.
    data_study = AppData::GetInstance().trainingData_.LastWithFlag(FLAG_TRAINING_STUDY);
}

void TrainingData::NewGame() {
    paramI_ = {};
    ResetState();
    if (Check(FLAG_INIT)) EnterState(STATE_FINDED);
}

void TrainingData::ChangeState(int state) {
    EnterStateMarkingNew(state);
}

void TrainingData::Serialize(OutputStream& os) const {
    WriteRow(os, *this, paramI_);
}

void TrainingData::Deserialize(InputStream& is) {
    ReadRow(is, *this, paramI_);
}

bool TrainingData::IsExistNew() {
    return AppData::GetInstance().trainingData_.HasNewMark();
}

void TrainingData::RemoveNew() {
    AppData::GetInstance().trainingData_.RemoveNewMarks();
}

int TrainingData::Get_training_paramId(int upParamIndex) const {
    for (int entry = 0; entry < paramUpValue_.Size(); ++entry) {
        if (paramUpValue_[entry] <= 0) continue;
        // Entries before FIRST_PARAM are levels. With five of them, gains at entries 1 and 7 come
        // out as 101 for index 0 and 2 for index 1.
        if (upParamIndex == 0) return entry < FIRST_PARAM ? PARAMID_LV + entry : entry - FIRST_PARAM;
        --upParamIndex;
    }
    return -1;
}

// Counts by the same test as Get_training_paramId, so indexes from 0 to one below this number give
// an id there.
int TrainingData::Get_training_upParamNum() const {
    return static_cast<int>(std::ranges::count_if(paramUpValue_, [](int gain) { return gain > 0; }));
}

int TrainingData::Get_training_paramUpValue(int paramType, int paramId, const PlayerData* playerData,
                                            bool aura) const {
    const bool isLevel = paramType == ParamUpTypes::PARAMUPTYPE_LVPARAM;
    const bool isParam = paramType == ParamUpTypes::PARAMUPTYPE_STATUSPARAM;
    // The two kinds share one list, with the parameters behind the levels; any other type reads
    // entry 0.
    int gain = paramUpValue_[isLevel ? paramId : isParam ? FIRST_PARAM + paramId : 0];
    // Applied before the student's conversion, which therefore sees the raised gain. Tenths are
    // cut off: 10 becomes 31 and 5 becomes 15.
    if (aura) gain = gain * AURA_GAIN / 10;
    // Levels and gains of 0 or less are left unconverted. A null student gives the plain table
    // gain, with the aura if asked for.
    return !isLevel && playerData && gain > 0 ? playerData->Convert_paramUpValue(paramId, gain) : gain;
}

int TrainingData::GetTrainingAddParamNum(int eva) {
    // Finds the first bound that is not below eva, so each bound still belongs to the lower step:
    // 3 gives 1, 4 gives 2, 25 gives 5. Above 25 the search runs off the end, and min keeps the
    // result at 5.
    const int below = static_cast<int>(std::ranges::lower_bound(TADDPARAM, eva) - TADDPARAM.begin());
    return std::min(below + 1, TADDPARAM.Size());
}

void TrainingData::Draw_icon(Graphics& g, int ox, int oy) const {
    // The order decides when a row fits several cases: a pitch comes before recovery, and recovery
    // before the row's own icon.
    if (const ThrowBallData* pitch = Get_throwBallData()) {
        SubForm::Draw_icon(g, ox, oy, SubForm::ICON_BREAKBALL, pitch->throwBallSeb_);
    } else if (recoverValue_ > 0) {
        SubForm::Draw_icon(g, ox, oy, SubForm::ICON_BTMBAR_RECOVER, 0);
    } else if (icon_ < FIRST_TRAINING_ICON) {
        SubForm::Draw_icon(g, ox, oy, SubForm::ICON_PLAYER_STATUS, icon_);
    } else {
        // An icon number of 107 means cell 7 of the training sheet.
        SubForm::Draw_icon(g, ox, oy, SubForm::ICON_TRAINING, icon_ % FIRST_TRAINING_ICON);
    }
}

ThrowBallData* TrainingData::Get_throwBallData() const {
    return AppData::GetInstance().throwBallData_.Find(throwBallDataId_);
}

ItemData* TrainingData::Get_trainingItemData() const {
    // The link is stored on the item, so finding it takes a scan; the flag spares that for other
    // trainings.
    if (!Check(FLAG_TRAINING_ITEM)) return nullptr;
    for (ItemData& item : AppData::GetInstance().itemData_) {
        if (item.trainingItemDataId_ == id_) return &item;
    }
    return nullptr;
}

// Rolls once for each pitch not yet known, in list order, and stops at the first success, so one
// call pushes at most one report and earlier entries have the first chance. The pitch itself is
// not given to the student here.
void TrainingData::Proc_learnThrowBall(PlayerData& playerData, bool aura) {
    AppData& apdat = AppData::GetInstance();
    for (const Vector<int>& entry : learnThrowBallInfo_) {
        ThrowBallData& pitch = apdat.throwBallData_[entry[LEARNINFO_IDX_DATAID]];
        if (playerData.Is_learnThrowballData(pitch)) continue;
        // Ability is weighed by gain here, so the parameter that the training raises most counts
        // most; skills use the unweighed mean.
        if (!RollLearning(*this, playerData, entry, TrainedMean(*this, playerData, true), aura)) continue;
        const auto report = MakeReport(SubForm::REPORT_TRAINING_BREAKBALL_GET, *this, playerData);
        report->throwBallData_ = &pitch;
        apdat.Push(report);
        return;
    }
}

void TrainingData::Proc_learnSkill(PlayerData& playerData, bool aura) {
    AppData& apdat = AppData::GetInstance();
    for (const Vector<int>& entry : learnSkillInfo_) {
        SkillData& skill = apdat.skillData_[entry[LEARNINFO_IDX_DATAID]];
        // Known skills are passed over before the roll, so they never end the search.
        if (playerData.Is_learnSkill(skill.id_)) continue;
        if (!RollLearning(*this, playerData, entry, TrainedMean(*this, playerData, false), aura)) continue;
        const auto report = MakeReport(SubForm::REPORT_TRAINING_SKILL_GET, *this, playerData);
        report->skillData_ = &skill;
        apdat.Push(report);
        // Leaving here keeps a single training from reporting two skills.
        return;
    }
}

}  // namespace game
