#include "game/state/facilities/tenant_data.h"
#include "game/subwindow/school/prizes.h"
#include "tests/game/subwindow/school/school_window_fixture.h"

namespace game {
namespace {

constexpr int PRESENTED = SubForm::ANIME_GETOBJEVENT_TYPE_PRESENT_FROMCHARA;
constexpr int PARTING_GIFT = SubForm::ANIME_GETOBJEVENT_TYPE_PRESENT_FROMCHARA_GET;
constexpr int ACQUIRED = SubForm::ANIME_GETOBJEVENT_TYPE_PRESENT_NOTCHARA;
constexpr int NOMINATION = SubForm::ANIME_GETOBJEVENT_TYPE_CAPTAIN_NOMINATE;

class Prizes : public SchoolWindowTest {
protected:
    int Receive(int eventType, const SubForm::Prize& prize) {
        Open(SubForm::Make_getObj_event(eventType, prize));
        return UpdatesToTapThrough();
    }
};

TEST_F(Prizes, EachTapSkipsOneStepButNotTheLast) {
    EXPECT_EQ(Receive(PRESENTED, {SubForm::ANIME_GETOBJEVENT_PRIZETYPE_MONEY, 300}), 8 + 10);
    EXPECT_EQ(Money(), 7300);
    EXPECT_EQ(
        Receive(ACQUIRED, {SubForm::ANIME_GETOBJEVENT_PRIZETYPE_RESEARCHPOINT, UserData::RESEARCHP_PLAY, 20}),
        4 + 8);
    EXPECT_EQ(udat.researchPoint_[UserData::RESEARCHP_PLAY], 20);

    Open(SubForm::TYPE_EVENT_SCHOOLPOINT_LVUP);
    EXPECT_EQ(UpdatesToTapThrough(), 2 * (2 + 10));
}

TEST_F(Prizes, APartingGiftUnlocksAFacilityWithoutAddingAPiece) {
    TenantData& statue = AddRow(apdat.tenantData_);
    statue.flag_ = TenantData::FLAG_BUILD_PIECE;
    Receive(PARTING_GIFT, {SubForm::ANIME_GETOBJEVENT_PRIZETYPE_TENANT, statue.id_});
    EXPECT_EQ(statue.state_, TenantData::STATE_HAVE);
    EXPECT_EQ(statue.paramI_[TenantData::PARAMI_HAVENUM], 0);
    Receive(ACQUIRED, {SubForm::ANIME_GETOBJEVENT_PRIZETYPE_TENANT, statue.id_});
    EXPECT_EQ(statue.paramI_[TenantData::PARAMI_HAVENUM], 1);
}

TEST_F(Prizes, AStudentJoinsUnlessTheSceneIsANomination) {
    const SubForm::Prize student = {SubForm::ANIME_GETOBJEVENT_PRIZETYPE_PLAYER, AddStudent().id_};
    Receive(NOMINATION, student);
    EXPECT_EQ(udat.playerDataList_.Size(), 9);

    GrantPrize(*SubForm::Make_getObj_event(ACQUIRED, student));
    EXPECT_EQ(udat.playerDataList_.Size(), 10);
    EXPECT_FALSE(apdat.CheckAlreadyEvent(AppData::EVENT_ADD_PLAYER2));
    GrantPrize(*SubForm::Make_getObj_event(ACQUIRED, student));
    EXPECT_TRUE(apdat.CheckAlreadyEvent(AppData::EVENT_ADD_PLAYER2));
}

TEST_F(Prizes, AFacilityIsNamedWithItsMarkIfItHasOne) {
    TenantData& pool = AddRow(apdat.tenantData_);
    pool.name_ = "Pool";
    const SubForm::Prize prize = {SubForm::ANIME_GETOBJEVENT_PRIZETYPE_TENANT, pool.id_};
    EXPECT_EQ(PrizeLines(PRESENTED, prize)[0], "<co=0064ff>Pool</co>を");
    pool.useGetPointType_ = 3;
    EXPECT_EQ(PrizeLines(PRESENTED, prize)[0], "<pic=rp21><co=0064ff>Pool</co>を");
}

}  // namespace
}  // namespace game
