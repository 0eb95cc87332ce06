// The commands that report what is on the screen.
#include <cmath>
#include <nlohmann/json.hpp>

#include "framework/graphics/drawn_texts.h"
#include "game/shell/app_data.h"
#include "platform/files.h"
#include "platform/gpu/gpu.h"
#include "tools/drive/commands.h"

namespace drive {
namespace {

// Each number is rounded by itself: x 10.4 with w 5.4 gives 10 and 5, although the right edge at
// 15.8 would round to 16.
Json WithBox(Json entry, const Box& box) {
    entry["x"] = std::lround(box.x);
    entry["y"] = std::lround(box.y);
    entry["w"] = std::lround(box.width);
    entry["h"] = std::lround(box.height);
    return entry;
}

void ReportScreen(Json& reply) {
    Json texts = Json::array();
    for (const Text& text : VisibleTexts()) texts.push_back(WithBox({{"text", text.text}}, text.box));
    Json regions = Json::array();
    for (const Region& region : TappableRegions()) {
        Json seen = WithBox({{"id", region.id}, {"value", region.value}}, region.box);
        // "args" is present only for a region that has some.
        if (!region.args.empty()) seen["args"] = region.args;
        regions.push_back(std::move(seen));
    }
    Json misfits = Json::array();
    for (const framework::Misfit& misfit : framework::DrawnTexts::Misfits()) {
        const framework::DrawnText& t = misfit.text;
        misfits.push_back(
            WithBox({{"text", t.text}, {"reason", misfit.reason}}, {t.x, t.y, t.width, t.height}));
    }
    reply["texts"] = std::move(texts);
    reply["regions"] = std::move(regions);
    reply["misfits"] = std::move(misfits);
}

}  // namespace

Task<> Look(Call& call) {
    // Has to come first: it sets "forms" whether or not a game is being played, and the test below
    // reads the bottom form from it.
    ReportGame(call.reply);
    // The school map lies at the bottom of the stack, under any window.
    const Json& forms = call.reply["forms"];
    if (!forms.empty() && forms.front()["id"] == game::AppData::FORMID_RODOVOVI) ReportWalkers(call.reply);
    ReportScreen(call.reply);
    // Nothing here waits, so all parts of the reply belong to the same frame.
    co_return;
}

Task<> Shot(Call& call) {
    // Without rasterising there are no pixels to read, so the command fails before a file is
    // written.
    if (!platform::Gpu::IsRasterising()) throw CommandError("there is no picture with --no-gpu");
    platform::Files::Write(call.Text(), platform::EncodePng(platform::Gpu::ReadScreen()));
    co_return;
}

}  // namespace drive
