// SchoolManager: who comes in at the school gate, and when.
#include <algorithm>

#include "framework/base/graph.h"
#include "game/shell/app_data.h"
#include "game/state/club/user_data.h"
#include "game/state/players/face_img_data.h"
#include "game/state/players/manager_data.h"
#include "game/state/players/player_data.h"
#include "game/ui/rodovovi_form.h"
#include "game/world/game_camera.h"
#include "game/world/map_main.h"
#include "game/world/school/school_manager.h"
#include "game/world/school/walkers.h"

namespace game {

using namespace school;

namespace {

/// The top of the arrival scale, which says how busy the gate is.
constexpr int FULL_SCALE = 1000;

// One stretch of the scale, which climbs to `scale` as the fans approach `fans`.
struct FanStep {
    int fans, scale;
};
// Must stay sorted by fans, because Get_eva_appearNum stops at the first step that lies above the
// number of fans.
constexpr FanStep APPEARMAX_FANNUM_DATA[] = {{1000, 300}, {5000, 600}, {20000, FULL_SCALE}};

/// Students allowed on the map, at the bottom and at the top of the scale.
constexpr Array PASSERNUM_LIMIT = {1, 90};
/// Updates between attempts {on an empty map, on a full one}, at the bottom and at the top of the scale.
constexpr Array<Array<int, 2>, 2> PASSERNUM_APPEAR_RATE = {{20, 60}, {5, 20}};
/// Weights of the group sizes 1 to 4: at the bottom of the scale, just below its middle, and from there on.
constexpr Array<Array<int, 4>, 3> APPEAR_GROUNUM_RATEDATA = {
    {90, 10, 0, 0}, {65, 25, 5, 0}, {40, 40, 10, 10}};
/// By the hour less one, in thousandths.
constexpr Array<int, 24> PASSER_APPEARRATE_DATA = {0,   0,   0,   200, 300, 600, 800, 1000,
                                                   800, 500, 400, 300, 200, 100, 100, 100};
constexpr int SLOW_START = -50;
constexpr int FAST_START = 100;

// In percent
constexpr int PASSER_TURN_CHANCE = 10;
constexpr int MANAGER_CHANCE = 40;
constexpr int COACH_CHANCE = 40;
constexpr int BOY_CHANCE = 70;

/// The appear point of everyone who comes before the opening scene has shown the first arrival.
constexpr int OPENING_APPEAR_POINT = 2;
constexpr int MOST_TILES_FROM_GATE = 24;
constexpr int NEAREST_POINT_WEIGHT = 60;
constexpr int FARTHEST_POINT_WEIGHT = 20;
constexpr float START_OFFSET_IN_TILE = 25;

// Until the event has run, DrawKind picks only club members and AppearHuman uses the fixed appear
// point. Appear_oneGroup starts the event with the first member who comes.
bool IsOpeningShown() {
    return AppData::GetInstance().CheckAlreadyEvent(AppData::EVENT_INIT_1_4_ATTENDANCE);
}

// AdmitsPasser divides by this limit, so the lower end of PASSERNUM_LIMIT must stay above 0.
int StudentLimit(int scale) {
    return Graph::Easing(PASSERNUM_LIMIT[0], PASSERNUM_LIMIT[1], FULL_SCALE, scale, SLOW_START);
}

// Works in two steps: first the pauses for an empty and a full map at this scale, then the value
// between them for the present crowd. At scale 1000 those two are 5 and 20 updates.
int PasserPause(int scale, int crowdPercent) {
    const auto pauseAt = [scale](int crowd) {
        return GameUtil::RateConvert(scale, 0, FULL_SCALE, PASSERNUM_APPEAR_RATE[0][crowd],
                                     PASSERNUM_APPEAR_RATE[1][crowd], true);
    };
    return Graph::Easing(pauseAt(0), pauseAt(1), 100, crowdPercent, SLOW_START);
}

/// Members hurry in while many of them are still missing.
int MemberPause(int walkers, int candidates) {
    // `candidates` are the members not yet on the map, and none of them means no pause, which also
    // avoids dividing by zero. With 10 missing, 5 walkers make 50 percent and a pause of 1, 7
    // walkers make 70 percent and a pause of 5.
    return candidates == 0 ? 0 : GameUtil::RateConvert(walkers * 100 / candidates, 50, 70, 1, 5, true);
}

int DrawKind(const SchoolManager& manager, bool passerTurn) {
    if (!IsOpeningShown()) return Player::CHARATYPE_SCHOOL_PLAYER;
    // Manager and coach are each drawn only while none is on the map. The coach's draw comes after
    // the manager's has failed, so with both absent the odds are 40 percent for the manager and 60
    // * 40 / 100 = 24 for the coach.
    if (manager.paramI_[SchoolManager::PARAMI_CHARATYPENUM_MANAGER] == 0 && Chance(MANAGER_CHANCE)) {
        return Player::CHARATYPE_SCHOOL_MANAGER;
    }
    if (manager.paramI_[SchoolManager::PARAMI_CHARATYPENUM_TEACHER] == 0 && Chance(COACH_CHANCE)) {
        return Player::CHARATYPE_SCHOOL_TEACHER;
    }
    return passerTurn ? Player::CHARATYPE_SCHOOL_STUDENT : Player::CHARATYPE_SCHOOL_PLAYER;
}

/// Sets the next pause, whatever the answer.
bool AdmitsPasser(SchoolManager& manager, int kind, int scale) {
    // Club members, the manager and the coach do not count towards the crowd.
    const int crowd = manager.paramI_[SchoolManager::PARAMI_CHARATYPENUM_STUDENT] +
                      manager.paramI_[SchoolManager::PARAMI_CHARATYPENUM_CHEER];
    const int limit = StudentLimit(scale);
    // The crowd is passed as a percentage of the limit: 45 walkers with a limit of 90 give 50.
    manager.paramI_[SchoolManager::PARAMI_APPEAR_RATE] = PasserPause(scale, crowd * 100 / limit);

    const bool isStudent = kind == Player::CHARATYPE_SCHOOL_STUDENT;
    // A full map or a blocked route keeps out students only, while the draw by the hour below
    // applies to manager and coach as well.
    if (isStudent && (crowd >= limit || manager.Is_school_notRoute())) return false;
    if (GameUtil::Random(1000) >= manager.Get_passerAppearRate()) return false;
    return !(isStudent && UserData::GetInstance().Is_summerVacation());
}

int DrawStudentGroupSize(int scale) {
    constexpr int MIDDLE = FULL_SCALE / 2;
    // These weights hold from the middle of the scale on. Below 500 the loop replaces them with a
    // mix of the first two rows, so at 500 the weight of a pair jumps from about 25 to 40.
    auto weights = APPEAR_GROUNUM_RATEDATA[2];
    for (int i = 0; scale < MIDDLE && i < weights.Size(); ++i) {
        weights[i] = GameUtil::RateConvert(scale, 0, MIDDLE, APPEAR_GROUNUM_RATEDATA[0][i],
                                           APPEAR_GROUNUM_RATEDATA[1][i], true);
    }
    // The draw gives an index from 0, and the sizes start at 1.
    return GameUtil::GetAryRateIndex2(weights) + 1;
}

/// The student rows of the next group. A club member comes alone, and is taken off the list.
Vector<PlayerData*> ChooseRows(int kind, Vector<PlayerData*>& candidates, int scale) {
    if (kind == Player::CHARATYPE_SCHOOL_PLAYER) {
        // The shuffle makes the choice random; the loop then takes the first club member it meets
        // from the end.
        Shuffle(candidates);
        for (int i = candidates.Size() - 1; i >= 0; --i) {
            PlayerData* row = candidates[i];
            if (row->IsPasserData()) continue;
            candidates.RemoveElementAt(i);
            return {row};
        }
        return {};
    }
    const int size = kind == Player::CHARATYPE_SCHOOL_STUDENT ? DrawStudentGroupSize(scale) : 1;
    for (PlayerData* row : candidates) {
        // The whole group shares one student row, repeated once per walker. Students differ only
        // in the look that AppearHuman draws for each.
        if (row->IsPasserData()) return Vector<PlayerData*>::Filled(size, row);
    }
    return {};
}

// Called for students, the manager and the coach. A club member's cells stay as Init left them.
void SetLook(Player& walker, int bodyImg, int faceImgDataId, int gender) {
    walker.schoolParamI_[Player::SCHOOLPARAMI_PASSER_BODY_IMG] = bodyImg;
    walker.schoolParamI_[Player::SCHOOLPARAMI_PASSER_FACEIMG_DATAID] = faceImgDataId;
    walker.schoolParamI_[Player::SCHOOLPARAMI_PASSER_GENDER] = gender;
}

}  // namespace

// Lets in at most one group per call. The time of day and the pause come first, then the turn and
// the kind are drawn, and for anyone but a club member AdmitsPasser has the last word.
void SchoolManager::Update_appear() {
    if (!IsTime(IsFirstMonth() ? RodovoviForm::TIMEJUDGE_APPEAR_GAMESTART : RodovoviForm::TIMEJUDGE_APPEAR)) {
        return;
    }
    // A reference to the stored pause, the same cell that AdmitsPasser sets through the manager.
    int& pause = paramI_[PARAMI_APPEAR_RATE];
    // A pause of 5 skips four updates and goes on in the fifth; 0 and 1 go on at once.
    if (pause > 0 && --pause > 0) return;

    const int scale = Get_eva_appearNum(udat_->Get_teamParam(UserData::TEAMPARAMID_FAN));
    Vector<PlayerData*> candidates;
    Set_appearPlayerDataList(candidates, false);
    // Passers get their turn once all members are on the map, and otherwise in 10 of 100 cases.
    const bool passerTurn = candidates.IsEmpty() || Chance(PASSER_TURN_CHANCE);
    if (passerTurn) {
        candidates.Clear();
        // One row is enough, as ChooseRows repeats it. If no row has the flag, the list stays
        // empty and Appear_oneGroup brings nobody.
        if (PlayerData* row = apdat_->playerData_.FirstWithFlag(PlayerData::FLAG_PASSER)) candidates.Add(row);
    }

    const int kind = DrawKind(*this, passerTurn);
    if (kind == Player::CHARATYPE_SCHOOL_PLAYER) {
        pause = MemberPause(playerList_.Size(), candidates.Size());
    } else if (!AdmitsPasser(*this, kind, scale)) {
        return;
    }
    Appear_oneGroup(kind, candidates, scale);
}

int SchoolManager::Get_eva_appearNum(int temp_fanNum) const {
    FanStep before{}, step{};
    for (const FanStep& next : APPEARMAX_FANNUM_DATA) {
        // `before` keeps the step below the current one. For 3000 fans the loop stops with {1000,
        // 300} in `before` and {5000, 600} in `step`, so the scale lies between 300 and 600. From
        // 20000 on it runs out and the last step stays.
        before = std::exchange(step, next);
        if (step.fans > temp_fanNum) break;
    }
    // Fans count from zero in every step, so the scale jumps where a step begins.
    return Graph::Easing(before.scale, step.scale, step.fans, temp_fanNum, FAST_START);
}

int SchoolManager::Get_appearMaxNum(int temp_fanNum) const {
    return StudentLimit(Get_eva_appearNum(temp_fanNum));
}

int SchoolManager::Get_passerAppearRate() const {
    const int hour = Require(apdat_->frmRodovovi_).GetTimeDayDispHour();
    // The table names 16 of its 24 values and the rest are 0, so from hour 17 on nobody passes the
    // draw in AdmitsPasser. Hour 8 gives 1000 * 13 / 10 = 1300 and hour 4 gives 260. Hour 0 is
    // clamped to the first value.
    return PASSER_APPEARRATE_DATA[std::clamp(hour - 1, 0, PASSER_APPEARRATE_DATA.Size() - 1)] * 13 / 10;
}

// Fills the list with the members who have no walker on the map yet, compared by student id, so
// that nobody comes in twice. Passer rows go in front if they are asked for.
void SchoolManager::Set_appearPlayerDataList(Vector<PlayerData*>& appearAbleDataList,
                                             bool includePasser) const {
    appearAbleDataList.Clear();
    if (includePasser) {
        for (PlayerData& row : apdat_->playerData_) {
            if (row.IsPasserData()) appearAbleDataList.Add(&row);
        }
    }
    for (PlayerData* member : udat_->playerDataList_) {
        const auto isMember = [member](const Player& walker) {
            return walker.paramI_[Player::PARAMI_PLAYERDATAID] == member->id_;
        };
        if (!FindFirst(playerList_, isMember)) appearAbleDataList.Add(member);
    }
}

// Creates the walkers, joins them into a group and sends the leader, who is the first of them, on
// the way. The list passed in loses the member who was chosen. False means that nobody came.
bool SchoolManager::Appear_oneGroup(int charaType, Vector<PlayerData*>& appearAbleDataList,
                                    int eva_appearNum) {
    if (appearAbleDataList.IsEmpty()) return false;
    Walkers walkers;
    for (const PlayerData* row : ChooseRows(charaType, appearAbleDataList, eva_appearNum)) {
        walkers.Add(AppearHuman(charaType, Player::GetPlayerSchoolId(), row->id_));
        playerList_.Add(walkers.LastElement());
    }
    if (walkers.IsEmpty()) return false;
    Set_group(true, walkers);

    Player& leader = *walkers[0];
    const int goType = Player::Get_appear_goType(charaType);
    // Homework sends the leader to the school building instead of the usual destination for the
    // kind.
    leader.AddScript_goPlace_regist(StudentOf(leader).Is_haveHomework() ? Player::GOTYPE_TENANT_SCHOOL
                                                                        : goType);
    const bool isMember = leader.IsCharaTypeSchoolPlayer();
    for (const auto& walker : walkers) {
        StudentOf(*walker).Proc_changeBodyImg(isMember ? PlayerData::CHANGEBODYIMG_TYPE_PRACTICE
                                                       : PlayerData::CHANGEBODYIMG_TYPE_SCHOOL);
    }
    // Needed after each arrival: DrawKind and AdmitsPasser read these counts, and an old count of
    // 0 would let in a second manager or coach.
    Update_charaTypeNum();

    if (isMember && !IsOpeningShown()) {
        leader.screen_pos = GameCamera::ConvertGlobalToScreen(leader.pos_);
        apdat_->ExecEvent(AppData::EVENT_INIT_1_4_ATTENDANCE);
    }
    return true;
}

// Only builds the figure; the caller adds it to playerList_ and to a group.
std::shared_ptr<Player> SchoolManager::AppearHuman(int charaType, int schoolId, int dataId) {
    const auto walker = std::make_shared<Player>();
    walker->Init();
    walker->paramI_[Player::PARAMI_CHARATYPE] = charaType;
    walker->paramI_[Player::PARAMI_SCHOOLID] = schoolId;
    walker->paramI_[Player::PARAMI_PLAYERDATAID] = dataId;
    // Has to follow the line that sets the kind. The manager and the coach get the flag too, not
    // just students.
    if (!walker->IsCharaTypeSchoolPlayer()) walker->OnFlag(Player::FLAG_SCHOOL_PASSER);
    SetInitPosData(
        IsOpeningShown() ? Get_appearAddress_rand() : MapMain::APPEAR_POINT_LIST_FRONT[OPENING_APPEAR_POINT],
        *walker);
    walker->Set_moveSpeedAry();

    if (charaType == Player::CHARATYPE_SCHOOL_STUDENT) {
        // Get_passerFaceImgData returns null when no face fits the gender it drew, hence Require.
        const FaceImgData& face = Require(Get_passerFaceImgData());
        SetLook(*walker, PlayerData::Get_student_bodyImg(face.gender_, &face), face.id_, face.gender_);
    } else if (charaType == Player::CHARATYPE_SCHOOL_MANAGER) {
        const ManagerData& manager = udat_->Get_managerData();
        SetLook(*walker, manager.Get_bodyImg(), manager.faceImgDataId_, manager.gender_);
    } else if (charaType == Player::CHARATYPE_SCHOOL_TEACHER) {
        SetLook(*walker, udat_->Get_coach_bodyImg(), udat_->Get_coach_faceImgDataId(),
                udat_->paramI_[UserData::PARAMI_COACH_GENDER]);
    }
    return walker;
}

void SchoolManager::SetInitPosData(Point appearAddress, Player& player) {
    player.pos_ = GameCamera::ConvertAddressToGlobal(appearAddress);
    player.pos_.Add(START_OFFSET_IN_TILE, 0, START_OFFSET_IN_TILE);
    // Worked out from the shifted position and not copied from the argument, so that tile and
    // position agree.
    player.address_ = GameCamera::ConvertGlobalToAddress(player.pos_);
}

Point SchoolManager::Get_appearAddress_rand() const {
    const Point gate = DrawOne(MapMain::greetAddressList_);
    // A copy, because the points far from the gate are removed from it.
    Vector<Point> points = MapMain::APPEAR_POINT_LIST_FRONT;
    points.RemoveIf([gate](Point point) { return TileDistance(point, gate) > MOST_TILES_FROM_GATE; });

    // Nearest first. The order in which this sort leaves ties decides their weights.
    const int last = points.Size() - 1;
    for (int i = 0; i < last; ++i) {
        for (int j = last; j > i; --j) {
            if (TileDistance(points[j], gate) < TileDistance(points[i], gate))
                std::swap(points[i], points[j]);
        }
    }
    Vector<int> weights;
    for (int i = 0; i <= last; ++i) {
        // The nearest point weighs 60 and the farthest 20, so near ones are favoured but far ones
        // still occur.
        weights.Add(GameUtil::RateConvert(i, 0, last, NEAREST_POINT_WEIGHT, FARTHEST_POINT_WEIGHT, true));
    }
    return points[GameUtil::GetAryRateIndex2(weights)];
}

// The gender is drawn before the faces are collected, so the share of boys does not depend on how
// many faces each gender has.
FaceImgData* SchoolManager::Get_passerFaceImgData() const {
    const int gender = Chance(BOY_CHANCE) ? PlayerData::GENDER_MAN : PlayerData::GENDER_WOMAN;
    Vector<FaceImgData*> faces;
    for (FaceImgData& face : apdat_->faceImgData_) {
        if (face.gender_ == gender && face.Check(FaceImgData::FLAG_PASSER)) faces.Add(&face);
    }
    return faces.IsEmpty() ? nullptr : DrawOne(faces);
}

// Counts afresh from playerList_. The kinds from CHARATYPE_SCHOOL_PLAYER on and the counters from
// PARAMI_CHARATYPENUM_PLAYER on must stay consecutive and in the same order, as one offset serves
// both.
void SchoolManager::Update_charaTypeNum() {
    for (int kind = 0; kind < Player::CHARATYPESCHOOL_MAX; ++kind) {
        const auto isOfKind = [kind](const auto& walker) {
            return walker->paramI_[Player::PARAMI_CHARATYPE] == Player::CHARATYPE_SCHOOL_PLAYER + kind;
        };
        paramI_[PARAMI_CHARATYPENUM_PLAYER + kind] =
            static_cast<int>(std::ranges::count_if(playerList_, isOfKind));
    }
}

}  // namespace game
