/*
 * Checks what a prize does to the game once its scene is over, how long the scene lasts, and the
 * words that go with it. Receive opens a scene and taps through it, so the grant happens on the
 * way as it would in play; where the scene does not matter, GrantPrize and PrizeLines are called
 * directly. The tables and the save belong to the fixture and keep what earlier prizes in the same
 * test have changed, so the order of prizes within a test can matter.
 */
#include <functional>

#include "framework/graphics/text_layout.h"
#include "framework/text/language.h"

#include "game/state/club/sponsor_data.h"
#include "game/state/facilities/item_data.h"
#include "game/state/facilities/tenant_data.h"
#include "game/state/players/club_activity_data.h"
#include "game/state/players/player_comment_data.h"
#include "game/subwindow/school/prizes.h"
#include "tests/game/subwindow/school/school_window_fixture.h"
#include "tests/support/game/counted_sound.h"
#include "tests/support/platform/value_scope.h"

namespace game {
namespace {

constexpr int PRESENTED = SubForm::ANIME_GETOBJEVENT_TYPE_PRESENT_FROMCHARA;
constexpr int PARTING_GIFT = SubForm::ANIME_GETOBJEVENT_TYPE_PRESENT_FROMCHARA_GET;
constexpr int ACQUIRED = SubForm::ANIME_GETOBJEVENT_TYPE_PRESENT_NOTCHARA;
constexpr int NOMINATION = SubForm::ANIME_GETOBJEVENT_TYPE_CAPTAIN_NOMINATE;

class Prizes : public SchoolWindowTest {
protected:
    // Runs the scene to its end with taps and returns the updates that took. When it returns the
    // scene has closed, so the top window is whatever the grant has opened.
    int Receive(int eventType, const SubForm::Prize& prize) {
        Open(SubForm::Make_getObj_event(eventType, prize));
        return UpdatesToTapThrough();
    }
};

TEST_F(Prizes, EachTapSkipsOneStepButNotTheLast) {
    // Tapped through, the scene takes 18 updates where it would take 104 by itself. The closing
    // wait of 10 is still served in full; for a prize come by it is 8, giving 12 in place of 76.
    EXPECT_EQ(Receive(PRESENTED, {SubForm::ANIME_GETOBJEVENT_PRIZETYPE_MONEY, 300}), 8 + 10);
    // The fixture's 7000 plus the 300 received.
    EXPECT_EQ(Money(), 7300);
    EXPECT_EQ(
        Receive(ACQUIRED, {SubForm::ANIME_GETOBJEVENT_PRIZETYPE_RESEARCHPOINT, UserData::RESEARCHP_PLAY, 20}),
        4 + 8);
    EXPECT_EQ(udat.researchPoint_[UserData::RESEARCHP_PLAY], 20);

    Open(SubForm::TYPE_EVENT_SCHOOLPOINT_LVUP);
    // The level-up scene keeps to the same rule without a prize: two rounds, each with a closing
    // wait of 10 that taps do not shorten, make 24 updates.
    EXPECT_EQ(UpdatesToTapThrough(), 2 * (2 + 10));
}

TEST_F(Prizes, EachKindGrantsItsThingAndAnnouncesIt) {
    ItemData& bat = AddRow(apdat.itemData_);
    bat.name_ = "Bat";
    TenantData& pool = AddRow(apdat.tenantData_);
    pool.name_ = "Pool";
    TournamentData& practice = AddPractice(50);
    // Put back to undiscovered so that the grant has a state to change.
    practice.ChangeState(TournamentData::STATE_UNFINDED);
    SponsorData& bakery = AddRow(apdat.sponsorData_);
    ClubActivityData& choir = AddRow(apdat.clubActivityData_);
    choir.name_ = "Choir";
    choir.procType_ = ClubActivityData::PROCTYPE_ONETIMEONLY;
    PlayerData& newcomer = AddStudent();
    newcomer.name1_ = "Oda";
    // A year other than the first, so the check that a joining student starts in year 1 means
    // something.
    newcomer.paramI_[PlayerData::PARAMI_SCHOOLYEAR] = 3;
    // Joining as the save's own data would put the newcomer in the line-up at first base.
    newcomer.init_memberParam_ = {3, 3};
    // The card that introduces the newcomer has a word from them.
    AddRow(apdat.playerCommentData_).selectRate_ = 1;
    TrainingData& sprints = AddRow(apdat.trainingData_);
    sprints.name_ = "Sprints";
    // The money and flags are noted before any prize is received, so the rows below can state
    // exactly what was added.
    const int64_t money = Money();
    const int flags = udat.paramI_[UserData::PARAMI_FLAG];
    // Both forms of the query have to agree, the plain one and the one asked with true.
    const auto menuOpened = [this](int menu) {
        return udat.Is_menuOpenFlag(menu) && udat.Is_menuOpenFlag(menu, true);
    };

    const struct {
        SubForm::Prize prize;
        // The checks capture by reference and run after the scene, so they see the state the grant
        // has left.
        std::function<bool()> granted;
        const char* popup;  // the first popup, lowered as the layout shows it; empty for none
    } rows[] = {
        {{SubForm::ANIME_GETOBJEVENT_PRIZETYPE_ITEM, bat.id_},
         [&] { return bat.paramI_[ItemData::PARAMI_HAVENUM] == 1; },
         "<co=0064ff>Bat</co>を入手しました!"},
        {{SubForm::ANIME_GETOBJEVENT_PRIZETYPE_RESEARCHPOINT, UserData::RESEARCHP_NATURE, 30},
         [&] { return udat.researchPoint_[UserData::RESEARCHP_NATURE] == 30; },
         "<pic=rp23>自然ﾎﾟｲﾝﾄを<co=0064ff>30</co>入手しました!"},
        {{SubForm::ANIME_GETOBJEVENT_PRIZETYPE_TENANT, pool.id_},
         [&] { return pool.state_ == TenantData::STATE_HAVE; },
         "<co=0064ff>Pool</co>を建設可能になりました!"},
        {{SubForm::ANIME_GETOBJEVENT_PRIZETYPE_TOURNAMENT, practice.id_},
         [&] {
             // The tournament announces itself with a report window in place of a popup, so the
             // check looks at the top window and the expected popup is empty.
             const auto report = std::dynamic_pointer_cast<SubForm>(forms.GetTopForm());
             return practice.state_ == TournamentData::STATE_FINDED && report &&
                    report->type_ == SubForm::TYPE_REPORT && report->value1_ == 11 &&
                    report->reportId_ == SubForm::REPORT_TOURNAMENT_DISCOVER &&
                    report->tournamentData_ == &practice;
         },
         ""},
        {{SubForm::ANIME_GETOBJEVENT_PRIZETYPE_SPONSOR, bakery.id_},
         [&] {
             // The menu tells of the sponsor; no report of a discovery follows.
             return bakery.state_ == SponsorData::STATE_FINDED &&
                    menuOpened(UserData::MENUOPENID_04_SCHOOL_SPONSOR) &&
                    window_kit::TopWindow()->reportId_ != SubForm::REPORT_SPONSOR_DISCOVER;
         },
         "ﾒﾆｭｰ <co=0064ff>地元協力</co>が追加されました!"},
        {{SubForm::ANIME_GETOBJEVENT_PRIZETYPE_CLUBACTIVITY, choir.id_},
         [&] { return choir.state_ == ClubActivityData::STATE_FINDED && choir.applicantList_.Size() == 3; },
         "<co=0064ff>Choir</co>を実行可能になりました!"},
        {{SubForm::ANIME_GETOBJEVENT_PRIZETYPE_PLAYER, newcomer.id_},
         [&] {
             // The nine members and the newcomer make ten. The newcomer must be on the bench,
             // although the year is reset and the table holds a place in the field, and the
             // introducing card must be on top.
             const auto card = std::dynamic_pointer_cast<SubForm>(forms.GetTopForm());
             return udat.playerDataList_.Size() == 10 &&
                    newcomer.paramI_[PlayerData::PARAMI_SCHOOLYEAR] == 1 &&
                    udat.benchList_.Contains(&newcomer) && card &&
                    card->type_ == SubForm::TYPE_PLAYER_INFO_CONFIRM && card->playerData_ == &newcomer;
         },
         "Oda君が入部しました!"},
        {{SubForm::ANIME_GETOBJEVENT_PRIZETYPE_EXTEND},
         [&] { return udat.paramI_[UserData::PARAMI_FLAG] == (flags | UserData::FLAG_EXTEND_PERMIT); },
         "<co=0064ff>敷地拡張</co>が可能になりました!"},
        // The permit of the row before stays granted.
        {{SubForm::ANIME_GETOBJEVENT_PRIZETYPE_TENANTMOVE},
         [&] {
             return udat.paramI_[UserData::PARAMI_FLAG] ==
                    (flags | UserData::FLAG_EXTEND_PERMIT | UserData::FLAG_TENANTMOVE);
         },
         "<co=0064ff>配置替え</co>が可能になりました!"},
        {{SubForm::ANIME_GETOBJEVENT_PRIZETYPE_MONEY, 1500},
         [&] {
             // The income is summed over all the months on record, so the check does not depend on
             // which month the game is in. It also shows that no earlier row has booked anything
             // under this heading.
             int recorded = 0;
             for (const auto& month : udat.records_) recorded += month[UserData::RECORD_ID_ELSE].income;
             return Money() == money + 1500 && recorded == 1500;
         },
         "<co=0064ff>1,500円</co>を入手しました"},
        {{SubForm::ANIME_GETOBJEVENT_PRIZETYPE_TRAINING, sprints.id_},
         [&] { return sprints.state_ == TrainingData::STATE_FINDED; },
         "<co=0064ff>Sprints</co>を実行可能になりました!"},
        {{SubForm::ANIME_GETOBJEVENT_PRIZETYPE_ELSE, 0},
         [&] {
             // The second button must still be locked here, so this row has to come before the one
             // that unlocks it.
             return menuOpened(UserData::MENUOPENID_12_PLAYEREDIT_RECOMMAND) &&
                    !udat.Is_menuOpenFlag(UserData::MENUOPENID_13_PLAYEREDIT_FORMATION);
         },
         "編成の<co=0064ff>おすすめ編成ﾎﾞﾀﾝ</co>が使用可能になりました!"},
        {{SubForm::ANIME_GETOBJEVENT_PRIZETYPE_ELSE, 1},
         [&] { return menuOpened(UserData::MENUOPENID_13_PLAYEREDIT_FORMATION); },
         "編成の<co=0064ff>ﾁｰﾑ編成ﾎﾞﾀﾝ</co>が使用可能になりました!"},
    };
    for (const auto& row : rows) {
        // Popups pile up from prize to prize; clearing them makes entry 0 the first one of this
        // row.
        apdat.ClearPopupMessages();
        Receive(ACQUIRED, row.prize);
        EXPECT_TRUE(row.granted()) << row.prize.prizeType;
        // Falls back to an empty text when there is no popup, which is how the tournament row is
        // matched without reading past the end.
        std::string popup =
            apdat.popupMessages_.Size() > 0 ? apdat.popupMessages_[0].textLayout->GetText() : "";
        EXPECT_EQ(popup, row.popup) << row.prize.prizeType;
    }
}

TEST_F(Prizes, TheSparkleTheJingleAndTheLastWaitComeOnTheFramesOfTheScene) {
    // Replaces the sounds with ones that count their starts, so the frame of the jingle can be
    // observed.
    apdat.resSound_ = CountedSounds();
    const struct {
        // Frames counted from the opening, starting at 1. A handed prize sparkles on 49, sounds on
        // 67 and can be closed on 104; the other scenes do so on 9, 23 and 76.
        int eventType, sparkle, jingle, closable;
    } scenes[] = {
        // Handed over: 8, 12, 8, 15 and 5 frames before the prize shows, 9 and 8 before the lines scroll,
        // which take 29, and 10 to wait.
        {PRESENTED, 8 + 12 + 8 + 15 + 5 + 1, 8 + 12 + 8 + 15 + 5 + 9 + 8 + 2,
         8 + 12 + 8 + 15 + 5 + 9 + 8 + 29 + 10},
        // Come by: 8 before the prize shows, 9 and 4 before the lines scroll, which take 47, and 8 to wait.
        {ACQUIRED, 8 + 1, 8 + 9 + 4 + 2, 8 + 9 + 4 + 47 + 8},
        {NOMINATION, 8 + 1, 8 + 9 + 4 + 2, 8 + 9 + 4 + 47 + 8},
    };
    for (const auto& c : scenes) {
        // The effects are shared between scenes; a sparkle left by the one before would be taken
        // for this one's on the first frame.
        SubForm::effect_.Clear();
        CountedSound& jingle = Counted(*apdat.resSound_, RESSOUND_SND_JINGLE_HAPPY_SHORT);
        // The counter lives as long as the sounds do, so it is set back for each scene.
        jingle.starts = 0;
        Open(SubForm::Make_getObj_event(c.eventType, {SubForm::ANIME_GETOBJEVENT_PRIZETYPE_MONEY, 100}));
        // Holding the pointer keeps the closed scene alive, so a form opened later cannot have the
        // same address and pass for it.
        const auto scene = forms.GetTopForm();
        int sparkle = 0, sounded = 0, updates = 0;
        // Stops two frames short of the end, on 74 for a prize come by, which leaves the last two
        // frames for the taps below.
        while (updates < c.closable - 2) {
            Wait(1);
            ++updates;
            // Zero means not seen yet. The count is raised before the look, so a real frame is at
            // least 1 and the first sighting is the one kept.
            if (!sparkle && !SubForm::effect_.IsEmpty()) sparkle = updates;
            if (!sounded && jingle.starts) sounded = updates;
        }
        EXPECT_EQ(sparkle, c.sparkle) << c.eventType;
        EXPECT_EQ(sounded, c.jingle) << c.eventType;
        // A tap in the last wait's next to last frame is not taken; one in its last frame is.
        canvas.KeyClick(DECIDE);
        Wait(1);
        canvas.DecideKeyState();
        EXPECT_EQ(forms.GetTopForm(), scene) << c.eventType;
        canvas.KeyClick(DECIDE);
        Wait(1);
        // The scene ignores the click on frame 75 and takes the one on frame 76, again with a
        // prize come by as the example.
        canvas.DecideKeyState();
        EXPECT_NE(forms.GetTopForm(), scene) << c.eventType;
    }
}

TEST_F(Prizes, APartingGiftUnlocksAFacilityWithoutAddingAPiece) {
    TenantData& statue = AddRow(apdat.tenantData_);
    // With this flag a facility is also counted in pieces, which is what makes the two ways of
    // receiving it differ.
    statue.flag_ = TenantData::FLAG_BUILD_PIECE;
    Receive(PARTING_GIFT, {SubForm::ANIME_GETOBJEVENT_PRIZETYPE_TENANT, statue.id_});
    EXPECT_EQ(statue.state_, TenantData::STATE_HAVE);
    EXPECT_EQ(statue.paramI_[TenantData::PARAMI_HAVENUM], 0);
    // The statue is already unlocked at this point, and receiving it again in the ordinary way
    // still adds a piece, from 0 to 1.
    Receive(ACQUIRED, {SubForm::ANIME_GETOBJEVENT_PRIZETYPE_TENANT, statue.id_});
    EXPECT_EQ(statue.paramI_[TenantData::PARAMI_HAVENUM], 1);
}

TEST_F(Prizes, AStudentJoinsUnlessTheSceneIsANomination) {
    const SubForm::Prize student = {SubForm::ANIME_GETOBJEVENT_PRIZETYPE_PLAYER, AddStudent().id_};
    // The scene is played to its end, and the list stays at the nine members: a nomination tells
    // of a student without enrolling one.
    Receive(NOMINATION, student);
    EXPECT_EQ(udat.playerDataList_.Size(), 9);

    // The grant is called on a scene that is never opened, as it needs the event's type and prize
    // but none of its frames.
    GrantPrize(*SubForm::Make_getObj_event(ACQUIRED, student));
    EXPECT_EQ(udat.playerDataList_.Size(), 10);
    EXPECT_FALSE(apdat.CheckAlreadyEvent(AppData::EVENT_ADD_PLAYER2));
    // The event is marked by the second grant and not by the first, even though both name the same
    // student.
    GrantPrize(*SubForm::Make_getObj_event(ACQUIRED, student));
    EXPECT_TRUE(apdat.CheckAlreadyEvent(AppData::EVENT_ADD_PLAYER2));
}

TEST_F(Prizes, EachKindIsToldInItsOwnWordsByHowItCame) {
    ItemData& bat = AddRow(apdat.itemData_);
    bat.name_ = "Bat";
    AddRow(apdat.tenantData_).name_ = "Pool";
    const TournamentData& practice = AddPractice(50);
    AddRow(apdat.sponsorData_).name_ = "Bakery";
    AddRow(apdat.clubActivityData_).name_ = "Choir";
    PlayerData& newcomer = AddStudent();
    newcomer.name1_ = "Oda";
    newcomer.name2_ = "Ken";
    AddRow(apdat.trainingData_).name_ = "Sprints";
    // The opposing school is named S and its team's id in these tests, so the expected text is
    // built from the id and does not rely on a fixed number.
    const std::string id = std::to_string(practice.Get_matchTeamData()->id_);
    const std::string school = "<co=0064ff>S" + id + "</co>を";

    // Lines joined by '|': presented by someone, then come by otherwise, in Japanese and then in English.
    const struct {
        SubForm::Prize prize;
        // The English columns differ by more than the words: where someone is introduced, the
        // verb's line comes first and the name second. Entries like 獲得_ｱｲﾃﾑ_1 are the text's own
        // label, expected to come through as it stands.
        std::string presented, acquired, presentedEn, acquiredEn;
    } rows[] = {
        {{SubForm::ANIME_GETOBJEVENT_PRIZETYPE_ITEM, bat.id_},
         "<co=0064ff>Bat</co>を|いただきました！",
         "<co=0064ff>Bat</co>を|入手しました！",
         "獲得_ｱｲﾃﾑ_1|獲得_ｱｲﾃﾑ_2",
         "獲得_ｱｲﾃﾑ_1|獲得_ｱｲﾃﾑ_2"},
        {{SubForm::ANIME_GETOBJEVENT_PRIZETYPE_RESEARCHPOINT, UserData::RESEARCHP_NATURE, 30},
         "<co=0064ff>自然ﾎﾟｲﾝﾄ</co>を|いただきました！",
         "<co=0064ff>自然ﾎﾟｲﾝﾄ</co>を|入手しました！",
         "獲得_研究P_1|獲得_研究P_2",
         "<co=0064ff>自然ﾎﾟｲﾝﾄ</co>を|入手しました！"},
        {{SubForm::ANIME_GETOBJEVENT_PRIZETYPE_TENANT, 0},
         "<co=0064ff>Pool</co>を|いただきました！",
         "<co=0064ff>Pool</co>を|入手しました！",
         "獲得_施設_ﾏｰｸ1|獲得_施設_ﾏｰｸ2",
         "獲得_施設_1|獲得_施設_2"},
        {{SubForm::ANIME_GETOBJEVENT_PRIZETYPE_TOURNAMENT, practice.id_},
         school + "|紹介してもらいました！",
         "北ｴﾘｱの<co=0064ff>S" + id + "</co>を|紹介してもらいました！",
         "紹介してもらいました！|" + school,
         // The English wording closes the colour itself.
         "紹介してもらいました！|Northｴﾘｱの<co=0064ff>S" + id + "を"},
        {{SubForm::ANIME_GETOBJEVENT_PRIZETYPE_SPONSOR, 0},
         "<co=0064ff>Bakery</co>を|紹介してもらいました！",
         "<co=0064ff>Bakery</co>を|紹介してもらいました！",
         "紹介してもらいました！|<co=0064ff>Bakery</co>を",
         "紹介してもらいました！|<co=0064ff>Bakery</co>を"},
        {{SubForm::ANIME_GETOBJEVENT_PRIZETYPE_CLUBACTIVITY, 0},
         "校内活動の<co=0064ff>Choir</co>を|いただきました！",
         "校内活動の<co=0064ff>Choir</co>を|入手しました！",
         "獲得_校内活動_1|獲得_校内活動_2",
         "獲得_校内活動_1|獲得_校内活動_2"},
        {{SubForm::ANIME_GETOBJEVENT_PRIZETYPE_PLAYER, newcomer.id_},
         "<co=0064ff>Oda Ken</co>を|紹介してもらいました！",
         "<co=0064ff>Oda Ken</co>君が|仲間になりました！",
         "紹介してもらいました！|<co=0064ff>Oda Ken</co>を",
         "<co=0064ff>Oda Ken</co>君が|仲間になりました！"},
        {{SubForm::ANIME_GETOBJEVENT_PRIZETYPE_EXTEND},
         "<co=0064ff>敷地拡張許可書</co>を|いただきました！",
         "<co=0064ff>敷地拡張許可書</co>を|入手しました！",
         "獲得_拡張_1|獲得_拡張_2",
         "獲得_拡張_1|獲得_拡張_2"},
        {{SubForm::ANIME_GETOBJEVENT_PRIZETYPE_TENANTMOVE},
         "<co=0064ff>配置替え</co>を|いただきました！",
         "<co=0064ff>配置替え</co>を|入手しました！",
         "獲得_施設移動_1|獲得_施設移動_2",
         "獲得_施設移動_1|獲得_施設移動_2"},
        {{SubForm::ANIME_GETOBJEVENT_PRIZETYPE_MONEY, 1500},
         "<co=0064ff>1,500円</co>を|いただきました！",
         "<co=0064ff>1,500円</co>を|入手しました！",
         "獲得_お金_1|獲得_お金_2",
         "獲得_お金_1|獲得_お金_2"},
        {{SubForm::ANIME_GETOBJEVENT_PRIZETYPE_TRAINING, 0},
         "特訓の<co=0064ff>Sprints</co>を|いただきました！",
         "特訓の<co=0064ff>Sprints</co>を|入手しました！",
         "特訓の<co=0064ff>Sprints</co>を|いただきました！",
         "獲得_特訓_1|獲得_特訓_2"},
        {{SubForm::ANIME_GETOBJEVENT_PRIZETYPE_ELSE, 0},
         "<co=0064ff>おすすめ編成ﾎﾞﾀﾝ</co>が|使用可能になりました！",
         "<co=0064ff>おすすめ編成ﾎﾞﾀﾝ</co>が|使用可能になりました！",
         "|使用可能になりました！",
         "|使用可能になりました！"},
        {{SubForm::ANIME_GETOBJEVENT_PRIZETYPE_ELSE, 1},
         "<co=0064ff>ﾁｰﾑ編成ﾎﾞﾀﾝ</co>が|使用可能になりました！",
         "<co=0064ff>ﾁｰﾑ編成ﾎﾞﾀﾝ</co>が|使用可能になりました！",
         "|使用可能になりました！",
         "|使用可能になりました！"},
    };
    const auto joined = [](const Vector<std::string>& lines) {
        std::string text;
        // The bar goes before every line but the first, so an empty line stays visible: an empty
        // line followed by X gives |X, as in the English rows for the buttons.
        for (int i = 0; i < lines.Size(); ++i) text += (i == 0 ? "" : "|") + lines[i];
        return text;
    };
    for (const auto& row : rows) {
        for (const int language : {Language::JAPANESE, Language::ENGLISH}) {
            // Restored at the end of each round, so the farewell checks after the loops run in the
            // language the test began with.
            const test::ValueScope<std::atomic<int>> scope(Language::language_, language);
            const bool en = language == Language::ENGLISH;
            EXPECT_EQ(joined(PrizeLines(PRESENTED, row.prize)), en ? row.presentedEn : row.presented)
                << row.prize.prizeType << " " << row.prize.value1;
            EXPECT_EQ(joined(PrizeLines(ACQUIRED, row.prize)), en ? row.acquiredEn : row.acquired)
                << row.prize.prizeType << " " << row.prize.value1;
        }
    }
    // A leaver's farewell present is a facility, received; anything else comes as it would otherwise.
    EXPECT_EQ(joined(PrizeLines(PARTING_GIFT, rows[2].prize)), "<co=0064ff>Pool</co>を|いただきました！");
    // Compared with the Japanese wording for a prize come by, so an item given at a farewell is
    // told as obtained and not as presented.
    EXPECT_EQ(joined(PrizeLines(PARTING_GIFT, rows[0].prize)), rows[0].acquired);
}

TEST_F(Prizes, AFacilityIsNamedWithItsMarkIfItHasOne) {
    TenantData& pool = AddRow(apdat.tenantData_);
    pool.name_ = "Pool";
    const SubForm::Prize prize = {SubForm::ANIME_GETOBJEVENT_PRIZETYPE_TENANT, pool.id_};
    // The row is as AddRow made it, and its facility kind brings no mark.
    EXPECT_EQ(PrizeLines(PRESENTED, prize)[0], "<co=0064ff>Pool</co>を");
    // Kind 3 gives mark rp21: the marks run from rp20 for kind 2 to rp24 for kind 6, so the number
    // is the kind plus 18.
    pool.useGetPointType_ = 3;
    EXPECT_EQ(PrizeLines(PRESENTED, prize)[0], "<pic=rp21><co=0064ff>Pool</co>を");
    // The marks of the four points and of money follow the facility kinds of study onwards.
    for (const auto& [kind, mark] : {std::pair{1, ""}, {2, "<pic=rp20>"}, {6, "<pic=rp24>"}, {7, ""}}) {
        // Both ends of the range are tried together with their neighbours: 1 and 7 lie just
        // outside it and must add nothing before the name.
        pool.useGetPointType_ = kind;
        EXPECT_EQ(PrizeLines(PRESENTED, prize)[0], mark + std::string("<co=0064ff>Pool</co>を")) << kind;
    }
}

TEST_F(Prizes, ANewCaptainIsToldInThreeLinesAndAnUnknownKindInNone) {
    PlayerData& captain = *members[3];
    captain.name1_ = "Oda";
    captain.name2_ = "Ken";
    // The announcement is the same in both languages, and it has three lines where the other kinds
    // have two.
    for (const int language : {Language::JAPANESE, Language::ENGLISH}) {
        const test::ValueScope<std::atomic<int>> scope(Language::language_, language);
        const Vector<std::string> lines =
            PrizeLines(NOMINATION, {SubForm::ANIME_GETOBJEVENT_PRIZETYPE_PLAYER, captain.id_});
        EXPECT_EQ(lines,
                  (Vector<std::string>{"<co=0064ff>Oda Ken</co>君が", "新しいｷｬﾌﾟﾃﾝに", "なりました！"}));
    }
    // One value below the kinds and one above them. Both must give an empty list, so a caller that
    // loops over the lines simply draws nothing.
    for (const int kind : {-1, SubForm::ANIME_GETOBJEVENT_PRIZETYPE_ELSE + 1})
        EXPECT_TRUE(PrizeLines(ACQUIRED, {kind}).IsEmpty()) << kind;
}

}  // namespace
}  // namespace game
