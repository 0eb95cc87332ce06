// Links that come from an archive, an advert service or a caller, opened in the device's browser.
#pragma once

#include <string>

namespace legacy::screens {

/// Whether the address is one to show: http or https, without blanks or control characters.
bool IsWebPageAddress(const std::string& url);

/// Only an http or https address without control characters goes to the browser, and never through a
/// shell; false for any other, as for a browser that failed to start.
bool OpenPageLink(const std::string& url);

}  // namespace legacy::screens
