// Build information, links to the app stores and a small sort.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "framework/base/vector.h"
#include "game/forward.h"

namespace game {

class Lib {
public:
    /// Milliseconds since 1970, or -1 when unknown.
    static int64_t GetApkBuildTime();
    static std::string FormatDateString(int64_t timeVal);
    static void OpenGooglePlayBrowser(const std::string& destPackageName, const std::string& srcPackageName,
                                      const std::string& referrerName);
    static void OpenAmazonStoreBrowser(const std::string& destPackageName, const std::string& srcPackageName,
                                       const std::string& referrerName);

    /// Sorts in place by the number that `judge` gives each element, largest first when `upsort`.
    /// Not stable.
    template <typename T, typename SortJudge>
    static Vector<T>& Sort(bool upsort, Vector<T>& list, SortJudge judge) {
        for (int i = 0; i < list.Size() - 1; ++i) {
            for (int j = list.Size() - 1; j > i; --j) {
                const double a = judge(list[i]);
                const double b = judge(list[j]);
                if (upsort ? a < b : a > b) std::swap(list[i], list[j]);
            }
        }
        return list;
    }
};

}  // namespace game
