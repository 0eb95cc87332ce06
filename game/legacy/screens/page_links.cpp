/*
 * Checks an address by its scheme and characters before handing it to the browser.
 */
#include "game/legacy/screens/page_links.h"

#include <algorithm>

#include "framework/app/canvas.h"
#include "framework/base/log.h"
#include "framework/base/string_ex.h"

namespace legacy::screens {

bool IsWebPageAddress(const std::string& url) {
    const std::string lower = framework::StringEx::ToLowerCase(url);
    const bool web = lower.starts_with("http://") || lower.starts_with("https://");
    // The unsigned type matters: as signed chars, UTF-8 bytes from 0x80 up would be negative and
    // count as blanks. The lower-case copy serves the scheme test alone.
    return web && std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7F; });
}

bool OpenPageLink(const std::string& url) {
    if (!IsWebPageAddress(url)) {
        framework::Log::Info("not a web page, left closed: " + url);
        return false;
    }
    return framework::Canvas::OpenBrowser(url);
}

}  // namespace legacy::screens
