// The buttons of live play as they are drawn.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "framework/app/application.h"
#include "framework/graphics/balloon.h"
#include "framework/graphics/balloon_room.h"
#include "framework/graphics/drawn_texts.h"
#include "framework/io/asset_reader.h"
#include "framework/io/encrypter.h"
#include "framework/text/language.h"
#include "game/match/hud_kit.h"
#include "game/shell/form_manager.h"
#include "game/shell/settings.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/game_view.h"
#include "game/ui/main_pack.h"
#include "game/world/player.h"
#include "tests/support/framework/gl_screen.h"
#include "tests/support/game/rules_fixture.h"

namespace game {
namespace {

class LiveButtons : public GlScreenTest, public RulesTest {
protected:
    /// The balloons' frame, which the framework's own pack holds. That pack is read in the clear, as at a
    /// fresh start before the game sets the records' key.
    static void LoadFrameworkPack() {
        AssetReader::SetSecurity({}, false);
        Encrypter::SetEncryptionKey(Bytes{0});
        Require(IApplication::GetCurrentApp()).LoadFrameworkPack();
        Encrypter::SetEncryptionKey(Settings::RecordKey());
        AssetReader::SetSecurity({}, true);
    }

    LiveButtons() {
        for (int rsId = AppData::RSRES_RODOVOVI; rsId <= AppData::RSRES_RODOVOVI_EVENT; ++rsId) {
            if (rsId != AppData::RSRES_RODOVOVI_MAP) LoadShippedPack(rsId);
        }
        // The president on the button is drawn from the shipped figures; the match keeps its own rows.
        LoadShippedTables();
        LoadFrameworkPack();
        framework::DrawnTexts::SetEnabled(true);
        GameView::GetInstance().SetSize(426, 240);
    }
    ~LiveButtons() override {
        GameView::GetInstance().SetSize(0, 0);
        framework::DrawnTexts::SetEnabled(false);
        Language::language_ = Language::priorityLanguage_ = Language::ENGLISH;
    }
};

// The coach's button wears the word of the situation on its top edge, a picture that the fit rule reads as
// a figure in its place.
TEST_F(LiveButtons, TheCoachsChanceWordIsNotedOnTheButtonsTopEdge) {
    const struct {
        int language;
        const char* word;
    } cases[] = {{Language::JAPANESE, "チャンス"}, {Language::ENGLISH, "CHANCE"}};
    // The button, 85 wide about the middle of the view, stands 36 pixels above its foot; in a view of 4:3,
    // where the batter's record line reaches under it, it stands on that line, 16 above the foot.
    const struct { int width, buttonLift; } views[] = {{426, 36}, {320, 42}};
    SetRunners({2});
    ASSERT_TRUE(match.Is_matchScene_dispTouchButton());
    for (const auto& view : views) {
        GameView::GetInstance().SetSize(view.width, 240);
        for (const auto& c : cases) {
            Language::language_ = Language::priorityLanguage_ = c.language;
            Paint([&](Graphics& g) { match.Draw_cameraInfo(g); });
            const auto& figures = framework::DrawnTexts::LastFigures();
            const auto word = std::ranges::find(figures, c.word, &framework::DrawnText::text);
            ASSERT_NE(word, figures.end()) << c.word;
            const float middle = static_cast<float>(hud_kit::ViewWidth() / 2);
            const float top = static_cast<float>(hud_kit::ViewHeight() - view.buttonLift);
            // The word's picture, 43 by 14, stands on that edge from 13 right of the middle, in the drawing's
            // pixels, which a window of an earlier test may have scaled.
            const IApplication* app = IApplication::GetCurrentApp();
            const float unit = app ? 100 / app->GetScaleRatio() : 1;
            const auto drawn = [unit](float logical) { return std::lround(logical / unit); };
            EXPECT_EQ((Array{drawn(word->x) - std::lround(middle), drawn(word->y) - std::lround(top),
                             drawn(word->width), drawn(word->height)}),
                      (Array<long, 4>{13, -14, 43, 14}))
                << c.word << " in a view " << view.width << " wide";
        }
    }
}

// The menu button, the switches and the coach's button stand over the scene; a figure or a call under them
// was not seen as under a button, and balloons did not keep off them.
TEST_F(LiveButtons, TheButtonsOverTheSceneAreButtonsToTheTextsAndBalloonsUnderThem) {
    SetRunners({2});
    ASSERT_TRUE(match.Is_matchScene_dispTouchButton());
    const int width = hud_kit::ViewWidth(), height = hud_kit::ViewHeight();
    // By the menu button in the top right corner, and across the left end of the coach's button, 85 wide
    // about the middle of the view and 36 above its foot.
    const struct {
        const char* figure;
        int x, y;
    } cases[] = {{"123456", width - 45, 4}, {"654321", width / 2 - 60, height - 30}};
    Paint([&](Graphics& g) {
        for (const auto& c : cases) {
            AppData::GetInstance().DrawNumImage(g, RESRODOVOVICOM_SEB_NUMBER01, std::stoi(c.figure), c.x,
                                                c.y);
        }
        match.Draw_cameraInfo(g);
        const auto misfits = framework::DrawnTexts::Misfits();
        for (const auto& c : cases) {
            const auto misfit =
                std::ranges::find(misfits, c.figure, [](const framework::Misfit& m) { return m.text.text; });
            ASSERT_NE(misfit, misfits.end()) << c.figure;
            EXPECT_EQ(misfit->reason, "under a button") << c.figure;
        }
        const IApplication* app = IApplication::GetCurrentApp();
        const float unit = app ? 100 / app->GetScaleRatio() : 1;
        const auto kept = framework::BalloonRoom::KeptOff();
        const auto keepsOff = [&](float left, float top) {
            return std::ranges::any_of(kept, [&](const framework::RectangleF& r) {
                return std::abs(r.left * unit - left) < 1 && std::abs(r.top * unit - top) < 1;
            });
        };
        EXPECT_TRUE(keepsOff(static_cast<float>(width - 34), 1)) << "the menu button";
        EXPECT_TRUE(keepsOff(static_cast<float>(width / 2 - 42), static_cast<float>(height - 36)))
            << "the coach's button";
    });
}

// The three switches stand 26 square, 29 apart, 31 from the right edge of the view, the first 89 above the
// pitcher's card, whose back, 19 high, stands 34 above the foot: 142 above it. In a view of 4:3 the
// line-score board that comes up between batters, 290 wide about the middle and 113 above the foot, reaches
// under that column; there the column ends 2 above the board, its first switch 199 above the foot.
TEST_F(LiveButtons, TheSwitchesStandClearOfTheLineScoreBoardInAViewOfEitherShape) {
    const struct { int width, firstSwitchRise; } views[] = {{426, 142}, {320, 199}};
    for (const auto& view : views) {
        GameView::GetInstance().SetSize(view.width, 240);
        Paint([&](Graphics& g) {
            match.Draw_cameraInfo(g);
            const IApplication* app = IApplication::GetCurrentApp();
            const float unit = app ? 100 / app->GetScaleRatio() : 1;
            std::vector<std::array<long, 4>> switches;
            for (const framework::RectangleF& r : framework::BalloonRoom::KeptOff()) {
                if (std::lround(r.left * unit) == view.width - 31) {
                    switches.push_back({std::lround(r.left * unit), std::lround(r.top * unit),
                                        std::lround(r.Width() * unit), std::lround(r.Height() * unit)});
                }
            }
            const long top = 240 - view.firstSwitchRise;
            EXPECT_EQ(switches, (std::vector<std::array<long, 4>>{{view.width - 31, top, 26, 26},
                                                                  {view.width - 31, top + 29, 26, 26},
                                                                  {view.width - 31, top + 58, 26, 26}}))
                << "a view " << view.width << " wide";
            const long boardLeft = view.width / 2 - 145, boardTop = 240 - 113;
            for (const auto& s : switches) {
                const bool meets = s[0] < boardLeft + 290 && boardLeft < s[0] + s[2] &&
                                   s[1] < boardTop + 49 && boardTop < s[1] + s[3];
                EXPECT_FALSE(meets) << "a switch at " << s[1] << " in a view " << view.width << " wide";
            }
        });
    }
}

// The watch-digest button, 170 by 24 in the middle, stands 53 above the foot between the cards in the
// corners. In a view of 4:3 it reached over the batter's and the pitcher's cards, whose top, the pitcher's,
// stands 53 above the foot: there it stands 2 above them, 79 above the foot, and when the line-score board
// has come up, 290 wide and 113 above the foot, 2 above the board; but there it met the call of the change of
// sides, 32 high in the middle of the view and drawn over it, and so it stands 2 above the call.
TEST_F(LiveButtons, TheHighlightsButtonStandsClearOfTheCardsTheBoardAndTheCallInAViewOfEitherShape) {
    const struct {
        int width, height, step;
        bool withBoard;
        int buttonRise;
    } cases[] = {
        {426, 240, GameManager::STEP_MAIN_P41_TERNCHANGE, true, 53},
        {426, 240, GameManager::STEP_MAIN_P30_BALL_RETURN, false, 53},
        {344, 258, GameManager::STEP_MAIN_P41_TERNCHANGE, true, 171},
        {344, 258, GameManager::STEP_MAIN_P30_BALL_RETURN, false, 79},
        {320, 240, GameManager::STEP_MAIN_P41_TERNCHANGE, true, 162},
        {320, 240, GameManager::STEP_MAIN_P30_BALL_RETURN, false, 79},
        // A view tall enough that the call in its middle stands clear above the button over the board.
        {320, 320, GameManager::STEP_MAIN_P41_TERNCHANGE, true, 139},
    };
    const IApplication* app = IApplication::GetCurrentApp();
    const float unit = app ? 100 / app->GetScaleRatio() : 1;
    const auto logical = [unit](float x, float y, float w, float h) {
        return framework::RectangleF(x * unit, y * unit, (x + w) * unit, (y + h) * unit);
    };
    const auto meets = [](const framework::RectangleF& a, const framework::RectangleF& b) {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    };
    const Point callSize =
        hud_kit::FrameSize(MainSeb(RESRODOVOVI_SEB_CALL_STR), GameManager::DISPLOGOIDX_CHANGE);
    ASSERT_GT(callSize.y, 0);
    for (const auto& c : cases) {
        GameView::GetInstance().SetSize(c.width, c.height);
        match.ChangeState(GameManager::STATE_P11_MATCH_MAIN);
        match.ChangeStep(c.step);
        match.paramI_[GameManager::PARAMI_STEPCNT] = 20;
        ASSERT_TRUE(match.Is_matchScene_dispDigestButton());
        const std::string view = "a view " + std::to_string(c.width) + "x" + std::to_string(c.height) +
                                 " at step " + std::to_string(c.step);

        std::vector<std::pair<std::string, framework::RectangleF>> cards;
        Paint([&](Graphics& g) { match.Draw_charaInfo(g); });
        for (const auto& list : {framework::DrawnTexts::LastFrame(), framework::DrawnTexts::LastFigures()}) {
            for (const auto& t : list) cards.emplace_back(t.text, logical(t.x, t.y, t.width, t.height));
        }
        ASSERT_GE(cards.size(), 4u) << "the batter's and the pitcher's cards are read";

        Paint([&](Graphics& g) { match.Draw_sceneTransition_mainToDigest(g); });
        std::optional<framework::RectangleF> button;
        for (const auto& f : framework::DrawnTexts::LastFrames()) {
            if (f.kind == framework::DrawnFrame::BUTTON) button = logical(f.x, f.y, f.width, f.height);
        }
        ASSERT_TRUE(button) << view;
        EXPECT_EQ((Array{std::lround(button->left), std::lround(button->top), std::lround(button->Width()),
                         std::lround(button->Height())}),
                  (Array<long, 4>{c.width / 2 - 85, c.height - c.buttonRise, 170, 24}))
            << view;
        for (const auto& [text, box] : cards) {
            EXPECT_FALSE(meets(*button, box)) << text << " in " << view;
        }
        const framework::RectangleF board(c.width / 2 - 145.0f, c.height - 113.0f, c.width / 2 + 145.0f,
                                          c.height - 64.0f);
        const float callLeft = c.width / 2 - callSize.x / 2, callTop = c.height / 2 - callSize.y / 2;
        const framework::RectangleF call(callLeft, callTop, callLeft + callSize.x, callTop + callSize.y);
        if (c.withBoard) {
            EXPECT_FALSE(meets(*button, board)) << view;
            EXPECT_FALSE(meets(*button, call)) << view;
        }
    }
}

/// The box of a text or figure of the last repaint in logical pixels.
framework::RectangleF LogicalBox(const framework::DrawnText& t) {
    const IApplication* app = IApplication::GetCurrentApp();
    const float unit = app ? 100 / app->GetScaleRatio() : 1;
    return {t.x * unit, t.y * unit, (t.x + t.width) * unit, (t.y + t.height) * unit};
}

bool Meets(const framework::RectangleF& a, const framework::RectangleF& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

/// The texts and figures of the last repaint.
std::vector<framework::DrawnText> DrawnWords() {
    std::vector<framework::DrawnText> words = framework::DrawnTexts::LastFrame();
    const auto& figures = framework::DrawnTexts::LastFigures();
    words.insert(words.end(), figures.begin(), figures.end());
    return words;
}

// Between batters the line-score board slides up from the foot of the view over 10 frames, across the
// batter's card in the bottom left corner and the pitcher's in the bottom right: on its way it is drawn over
// them, its names and figures after theirs, in a view of either shape.
TEST_F(LiveButtons, TheLineScoreBoardSlidesUpOverTheCards) {
    for (const int width : {426, 320}) {
        GameView::GetInstance().SetSize(width, 240);
        match.ChangeState(GameManager::STATE_P11_MATCH_MAIN);
        match.ChangeStep(GameManager::STEP_MAIN_P41_TERNCHANGE);
        match.paramI_[GameManager::PARAMI_STEPCNT] = 3;
        ASSERT_TRUE(match.Is_matchScene_dispDigestButton());

        const auto keyed = [](const framework::DrawnText& t) {
            const framework::RectangleF box = LogicalBox(t);
            return std::tuple(t.text, std::lround(box.left), std::lround(box.top));
        };
        std::vector<std::tuple<std::string, long, long>> cards, board;
        Paint([&](Graphics& g) { match.Draw_charaInfo(g); });
        for (const auto& t : DrawnWords()) cards.push_back(keyed(t));
        Paint([&](Graphics& g) { match.Draw_sceneTransition_mainToDigest(g); });
        for (const auto& t : DrawnWords()) board.push_back(keyed(t));
        ASSERT_FALSE(cards.empty());
        ASSERT_FALSE(board.empty());

        Paint([&](Graphics& g) { match.Draw_windowInfo(g); });
        const auto words = DrawnWords();
        int crossings = 0;
        for (const auto& over : words) {
            if (std::ranges::find(board, keyed(over)) == board.end()) continue;
            for (const auto& under : words) {
                if (std::ranges::find(cards, keyed(under)) == cards.end()) continue;
                if (!Meets(LogicalBox(over), LogicalBox(under))) continue;
                ++crossings;
                EXPECT_GT(over.order, under.order) << over.text << " over " << under.text << " at " << width;
            }
        }
        EXPECT_GT(crossings, 0) << "the board is on its way across the cards at " << width;
    }
}

// What the live HUD puts up by the match's state: the scoreboard strip from the stadium's fly-around on,
// the cards and the buttons once play has begun, and with the match menu open the strip and the calls
// alone.
TEST_F(LiveButtons, TheLiveHudShowsItsPartsByTheMatchsState) {
    const auto menu = std::make_shared<SubForm>(SubForm::TYPE_MATCH_MENU);
    match.Start_logo(GameManager::DISPLOGOIDX_OUT);
    const auto wordsOf = [&](const std::function<void(Graphics&)>& draw) {
        Paint(draw);
        std::vector<std::string> words;
        for (const auto& t : DrawnWords()) words.push_back(t.text);
        return words;
    };
    const auto strip = wordsOf([&](Graphics& g) { match.Draw_scoreBoardInfo(g, 213, 0, true); });
    const auto cards = wordsOf([&](Graphics& g) { match.Draw_charaInfo(g); });
    const auto call = wordsOf([&](Graphics& g) { match.Draw_dispLogo(g); });
    ASSERT_FALSE(strip.empty() || cards.empty() || call.empty());
    const struct {
        int state;
        bool menuOpen, strip, cards, buttons, call;
    } cases[] = {
        {GameManager::STATE_P02_STADIUM, false, true, false, false, false},
        {GameManager::STATE_P04_PRESTART, false, false, false, false, false},
        {GameManager::STATE_P11_MATCH_MAIN, false, true, true, true, true},
        {GameManager::STATE_P11_MATCH_MAIN, true, true, false, false, true},
    };
    for (const auto& c : cases) {
        FormManager::GetInstance().formStack_.Clear();
        if (c.menuOpen) FormManager::GetInstance().formStack_.Add(menu);
        match.ChangeState(c.state);
        match.ChangeStep(GameManager::STEP_MAIN_P02_BATTER_SETUP);
        const auto words = wordsOf([&](Graphics& g) { match.Draw_windowInfo(g); });
        const auto shows = [&](const std::vector<std::string>& part) {
            return std::ranges::all_of(part, [&](const auto& w) { return std::ranges::count(words, w) > 0; });
        };
        const bool buttons = std::ranges::any_of(framework::DrawnTexts::LastFrames(), [](const auto& f) {
            return f.kind == framework::DrawnFrame::BUTTON;
        });
        const std::string when = "state " + std::to_string(c.state) + (c.menuOpen ? " under the menu" : "");
        EXPECT_EQ(shows(strip), c.strip) << when;
        EXPECT_EQ(shows(cards), c.cards) << when;
        EXPECT_EQ(buttons, c.buttons) << when;
        EXPECT_EQ(shows(call), c.call) << when;
    }
    FormManager::GetInstance().formStack_.Clear();
}

// The coach's window shows the club's batter or pitcher with his figures, and its back key stands in the
// bottom right corner of the view, where the pitcher's card lists his walks and stamina: while the window
// is open, the cards under it are left out and the key covers no figure, in a view of either shape and in
// either language.
TEST_F(LiveButtons, TheCoachsWindowsBackKeyCoversNoFigureOfTheCards) {
    const auto coach = std::make_shared<SubForm>(SubForm::TYPE_SCENETRANSITION_DIGEST_TO_MAIN);
    for (const int language : {Language::ENGLISH, Language::JAPANESE}) {
        Language::language_ = Language::priorityLanguage_ = language;
        for (const int width : {426, 320}) {
            GameView::GetInstance().SetSize(width, 240);
            match.ChangeState(GameManager::STATE_P11_MATCH_MAIN);
            match.ChangeStep(GameManager::STEP_MAIN_P02_BATTER_SETUP);
            const std::string view = std::to_string(width) + " wide in language " + std::to_string(language);

            const auto drawn = [&] {
                Paint([&](Graphics& g) {
                    match.Draw_windowInfo(g);
                    SubForm::Draw_softLabel(g, SubForm::SOFTKEY_RIGHT, "戻る",
                                            SubForm::TYPE_SCENETRANSITION_DIGEST_TO_MAIN);
                });
                return DrawnWords();
            };
            const auto open = [&](bool isOpen) {
                FormManager::GetInstance().formStack_.Clear();
                if (isOpen) FormManager::GetInstance().formStack_.Add(coach);
            };
            open(false);
            const size_t withCards = drawn().size();
            open(true);
            const auto words = drawn();
            EXPECT_LT(words.size(), withCards) << "the cards are left out in " << view;
            std::optional<framework::RectangleF> key;
            for (const auto& f : framework::DrawnTexts::LastFrames()) {
                if (f.kind == framework::DrawnFrame::BUTTON)
                    key = LogicalBox({"", f.x, f.y, f.width, f.height});
            }
            ASSERT_TRUE(key) << view;
            EXPECT_NEAR(key->right, width - 3, 1) << view;
            Paint([&](Graphics& g) {
                SubForm::Draw_softLabel(g, SubForm::SOFTKEY_RIGHT, "戻る",
                                        SubForm::TYPE_SCENETRANSITION_DIGEST_TO_MAIN);
            });
            const auto captions = DrawnWords();
            const auto isCaption = [&](const framework::DrawnText& t) {
                return std::ranges::any_of(captions, [&](const auto& c) { return c.text == t.text; });
            };
            for (const auto& t : words) {
                if (!isCaption(t))
                    EXPECT_FALSE(Meets(LogicalBox(t), *key)) << t.text << " under the key in " << view;
            }
            open(false);
        }
    }
}

// The tag over a player of the club keeps its own size and place where nothing is in its way, and
// otherwise stands where the balloons' rule lets it: off the tag drawn before it, off the buttons and the
// scoreboard strip over the match and inside the view.
TEST_F(LiveButtons, APlayersTagStandsClearOfTheOtherTagsAndTheButtonsInsideTheView) {
    // A view as large as the screen drawn on, so that the buttons at its right edge are on it too.
    GameView::GetInstance().SetSize(GlScreenTest::SIZE, GlScreenTest::SIZE);
    SetRunners({1});
    match.paramI_[GameManager::PARAMI_MATCHINFO_PLAYERINFO_CNT] = 1;
    Player& batter = Batter();
    Player& runner = RunnerFrom(1);
    const int width = hud_kit::ViewWidth(), height = hud_kit::ViewHeight();
    const IApplication* app = IApplication::GetCurrentApp();
    const float unit = app ? 100 / app->GetScaleRatio() : 1;
    ASSERT_EQ(unit, 1) << "the game's pixels are the screen's";
    const auto logical = [unit](const framework::RectangleF& r) {
        return framework::RectangleF(r.left * unit, r.top * unit, r.right * unit, r.bottom * unit);
    };
    const auto meets = [](const framework::RectangleF& a, const framework::RectangleF& b) {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    };
    // The tags' frames in the order drawn, each followed by its tail while it keeps one. They keep off the
    // buttons of the last repaint, and are drawn alone, so that the ink is theirs.
    std::vector<framework::RectangleF> kept;
    const auto tagsAt = [&](Point first, std::optional<Point> second) {
        std::vector<framework::RectangleF> frames;
        Paint([&](Graphics& g) {
            match.Draw_scoreBoardInfo(g, width / 2, 0, true);
            match.Draw_charaInfo(g);
            match.Draw_cameraInfo(g);
        });
        Paint([&](Graphics& g) {
            kept.clear();
            for (const auto& k : framework::BalloonRoom::KeptOff()) kept.push_back(logical(k));
            batter.Draw_cursorInfo_match(g, first.x, first.y);
            if (second) runner.Draw_cursorInfo_match(g, second->x, second->y);
            for (const auto& r : framework::BalloonRoom::BalloonsPlaced()) frames.push_back(logical(r));
        });
        return frames;
    };

    // The scoreboard strip's plate and the box of the totals that hangs from it.
    Image& plate = hud_kit::HudImage(RESRODOVOVI_IMG_SCOREBOARD_BACK);
    Image& totals = hud_kit::HudImage(RESRODOVOVI_IMG_SCOREBOARD_BACK01);
    const float middle = static_cast<float>(width / 2);
    const framework::RectangleF strip[] = {{middle - plate.GetWidth() / 2, 0, middle + plate.GetWidth() / 2,
                                            static_cast<float>(plate.GetHeight())},
                                           {middle + 1 - totals.GetWidth() / 2, 17,
                                            middle + 1 + totals.GetWidth() / 2, 17.0f + totals.GetHeight()}};

    // The batter's card in the bottom left corner, 110 wide with its badge, with his record line under it,
    // and the pitcher's, 100 wide and 53 high, 34 above the foot less the height of its plate.
    const float cardHeight = static_cast<float>(hud_kit::HudImage(RESRODOVOVI_IMG_INFO_BACK00).GetHeight());
    const framework::RectangleF cards[] = {
        {0, height - 16 - cardHeight, 110, static_cast<float>(height)},
        {width - 100.0f, height - 34 - cardHeight, static_cast<float>(width), height - 34 - cardHeight + 53}};

    const auto alone = tagsAt({110, 150}, std::nullopt);
    ASSERT_EQ(alone.size(), 2u) << "a frame and its tail";
    const Rectangle ink = Ink();
    EXPECT_EQ((Array<long, 3>{ink.left, ink.top, ink.right}),
              (Array{std::lround(alone[0].left), std::lround(alone[0].top), std::lround(alone[0].right)}))
        << "the tag is drawn where it is placed";
    EXPECT_NEAR(alone[0].top, 150 - 58, 0.5f);
    EXPECT_NEAR(alone[0].Height(), 31, 0.5f);
    EXPECT_NEAR(alone[0].left + alone[0].right, 2 * 110, 1.5f) << "centred over the player";

    const struct {
        const char* what;
        Point first;
        std::optional<Point> second;
    } cases[] = {
        {"a second player beside the first", {110, 150}, Point{125, 150}},
        {"a second player just below the first", {110, 150}, Point{115, 162}},
        {"a player at the right edge", {width - 4, 150}, std::nullopt},
        {"a player under the menu button", {width - 20, 62}, std::nullopt},
        {"a player under the coach's button", {width / 2, height - 8}, std::nullopt},
        {"a player under the scoreboard strip", {width / 2 + 40, 60}, std::nullopt},
        {"a player under the pitcher's card", {width - 50, height - 20}, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto frames = tagsAt(c.first, c.second);
        ASSERT_FALSE(frames.empty()) << c.what;
        const Rectangle ink = Ink();
        const framework::RectangleF inked(ink.left, ink.top, ink.right, ink.bottom);
        for (const auto& k : kept) EXPECT_FALSE(meets(inked, k)) << c.what << ", drawn under a button";
        EXPECT_TRUE(ink.left >= 0 && ink.right <= width) << c.what << ", drawn out of the view";
        for (size_t i = 0; i < frames.size(); ++i) {
            const auto& f = frames[i];
            EXPECT_TRUE(f.left >= 0 && f.right <= width && f.top >= 0 && f.bottom <= height) << c.what;
            for (const auto& k : kept) EXPECT_FALSE(meets(f, k)) << c.what << ", a button";
            for (const auto& k : strip) EXPECT_FALSE(meets(f, k)) << c.what << ", the scoreboard strip";
            for (const auto& k : cards) EXPECT_FALSE(meets(f, k)) << c.what << ", a card";
            for (size_t j = 0; j < i; ++j) EXPECT_FALSE(meets(f, frames[j])) << c.what << ", the tag before";
        }
        if (c.second) EXPECT_GE(frames.size(), 3u) << c.what << ": both tags are shown";
    }
}

// Zoomed in, the tags are drawn with the field's picture and stretched with it: a tag that the rule moves
// is drawn where it was placed on the screen, by the screen's pixels and not the picture's.
TEST_F(LiveButtons, AZoomedInPlayersTagIsDrawnWhereTheRulePlacesItOnTheScreen) {
    GameView::GetInstance().SetSize(GlScreenTest::SIZE, GlScreenTest::SIZE);
    SetRunners({1});
    match.paramI_[GameManager::PARAMI_MATCHINFO_PLAYERINFO_CNT] = 1;
    Player& batter = Batter();
    Player& runner = RunnerFrom(1);
    const IApplication* app = IApplication::GetCurrentApp();
    const float unit = app ? 100 / app->GetScaleRatio() : 1;
    ASSERT_EQ(unit, 1) << "the game's pixels are the screen's";
    // The field's picture, a quarter of the screen, stretched to all of it: zoom 200.
    constexpr int PICTURE = GlScreenTest::SIZE / 2, ZOOM = 2;
    const struct {
        const char* what;
        Point first;
        std::optional<Point> second;
    } cases[] = {
        {"a player at the right edge", {PICTURE - 3, 80}, std::nullopt},
        {"a player at the left edge", {3, 80}, std::nullopt},
        {"a second player beside the first", {PICTURE / 2, 110}, Point{PICTURE / 2 + 8, 112}},
    };
    for (const auto& c : cases) {
        const auto picture = Image::CreateImage(PICTURE, PICTURE, Image::Format::ARGB32);
        const auto target = picture->GetGraphics();
        target->ResetRender();
        batter.Draw_cursorInfo_match(*target, c.first.x, c.first.y);
        if (c.second) runner.Draw_cursorInfo_match(*target, c.second->x, c.second->y);
        std::vector<framework::RectangleF> frames;
        Paint([](Graphics&) {});
        Paint([&](Graphics& g) {
            g.DrawScaledImage(picture, 0, 0, GlScreenTest::SIZE, GlScreenTest::SIZE, 0, 0, PICTURE, PICTURE);
            frames = framework::BalloonRoom::BalloonsPlaced();
        });
        ASSERT_FALSE(frames.empty()) << c.what;
        const framework::RectangleF& tag = frames.front();
        EXPECT_NEAR(tag.Height(), 31 * ZOOM, 1) << c.what << ": stretched with the field";
        const Rectangle ink = Ink();
        EXPECT_TRUE(ink.left >= 0 && ink.right <= GlScreenTest::SIZE) << c.what << ", drawn out of the view";
        EXPECT_TRUE(tag.left >= 0 && tag.right <= GlScreenTest::SIZE) << c.what << ", placed out of the view";
        if (!c.second) {
            EXPECT_EQ((Array<long, 3>{ink.left, ink.top, ink.right}),
                      (Array{std::lround(tag.left), std::lround(tag.top), std::lround(tag.right)}))
                << c.what << ": drawn where it is placed";
            continue;
        }
        ASSERT_GE(frames.size(), 3u) << c.what << ": both tags are shown";
        // The first tag and its tail, then the second.
        const framework::RectangleF& moved = frames[2];
        EXPECT_FALSE(tag.left < moved.right && moved.left < tag.right && tag.top < moved.bottom &&
                     moved.top < tag.bottom)
            << c.what << ": the second keeps off the first";
        EXPECT_EQ(
            (Array<long, 3>{ink.left, ink.top, ink.right}),
            (Array{std::lround(std::min(tag.left, moved.left)), std::lround(std::min(tag.top, moved.top)),
                   std::lround(std::max(tag.right, moved.right))}))
            << c.what << ": both drawn where they are placed";
    }
}

// The umpire's call is a balloon of the framework's own frame, drawn with the field's picture and placed on
// the screen by the balloons' rule: standing over the pitcher's card or the batter's, or just above either,
// its frame keeps off the cards, in a view of either shape.
TEST_F(LiveButtons, TheUmpiresCallKeepsOffTheCardsInAViewOfEitherShape) {
    ASSERT_NE(framework::Balloon("", 0).Seb, nullptr) << "the balloon's frame is the framework's";
    SetRunners({1});
    const IApplication* app = IApplication::GetCurrentApp();
    ASSERT_EQ(app ? 100 / app->GetScaleRatio() : 1, 1) << "the game's pixels are the screen's";
    for (const int width : {426, 320}) {
        GameView::GetInstance().SetSize(width, 240);
        const int height = hud_kit::ViewHeight();
        const int pitcherTop =
            match.GetWindowInfoBaseRightBtmY(GameManager::WINDOWINFO_RIGHTBTM_ELEMENTID_PLAYER);
        const int batterTop =
            match.GetWindowInfoBaseLeftBtmY(GameManager::WINDOWINFO_LEFTBTM_ELEMENTID_PLAYER);
        const framework::RectangleF cards[] = {
            {0, static_cast<float>(batterTop), 110, static_cast<float>(height)},
            {width - 100.0f, static_cast<float>(pitcherTop), static_cast<float>(width),
             static_cast<float>(height)}};
        const struct {
            const char* where;
            int x, y;
        } cases[] = {{"over the pitcher's card", width - 50, height - 20},
                     {"just above the pitcher's card", width - 50, pitcherTop + 8},
                     {"at the pitcher's card's left edge", width - 100, pitcherTop + 4},
                     {"over the batter's card", 50, height - 20},
                     {"just above the batter's card", 60, batterTop + 8}};
        for (const auto& c : cases) {
            // The screen, narrower than the view, shows the view's right end for the pitcher's card.
            const int shown = c.x > width / 2 ? width - GlScreenTest::SIZE : 0;
            // The field's picture, as large as the screen and drawn on it whole.
            const auto picture =
                Image::CreateImage(GlScreenTest::SIZE, GlScreenTest::SIZE, Image::Format::ARGB32);
            const auto target = picture->GetGraphics();
            target->ResetRender();
            Player::Draw_charaFukidasi_cpos(*target, c.x - shown, c.y, Player::FUKIDASHI_REFEREE_OUT, 0);
            const auto drawCards = [&](Graphics& g) {
                g.PushOrigin(-shown, 0, true);
                match.Draw_charaInfo(g);
                g.PopOrigin();
            };
            std::vector<framework::RectangleF> frames;
            // The cards of the last repaint are what the call keeps off.
            Paint(drawCards);
            Paint([&](Graphics& g) {
                drawCards(g);
                g.DrawScaledImage(picture, 0, 0, GlScreenTest::SIZE, GlScreenTest::SIZE, 0, 0,
                                  GlScreenTest::SIZE, GlScreenTest::SIZE);
                for (const auto& r : framework::BalloonRoom::BalloonsPlaced())
                    frames.emplace_back(r.left + shown, r.top, r.right + shown, r.bottom);
            });
            ASSERT_FALSE(frames.empty()) << c.where << " in " << width;
            for (const auto& f : frames) {
                for (const auto& card : cards) {
                    const bool meets = f.left < card.right && card.left < f.right && f.top < card.bottom &&
                                       card.top < f.bottom;
                    EXPECT_FALSE(meets)
                        << c.where << " in " << width << ": frame " << f.left << "," << f.top << " to "
                        << f.right << "," << f.bottom << " meets a card at " << card.left << "," << card.top;
                }
            }
        }
    }
}

}  // namespace
}  // namespace game
