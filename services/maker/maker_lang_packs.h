// The maker's language-pack sharing on the common server: whether a pack is wanted, its upload, the
// shared library for new templates and each pack's page; with the site's help and terms pages.
#pragma once

namespace services {

class Host;

void StartMakerLangPacks(Host& host);

}  // namespace services
