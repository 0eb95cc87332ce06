/*
 * Connects the application's callbacks to the game's singletons. OnCreate starts the services and
 * puts the boot form on the stack; after that each OnUpdate resets the frame rate, steps the
 * online layer and the forms, counts down a jingle and hands the resulting rate to the engine. The
 * jingle and its wait are static, shared by SetJingle and the countdown.
 */
#include "game/shell/main.h"

#include "framework/app/canvas.h"
#include "framework/base/exceptions.h"
#include "framework/graphics/graphics.h"
#include "framework/io/sound_player.h"
#include "framework/native/app_plugin.h"
#include "framework/online/analytics_tracker.h"
#include "framework/text/language.h"
#include "game/shell/app_data.h"
#include "game/shell/boot_form.h"
#include "game/shell/form_manager.h"
#include "game/shell/my_config.h"
#include "game/shell/online_layer.h"
#include "game/shell/settings.h"
#include "game/state/club/streaming_data.h"
#include "platform/fault.h"

namespace game {

namespace {

constexpr Point VIEWPORT{240, 280};
constexpr int JINGLE_WAIT = 20;

// Frame rates for developers
constexpr int UNLIMITED_FPS = 120;
constexpr int FAST_FPS = 400;
constexpr int SLOW_FPS = 2;

void CountDownJingle() {
    // The wait runs only while the jingle is paused or has no data. With a wait of 2 the checks
    // see 2, 1 and 0, so the third one brings the music back.
    if (!Main::jingle_) return;
    const int state = Main::jingle_->GetState();
    if (state != SoundBase::PAUSED && state != SoundBase::NO_DATA) return;
    if (Main::jingleWait_-- <= 0) Main::SetJingle(nullptr, JINGLE_WAIT);
}

// Later lines win: with both debug options on and both keys held, the slow rate applies.
void ApplyDebugRates(FormManager& forms) {
    const Canvas& canvas = Canvas::GetInstance();
    if (Config::FPS_UNLIMITED) forms.SetTargetFps(UNLIMITED_FPS);
    if (Config::DEBUG_FAST && canvas.CheckKeyState(Canvas::KEY_4)) forms.SetTargetFps(FAST_FPS);
    if (Config::DEBUG_SLOW && canvas.CheckKeyState(Canvas::KEY_ASTERISK)) forms.SetTargetFps(SLOW_FPS);
}

}  // namespace

Main::Main() {
    Init(this);
}

Main* Main::GetInstance() {
    return dynamic_cast<Main*>(GetCurrentApp());
}

void Main::SetJingle(SoundBase* sound, int wait) {
    jingle_ = sound;
    jingleWait_ = wait;
    // The level is read when the jingle ends, so a setting changed meanwhile takes effect.
    const int level = sound ? 0 : AppData::GetInstance().sysSave_.ints[AppData::SYSSAVEI_BGM_LEVEL];
    SoundPlayer::GetInstance().SetVolume(SoundBase::TYPE_MUSIC, level * MyFormBase::VOLUME_PER_LEVEL);
}

void Main::CreateConfig() {
    MyConfig::UID = Settings::UserId();
    Config::Create<MyConfig>();
}

void Main::OnCreate() {
    AppPlugin::Init(Language::Get(), Config::PRINT);
    OnlineLayer::GetInstance().Start();
    platform::Engine::StartTask(StreamingData::GetInstance().LoadBanWordData());
    SetViewport(VIEWPORT.x, VIEWPORT.y);

    AppData& apdat = AppData::GetInstance();
    Canvas::GetInstance().SetBackground(Graphics::BLACK);
    FormManager::GetInstance().ChangeCurrentForm(apdat.frmBoot_);
    Language::LoadTranslateTable();
}

void Main::OnUpdate() {
    FormManager& forms = FormManager::GetInstance();
    // Without this reset a debug rate would outlast the key that chose it.
    forms.SetTargetFps(AppData::BASE_FRAMERATE);
    OnlineLayer::GetInstance().Update(MyConfig::PID);
    forms.Execute();
    CountDownJingle();
    ApplyDebugRates(forms);
    platform::Engine::SetTargetFrameRate(forms.GetTargetFps());
}

void Main::OnDraw() {
    try {
        FormManager::GetInstance().OnDraw();
    } catch (const std::exception& e) {
        // The exception ends here, so a failed drawing is reported and the next frame can still be
        // tried.
        platform::ReportFault("while drawing: " + DescribeException(e));
    }
}

void Main::OnSuspend() {
    AnalyticsTracker::DispatchPageView();
}

void Main::OnDestroy() {
    AppPlugin::Finish();
}

FormManagerBase* Main::GetFormManager() {
    return &FormManager::GetInstance();
}

}  // namespace game
