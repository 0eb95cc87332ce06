// The shipped game's windows, each opened as the game opens it, with what it needs.
#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/native/orvane_plugin.h"
#include "framework/text/language.h"
#include "game/match/game_manager.h"
#include "game/shell/boot_form.h"
#include "game/shell/form_manager.h"
#include "game/shell/my_config.h"
#include "game/shell/title_form.h"
#include "game/shell/touch_value_kind.h"
#include "game/state/club/sponsor_data.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/campus.h"
#include "game/state/facilities/extend_data.h"
#include "game/state/facilities/item_data.h"
#include "game/state/facilities/special_conner_data.h"
#include "game/state/facilities/tenant.h"
#include "game/state/facilities/tenant_data.h"
#include "game/state/players/club_activity_data.h"
#include "game/state/players/player_data.h"
#include "game/state/players/skill_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/subwindow/core/dialog_screen.h"
#include "game/subwindow/core/sub_form.h"
#include "game/subwindow/core/sub_screen.h"
#include "game/ui/game_view.h"
#include "game/ui/rodovovi_form.h"
#include "game/ui/surface_manager.h"
#include "game/ui/touch_effect_manager.h"
#include "game/ui/touch_kinds.h"
#include "game/world/game_camera.h"
#include "game/world/map_main.h"
#include "game/world/mapchip_main.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/fault.h"
#include "platform/input.h"
#include "platform/overlay.h"
#include "tests/support/framework/record_key_scope.h"
#include "tests/support/framework/test_app.h"
#include "tests/support/game/game_fixture.h"
#include "tests/support/platform/value_scope.h"

namespace game {

/// Frames for a window to come to rest, and the most that one takes to open.
constexpr int FRAMES_TO_SETTLE = 15;
constexpr int MOST_FRAMES_TO_OPEN = 40;

/// One way in which the game opens a window of a type.
struct Opening {
    std::string name;
    std::function<std::shared_ptr<SubForm>()> open;
    /// The keys that the player then presses in the window to bring up the button drawn selected.
    std::vector<int> keys = {};
};

/// A type whose window draws no button as selected however it is opened. It is opened, as its opening in the
/// table below or bare, and must come up whole.
struct Never {
    const char* why;
    /// False for a type whose window is no window at all, and is left unopened.
    bool opened = true;
};

/// The types whose windows draw no button as selected, each with why.
std::map<int, Never> NeverSelected();

/// The shipped game on its first day, with the game's own surfaces in the real engine and the mouse as a
/// finger; a bare form lies at the bottom of the stack.
class ShippedWindows : public GameTest {
protected:
    /// In Japanese, or in `language`, and in a window of `width` x `height`.
    explicit ShippedWindows(std::optional<int> language = std::nullopt, int width = 1280, int height = 720)
        : language_(language.value_or(Language::JAPANESE)), width_(width), height_(height) {
        if (language) {
            // With no pack's code, the letters break as in a game started in the language.
            Language::language_ = Language::priorityLanguage_ = *language;
            Language::langPackCode_.clear();
        }
        LoadShippedTables();
        // Every pack of pictures, figures and sounds that a window draws from; the map's tiles are read
        // apart from the packs.
        LoadShippedPack(AppData::RSRES_COM);
        for (int rsId = AppData::RSRES_RODOVOVI; rsId <= AppData::RSRES_RODOVOVI_EVENT; ++rsId) {
            if (rsId != AppData::RSRES_RODOVOVI_MAP) LoadShippedPack(rsId);
        }
        apdat.camera = &GameCamera::GetInstance();
        apdat.frmTitle_ = std::make_shared<TitleForm>();
        apdat.frmRodovovi_ = std::make_shared<RodovoviForm>();
        BootForm::Setting();
        apdat.NewGame(1, "Hilltop");
        Start();
    }
    ~ShippedWindows() override {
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
            {.width = width_, .height = height_, .display = platform::Display::None, .sound = false});
        OrvanePlugin::ResetResolution();
        IApplication::Init(&*app_);
        platform::Engine::Start(*app_);
        // The texts of the screens in English, read as a game started in English reads them.
        if (language_ == Language::ENGLISH)
            Language::SetLanguagePack(Language::ORVANE_ENGLISH, std::nullopt, false);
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
        // A name panel that a window opened would take the clicks meant for the next window.
        platform::Overlay::CancelAll();
        RestartUnlessOnRoot();
        for (int i = 0; i < MOST_FRAMES_TO_OPEN && forms.GetTopForm() != app_->root; ++i) {
            forms.Pop();
            Step(2);
        }
        // A window's click can change the whole stack some frames late, while the pops above go on.
        RestartUnlessOnRoot();
        GameView::ClearMarker();
        Step(2);
    }

    /// The application starts again when it has quit, or its bare form no longer lies at the bottom.
    void RestartUnlessOnRoot() {
        if (!app_->IsTermination() && !forms.formStack_.IsEmpty() && forms.formStack_[0] == app_->root)
            return;
        Stop();
        Start();
    }

    /// Where the window's button drawn as selected takes a click: the middle of the control, or of the
    /// region where it has none of its own. It is the region that holds the mark, or else a plain button that
    /// stands for the window's own choice, as the OK under the cursor or a menu's first entry; `marked`, only
    /// the region that holds the mark.
    static std::optional<Point> SelectedButtonOf(const std::shared_ptr<SubForm>& window,
                                                 bool marked = false) {
        constexpr Array PLAIN_BUTTONS = {
            GameView::ID_DLGSEL, GameView::ID_MAINMENU,     GameView::ID_SUBMENU,      GameView::ID_LIST,
            GameView::ID_SLIST,  GameView::ID_TOUCH_BUTTON, GameView::ID_TOUCH_BUTTON2};
        const TouchComponent* plain = nullptr;
        for (const TouchComponent* c : View().components_) {
            if (c->form_.lock() != window) continue;
            if (c->GetKey() == View().markComponentKey_) return MiddleOf(*c);
            if (!plain && !c->Check(TouchOption::FLAG_MARKER) &&
                std::ranges::count(PLAIN_BUTTONS, c->id) > 0 && (c->value & VALUE_KIND_MASK) != 0 &&
                GameView::Get(*window, c->value) == IndexOfValue(c->value))
                plain = c;
        }
        return plain && !marked ? std::optional(MiddleOf(*plain)) : std::nullopt;
    }
    static Point MiddleOf(const TouchComponent& c) {
        return c.faceWidth > 0 ? Point{c.faceX + c.faceWidth / 2, c.faceY + c.faceHeight / 2}
                               : Point{c.x + c.width / 2, c.y + c.height / 2};
    }

    /// Presses the keys that bring up the window's button drawn as selected, once the window has settled,
    /// and waits for the button that holds the mark to come to rest.
    static void Steer(const Opening& way, const std::shared_ptr<SubForm>& window) {
        if (way.keys.empty()) return;
        Step(FRAMES_TO_SETTLE);
        for (const int key : way.keys) {
            Canvas::GetInstance().KeyClick(key);
            Step(2);
        }
        std::optional<Point> before;
        for (int i = 0; i < MOST_FRAMES_TO_OPEN; ++i) {
            Step();
            const std::optional<Point> now = SelectedButtonOf(window, true);
            if (now && before && now->x == before->x && now->y == before->y) return;
            before = now;
        }
    }

    /// The windows that draw a button as selected only when opened as the game opens them, each way.
    std::map<int, std::vector<Opening>> Openings();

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

        // Made in a constructor of its own, which every compiler of ours takes before the fixture is whole.
        App() : root(std::make_shared<FormBase>(AppData::FORMID_TITLE)) {}
        std::shared_ptr<FormBase> root;
    };

    int language_, width_, height_;
    /// The pack's code that a language given here clears, and a game started in English sets.
    const test::ValueScope<std::string> packCode_{Language::langPackCode_};
    const framework::RecordKeyScope recordKey_;
    std::optional<App> app_;
};

}  // namespace game
