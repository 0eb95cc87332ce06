/*
 * Asks the running services over plain HTTP for a game's options, then fetches the site those
 * options name, so that the address handed out is also one that answers.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "tests/support/services/running_services.h"

namespace services::publisher {
namespace {

TEST(GameOptions, OpenTheSiteToNumberedGamesAndChannels) {
    RunningServices services;
    httplib::Client client("127.0.0.1", services.WebPort());
    // Both ids must be there and be whole numbers, below zero too. "x%27%3B" decodes to a letter,
    // a quote and a semicolon, and the last query has no chid.
    const struct {
        const char* query;
        const char* success;
    } cases[] = {
        {"?chid=1&gid=107", "1"},
        {"?chid=1&gid=-1", "1"},
        {"?chid=1&gid=x%27%3B", "0"},
        {"?gid=107", "0"},
    };
    for (const auto& c : cases) {
        const auto reply = client.Get(std::string("/game/getOption") + c.query);
        ASSERT_TRUE(reply) << c.query;
        EXPECT_EQ(reply->status, 200) << c.query;
        const auto answer = nlohmann::json::parse(reply->body);
        // Only `success` tells a refusal: the status stays 200, and the name, the address and both
        // id keys are sent in either case.
        EXPECT_EQ(answer.at("success"), c.success) << c.query;
        EXPECT_EQ(answer.at("name"), "Web");
        EXPECT_EQ(answer.at("weburl"),
                  "http://127.0.0.1:" + std::to_string(services.WebPort()) + "/mobile.php");
        for (const char* key : {"gid", "chid"}) EXPECT_TRUE(answer.contains(key)) << key;
    }
}

TEST(GameOptions, TheSiteTheyNameIsServedHere) {
    RunningServices services;
    httplib::Client client("127.0.0.1", services.WebPort());
    const auto reply = client.Get("/mobile.php");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    EXPECT_NE(reply->body.find("<h1>Persio</h1>"), std::string::npos);
}

}  // namespace
}  // namespace services::publisher
