// FormManagerBase: a series of screenshots for store listings. A worker paces the series and hands every
// step that touches the screen to the UI thread.
#include <vector>

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/app/form_manager_base.h"
#include "framework/app/surface_base.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_integer.h"
#include "framework/base/log.h"
#include "framework/base/string_util.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"
#include "framework/io/config.h"
#include "framework/native/orvane_plugin.h"
#include "platform/gpu/gpu.h"
#include "platform/gpu/texture.h"

namespace framework {
namespace {

// Frames that must pass after one step on the UI thread before the next may run.
constexpr int SETTLE_FRAMES = 10;
constexpr int POLL_MILLIS = 10;
/// A screenshot smaller than this in both directions is not ready yet.
constexpr int MIN_SHOT_SIZE = 100;

struct CaptureEntry {
    int width = 0;  ///< 0 takes the surface's rectangle at scale 100
    int height = 0;
    std::string name;
};

// Used when Capture gets an empty table; the entries have the form that ParseEntry reads.
Vector<std::string> DefaultTable() {
    if (Config::LANDSCAPE_GAME) return {"2208:1242,_2208_1242_55inch", "2732:2048,_2732_2048_129inch"};
    return {"1242:2208,_1242_2208_55inch", "2048:2732,_2048_2732_129inch"};
}

// "1242:2208,_1242_2208_55inch" gives width 1242, height 2208 and the rest as the name. With
// nothing before the comma, as in ",_view", both sizes stay 0 and Store cuts out the surface
// instead. A size that is given needs both numbers.
CaptureEntry ParseEntry(const std::string& text) {
    const auto info = StringUtil::Split(text, ",");
    CaptureEntry entry;
    if (info.Size() > 1) entry.name = info[1];
    if (!info.IsEmpty() && !info[0].empty()) {
        const auto size = StringUtil::Split(info[0], ":");
        entry.width = JInteger::ParseInt(size[0]);
        entry.height = JInteger::ParseInt(size[1]);
    }
    return entry;
}

// The buffer is as wide as the shot and starts out black, so the rows that the shot does not fill
// stay black. The height must not be less than the shot's; Store calls this only for a shot that
// is too low.
std::shared_ptr<Image> ExtendWithBlack(const Image& shot, int height) {
    std::vector<int> pixels(static_cast<size_t>(shot.GetWidth()) * height, Graphics::BLACK);
    shot.GetARGBPixels(0, 0, shot.GetWidth(), shot.GetHeight(), pixels);
    auto extended =
        Image::CreateImage(shot.GetWidth(), height, Image::Format::ARGB32, Image::Filter::Trilinear);
    extended->SetARGBPixels(0, 0, shot.GetWidth(), height, pixels);
    return extended;
}

}  // namespace

// Lives on the worker thread. Its steps reach the UI thread as lambdas that refer to this object
// and to locals of the worker, so the worker has to wait for each of them.
class ScreenCapture {
public:
    void Run() {
        try {
            for (const std::string& entry : table) Take(ParseEntry(entry));
            // Called on the worker thread, before Restore, so the game is still paused and at the
            // last aspect ratio. An exception from Take skips it; one from either ends in the
            // toast, and Restore runs all the same.
            if (onCompleted) onCompleted(files);
        } catch (const std::exception& e) {
            OrvanePlugin::ShowToast(DescribeException(e), 0);
        }
        app.RunOnUiThread([this] { Restore(); }, true);
    }

    FormManagerBase& manager;
    IApplication& app;
    SurfaceBase* view;
    Vector<std::string> table;
    FormManagerBase::OnCaptureCompleted onCompleted;
    bool saveToTmpDirectory;
    bool wasPaused;
    bool wasFullscreen;
    int stopFrame;  ///< the frame of the last step on the UI thread
    Vector<std::string> files = {};

private:
    // The ratio and the screenshot are separate steps, so that at least SETTLE_FRAMES frames pass
    // at the new ratio before the screen is read. When Store asks for another shot, both steps run
    // again.
    void Take(const CaptureEntry& entry) {
        for (bool stored = false; !stored;) {
            WhenSettled([&] {
                if (entry.width != 0) Canvas::GetInstance().SetAspectRatio(entry.width, entry.height);
            });
            WhenSettled([&] { stored = Store(entry, platform::Gpu::ReadScreen()); });
        }
    }

    // Frames are checked on the UI thread, but the waiting is done here, so the UI thread stays
    // free to draw them. With stopFrame at 200, the step runs at frame 210 or later. stopFrame is
    // read again after the step, so frames that pass during it do not count for the next.
    void WhenSettled(const std::function<void()>& step) {
        const auto attempt = [&] {
            if (app.GetTotalFrames() - stopFrame < SETTLE_FRAMES) return false;
            step();
            stopFrame = app.GetTotalFrames();
            return true;
        };
        while (!app.RunOnUiThread(attempt, true)) JThread::Sleep(POLL_MILLIS);
    }

    /// False asks for another screenshot; an entry that cannot be stored is skipped.
    bool Store(const CaptureEntry& entry, const platform::Bitmap& screen) {
        if (screen.width < MIN_SHOT_SIZE && screen.height < MIN_SHOT_SIZE) return false;
        auto image =
            Image::Load(platform::EncodePng(screen), Image::Format::ARGB32, Image::Filter::Trilinear);
        try {
            if (entry.width == 0) {
                CutOutView(*image);
            } else {
                // The height that the shot needs for the entry's proportions at its own width:
                // 1080 wide for 1242:2208 gives 1080 * 2208 / 1242 = 1920. The 0.1 keeps a float
                // just short of a whole number from losing a pixel to truncation.
                const int width = image->GetWidth();
                const int height =
                    static_cast<int>(static_cast<float>(width) * entry.height / entry.width + 0.1f);
                if (image->GetHeight() < height) image = ExtendWithBlack(*image, height);
                image->Resize(entry.width, entry.height, 0, 0, width, height);
            }
            Save("{date}" + entry.name + ".png", Require(image->GetTexture2D()).EncodeToPng());
        } catch (const std::exception& e) {
            // The entry is given up but true is still returned, since false would make Take try
            // the same entry again without end.
            Log::Info(e);
        }
        return true;
    }

    // Scales the surface's rectangle back to 100 percent. At scale 150, 1080 by 1920 pixels become
    // 720 by 1279: the last row is left out of the source, and one is taken off the target height
    // as well.
    void CutOutView(Image& image) const {
        const SurfaceBase& surface = Require(view);
        const float scale = app.GetScaleRatio(false);
        const int w = surface.GetWidth();
        const int h = surface.GetHeight();
        image.Resize(static_cast<int>(w * 100 / scale + 0.1f), static_cast<int>(h * 100 / scale - 1 + 0.1f),
                     surface.GetX(), surface.GetY(), w, h - 1);
    }

    void Save(const std::string& name, ByteView png) {
        std::string savedAs;
        const bool saved = saveToTmpDirectory ? OrvanePlugin::SaveToTmpCaptureDirectory(name, png, savedAs)
                                              : OrvanePlugin::SaveToSd(name, png, savedAs);
        // Only files that were saved and got a name reach onCompleted, so the list can be shorter
        // than the table.
        if (saved && !savedAs.empty()) files.Add(savedAs);
    }

    // capturing_ has to be cleared before Fullscreen, because the hub ignores full-screen changes
    // while it is set. A game that was paused before the capture stays paused.
    void Restore() {
        if (!wasPaused) manager.SetPause(false);
        manager.capturing_ = false;
        Canvas::GetInstance().Fullscreen(wasFullscreen);
        Canvas::GetInstance().SetAspectRatio();
    }
};

// Returns as soon as the worker has started. The worker keeps references to this manager and the
// application and the bare `view` pointer, so all three must outlive the series; `view` is used
// only for entries without a size. The pause and full-screen states are read before the lines
// below change them, for Restore to bring back.
void FormManagerBase::Capture(SurfaceBase* view, Vector<std::string> captureTables, OnCaptureCompleted method,
                              bool saveToTmpDirectory, bool fullscreen) {
    IApplication& app = Require(IApplication::GetCurrentApp());
    Canvas& canvas = Canvas::GetInstance();
    ScreenCapture capture{.manager = *this,
                          .app = app,
                          .view = view,
                          .table = captureTables.IsEmpty() ? DefaultTable() : std::move(captureTables),
                          .onCompleted = std::move(method),
                          .saveToTmpDirectory = saveToTmpDirectory,
                          .wasPaused = IsPause(),
                          .wasFullscreen = canvas.IsFullscreen(),
                          .stopFrame = app.GetTotalFrames()};
    SetPause(true);
    // The hub ignores full-screen changes once the capture has begun.
    if (fullscreen) canvas.Fullscreen(true);
    capturing_ = true;
    // The worker owns the capture from here on; the lambda is mutable because Run changes
    // stopFrame and files.
    JThread([capture = std::move(capture)]() mutable { capture.Run(); }).Start();
}

}  // namespace framework
