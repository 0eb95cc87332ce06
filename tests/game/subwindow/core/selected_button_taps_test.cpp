// Every window that draws a button as selected answers a first click on that button, however soon after the
// window appears, with the click falling where the button of the window before it was.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "framework/native/orvane_plugin.h"
#include "game/shell/boot_form.h"
#include "game/shell/form_manager.h"
#include "game/shell/my_config.h"
#include "game/subwindow/core/sub_form.h"
#include "game/subwindow/core/sub_screen.h"
#include "game/ui/game_view.h"
#include "game/ui/rodovovi_form.h"
#include "game/ui/surface_manager.h"
#include "game/ui/touch_effect_manager.h"
#include "game/world/game_camera.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/fault.h"
#include "platform/input.h"
#include "tests/support/framework/record_key_scope.h"
#include "tests/support/framework/test_app.h"
#include "tests/support/game/game_fixture.h"

namespace game {
namespace {

constexpr int FRAMES_TO_SETTLE = 15;
constexpr int MOST_FRAMES_TO_OPEN = 40;

/// A window whose one button covers the view: its click closes it and opens `next` in its place, as a
/// window's button opens the next window.
struct Opener : framework::TestForm {
    explicit Opener(std::shared_ptr<FormBase> next) {
        onDraw = [](Graphics& g) {
            const GameView& view = GameView::GetInstance();
            GameView::AddTouch(g, GameView::ID_SLIST, 0, 0, view.GetGameWidth(), view.GetGameHeight(),
                               GameView::VALUE_SELECT);
        };
        onUpdate = [this, next] {
            if (!Canvas::GetInstance().CheckKeyPulse(Canvas::KEY_SELECT)) return;
            FormManager& forms = FormManager::GetInstance();
            forms.Pop(this);
            forms.Push(next);
        };
    }
    int GetTouchValue(int, int) override { return 0; }
};

/// The shipped game on its first day, with the game's own surfaces in the real engine and the mouse as a
/// finger; a bare form lies at the bottom of the stack.
class SelectedButtons : public GameTest {
protected:
    SelectedButtons() {
        LoadShippedTables();
        for (const int rsId : {AppData::RSRES_COM, AppData::RSRES_RODOVOVI, AppData::RSRES_RODOVOVI_COM}) {
            LoadShippedPack(rsId);
        }
        apdat.camera = &GameCamera::GetInstance();
        apdat.frmRodovovi_ = std::make_shared<RodovoviForm>();
        BootForm::Setting();
        apdat.NewGame(1, "Hilltop");
        Start();
    }
    ~SelectedButtons() override {
        Stop();
        TouchEffectManager::GetInstance().Clear();
        View().SetSize(0, 0);
        View().SetLocation(0, 0);
        GameView::ClearMarker();
    }

    void Start() {
        // The framework reads its own pack in the clear, before the game sets the records' key again.
        { const framework::RecordKeyScope clear; }
        app_.emplace();
        platform::Engine::Open(
            {.width = 1280, .height = 720, .display = platform::Display::None, .sound = false});
        OrvanePlugin::ResetResolution();
        IApplication::Init(&*app_);
        platform::Engine::Start(*app_);
        Step(2);
    }
    static void Stop() {
        platform::Engine::Stop();
        platform::Engine::Close();
    }

    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) platform::Engine::Step();
    }
    static GameView& View() { return GameView::GetInstance(); }
    static void Press(Point at, bool down) {
        const float scale = View().GetScaleRatio() / 100;
        platform::Input::InjectMouseMove(View().GetX() + (at.x + 0.5f) * scale,
                                         View().GetY() + (at.y + 0.5f) * scale);
        platform::Input::InjectMouseButton(platform::MouseButton::Left, down);
    }

    /// What a window did to the application, as a window that quits the game does, is undone.
    void CloseAll() {
        if (app_->IsTermination() || forms.formStack_.IsEmpty() || forms.formStack_[0] != app_->root) {
            Stop();
            Start();
        }
        for (int i = 0; i < MOST_FRAMES_TO_OPEN && forms.GetTopForm() != app_->root; ++i) {
            forms.Pop();
            Step(2);
        }
        GameView::ClearMarker();
        Step(2);
    }

    /// Opens a window of `type` and answers where its button drawn as selected takes a click: the middle of
    /// the control, or of the region where it has none of its own.
    std::optional<Point> SelectedButtonOf(int type) {
        CloseAll();
        const size_t faults = platform::ReportedFaults().size();
        const auto window = std::make_shared<SubForm>(type);
        forms.Push(window);
        Step(FRAMES_TO_SETTLE);
        std::optional<Point> button;
        for (const TouchComponent* c : View().components_) {
            if (c->GetKey() != View().markComponentKey_ || c->form_.lock() != window) continue;
            button = c->faceWidth > 0 ? Point{c->faceX + c->faceWidth / 2, c->faceY + c->faceHeight / 2}
                                      : Point{c->x + c->width / 2, c->y + c->height / 2};
        }
        const bool opened = forms.GetTopForm() == window && platform::ReportedFaults().size() == faults;
        CloseAll();
        return opened ? button : std::nullopt;
    }

    /// Clicks the opener's button at `at`, and the button at `at` of the window of `type` that it opens,
    /// `frames` after the window has first been drawn; true when that click stood in for the decide key, or
    /// the window went or was covered by another at it.
    bool AnswersClickAfter(int type, Point at, int frames) {
        CloseAll();
        const auto window = std::make_shared<SubForm>(type);
        forms.Push(std::make_shared<Opener>(window));
        Step(3);
        Press(at, true);
        Step(2);
        Press(at, false);
        for (int i = 0; i < MOST_FRAMES_TO_OPEN && !(forms.GetTopForm() == window && window->IsAlive()); ++i)
            Step();
        Step(frames);
        Press(at, true);
        Step(2);
        Press(at, false);
        bool decided = false;
        for (int i = 0; i < 4 && !decided; ++i) {
            Step();
            // The decide key is let go as the window that it closes, or covers, goes.
            decided = Canvas::GetInstance().CheckKeyState(Canvas::KEY_SELECT) || forms.GetTopForm() != window;
        }
        return decided;
    }

    FormManager& forms = FormManager::GetInstance();

private:
    struct App : IApplication {
        void CreateConfig() override { Config::Create<MyConfig>(); }
        void InitLanguage() override {}
        void OnCreate() override {
            SetViewport(240, 280);
            AppData::InitStorage();
            SurfaceManager::Setup();
            FormManager::GetInstance().ChangeCurrentForm(root);
        }
        void OnUpdate() override { FormManager::GetInstance().Execute(); }
        void OnDraw() override { FormManager::GetInstance().OnDraw(); }
        FormManagerBase* GetFormManager() override { return &FormManager::GetInstance(); }

        std::shared_ptr<FormBase> root = std::make_shared<FormBase>(AppData::FORMID_TITLE);
    };

    const framework::RecordKeyScope recordKey_;
    std::optional<App> app_;
};

TEST_F(SelectedButtons, AnswerTheFirstClickHoweverSoonItComes) {
    Vector<ScreenRow> rows;
    for (const auto& family : {CoreScreens, MatchScreens, PlayerScreens, FacilityScreens, SchoolScreens}) {
        for (const ScreenRow& row : family()) rows.Add(row);
    }
    std::string tested, unanswered;
    for (const ScreenRow& row : rows) {
        // These hand the screen to the school map, or back: they are no window.
        if (row.type == SubForm::TYPE_CHANGE_RODOVOVIFORM ||
            row.type == SubForm::TYPE_CHANGE_RODOVOVIFORM_FROMWORLDMAP)
            continue;
        const std::optional<Point> button = SelectedButtonOf(row.type);
        if (!button) continue;
        tested += fmt::format(" {}", row.type);
        for (const int frames : {2, 6, 12}) {
            if (!AnswersClickAfter(row.type, *button, frames)) {
                unanswered +=
                    fmt::format(" {} at {} ms", row.type, frames * platform::Clock::VIRTUAL_FRAME_MILLIS);
            }
        }
    }
    EXPECT_EQ(unanswered, "") << "windows with a button drawn selected:" << tested;
    EXPECT_GE(std::count(tested.begin(), tested.end(), ' '), 5) << "too few windows to try:" << tested;
}

}  // namespace
}  // namespace game
