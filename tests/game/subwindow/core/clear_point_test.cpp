// The final score read out row by row: what each step shows, for how long, and what the end keeps.

#include <map>
#include <set>
#include <string>

#include "framework/app/application.h"
#include "framework/graphics/drawn_texts.h"
#include "game/state/club/event_data.h"
#include "game/state/facilities/school_point_lv_up_data.h"
#include "game/state/players/manager_data.h"
#include "tests/support/framework/gl_screen.h"
#include "tests/support/game/tournament_fixture.h"
#include "tests/support/game/window_driver.h"

namespace game {
namespace {

using Texts = std::set<std::string>;

// 1,234 fans, two summer victories at 2,000 each and school levels 1 to 4 at 100 a level; the name value and
// the batters' levels are worth nothing.
constexpr int FANS = 1234, SCORE = 1234 + 2 * 2000 + 100 * (1 + 2 + 3 + 4);

class ClearPoint : public framework::GlScreenTest, public WindowDriver<TournamentTest> {
protected:
    ClearPoint() {
        for (const int pack :
             {AppData::RSRES_RODOVOVI, AppData::RSRES_RODOVOVI_COM, AppData::RSRES_RODOVOVI_EVENT,
              AppData::RSRES_RODOVOVI_BODY, AppData::RSRES_RODOVOVI_HEAD, AppData::RSRES_RODOVOVI_HUMAN_BODY})
            LoadShippedPack(pack);
        StandFigures(8);
        PlayerData::data_passerData = &AddStudent();
        udat.paramI_[UserData::PARAMI_MANAGERDATAID] = AddRow(apdat.managerData_).id_;
        // A school level for every thousand points.
        for (int level = 0; level < 2; ++level)
            AddRow(apdat.schoolPointLvUpData_).needLvUpNum_ = 1000 * level;
        for (int id = 0; id < UserData::RESEARCHP_MAX; ++id)
            udat.researchSchoolPoint_[UserData::RESEARCHSCHOOLP_IDX_VALUE][id] =
                1000 * (id + 1) + 500 * (id == 3);
        while (apdat.eventData_.Size() <= AppData::EVENT_ED_2) AddRow(apdat.eventData_);
        apdat.eventNum_ = Vector<int>::Filled(apdat.eventData_.Size());
        udat.paramI_[UserData::PARAMI_TEAMPARAM_FAN] = FANS;
        Cup(SUMMER3).paramI_[T::PARAMI_VICTORY_NUM] = 2;
        apdat.Save().strs[AppData::SAVES_NAME] = "Oak";
        framework::DrawnTexts::SetEnabled(true);
    }
    ~ClearPoint() override { framework::DrawnTexts::SetEnabled(false); }

    /// Runs `updates` updates, the last with a tap when `tap`, and gives the texts of the next repaint.
    Texts After(int updates, bool tap = false) {
        Wait(updates - (tap ? 1 : 0));
        if (tap) {
            canvas.KeyClick(DECIDE);
            Wait(1);
        }
        return Shown();
    }

    Texts Shown() {
        Texts texts;
        if (TopType() != SubForm::TYPE_CLEARPOINT) return texts;
        Paint([&](Graphics& g) { window_kit::TopWindow()->Draw(g); });
        for (const auto& drawn : framework::DrawnTexts::LastFrame()) texts.insert(drawn.text);
        return texts;
    }

    Texts Tap() { return After(1, true); }

    static bool Has(const Texts& texts, const std::string& text) { return texts.contains(text); }
};

// A tapped update counts as the key held, so it runs three steps: the tap itself and two of the next state.
TEST_F(ClearPoint, EachStateShowsItsLinesForItsFramesAndWaitsOnlyWhereItShould) {
    apdat.sysSave_.ints[AppData::SYSSAVEI_CLEARNUM] = 1;
    apdat.SetHighScore(777);
    Open(SubForm::TYPE_CLEARPOINT);
    EXPECT_FALSE(Has(After(14), "それではさっそく")) << "a breath of 14 frames first";
    EXPECT_TRUE(Has(After(1), "それではさっそく"));
    EXPECT_FALSE(Has(After(29), "ｸﾘｱﾎﾟｲﾝﾄの計算に入ります。"));
    EXPECT_TRUE(Has(After(1), "ｸﾘｱﾎﾟｲﾝﾄの計算に入ります。"));
    EXPECT_TRUE(Has(After(200), "それではさっそく")) << "the opening waits for a tap";

    EXPECT_FALSE(Has(Tap(), "ファン数は…")) << "the name's second frame";
    const Texts named = After(13);
    EXPECT_TRUE(Has(named, "ファン数は…"));
    EXPECT_FALSE(Has(named, "1,234人"));
    EXPECT_TRUE(Has(After(30), "1,234人")) << "the value from the 45th frame";
    EXPECT_FALSE(Has(After(29), "ｸﾘｱﾎﾟｲﾝﾄに…")) << "the name stands 75 frames";
    EXPECT_FALSE(Has(After(1 + 14), "ｸﾘｱﾎﾟｲﾝﾄに…"));
    EXPECT_TRUE(Has(After(1), "ｸﾘｱﾎﾟｲﾝﾄに…"));
    const Texts added = After(45);
    EXPECT_TRUE(Has(added, "1,234") && Has(added, "点追加!!"));
    EXPECT_TRUE(Has(added, "0点") && Has(added, "777点")) << "the points count only from the 45th frame";
    EXPECT_TRUE(Has(After(30), "1,234点"));
    EXPECT_TRUE(Has(After(200), "点追加!!")) << "the points wait for a tap";
    Tap();
    EXPECT_TRUE(Has(After(13), "つづきまして…"));
    EXPECT_TRUE(Has(After(30 + 15), "知名度は…")) << "the next row after 45 frames";
}

// Each step reads out two lines, the second 22 pixels under the first.
TEST_F(ClearPoint, TheSecondLineStandsUnderTheFirst) {
    apdat.sysSave_.ints[AppData::SYSSAVEI_CLEARNUM] = 1;
    Open(SubForm::TYPE_CLEARPOINT);
    ASSERT_TRUE(Has(After(45), "ｸﾘｱﾎﾟｲﾝﾄの計算に入ります。"));
    const float unit = 100.0f / framework::IApplication::GetCurrentApp()->GetScaleRatio();
    std::map<std::string, float> tops;
    for (const auto& drawn : framework::DrawnTexts::LastFrame()) tops[drawn.text] = drawn.y / unit;
    EXPECT_FLOAT_EQ(tops["ｸﾘｱﾎﾟｲﾝﾄの計算に入ります。"] - tops["それではさっそく"], 127 - 105);
}

TEST_F(ClearPoint, EveryRowIsReadWithItsNameValueAndPoints) {
    // Name, value and points as the rows are read; the round-play row only from the second clear, at a
    // fifth of the other rows for each clear after the first.
    const struct {
        const char *name, *value, *points;
    } rows[] = {
        {"ファン数は…", "1,234人", "1,234"},
        {"知名度は…", "0pt", "0"},
        {"選手の合計ﾊﾞｯﾀｰﾚﾍﾞﾙは…", "0", "0"},
        {"若葉園大会優勝回数は…", "2回", "4,000"},
        {"学校の勉強ﾚﾍﾞﾙは…", "1", "100"},
        {"学校のｽﾎﾟｰﾂﾚﾍﾞﾙは…", "2", "200"},
        {"学校の遊びﾚﾍﾞﾙは…", "3", "300"},
        {"学校の自然ﾚﾍﾞﾙは…", "4", "400"},
        {"周回プレイボーナス", "2週目(+20%)", "1,246"},
    };
    apdat.sysSave_.ints[AppData::SYSSAVEI_CLEARNUM] = 2;
    apdat.SetHighScore(1'000'000);
    Open(SubForm::TYPE_CLEARPOINT);
    After(75);
    for (const auto& row : rows) {
        // Each tap runs two frames into the next state; "つづきまして…" stands 45 frames before a name.
        Tap();
        if (&row != rows) After(43 + 2);
        const Texts read = After(50);
        EXPECT_TRUE(Has(read, row.name)) << row.name;
        EXPECT_TRUE(Has(read, row.value)) << row.name;
        const Texts added = After(23 + 45 + 15);
        EXPECT_TRUE(Has(added, row.points) && Has(added, "点追加!!")) << row.name;
        After(30);
    }
    Tap();
    EXPECT_TRUE(Has(After(13), "ｸﾘｱﾎﾟｲﾝﾄの計算は")) << "nine rows, then the close";
}

TEST_F(ClearPoint, OnlyAScoreAboveTheRecordIsCelebratedAndKept) {
    const struct {
        int clears;
        int64_t record;
        bool beaten;
    } cases[] = {{1, SCORE, false}, {1, SCORE - 1, true}, {2, SCORE, true}};
    for (const auto& c : cases) {
        apdat.sysSave_.ints[AppData::SYSSAVEI_CLEARNUM] = c.clears;
        apdat.SetHighScore(c.record);
        apdat.sysSave_.strs[AppData::SYSSAVES_HIGHSCORE_NAME] = "Elm";
        apdat.eventNum_ = Vector<int>::Filled(apdat.eventData_.Size());
        Open(SubForm::TYPE_CLEARPOINT);
        bool celebrated = false;
        // A tap now and then, and a look often enough to catch the 65 frames of the celebration.
        for (int update = 0; update < 5000 && TopType() == SubForm::TYPE_CLEARPOINT; ++update) {
            if (update % 80 == 79) canvas.KeyClick(DECIDE);
            Wait(1);
            if (update % 10 == 0) celebrated |= Has(Shown(), "ハイスコア更新！");
        }
        ASSERT_EQ(TopType(), NO_WINDOW) << c.clears << " " << c.record;
        const int64_t score = c.clears == 1 ? SCORE : SCORE + SCORE * 20 / 100;
        EXPECT_EQ(celebrated, c.beaten) << c.clears << " " << c.record;
        EXPECT_EQ(apdat.GetHighScore(), c.beaten ? score : c.record) << c.clears << " " << c.record;
        EXPECT_EQ(apdat.sysSave_.strs[AppData::SYSSAVES_HIGHSCORE_NAME], c.beaten ? "Oak" : "Elm");
        EXPECT_EQ(apdat.eventNum_[AppData::EVENT_ED_2], 1);
        EXPECT_EQ(apdat.eventNum_[AppData::EVENT_ED_HIGHSCORE_1], c.beaten);
        EXPECT_EQ(apdat.eventNum_[AppData::EVENT_ED_HIGHSCORE_2], !c.beaten);
    }
}

}  // namespace
}  // namespace game
