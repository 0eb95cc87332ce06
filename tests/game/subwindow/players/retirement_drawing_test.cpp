// What the retirement ceremony shows of each leaver: his career in the box, his plate, and the present.
#include <algorithm>
#include <tuple>

#include "framework/graphics/drawn_texts.h"
#include "game/state/facilities/item_data.h"
#include "game/state/facilities/tenant_data.h"
#include "game/state/players/club_activity_data.h"
#include "game/state/players/face_img_data.h"
#include "game/state/players/manager_data.h"
#include "game/subwindow/players/screen_kit.h"
#include "game/ui/chara_anime_data.h"
#include "game/ui/chara_anime_seb_data.h"
#include "game/ui/chara_face_seb_data.h"
#include "game/world/player.h"
#include "tests/game/subwindow/players/player_window_fixture.h"
#include "tests/support/framework/gl_screen.h"

namespace game {
namespace {

using Seen = std::tuple<std::string, float, float>;

class RetirementDrawing : public framework::GlScreenTest, public PlayerWindowTest {
protected:
    // The ceremony opens in 10 + 30 + 10 frames; the leaver then comes in and says farewell by frame 120.
    static constexpr int CAREER_SHOWN = 10 + 30 + 10 + 5 + 10 + 5 + 10;
    static constexpr int FAREWELL_SAID = CAREER_SHOWN + 10 + 30;

    RetirementDrawing() {
        for (const int pack : {AppData::RSRES_RODOVOVI, AppData::RSRES_RODOVOVI_COM,
                               AppData::RSRES_RODOVOVI_BODY, AppData::RSRES_RODOVOVI_HEAD,
                               AppData::RSRES_RODOVOVI_HUMAN_BODY, AppData::RSRES_RODOVOVI_EVENT})
            LoadShippedPack(pack);
        StandFigures(12);
        PlayerData::data_passerData = &AddStudent();
        ItemData& gift = apdat.itemData_[0];
        gift.flag_ = ItemData::FLAG_GENERAL_ITEM;
        gift.xls_baseParam_ = {0, 0, 0};
        gift.name_ = "Bat";
        ItemData::data_memoryPhoto = &apdat.itemData_[1];
        TenantData::data_dormitoryData = &AddRow(apdat.tenantData_);
        TenantData::data_dormitoryData->flag_ = TenantData::FLAG_DORMITORY | TenantData::FLAG_BUILD_PIECE;
        ClubActivityData::data_schoolYear1_welcomeParty = &party;
        framework::DrawnTexts::SetEnabled(true);
    }
    ~RetirementDrawing() override { framework::DrawnTexts::SetEnabled(false); }

    /// Texts or figures of the last repaint, from the window's corner.
    static std::vector<Seen> Read(const std::vector<framework::DrawnText>& drawn) {
        const Point corner = player_kit::Window::Corner({230, 165});
        std::vector<Seen> list;
        for (const auto& t : drawn) list.emplace_back(t.text, t.x - t.cutWidth - corner.x, t.y - corner.y);
        return list;
    }

    void Draw(const std::shared_ptr<SubForm>& ceremony) {
        Paint([&](Graphics& g) { ceremony->Draw(g); });
    }

    void Tap() {
        canvas.KeyClick(DECIDE);
        Wait(1);
        canvas.DecideKeyState();
    }

    PlayerData& Senior() {
        // Not the captain, who might leave a dormitory.
        PlayerData& senior = *members[1];
        senior.paramI_[PlayerData::PARAMI_SCHOOLYEAR] = 3;
        return senior;
    }

    ClubActivityData party;
};

// While he walks up and says his farewell the box shows his career: each figure right of its own label, the
// batting on the upper line from x = 64 and the pitching on the lower from x = 13, 30 pixels a label and its
// figure. His plate shows his year, his name and the matches he joined ending at x = 186.
TEST_F(RetirementDrawing, ALeaverShowsEachCareerFigureBesideItsLabelAndHisMatchesOnHisPlate) {
    PlayerData& senior = Senior();
    senior.name1_ = "Abe";
    senior.name2_ = "Ken";
    const struct {
        int record, value;
    } records[] = {
        {PlayerData::ALLRECORD_BATTER_BATTINGNUM, 40},    {PlayerData::ALLRECORD_BATTER_HITNUM, 10},
        {PlayerData::ALLRECORD_BATTER_HOMERUNNUM, 3},     {PlayerData::ALLRECORD_BATTER_GETSCORE, 5},
        {PlayerData::ALLRECORD_PITCHER_MATCHNUM, 2},      {PlayerData::ALLRECORD_PITCHER_OUTNUM, 29},
        {PlayerData::ALLRECORD_PITCHER_ENEMYSCORENUM, 6}, {PlayerData::ALLRECORD_PITCHER_STRIKE3OUTNUM, 11},
        {PlayerData::ALLRECORD_PITCHER_FOURBALLNUM, 4},   {PlayerData::ALLRECORD_PLAYER_JOINNUM, 17}};
    for (const auto& r : records) senior.Set_allRecord(r.record, r.value);
    const auto ceremony = Open(SubForm::TYPE_FORMULA_WITHDRAWALCLUB);
    Wait(CAREER_SHOWN);
    Draw(ceremony);
    const std::vector<Seen> texts = Read(framework::DrawnTexts::LastFrame());
    for (const Seen& text : std::vector<Seen>{{"試合数", 137, 106},
                                              {"通算成績", 17, 128},
                                              {"打率", 65, 128},
                                              {"ＨＲ", 116, 128},
                                              {"打点", 168, 128},
                                              {"防御率", 15.5, 145},
                                              {"Ｋ", 122.5, 145},
                                              {"四", 166.5, 145}}) {
        EXPECT_NE(std::ranges::find(texts, text), texts.end()) << std::get<0>(text);
    }
    EXPECT_NE(std::ranges::find(texts, "Abe Ken", [](const Seen& t) { return std::get<0>(t); }), texts.end());
    // .250, 3 home runs, 5 runs; 6 runs in 29 outs are 5.58 a game of 27, 9 whole innings, 11 strike-outs
    // and 4 walks.
    const std::vector<Seen> figures = {
        {"3年", 29, 105}, {"17", 172, 106}, {"2", 88, 128},  {"5", 95, 128}, {"0", 102, 128},
        {"3", 138, 128},  {"5", 190, 128},  {"5", 48, 145},  {"5", 58, 145}, {"8", 65, 145},
        {"9", 92, 145},   {"11", 136, 145}, {"4", 180, 145},
    };
    EXPECT_EQ(Read(framework::DrawnTexts::LastFigures()), figures);
}

// One who never pitched shows his batting alone, and in the pitcher half that he has no pitching.
TEST_F(RetirementDrawing, ALeaverWhoNeverPitchedSaysSoInThePitcherHalf) {
    Senior().Set_allRecord(PlayerData::ALLRECORD_BATTER_HOMERUNNUM, 3);
    const auto ceremony = Open(SubForm::TYPE_FORMULA_WITHDRAWALCLUB);
    Wait(CAREER_SHOWN);
    Draw(ceremony);
    const std::vector<Seen> texts = Read(framework::DrawnTexts::LastFrame());
    EXPECT_NE(std::ranges::find(texts, "投手成績なし", [](const Seen& t) { return std::get<0>(t); }),
              texts.end());
    EXPECT_EQ(std::ranges::count(texts, "防御率", [](const Seen& t) { return std::get<0>(t); }), 0);
    for (const Seen& figure : Read(framework::DrawnTexts::LastFigures()))
        EXPECT_LT(std::get<2>(figure), 140) << std::get<0>(figure);
}

// A retiring manager shows her three years: the matches, then the wins and the losses, each beside its label.
TEST_F(RetirementDrawing, ARetiringManagerShowsHerMatchesWinsAndLosses) {
    udat.Get_managerData().paramI_[ManagerData::PARAMI_SCHOOLYEAR] = 3;
    udat.paramI_[UserData::PARAMI_TEAM_WINNUM_MANAGER] = 7;
    udat.paramI_[UserData::PARAMI_TEAM_LOSENUM_MANAGER] = 2;
    const auto ceremony = Open(SubForm::TYPE_FORMULA_WITHDRAWALCLUB);
    Wait(CAREER_SHOWN);
    Draw(ceremony);
    const std::vector<Seen> texts = Read(framework::DrawnTexts::LastFrame());
    for (const Seen& text : std::vector<Seen>{{"3年間の成績", 90.25, 128},
                                              {"試合数", 18.5, 145},
                                              {"勝ち数", 84.5, 145},
                                              {"負け数", 149.5, 145}}) {
        EXPECT_NE(std::ranges::find(texts, text), texts.end()) << std::get<0>(text);
    }
    const std::vector<Seen> figures = {{"3年", 29, 105}, {"9", 53, 145}, {"7", 118, 145}, {"2", 183, 145}};
    EXPECT_EQ(Read(framework::DrawnTexts::LastFigures()), figures);
}

// After the farewell he holds out his present with a word, and the box names what he left.
TEST_F(RetirementDrawing, ALeaverHoldsOutHisPresentAndTheBoxNamesIt) {
    Senior();
    const auto ceremony = Open(SubForm::TYPE_FORMULA_WITHDRAWALCLUB);
    Wait(FAREWELL_SAID - 3);
    Draw(ceremony);
    const auto said = [](const std::string& text, float y) {
        for (const framework::DrawnText& t : framework::DrawnTexts::LastFrame()) {
            const float middle = t.x - player_kit::Window::Corner({230, 165}).x + t.width / 2;
            if (t.text == text) return std::pair{middle, t.y - player_kit::Window::Corner({230, 165}).y};
        }
        return std::pair{0.f, y - 1000};
    };
    // His farewell line in a balloon over him while the box still shows his career.
    EXPECT_EQ(said("しくしく", 53).second, 53);
    EXPECT_EQ(said("投手成績なし", 145).second, 145);
    Tap();
    Wait(10 + 5);
    Draw(ceremony);
    EXPECT_EQ(said("どうぞ!", 53).second, 53);
    EXPECT_EQ(said("投手成績なし", 145).second, 145 - 1000);
    // Two lines centred on x = 115: what he left, and that it was received.
    for (const auto& [text, y] : {std::pair{"Batを", 130.f}, {"いただきました!", 143.f}}) {
        const auto [middle, top] = said(text, y);
        EXPECT_NEAR(middle, 115, 1) << text;
        EXPECT_EQ(top, y) << text;
    }
}

}  // namespace
}  // namespace game
