#include <gtest/gtest.h>
#include <httplib.h>

#include "services/database.h"
#include "tests/support/services/running_services.h"

namespace services {

TEST(Database, StoresEveryValueAsGivenEvenWhenItLooksLikeSql) {
    Database db(":memory:");
    db.Execute("CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT, data BLOB)");
    const std::string hostile = "x'); DROP TABLE notes; --";
    db.Execute("INSERT INTO notes (body, data) VALUES (?1, ?2)", {hostile, Bytes{0, 0xFF, 0x27}});

    const auto rows = db.Query("SELECT id, body, data FROM notes");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(AsInteger(rows[0][0]), db.LastInsertId());
    EXPECT_EQ(AsText(rows[0][1]), hostile);
    EXPECT_EQ(AsBytes(rows[0][2]), (Bytes{0, 0xFF, 0x27}));
    EXPECT_THROW(db.Execute("INSERT INTO notes (body) VALUES (?1)", {}), std::invalid_argument);
}

TEST(Database, RollsBackATransactionThatThrows) {
    Database db(":memory:");
    db.Execute("CREATE TABLE counts (n INTEGER)");
    EXPECT_THROW(db.Transaction([&] {
        db.Execute("INSERT INTO counts VALUES (?1)", {int64_t{1}});
        throw std::runtime_error("refused");
    }),
                 std::runtime_error);
    EXPECT_EQ(AsInteger(*db.QueryValue("SELECT COUNT(*) FROM counts")), 0);
}

TEST(Host, ServesItsPartsOnAFreeLoopbackPort) {
    RunningServices services;
    httplib::Client client("127.0.0.1", services.WebPort());
    const auto reply = client.Get("/");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    EXPECT_NE(reply->body.find("status"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(services.DataDir() / "services.sqlite"));
}

}  // namespace services
