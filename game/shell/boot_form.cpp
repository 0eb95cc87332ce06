// BootForm: the screen. Everything here runs on the UI thread.
#include "game/shell/boot_form.h"

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/app/dialog.h"
#include "framework/app/surface_manager_base.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_thread.h"
#include "framework/graphics/graphics_scopes.h"
#include "framework/graphics/image_atlas_manager.h"
#include "framework/graphics/mesh_manager.h"
#include "framework/graphics/offscreen.h"
#include "framework/io/resource_manager.h"
#include "framework/io/storage.h"
#include "framework/native/orvane_plugin.h"
#include "game/shell/app_data.h"
#include "game/shell/first_draws.h"
#include "game/shell/form_manager.h"
#include "game/shell/my_config.h"
#include "game/shell/online_layer.h"
#include "game/shell/title_form.h"
#include "game/shell/touch_value_kind.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/game_view.h"
#include "platform/fault.h"
#include "resources/load.h"

namespace game {

namespace {

constexpr int KEY_REPEAT_FRAMES = 10;
constexpr int KEY_DOUBLE_FRAMES = 4;
constexpr float OUTLINE_WIDTH = 0.5f;
constexpr int IMAGE_EXPIRY_FRAMES = 100;
constexpr int LAST_SLOW_SDK = 17;
constexpr int SLOW_DEVICE_RESOLUTION = 75;
constexpr int LOADING_FPS = 120;

constexpr const char* LOADING_TEXT = "アプリ起動中";
constexpr int TEXT_SIZE = 10;
// WAIT frames for each of the four texts, with none to three dots. Draw turns frame_wait into the
// number of dots.
constexpr int DOT_CYCLE = 4 * BootForm::WAIT;
constexpr int BACKGROUND_COLOR = OpaqueColor(70, 28, 142);

// From the middle of the screen
constexpr Point RING{-20, -21};
// Clockwise from the top; LitSteps decides how many are drawn, always from the first one on.
constexpr Array<Point, 6> RING_STEPS = {Point{-3, -21}, {13, -12}, {13, 3}, {-3, 12}, {-20, 3}, {-20, -12}};

// These are static settings, so they hold for every screen that draws afterwards, not just for
// this one.
void SetUpDrawing(AppData& apdat) {
    Graphics::SetAutoTextLayout(true);
    Graphics::SetOutlineWidth(OUTLINE_WIDTH);
    Image::SetSourceImageValidateFrames(IMAGE_EXPIRY_FRAMES);
    if (MyConfig::DEBUG_GAMEMODE_NOTUSE_ATLAS) {
        ImageAtlasManager::GetInstance().SetEnable(false);
    } else {
        apdat.InitImageAtlas();
    }
}

// Uses the platform's dialog rather than a form of the game, so ReportError can call it before the
// packs are loaded.
void ShowNativeError(const std::string& text) {
    Dialog dialog(Dialog::DIALOG_INFO, MyFormBase::LT("ｴﾗｰ"));
    dialog.SetText(text);
    dialog.Show();
}

// Compares just the bits under the mask, so whatever else `type` carries doesn't matter.
bool IsSelectKind(int type) {
    return (type & VALUE_KIND_MASK) == GameView::VALUE_SELECT;
}

}  // namespace

BootForm::BootForm() : MyFormBase(AppData::FORMID_BOOT) {}

BootForm::~BootForm() = default;

// The order counts. OnlineLayer is handed a block of sysSave_, so the system save has to be opened
// first, and what the loader thread may touch is reset before that thread starts.
bool BootForm::Init() {
    MyFormBase::Init();
    // The outcome is kept for HandOver, which tells the player about it once loading is over.
    systemSave_ = OpenSystemSave(&systemSaveKeptAs_);
    OnlineLayer::GetInstance().OnSystemSaveOpened(apdat_->sysSave_.bins[AppData::SYSSAVEB_ORVANE_SERVICE]);
    canvas_->SetKeyRepeatInterval(KEY_REPEAT_FRAMES);
    canvas_->SetKeyDoubleInterval(KEY_DOUBLE_FRAMES);
    LoadPictures();
    SetUpDrawing(*apdat_);
    RehearseFirstDraws();

    SetSoftLabel(AppData::softLabels_[AppData::SOFT_NONE], AppData::softLabels_[AppData::SOFT_NONE]);
    ChangeState(STATE_BOOT);
    error_.clear();
    latestVersion_.reset();
    app_->ResetOrientation();
    // Set before Start, as are the state, error_ and latestVersion_; set afterwards, they could
    // overwrite what Run has already stored. The thread holds a bare `this`, so the form has to
    // outlive Run.
    loaderRuns_ = true;
    JThread([this] { Run(); }).Start();

    CreateBackground();
    // Needs both the debug flag and an old SDK: 17 gets the lower ratio, 18 keeps the full
    // resolution.
    if (MyConfig::DEBUG_CHECK_CH_GRAPHICS_ELEMENT && OrvanePlugin::GetSDK() <= LAST_SLOW_SDK) {
        app_->SetResolutionScaleRatio(SLOW_DEVICE_RESOLUTION);
    }
    Require(canvas_->GetSurfaceManager()).AdjustSurfaceLayout();
    return true;
}

/// The game can start without them.
void BootForm::LoadPictures() {
    resLoad_ = std::make_unique<ResourceManager>();
    resLoad_->packName_ = "load.dat";
    try {
        // When Read yields nothing, Load gets an empty block. An exception from either call is
        // reported and start-up goes on; Picture then answers null for a pack that isn't loaded.
        resLoad_->Load(Storage::Read(Storage::MEDIA_ASSETS, false, resLoad_->packName_).value_or(Bytes()));
    } catch (const std::exception& e) {
        platform::ReportFault("could not read " + resLoad_->packName_ + ": " + DescribeException(e));
    }
}

void BootForm::CreateBackground() {
    const auto render = [this](Graphics& g, Offscreen& offscreen) { return DynamicRender(g, offscreen); };
    // The size is asked of the view whenever the layout runs, not fixed when the offscreen is
    // made.
    const auto layout = [this](int& width, int& height, Image::Format& format, Image::Filter& filterMode) {
        width = view_->GetGameWidth();
        height = view_->GetGameHeight();
        format = Image::Format::RGB24;
        filterMode = Image::Filter::Point;
    };
    offscreen_ = Offscreen::CreateOffscreen(render, nullptr, layout, 0);
}

// The offscreen goes first because its render callback draws pictures of resLoad_, and Picture
// uses that pointer unchecked. Either may be null already, so a second call does nothing.
bool BootForm::Finish() {
    if (offscreen_) offscreen_->Dispose();
    offscreen_.reset();
    if (resLoad_) resLoad_->Dispose();
    resLoad_.reset();
    return true;
}

void BootForm::ChangeState(int state) {
    // Restarts the dots, so each state's text begins without any.
    frame_wait = 0;
    state_ = state;
}

void BootForm::AnimateDots() {
    frame_wait = (frame_wait + 1) % DOT_CYCLE;
}

// latestVersion_ is empty until a version is known, and an empty optional compares less than any
// value. With no answer the game therefore counts as up to date and goes on to the title.
bool BootForm::IsOutdated() const {
    return latestVersion_ > AppData::APPLI_VERSION;
}

bool BootForm::Update() {
    MyFormBase::Update();
    if (canvas_->CheckKeyPulse(Canvas::KEY_1)) Config::SHOW_DEBUG = !Config::SHOW_DEBUG;
    if (bowWait_ > 0 && canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) bowWait_ = 0;
    AnimateDots();
    // Runs before the switch, so a state it sets is acted on in the same frame.
    Advance(frame_main);

    switch (state_) {
        case STATE_VERSIONUP:
            Canvas::OpenBrowser("market://details?id=" + app_->GetPackageName());
            return formMan_->RemoveAllForms();
        case STATE_FINISH: HandOver(); break;
        case STATE_ERROR: return ReportError();
        default: break;
    }
    if (loaderRuns_) formMan_->SetTargetFps(LOADING_FPS);
    return true;
}

void BootForm::HandOver() {
    // The exchange leaves Read behind, so the notice appears once even if HandOver runs again.
    switch (std::exchange(systemSave_, SystemSave::Read)) {
        case SystemSave::Damaged:
            // The tab separates the arguments: the first part fills <0> with the save's file name,
            // the second fills <1> with the name it was kept under. With no kept name, the other
            // message needs <0> alone.
            if (systemSaveKeptAs_) {
                ShowNativeError(
                    LT("設定とハイスコアのデータが壊れていたため、初期化しました。<br>"
                       "ファイル「<0>」は「<1>」に残してあります。<br>"
                       "ゲームのセーブデータはそのままです。",
                       SystemSaveFile() + "\t" + *systemSaveKeptAs_));
            } else {
                ShowNativeError(
                    LT("設定とハイスコアのデータが壊れていたため、初期の設定で遊びます。<br>"
                       "ファイル「<0>」は残せなかったため、そのままにしてあります。<br>"
                       "ゲームのセーブデータはそのままです。",
                       SystemSaveFile()));
            }
            break;
        case SystemSave::Missing:
            ShowNativeError(
                LT("設定とハイスコアのファイル「<0>」が見つからなかったため、初期化しました。<br>"
                   "ゲームのセーブデータはそのままです。",
                   SystemSaveFile()));
            break;
        case SystemSave::Read: break;
    }
    if (const auto trouble = OnlineLayer::GetInstance().TakeSettingsTrouble()) {
        if (trouble->kind == OnlineLayer::SettingsTrouble::Kind::Damaged)
            ShowNativeError(
                LT("ログインの設定のファイルが壊れていたため、初期化しました。<br><0><br>"
                   "ゲームのセーブデータはそのままです。",
                   trouble->file));
        else
            ShowNativeError(
                LT("ログインの設定のファイルを読み込めませんでした。<br><0><br>今回は初期の設定で遊び、"
                   "ファイルはそのまま残します。<br>読めるようにしてから、起動し直してください。",
                   trouble->file));
    }
    // The notice is pushed first; the store page opens from Update once it runs in
    // STATE_VERSIONUP. The title form is not entered on this path.
    if (IsOutdated()) {
        Push(LT("ｱﾌﾟﾘのﾊﾞｰｼﾞｮﾝｱｯﾌﾟを行います"));
        ChangeState(STATE_VERSIONUP);
    } else {
        formMan_->ChangeCurrentForm(apdat_->frmTitle_);
    }
}

/// Ends the application once the player has seen the message.
bool BootForm::ReportError() {
    // With the packs loaded, the message is a form of the game, and a later call that finds
    // dialog_ set removes all forms. Without them the platform's dialog is used and the forms go
    // in the same call.
    if (!dialog_) {
        const std::string text = error_.empty() ? LT("ｴﾗｰ") : error_;
        if (packsLoaded_) return Push(text, "");
        ShowNativeError(text);
    }
    return formMan_->RemoveAllForms();
}

int BootForm::GetTouchValue(int type, int index) {
    // The form keeps the selection itself, one value for every index; other kinds go to the base
    // class.
    return IsSelectKind(type) ? select_ : MyFormBase::GetTouchValue(type, index);
}

void BootForm::SetTouchValue(int type, int value) {
    if (IsSelectKind(type)) {
        select_ = value;
    } else {
        MyFormBase::SetTouchValue(type, value);
    }
}

std::string BootForm::ToString() const {
    return "BootForm:" + std::to_string(state_);
}

void BootForm::Draw(Graphics& g) {
    // Waits until DynamicRender has filled the offscreen once, as SmartBeginPaint draws its image
    // unchecked.
    if (!offscreen_ || !offscreen_->Image() || !isStartOffscreenDraw || frame_main <= 1) return;
    MyFormBase::Draw(g);
    SmartBeginPaint(g);

    // Read once, so that text, dots and box agree within a frame.
    const int state = state_;
    if (state == STATE_BOOT) return;
    std::string text = LT(state == STATE_REGIST ? "ﾊﾞｰｼﾞｮﾝﾁｪｯｸ中" : LOADING_TEXT);
    // With a WAIT of 10, frames 0 to 10 give no dot, 11 to 20 one, 21 to 30 two and 31 to 39
    // three.
    for (int dots = (frame_wait - 1) / WAIT; dots > 0; --dots) text += state == STATE_LOAD ? LT(".") : ".";
    if (state == STATE_REGIST) {
        // The version check has no progress to show; a total of 0 makes LitSteps light nothing.
        LoadBox(g, LT(text), 0, 0);
    } else {
        LoadBox(g, LT(text), loadCnt_, loadMax_);
    }
}

void BootForm::SmartBeginPaint(Graphics& g) {
    g.SetColor(BACKGROUND_COLOR);
    g.FillRect(0, 0, view_->GetGameWidth(), view_->GetGameHeight());
    g.DrawImage(offscreen_->Image(), 0, 0);
}

int BootForm::LitSteps(int cnt, int num) {
    // Rounds down: 5 of 20 gives 5 * 6 / 20 = 1 ball, and the sixth lights only when cnt reaches
    // num. The clamp keeps a count beyond the total inside RING_STEPS, and a total of 0 is caught
    // before the division.
    return num == 0 ? 0 : std::clamp(cnt * RING_STEPS.Size() / num, 0, RING_STEPS.Size());
}

void BootForm::LoadBox(Graphics& g, const std::string& str, int cnt, int num) {
    if (!offscreen_->IsEmpty() && !Active()) return;
    const Point middle{view_->GetGameWidth() / 2, view_->GetGameHeight() / 2};
    g.DrawImage(Picture(RESLOAD_IMG_LOADING_BALLBACK), middle.x + RING.x, middle.y + RING.y);
    for (int i = 0; i < LitSteps(cnt, num); ++i) {
        g.DrawImage(Picture(RESLOAD_IMG_LOADING_BALL), middle.x + RING_STEPS[i].x,
                    middle.y + RING_STEPS[i].y);
    }

    // Centred without its dots, so that the text stands still.
    const FontScope font(g, TEXT_SIZE);
    // Measured inside the font scope, since the width depends on the current font. The version
    // check's text is placed by this same width, not by its own.
    const int width = g.StringWidth(LT(LOADING_TEXT));
    SubForm::DrawString2_shadow(g, str, middle.x - width / 2 - 2, middle.y + 24, AppData::COLOR_WHITE,
                                AppData::COLOR_BLACK, TEXT_SIZE, Graphics::ANCHOR_LEFT);
}

bool BootForm::DynamicRender(Graphics& g, Offscreen& offscreen) {
    // The first picture is drawn even while the form is inactive; after that an inactive form
    // keeps the one it has.
    if (!offscreen.IsEmpty() && !Active()) return false;
    g.GetMeshManager().SetDepth(0, false);
    Draw_back(g);
    // From here on Draw may show the form.
    isStartOffscreenDraw = true;
    return true;
}

// Tiles cover the view from the top left, running past the right and lower edges, and the band
// goes over them. A picture that is missing is skipped. The loops step by the picture's own size,
// which must be above zero for them to end.
void BootForm::Draw_back(Graphics& g) {
    const int width = view_->GetGameWidth();
    const int height = view_->GetGameHeight();
    if (Image* tile = Picture(RESLOAD_IMG_LOADING_BACK00)) {
        for (int y = 0; y <= height; y += tile->GetHeight()) {
            for (int x = 0; x <= width; x += tile->GetWidth()) g.DrawImage(tile, x, y);
        }
    }
    if (Image* band = Picture(RESLOAD_IMG_LOADING_BACK01)) {
        // Two pixels below the middle: a view 240 high and a band of 60 give 120 - 30 + 2 = 92.
        const int y = height / 2 - band->GetHeight() / 2 + 2;
        for (int x = 0; x <= width; x += band->GetWidth()) g.DrawImage(band, x, y);
    }
}

// Valid between LoadPictures and Finish, while resLoad_ exists.
Image* BootForm::Picture(int id) const {
    return resLoad_->IsLoaded() ? resLoad_->GetImage(id) : nullptr;
}

}  // namespace game
