/*
 * Builds small master tables, runs the debug printouts over them and compares the text, line by
 * line, with worked values. A printout returns its tables as tab-separated text under a title
 * line, mixed with check lines in some cases; Tables drops the check lines and Body cuts a table
 * into one line per master row. So an index into Body is the row's place in its table. Some
 * printouts also write into the rows they read, which a few tests check.
 */
#include "game/debug/printouts.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/base/string_util.h"
#include "game/debug/debug_form.h"
#include "game/state/club/event_data.h"
#include "game/state/club/name_value_bonus_data.h"
#include "game/state/club/sponsor_data.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/extend_data.h"
#include "game/state/facilities/item_data.h"
#include "game/state/facilities/school_point_lv_up_data.h"
#include "game/state/facilities/tenant_data.h"
#include "game/state/players/club_activity_data.h"
#include "game/state/players/player_data.h"
#include "game/state/players/throw_ball_data.h"
#include "game/state/tournaments/area_data.h"
#include "game/state/tournaments/team_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/subwindow/core/sub_form.h"
#include "tests/support/game/game_fixture.h"

namespace game {
namespace {

/// The lines of a printed table after its title, one per master row; quoted cells may hold line feeds.
Vector<std::string> Body(const std::string& table) {
    // Only a line feed outside quotes ends a line, and text after the last one is dropped, so a
    // table must end with a line feed. Quotes stay in the line: a title followed by "a⏎b" in
    // quotes and then c gives two lines, the first still quoted.
    Vector<std::string> lines;
    std::string line;
    bool quoted = false;
    for (const char c : table.substr(table.find('\n') + 1)) {
        if (c == '"') quoted = !quoted;
        if (c == '\n' && !quoted) {
            lines.Add(line);
            line.clear();
        } else {
            line += c;
        }
    }
    return lines;
}

/// The tables of a printout without its check lines.
Vector<std::string> Tables(const Vector<std::string>& log) {
    Vector<std::string> tables;
    for (const std::string& entry : log) {
        if (entry.starts_with("■xls_")) tables.Add(entry);
    }
    return tables;
}

class Printouts : public GameTest {
protected:
    // The markers go in after grade, class and type, so the first is at index 3 of xls_setParam_.
    // The name comes from the row's id, which lets tests expect type0, type1 and so on.
    TenantData& Facility(int grade, int cls, Vector<int> compatibility, int flags = 0) {
        TenantData& type = AddRow(apdat.tenantData_);
        type.xls_setParam_ = {grade, cls, TenantData::TP_STUDY};
        for (const int c : compatibility) type.xls_setParam_.Add(c);
        type.flag_ = flags;
        type.buildBonusType_ = TenantData::TP_STUDY;
        type.buildCategory_ = 1;
        type.name_ = "type" + std::to_string(type.id_);
        return type;
    }
};

TEST_F(Printouts, FacilityTablesFollowTheGradeAndTheClass) {
    Facility(0, 1, {0, 1, 2, 2}, TenantData::FLAG_PRICE_TYPE);
    Facility(1000, 3, {2, 2, 2, 2});
    Facility(400, 1, {0, 0, 0, 0}).type_ = TenantData::TYPE_ROAD;
    Facility(500, 2, {2, 2, 2, 2}, TenantData::FLAG_BUILD_PIECE);

    const Vector<std::string> tables = Tables(TenantPrintouts());
    ASSERT_EQ(tables.Size(), 7);
    const Vector<std::string> params = Body(tables[0]);
    // The cells come in pairs. The first pair is filled only for the row with FLAG_PRICE_TYPE, and
    // the last three follow the second to fourth markers: 0 or 1 gives 1 and 3, while 2 leaves the
    // pair blank.
    EXPECT_EQ(params[0], "40\t300\t30\t200\t8\t24\t1\t3\t\t\t\t");
    EXPECT_EQ(params[1], "\t\t200\t1800\t70\t210\t\t\t\t\t\t");
    EXPECT_EQ(params[2], "\t\t30\t260\t2\t6\t1\t3\t1\t3\t1\t3");
    const Vector<std::string> cost = Body(tables[2]);
    EXPECT_EQ(cost[0], "1500");
    EXPECT_EQ(cost[1], "36000");
    EXPECT_EQ(cost[2], "600");
    EXPECT_EQ(cost[3], "100");
    EXPECT_EQ(Body(tables[3])[2], "0");
    const Vector<std::string> fee = Body(tables[6]);
    // Row 0 has FLAG_PRICE_TYPE and gets fees; row 1 lacks it and keeps an empty line, so that
    // later rows stay in their places.
    EXPECT_EQ(fee[0], "80\t160");
    EXPECT_EQ(fee[1], "");
}

TEST_F(Printouts, DrawOrderIsStoredInTheRows) {
    Facility(300, 2, {2, 2, 2, 2});
    Facility(300, 2, {2, 2, 2, 2}, TenantData::FLAG_PRACTICE_GROUND);
    const Vector<std::string> order = Body(Tables(TenantPrintouts())[4]);
    // Class 2 and study (2): 2000 + 20000 + 300 + 80000, less 10 for the first row.
    EXPECT_EQ(order[0], "102290");
    // The printout stores the number in the master row as well as printing it. The second row
    // comes out one higher by its place in the table, so equal facilities keep their order.
    EXPECT_EQ(apdat.tenantData_[0].buildCategoryOrder_, 102290);
    EXPECT_EQ(apdat.tenantData_[1].buildCategoryOrder_, 102291);
}

TEST_F(Printouts, DiscoveryNamesTheFirstSourceAndWarnsWhereThereIsNone) {
    Facility(0, 1, {2, 2, 2, 2}, TenantData::FLAG_INIT);
    TenantData& unset = Facility(0, 1, {2, 2, 2, 2});
    // The bonus type appears in brackets in the warning, so a type other than the study default
    // shows that it is read from the row.
    unset.buildBonusType_ = TenantData::TP_NATURE;
    Facility(0, 1, {2, 2, 2, 2}, TenantData::FLAG_DORMITORY);
    Vector<std::string> log;
    const Vector<std::string> lines = Body(TenantDiscoveryTable(log));
    EXPECT_EQ(lines[0], "id:=0, name = type0, 発見 = 初期ﾌﾗｸﾞ");
    EXPECT_EQ(lines[1], "id:=1, name = type1, 発見 = ★★★★★ 設定されてません(自然) ★★★★★");
    EXPECT_EQ(lines[2], "id:=2, name = type2, 発見 = 引退式");
    // The warning belongs to the table's own line; nothing goes to the log.
    EXPECT_TRUE(log.IsEmpty());
}

TEST_F(Printouts, DiscoveryMarksALevelUpThatAShopRepeatsAndCountsFameRewardsLast) {
    const TenantData& handed = Facility(0, 1, {2, 2, 2, 2});
    const TenantData& shopAndFame = Facility(0, 1, {2, 2, 2, 2});
    const TenantData& fameOnly = Facility(0, 1, {2, 2, 2, 2});
    // Six rows are needed because the test uses indexes 3 and 5, which are also the LV3 and LV5 in
    // the expected lines.
    for (int row = 0; row < 6; ++row) AddRow(apdat.schoolPointLvUpData_).name_ = "lv" + std::to_string(row);
    const int sports = 1;
    apdat.schoolPointLvUpData_[3].execsScripts_[sports] = {
        {EventData::SCR_ASSOCIATION_PRESENT, SubForm::ANIME_GETOBJEVENT_PRIZETYPE_TENANT, handed.id_}};
    // The level 5 shop offers type0, already handed out at level 3, and type1. So type0 keeps its
    // first source and gets the duplicate mark, while type1 is named by the shop.
    apdat.schoolPointLvUpData_[5].shopObjDatas_[sports][SubForm::ASSOCIATIONSHOP_OBJTYPE_TENANT] = {
        handed.id_, shopAndFame.id_};
    NameValueBonusData& fame = AddRow(apdat.nameValueBonusData_);
    fame.name_ = "fame_700";
    for (const TenantData* type : {&shopAndFame, &fameOnly}) {
        // Type1 is a fame reward too, yet its line names the shop and carries no duplicate mark.
        // Fame is named only for type2, which has no other source.
        fame.execsScripts_.Add(
            {EventData::SCR_ASSOCIATION_PRESENT, SubForm::ANIME_GETOBJEVENT_PRIZETYPE_TENANT, type->id_});
    }
    Vector<std::string> log;
    const Vector<std::string> lines = Body(TenantDiscoveryTable(log));
    EXPECT_EQ(lines[0],
              "id:=0, name = type0, 発見 = 学園LVUP LV3, ｽﾎﾟｰﾂ, ■■■ 重複しています ■■■ isInMap = False, "
              "schoolLvUpType = 1, schoolLvUpDataId = 3, eventId = -1");
    EXPECT_EQ(lines[1], "id:=1, name = type1, 発見 = 学園LVUP LV5(店頭に並ぶ), ｽﾎﾟｰﾂ");
    EXPECT_EQ(lines[2], "id:=2, name = type2, 発見 = 知名度ﾎﾞｰﾅｽ(fame_700)");
    EXPECT_TRUE(log.IsEmpty());
}

// This guards the shipped data: a facility or activity added without any source makes the search
// find the warning text, and the whole table is shown with the failure.
TEST_F(Printouts, ShippedFacilitiesAndActivitiesAllHaveASource) {
    LoadShippedTables();
    Vector<std::string> log;
    const std::string facilities = TenantDiscoveryTable(log);
    EXPECT_EQ(facilities.find("設定されてません"), std::string::npos) << facilities;
    const std::string activities = Tables(ClubActivityPrintouts())[0];
    EXPECT_EQ(activities.find("設定されてません"), std::string::npos) << activities;
}

TEST_F(Printouts, PlayerTablesListPitchesAndLevelsByTheMaxAndLeaveOthersBlank) {
    // A position of -1 means the player has none. The four rows differ only in the MAX, the
    // position and the manager flag, so differences between their lines come from these.
    const auto player = [&](int statusMax, int position, int flags = 0) -> PlayerData& {
        PlayerData& row = AddRow(apdat.playerData_);
        row.flag_ = flags;
        row.xls_distributePoint_paramStatusMax_ = statusMax;
        row.init_param_ = {1};
        row.init_memberParam_ = {position, 1};
        row.init_playerPersonalityDataId_ = {-1};
        // A born pitcher: good on the mound, bad everywhere else.
        for (int kind = 0; kind < PlayerData::LVPARAMIDX_MAX; ++kind) {
            row.paramI_[PlayerData::PARAMI_DEFFENCE_SPECIALINFO00 + kind] =
                kind == PlayerData::LVPARAMIDX_DE_PITCHER ? PlayerData::DEFFENCE_SPECIALINFO_00_GOOD
                                                          : PlayerData::DEFFENCE_SPECIALINFO_02_BAD;
        }
        return row;
    };
    player(1000, -1);
    player(1000, 0);
    player(200, -1);
    const PlayerData& manager = player(1000, -1, PlayerData::FLAG_MANAGER);

    const Vector<std::string> tables = PlayerPrintouts();
    ASSERT_EQ(tables.Size(), 9);
    // Without a position the pitches go as far as the breaking-ball MAX reaches; with one, the curve at most.
    const Vector<std::string> pitches = Body(tables[5]);
    EXPECT_EQ(pitches[0], "\"ｶｰﾌﾞ\nｽﾗｲﾀﾞｰ\nﾌｫｰｸ\nｼｭｰﾄ\nｼﾝｶｰ\nｶｯﾄﾎﾞｰﾙ\"");
    EXPECT_EQ(pitches[1], "ｶｰﾌﾞ");
    // Fifty level points for a high MAX without a position; none with a position or a low MAX.
    const Vector<std::string> levels = Body(tables[8]);
    int sum = 0;
    for (const std::string& cell : StringUtil::Split(levels[0], "\t")) sum += std::stoi(cell);
    // Five cells start at level 1 each, and fifty points spread over them give 55. Only the sum is
    // checked, not how the points fall.
    EXPECT_EQ(sum, 55);
    EXPECT_EQ(levels[1], "1\t1\t1\t1\t1");
    EXPECT_EQ(levels[2], "1\t1\t1\t1\t1");
    // A manager keeps its MAX values in its scratch but prints empty lines in the students' tables.
    for (const int table : {0, 1, 2, 5, 6, 7, 8}) EXPECT_EQ(Body(tables[table])[3], "") << table;
    EXPECT_EQ(manager.workI_.Size(), 8);
    EXPECT_GT(manager.workI_[6], 1100);
    // The first two rows share a MAX and differ in position only, which this table does not take
    // into account.
    EXPECT_EQ(Body(tables[0])[0], Body(tables[0])[1]);
}

TEST(CleverForPrint, MapsOntoThreeHundredToTwelveHundred) {
    const struct {
        // The value is scaled as 300 + clever * 900 / 1100, so 550 gives 300 + 450 = 750. Input
        // outside 0 to 1100 is held at the nearer end.
        int clever, printed;
    } cases[] = {{550, 750}, {1100, 1200}, {1101, 1200}, {-1, 300}, {0, 300}};
    for (const auto& c : cases) EXPECT_EQ(CleverForPrint(c.clever), c.printed) << c.clever;
}

TEST(SpectatorsFor, RiseWithTheWarPotentialUpToThirtyThousand) {
    const struct {
        int warPotential, spectators;
    } cases[] = {{500, 2000}, {750, 16000}, {1000, 30000}, {1001, 30000}, {-5, 1}};
    for (const auto& c : cases) EXPECT_EQ(SpectatorsFor(c.warPotential), c.spectators) << c.warPotential;
}

TEST_F(Printouts, StrongTeamsStopDrawingPitchesWhenNoneIsLeft) {
    for (int i = 0; i < 10; ++i) AddRow(apdat.throwBallData_).name_ = "pitch" + std::to_string(i);
    AreaData& area = AddRow(apdat.areaData_);
    area.team_warPotentialDistribute_ = {5, 300, 300};
    // The first team is far stronger than the second, which is also the last row and so gets the
    // extra pitch name.
    for (const int wp : {2000, 0}) AddRow(apdat.teamData_).paramI_[TeamData::PARAMI_WAR_POTENTIAL] = wp;

    const Vector<std::string> tables = TeamPrintouts();
    const Vector<std::string> pitches = Body(tables[0]);
    // Nine pitch types are due but only eight can be drawn; pitch 0 never is.
    const Vector<std::string> strong = StringUtil::Split(pitches[0].substr(1, pitches[0].size() - 2), "\n");
    EXPECT_EQ(strong.Size(), 8);
    EXPECT_FALSE(strong.Contains("pitch0"));
    // The last school also lists the last pitch name.
    const Vector<std::string> weak = StringUtil::Split(pitches[1].substr(1, pitches[1].size() - 2), "\n");
    EXPECT_EQ(weak.Size(), 2);
    // This name is in none of the ten rows made above, so the printout adds it by itself.
    EXPECT_EQ(weak[1], "ﾅｯｸﾙ");
    for (const std::string& line : Body(tables[1])) {
        // Rows without a value print an empty line, which std::stoi would throw on.
        if (line.empty()) continue;
        EXPECT_GE(std::stoi(line), 10) << line;
    }
}

TEST_F(Printouts, ActivitiesThatSuitNoPointPrintNoPoints) {
    ClubActivityData& none = AddRow(apdat.clubActivityData_);
    // The last four numbers are the point markers, and 2 means unsuited. With all four at 2 there
    // is nothing to share by, and the line must still be four zeros.
    none.xlsParam_ = {1000, 0, 2, 2, 2, 2};
    ClubActivityData& study = AddRow(apdat.clubActivityData_);
    study.xlsParam_ = {1000, 0, 0, 1, 2, 2};
    const Vector<std::string> points = Body(Tables(ClubActivityPrintouts())[1]);
    EXPECT_EQ(points[0], "0\t0\t0\t0");
    // Markers 0 and 1 split fifty points as 35 and 15, and the two unsuited kinds get none.
    EXPECT_EQ(points[1], "35\t15\t0\t0");
}

TEST_F(Printouts, ItemsShareTheirStrengthByMarker) {
    const auto item = [&](int strength, Vector<int> player) {
        ItemData& row = AddRow(apdat.itemData_);
        row.xls_baseParam_ = {strength, 0, 0};
        row.xls_paramUpValue_player_ = std::move(player);
        row.xls_paramUpValue_tenant_ = {0, 0, 0, 0};
    };
    item(500, {2, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0});
    item(0, {2, 0, 0, 0, 0, 2, 1, 0, 0, 0, 0, 0, 0});
    item(1000, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    DebugForm form;
    const Vector<std::string> lines = Body(ItemPrintout(form));
    // Strength 500: level 115 floored to 110, and the one marker takes all of 12.
    EXPECT_EQ(lines[0], "110\t\t\t\t\t12\t\t\t\t\t\t\t\t\t\t\t\t");
    // Strength 0: level 30; 5 shared 1.0 to 0.4.
    EXPECT_EQ(lines[1], "30\t\t\t\t\t3\t1\t\t\t\t\t\t\t\t\t\t\t");
    // Strength 1000 prints nothing here, since no marker asks for a level or a share.
    EXPECT_EQ(lines[2], "\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t");
}

TEST_F(Printouts, OnlyTheLastSponsorIsRoundedToTens) {
    // The last two sponsors are alike, so only their place in the table can make their lines
    // differ.
    for (const int eva : {0, 1000, 1000}) {
        SponsorData& sponsor = AddRow(apdat.sponsorData_);
        sponsor.costType_ = eva == 0 ? UserData::COSTYTPE_MONEY : UserData::COSTYTPE_RP_STUDY;
        sponsor.xls_editEva_ = eva;
    }
    const Vector<std::string> lines = Body(SponsorPrintout());
    EXPECT_EQ(lines[0], "95000");
    // A range is enough for the middle row, whose cost is not rounded to tens; the last row must
    // be exactly 50.
    EXPECT_GE(std::stoi(lines[1]), 49);
    EXPECT_LE(std::stoi(lines[1]), 51);
    EXPECT_EQ(lines[2], "50");
}

TEST_F(Printouts, ExtensionsCostMoreFurtherOut) {
    // Six tiles at the centre cost 1200 together, while a single one at 20, -25 costs 4000.
    const struct { int x, y, w, h, cost; } cases[] = {{0, 0, 3, 2, 1200}, {20, -25, 1, 1, 4000}};
    for (const auto& c : cases) {
        ExtendData& row = AddRow(apdat.extendData_);
        row.addressOffset2_ = {c.x, c.y};
        row.extendW_ = c.w;
        row.extendH_ = c.h;
    }
    const Vector<std::string> lines = Body(ExtendPrintout());
    for (int i = 0; i < 2; ++i) EXPECT_EQ(lines[i], std::to_string(cases[i].cost)) << i;
}

TEST_F(Printouts, TournamentPrizesGoByKindAndAnUndrawnOneHasNone) {
    AddRow(apdat.tournamentData_).tournamentRoundNum_ = 3;
    AddRow(apdat.tournamentData_).spProcType_ = TournamentData::SPPROCTYPE_CHALLENGER_FIRST;
    // One round leaves nothing to draw, so this tournament's line is empty but still present,
    // which keeps one line per row.
    AddRow(apdat.tournamentData_).tournamentRoundNum_ = 1;
    const Vector<std::string> lines = Body(TournamentPrintout());
    EXPECT_EQ(lines[0], "優勝ﾄﾛﾌｨｰ");
    EXPECT_EQ(lines[1], "あめ玉");
    EXPECT_EQ(lines[2], "");
}

TEST_F(Printouts, PointUseShowsALossWithItsSign) {
    TournamentData& tournament = AddRow(apdat.tournamentData_);
    tournament.prize_ = {500};
    // The entry cost exceeds the prize, 500 - 2000 = -1500, so the text has to show both the minus
    // sign and the thousands comma.
    tournament.joinCost_ = 2000;
    const std::string text = PointUsePrintout();
    EXPECT_NE(text.find("大会：1, 賞金総額 = 500円, 参加費総額 = 2,000円, 差 = -1,500円\n"),
              std::string::npos)
        << text;
    // With no training rows the average prints as 0, so the empty case has to be handled without
    // dividing by the count.
    EXPECT_NE(text.find("特訓：0, 平均費用(ｽﾎﾟｰﾂ) = 0"), std::string::npos) << text;
}

}  // namespace
}  // namespace game
