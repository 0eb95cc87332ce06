#pragma once

#include <cstdint>
#include <string>

#include "game/forward.h"

namespace game {

/// Build information and links to the app stores.
class Lib {
public:
    /// Milliseconds since 1970, or -1 when unknown.
    static int64_t GetApkBuildTime();
    static std::string FormatDateString(int64_t timeVal);
    static void OpenGooglePlayBrowser(const std::string& destPackageName, const std::string& srcPackageName,
                                      const std::string& referrerName);
    static void OpenAmazonStoreBrowser(const std::string& destPackageName, const std::string& srcPackageName,
                                       const std::string& referrerName);
};

}  // namespace game
