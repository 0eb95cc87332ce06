// Numbers, meters, frames and the scene, judged by the pixels that the shipped pictures leave.
#include <array>
#include <functional>
#include <set>

#include "framework/base/graph.h"
#include "framework/base/j_system.h"
#include "framework/base/scope_exit.h"
#include "framework/graphics/graphics_scopes.h"
#include "framework/graphics/seb.h"
#include "framework/io/resource_manager.h"
#include "game/match/game_manager.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/school_point_lv_up_data.h"
#include "game/state/players/player_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/chara_anime_data.h"
#include "game/ui/game_view.h"
#include "game/ui/main_pack.h"
#include "game/ui/rodovovi_form.h"
#include "game/ui/touch_effect_manager.h"
#include "game/world/map_main.h"
#include "game/world/player.h"
#include "resources/common.h"
#include "resources/rodovovi.h"
#include "resources/rodovovi_com.h"
#include "resources/rodovovi_referee.h"
#include "tests/support/framework/gl_screen.h"
#include "tests/support/game/game_fixture.h"

namespace game {
namespace {

/// Its cells are 8 pixels wide.
constexpr int DIGITS = RESRODOVOVICOM_SEB_NUMBER05;

class Widgets : public GlScreenTest, public GameTest {
protected:
    Widgets() {
        for (const int pack : {AppData::RSRES_COM, AppData::RSRES_RODOVOVI, AppData::RSRES_RODOVOVI_COM}) {
            LoadShippedPack(pack);
        }
    }

    /// The columns that a drawing covers, the last not included.
    std::pair<int, int> Columns(const Painter& paint) {
        Paint(paint);
        return {Ink().left, Ink().right};
    }

    std::vector<int> Pixels(const Painter& paint) {
        Paint(paint);
        std::vector<int> pixels;
        for (int i = 0; i < SIZE * 40; ++i) pixels.push_back(At(i % SIZE, i / SIZE));
        return pixels;
    }
};

TEST(CommaSeparate, GroupsDigitsInThrees) {
    const std::pair<int64_t, std::string> cases[] = {{0, "0"},
                                                     {-100, "-100"},
                                                     {1000, "1,000"},
                                                     {-1234567, "-1,234,567"},
                                                     {INT64_MIN, "-9,223,372,036,854,775,808"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(AppData::CommaSeparate(value), text);
}

TEST_F(Widgets, NumbersAreAlignedByTheirAnchor) {
    const struct {
        int anchor, left;
    } cases[] = {{Graphics::ANCHOR_LEFT, 100}, {Graphics::ANCHOR_CENTER, 87}, {Graphics::ANCHOR_RIGHT, 74}};
    for (const auto& c : cases) {
        EXPECT_EQ(Columns([&](Graphics& g) { apdat.DrawNumImage(g, DIGITS, 305, 100, 10, 1, c.anchor); }),
                  std::pair(c.left, c.left + 26));
        EXPECT_EQ(
            Columns([&](Graphics& g) { apdat.DrawNumImageComma(g, DIGITS, 305, 100, 10, 1, 3, c.anchor); }),
            std::pair(c.left, c.left + 26));
    }
    EXPECT_EQ(Columns([&](Graphics& g) { apdat.DrawNumImageComma(g, DIGITS, 2000, 100, 10, 0, 3, 4); }),
              std::pair(65, 100));
}

// The separator takes no room, so what shows of it between two outlined figures must be more than a
// glint, on a light window and a dark plate alike.
TEST_F(Widgets, ACommaShowsItsFillBetweenTwoFigures) {
    constexpr int TOP = 10;
    const auto plain = Pixels([&](Graphics& g) { apdat.DrawNumImage(g, DIGITS, 1000, 100, TOP); });
    const int foot = Ink().bottom;
    const auto separated =
        Pixels([&](Graphics& g) { apdat.DrawNumImageComma(g, DIGITS, 1000, 100, TOP, 0, 0, 0); });
    const auto isBright = [](int rgb) {
        return (rgb >> 16 & 0xFF) + (rgb >> 8 & 0xFF) + (rgb & 0xFF) > 3 * 128;
    };
    int brightOnTheFigures = 0;
    for (int y = TOP; y < foot; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            const int i = y * SIZE + x;
            if (separated[i] != plain[i] && isBright(separated[i])) ++brightOnTheFigures;
        }
    }
    EXPECT_GE(brightOnTheFigures, 3);
}

// The school points, the line-up's abilities and the cheer gauge stand their figures across a meter's lower
// rim. Between the figures' first and last columns nothing of the meter may show, or "548" reads "54.8".
TEST_F(Widgets, FiguresAcrossAMetersRimHideItBetweenThem) {
    constexpr int METER_X = 20, METER_Y = 10, RIGHT_END = METER_X + 31, TOP = METER_Y + 4;
    constexpr int SLIM = RESRODOVOVICOM_SEB_NUMBER17, TINY = RESRODOVOVICOM_SEB_NUMBER15;
    const struct {
        int seb;
        int64_t value;
        bool speed;
    } cases[] = {
        {SLIM, 548, false}, {SLIM, 381, false}, {SLIM, 904, false}, {TINY, 111, false}, {SLIM, 123, true}};
    for (const auto& c : cases) {
        const Painter figures = [&](Graphics& g) {
            c.speed ? apdat.Draw_speedValueOnRim(g, RIGHT_END, TOP, c.value, c.seb, Graphics::ANCHOR_RIGHT)
                    : apdat.DrawNumImageOnRim(g, c.seb, c.value, RIGHT_END, TOP, Graphics::ANCHOR_RIGHT);
        };
        // The figures' outlines, their first and last rows, stand beside the meter as they are.
        Paint([&](Graphics& g) { apdat.DrawNumImage(g, c.seb, c.value, RIGHT_END, TOP, 0, 0); });
        const int firstRow = Ink().top + 1, endRow = Ink().bottom - 1;
        const auto alone = Pixels(figures);
        const Rectangle run = Ink();
        const auto onMeter = Pixels([&](Graphics& g) {
            UserData::Draw_meter(g, METER_X, METER_Y, UserData::METERTYPE_PLAYERSTATUS2_SHORT, 20, 3);
            figures(g);
        });
        int showing = 0;
        for (int y = firstRow; y < endRow; ++y) {
            for (int x = run.left; x < run.right; ++x)
                showing += alone[y * SIZE + x] != onMeter[y * SIZE + x];
        }
        EXPECT_EQ(showing, 0) << c.value;
    }
    Paint([&](Graphics& g) {
        EXPECT_THROW(apdat.DrawNumImageOnRim(g, RESRODOVOVICOM_SEB_NUMBER16, 5, 50, 10, 0), std::exception);
    });
}

// The cheer gauge stands on the batter's card in a match, in the top bar and in lists of rows: its figures
// keep inside the gauge's frame, whatever their number and the anchor.
TEST_F(Widgets, TheCheerGaugesFiguresStayInsideItsFrame) {
    constexpr int X = 100, Y = 10;
    // The gauge is full at the club's most points, which the school's sports level sets.
    for (const int points : {0, 100}) AddRow(apdat.schoolPointLvUpData_).needLvUpNum_ = points;
    const struct {
        int anchor, left;
    } anchors[] = {
        {Graphics::ANCHOR_LEFT, X}, {Graphics::ANCHOR_CENTER, X - 19}, {Graphics::ANCHOR_RIGHT, X - 38}};
    for (const auto& a : anchors) {
        Paint([&](Graphics& g) { UserData::Draw_meter(g, a.left, Y, UserData::METERTYPE_ASSIST, 0); });
        const Rectangle frame = Ink();
        for (const int value : {0, 7, 17, 100, 190}) {
            Paint([&](Graphics& g) {
                UserData::Draw_teamParam(g, X, Y, value, a.anchor, UserData::TEAMPARAMID_ASSIST,
                                         UserData::TEAMPARAM_DRAWTYPE_NOWVALUE);
            });
            const Rectangle drawn = Ink();
            EXPECT_GE(drawn.left, frame.left) << value;
            EXPECT_LE(drawn.right, frame.right) << value;
            EXPECT_GE(drawn.top, frame.top) << value;
            EXPECT_LE(drawn.bottom, frame.bottom) << value;
        }
    }
}

// A speed's unit stands a column clear of its figures, whose outlines would otherwise run into the k's.
TEST_F(Widgets, ASpeedsUnitStandsClearOfItsFigures) {
    constexpr int LEFT = 60, TOP = 10;
    for (const int seb : {DIGITS, RESRODOVOVICOM_SEB_NUMBER17}) {
        const int figuresEnd =
            Columns([&](Graphics& g) { apdat.DrawNumImage(g, seb, 108, LEFT, TOP); }).second;
        Paint([&](Graphics& g) { apdat.Draw_speedValue(g, LEFT, TOP, 108, seb, Graphics::ANCHOR_LEFT); });
        int inked = 0;
        for (int y = 0; y < SIZE; ++y) inked += At(figuresEnd, y) != 0;
        EXPECT_EQ(inked, 0) << seb;
        EXPECT_GT(Ink().right, figuresEnd + 1) << seb;
    }
}

// A number or a speed wider than its room takes the narrower figures of its ink, ending where it would have
// ended; one that fits, or a sheet without narrower figures, keeps its own. (Each starts with a 3, whose ink
// reaches the left of its cell in either figures.) Four figures of a ranking ran
// together in a window three wide, and a speed stood against the gain beside it.
TEST_F(Widgets, AFigureTooWideForItsRoomTakesTheNarrowerFiguresOfItsInk) {
    constexpr int SLIM = RESRODOVOVICOM_SEB_NUMBER17, SLIM_GOLD = RESRODOVOVICOM_SEB_NUMBER16,
                  RIGHT_END = 100;
    const auto speed = [&](int seb, int room) {
        return Columns([&](Graphics& g) {
            apdat.Draw_speedValue(g, RIGHT_END, 10, 314, seb, Graphics::ANCHOR_RIGHT, room);
        });
    };
    const auto ranking = [&](int seb, int room) {
        return Columns([&](Graphics& g) {
            apdat.DrawNumImageIn(g, seb, 3337, RIGHT_END, 10, Graphics::ANCHOR_RIGHT, room);
        });
    };
    const struct {
        const char* what;
        std::function<std::pair<int, int>(int, int)> draw;
        int seb, room;
        int narrowerBy;
    } cases[] = {
        {"a speed that fits", speed, SLIM, 37, 0},
        {"a speed a pixel too wide", speed, SLIM, 36, 3},
        {"a speed in figures that have no narrower ones", speed, SLIM_GOLD, 20, 0},
        {"a ranking that fits", ranking, SLIM, 24, 0},
        {"a ranking too wide", ranking, SLIM, 21, 4},
    };
    for (const auto& c : cases) {
        const auto own = c.draw(c.seb, 1000), drawn = c.draw(c.seb, c.room);
        EXPECT_EQ(drawn.second, own.second) << c.what;
        EXPECT_EQ(drawn.first - own.first, c.narrowerBy) << c.what;
    }
}

// Beside figures shorter than itself, a speed's unit stands on their foot, so that across a meter's rim it
// hangs no lower than they do; beside taller figures it keeps their top.
TEST_F(Widgets, ASpeedsUnitStandsNoLowerThanItsFigures) {
    constexpr int LEFT = 60, TOP = 20;
    const struct {
        int seb;
        bool shorter;
    } cases[] = {{DIGITS, false}, {RESRODOVOVICOM_SEB_NUMBER17, true}, {RESRODOVOVICOM_SEB_NUMBER15, true}};
    for (const auto& c : cases) {
        Paint([&](Graphics& g) { apdat.DrawNumImage(g, c.seb, 108, LEFT, TOP); });
        const Rectangle figures = Ink();
        Paint([&](Graphics& g) { apdat.Draw_speedValue(g, LEFT, TOP, 108, c.seb, Graphics::ANCHOR_LEFT); });
        const Rectangle whole = Ink();
        if (c.shorter) {
            EXPECT_EQ(whole.bottom, figures.bottom) << c.seb;
            EXPECT_LT(whole.top, figures.top) << c.seb;
        } else {
            EXPECT_LE(whole.bottom, figures.bottom) << c.seb;
            EXPECT_EQ(whole.top, figures.top) << c.seb;
        }
    }
}

TEST_F(Widgets, AnAreaNameStaysInsideItsPlate) {
    constexpr int LEFT = 100, PLATE_WIDTH = 28, HOKKAIDO = 0, KINKI = 5;
    for (const int area : {HOKKAIDO, KINKI}) {
        Paint([&](Graphics& g) { SubForm::Draw_icon(g, LEFT, 10, SubForm::ICON_AREASTR, area); });
        const Rectangle letters =
            InkWhere([](int rgb) { return (rgb >> 16 & 0xFF) + (rgb >> 8 & 0xFF) + (rgb & 0xFF) > 3 * 200; });
        // Clear of the plate's border on either side.
        EXPECT_GE(letters.left, LEFT + 2) << area;
        EXPECT_LE(letters.right, LEFT + PLATE_WIDTH - 2) << area;
    }
}

TEST_F(Widgets, ADebtIsDrawnWithItsMinusSign) {
    const auto withSignByHand =
        Pixels([&](Graphics& g) { apdat.DrawNumImage(g, DIGITS, "?", 250, "", 59, 10, 0, 1); });
    EXPECT_EQ(Pixels([&](Graphics& g) { apdat.DrawNumImage(g, DIGITS, -250, 59, 10); }), withSignByHand);
    EXPECT_EQ(Pixels([&](Graphics& g) { apdat.DrawNumImageComma(g, DIGITS, -250, 59, 10, 0, 0, 1); }),
              withSignByHand);
    EXPECT_EQ(Columns([&](Graphics& g) {
                  apdat.Draw_money(g, 100, 10, -250, DIGITS, Graphics::ANCHOR_RIGHT);
              }).first,
              59);
}

// A cheering figure holds each pose for four counts, in the order of its cheer, over again. The short cheer:
// the girl 0, 4, 5, 4, 5, 4, 5, 4 and the boy 0, 1, 2, 1, 2, 1, 2, 1; the long one, drawn unless another is
// given: the girl 0, 1, 0, 1, 0, 2, 3, 4, 3, 4, 3, 4, 5, 4, 5, 4, 5, 2 and the boy as in the short one. The
// girl and the boy are figures of their own.
TEST_F(Widgets, ACheeringFigureTakesThePosesOfItsCheerInTurn) {
    const auto picture = [&](const Painter& paint) {
        Paint(paint);
        std::vector<int> pixels;
        for (int i = 0; i < SIZE * SIZE; ++i) pixels.push_back(At(i % SIZE, i / SIZE));
        return pixels;
    };
    const auto pose = [&](int charaId, int sebF) {
        return picture([&](Graphics& g) { UserData::Draw_cheerAnimeSebF(g, 120, 120, charaId, 0, sebF); });
    };
    const auto shortCheer = [](Graphics& g, int charaId, int count) {
        UserData::Draw_cheerAnime(g, 120, 120, charaId, 0, count, UserData::CHEER_ANIME_SEBF2);
    };
    const auto longCheer = [](Graphics& g, int charaId, int count) {
        UserData::Draw_cheerAnime(g, 120, 120, charaId, 0, count);
    };
    const struct {
        void (*draw)(Graphics&, int, int);
        int charaId;
        std::vector<int> poses;
    } cases[] = {
        {shortCheer, UserData::CHEER_CHARAID_WOMAN, {0, 4, 5, 4, 5, 4, 5, 4}},
        {shortCheer, UserData::CHEER_CHARAID_MAN, {0, 1, 2, 1, 2, 1, 2, 1}},
        {longCheer, UserData::CHEER_CHARAID_WOMAN, {0, 1, 0, 1, 0, 2, 3, 4, 3, 4, 3, 4, 5, 4, 5, 4, 5, 2}},
        {longCheer, UserData::CHEER_CHARAID_MAN, {0, 1, 2, 1, 2, 1, 2, 1}}};
    for (const auto& c : cases) {
        const int length = static_cast<int>(c.poses.size());
        // The first and the last count of every pose, and the first of the next round.
        for (int count = 0; count <= 4 * length; count += count % 4 == 0 ? 3 : 1) {
            EXPECT_EQ(picture([&](Graphics& g) { c.draw(g, c.charaId, count); }),
                      pose(c.charaId, c.poses[count / 4 % length]))
                << c.charaId << " at " << count << " of " << length;
        }
    }
    EXPECT_NE(pose(0, 0), pose(1, 0)) << "the girl is 0 and the boy 1";
    EXPECT_NE(pose(UserData::CHEER_CHARAID_WOMAN, 0), pose(UserData::CHEER_CHARAID_MAN, 0));
}

// The coach's motion picks its family of animation rows by the table of motions; only a family drawn by
// direction is turned to the facing asked for, and only the carry on the shoulder has no shadow.
TEST_F(Widgets, TheCoachTakesTheRowOfHisMotionTurnedOnlyWhereItHasDirections) {
    StartShippedGame(0);
    LoadFigurePacks();
    UserData& udat = UserData::GetInstance();
    constexpr int X = 120, Y = 36, FACING = Player::DIRECT_DOWN_LEFT;
    const struct {
        int seb, family;
        bool turns, shadow;
    } motions[] = {
        {Player::SEB_CHARA_RUN, CharaAnimeData::CHARAANIME_OFFSETID_01_RUN, true, true},
        {Player::SEB_CHARA_CARRYSMB_ONSHOULDER, CharaAnimeData::CHARAANIME_OFFSETID_04_CARRY_SHOULDER, false,
         false},
        {Player::SEB_CHARA_CHEER, CharaAnimeData::CHARAANIME_OFFSETID_05_CHEER, true, true},
        {Player::SEB_CHARA_CRY, CharaAnimeData::CHARAANIME_OFFSETID_10_CRY, true, true},
        {Player::SEB_CHARA_APPLAUSE, CharaAnimeData::CHARAANIME_OFFSETID_21_APPLAUSE, true, true},
        {Player::SEB_CHARA_TEACH, CharaAnimeData::CHARAANIME_OFFSETID_22_TEACH, false, true},
        {Player::SEB_CHARA_WALK, CharaAnimeData::CHARAANIME_OFFSETID_00_WALK, true, true},
    };
    for (const auto& m : motions) {
        const int first = Require(CharaAnimeData::Get_charaAnimeData(m.family)).id_;
        const CharaAnimeData& row = apdat.charaAnimeData_[first + (m.turns ? FACING : 0)];
        const auto byHand = Pixels([&](Graphics& g) {
            if (m.shadow) Player::Draw_shadow(g, X, Y);
            Player::Set_passerParam(udat.Get_coach_bodyImg(), udat.Get_coach_faceImgDataId());
            Player::Draw_subWindow(g, X, Y, row, 0, Require(PlayerData::data_passerData), 0);
        });
        EXPECT_EQ(Pixels([&](Graphics& g) { udat.Draw_teacher(g, X, Y, FACING, m.seb, 0, 0); }), byHand)
            << m.seb;
    }
}

// A head count is drawn in the sheet that its caller names, or in the eighth sheet of figures when it names
// none.
TEST_F(Widgets, AHeadCountTakesTheNamedSheetOfFiguresOrTheEighth) {
    constexpr int X = 200, Y = 10, COUNT = 4321;
    const struct {
        std::vector<int> sheets;
        int drawn;
    } cases[] = {{{}, RESRODOVOVICOM_SEB_NUMBER08},
                 {{RESRODOVOVICOM_SEB_NUMBER05}, RESRODOVOVICOM_SEB_NUMBER05}};
    for (const auto& c : cases) {
        const Span<int> sheets(c.sheets.data(), static_cast<int>(c.sheets.size()));
        const auto byHand = Pixels(
            [&](Graphics& g) { apdat.Draw_humanNum(g, X, Y, COUNT, c.drawn, Graphics::ANCHOR_RIGHT); });
        for (const int param : {UserData::TEAMPARAMID_STUDENT, UserData::TEAMPARAMID_FAN}) {
            EXPECT_EQ(Pixels([&](Graphics& g) {
                          UserData::Draw_teamParam(g, X, Y, COUNT, Graphics::ANCHOR_RIGHT, param,
                                                   UserData::TEAMPARAM_DRAWTYPE_NOWVALUE, sheets);
                      }),
                      byHand)
                << param << " in " << c.drawn;
        }
    }
    EXPECT_NE(Pixels([&](Graphics& g) {
                  apdat.Draw_humanNum(g, X, Y, COUNT, RESRODOVOVICOM_SEB_NUMBER08, Graphics::ANCHOR_RIGHT);
              }),
              Pixels([&](Graphics& g) {
                  apdat.Draw_humanNum(g, X, Y, COUNT, RESRODOVOVICOM_SEB_NUMBER05, Graphics::ANCHOR_RIGHT);
              }));
}

// The light border swings between orange (255, 187, 0) and yellow (255, 255, 0), reaching both; the dashes
// run in (255, 239, 2), (255, 246, 119) and (255, 251, 191).
TEST_F(Widgets, MovingBordersShowTheirOwnColours) {
    UserData club;
    const auto colours = [&](const Painter& paint) {
        Paint(paint);
        std::set<int> seen;
        for (int y = 0; y < 13; ++y) {
            for (int x = 0; x < 21; ++x) {
                if (At(x, y) != 0) seen.insert(At(x, y));
            }
        }
        return seen;
    };
    const std::set<int> light = colours([&](Graphics& g) { club.Draw_lightRect(g, 0, 0, 21, 13, 7, 3); });
    std::set<int> greens;
    for (const int rgb : light) {
        EXPECT_EQ(rgb & 0xFF00FF, 0xFF0000) << std::hex << rgb;
        greens.insert(rgb >> 8 & 0xFF);
    }
    EXPECT_EQ(*greens.begin(), 187);
    EXPECT_EQ(*greens.rbegin(), 255);
    EXPECT_EQ(colours([&](Graphics& g) { club.Draw_colorRect(g, 0, 0, 7, 20, 12); }),
              (std::set<int>{0xFFEF02, 0xFFF677, 0xFFFBBF}));
}

TEST_F(Widgets, TheMarkOfWhatCostsNothingIsAWordNotTheMinusSign) {
    const auto frame = [&](int number) {
        return Columns(
            [&](Graphics& g) { Require(apdat.resRodovoviCom_).DrawSeb(g, 100, 10, DIGITS, number); });
    };
    const auto [freeLeft, freeRight] = frame(AppData::NUMFRAME_FREE);
    const auto [minusLeft, minusRight] = frame(AppData::NUMFRAME_MINUS);
    EXPECT_GT(freeRight - freeLeft, 2 * (minusRight - minusLeft));
}

// Japanese counts the whole innings and then the thirds; English writes its word after the whole figure,
// in no more room.
TEST_F(Widgets, TheInningsCounterEndsTheFigureOnlyInEnglish) {
    constexpr int LIST_DIGITS = RESRODOVOVICOM_SEB_NUMBER08, MARK_COLUMNS = 8;
    const struct {
        int language;
        bool endsAlike;
    } cases[] = {{Language::ENGLISH, true}, {Language::JAPANESE, false}};
    std::vector<int> rights;
    for (const auto& c : cases) {
        const LanguageScope language(c.language);
        LoadShippedPack(AppData::RSRES_RODOVOVI_COM);
        const auto lastColumns = [&](int outs) {
            Paint([&](Graphics& g) { apdat.Draw_inningsPitched(g, 100, 10, outs, LIST_DIGITS); });
            const int right = Ink().right;
            std::vector<int> pixels;
            for (int x = right - MARK_COLUMNS; x < right; ++x) {
                for (int y = 0; y < 40; ++y) pixels.push_back(At(x, y));
            }
            return pixels;
        };
        const auto whole = lastColumns(3), withAThird = lastColumns(4);
        rights.push_back(Ink().right);
        EXPECT_EQ(whole == withAThird, c.endsAlike) << c.language;
    }
    EXPECT_LE(rights[0], rights[1]);
}

TEST_F(Widgets, AMeterFillsInProportionAndNeverBeyondItsEnds) {
    const struct {
        int type, value;
        Point size;
    } cases[] = {{UserData::METERTYPE_PLAYERSTATUS, -1, {0, 0}},
                 {UserData::METERTYPE_PLAYERSTATUS, 150, {30, 6}},
                 {UserData::METERTYPE_PLAYERSTATUS2, 1, {1, 6}},
                 {UserData::METERTYPE_PITCHERPHYSICAL, 35, {10, 7}},
                 {UserData::METERTYPE_PITCHERPHYSICAL, 99, {10, 20}},
                 {UserData::METERTYPE_PITCHERPHYSICAL, 100, {10, 21}},
                 {UserData::METERTYPE_PLAYER_TRAINING_SHORT, 1, {1, 6}},
                 {UserData::METERTYPE_PLAYER_TRAINING_SHORT, 100, {39, 6}},
                 {UserData::METERTYPE_ASSISTBAR, 500, {82, 11}},
                 {UserData::METERTYPE_TRAINING_UP, 2, {6, 5}},
                 {UserData::METERTYPE_TRAINING_UP, 6, {0, 0}},
                 {UserData::METERTYPE_STUDY_LONG, 75, {37, 3}}};
    for (const auto& c : cases) {
        const auto empty = Pixels([&](Graphics& g) { UserData::Draw_meter(g, 5, 5, c.type, 0); });
        const auto filled = Pixels([&](Graphics& g) { UserData::Draw_meter(g, 5, 5, c.type, c.value); });
        std::set<int> columns, rows;
        for (size_t i = 0; i < empty.size(); ++i) {
            if (empty[i] == filled[i]) continue;
            columns.insert(i % SIZE);
            rows.insert(i / SIZE);
        }
        EXPECT_EQ(std::ssize(columns), c.size.x) << "style " << c.type << " at " << c.value;
        EXPECT_EQ(std::ssize(rows), c.size.y) << "style " << c.type << " at " << c.value;
    }
}

// The small parameter meters share one sheet: the frame at its top left, the red fill from its row 6 and the
// blue one from its row 10, each 21 long when full and set a pixel in.
TEST_F(Widgets, TheRedAndBlueParameterMetersFillFromTheirOwnRowsOfTheSheet) {
    constexpr int X = 5, Y = 5;
    const struct {
        int type, fillRow;
    } cases[] = {{UserData::METERTYPE_PLAYERPARAM_RED, 6}, {UserData::METERTYPE_PLAYERPARAM_BLUE, 10}};
    for (const auto& c : cases) {
        Image* sheet = apdat.resRodovovi_->GetImage(RESRODOVOVI_IMG_METER_PARAM_MINI);
        const auto expected = Pixels([&](Graphics& g) {
            g.DrawImage(sheet, X, Y, 0, 0, 23, 6);
            g.DrawImage(sheet, X + 1, Y + 1, 1, c.fillRow, 21, 4);
        });
        EXPECT_EQ(Pixels([&](Graphics& g) { UserData::Draw_meter(g, X, Y, c.type, 100); }), expected)
            << "style " << c.type;
    }
}

// Each style, by where its empty frame and its fill lie (from the origin) and, for the plain fills, their
// colour.
TEST_F(Widgets, EachMeterStyleFillsItsOwnPlace) {
    constexpr int X = 5, Y = 5, PICTURE = -1, NOT_ORANGE = -2, ORANGE = 0xFFA000;
    using Box = std::array<int, 4>;  // left, top, width, height
    // The cheer gauge is full at the club's most points: 100 at the first sports level.
    for (const int points : {0, 100}) AddRow(apdat.schoolPointLvUpData_).needLvUpNum_ = points;
    // Most are drawn at 99, where a fill one pixel longer or shorter than its own would show.
    const struct {
        int type, value;
        Box frame, fill;
        int rgb;
    } cases[] = {{UserData::METERTYPE_PLAYERSTATUS, 99, {0, 0, 34, 10}, {2, 2, 29, 6}, PICTURE},
                 {UserData::METERTYPE_PLAYERSTATUS2, 100, {0, 0, 44, 12}, {3, 3, 37, 6}, PICTURE},
                 {UserData::METERTYPE_PLAYERSTATUS2_SHORT, 100, {0, 0, 35, 12}, {3, 3, 29, 6}, PICTURE},
                 {UserData::METERTYPE_PITCHERPHYSICAL, 50, {0, 0, 14, 27}, {2, 15, 10, 10}, PICTURE},
                 {UserData::METERTYPE_PITCHERPHYSICAL, 35, {0, 0, 14, 27}, {2, 18, 10, 7}, ORANGE},
                 {UserData::METERTYPE_PITCHERPHYSICAL, 36, {0, 0, 14, 27}, {2, 18, 10, 7}, NOT_ORANGE},
                 {UserData::METERTYPE_PHYSICAL_MINI, 50, {0, 0, 10, 15}, {2, 8, 6, 5}, PICTURE},
                 {UserData::METERTYPE_PHYSICAL_MINI, 35, {0, 0, 10, 15}, {2, 10, 6, 3}, ORANGE},
                 {UserData::METERTYPE_PHYSICAL_MINI, 36, {0, 0, 10, 15}, {2, 10, 6, 3}, NOT_ORANGE},
                 {UserData::METERTYPE_PLAYERPARAM_RED, 99, {0, 0, 23, 6}, {1, 1, 20, 4}, PICTURE},
                 {UserData::METERTYPE_PLAYERPARAM_BLUE, 99, {0, 0, 23, 6}, {1, 1, 20, 4}, PICTURE},
                 {UserData::METERTYPE_PLAYER_TRAINING, 99, {0, 0, 50, 8}, {1, 1, 47, 6}, PICTURE},
                 {UserData::METERTYPE_PLAYER_TRAINING_SHORT, 99, {0, 0, 41, 8}, {1, 1, 38, 6}, PICTURE},
                 {UserData::METERTYPE_DORMITORY_BLUE, 3, {0, 0, 31, 7}, {1, 1, 17, 5}, PICTURE},
                 {UserData::METERTYPE_DORMITORY_YELLOW, 3, {0, 0, 31, 7}, {1, 1, 17, 5}, PICTURE},
                 {UserData::METERTYPE_ENERGY, 99, {0, 0, 38, 7}, {1, 1, 34, 4}, PICTURE},
                 {UserData::METERTYPE_ASSISTBAR, 999, {0, 0, 166, 13}, {1, 1, 163, 11}, PICTURE},
                 {UserData::METERTYPE_STATUSPOSITION_LV, 99, {0, 0, 44, 4}, {1, 1, 41, 2}, 0x5CFF07},
                 {UserData::METERTYPE_ASSIST, 50, {0, 0, 36, 10}, {12, 3, 10, 5}, PICTURE},
                 {UserData::METERTYPE_ASSIST, 100, {0, 0, 36, 10}, {12, 3, 22, 5}, PICTURE},
                 {UserData::METERTYPE_ASSIST_NONMEGAPHONE, 98, {5, 1, 26, 9}, {7, 3, 20, 5}, PICTURE},
                 {UserData::METERTYPE_ASSIST_NONMEGAPHONE, 100, {5, 1, 26, 9}, {7, 3, 22, 10}, PICTURE},
                 {UserData::METERTYPE_TRAINING_LV, 99, {1, 1, 17, 1}, {1, 1, 16, 1}, 0x00FFFF},
                 {UserData::METERTYPE_TRAINING_UP, 5, {0, 0, 19, 11}, {0, 0, 19, 11}, PICTURE},
                 {UserData::METERTYPE_SCHOOLACTIVITY, 99, {0, 0, 120, 9}, {2, 2, 114, 5}, PICTURE},
                 {UserData::METERTYPE_SPONSOR_LV, 99, {0, 0, 0, 0}, {0, 0, 27, 1}, 0x0278FF},
                 {UserData::METERTYPE_STUDY, 99, {0, 0, 29, 7}, {2, 2, 24, 3}, PICTURE},
                 {UserData::METERTYPE_STUDY_RED, 99, {0, 0, 29, 7}, {2, 2, 24, 3}, 0xFF9102},
                 {UserData::METERTYPE_STUDY_LONG, 99, {0, 0, 54, 7}, {2, 2, 49, 3}, PICTURE},
                 {UserData::METERTYPE_SCHOOL_GETEXP, 99, {0, 0, 29, 7}, {2, 2, 24, 3}, PICTURE},
                 {UserData::METERTYPE_SCHOOL_POINT, 99, {0, 0, 21, 6}, {2, 2, 17, 2}, PICTURE}};
    for (const auto& c : cases) {
        const auto empty = Pixels([&](Graphics& g) { UserData::Draw_meter(g, X, Y, c.type, 0); });
        const Rectangle frame = Ink();
        // A black outline does not show on the black screen.
        const Box frameBox =
            frame.Width() > 0 ? Box{frame.left - X, frame.top - Y, frame.Width(), frame.Height()} : Box{};
        EXPECT_EQ(frameBox, c.frame) << "style " << c.type;
        const auto filled = Pixels([&](Graphics& g) { UserData::Draw_meter(g, X, Y, c.type, c.value); });
        int left = SIZE, top = SIZE, right = 0, bottom = 0;
        for (int i = 0; i < std::ssize(empty); ++i) {
            if (empty[i] == filled[i]) continue;
            left = std::min(left, i % SIZE), right = std::max(right, i % SIZE + 1);
            top = std::min(top, i / SIZE), bottom = std::max(bottom, i / SIZE + 1);
        }
        EXPECT_EQ((Box{left - X, top - Y, right - left, bottom - top}), c.fill)
            << "style " << c.type << " at " << c.value;
        if (c.rgb >= 0) {
            EXPECT_TRUE(Shows(X + c.fill[0], Y + c.fill[1], c.rgb)) << "style " << c.type;
        }
        if (c.rgb == NOT_ORANGE) {
            EXPECT_FALSE(Shows(X + c.fill[0], Y + c.fill[1], ORANGE)) << "style " << c.type;
        }
        // The red study meter's lowest row is darker.
        if (c.type == UserData::METERTYPE_STUDY_RED) {
            EXPECT_TRUE(Shows(X + 2, Y + 4, 0xC16F02));
        }
    }
}

// The styles drawn without a picture, pixel by pixel on a white ground at half their value: the outline (O),
// the empty inside (E) and the fill (F), each in its own colour.
TEST_F(Widgets, APlainMeterShowsItsOutlineItsInsideAndItsFillInTheirOwnColours) {
    constexpr int X = 5, Y = 5;
    const auto row = [](std::initializer_list<std::pair<int, char>> runs) {
        std::string text = "W";
        for (const auto& [count, letter] : runs) text += std::string(count, letter);
        return text + "W";
    };
    const struct {
        int type, outline, inside, fill;
        std::vector<std::string> rows;
    } cases[] = {
        {UserData::METERTYPE_STATUSPOSITION_LV,
         0x424242,
         0x020102,
         0x5CFF07,
         {row({{44, 'O'}}), row({{1, 'O'}, {21, 'F'}, {21, 'E'}, {1, 'O'}}),
          row({{1, 'O'}, {21, 'F'}, {21, 'E'}, {1, 'O'}}), row({{44, 'O'}})}},
        {UserData::METERTYPE_TRAINING_LV,
         0x000000,
         0xACAEB3,
         0x00FFFF,
         {row({{19, 'O'}}), row({{1, 'O'}, {8, 'F'}, {9, 'E'}, {1, 'O'}}), row({{19, 'O'}})}},
        {UserData::METERTYPE_SPONSOR_LV,
         0x000000,
         -1,
         0x0278FF,
         {row({{14, 'F'}, {14, 'O'}}), row({{28, 'O'}})}},
    };
    for (const auto& c : cases) {
        Paint([&](Graphics& g) {
            apdat.FillRect(g, 0, 0, SIZE, SIZE, Graphics::WHITE);
            UserData::Draw_meter(g, X, Y, c.type, 50);
        });
        const int width = static_cast<int>(c.rows[0].size());
        std::vector<std::string> rows;
        for (int y = Y - 1; y <= Y + static_cast<int>(c.rows.size()); ++y) {
            std::string letters;
            for (int x = X - 1; x < X - 1 + width; ++x) {
                const int rgb = At(x, y);
                letters += rgb == 0xFFFFFF    ? 'W'
                           : rgb == c.outline ? 'O'
                           : rgb == c.inside  ? 'E'
                           : rgb == c.fill    ? 'F'
                                              : '?';
            }
            rows.push_back(letters);
        }
        std::vector<std::string> expected{std::string(width, 'W')};
        expected.insert(expected.end(), c.rows.begin(), c.rows.end());
        expected.push_back(std::string(width, 'W'));
        EXPECT_EQ(rows, expected) << "style " << c.type;
    }
}

// The styles that cut their frame and fill from one picture show exactly the parts that are theirs: the frame
// from the picture's corner and, set in by the rim, the fill's share of its strip.
TEST_F(Widgets, AFramedMeterShowsItsOwnPartsOfItsPicture) {
    constexpr int X = 5, Y = 5;
    const struct {
        int type, value, image;
        Point frame;
        AppData::Slice fill;
        int rim;
    } cases[] = {
        {UserData::METERTYPE_PLAYERSTATUS, 99, RESRODOVOVI_IMG_METER_STATUS, {34, 10}, {2, 10, 29, 6}, 2},
        {UserData::METERTYPE_PLAYERPARAM_RED,
         99,
         RESRODOVOVI_IMG_METER_PARAM_MINI,
         {23, 6},
         {1, 6, 20, 4},
         1},
        {UserData::METERTYPE_PLAYERPARAM_BLUE,
         99,
         RESRODOVOVI_IMG_METER_PARAM_MINI,
         {23, 6},
         {1, 10, 20, 4},
         1},
        {UserData::METERTYPE_ENERGY, 99, RESRODOVOVI_IMG_METER_ENERGY, {38, 7}, {1, 7, 34, 4}, 1},
        {UserData::METERTYPE_ASSISTBAR, 999, RESRODOVOVI_IMG_METER_ASSISTBAR, {166, 13}, {1, 13, 163, 11}, 1},
        {UserData::METERTYPE_SCHOOLACTIVITY, 99, RESRODOVOVI_IMG_METER_ACTIVITY, {120, 9}, {0, 9, 114, 5}, 2},
        {UserData::METERTYPE_STUDY, 99, RESRODOVOVI_IMG_METER_STUDY, {29, 7}, {0, 7, 24, 3}, 2},
        {UserData::METERTYPE_SCHOOL_POINT, 99, RESRODOVOVI_IMG_METER_SCHOOL_POINT, {21, 6}, {1, 6, 17, 2}, 2},
    };
    for (const auto& c : cases) {
        const auto drawn = Pixels([&](Graphics& g) { UserData::Draw_meter(g, X, Y, c.type, c.value); });
        const auto expected = Pixels([&](Graphics& g) {
            g.DrawImage(MainImage(c.image), X, Y, 0, 0, c.frame.x, c.frame.y);
            g.DrawImage(MainImage(c.image), X + c.rim, Y + c.rim, c.fill.sx, c.fill.sy, c.fill.sw, c.fill.sh);
        });
        EXPECT_EQ(drawn, expected) << "style " << c.type;
    }
}

// The other styles drawn from pictures, pixel by pixel against the pieces that the meter table gives them:
// each piece a part of a picture at its place, or a part stretched to a width with a cap kept at each end.
TEST_F(Widgets, AMeterShowsExactlyThePiecesOfItsPicturesThatItsRowGives) {
    constexpr int X = 5, Y = 5, WHOLE = -1;
    using Slice = AppData::Slice;
    struct Piece {
        int image;
        Point at;
        Slice part;     // {WHOLE} for the whole picture
        int width = 0;  // stretched to this width, keeping the first and last `cap` columns
        int cap = 0;
    };
    const auto whole = [&](int image, Point at = {}) { return Piece{image, at, {WHOLE}}; };
    const int eased = Graph::Easing(0, 37, 100, 50, 20);
    // Where the curve's edging of 20 gives a pixel less than one of 21 would.
    const int easedAt45 = Graph::Easing(0, 37, 100, 45, 20);
    const struct {
        int type, value, row;
        std::vector<Piece> pieces;
    } cases[] = {
        {UserData::METERTYPE_PITCHERPHYSICAL,
         50,
         0,
         {{RESRODOVOVI_IMG_METER_PHYSICAL, {0, 0}, {0, 0, 14, 27}},
          {RESRODOVOVI_IMG_METER_PHYSICAL, {2, 4}, {16, 4, 10, 21}},
          {RESRODOVOVI_IMG_METER_PHYSICAL, {2, 25 - 10}, {30, 25 - 10, 10, 10}}}},
        // One short of full is a pixel short of the top.
        {UserData::METERTYPE_PITCHERPHYSICAL,
         98,
         0,
         {{RESRODOVOVI_IMG_METER_PHYSICAL, {0, 0}, {0, 0, 14, 27}},
          {RESRODOVOVI_IMG_METER_PHYSICAL, {2, 4}, {16, 4, 10, 21}},
          {RESRODOVOVI_IMG_METER_PHYSICAL, {2, 25 - 19}, {30, 25 - 19, 10, 19}}}},
        {UserData::METERTYPE_PHYSICAL_MINI,
         50,
         0,
         {{RESRODOVOVI_IMG_METER_PHYSICAL_MINI, {0, 0}, {0, 0, 10, 15}},
          {RESRODOVOVI_IMG_METER_PHYSICAL_MINI, {2, 13 - 5}, {12, 5, 6, 5}}}},
        {UserData::METERTYPE_PHYSICAL_MINI,
         98,
         0,
         {{RESRODOVOVI_IMG_METER_PHYSICAL_MINI, {0, 0}, {0, 0, 10, 15}},
          {RESRODOVOVI_IMG_METER_PHYSICAL_MINI, {2, 13 - 9}, {12, 5, 6, 9}}}},
        {UserData::METERTYPE_TRAINING_UP,
         1,
         0,
         {{RESRODOVOVI_IMG_METER_TRAINING_UP, {0, 0}, {0, 11, 19, 11}},
          {RESRODOVOVI_IMG_METER_TRAINING_UP, {0, 0}, {0, 0, 3, 11}}}},
        {UserData::METERTYPE_SCHOOL_GETEXP,
         99,
         1,
         {whole(RESRODOVOVI_IMG_METER_EXP_FRAME), {RESRODOVOVI_IMG_METER_EXP_FILL, {2, 2}, {0, 3, 24, 3}}}},
        {UserData::METERTYPE_TRAINING_UP,
         3,
         0,
         {{RESRODOVOVI_IMG_METER_TRAINING_UP, {0, 0}, {0, 11, 19, 11}},
          {RESRODOVOVI_IMG_METER_TRAINING_UP, {0, 0}, {0, 0, 11, 11}}}},
        {UserData::METERTYPE_ASSIST_NONMEGAPHONE,
         50,
         0,
         {whole(RESRODOVOVI_IMG_METER_ASSIST_PLAIN_FRAME),
          {RESRODOVOVI_IMG_METER_ASSIST_FILL, {7, 3}, {0, 5, 50 * 21 / 99, 5}}}},
        {UserData::METERTYPE_ASSIST_NONMEGAPHONE,
         100,
         0,
         {whole(RESRODOVOVI_IMG_METER_ASSIST_PLAIN_FRAME),
          {RESRODOVOVI_IMG_METER_ASSIST_FILL, {7, 3}, {0, 0, 22, 5}},
          whole(RESRODOVOVI_IMG_METER_ASSIST_MAX, {10, 6})}},
        {UserData::METERTYPE_PLAYERSTATUS2,
         50,
         1,
         {whole(RESRODOVOVI_IMG_METER_PARAM_FRAME),
          {RESRODOVOVI_IMG_METER_PARAM_FILL, {3, 3}, {0, 6, eased, 6}}}},
        {UserData::METERTYPE_PLAYERSTATUS2,
         45,
         0,
         {whole(RESRODOVOVI_IMG_METER_PARAM_FRAME),
          {RESRODOVOVI_IMG_METER_PARAM_FILL, {3, 3}, {0, 0, easedAt45, 6}}}},
        {UserData::METERTYPE_STUDY_LONG,
         50,
         0,
         {{RESRODOVOVI_IMG_METER_STUDY, {0, 0}, {0, 0, 29, 7}, 54, 2},
          {RESRODOVOVI_IMG_METER_STUDY, {2, 2}, {0, 7, 25, 3}, 25, 1}}},
        {UserData::METERTYPE_PLAYER_TRAINING,
         50,
         1,
         {whole(RESRODOVOVI_IMG_METER_TRAINING_FRAME),
          {RESRODOVOVI_IMG_METER_PARAM_FILL, {1, 1}, {0, 6, 37, 6}, 24, 1}}},
    };
    for (const auto& c : cases) {
        const auto drawn =
            Pixels([&](Graphics& g) { UserData::Draw_meter(g, X, Y, c.type, c.value, c.row); });
        const auto expected = Pixels([&](Graphics& g) {
            for (const Piece& piece : c.pieces) {
                Image* image = MainImage(piece.image);
                const Point at{X + piece.at.x, Y + piece.at.y};
                const Slice& p = piece.part;
                if (p.sx == WHOLE) {
                    g.DrawImage(image, at.x, at.y);
                } else if (piece.width == 0) {
                    g.DrawImage(image, at.x, at.y, p.sx, p.sy, p.sw, p.sh);
                } else {
                    apdat.Draw_extendImg_yoko(g, image, at.x, at.y, piece.width, p.sh,
                                              {p.sx, p.sy, piece.cap, p.sh},
                                              {p.sx + piece.cap, p.sy, p.sw - 2 * piece.cap, p.sh},
                                              {p.sx + p.sw - piece.cap, p.sy, piece.cap, p.sh});
                }
            }
        });
        EXPECT_EQ(drawn, expected) << "style " << c.type << " at " << c.value;
    }
}

// The two colours of a pair of styles, and the rows of the styles that take one, are each their own picture.
TEST_F(Widgets, MeterRowsAndPairedStylesDrawApart) {
    const struct {
        int type, row, otherType, otherRow;
    } cases[] = {{UserData::METERTYPE_PLAYERPARAM_RED, 0, UserData::METERTYPE_PLAYERPARAM_BLUE, 0},
                 {UserData::METERTYPE_DORMITORY_BLUE, 0, UserData::METERTYPE_DORMITORY_YELLOW, 0},
                 {UserData::METERTYPE_PLAYERSTATUS2, 0, UserData::METERTYPE_PLAYERSTATUS2, 1},
                 {UserData::METERTYPE_PLAYERSTATUS2_SHORT, 0, UserData::METERTYPE_PLAYERSTATUS2_SHORT, 1},
                 {UserData::METERTYPE_PLAYER_TRAINING, 0, UserData::METERTYPE_PLAYER_TRAINING, 1},
                 {UserData::METERTYPE_PLAYER_TRAINING_SHORT, 0, UserData::METERTYPE_PLAYER_TRAINING_SHORT, 1},
                 {UserData::METERTYPE_SCHOOL_GETEXP, 0, UserData::METERTYPE_SCHOOL_GETEXP, 1},
                 {UserData::METERTYPE_SCHOOL_POINT, 0, UserData::METERTYPE_SCHOOL_POINT, 1}};
    for (const auto& c : cases) {
        const auto one = Pixels([&](Graphics& g) { UserData::Draw_meter(g, 5, 5, c.type, 50, c.row); });
        const auto other =
            Pixels([&](Graphics& g) { UserData::Draw_meter(g, 5, 5, c.otherType, 50, c.otherRow); });
        EXPECT_NE(one, other) << "style " << c.type << " row " << c.row;
    }
}

TEST_F(Widgets, StretchingRepeatsTheMiddleAndCutsItsLastPiece) {
    const auto skin = Picture({"RGBW", "WBGR", "BBRR", "GGWW"});
    Paint([&](Graphics& g) {
        apdat.Draw_extendImg_tateYoko(g, skin, 0, 0, 5, 5, {0, 0, 1, 0}, {1, 0, 2, 0}, {3, 0, 1, 0},
                                      {0, 0, 0, 1}, {0, 1, 0, 2}, {0, 3, 0, 1});
    });
    EXPECT_EQ(Letters(6, 6),
              (std::vector<std::string>{"RGBGW.", "WBGBR.", "BBRBR.", "WBGBR.", "GGWGW.", "......"}));
}

TEST_F(Widgets, AWindowIsCentredBelowTheTopBarUnlessItIsTooTall) {
    const struct {
        int width, height;
        bool chHeight;
        int top;
    } cases[] = {{180, 216, true, 23}, {240, 217, true, 12}, {200, 217, false, 23}};
    for (const auto& c : cases) {
        Paint([&](Graphics& g) { apdat.DrawWindow(g, c.width, c.height, 0, "設定", 0, c.chHeight); });
        EXPECT_EQ(Ink(), Rectangle(120 - c.width / 2, c.top, 120 + c.width / 2, c.top + c.height));
    }
}

TEST_F(Widgets, AScrolledToTheEndThumbEndsWithItsTrackHoweverLongTheList) {
    // A track from y 59 to 158 over a list of 98 rows from y 60, four entries shown. The longest thumb
    // reaches one pixel past the track's foot.
    constexpr int FOOT = 59 + 100 + 1;
    for (const int entries : {10, 60, 300}) {
        Paint([&](Graphics& g) {
            GameView::DrawVerticalScroll(g, 100, 60, 5, 98, entries - 1, entries - 1, 4, false);
        });
        EXPECT_EQ(Ink().top, 59) << entries;
        EXPECT_EQ(Ink().bottom, FOOT) << entries;
    }
}

TEST_F(Widgets, MovingBordersCloseAndStayTwoPixelsThick) {
    UserData club;
    const Painter borders[] = {[&](Graphics& g) { club.Draw_lightRect(g, 0, 0, 21, 13, 7, 3); },
                               [&](Graphics& g) { club.Draw_colorRect(g, 0, 0, 7, 20, 12); }};
    for (const Painter& border : borders) {
        Paint(border);
        for (int y = 0; y < 15; ++y) {
            for (int x = 0; x < 23; ++x) {
                const bool onBorder = x < 21 && y < 13 && (x < 2 || x >= 19 || y < 2 || y >= 11);
                EXPECT_EQ(At(x, y) != 0, onBorder) << x << "," << y;
            }
        }
    }
}

TEST_F(Widgets, TheSceneDrawsOnlyTheKindsAskedFor) {
    apdat.InsertGameObject(AppData::GOBJTYPE_RODOVOVI, 0, 1, RESRODOVOVI_IMG_METER_TRAINING_FRAME, -1, 0, 10,
                           10, 0, 100);
    apdat.InsertGameObject(AppData::GOBJTYPE_MAPCHIP_OUTLINE, 0, 2, 0, 0, 0, 100, 10, 0, 100);
    EXPECT_EQ(Columns([&](Graphics& g) { apdat.DrawZSortObjects(g, 0, 1 << AppData::GOBJTYPE_RODOVOVI); }),
              std::pair(10, 60));
    EXPECT_GE(Columns([&](Graphics& g) { apdat.DrawZSortObjects(g, 0); }).second, 160);
}

// A sign over the scenery shows whole over a nearer fence, as if drawn after it; without the mark the fence
// covers it. Two such signs keep the scene's order between them, the nearer over the farther.
TEST_F(Widgets, ASignOverTheSceneryIsNotHiddenByWhatStandsInFront) {
    constexpr int FENCE = RESRODOVOVI_SEB_PGROUND_FENCE, FENCE_IMAGE = RESRODOVOVI_IMG_PGROUND_FENCE00;
    constexpr int SIGN = RESRODOVOVI_IMG_METER_TRAINING_FRAME;
    const auto drawFence = [&](Graphics& g) {
        apdat.DrawSeb(g, 10, 20, MainSeb(FENCE), MainImage(FENCE_IMAGE), 1);
    };
    const auto drawSign = [&](Graphics& g) { g.DrawImage(MainImage(SIGN), 12, 22); };
    const auto signOnTop = Pixels([&](Graphics& g) {
        drawFence(g);
        drawSign(g);
    });
    const auto fenceOnTop = Pixels([&](Graphics& g) {
        drawSign(g);
        drawFence(g);
    });
    ASSERT_NE(signOnTop, fenceOnTop);
    const auto insert = [&](int depth, bool over, bool fence) {
        apdat.InsertGameObject(AppData::GOBJTYPE_RODOVOVI, 0, depth, fence ? FENCE_IMAGE : SIGN,
                               fence ? FENCE : -1, fence ? 1 : 0, fence ? 10 : 12, fence ? 20 : 22, 0, 100);
        apdat.gameObjects_[AppData::ZLIST_TMP].LastElement().overScenery = over;
    };
    const auto scene = [&] {
        apdat.zsort(AppData::ZLIST_TMP);
        return Pixels([&](Graphics& g) { apdat.DrawZSortObjects(g, AppData::ZLIST_TMP); });
    };
    const struct {
        const char* what;
        bool signOver, fenceOver;
        const std::vector<int>& shown;
    } cases[] = {{"a sign behind the fence", false, false, fenceOnTop},
                 {"a sign over the scenery", true, false, signOnTop},
                 {"two over the scenery, the fence nearer", true, true, fenceOnTop}};
    for (const auto& c : cases) {
        apdat.ClearZSortObjects();
        insert(500, c.fenceOver, true);
        insert(100, c.signOver, false);
        EXPECT_EQ(scene(), c.shown) << c.what;
    }
}

// Each kind of scene object is the picture its kind names: the same pixels as drawing that sheet, image
// and frame by hand at the object's place. The sheet, image and frame differ from each other, from the
// kind and from the scale, so that reading one field for another shows.
TEST_F(Widgets, EachKindOfSceneObjectDrawsItsOwnPicture) {
    constexpr int X = 20, Y = 30, SCALE = 50, FENCE = RESRODOVOVI_SEB_PGROUND_FENCE;
    constexpr int FENCE_IMAGE = RESRODOVOVI_IMG_PGROUND_FENCE00, FENCE_FRAME = 1;
    constexpr int EFFECT = RESCOM_SEB_EFFECT01, EFFECT_IMAGE = RESCOM_IMG_EFFECT01;
    const auto com = [&](int seb) { return Require(apdat.resCom_).GetSeb(seb); };
    const struct {
        int kind, img, seb, frame;
        Painter byHand;
    } cases[] = {
        {AppData::GOBJTYPE_RODOVOVI, RESRODOVOVI_IMG_METER_TRAINING_FRAME, -1, 0,
         [](Graphics& g) { g.DrawImage(MainImage(RESRODOVOVI_IMG_METER_TRAINING_FRAME), X, Y); }},
        {AppData::GOBJTYPE_RODOVOVI, FENCE_IMAGE, FENCE, FENCE_FRAME,
         [&](Graphics& g) { apdat.DrawSeb(g, X, Y, MainSeb(FENCE), MainImage(FENCE_IMAGE), FENCE_FRAME); }},
        {AppData::GOBJTYPE_RODOVOVI_FENCELIGHT, FENCE_IMAGE, FENCE, FENCE_FRAME,
         [&](Graphics& g) { apdat.DrawSeb(g, X, Y, MainSeb(FENCE), MainImage(FENCE_IMAGE), FENCE_FRAME); }},
        {AppData::GOBJTYPE_RODOVOVI_SEB, 0, FENCE, FENCE_FRAME,
         [&](Graphics& g) { MainSeb(FENCE)->DrawFrame(g, X, Y, apdat.resRodovovi_->img, FENCE_FRAME); }},
        {AppData::GOBJTYPE_RODOVOVI_SCALE, FENCE_IMAGE, FENCE, FENCE_FRAME,
         [&](Graphics& g) {
             apdat.DrawSeb(g, X, Y, SCALE, MainSeb(FENCE), MainImage(FENCE_IMAGE), FENCE_FRAME, 0);
         }},
        {AppData::GOBJTYPE_RODOVOVI_SEB_SCALE, FENCE_IMAGE, FENCE, FENCE_FRAME,
         [&](Graphics& g) {
             apdat.DrawSeb(g, X, Y, SCALE, MainSeb(FENCE), MainImage(FENCE_IMAGE), FENCE_FRAME, 0);
         }},
        {AppData::GOBJTYPE_COM_SEB, EFFECT_IMAGE, EFFECT, 2,
         [&](Graphics& g) { apdat.DrawSeb(g, X, Y, com(EFFECT), apdat.resCom_->GetImage(EFFECT_IMAGE), 2); }},
        {AppData::GOBJTYPE_COM2_SEB, EFFECT_IMAGE, EFFECT, 2,
         [&](Graphics& g) { apdat.DrawSeb(g, X, Y, com(EFFECT), apdat.resCom_->GetImage(EFFECT_IMAGE), 2); }},
    };
    for (const auto& c : cases) {
        const auto byHand = Pixels(c.byHand);
        EXPECT_NE(Ink(), Rectangle(SIZE, SIZE, 0, 0)) << c.kind;
        apdat.ClearZSortObjects();
        apdat.InsertGameObject(c.kind, 0, 1, c.img, c.seb, c.frame, X, Y, 0, SCALE);
        EXPECT_EQ(Pixels([&](Graphics& g) { apdat.DrawZSortObjects(g, 0); }), byHand) << c.kind;
    }
}

// An umpire or a car is drawn by the one that carries the object's number, with the object's image, sheet and
// frame; an object whose number nobody carries draws nothing. The numbers differ from the image, the umpire's
// from his place in the list and the car's from its school number, so that reading one for another shows.
TEST_F(Widgets, AnUmpireOrACarIsDrawnOnlyByTheOneItNames) {
    constexpr int X = 60, Y = 35, SCALE = 50, FRAME = 1;
    LoadShippedPack(AppData::RSRES_RODOVOVI_REFEREE);
    GameManager& match = GameManager::GetInstance();
    const ScopeExit emptied([&] {
        match.refereeList_.Clear();
        match.carList_.Clear();
    });
    for (const int number : {7, 5}) {
        const auto umpire = std::make_shared<Player>();
        umpire->refereeP_[Player::REFEREEP_REFEREEID] = number;
        match.refereeList_.Add(umpire);
        const auto car = std::make_shared<Player>();
        car->paramI_[Player::PARAMI_PLAYERID] = number;
        car->paramI_[Player::PARAMI_SCHOOLID] = number + 20;
        match.carList_.Add(car);
    }
    const struct {
        int kind, img, seb;
        std::function<void(Graphics&)> byHand;
    } cases[] = {
        {AppData::GOBJTYPE_RODOVOVI_REFEREE, RESRODOVOVIREFEREE_IMG_UMPIRE2, RESRODOVOVIREFEREE_SEB_OUT,
         [&](Graphics& g) {
             match.refereeList_[1]->Draw_referee(g, X, Y, RESRODOVOVIREFEREE_IMG_UMPIRE2,
                                                 RESRODOVOVIREFEREE_SEB_OUT, FRAME);
         }},
        {AppData::GOBJTYPE_RODOVOVI_CAR, RESRODOVOVI_IMG_CAR00, RESRODOVOVI_SEB_CAR00,
         [&](Graphics& g) {
             match.carList_[1]->Draw_car(g, X, Y, RESRODOVOVI_IMG_CAR00, RESRODOVOVI_SEB_CAR00, FRAME);
         }},
    };
    const auto drawn = [&](int kind, int id, int img, int seb) {
        apdat.ClearZSortObjects();
        apdat.InsertGameObject(kind, id, 1, img, seb, FRAME, X, Y, 0, SCALE);
        return Pixels([&](Graphics& g) { apdat.DrawZSortObjects(g, 0); });
    };
    const auto nothing = Pixels([](Graphics&) {});
    for (const auto& c : cases) {
        const auto byHand = Pixels(c.byHand);
        ASSERT_NE(byHand, nothing) << c.kind;
        EXPECT_EQ(drawn(c.kind, 5, c.img, c.seb), byHand) << c.kind;
        EXPECT_EQ(drawn(c.kind, 6, c.img, c.seb), nothing) << c.kind << ": nobody carries 6";
    }
}

// The car behind the fence is the first of the match's cars, whatever number the object carries.
TEST_F(Widgets, TheCarBehindTheFenceIsTheFirstOfTheMatch) {
    StartShippedGame(0);
    LoadFigurePacks();
    for (const int pack : {AppData::RSRES_RODOVOVI_HELMET, AppData::RSRES_RODOVOVI_GLOVE})
        LoadShippedPack(pack);
    constexpr int X = 60, Y = 35, SCALE = 100, FRAME = 0;
    const int seb =
        Require(CharaAnimeData::Get_charaAnimeData(CharaAnimeData::CHARAANIME_OFFSETID_00_WALK)).id_;
    GameManager& match = GameManager::GetInstance();
    const ScopeExit emptied([&] { match.carList_.Clear(); });
    const auto car = std::make_shared<Player>();
    match.carList_.Add(car);
    const auto byHand =
        Pixels([&](Graphics& g) { car->Draw(g, X, Y, apdat.charaAnimeData_[seb], FRAME, SCALE); });
    ASSERT_NE(byHand, Pixels([](Graphics&) {}));
    for (const int id : {0, 5}) {
        apdat.ClearZSortObjects();
        apdat.InsertGameObject(AppData::GOBJTYPE_RODOVOVI_PLAYER_CHFENCE, id, 1, 0, seb, FRAME, X, Y, 0,
                               SCALE);
        EXPECT_EQ(Pixels([&](Graphics& g) { apdat.DrawZSortObjects(g, 0); }), byHand) << id;
    }
}

// An object in the dusk is drawn darker in the same place; the map's tiles and the effects' sheets are
// drawn as they are whatever light is asked for.
TEST_F(Widgets, OnlyTheKindsWithLightAreDarkenedByIt) {
    const auto drawn = [&](int kind, int img, int seb, int alpha) {
        apdat.ClearZSortObjects();
        apdat.InsertGameObject(kind, 0, 1, img, seb, 1, 20, 30, 0, 100, alpha);
        return Pixels([&](Graphics& g) { apdat.DrawZSortObjects(g, 0); });
    };
    const auto brightness = [](const std::vector<int>& pixels) {
        int64_t sum = 0;
        for (const int rgb : pixels) sum += (rgb >> 16 & 0xFF) + (rgb >> 8 & 0xFF) + (rgb & 0xFF);
        return sum;
    };
    const struct {
        int kind, img, seb;
        bool darkened;
    } cases[] = {
        {AppData::GOBJTYPE_RODOVOVI, RESRODOVOVI_IMG_METER_TRAINING_FRAME, -1, true},
        {AppData::GOBJTYPE_RODOVOVI_SEB, 0, RESRODOVOVI_SEB_PGROUND_FENCE, true},
        {AppData::GOBJTYPE_RODOVOVI_SCALE, RESRODOVOVI_IMG_PGROUND_FENCE00, RESRODOVOVI_SEB_PGROUND_FENCE,
         true},
        {AppData::GOBJTYPE_COM_SEB, RESCOM_IMG_EFFECT01, RESCOM_SEB_EFFECT01, false},
    };
    for (const auto& c : cases) {
        const auto opaque = drawn(c.kind, c.img, c.seb, 255);
        const Rectangle box = Ink();
        const auto dusk = drawn(c.kind, c.img, c.seb, 96);
        if (c.darkened) {
            EXPECT_LT(brightness(dusk), brightness(opaque) * 3 / 4) << c.kind;
            EXPECT_EQ(Ink(), box) << c.kind;
        } else {
            EXPECT_EQ(dusk, opaque) << c.kind;
        }
    }
}

// In the light of the hour an object is darkened by its light and tinted by the colour of the hour: at 200
// (five in the evening) the warm 255, 228, 190, at 100 (the darkest night) the blue 140, 170, 255. The
// object's light, not its frame, decides; a frame of 255 is no daylight.
TEST_F(Widgets, AnObjectInTheLightOfTheHourTakesItsExactColour) {
    constexpr int X = 20, Y = 30, IMAGE = RESRODOVOVI_IMG_METER_TRAINING_FRAME;
    const auto drawn = [&](int alpha, int frame) {
        apdat.ClearZSortObjects();
        apdat.InsertGameObject(AppData::GOBJTYPE_RODOVOVI, 0, 1, IMAGE, -1, frame, X, Y, 0, 100, alpha);
        Paint([&](Graphics& g) { apdat.DrawZSortObjects(g, 0); });
    };
    drawn(255, 0);
    // The brightest pixels of the picture, where rounding matters least.
    std::vector<std::pair<int, int>> places;
    const auto least = [](int rgb) { return std::min({rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF}); };
    for (int y = Y; y < Y + 40; ++y) {
        for (int x = X; x < X + 60; ++x) {
            if (least(At(x, y)) >= 60) places.push_back({x, y});
        }
    }
    ASSERT_FALSE(places.empty());
    std::vector<int> daylight;
    for (const auto& [x, y] : places) daylight.push_back(At(x, y));
    const struct { int alpha, r, g, b; } hours[] = {{200, 255, 228, 190}, {100, 140, 170, 255}};
    for (const auto& h : hours) {
        drawn(h.alpha, 255);
        for (size_t i = 0; i < places.size(); ++i) {
            const auto lit = [&](int shift, int cast) {
                return (daylight[i] >> shift & 0xFF) * h.alpha * cast / (255 * 255);
            };
            const int expected = lit(16, h.r) << 16 | lit(8, h.g) << 8 | lit(0, h.b);
            EXPECT_TRUE(Shows(places[i].first, places[i].second, expected)) << h.alpha;
        }
    }
}

// A fence lamp glows over the fence only once the facility lights are on, and the corner fence has a
// lamp of its own.
TEST_F(Widgets, AFenceLampIsLitOnlyInTheEvening) {
    constexpr int X = 20, Y = 30, FENCE = RESRODOVOVI_SEB_PGROUND_FENCE;
    apdat.frmRodovovi_ = std::make_shared<RodovoviForm>();
    const ScopeExit noForm([&] { apdat.frmRodovovi_ = nullptr; });
    auto& minute = UserData::GetInstance().timeDay_[UserData::TIMEDAY_NOW][UserData::TIMEDAY2_MINUTE];
    const int before = minute;
    const ScopeExit sameTime([&] { minute = before; });
    for (const int img : {RESRODOVOVI_IMG_PGROUND_FENCE00, RESRODOVOVI_IMG_PGROUND_FENCE05}) {
        const auto fence = [&](Graphics& g) { apdat.DrawSeb(g, X, Y, MainSeb(FENCE), MainImage(img), 1); };
        const auto lit = Pixels([&](Graphics& g) {
            fence(g);
            const RenderModeScope glow(g, Graphics::OP_ADD, MapMain::LIGHT_ALPHA, 255);
            MainSeb(RESRODOVOVI_SEB_TENANTLIGHT_FENCE)
                ->DrawFrame(g, X, Y, apdat.resRodovovi_->img, img == RESRODOVOVI_IMG_PGROUND_FENCE05 ? 1 : 0);
        });
        const auto unlit = Pixels(fence);
        ASSERT_NE(lit, unlit) << img;
        apdat.ClearZSortObjects();
        apdat.InsertGameObject(AppData::GOBJTYPE_RODOVOVI_FENCELIGHT, 0, 1, img, FENCE, 1, X, Y, 0, 100);
        const Painter scene = [&](Graphics& g) { apdat.DrawZSortObjects(g, 0); };
        minute = 12 * 60;
        EXPECT_EQ(Pixels(scene), unlit) << img;
        minute = 20 * 60;
        EXPECT_EQ(Pixels(scene), lit) << img;
    }
}

// The outline of one map tile: a red diamond 61 pixels wide and 30 high with its corners at the middles
// of its box's sides.
TEST_F(Widgets, ATileOutlineIsARedDiamondAtItsPlace) {
    constexpr int X = 40, Y = 50;
    apdat.InsertGameObject(AppData::GOBJTYPE_MAPCHIP_OUTLINE, 0, 1, 0, 0, 0, X, Y, 0, 100);
    Paint([&](Graphics& g) { apdat.DrawZSortObjects(g, 0); });
    // A line's pixels may fall either side of its exact course.
    const auto redNear = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (At(x + dx, y + dy) == 0xFF0000) return true;
            }
        }
        return false;
    };
    const Rectangle box = Ink();
    EXPECT_NEAR(box.left, X, 1);
    EXPECT_NEAR(box.top, Y, 1);
    EXPECT_NEAR(box.right, X + 61, 1);
    EXPECT_NEAR(box.bottom, Y + 30, 1);
    for (const auto& [dx, dy] : {std::pair(30, 0), std::pair(60, 14), std::pair(30, 29), std::pair(0, 14),
                                 std::pair(45, 7), std::pair(45, 22), std::pair(15, 22), std::pair(15, 7)}) {
        EXPECT_TRUE(redNear(X + dx, Y + dy)) << dx << "," << dy;
    }
    EXPECT_EQ(At(X + 30, Y + 14), 0);
}

// A select button's rim is two pixels at each end. Its label, at the largest size that fits, and its shadow
// keep a pixel clear of the rim: labels of every length up to the width of the button's inside.
TEST_F(Widgets, ASelectButtonsLabelKeepsClearOfItsRim) {
    constexpr int X = 20, Y = 10, RIM = 2, AIR = 1;
    const struct {
        int len;
        const char* label;
    } cases[] = {{63, "Check Line-up"}, {63, "Check Line-ups"}, {63, "Check Line-upss"},
                 {63, "Lineup"},        {79, "Change Pitcher"}, {79, "Change Pitchers!"},
                 {138, "Watch Live"},   {40, "Pinch Hit"},      {40, "Pinch Hits"}};
    for (const auto& c : cases) {
        const auto drawn =
            Pixels([&](Graphics& g) { UserData::Draw_selectButton(g, X, Y, c.len, c.label, false); });
        const auto bare =
            Pixels([&](Graphics& g) { UserData::Draw_selectButton(g, X, Y, c.len, "", false); });
        int left = SIZE, right = -1;
        for (size_t i = 0; i < drawn.size(); ++i) {
            if (drawn[i] == bare[i]) continue;
            left = std::min(left, static_cast<int>(i) % SIZE);
            right = std::max(right, static_cast<int>(i) % SIZE);
        }
        ASSERT_GE(right, left) << c.label << " is drawn";
        EXPECT_GE(left, X + RIM + AIR) << c.label;
        EXPECT_LT(right, X + c.len - RIM - AIR) << c.label;
    }
}

TEST_F(Widgets, ATappedSelectButtonsEchoGrowsAboutTheButton) {
    constexpr int X = 90, Y = 100, W = 60, H = 21;
    Paint([](Graphics& g) { UserData::Draw_selectButton(g, X, Y, W, SubForm::SELECT_STR_DATA[0], true); });
    const Rectangle button = Ink();
    Vector<int> args = Vector<int>::Filled(TouchEffect::IMGTOUCHIDX_MAX, -1);
    args[TouchEffect::IMGTOUCHIDX_DX] = X;
    args[TouchEffect::IMGTOUCHIDX_DY] = Y;
    args[TouchEffect::IMGTOUCHIDX_SW] = W;
    args[TouchEffect::IMGTOUCHIDX_SH] = H;
    args[TouchEffect::IMGTOUCHIDX_SELECTSTRID] = 0;
    // The view as the desktop lays it out at its own size; a test before may have left it scaled.
    GameView& view = GameView::GetInstance();
    view.SetLocation(0, 0);
    view.SetScaleRatio(100);
    TouchEffectManager& effects = TouchEffectManager::GetInstance();
    TouchEffect& echo = effects.AddEffect(view, TouchEffect::ID_IMG_TOUCH2, X, Y, nullptr, args);
    const ScopeExit gone([&] { effects.Clear(); });
    const auto middle = [](int a, int b) { return (a + b) / 2; };
    for (const int age : {1, 3}) {
        echo.time_ = JSystem::CurrentTimeMillis() - age * 50;
        Paint([&](Graphics& g) { echo.Draw(g); });
        const Rectangle grown = Ink();
        SCOPED_TRACE(age);
        EXPECT_GT(grown.Width(), button.Width());
        EXPECT_NEAR(middle(grown.left, grown.right), middle(button.left, button.right), 2);
        EXPECT_NEAR(middle(grown.top, grown.bottom), middle(button.top, button.bottom), 2);
    }
}

}  // namespace
}  // namespace game
