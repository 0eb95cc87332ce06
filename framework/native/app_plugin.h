// The game's own native plugin. All but Init run on the UI thread, and the caller waits.
#pragma once

#include <string>

namespace framework {

class AppPlugin {
public:
    static void Init(int language, bool log);
    static void Finish();
    /// `log`: the past history, not the current state. Answers 1 when the player wants it cleared.
    static int ShowPurchaseLog(const std::string& title, int num, const std::string& text, bool log);
    static void LaunchMailer(const std::string& subject, const std::string& text);
};

}  // namespace framework
