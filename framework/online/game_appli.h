// One of the maker's applications, as its app list describes it.
#pragma once

#include <string>

namespace framework {

struct GameAppli {
    static constexpr int NOT_RELEASED = -1;

    bool IsReleaseAndroid() const { return AndDate != NOT_RELEASED; }
    bool IsReleaseIOS() const { return IOSDate != NOT_RELEASED; }

    int Pid = 0;
    std::string Language;  ///< lower case; empty for any language
    std::string Name;
    std::string AndPkg;
    int AndPrice = 0;
    int AndDate = NOT_RELEASED;
    std::string IOSPkg;
    std::string IOSId;
    int IOSPrice = 0;
    int IOSDate = NOT_RELEASED;
};

}  // namespace framework
