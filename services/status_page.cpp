/*
 * Answers a GET of the root with plain text, a fixed first line and then one module name per line,
 * asking Modules() again for each request.
 */
#include "services/status_page.h"

#include <httplib.h>

#include "services/host.h"
#include "services/modules.h"

namespace services {

void StartStatusPage(Host& host) {
    host.Web().Get("/", [](const httplib::Request&, httplib::Response& response) {
        std::string body = "persio-services\n";
        for (const Module& module : Modules()) body += std::string(module.name) + "\n";
        response.set_content(body, "text/plain; charset=utf-8");
    });
}

}  // namespace services
