// What the budget review and the player list show on their rows, read from the texts and figures they draw.
#include <map>
#include <set>

#include "framework/graphics/drawn_texts.h"
#include "framework/io/jar_inflater.h"
#include "framework/io/storage.h"
#include "game/subwindow/players/screen_kit.h"
#include "game/subwindow/players/student_marks.h"
#include "game/ui/chara_anime_data.h"
#include "game/ui/chara_anime_seb_data.h"
#include "game/ui/chara_face_seb_data.h"
#include "game/ui/game_view.h"
#include "game/world/player.h"
#include "tests/game/subwindow/players/player_window_fixture.h"
#include "tests/support/framework/gl_screen.h"

namespace game {
namespace {

class BudgetDrawing : public framework::GlScreenTest, public PlayerWindowTest {
protected:
    static constexpr int FRAMES = 8;

    BudgetDrawing() {
        for (const int pack :
             {AppData::RSRES_RODOVOVI, AppData::RSRES_RODOVOVI_COM, AppData::RSRES_RODOVOVI_BODY,
              AppData::RSRES_RODOVOVI_HEAD, AppData::RSRES_RODOVOVI_HELMET, AppData::RSRES_RODOVOVI_GLOVE,
              AppData::RSRES_RODOVOVI_BAT, AppData::RSRES_RODOVOVI_HUMAN_BODY})
            LoadShippedPack(pack);
        // Every figure stands still in one pose.
        for (int seb = 0; seb < Player::SEB_CHARA_MAX; ++seb)
            AddRow(apdat.charaAnimeSebData_).animeFrame_ = {3};
        for (int facing = 0; facing < 8; ++facing) {
            CharaAnimeData& row = AddRow(apdat.charaAnimeData_);
            for (CharaAnimeData::Part* part : {&row.body_, &row.head_, &row.helmet_, &row.glove_, &row.bat_})
                part->Fill(Vector<int>::Filled(FRAMES));
        }
        AddRow(apdat.charaFaceSebData_);
        for (auto& family : CharaAnimeData::data_charaAnimeDatas) family = &apdat.charaAnimeData_[0];
        Player::Setting();
        PlayerData::data_passerData = &AddStudent();
        framework::DrawnTexts::SetEnabled(true);
    }
    ~BudgetDrawing() override { framework::DrawnTexts::SetEnabled(false); }

    using Pixels = std::vector<uint32_t>;
    Pixels Screen() const {
        Pixels all;
        for (const auto& pixel : picture_.pixels) all.push_back(pixel.ToArgb());
        return all;
    }

    /// Where `picture`, painted alone from `origin`, hides what lies under it, the review shows it.
    testing::AssertionResult HasPicture(const Pixels& review, Point origin, const Painter& picture) {
        const auto alone = [&](int background) {
            Paint([&](Graphics& g) {
                g.SetColor(background);
                g.FillRect(0, 0, SIZE, SIZE);
                g.SetOrigin(origin.x, origin.y);
                picture(g);
                g.SetOrigin(0, 0);
            });
            return Screen();
        };
        const Pixels onBlack = alone(Graphics::BLACK), onWhite = alone(Graphics::WHITE);
        int opaque = 0, wrong = 0;
        for (size_t i = 0; i < review.size(); ++i) {
            if (onBlack[i] != onWhite[i]) continue;
            ++opaque;
            if (review[i] != onBlack[i]) ++wrong;
        }
        if (opaque > 0 && wrong == 0) return testing::AssertionSuccess();
        return testing::AssertionFailure() << wrong << " of " << opaque << " pixels differ";
    }
};

// Each row by its source: its name, its value after its unit's mark, the change since the last review (none
// when there is none), and its money: the amount, or on the soft key the change of the amount. The review is
// wider than the screen of the test, which shows it from x = -40.
TEST_F(BudgetDrawing, EachRowShowsItsOwnNameValueChangeAndMoneyInItsColumn) {
    constexpr Point ORIGIN{-40, 35};
    udat.paramI_[UserData::PARAMI_CLUBINCOME_BASE] = 600;
    // Nine members, against seven at the last review; no fans, against five.
    auto& last = udat.semesterReportP_[UserData::SEMESTERREPORTPIDX_PRI_VALUE];
    last[UserData::SEMESTERREPORTPIDX2_PLAYERNUM] = 7;
    last[UserData::SEMESTERREPORTPIDX2_FAN] = 5;
    const auto window = Open(SubForm::TYPE_SEMESTER_REPORT_NEWVER);
    Wait(93);
    using Seen = std::tuple<std::string, float, float>;
    const auto seen = [&](const std::vector<framework::DrawnText>& drawn) {
        std::vector<Seen> list;
        for (const auto& t : drawn) list.emplace_back(t.text, t.x - t.cutWidth - ORIGIN.x, t.y - ORIGIN.y);
        return list;
    };
    Paint([&](Graphics& g) { window->Draw(g); });
    const std::vector<Seen> texts = seen(framework::DrawnTexts::LastFrame());
    for (const Seen& text : std::vector<Seen>{{"内訳", 91, 24},
                                              {"前学期比", 197, 24},
                                              {"小計", 262, 24},
                                              {"基本の部費", 32, 43},
                                              {"部員数", 32, 61},
                                              {"ファン", 32, 79},
                                              {"知名度", 32, 97},
                                              {"施設", 32, 115},
                                              {"勉強Lv", 32, 133},
                                              {"合計", 185, 174}}) {
        EXPECT_NE(std::ranges::find(texts, text), texts.end()) << std::get<0>(text);
    }
    // Under the rows the principal says what grew, on the line of the total.
    EXPECT_NE(std::ranges::find_if(texts,
                                   [](const Seen& text) {
                                       return std::get<0>(text) == "部員が増えてうれしいね!" &&
                                              std::get<2>(text) == 174;
                                   }),
              texts.end());
    // Rows 18 apart; the members' value and change are head counts, the fame in points, the school's level
    // after its mark. A change of nothing shows no figure.
    const std::vector<Seen> amounts = {
        {"600", 267, 42},  {"9", 172, 60},  {"2", 211, 60},  {"1,000", 259, 60},  {"0", 172, 78},
        {"5", 211, 78},    {"0", 283, 78},  {"0", 171, 96},  {"0", 283, 96},      {"0", 181, 114},
        {"300", 267, 114}, {"0", 181, 132}, {"0", 283, 132}, {"1,300", 222, 173},
    };
    EXPECT_EQ(seen(framework::DrawnTexts::LastFigures()), amounts);

    // On the soft key the money column shows what each amount gained: the members' 400, nothing elsewhere.
    Press({Canvas::KEY_SOFT1});
    Paint([&](Graphics& g) { window->Draw(g); });
    const std::vector<Seen> changes = {
        {"0", 283, 42},  {"9", 172, 60},  {"2", 211, 60},  {"400", 267, 60},    {"0", 172, 78},
        {"5", 211, 78},  {"0", 283, 78},  {"0", 171, 96},  {"0", 283, 96},      {"0", 181, 114},
        {"0", 283, 114}, {"0", 181, 132}, {"0", 283, 132}, {"1,300", 222, 173},
    };
    EXPECT_EQ(seen(framework::DrawnTexts::LastFigures()), changes);
}

// The pitching tab's whole innings stand four pixels short of their column's divider, clear of the speeds
// beyond it; from 3,000 outs, a thousand innings, two pixels further right with their figures a pixel closer.
TEST_F(BudgetDrawing, ThePitchingTabsInningsEndShortOfTheSpeedAndCloseUpFromAThousand) {
    const struct {
        int outs;
        std::string innings;
        int shift, gapsTighter;
    } cases[] = {{1504, "501", 0, 0}, {2999, "999", 0, 0}, {3000, "1000", 2, 3}, {9999, "3333", 2, 3}};
    for (size_t i = 0; i < std::size(cases); ++i)
        members[i]->allRecord_[PlayerData::ALLRECORD_PITCHER_OUTNUM] = cases[i].outs;
    LoadShippedPack(AppData::RSRES_RODOVOVI_DIGEST);
    // In the order of the roster.
    udat.paramI_[UserData::PARAMI_PLAYERINFOALL_SORTID] = 0;
    SubForm::PLAYERINFOALL_NEWVER_PAGE_SAVE = SubForm::PLAYERINFOALL_NEWVER_PAGE_02_PITCER;
    const auto window = Open(SubForm::TYPE_PLAYER_INFOALL);
    Paint([&](Graphics& g) { window->Draw(g); });
    std::map<std::string, framework::DrawnText> figures;
    for (const framework::DrawnText& figure : framework::DrawnTexts::LastFigures())
        figures.emplace(figure.text, figure);
    ASSERT_TRUE(figures.contains("999"));
    const framework::DrawnText& most = figures.at("999");
    const float cell = most.width / 3, right = most.x + most.width;
    // The speeds in the next column: four pixels to the divider, and two more to the speed.
    for (const framework::DrawnText& figure : framework::DrawnTexts::LastFigures()) {
        if (figure.text.size() == 3 && figure.text[0] == '1') {
            EXPECT_GE(figure.x - right, 4 + 2) << figure.text;
        }
    }
    for (const auto& c : cases) {
        ASSERT_TRUE(figures.contains(c.innings)) << c.outs;
        const framework::DrawnText& shown = figures.at(c.innings);
        EXPECT_EQ(shown.x + shown.width, right + c.shift) << c.outs;
        EXPECT_EQ(shown.width, c.innings.size() * cell - c.gapsTighter) << c.outs;
    }
}

// A training run's meters show the ball speed in the figures of the meters beside it, taller than its unit's
// small letters: in the tiny ones its 0 read as an o.
TEST_F(BudgetDrawing, ATrainingRunShowsTheBallSpeedInTheFiguresOfTheOtherMeters) {
    std::set<std::string> speedTexts;
    for (const PlayerData* member : members) {
        speedTexts.insert(std::to_string(PlayerData::Get_ballSpeed_fromParam(
            member->Get_paramStatus(PlayerData::PARAM_STATUS_04_BALLSPEED))));
    }
    LoadShippedPack(AppData::RSRES_RODOVOVI_EVENT);
    const auto window = Open(SubForm::TYPE_TRAINING_ANIME);
    Paint([&](Graphics& g) { window->Draw(g); });
    std::vector<framework::DrawnText> speeds, others;
    for (const framework::DrawnText& figure : framework::DrawnTexts::LastFigures())
        (speedTexts.contains(figure.text) ? speeds : others).push_back(figure);
    ASSERT_FALSE(speeds.empty());
    ASSERT_FALSE(others.empty());
    for (const framework::DrawnText& speed : speeds) {
        for (const framework::DrawnText& other : others)
            EXPECT_EQ(speed.height, other.height) << speed.text << " beside " << other.text;
    }
}

// A training run's figures stand on their meters' rows, neither above nor below the meter by more than the
// pixel that the level's taller figures take: each value at the meter's right, and each gain, once its hop is
// over, at the meter's left. The gains stood two pixels over the meter's top.
TEST_F(BudgetDrawing, ATrainingRunsFiguresStandOnTheRowsOfTheirMeters) {
    LoadShippedPack(AppData::RSRES_RODOVOVI_EVENT);
    // Gains to the batter's experience and to every parameter, a two-figure one among them.
    training.paramUpValue_ = Vector<int>::Filled(13, 3);
    training.paramUpValue_[PlayerData::LVPARAMIDX_BATTER] = 40;
    const auto window = Open(SubForm::TYPE_TRAINING_ANIME);
    // Long enough for every row to count up and every gain to come to rest; the finished run waits.
    Wait(400);
    ASSERT_EQ(window_kit::TopWindow(), window);
    Paint([&](Graphics& g) { window->Draw(g); });
    std::vector<framework::DrawnFrame> bars;
    for (const framework::DrawnFrame& frame : framework::DrawnTexts::LastFrames())
        if (frame.kind == framework::DrawnFrame::BAR) bars.push_back(frame);
    int onBars = 0;
    for (const framework::DrawnText& figure : framework::DrawnTexts::LastFigures()) {
        for (const framework::DrawnFrame& bar : bars) {
            if (figure.x >= bar.x + bar.width || figure.x + figure.width <= bar.x) continue;
            if (figure.y >= bar.y + bar.height || figure.y + figure.height <= bar.y) continue;
            ++onBars;
            constexpr float LEVEL_OVERHANG = 1;
            EXPECT_GE(figure.y, bar.y - LEVEL_OVERHANG)
                << figure.text << " at " << figure.x << ", " << figure.y;
            EXPECT_LE(figure.y + figure.height, bar.y + bar.height + LEVEL_OVERHANG)
                << figure.text << " at " << figure.x << ", " << figure.y;
        }
    }
    EXPECT_GT(onBars, 0);
}

// A training run's table names its six status rows, and every meter of a member shows its value at its right
// end from the start; a gain stands at the meter's left end only once its row has counted up. Without aura,
// combination or tiredness, the batter's experience of 40 is shown as it stands.
TEST_F(BudgetDrawing, ATrainingRunShowsEachValueAtOnceAndEachGainOnceItsRowHasCounted) {
    LoadShippedPack(AppData::RSRES_RODOVOVI_EVENT);
    training.paramUpValue_ = Vector<int>::Filled(13, 0);
    training.paramUpValue_[PlayerData::LVPARAMIDX_BATTER] = 40;
    const auto window = Open(SubForm::TYPE_TRAINING_ANIME);
    // The figures that end in the left and in the right half of each meter, as they read: a speed with its
    // unit takes most of the meter.
    const auto figuresOnMeters = [&] {
        Paint([&](Graphics& g) { window->Draw(g); });
        std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> meters;
        for (const framework::DrawnFrame& bar : framework::DrawnTexts::LastFrames()) {
            if (bar.kind != framework::DrawnFrame::BAR || bar.width != 50) continue;
            auto& [left, right] = meters.emplace_back();
            for (const framework::DrawnText& figure : framework::DrawnTexts::LastFigures()) {
                const float middle = figure.y + figure.height / 2;
                if (middle < bar.y || middle > bar.y + bar.height) continue;
                const float end = figure.x + figure.width, half = bar.x + bar.width / 2;
                if (end > bar.x && end <= half) left.push_back(figure.text);
                if (end > half && end <= bar.x + bar.width + 1) right.push_back(figure.text);
            }
        }
        return meters;
    };
    constexpr int ROWS = 7, SLOTS = 3;
    const auto atStart = figuresOnMeters();
    ASSERT_EQ(atStart.size(), ROWS * SLOTS);
    for (const auto& [left, right] : atStart) {
        EXPECT_EQ(left, std::vector<std::string>{});
        EXPECT_EQ(right.size(), 1u);
    }
    std::set<std::string> texts;
    for (const framework::DrawnText& text : framework::DrawnTexts::LastFrame()) texts.insert(text.text);
    for (int status = 1; status < ROWS; ++status)
        EXPECT_TRUE(texts.contains(PlayerData::PARAM_STATUS_NAME[status])) << status;

    Wait(400);
    const auto atEnd = figuresOnMeters();
    ASSERT_EQ(atEnd.size(), ROWS * SLOTS);
    // The level row's meters come first, one for each slot.
    for (int i = 0; i < ROWS * SLOTS; ++i) {
        const auto& [left, right] = atEnd[i];
        EXPECT_EQ(left, i < SLOTS ? std::vector<std::string>{"40"} : std::vector<std::string>{}) << i;
        EXPECT_EQ(right.size(), 1u) << i;
    }
}

// The pictures of each row, in the review's own coordinates: rows 18 apart from a middle at y = 47, the icons
// at x = 11, the change's mark at 229 and its dash centred on 215. The review is moved right to show its
// left.
TEST_F(BudgetDrawing, EachRowShowsTheIconOfItsSourceAndAMarkForItsChange) {
    using namespace player_kit;
    AppData& app = apdat;
    // Nine members, against seven at the last review; no fans, against five; the rest unchanged.
    auto& last = udat.semesterReportP_[UserData::SEMESTERREPORTPIDX_PRI_VALUE];
    last[UserData::SEMESTERREPORTPIDX2_PLAYERNUM] = 7;
    last[UserData::SEMESTERREPORTPIDX2_FAN] = 5;
    const auto window = Open(SubForm::TYPE_SEMESTER_REPORT_NEWVER);
    Wait(93);
    window->x_ += 40;
    constexpr Point ORIGIN{0, 35};
    Paint([&](Graphics& g) { window->Draw(g); });
    const Pixels review = Screen();
    const int frame = window->frame_;
    const auto head = [](int who, int pose, int mid) {
        return [=](Graphics& g) {
            DrawHead(g, 11, mid, [&](int feetX, int feetY) {
                SubForm::Draw_windowChara(g, who, pose, 0, 0, feetX, feetY);
            });
        };
    };
    const struct {
        const char* what;
        Painter picture;
    } pictures[] = {
        {"the principal beside the basic budget",
         head(SubForm::WINDOWCHARA_ASSOCIATION, SubForm::WINDOWCHARA_SEB_TATI, 47)},
        {"the captain pleased with more members",
         [&](Graphics& g) { DrawFace(g, udat.Get_captainData(), 11, 65, Mood::PLEASED, frame); }},
        {"more members marked up",
         [](Graphics& g) { DrawMark(g, RESRODOVOVI_IMG_SUBWINDOW_UPARROW, 229, 65); }},
        {"the manager still beside fewer fans",
         head(SubForm::WINDOWCHARA_SECRETARY, Player::SEB_CHARA_WALK, 83)},
        {"fewer fans marked down",
         [](Graphics& g) { DrawMark(g, RESRODOVOVI_IMG_SUBWINDOW_UPARROW01, 229, 83); }},
        {"five fans fewer, in red where the figure stands",
         [&](Graphics& g) { app.Draw_humanNum(g, 211, 78, 5, DIGITS_WARNING, game::LEFT); }},
        {"the manager still beside the same fame",
         head(SubForm::WINDOWCHARA_SECRETARY, Player::SEB_CHARA_WALK, 101)},
        {"the same fame dashed", [](Graphics& g) { DrawDash(g, 215, 101); }},
        {"the facilities' icon", [](Graphics& g) { DrawIcon(g, SubForm::ICON_TENANTDATA, 0, 12, 119); }},
        {"the study icon",
         [](Graphics& g) {
             DrawIcon(g, SubForm::ICON_RESEARCH_EXISTBACK, UserData::RESEARCHP_STUDY, 12, 137);
         }},
        {"the level's mark before its one digit",
         [](Graphics& g) { DrawMark(g, RESRODOVOVI_IMG_LEVEL_LABEL, 192 - 18 - 8, 137); }},
        {"the principal under the rows, in the pose of his comment on a growth",
         [&](Graphics& g) {
             SubForm::Draw_windowChara(g, SubForm::WINDOWCHARA_ASSOCIATION, SubForm::WINDOWCHARA_SEB_WALK, 0,
                                       frame, 15, 188);
         }},
    };
    for (const auto& p : pictures) EXPECT_TRUE(HasPicture(review, ORIGIN, p.picture)) << p.what;

    // On the soft key the money column, moved onto the screen, shows the members' gain with its plus.
    Press({Canvas::KEY_SOFT1});
    window->x_ -= 100;
    Paint([&](Graphics& g) { window->Draw(g); });
    EXPECT_TRUE(HasPicture(Screen(), {-100, 35}, [&](Graphics& g) {
        app.Draw_plusMoney(g, 258, 60, 400, DIGITS_NORMAL, game::LEFT);
    }));
}

// A fall of the members hangs the captain's head; a rise of one is marked up; the study level's fall keeps
// its normal digits, and the members' count is in normal digits too.
TEST_F(BudgetDrawing, AFallHangsTheCaptainsHeadAndTheLevelsFallKeepsItsNormalDigits) {
    using namespace player_kit;
    AppData& app = apdat;
    auto& last = udat.semesterReportP_[UserData::SEMESTERREPORTPIDX_PRI_VALUE];
    last[UserData::SEMESTERREPORTPIDX2_PLAYERNUM] = 11;
    last[UserData::SEMESTERREPORTPIDX2_NAMEVALUE] = -1;
    last[UserData::SEMESTERREPORTPIDX2_SCHOOLPOINT00] = 2;
    const auto window = Open(SubForm::TYPE_SEMESTER_REPORT_NEWVER);
    Wait(93);
    window->x_ += 40;
    constexpr Point ORIGIN{0, 35};
    Paint([&](Graphics& g) { window->Draw(g); });
    const Pixels review = Screen();
    const int frame = window->frame_;
    const struct {
        const char* what;
        Painter picture;
    } pictures[] = {
        {"the captain downcast",
         [&](Graphics& g) { DrawFace(g, udat.Get_captainData(), 11, 65, Mood::DOWNCAST, frame); }},
        {"nine members in normal digits where the figure stands",
         [&](Graphics& g) { app.Draw_humanNum(g, 172, 60, 9, DIGITS_NORMAL, game::LEFT); }},
        {"fewer members marked down",
         [](Graphics& g) { DrawMark(g, RESRODOVOVI_IMG_SUBWINDOW_UPARROW01, 229, 65); }},
        {"one point more of fame marked up",
         [](Graphics& g) { DrawMark(g, RESRODOVOVI_IMG_SUBWINDOW_UPARROW, 229, 101); }},
        {"the level's fall of two in normal digits where the figure stands",
         [&](Graphics& g) { app.DrawNumImage(g, DIGITS_NORMAL, 2, 220, 132, 0, game::LEFT); }},
        {"the level's fall marked down",
         [](Graphics& g) { DrawMark(g, RESRODOVOVI_IMG_SUBWINDOW_UPARROW01, 229, 137); }},
    };
    for (const auto& p : pictures) EXPECT_TRUE(HasPicture(review, ORIGIN, p.picture)) << p.what;

    // On the soft key, the members' loss of 400 in red with its minus.
    Press({Canvas::KEY_SOFT1});
    window->x_ -= 100;
    Paint([&](Graphics& g) { window->Draw(g); });
    EXPECT_TRUE(HasPicture(Screen(), {-100, 35}, [&](Graphics& g) {
        app.Draw_minusMoney(g, 258, 60, 400, DIGITS_WARNING, game::LEFT);
    }));
}

TEST_F(BudgetDrawing, AsManyMembersAsBeforeLeaveTheCaptainAsHeIs) {
    udat.semesterReportP_[UserData::SEMESTERREPORTPIDX_PRI_VALUE][UserData::SEMESTERREPORTPIDX2_PLAYERNUM] =
        9;
    const auto window = Open(SubForm::TYPE_SEMESTER_REPORT_NEWVER);
    Wait(93);
    window->x_ += 40;
    Paint([&](Graphics& g) { window->Draw(g); });
    const Pixels review = Screen();
    const int frame = window->frame_;
    EXPECT_TRUE(HasPicture(review, {0, 35}, [&](Graphics& g) {
        player_kit::DrawFace(g, udat.Get_captainData(), 11, 65, player_kit::Mood::NORMAL, frame);
    }));
}

// A new player's mark stands across his row's top edge on its left margin, in each view of the first column:
// on the corner of his figure it hid his head. It keeps off his face, from x = 37 in the window and as high
// as his row, and off every text and figure drawn, such as the names, the school years and the orders.
TEST_F(BudgetDrawing, ANewPlayersMarkKeepsOffHisFaceAndEveryTextAndFigureInEachViewOfTheFirstColumn) {
    constexpr int SECOND_ROW_TOP = 57, ROW_HEIGHT = 17;
    constexpr framework::Rectangle FACE(37, SECOND_ROW_TOP, 37 + 18, SECOND_ROW_TOP + ROW_HEIGHT);
    LoadShippedPack(AppData::RSRES_RODOVOVI_DIGEST);
    udat.paramI_[UserData::PARAMI_PLAYERINFOALL_SORTID] = 0;
    PlayerData& second = *members[1];
    const auto window = Open(SubForm::TYPE_PLAYER_INFOALL);
    // The list is wider than the screen of the test; its first column is moved onto it.
    window->x_ += 30;
    const Point corner{0, player_kit::Window::Corner({300, 192}).y};
    const auto meets = [](const framework::Rectangle& a, float x, float y, float w, float h) {
        return a.left < x + w && x < a.right && a.top < y + h && y < a.bottom;
    };
    for (const int view : {0, 1, 2}) {
        udat.paramI_[UserData::PARAMI_PLAYERINFOALL_INFOCHANGEID] = view;
        second.new_ = false;
        Paint([&](Graphics& g) { window->Draw(g); });
        std::vector<int> plain;
        for (int y = 0; y < SIZE; ++y) {
            for (int x = 0; x < SIZE; ++x) plain.push_back(At(x, y));
        }
        second.new_ = true;
        Paint([&](Graphics& g) { window->Draw(g); });
        framework::Rectangle mark(SIZE, SIZE, 0, 0);
        for (int y = 0; y < SIZE; ++y) {
            for (int x = 0; x < SIZE; ++x) {
                if (plain[static_cast<size_t>(y * SIZE + x)] == At(x, y)) continue;
                mark = {std::min(mark.left, x), std::min(mark.top, y), std::max(mark.right, x + 1),
                        std::max(mark.bottom, y + 1)};
            }
        }
        ASSERT_GT(mark.Height(), 0) << "the mark is drawn in view " << view;
        const framework::Rectangle inWindow(mark.left - corner.x, mark.top - corner.y, mark.right - corner.x,
                                            mark.bottom - corner.y);
        EXPECT_FALSE(meets(FACE, inWindow.left, inWindow.top, inWindow.Width(), inWindow.Height()))
            << "view " << view << ": the mark from (" << inWindow.left << ", " << inWindow.top << ")";
        for (const auto* drawn :
             {&framework::DrawnTexts::LastFrame(), &framework::DrawnTexts::LastFigures()}) {
            for (const framework::DrawnText& t : *drawn)
                EXPECT_FALSE(meets(mark, t.x, t.y, t.width, t.height)) << "view " << view << ": " << t.text;
        }
    }
}

// The frame of the selected row is painted once the whole screen is drawn, yet the next row's new mark, which
// hangs across the edge between the two, stands whole over it.
TEST_F(BudgetDrawing, ANewPlayersMarkStandsWholeOverTheFrameOfTheSelectedRowAbove) {
    LoadShippedPack(AppData::RSRES_RODOVOVI_DIGEST);
    // The frame's pictures, which the game loads with the view.
    framework::JarInflater controls(Require(Storage::Read(Storage::MEDIA_ASSETS, false, "system.dat")));
    GameView::Load(controls);
    udat.paramI_[UserData::PARAMI_PLAYERINFOALL_SORTID] = 0;
    // The club's members come in new.
    for (PlayerData* member : members) member->new_ = false;
    const auto window = Open(SubForm::TYPE_PLAYER_INFOALL);
    ASSERT_EQ(window->select_, 0) << "the row above is the selected one";
    // The list is wider than the screen of the test; its first column is moved onto it.
    window->x_ += 30;
    // With the view's registry open, as the frame's draw step makes it, the selected row's frame is painted
    // at its end; without, it is not.
    const auto paint = [&](bool framed) {
        GameView& view = GameView::GetInstance();
        Paint([&](Graphics& g) {
            if (framed) view.BeginTouchRegist(g);
            window->Draw(g);
            if (framed) view.EndTouchRegist(g);
        });
        return Screen();
    };
    const Pixels framed = paint(true);
    members[1]->new_ = true;
    const Pixels both = paint(true), marked = paint(false);
    members[1]->new_ = false;
    const Pixels plain = paint(false);

    int markPixels = 0, framedUnderMark = 0, covered = 0;
    for (size_t i = 0; i < plain.size(); ++i) {
        if (marked[i] == plain[i]) continue;
        ++markPixels;
        framedUnderMark += framed[i] != plain[i];
        covered += both[i] != marked[i];
    }
    ASSERT_GT(markPixels, 0) << "the mark is drawn";
    ASSERT_GT(framedUnderMark, 0) << "without the mark, the frame runs where it stands";
    EXPECT_EQ(covered, 0) << "of " << markPixels << " pixels of the mark";
}

}  // namespace
}  // namespace game
