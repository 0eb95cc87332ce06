/*
 * Plays several players against the maker's game-data table and checks what each may write, read,
 * search and rank. A Player logs in once, keeps the client's state as bytes and builds a fresh
 * client from it whenever it acts. Requests are GameDataRecord rows: a column added with a value
 * is written, one added by name alone is asked back in the answer. The last test calls the grammar
 * directly, which reads conditions and sums and refuses other text.
 */
#include "services/maker/maker_game_data.h"

#include <gtest/gtest.h>

#include <memory>

#include "framework/base/string_ex.h"
#include "framework/online/error_code.h"
#include "services/maker/game_data_grammar.h"
#include "services/maker/maker_request.h"
#include "tests/support/framework/test_service.h"
#include "tests/support/services/running_services.h"

namespace services {
namespace {

using framework::GameDataRecord;
using framework::OrvaneBase;
using framework::TestService;
using framework::Vector;

constexpr int64_t NO_VALUE = OrvaneBase::NO_VALUE;

/// A player of the game-data table: logs in once, and again with the state it keeps.
class Player {
public:
    explicit Player(const RunningServices& server) : settings_(Local(server)) {
        client_ = std::make_unique<TestService>(settings_);
        EXPECT_TRUE(client_->ConnectLogin(true, false));
        record_ = client_->Write();
        // The id is nine digits of text; as a number it can be compared with the ids in the rows.
        friendId_ = std::stoi(client_->GetFriendId());
        // Released at once, so that Client() can register the next service object.
        client_.reset();
    }

    /// The player's client, registered as the service object while it lives: one at a time.
    std::unique_ptr<TestService> Client() {
        // The caller owns the client and must let it go before another player acts. SetNumber also
        // makes one, so the tests call it before they take a client of their own.
        auto client = std::make_unique<TestService>(settings_, record_);
        EXPECT_TRUE(client->ConnectLogin(true, false));
        return client;
    }
    int FriendId() const { return friendId_; }

    void SetNumber(int64_t v0) {
        const auto client = Client();
        GameDataRecord row(0, true);
        // The type of the value picks the overload: an int64_t is a plain number, while a text
        // given to a number column is worked out as a sum, such as "v0+3".
        row.Add("v0", v0);
        client->ConnectGameData(row);
    }

private:
    static OrvaneBase::Settings Local(const RunningServices& server) {
        OrvaneBase::Settings settings;
        settings.host = "http://127.0.0.1:" + std::to_string(server.WebPort()) + "/";
        return settings;
    }

    OrvaneBase::Settings settings_;
    std::unique_ptr<TestService> client_;
    framework::Bytes record_;
    int friendId_ = 0;
};

Vector<int> FriendIds(const Vector<GameDataRecord>& rows) {
    Vector<int> ids;
    for (const GameDataRecord& row : rows) ids.Add(row.GetFriendId());
    return ids;
}

TEST(MakerGameData, KeepsTextsDataAndSumsOfAPlayersOwnRow) {
    RunningServices server;
    Player player(server);
    const auto client = player.Client();
    const framework::Bytes data(300, 'x');

    GameDataRecord row(0, true);
    row.Add("v0", int64_t{5});
    row.Add("s0", "it's, a <test>");
    row.Add("d0", std::optional(data));
    // A game that was never saved sends an empty save, and a school without a name an empty text.
    row.Add("s1", "");
    row.Add("d1", std::optional(framework::Bytes()));
    // Names without a value ask for these columns back. The request writes first and reads
    // afterwards, so the answer shows the new values.
    for (const char* name : {"v0", "s0", "d0", "s1", "d1", "is_alive"}) row.Add(name);
    const GameDataRecord written = client->ConnectGameData(row);
    EXPECT_TRUE(written.IsExist());
    EXPECT_EQ(written.GetValue("v0"), 5);
    EXPECT_EQ(written.GetString("s0"), "it's, a <test>");
    EXPECT_EQ(written.GetData("d0"), data);
    // Empty text and empty data come back as empty values, not as missing ones.
    EXPECT_EQ(written.GetString("s1"), "");
    EXPECT_EQ(written.GetData("d1"), framework::Bytes());
    // This column was not written by the request, yet a new row reads 1 here.
    EXPECT_EQ(written.GetValue("is_alive"), 1);

    GameDataRecord update(0, false);
    // The sum is worked out from the stored value, 5 + 3 = 8, so the client need not know the old
    // number.
    update.Add("v0", "v0+3");
    update.Add("v0");
    EXPECT_EQ(client->ConnectGameData(update).GetValue("v0"), 8);

    // Row 7 was never written. Reading it is no error: the answer says that the row does not exist
    // and gives NO_VALUE for its number.
    GameDataRecord missing(7, false);
    missing.Add("v0");
    const GameDataRecord absent = client->ConnectGameData(missing);
    EXPECT_FALSE(absent.IsExist());
    EXPECT_EQ(absent.GetValue("v0"), NO_VALUE);
}

TEST(MakerGameData, RefusesWritesToAnotherPlayersRowAndTextOutsideTheGrammar) {
    RunningServices server;
    Player owner(server);
    Player other(server);
    owner.SetNumber(10);
    const int ownerId = owner.FriendId();

    const auto client = other.Client();
    // With three arguments the first is the friend id of the row's owner and the second the row
    // number; with two the row is the caller's own.
    GameDataRecord foreign(ownerId, 0, false);
    foreign.Add("v0", int64_t{99});
    EXPECT_THROW(client->ConnectGameData(foreign), std::exception);
    EXPECT_EQ(client->GetLastErrorCode(), framework::ErrorCode::ERROR_PARAM_NG);

    // Only sums are read: a second statement, a product, brackets and a dangling plus are refused.
    // The last one is well formed, but its result does not fit into 64 bits and must not wrap
    // round.
    for (const char* value :
         {"1;DELETE FROM maker_gamedata", "v0*2", "(1)", "v0+", "9223372036854775807+1"}) {
        GameDataRecord row(0, true);
        row.Add("v0", value);
        EXPECT_THROW(client->ConnectGameData(row), std::exception) << value;
        EXPECT_EQ(client->GetLastErrorCode(), framework::ErrorCode::ERROR_PARAM_NG) << value;
    }
    // A condition is a column, an operator and a value. SQL keywords, a subquery, an unclosed
    // quote and a missing column all fail before a search takes place.
    for (const char* where :
         {"v0=1 OR 1=1", "v0=1;DROP TABLE maker_gamedata", "v0=(SELECT 1)", "s0>='x", "v0 LIKE 1", "=1"}) {
        EXPECT_THROW(client->ConnectGameDataSearch(std::nullopt, std::nullopt, where, std::nullopt,
                                                   std::nullopt, NO_VALUE, 0, 0, std::nullopt, 0),
                     std::exception)
            << where;
        EXPECT_EQ(client->GetLastErrorCode(), framework::ErrorCode::ERROR_PARAM_NG) << where;
    }
    for (const char* table : {"t_gamedata;", "../t", "t user"}) {
        GameDataRecord row(0, true);
        row.Add("v0");
        EXPECT_THROW(client->ConnectGameData(table, row), std::exception) << table;
    }

    GameDataRecord read(ownerId, 0, false);
    read.Add("v0");
    // Still 10, which also shows that the refused write of 99 left no trace.
    EXPECT_EQ(client->ConnectGameData(read).GetValue("v0"), 10) << "another player's row stays readable";
}

TEST(MakerGameData, AVisitCountsOnAnotherPlayersRowAndChangesNothingElse) {
    RunningServices server;
    Player owner(server);
    Player visitor(server);
    const framework::Bytes save(40, 's');
    {
        const auto client = owner.Client();
        GameDataRecord row(0, true);
        row.Add("v0", int64_t{12});
        row.Add("d1", std::optional(save));
        client->ConnectGameData(row);
    }
    const int ownerId = owner.FriendId();
    const auto client = visitor.Client();
    // A visit writes v1 and asks for the owner's save and the new count in the same request. The
    // step is a parameter, so the refused forms below differ from a good visit in nothing else.
    const auto visit = [&](const char* step, int number = 0) {
        GameDataRecord row(ownerId, number, true);
        row.Add("v1", step);
        row.Add("d1");
        row.Add("v1");
        return client->ConnectGameData(row);
    };
    const GameDataRecord first = visit("v1+1");
    EXPECT_EQ(first.GetData("d1"), save);
    EXPECT_EQ(first.GetValue("v1"), 1);
    EXPECT_EQ(visit("v1+1").GetValue("v1"), 2);

    // Any other change, or a visit to a row that does not exist, is refused as a whole.
    for (const char* step : {"v1+2", "v0+1", "5", "v1+1+1"}) {
        EXPECT_THROW(visit(step), std::exception) << step;
        EXPECT_EQ(client->GetLastErrorCode(), framework::ErrorCode::ERROR_PARAM_NG) << step;
    }
    // The owner has no row 1, and a visit must not create one in the owner's name.
    EXPECT_THROW(visit("v1+1", 1), std::exception);
    // A permitted step does not carry another change along: the new d1 has the whole request
    // refused, so v1 stays at 2 below.
    GameDataRecord more(ownerId, 0, true);
    more.Add("v1", "v1+1");
    more.Add("d1", std::optional(framework::Bytes(3, 'x')));
    EXPECT_THROW(client->ConnectGameData(more), std::exception);

    GameDataRecord read(ownerId, 0, false);
    for (const char* name : {"v0", "v1", "d1", "is_alive"}) read.Add(name);
    const GameDataRecord kept = client->ConnectGameData(read);
    EXPECT_EQ(kept.GetValue("v0"), 12);
    EXPECT_EQ(kept.GetValue("v1"), 2);
    EXPECT_EQ(kept.GetData("d1"), save);
    EXPECT_EQ(kept.GetValue("is_alive"), 1);
}

TEST(MakerGameData, SearchFindsOtherPlayersNearestTheValue) {
    RunningServices server;
    Player seeker(server);
    Player near(server);
    Player far(server);
    Player outside(server);
    seeker.SetNumber(15);
    near.SetNumber(14);
    far.SetNumber(11);
    outside.SetNumber(30);

    const auto client = seeker.Client();
    // The range 10 to 20 drops outside with its 30. No value is given to search around, and the
    // order fits the seeker's own 15: 14 is 1 away and 11 is 4 away. The seeker is not among the
    // results, though its own value lies in the range.
    const auto nearest = client->ConnectGameDataSearch(std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                                       std::string("v0"), NO_VALUE, 10, 20, std::nullopt, 2);
    EXPECT_EQ(FriendIds(nearest), (Vector<int>{near.FriendId(), far.FriendId()}));
    EXPECT_EQ(nearest[0].GetString("v0"), "14");

    // All four rows meet v0>=11. In falling order they are 30, 15, 14 and 11; the seeker's 15 is
    // left out and the limit of 2 keeps 30 and 14.
    const auto ordered = client->ConnectGameDataSearch(std::nullopt, std::nullopt, std::string("v0>=11"),
                                                       std::string("v0 DESC"), std::nullopt, NO_VALUE, 0, 0,
                                                       std::string("2"), 0);
    EXPECT_EQ(FriendIds(ordered), (Vector<int>{outside.FriendId(), near.FriendId()}));
}

TEST(MakerGameData, RankingSharesPlacesAndFindsTheAskedPlayer) {
    RunningServices server;
    Player first(server);
    Player tiedA(server);
    Player tiedB(server);
    Player last(server);
    first.SetNumber(70);
    tiedA.SetNumber(50);
    tiedB.SetNumber(50);
    last.SetNumber(10);

    const auto client = last.Client();
    const auto groups =
        client->ConnectGameDataRanking(std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                       std::string("v0"), std::string("3"), true, std::nullopt);
    // Either group may be absent, so both are checked before they are read. The first holds the
    // top rows, the second the row of the player who asks.
    ASSERT_TRUE(groups[0] && groups[1]);
    Vector<int64_t> places;
    for (const GameDataRecord& row : *groups[0]) places.Add(row.GetValue("_rank"));
    // Equal values share a place, so the two players with 50 are both second.
    EXPECT_EQ(places, (Vector<int64_t>{1, 2, 2}));
    EXPECT_EQ((*groups[0])[0].GetFriendId(), first.FriendId());
    ASSERT_EQ(groups[1]->Size(), 1);
    // The place is one more than the number of better players: three are ahead, so it is 4 and not
    // 3. The row is found although the limit of 3 cuts it from the first group.
    EXPECT_EQ((*groups[1])[0].GetValue("_rank"), 4);
    EXPECT_EQ((*groups[1])[0].GetValue("v0"), 10);
}

TEST(GameDataGrammar, ReadsConditionsAndRefusesEverythingElse) {
    // A doubled quote stands for one quote, a comma inside quotes does not end the condition, and
    // a blank after a comma and a comma at the end are allowed.
    const auto conditions = ParseConditions("pid=25, s0='it''s, here',v0>=-3,ban<>0,");
    ASSERT_EQ(conditions.Size(), 4);
    EXPECT_EQ(conditions[1].column, "s0");
    EXPECT_EQ(conditions[1].value.text, "it's, here");
    EXPECT_EQ(conditions[2].op, CompareOp::GreaterOrEqual);
    EXPECT_EQ(conditions[2].value.number, -3);
    EXPECT_EQ(conditions[3].op, CompareOp::NotEqual);

    // Each text breaks one rule, among them a missing operator or value, a quote that ends too
    // early, too many dots in a name and a name that starts with a digit.
    for (const char* bad : {"v0", "v0=", "v0=1 OR 1", "v0='a'b'", "a.b.c=1", "v0=1)", "1v=2", "v0==1"}) {
        EXPECT_THROW(ParseConditions(bad), MakerRefusal) << bad;
    }
    // Stands in for a stored row in which v1 is 4 and no other column has a value.
    const auto column = [](const std::string& name) -> std::optional<int64_t> {
        return name == "v1" ? std::optional<int64_t>(4) : std::nullopt;
    };
    const struct {
        const char* text;
        int64_t value;
    } sums[] = {{"7", 7}, {"-5", -5}, {"v1+1", 5}, {"v1 - 10 + v9", -6}};
    // A column without a value counts as 0, and terms are taken from left to right: "v1 - 10 + v9"
    // is 4 - 10 + 0 = -6.
    for (const auto& sum : sums) EXPECT_EQ(EvaluateNumber(sum.text, column), sum.value) << sum.text;
}

}  // namespace
}  // namespace services
