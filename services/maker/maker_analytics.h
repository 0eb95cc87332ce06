// The page-view collector that the game's analytics report to.
#pragma once

#include <string>

#include "framework/base/vector.h"

namespace services {

class Database;
class Host;

void StartMakerAnalytics(Host& host);

/// A page view as received: the property, the client and the page.
struct PageView {
    std::string property;
    std::string client;
    std::string page;
};

/// Every page view received, oldest first.
framework::Vector<PageView> ReceivedPageViews(Database& db);

}  // namespace services
