/*
 * Exercises the database wrapper and the life of a host. The database tests work in memory and
 * check bound values and rollback. The host tests start real servers on loopback ports, talk to
 * them through HTTP and a raw socket, and check that a host can take over the ports of a stopped
 * one but not those of a running one.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include "services/database.h"
#include "tests/support/services/running_services.h"

namespace services {

TEST(Database, StoresEveryValueAsGivenEvenWhenItLooksLikeSql) {
    Database db(":memory:");
    db.Execute("CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT, data BLOB)");
    const std::string hostile = "x'); DROP TABLE notes; --";
    // The values are bound to ?1 and ?2 and never become part of the statement, so quotes and zero
    // bytes arrive unchanged.
    db.Execute("INSERT INTO notes (body, data) VALUES (?1, ?2)", {hostile, Bytes{0, 0xFF, 0x27}});

    const auto rows = db.Query("SELECT id, body, data FROM notes");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(AsInteger(rows[0][0]), db.LastInsertId());
    EXPECT_EQ(AsText(rows[0][1]), hostile);
    EXPECT_EQ(AsBytes(rows[0][2]), (Bytes{0, 0xFF, 0x27}));
    // Two faults of count are not the same as a null: a placeholder without a value throws instead
    // of storing one.
    EXPECT_THROW(db.Execute("INSERT INTO notes (body) VALUES (?1)", {}), std::invalid_argument);
}

TEST(Database, RollsBackATransactionThatThrows) {
    Database db(":memory:");
    db.Execute("CREATE TABLE counts (n INTEGER)");
    // The insert has already run when the exception is thrown, so a count of 0 proves the
    // rollback. The exception itself must still reach the caller.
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

/// Leaves a connection that the server closed first, as a stopped run leaves its ports behind.
void ServerClosesFirst(const HostOptions& options) {
    httplib::Client web(options.address, options.webPort);
    // Without keep-alive the server ends the connection after its reply, so the lingering
    // TIME_WAIT state stays on the server's port.
    web.set_keep_alive(false);
    ASSERT_TRUE(web.Get("/"));
    // A frame header longer than any frame: the game server drops the peer at once.
    const int game = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(uint16_t(options.gamePort))};
    inet_pton(AF_INET, options.address.c_str(), &to.sin_addr);
    ASSERT_EQ(connect(game, reinterpret_cast<const sockaddr*>(&to), sizeof to), 0);
    const uint8_t notAFrame[6] = {0xFF, 0xFF, 0xFF, 0x7F, 0, 0};
    ASSERT_EQ(send(game, notAFrame, sizeof notAFrame, 0), ssize_t(sizeof notAFrame));
    uint8_t answer[16];
    // Waits until the peer acts; 0 means an orderly close, where a reset would give -1.
    EXPECT_EQ(recv(game, answer, sizeof answer, 0), 0) << "the server has closed";
    close(game);
}

TEST(Host, StartsAgainOnThePortsOfAStoppedRunButNotOfALiveOne) {
    // mkdtemp writes the final name over the X's, so it needs this writable string, and the folder
    // is then read from it.
    std::string folder = (std::filesystem::temp_directory_path() / "persio-services-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(folder.data()));
    HostOptions options{.dataDir = folder};
    {
        Host first(options);
        first.Start();
        // The ports are known only once the first host runs; they are kept so that later hosts ask
        // for the very same ones.
        options.webPort = first.WebPort();
        options.gamePort = first.GamePort();
        ServerClosesFirst(options);

        // The web port is claimed in the constructor but the game port only in Start, so the
        // second check needs a host with a free web port to get that far.
        EXPECT_THROW(Host{options}, std::runtime_error) << "the web port is taken";
        HostOptions gameOnly = options;
        gameOnly.webPort = 0;
        Host second(gameOnly);
        EXPECT_THROW(second.Start(), std::runtime_error) << "the game port is taken";
    }
    // The first host went with the block above, while the connections it closed may still linger
    // on its ports. Starting here shows that these do not block a new host.
    Host again(options);
    again.Start();
    httplib::Client client(options.address, options.webPort);
    const auto reply = client.Get("/");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    again.Stop();
    std::filesystem::remove_all(folder);
}

}  // namespace services
