#include "framework/native/app_plugin.h"

#include "framework/native/plugin_call.h"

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
    OnUiThread([&] { ThePlugin().LaunchMailer(subject, text); });
}

}  // namespace framework
