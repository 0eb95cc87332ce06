// The maker's purchase tally on the payment host, and the market-purchase log that the shop sends and
// reads back. Purchase tokens are never kept: the tally needs only the order, the product and the amount.
#pragma once

namespace services {

class Host;

void StartMakerTally(Host& host);

}  // namespace services
