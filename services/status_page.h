// The root page, which tells a person or a script that the services are up and which parts they run.
#pragma once

namespace services {

class Host;

void StartStatusPage(Host& host);

}  // namespace services
