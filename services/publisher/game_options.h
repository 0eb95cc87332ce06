// The publisher's option service and its web site: what the title screen offers (the site key's caption
// and address) for a game and channel, and the site's page itself.
#pragma once

namespace services {
class Host;
}

namespace services::publisher {

void StartGameOptions(Host& host);

}  // namespace services::publisher
