/*
 * Keeps the page views that the game reports to GET /collect and hands them back in order of
 * arrival. StartMakerAnalytics creates the table and registers the route, whose handler stores one
 * row per accepted hit. ReceivedPageViews reads that same table, so StartMakerAnalytics must have
 * run on the database before.
 */
#include "services/maker/maker_analytics.h"

#include <httplib.h>

#include "services/database.h"
#include "services/host.h"

namespace services {
namespace {

const char* const SCHEMA =
    "CREATE TABLE IF NOT EXISTS maker_page_views (id INTEGER PRIMARY KEY, property TEXT NOT NULL, "
    "client TEXT NOT NULL, type TEXT NOT NULL, application TEXT NOT NULL, page TEXT NOT NULL, "
    "received INTEGER NOT NULL DEFAULT (strftime('%s')))";

constexpr size_t MAX_FIELD = 512;

// A missing parameter reads as empty, just like one sent empty, so the handler's empty() tests
// cover both. Longer values are cut to 512 bytes, not refused.
std::string Field(const httplib::Request& request, const char* name) {
    std::string value = request.has_param(name) ? request.get_param_value(name) : "";
    if (value.size() > MAX_FIELD) value.resize(MAX_FIELD);
    return value;
}

}  // namespace

void StartMakerAnalytics(Host& host) {
    Database& db = host.Db();
    db.Execute(SCHEMA);
    // The handler keeps a reference to the database, which must outlive the route.
    host.Web().Get("/collect", [&db](const httplib::Request& request, httplib::Response& response) {
        // A hit outside the protocol is refused, so the game keeps it and shows the fault in its log.
        if (Field(request, "v") != "1" || Field(request, "tid").empty() || Field(request, "cid").empty() ||
            Field(request, "t").empty()) {
            response.status = 400;
            return response.set_content("A hit needs v=1, tid, cid and t.", "text/plain; charset=utf-8");
        }
        db.Execute(
            "INSERT INTO maker_page_views (property, client, type, application, page) VALUES (?1, ?2, ?3, "
            "?4, ?5)",
            {Field(request, "tid"), Field(request, "cid"), Field(request, "t"), Field(request, "an"),
             Field(request, "dp")});
        response.set_content("", "image/gif");
    });
}

framework::Vector<PageView> ReceivedPageViews(Database& db) {
    framework::Vector<PageView> views;
    // Ordering by id keeps hits of the same second in order, which the received time in whole
    // seconds could not.
    for (const Row& row : db.Query("SELECT property, client, page FROM maker_page_views ORDER BY id")) {
        views.Add({AsText(row[0]), AsText(row[1]), AsText(row[2])});
    }
    return views;
}

}  // namespace services
