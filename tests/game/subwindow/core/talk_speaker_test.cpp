// Who a talk shows as its speaker, by the kind of speaker the talk names.

#include <string>
#include <vector>

#include "framework/graphics/drawn_texts.h"
#include "game/state/club/sponsor_data.h"
#include "game/state/players/manager_data.h"
#include "game/subwindow/core/talk_speaker.h"
#include "game/subwindow/core/window_figures.h"
#include "game/world/player.h"
#include "tests/support/framework/gl_screen.h"
#include "tests/support/framework/language_scope.h"
#include "tests/support/game/tournament_fixture.h"
#include "tests/support/game/window_driver.h"

namespace game {
namespace {

// Draws a speaker alone, without opening a talk window, and reads back the texts that were drawn.
// The constructor gives the manager, the captain and a further member names that differ, so that a
// line tells who was taken for the speaker.
class TalkSpeaker : public framework::GlScreenTest, public WindowDriver<TournamentTest> {
protected:
    TalkSpeaker() {
        for (const int pack :
             {AppData::RSRES_RODOVOVI, AppData::RSRES_RODOVOVI_COM, AppData::RSRES_RODOVOVI_BODY,
              AppData::RSRES_RODOVOVI_HEAD, AppData::RSRES_RODOVOVI_HUMAN_BODY})
            LoadShippedPack(pack);
        StandFigures(12);
        // Both shared pointers are set to a student of this fixture, so neither is left pointing
        // at a player of an earlier test.
        PlayerData::data_passerData = PlayerData::data_subWindowCharaData = &AddStudent();
        ManagerData& manager = AddRow(apdat.managerData_);
        manager.name1_ = "Kiri";
        manager.name2_ = "Aya";
        // The manager is looked up through this parameter; adding the row alone would not make her
        // the club's.
        udat.paramI_[UserData::PARAMI_MANAGERDATAID] = manager.id_;
        const Vector<PlayerData*> members = AddMembers(2);
        for (const int i : {0, 1}) {
            // The family names have to differ, or the captain's line could not be told from the
            // other member's.
            members[i]->name1_ = i == 0 ? "Mori" : "Sato";
            members[i]->name2_ = "Ken";
        }
        udat.Set_captainData(members[0]->id_);
        framework::DrawnTexts::SetEnabled(true);
    }
    // Recording is a switch shared by the whole program, so it is turned off again for the tests
    // that follow.
    ~TalkSpeaker() override { framework::DrawnTexts::SetEnabled(false); }

    // The talk is a bare window with just its speaker set. As nothing but the speaker is painted,
    // the last frame holds no text of the page itself, and an empty result means that no name was
    // drawn.
    std::vector<std::string> SpeakerLines(int charaType, int index) {
        SubForm talk(SubForm::TYPE_TALK);
        talk.humanCharaType_ = charaType;
        talk.humanCharaIndex_ = index;
        Paint([&](Graphics& g) { DrawTalkSpeaker(g, talk); });
        std::vector<std::string> lines;
        for (const auto& drawn : framework::DrawnTexts::LastFrame()) lines.push_back(drawn.text);
        return lines;
    }
};

TEST_F(TalkSpeaker, EachKindOfSpeakerIsNamedUnderTheTalk) {
    using S = SubForm;
    using Lines = std::vector<std::string>;
    SponsorData& bakery = AddRow(apdat.sponsorData_);
    bakery.name_ = "Bakery";
    TeamData& rival = AddSchool(100);
    rival.faceImgDataIds_ = {0};
    const PlayerData& member = *udat.playerDataList_[1];
    // An index of -1 for a kind that needs one, a player, a school or a sponsor, must draw no name
    // and must not fail. The manager, the captain and the fixed characters are found without an
    // index.
    const struct {
        int charaType, index;
        Lines lines;
    } cases[] = {
        {S::TALK_CHARATYPE_HISHO, -1, {"ﾏﾈｰｼﾞｬｰ  " + udat.Get_managerData().GetFullName()}},
        {S::TALK_CHARATYPE_PLAYER, member.id_, {member.GetFullName()}},
        {S::TALK_CHARATYPE_PLAYER, -1, {}},
        {S::TALK_CHARATYPE_PLAYER_CAPTAIN, -1, {"ｷｬﾌﾟﾃﾝ  " + udat.Get_captainData().GetFullName()}},
        {S::TALK_CHARATYPE_ACORN, -1, {"ｴｲｺｰﾝ商会"}},
        {S::TALK_CHARATYPE_ASSOCIATION, -1, {"校長"}},
        {S::TALK_CHARATYPE_TEAM, rival.id_, {rival.Get_name()}},
        {S::TALK_CHARATYPE_TEAM, -1, {}},
        {S::TALK_CHARATYPE_TENNIS_SPONSOR, bakery.id_, {"Bakery"}},
        {S::TALK_CHARATYPE_TENNIS_SPONSOR, -1, {}},
        {S::TALK_CHARATYPE_TENNIS_BRUNO, -1, {"ブルーノ"}},
        {S::TALK_CHARATYPE_TENNIS_MERCHANT, -1, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpeakerLines(c.charaType, c.index), c.lines) << c.charaType << " " << c.index;
    // Were the two names equal, the player's row would pass even with the captain shown in his
    // place.
    EXPECT_NE(udat.Get_captainData().GetFullName(), member.GetFullName()) << "the fixture tells them apart";
}

// The name stands under the talk in white, centred on the window at 176 (177 in the smaller English letters).
// A name too long for the room left of the speaker ends 16 pixels short of his feet, and one too long even
// for the whole plate from the window's edge is drawn smaller, down to 7 pixels.
TEST_F(TalkSpeaker, TheNameIsCentredAndALongOneEndsShortOfTheSpeakerOrShrinks) {
    // The plate's right end is the speaker's feet at 199 less the 16 pixels kept free, which gives
    // 183.
    constexpr int CENTRE = 120, PLATE_RIGHT = 183;
    const std::string tree = "森";
    const auto repeated = [&](int n) {
        std::string name;
        for (int i = 0; i < n; ++i) name += tree;
        return name;
    };
    PlayerData& member = *udat.playerDataList_[1];
    // Twelve wide letters at size 12 take 144 pixels; centred on 120 they would end at 192, past
    // 183, so they are moved left. Eighteen would take 162 at size 9, still too many, and fit with
    // 144 at size 8. Thirty take 210 at size 7 and stay too wide, but the size goes no lower.
    const struct {
        int language;
        std::string name;
        bool pushedLeft;
        int size, y;
    } cases[] = {
        {framework::Language::JAPANESE, tree, false, 12, 176},
        {framework::Language::ENGLISH, "Mori", false, 10, 177},
        // 144 pixels wide at 12.
        {framework::Language::JAPANESE, repeated(12), true, 12, 176},
        // 162 wide at 9, 144 at 8.
        {framework::Language::JAPANESE, repeated(18), true, 8, 176},
        {framework::Language::JAPANESE, repeated(30), true, 7, 176},
    };
    for (const auto& c : cases) {
        const framework::LanguageScope language(c.language);
        member.name1_ = c.name;
        member.name2_ = "";
        SubForm talk(SubForm::TYPE_TALK);
        talk.humanCharaType_ = SubForm::TALK_CHARATYPE_PLAYER;
        talk.humanCharaIndex_ = member.id_;
        Paint([&](Graphics& g) { DrawTalkSpeaker(g, talk); });
        const auto& texts = framework::DrawnTexts::LastFrame();
        ASSERT_EQ(texts.size(), 1u) << c.name;
        const framework::DrawnText& drawn = texts[0];
        EXPECT_EQ(drawn.size, c.size) << c.name;
        EXPECT_EQ(drawn.y, c.y) << c.name;
        // A moved name is held by its right end, whatever its size; one that fits is held by its
        // middle, with a pixel allowed for rounding.
        if (c.pushedLeft) {
            EXPECT_NEAR(drawn.x - drawn.cutWidth + drawn.width + drawn.cutWidth, PLATE_RIGHT, 0.5) << c.name;
        } else {
            EXPECT_NEAR(drawn.x + drawn.width / 2, CENTRE, 1) << c.name;
        }
        // The scan starts at 0 because the longest name begins off the screen, at 183 - 210 = -27.
        // Packed colours compare by red first, which for greys is the same as by brightness; a
        // strongly red pixel would win and then fail the test for equal parts.
        int brightest = 0;
        for (int y = static_cast<int>(drawn.y); y < drawn.y + drawn.height; ++y)
            for (int x = std::max(0, static_cast<int>(drawn.x)); x < drawn.x + drawn.width; ++x)
                brightest = std::max(brightest, At(x, y));
        // Small letters are smoothed, so that their brightest pixel is a light grey.
        const int r = brightest >> 16 & 0xFF, gr = brightest >> 8 & 0xFF, b = brightest & 0xFF;
        // 0xE0E0E0 passes as a smoothed white, while 0xFFFF00 fails because its blue differs.
        EXPECT_TRUE(r >= 0xD0 && r == gr && gr == b) << c.name << ": " << std::hex << brightest;
    }
}

// A rival school's name ends right of the window's middle by half its width with the area's icon, 28 wide,
// before it (and 4 more outside Japanese), so that the two are centred together.
TEST_F(TalkSpeaker, ARivalsNameIsCentredWithItsAreasIcon) {
    TeamData& rival = AddSchool(100);
    rival.faceImgDataIds_ = {0};
    for (const int language : {framework::Language::JAPANESE, framework::Language::ENGLISH}) {
        const framework::LanguageScope scope(language);
        SubForm talk(SubForm::TYPE_TALK);
        talk.humanCharaType_ = SubForm::TALK_CHARATYPE_TEAM;
        talk.humanCharaIndex_ = rival.id_;
        Paint([&](Graphics& g) { DrawTalkSpeaker(g, talk); });
        const auto& texts = framework::DrawnTexts::LastFrame();
        ASSERT_EQ(texts.size(), 1u) << language;
        const framework::DrawnText& name = texts[0];
        const int extra = language == framework::Language::JAPANESE ? 0 : 4;
        // The name's width is rounded to whole pixels before halving. For a name 42 wide, Japanese
        // gives (42 + 28) / 2 = 35: the icon spans 85 to 113 and the name 113 to 155. Elsewhere
        // the half is 37, so the icon starts at 83, the name at 115, and 4 pixels lie between
        // them.
        const int half = (static_cast<int>(name.width + 0.5f) + 28 + extra) / 2;
        EXPECT_NEAR(name.x + name.width, 120 + half, 0.5) << language;
        EXPECT_EQ(name.y, language == framework::Language::JAPANESE ? 176 : 177) << language;
        // The icon fills the room before the name.
        int lit = 0;
        // Counts the pixels that are not black in the 28 by 20 box where the icon belongs. More
        // than 50 of the 560 is enough to show that something stands there, without fixing how the
        // icon looks.
        for (int y = 170; y < 190; ++y)
            for (int x = 120 - half; x < 120 - half + 28; ++x) lit += At(x, y) != 0;
        EXPECT_GT(lit, 50) << language;
    }
}

/// A shipped new game, whose figures have every pose of their own.
class TalkPortraits : public GameTest, public framework::GlScreenTest {
protected:
    // The portraits need helmets and gloves besides the figure packs, for some poses are drawn
    // with them. The game is started first, as its tables supply the players, the schools and the
    // sponsors used below.
    TalkPortraits() {
        StartShippedGame(0);
        LoadFigurePacks();
        for (const int pack : {AppData::RSRES_RODOVOVI_HELMET, AppData::RSRES_RODOVOVI_GLOVE})
            LoadShippedPack(pack);
        // Points both shared pointers at a player of the started game, which lasts as long as the
        // test does.
        PlayerData::data_passerData = PlayerData::data_subWindowCharaData = &apdat.playerData_[0];
    }

    UserData& udat = UserData::GetInstance();

    /// Right of the name plate, which ends 16 pixels short of the speaker's feet, only the speaker is drawn.
    std::vector<int> Portrait(const Painter& paint) {
        // The pictures made by hand carry no name, so the strip starts at 184, one pixel past the
        // plate. Both pictures are read in the same order, row by row, so equal lists mean equal
        // pixels at equal places.
        Paint(paint);
        std::vector<int> pixels;
        for (int y = 100; y < SIZE; ++y)
            for (int x = 184; x < SIZE; ++x) pixels.push_back(At(x, y));
        return pixels;
    }
};

// The speaker stands with his feet at 199, 191 in the pose and frame that the talk's acting asks of his kind:
// a member takes the first of cheering, a high run, crying and running; the captain lets the last three
// replace cheering; a rival knows only cheering and crying; a run faces away, in practice wear; a face is
// glad, else sad (downcast, but the manager's stays as it is), else surprised. A member at his studies sits
// at his desk at 180, 166 instead.
TEST_F(TalkPortraits, EachSpeakerStandsInThePoseAndFrameOfItsActing) {
    using S = SubForm;
    // The flags are single bits or separate groups of bits, so they can be joined freely: BARE |
    // PRACTICE is 0x800300, and a face adds its own bit to that.
    constexpr int FEET_X = 199, FEET_Y = 191, BARE = 0x300, GLAD = 0x2000, SURPRISED = 0x4000,
                  DOWNCAST = 0x8000, PRACTICE = 0x800000;
    // The expected frames follow from the talk's count. Cheering and crying change every 6 counts
    // between two frames: 7 / 6 = 1 gives frame 1, and 13 / 6 = 2 gives frame 0 again. Both runs
    // change every 4 counts through four frames: 15 / 4 = 3 gives frame 3, and 17 / 4 = 4 starts
    // over at 0.
    constexpr int CHEER = 5, HIRUN = 8, CRY = 10, RUN = 1, WALK = 0;
    PlayerData& member = *udat.playerDataList_[1];
    PlayerData& captain = udat.Get_captainData();
    // If the member were the captain, the rows for the two kinds would draw one player and could
    // not show whom the talk picked.
    ASSERT_NE(&member, &captain);
    const int rivalIndex = 1;
    const TeamData& rival = apdat.teamData_[rivalIndex];
    // The directions of a family lie in rows next to each other, so the direction is added to the
    // id of the family's first row.
    const auto animation = [&](int family, int direction) -> const CharaAnimeData& {
        return apdat.charaAnimeData_[Require(CharaAnimeData::Get_charaAnimeData(family)).id_ + direction];
    };
    // Facing the text, but running away from it.
    const auto figure = [&](PlayerData& who, int family, int frame, int flags, int count, bool aura = true) {
        // The numbers are copied because the painter is run after this call has returned. The
        // player is only referred to and has to live until the painting is done.
        return [&, family, frame, flags, count, aura](Graphics& g) {
            // Aura, shadow and figure are painted in this order, each over the one before. The
            // aura also moves with the count; it is left out for rivals.
            if (aura) Player::Draw_aura(g, FEET_X, FEET_Y, count, false, who.Get_matchAuraId());
            Player::Draw_shadow(g, FEET_X, FEET_Y);
            Player::Draw_subWindow(g, FEET_X, FEET_Y, animation(family, family == RUN ? 0 : 1), frame, who,
                                   flags);
        };
    };
    // The manager has her own poses and frames. Cheering, pose 9, changes every 6 counts.
    // Applause, pose 37, changes every 3: counts 3 and 4 give frame 1, and 6 gives frame 0. Crying
    // alternates between the plain stand and pose 14, so counts 5 and 12 show her standing and 6
    // shows her crying.
    const auto manager = [](int pose, int frame, int flag) {
        return [=](Graphics& g) {
            S::Draw_windowChara_sebF(g, S::WINDOWCHARA_SECRETARY, pose, 1, frame, FEET_X, FEET_Y, flag);
        };
    };
    // These visitors get the talk's count as it is and choose their frame from it themselves, so
    // the rows pass the same number on. Bruno's row is the exception: he faces 2 and stays at
    // count 0 although the talk is at 5.
    const auto visitor = [](int who, int pose, int facing, int count) {
        return [=](Graphics& g) { S::Draw_windowChara(g, who, pose, facing, count, FEET_X, FEET_Y); };
    };
    // Each row pairs a speaker and his acting with a painter that draws the expected figure
    // directly. Rows with two actings joined settle which one wins, such as the member who cheers
    // through a high run where the captain runs. Counts on both sides of a change of frame settle
    // when it falls.
    const struct Case {
        int charaType, index, acting, count;
        Painter byHand;
    } cases[] = {
        {S::TALK_CHARATYPE_PLAYER, member.id_, 0, 7, figure(member, WALK, 0, BARE, 7)},
        {S::TALK_CHARATYPE_PLAYER, member.id_, S::SPPROCTYPE_CHEER, 7, figure(member, CHEER, 1, BARE, 7)},
        {S::TALK_CHARATYPE_PLAYER, member.id_, S::SPPROCTYPE_CHEER | S::SPPROCTYPE_HIRUN, 13,
         figure(member, CHEER, 0, BARE, 13)},
        {S::TALK_CHARATYPE_PLAYER, member.id_, S::SPPROCTYPE_HIRUN, 9,
         figure(member, HIRUN, 2, BARE | PRACTICE, 9)},
        {S::TALK_CHARATYPE_PLAYER, member.id_, S::SPPROCTYPE_HIRUN, 17,
         figure(member, HIRUN, 0, BARE | PRACTICE, 17)},
        {S::TALK_CHARATYPE_PLAYER, member.id_, S::SPPROCTYPE_HIRUN | S::SPPROCTYPE_CRY, 15,
         figure(member, HIRUN, 3, BARE | PRACTICE, 15)},
        {S::TALK_CHARATYPE_PLAYER, member.id_, S::SPPROCTYPE_CRY, 6, figure(member, CRY, 1, BARE, 6)},
        {S::TALK_CHARATYPE_PLAYER, member.id_, S::SPPROCTYPE_CRY | S::SPPROCTYPE_RUN, 17,
         figure(member, CRY, 0, BARE, 17)},
        {S::TALK_CHARATYPE_PLAYER, member.id_, S::SPPROCTYPE_RUN, 13,
         figure(member, RUN, 3, BARE | PRACTICE, 13)},
        {S::TALK_CHARATYPE_PLAYER, member.id_, S::SPPROCTYPE_RUN, 16,
         figure(member, RUN, 0, BARE | PRACTICE, 16)},
        {S::TALK_CHARATYPE_PLAYER, member.id_, S::SPPROCTYPE_FACE_GLAD | S::SPPROCTYPE_FACE_SAD, 0,
         figure(member, WALK, 0, BARE | GLAD, 0)},
        {S::TALK_CHARATYPE_PLAYER, member.id_, S::SPPROCTYPE_FACE_SAD | S::SPPROCTYPE_FACE_SURPRIZE, 0,
         figure(member, WALK, 0, BARE | DOWNCAST, 0)},
        {S::TALK_CHARATYPE_PLAYER, member.id_, S::SPPROCTYPE_FACE_SURPRIZE, 0,
         figure(member, WALK, 0, BARE | SURPRISED, 0)},
        {S::TALK_CHARATYPE_PLAYER, member.id_, S::SPPROCTYPE_STUDY | S::SPPROCTYPE_CHEER, 5,
         [&](Graphics& g) { Player::Draw_schoolStudy2(g, 180, 166, 5, member); }},
        {S::TALK_CHARATYPE_PLAYER_CAPTAIN, -1, 0, 3, figure(captain, WALK, 0, BARE | PRACTICE, 3)},
        {S::TALK_CHARATYPE_PLAYER_CAPTAIN, -1, S::SPPROCTYPE_CHEER, 6,
         figure(captain, CHEER, 1, BARE | PRACTICE, 6)},
        {S::TALK_CHARATYPE_PLAYER_CAPTAIN, -1, S::SPPROCTYPE_CHEER | S::SPPROCTYPE_HIRUN, 4,
         figure(captain, HIRUN, 1, BARE | PRACTICE, 4)},
        {S::TALK_CHARATYPE_PLAYER_CAPTAIN, -1, S::SPPROCTYPE_CHEER | S::SPPROCTYPE_CRY, 18,
         figure(captain, CRY, 1, BARE | PRACTICE, 18)},
        {S::TALK_CHARATYPE_PLAYER_CAPTAIN, -1, S::SPPROCTYPE_CHEER | S::SPPROCTYPE_RUN, 8,
         figure(captain, RUN, 2, BARE | PRACTICE, 8)},
        {S::TALK_CHARATYPE_PLAYER_CAPTAIN, -1, S::SPPROCTYPE_STUDY, 9,
         [&](Graphics& g) { Player::Draw_schoolStudy2(g, 180, 166, 9, captain); }},
        {S::TALK_CHARATYPE_TEAM, rivalIndex, S::SPPROCTYPE_HIRUN, 5,
         [&](Graphics& g) { figure(window_kit::TeamFigure(rival).Get(), WALK, 0, BARE, 5, false)(g); }},
        {S::TALK_CHARATYPE_TEAM, rivalIndex, S::SPPROCTYPE_CHEER | S::SPPROCTYPE_CRY, 7,
         [&](Graphics& g) { figure(window_kit::TeamFigure(rival).Get(), CHEER, 1, BARE, 7, false)(g); }},
        {S::TALK_CHARATYPE_TEAM, rivalIndex, S::SPPROCTYPE_CRY | S::SPPROCTYPE_FACE_SAD, 1,
         [&](Graphics& g) {
             // The rival's figure is fetched and painted within one expression, so whatever
             // TeamFigure returns stays alive until the drawing ends. Built in the table like a
             // member's painter, it would be referred to after it had gone.
             figure(window_kit::TeamFigure(rival).Get(), CRY, 0, BARE | DOWNCAST, 1, false)(g);
         }},
        {S::TALK_CHARATYPE_HISHO, -1, 0, 7, manager(Player::SEB_CHARA_WALK, 0, 0)},
        {S::TALK_CHARATYPE_HISHO, -1, S::SPPROCTYPE_CHEER | S::SPPROCTYPE_CRY, 7, manager(9, 1, 0)},
        {S::TALK_CHARATYPE_HISHO, -1, S::SPPROCTYPE_CRY, 6, manager(14, 1, 0)},
        {S::TALK_CHARATYPE_HISHO, -1, S::SPPROCTYPE_CRY, 5, manager(Player::SEB_CHARA_WALK, 0, 0)},
        {S::TALK_CHARATYPE_HISHO, -1, S::SPPROCTYPE_CRY, 12, manager(Player::SEB_CHARA_WALK, 0, 0)},
        {S::TALK_CHARATYPE_HISHO, -1, S::SPPROCTYPE_CHEER, 6, manager(9, 1, 0)},
        {S::TALK_CHARATYPE_HISHO, -1, S::SPPROCTYPE_CHEER, 12, manager(9, 0, 0)},
        {S::TALK_CHARATYPE_HISHO, -1, S::SPPROCTYPE_MANAGER_APPLAUSE, 3, manager(37, 1, 0)},
        {S::TALK_CHARATYPE_HISHO, -1, S::SPPROCTYPE_MANAGER_APPLAUSE, 6, manager(37, 0, 0)},
        {S::TALK_CHARATYPE_HISHO, -1, S::SPPROCTYPE_MANAGER_APPLAUSE, 4, manager(37, 1, 0)},
        {S::TALK_CHARATYPE_HISHO, -1, S::SPPROCTYPE_FACE_SAD, 0, manager(Player::SEB_CHARA_WALK, 0, 0)},
        {S::TALK_CHARATYPE_HISHO, -1, S::SPPROCTYPE_FACE_GLAD, 0, manager(Player::SEB_CHARA_WALK, 0, GLAD)},
        {S::TALK_CHARATYPE_HISHO, -1, S::SPPROCTYPE_FACE_SURPRIZE, 0,
         manager(Player::SEB_CHARA_WALK, 0, SURPRISED)},
        {S::TALK_CHARATYPE_ACORN, -1, 0, 5, visitor(S::WINDOWCHARA_ACORN, S::WINDOWCHARA_SEB_TATI, 1, 5)},
        {S::TALK_CHARATYPE_ASSOCIATION, -1, 0, 5,
         visitor(S::WINDOWCHARA_ASSOCIATION, S::WINDOWCHARA_SEB_TATI, 1, 5)},
        {S::TALK_CHARATYPE_ASSOCIATION, -1,
         S::SPPROCTYPE_ASSOCIATION_APPLAUSE | S::SPPROCTYPE_ASSOCIATION_GOOD, 4,
         visitor(S::WINDOWCHARA_ASSOCIATION, S::WINDOWCHARA_SEB_APPLAUSE, 1, 4)},
        {S::TALK_CHARATYPE_ASSOCIATION, -1, S::SPPROCTYPE_ASSOCIATION_GOOD, 3,
         visitor(S::WINDOWCHARA_ASSOCIATION, S::WINDOWCHARA_SEB_ASSOCIATION_GOOD, 1, 3)},
        {S::TALK_CHARATYPE_TENNIS_SPONSOR, 0, 0, 0,
         [&](Graphics& g) {
             // The index of a sponsor's talk names the sponsor, not the figure; the figure comes
             // from that sponsor's charaIndex_.
             SponsorData::Draw_sponsorChara(g, apdat.sponsorData_[0].charaIndex_, FEET_X, FEET_Y, 1, 1);
         }},
        {S::TALK_CHARATYPE_TENNIS_BRUNO, -1, 0, 5,
         visitor(S::WINDOWCHARA_BRUNO, S::WINDOWCHARA_SEB_TATI, 2, 0)},
    };
    for (const Case& c : cases) {
        // A new window for every row keeps the acting and the count of one case from reaching the
        // next.
        SubForm talk(SubForm::TYPE_TALK);
        talk.humanCharaType_ = c.charaType;
        talk.humanCharaIndex_ = c.index;
        talk.spProcType_ = c.acting;
        talk.frame_ = c.count;
        // The expected pixels are copied out before the second painting, which draws on the same
        // screen.
        const auto wanted = Portrait(c.byHand);
        // The lists are compared inside EXPECT_TRUE, so a failure prints the speaker, the acting
        // in hexadecimal and the count, not the pixels.
        EXPECT_TRUE(Portrait([&](Graphics& g) { DrawTalkSpeaker(g, talk); }) == wanted)
            << "speaker " << c.charaType << ", acting " << std::hex << c.acting << std::dec << ", count "
            << c.count;
    }
}

}  // namespace
}  // namespace game
