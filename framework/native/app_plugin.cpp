#include "framework/native/app_plugin.h"

#include "framework/native/orvane_plugin.h"
#include "framework/native/plugin_call.h"
#include "platform/device.h"

namespace framework {

using namespace native;

void AppPlugin::Init(int language, bool log) {
    ThePlugin().InitGame(language, log);
}

void AppPlugin::Finish() {
    OnUiThread([] { ThePlugin().FinishGame(); });
}

int AppPlugin::ShowPurchaseLog(const std::string& title, int num, const std::string& text, bool log) {
    return OnUiThread([&] { return ThePlugin().ShowPurchaseLog(title, num, text, log); });
}

void AppPlugin::LaunchMailer(const std::string& subject, const std::string& text) {
    try {
        OnUiThread([&] { ThePlugin().LaunchMailer(subject, text); });
    } catch (const platform::NothingOpensError& e) {
        // No mail program is a missing program on this device, not a failure of what the mail was for.
        OrvanePlugin::ShowNothingOpened(
            "メールソフトを開けませんでした。\n文面をコピーしたので、メールに貼りつけてください。", "",
            e.Copy());
    }
}

}  // namespace framework
