// Who a talk shows as its speaker, by the kind of speaker the talk names.

#include <string>
#include <vector>

#include "framework/graphics/drawn_texts.h"
#include "game/state/club/sponsor_data.h"
#include "game/state/players/manager_data.h"
#include "game/subwindow/core/talk_speaker.h"
#include "tests/support/framework/gl_screen.h"
#include "tests/support/game/tournament_fixture.h"
#include "tests/support/game/window_driver.h"

namespace game {
namespace {

class TalkSpeaker : public framework::GlScreenTest, public WindowDriver<TournamentTest> {
protected:
    TalkSpeaker() {
        for (const int pack :
             {AppData::RSRES_RODOVOVI, AppData::RSRES_RODOVOVI_COM, AppData::RSRES_RODOVOVI_BODY,
              AppData::RSRES_RODOVOVI_HEAD, AppData::RSRES_RODOVOVI_HUMAN_BODY})
            LoadShippedPack(pack);
        StandFigures(12);
        PlayerData::data_passerData = PlayerData::data_subWindowCharaData = &AddStudent();
        ManagerData& manager = AddRow(apdat.managerData_);
        manager.name1_ = "Kiri";
        manager.name2_ = "Aya";
        udat.paramI_[UserData::PARAMI_MANAGERDATAID] = manager.id_;
        const Vector<PlayerData*> members = AddMembers(2);
        for (const int i : {0, 1}) {
            members[i]->name1_ = i == 0 ? "Mori" : "Sato";
            members[i]->name2_ = "Ken";
        }
        udat.Set_captainData(members[0]->id_);
        framework::DrawnTexts::SetEnabled(true);
    }
    ~TalkSpeaker() override { framework::DrawnTexts::SetEnabled(false); }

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
    EXPECT_NE(udat.Get_captainData().GetFullName(), member.GetFullName()) << "the fixture tells them apart";
}

}  // namespace
}  // namespace game
