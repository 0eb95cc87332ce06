// Every window of the screen tables, opened as the game opens it with the club's figures and the schools'
// names at their widest, stands inside the view and draws each text and figure whole in its frame and clear
// of the buttons, in either language and in a view of either shape.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "framework/graphics/drawn_texts.h"
#include "game/debug/open_everything.h"
#include "game/debug/widest_values.h"
#include "game/match/rodovovi_match_form.h"
#include "game/match/team.h"
#include "game/shell/my_config.h"
#include "game/state/club/user_data.h"
#include "game/state/players/throw_ball_data.h"
#include "game/world/player.h"
#include "platform/fault.h"
#include "tests/support/game/shipped_windows.h"
#include "tests/support/platform/value_scope.h"

namespace game {
namespace {

struct Case {
    int language;
    int width, height;
};

std::string NameOf(const Case& c) {
    return fmt::format("{} {}x{}", c.language == Language::ENGLISH ? "en" : "ja", c.width, c.height);
}

// The types that no window of their own stands for, which the selected-button table leaves unopened with its
// reason (`NeverSelected`), are not drawn here either: each hands the screen on, fades, or tells of a match
// played to a result.

/// The sub-menus take their place from the main menu's entry that opens them; opened bare, they stand at
/// none, and only their texts are judged.
const std::set<int> PLACED_BY_THE_OPENER = {SubForm::TYPE_MENU_PLAYER, SubForm::TYPE_MENU_SCHOOL,
                                            SubForm::TYPE_MENU_INFO};

class TextsFit : public ShippedWindows, public testing::WithParamInterface<Case> {
protected:
    /// The kinds and values of the window's regions that take the mark.
    static std::vector<std::pair<int, int>> MarkableRegionsOf(const std::shared_ptr<SubForm>& window) {
        std::vector<std::pair<int, int>> markable;
        for (const TouchComponent* c : View().components_) {
            if (c->form_.lock() == window && c->Check(TouchOption::FLAG_MARKER))
                markable.emplace_back(c->id, c->value);
        }
        return markable;
    }

    TextsFit() : ShippedWindows(GetParam().language, GetParam().width, GetParam().height) {
        framework::DrawnTexts::SetEnabled(true);
    }
    ~TextsFit() override { framework::DrawnTexts::SetEnabled(false); }

    // Opening everything switches on two of the developer's modes, which outlive the game.
    const test::ValueScope<bool> shopCheck_{MyConfig::DEBUG_CHMODE_SUBWINDOW_CHECK_SHOP};
    const test::ValueScope<bool> tournamentMenu_{MyConfig::DEBUG_CHMODE_SUBWINDOW_MENU_TOURNAMENT};
    const test::ValueScope<decltype(SubForm::workI_newGameCreate_)> captainChoices_{
        SubForm::workI_newGameCreate_};

    /// The windows of the last repaint that pass an edge of the view, each as a misfit named for its size.
    static std::vector<framework::Misfit> WindowsPastTheView() {
        const float width = static_cast<float>(View().GetGameWidth());
        const float height = static_cast<float>(View().GetGameHeight());
        std::vector<framework::Misfit> past;
        for (const framework::DrawnFrame& f : framework::DrawnTexts::LastFrames()) {
            if (f.kind != framework::DrawnFrame::WINDOW) continue;
            if (f.x < 0 || f.y < 0 || f.x + f.width > width || f.y + f.height > height) {
                const std::string name = fmt::format("window {:.0f}x{:.0f}", f.width, f.height);
                past.push_back({{name, f.x, f.y, f.width, f.height},
                                fmt::format("past the edge of a view {:.0f}x{:.0f}", width, height)});
            }
        }
        return past;
    }

    /// The misfits of the window that `way` opens, in the last frame that it was drawn on top before it came
    /// to rest or went by itself; empty when it did not come up whole.
    std::optional<std::vector<framework::Misfit>> MisfitsOf(const Opening& way) {
        CloseAll();
        // Set again for each window, as a window that reckons the club's income anew resets it.
        SetWidestValues();
        const size_t faults = platform::ReportedFaults().size();
        const auto window = way.open();
        forms.Push(window);
        Step(FRAMES_TO_SETTLE);
        Steer(way, window);
        std::optional<std::vector<framework::Misfit>> found;
        for (int i = 0; i < MOST_FRAMES_TO_OPEN && forms.GetTopForm() == window; ++i) {
            found = framework::DrawnTexts::Misfits();
            if (!PLACED_BY_THE_OPENER.contains(window->type_))
                std::ranges::move(WindowsPastTheView(), std::back_inserter(*found));
            Step();
        }
        // Each row and cell that a tap or a key can mark, marked, whose frame must keep off the words.
        if (found && forms.GetTopForm() == window) {
            for (const auto& [id, value] : MarkableRegionsOf(window)) {
                GameView::SetMarker(id, value);
                Step();
                if (forms.GetTopForm() != window) break;
                for (framework::Misfit& misfit : framework::DrawnTexts::Misfits()) {
                    const bool known = std::ranges::any_of(*found, [&](const framework::Misfit& seen) {
                        return seen.text.text == misfit.text.text && seen.reason == misfit.reason;
                    });
                    if (!known) found->push_back(std::move(misfit));
                }
            }
            GameView::ClearMarker();
        }
        if (platform::ReportedFaults().size() != faults) found.reset();
        CloseAll();
        return found;
    }
};

TEST_P(TextsFit, EveryTextOfEveryWindowStandsWholeInItsFrame) {
    Vector<ScreenRow> rows;
    for (const auto& family : {CoreScreens, MatchScreens, PlayerScreens, FacilityScreens, SchoolScreens}) {
        for (const ScreenRow& row : family()) rows.Add(row);
    }
    std::map<int, std::vector<Opening>> openings = Openings();
    // The arrow keys stop on the top panel's batting order before they open it, and mark it.
    openings[SubForm::TYPE_PLAYER_EDIT].push_back(
        {"batting order marked",
         [] { return std::make_shared<SubForm>(SubForm::TYPE_PLAYER_EDIT); },
         {Canvas::KEY_RIGHT}});
    // The captain's rows, each with the hand that points at it: face, names, personality, position, the
    // eight values and the create button; then every point on one value, whose gain is at its widest.
    constexpr int CAPTAIN_ROWS = 14, ALL_POINTS = 30;
    for (int row = 0; row < CAPTAIN_ROWS; ++row) {
        openings[SubForm::TYPE_NEWGAME_CREATE].push_back({fmt::format("on row {}", row), [row] {
                                                              SubForm::workI_newGameCreate_ = {};
                                                              auto form = std::make_shared<SubForm>(
                                                                  SubForm::TYPE_NEWGAME_CREATE);
                                                              form->select_ = row;
                                                              return form;
                                                          }});
    }
    for (int param = 0; param < PlayerData::PARAM_STATUS_MAX; ++param) {
        openings[SubForm::TYPE_NEWGAME_CREATE].push_back(
            {fmt::format("with every point on value {}", param), [param] {
                 SubForm::workI_newGameCreate_ = {};
                 SubForm::workI_newGameCreate_[SubForm::WORKI_NEWGAME_CREATE_PARAM00 + param] = ALL_POINTS;
                 return std::make_shared<SubForm>(SubForm::TYPE_NEWGAME_CREATE);
             }});
    }
    // Every menu, facility and corner open, the club full and every member at level 99, as a long game has
    // it.
    UserData::GetInstance().Proc_openGameElement(OPEN_MODE_LEVEL_99);
    const std::map<int, Never> never = NeverSelected();
    const std::string where = NameOf(GetParam());
    std::string misfits, unopened;
    int drawn = 0;
    for (const ScreenRow& row : rows) {
        const auto left = never.find(row.type);
        if (left != never.end() && !left->second.opened) continue;
        const auto opened = openings.find(row.type);
        const std::vector<Opening> ways =
            opened != openings.end() ? opened->second
                                     : std::vector<Opening>{{"bare", [type = row.type] {
                                                                 return std::make_shared<SubForm>(type);
                                                             }}};
        for (const Opening& way : ways) {
            const auto found = MisfitsOf(way);
            if (!found) {
                unopened += fmt::format(" {} {};", row.type, way.name);
                continue;
            }
            ++drawn;
            for (const framework::Misfit& misfit : *found) {
                misfits += fmt::format("\n  type {} {}, {}: \"{}\" {} at ({:.0f}, {:.0f}) {:.0f}x{:.0f}",
                                       row.type, way.name, where, misfit.text.text, misfit.reason,
                                       misfit.text.x, misfit.text.y, misfit.text.width, misfit.text.height);
            }
        }
    }
    EXPECT_GT(drawn, 50) << where;
    EXPECT_EQ(misfits, "") << where;
    EXPECT_EQ(unopened, "") << where << ": did not come up whole";
}

// The coach's order window says the outs and the runners, a text that only some moments of a match give: it
// is opened at each of them, on the club's side at bat and in the field.
TEST_P(TextsFit, TheOrderWindowFitsItsSituationLineAtEveryCountOfOutsAndRunners) {
    const auto booked = Openings();
    SetWidestValues();
    GameManager& match = GameManager::GetInstance();
    match.Update_p00_start();
    // In play, where a runner in scoring position makes a chance or a pinch, whose line ends in "!".
    match.paramI_[GameManager::PARAMI_STATE] = GameManager::STATE_P11_MATCH_MAIN;
    std::string misfits;
    for (const int half : {0, 1}) {
        match.Set_inningTern(false, half);
        for (int outs = 0; outs < 3; ++outs) {
            for (int bases = 0; bases < 8; ++bases) {
                match.count_[GameManager::ARYIDX_GAME] = {0, 0, outs};
                Team& side = match.GetOffenceTeam();
                side.offencePlayerList_.SetSize(0);
                for (int base = GameManager::BASE_1; base <= GameManager::BASE_3; ++base) {
                    if ((bases & 1 << (base - 1)) == 0) continue;
                    Player& runner = *side.playerList_[base];
                    runner.runP_ = {};
                    runner.runP_[Player::RUNP_STATE] = Player::RUNPSTATE_RUNNER;
                    runner.runP_[Player::RUNP_BASE_START] = base;
                    side.offencePlayerList_.Add(runner.shared_from_this());
                }
                const auto window = std::make_shared<SubForm>(SubForm::TYPE_SCENETRANSITION_DIGEST_TO_MAIN,
                                                              RodovoviMatchForm::STATE_RODOVOVI);
                forms.Push(window);
                Step(FRAMES_TO_SETTLE);
                // The manager's talk of the situation goes first.
                for (int taps = 0; taps < 6 && forms.GetTopForm() != window; ++taps) {
                    Canvas::GetInstance().KeyClick(Canvas::KEY_SELECT);
                    Step(10);
                }
                Step(FRAMES_TO_SETTLE);
                EXPECT_EQ(forms.GetTopForm(), window);
                for (const framework::Misfit& misfit : framework::DrawnTexts::Misfits()) {
                    misfits += fmt::format(
                        "\n  half {}, {} outs, bases {}: \"{}\" {} at ({:.0f}, {:.0f}) {:.0f}x{:.0f}", half,
                        outs, bases, misfit.text.text, misfit.reason, misfit.text.x, misfit.text.y,
                        misfit.text.width, misfit.text.height);
                }
                CloseAll();
            }
        }
    }
    EXPECT_EQ(misfits, "") << NameOf(GetParam());
}

// The call for more of a pitch is offered on the pitcher's side of the order window: each pitch's call stands
// as large as the calls beside it on their buttons, in its two lines.
TEST_P(TextsFit, EveryPitchsCallStandsAsLargeAsTheCallsBesideIt) {
    const auto booked = Openings();
    SetWidestValues();
    GameManager& match = GameManager::GetInstance();
    match.Update_p00_start();
    match.paramI_[GameManager::PARAMI_STATE] = GameManager::STATE_P11_MATCH_MAIN;
    match.Set_inningTern(false, 1);
    const auto open = [&] {
        const auto window = std::make_shared<SubForm>(SubForm::TYPE_SCENETRANSITION_DIGEST_TO_MAIN,
                                                      RodovoviMatchForm::STATE_RODOVOVI);
        forms.Push(window);
        Step(FRAMES_TO_SETTLE);
        for (int taps = 0; taps < 6 && forms.GetTopForm() != window; ++taps) {
            Canvas::GetInstance().KeyClick(Canvas::KEY_SELECT);
            Step(10);
        }
        Step(FRAMES_TO_SETTLE);
        return window;
    };
    // Whichever pitch the window offers, every pitch's call is made to read as each one's in turn.
    Table<ThrowBallData>& pitches = AppData::GetInstance().throwBallData_;
    std::vector<std::string> calls;
    for (const ThrowBallData& pitch : pitches) calls.push_back(pitch.sceneMoveStr_);
    // The calls beside it, each on a button of its own and never shrunk: "真っ向勝負!" and "一球入魂!".
    const std::set<std::string> beside = {SubForm::LT("真っ向勝負!"), SubForm::LT("一球入魂!")};
    std::string small;
    for (const std::string& call : calls) {
        for (ThrowBallData& pitch : pitches) pitch.sceneMoveStr_ = call;
        open();
        float largest = 0;
        std::vector<const framework::DrawnText*> lines;
        for (const framework::DrawnText& text : framework::DrawnTexts::LastFrame()) {
            if (beside.contains(text.text)) largest = std::max(largest, text.size);
            if (call.find(text.text) != std::string::npos && text.text.size() > 1) lines.push_back(&text);
        }
        if (lines.size() != 2 || largest == 0)
            small += fmt::format("\n  {} lines of \"{}\" shown, beside calls at {:.0f}", lines.size(), call,
                                 largest);
        for (const framework::DrawnText* line : lines) {
            if (line->size < largest) small += fmt::format("\n  \"{}\" at {:.0f}", line->text, line->size);
        }
        CloseAll();
    }
    for (size_t i = 0; i < calls.size(); ++i) pitches[static_cast<int>(i)].sceneMoveStr_ = calls[i];
    EXPECT_EQ(small, "") << NameOf(GetParam());
}

// A talk stands over the window that it speaks of, and over the mark drawn round that window's chosen slot:
// the mark is hidden, and crosses none of its words.
TEST_P(TextsFit, ATalkOverAWindowIsCrossedByNoneOfItsMarks) {
    const auto booked = Openings();
    SetWidestValues();
    const auto window = std::make_shared<SubForm>(SubForm::TYPE_TRAINING_TOP);
    forms.Push(window);
    Step(FRAMES_TO_SETTLE);
    for (int taps = 0; taps < 6 && forms.GetTopForm() != window; ++taps) {
        Canvas::GetInstance().KeyClick(Canvas::KEY_SELECT);
        Step(10);
    }
    ASSERT_EQ(forms.GetTopForm(), window);
    const auto marked = [] {
        return std::ranges::count_if(framework::DrawnTexts::LastFrames(), [](const framework::DrawnFrame& f) {
            return f.kind == framework::DrawnFrame::MARK;
        });
    };
    ASSERT_GT(marked(), 0) << "the training's chosen slot is marked";
    const std::string words = "Some personalities bring out the best in each other, so mix them up.";
    forms.Push(SubForm::MakeTalkForm2(words, {}, SubForm::TALK_CHARATYPE_HISHO, 0, 0));
    Step(FRAMES_TO_SETTLE);
    ASSERT_GT(marked(), 0) << "the mark is still drawn under the talk";
    std::string misfits;
    for (const framework::Misfit& misfit : framework::DrawnTexts::Misfits())
        misfits += fmt::format("\n  \"{}\" {}", misfit.text.text, misfit.reason);
    EXPECT_EQ(misfits, "") << NameOf(GetParam());
    CloseAll();
}

INSTANTIATE_TEST_SUITE_P(
    InBothLanguagesAndShapes, TextsFit,
    testing::Values(Case{Language::JAPANESE, 1280, 720}, Case{Language::ENGLISH, 1280, 720},
                    Case{Language::JAPANESE, 640, 480}, Case{Language::ENGLISH, 640, 480},
                    Case{Language::JAPANESE, 800, 600}, Case{Language::ENGLISH, 800, 600}),
    [](const testing::TestParamInfo<Case>& info) {
        std::string name = NameOf(info.param);
        std::ranges::replace(name, ' ', '_');
        return name;
    });

}  // namespace
}  // namespace game
