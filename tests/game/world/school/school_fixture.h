// A living school on a small lawn, with a clock that the test moves.
#pragma once

#include "game/state/players/face_img_data.h"
#include "game/state/players/manager_data.h"
#include "game/state/players/player_personality_data.h"
#include "game/state/players/throw_ball_data.h"
#include "game/ui/chara_anime_seb_data.h"
#include "game/world/game_camera.h"
#include "game/world/school/group.h"
#include "game/world/school/t_area_group.h"
#include "game/world/school/walkers.h"
#include "platform/clock.h"
#include "tests/support/game/facility_fixture.h"

namespace game {

using school::Walkers;

/// The two lowest rows are the street, with the appear points (0,0), (2,0) and (4,0). The gate's leaves stand
/// on (2,2) and (3,2). It is 9:00, and nothing is built.
class SchoolLifeTest : public FacilityTest {
protected:
    // The gate shares its tile type with the wall corner, so the flag that LayStreetAndGate sets
    // on this type holds for each tile of it.
    static constexpr int GATE = CORNER;
    /// Its ground spans x 500 to 900 and z 400 to 800.
    static constexpr Point GROUND_ADDRESS{8, 4};

    // GoogleTest builds the fixture anew for each test, so changes to these members do not carry
    // over. The animation rows go in before Player::Setting, and the clock is set last, once the
    // map and the people are there.
    SchoolLifeTest() {
        platform::Clock::UseVirtual(1);
        GameUtil::Setting();
        for (int seb = 0; seb < Player::SEB_CHARA_MAX; ++seb) {
            AddRow(apdat.charaAnimeSebData_).animeFrame_ = {3, 6, 9, 12, 15};
        }
        Player::Setting();
        LayStreetAndGate();
        AddPeople();
        SetTime(9);
    }

    // ---- Time ----

    int Minute() const { return udat.timeDay_[UserData::TIMEDAY_NOW][UserData::TIMEDAY2_MINUTE]; }

    // Takes minutes since midnight: 9:30 is 570, with a display hour of 570 / 60 = 9. The manager
    // gets the minute as well, so its copy and the user data agree.
    void MoveClockTo(int minute) {
        auto& now = udat.timeDay_[UserData::TIMEDAY_NOW];
        // Since now is a reference into the same table, the old time must be copied before the new
        // minute is written, or both entries would hold the new one.
        udat.timeDay_[UserData::TIMEDAY_OLD] = now;
        now[UserData::TIMEDAY2_MINUTE] = minute;
        now[UserData::TIMEDAY2_DISP_HOUR] = minute / 60;
        school.Set_minute_now(minute);
    }
    /// Passes no mark on the way.
    void SetTime(int hour, int minute = 0) {
        // The first pass leaves the former time in the old entry, and the second overwrites that
        // too. Going from 9:00 to 12:00 gives 540 and 720 after one pass, then 720 and 720, so no
        // span is left between them.
        for (int i = 0; i < 2; ++i) MoveClockTo(hour * 60 + minute);
    }

    /// Updates with the clock standing still and nobody new arriving.
    void Step(int updates = 1) {
        for (int i = 0; i < updates; ++i) {
            // Written again before each update, so that whatever an update leaves here does not
            // reach the next one.
            school.paramI_[SchoolManager::PARAMI_APPEAR_RATE] = 2;
            school.Update_main();
        }
    }
    // Asks before it steps, so a condition that already holds costs no update. After the loop it
    // asks once more, which means done may run twice in the same state and should change nothing.
    // Running out of steps only returns false, so the caller has to check the result.
    bool StepUntil(auto done, int limit = 3000) {
        for (; !done() && limit > 0; --limit) Step();
        return static_cast<bool>(done());
    }

    // ---- People ----

    PlayerData& AddStudent() {
        // The starting values must be in the row before NewGame is called on it.
        PlayerData& student = AddRow(apdat.playerData_);
        student.init_param_ = {1, -1};
        student.init_memberParam_ = {-2, 0};
        student.init_lv_ = student.xls_deffence_specialInfo_ = {1, 1, 1, 1, 1};
        student.init_playerPersonalityDataId_ = {-1, 0};
        student.NewGame();
        return student;
    }

    /// A walker who stands alone on a tile with nothing to do.
    std::shared_ptr<Player> AddWalker(Point address, int kind = Player::CHARATYPE_SCHOOL_PLAYER) {
        // Each student gets a row of their own, while walkers of any other kind share the single
        // passer row.
        const int row = kind == Player::CHARATYPE_SCHOOL_PLAYER ? AddStudent().id_ : passerRow;
        const auto walker = school.AppearHuman(kind, Player::GetPlayerSchoolId(), row);
        school.SetInitPosData(address, *walker);
        school.playerList_.Add(walker);
        // Each walker forms a group of one, so those whom AddWalkers puts on the same tile still
        // do not belong together.
        school.Set_group(false, {walker});
        return walker;
    }
    Walkers AddWalkers(int count, Point address, int kind = Player::CHARATYPE_SCHOOL_PLAYER) {
        Walkers walkers;
        while (walkers.Size() < count) walkers.Add(AddWalker(address, kind));
        return walkers;
    }

    // Gives -1 for an empty script, so that a test can compare the result without checking first.
    static int FrontOpcode(const Player& walker) {
        return walker.script_.IsEmpty() ? -1 : (*walker.script_[0])[0];
    }
    // Compares the last command in full, arguments included, whereas FrontOpcode looks at the
    // first. The two speak of the same command only when the script holds just one.
    static bool Does(const Player& walker, const QueuedCommand& command) {
        return !walker.script_.IsEmpty() && *walker.script_.LastElement() == command;
    }

    // ---- Places ----

    std::shared_ptr<Tenant> Open(const TenantData& type, Point address) {
        const auto tenant = Place(type, address);
        // Skips the building phase. The route flags and the practice grounds are brought up to
        // date afterwards, so that both see the facility already open.
        tenant->ChangeState(Tenant::STATE_TENANT);
        school.Update_isNotRoute();
        school.Proc_check_existPracticeGround();
        return tenant;
    }
    std::shared_ptr<Tenant> OpenShop(Point address) {
        TenantData& type = AddType();
        type.useGetPointType_ = 2;
        type.meterMaxBonus_itemDataId_ = 0;
        return Open(type, address);
    }
    std::shared_ptr<Tenant> OpenClassrooms(Point address) {
        TenantData& type = AddType(TenantData::MAPCHIPPATTERN_3_3);
        type.useType_ = TenantData::USETYPE_SCHOOL;
        type.spProcTypeFlag_ = TenantData::SPPROCTYPE_SCHOOL;
        return Open(type, address);
    }
    std::shared_ptr<Tenant> OpenDormitory(Point address) {
        return Open(AddType(TenantData::MAPCHIPPATTERN_1_1, TenantData::FLAG_DORMITORY), address);
    }
    std::shared_ptr<TArea> OpenGround(int pattern = TenantData::MAPCHIPPATTERN_4_4) {
        const auto area =
            Open(AddType(pattern, TenantData::FLAG_PRACTICE_GROUND), GROUND_ADDRESS)->GetTArea();
        area->Update();
        return area;
    }

    /// New members who join on the spot.
    Walkers Join(TArea& area, int count) {
        const Walkers members = AddWalkers(count, GROUND_ADDRESS);
        // A refused member fails the test but stays in the returned list, which therefore has
        // count entries either way.
        for (const auto& member : members) EXPECT_TRUE(area.Join_practice(*member));
        return members;
    }
    /// Has that many members gather, and runs on until the drill has begun.
    Walkers StartDrill(TArea& area, int drill, int count) {
        // Both values have to be in place before the first step. Join makes none, so the drill
        // chosen here is the one that StepUntil runs into.
        area.paramI_[TArea::PARAMI_PRACTICE_ID] = drill;
        area.paramI_[TArea::PARAMI_STATECNT] = 1;  // Past the update that draws the drill.
        const Walkers members = Join(area, count);
        EXPECT_TRUE(StepUntil([&] { return area.IsState(TArea::STATE_P22_MAIN); }));
        return members;
    }

    // Row of the one passer, valid once AddPeople has run.
    int passerRow = 0;

private:
    void LayStreetAndGate() {
        // Opens all four sides of every tile type, so the types themselves bar nobody.
        for (MapchipMainData& type : apdat.mapchipMainData_) {
            type.flag_ |= MapchipMainData::FLAG_ISROUTE_UP | MapchipMainData::FLAG_ISROUTE_RIGHT |
                          MapchipMainData::FLAG_ISROUTE_DOWN | MapchipMainData::FLAG_ISROUTE_LEFT;
            type.goalType_ = MapchipMain::GOALPOSTYPE_5_C_C;
        }
        TypeOf(GATE).spProcType_ |= MapchipMainData::SPPROCTYPE_SCHOOLGATE_LB_LEFT;
        TileAt(1, 1).SetDataId(GATE);
        // Rows 0 and 1 get 0 and lie outside; from row 2 on, tiles get 1 and belong to the school.
        VisitTiles(apdat.mapchipMain_, [](MapchipMain& tile) {
            tile.paramI_[MapchipMain::PARAMI_INSCHOOLINFO] = tile.address_.y >= 2;
            tile.Update_haveCost();
        });
        // Both sides take the outer size of the tile table, which fits only a square grid.
        MapMain::MAPCHIP_FIELD_WNUM = MapMain::MAPCHIP_FIELD_HNUM = apdat.mapchipMain_.Size();
        MapMain::APPEAR_POINT_LIST_FRONT = {{0, 0}, {2, 0}, {4, 0}};
        school.Init_schoolGate();
        school.Update_isNotRoute();
    }

    void AddPeople() {
        for (const int gender : {PlayerData::GENDER_MAN, PlayerData::GENDER_WOMAN}) {
            FaceImgData& face = AddRow(apdat.faceImgData_);
            face.gender_ = gender;
            face.flag_ = FaceImgData::FLAG_PASSER | FaceImgData::FLAG_COACH_FACE_MAN;
        }
        FaceImgData::Setting();
        for (int i = 0; i < 3; ++i) AddRow(apdat.playerPersonalityData_);
        AddRow(apdat.throwBallData_).flag_ = ThrowBallData::FLAG_DATA_STRAIGHT;
        ThrowBallData::Setting();
        AddRow(apdat.managerData_);
        udat.Set_practice_amountLv(2);
        // Starts as an ordinary student row and is flagged only after NewGame has run on it.
        PlayerData& passer = AddStudent();
        passer.flag_ = PlayerData::FLAG_PASSER;
        passerRow = passer.id_;
    }
};

}  // namespace game
