// Runs forms on the game's own surfaces in the real engine, with the mouse as a finger.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "framework/io/record_store.h"
#include "framework/io/resource_manager.h"
#include "framework/native/orvane_plugin.h"
#include "game/shell/app_data.h"
#include "game/shell/form_manager.h"
#include "game/shell/my_config.h"
#include "game/ui/game_view.h"
#include "game/ui/surface_manager.h"
#include "game/ui/touch_effect_manager.h"
#include "tests/support/framework/record_key_scope.h"
#include "tests/support/framework/test_app.h"
#include "tests/support/platform/scratch_data_folder.h"

namespace game {

/// Keeps the values that regions write, and counts the presses of the decide key.
struct ValueForm : TestForm {
    ValueForm() {
        onUpdate = [this] { decides += Canvas::GetInstance().CheckKeyState(Canvas::KEY_SELECT); };
    }
    int GetTouchValue(int type, int) override { return values[type]; }
    void SetTouchValue(int type, int value) override { values[type] = value; }

    std::map<int, int> values;
    int decides = 0;  ///< Updates with the key down.
};

/// There are no tables, and none of the game's own forms: `form` is the only one.
class ViewTest : public testing::Test {
protected:
    void Start(int width = 480, int height = 480, platform::Display display = platform::Display::None,
               std::optional<platform::AspectRatio> narrowest = std::nullopt) {
        platform::Clock::UseVirtual(1);
        platform::Device::SetLocale({"ja", "JP"});
        platform::Engine::Open(
            {.width = width, .height = height, .narrowest = narrowest, .display = display, .sound = false});
        // The application's size is read once, and a test before may have had another window.
        OrvanePlugin::ResetResolution();
        app_.root = form;
        IApplication::Init(&app_);
        platform::Engine::Start(app_);
        Step(2);
    }
    void TearDown() override {
        platform::Engine::Stop();
        platform::Engine::Close();
        // The effects outlive the engine; the next test's surfaces start without them.
        TouchEffectManager::GetInstance().Clear();
        // So does the view, which the next test's windows would otherwise be centred in.
        View().SetSize(0, 0);
        View().SetLocation(0, 0);
        // And the mark, which would let the next test's first tap on a region of the same key decide.
        GameView::ClearMarker();
    }

    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) platform::Engine::Step();
    }

    // In the view's logical pixels
    static void Move(int x, int y) {
        const float scale = View().GetScaleRatio() / 100;
        platform::Input::InjectMouseMove(View().GetX() + (x + 0.5f) * scale,
                                         View().GetY() + (y + 0.5f) * scale);
        Step(2);
    }
    static void Down(int x, int y) {
        Move(x, y);
        platform::Input::InjectMouseButton(platform::MouseButton::Left, true);
        Step(2);
    }
    static void Up() {
        platform::Input::InjectMouseButton(platform::MouseButton::Left, false);
        Step(3);
    }
    static void Tap(int x, int y) {
        Down(x, y);
        Up();
    }

    static GameView& View() { return GameView::GetInstance(); }

    const std::shared_ptr<ValueForm> form = std::make_shared<ValueForm>();

private:
    struct App : IApplication {
        void CreateConfig() override { Config::Create<MyConfig>(); }
        void InitLanguage() override {}
        void OnCreate() override {
            SetViewport(240, 280);
            AppData& apdat = AppData::CreateBare();
            AppData::InitStorage();
            apdat.InitSystemSaveData();
            for (const int rsId :
                 {AppData::RSRES_COM, AppData::RSRES_RODOVOVI, AppData::RSRES_RODOVOVI_COM}) {
                auto pack = std::make_unique<ResourceManager>();
                pack->Load(RecordStore::ReadRecord(AppData::RS_RESOURCE, rsId));
                apdat.SetResourceManager(rsId, std::move(pack));
            }
            SurfaceManager::Setup();
            FormManager::GetInstance().ChangeCurrentForm(root);
        }
        void OnUpdate() override { FormManager::GetInstance().Execute(); }
        void OnDraw() override { FormManager::GetInstance().OnDraw(); }
        FormManagerBase* GetFormManager() override { return &FormManager::GetInstance(); }

        std::shared_ptr<FormBase> root;
    };

    /// The application's storage set-up sets the records' key.
    const RecordKeyScope recordKey_{};
    const platform::ScratchDataFolder dataFolder_;
    App app_;
};

}  // namespace game
