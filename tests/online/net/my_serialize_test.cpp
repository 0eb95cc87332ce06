/*
 * Pins the wire format of MySerialize1 with literal hex bytes, in both directions. The writing
 * tests build a message and compare its bytes, which shows when a field at its default is still
 * written. The reading tests decode hand-made bodies and cover repeated, unknown, missing and
 * malformed fields. The last tests cover the table that maps type names to numeric keys, and
 * decoding into a message that already holds values. Hex, AsHex and Decode translate between the
 * text in the tests and the serializer's bytes and messages.
 */
#include "online/net/my_serialize.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "protocol/cloud.pb.h"
#include "protocol/game.pb.h"
#include "protocol/login.pb.h"

namespace online::net {
namespace {

// Splits at whitespace, so a long literal may be broken into pieces as long as a space stays at
// the joint. Empty text gives an empty body, and a token that doesn't start as a hex number makes
// stoul throw.
Bytes Hex(const std::string& text) {
    std::istringstream in(text);
    Bytes bytes;
    std::string byte;
    while (in >> byte) bytes.push_back(uint8_t(std::stoul(byte, nullptr, 16)));
    return bytes;
}

// Gives upper-case pairs with single spaces and none at the ends, the exact form of the expected
// literals, because the results are compared as text.
std::string AsHex(const Bytes& bytes) {
    std::string text;
    for (const uint8_t b : bytes) text += fmt::format("{}{:02X}", text.empty() ? "" : " ", b);
    return text;
}

template <typename T>
std::shared_ptr<T> Decode(const std::string& hex) {
    // The type name of a default T selects what gets built. The cast gives null if the result is
    // of another type, so a wrong table entry shows up as a null pointer.
    return std::dynamic_pointer_cast<T>(MySerialize1().Deserialize(Hex(hex), T().GetTypeName()));
}

TEST(MySerialize1, WritesRequiredFieldsAlwaysAndOptionalOnesOnlyAwayFromTheirDefaults) {
    using namespace protocol;
    const struct {
        const char* what;
        // Returning the base type lets builders of different messages share one table.
        std::function<std::shared_ptr<Message>()> make;
        const char* bytes;
    } cases[] = {
        {"an empty optional text is left out",
         [] {
             auto m = std::make_shared<C2LS_Channel_And_Version_Req>();
             m->set_channelid("1");
             m->set_versionnum("1.0");
             m->set_deviceuniqueid("abc");
             // Set but empty, so it leaves a gap: the tags go from 1A (field 3) straight to 2A
             // (field 5).
             m->set_sdkversion("");
             m->set_system("Android");
             return m;
         },
         "0A 01 31 12 03 31 2E 30 1A 03 61 62 63 2A 07 41 6E 64 72 6F 69 64"},
        {"required numbers are written at 0",
         [] {
             // Only two fields are set. Fields 2 and 4 still appear, as 10 00 and 20 00, because a
             // required number is written whatever its value.
             auto m = std::make_shared<C2LS_Confirm_Server_Req>();
             m->set_accountid(5);
             m->set_distributechannelid("1");
             return m;
         },
         "08 05 10 00 1A 01 31 20 00"},
        {"the heartbeat",
         [] {
             auto m = std::make_shared<C2GS_Heartbeat_Req>();
             m->set_roleid(6);
             return m;
         },
         "08 06"},
        {"the entry request: model 0 written, first node without id, empty token written",
         [] {
             auto m = std::make_shared<C2GS_Enter_Game_Req>();
             m->set_roleid(5);
             m->set_gameid(7);
             m->set_devicetoken("");
             m->set_devicemodel(0);
             int id = 0;
             for (const char* version : {"1.0.0.10", "1.0.0.1", "0"}) {
                 auto* node = m->add_nodelist();
                 // The first id is 0 and therefore left out. That record is only 12 08 and eight
                 // characters, 10 bytes (0A); the second adds 08 01 to a seven-character version
                 // and takes 11 (0B).
                 node->set_nodeid(id++);
                 node->set_version(version);
             }
             return m;
         },
         "08 05 10 00 1A 0A 12 08 31 2E 30 2E 30 2E 31 30 1A 0B 08 01 12 07 31 2E 30 2E 30 2E 31 1A 05 08 02 "
         "12 "
         "01 30 22 00 28 07"},
        {"a role writes its gender at 0 and leaves the unset avatar out",
         [] {
             auto m = std::make_shared<Player_Role>();
             m->set_roleid(5);
             m->set_rolename("A");
             // 1000 becomes E8 07: 0x68 + 7 * 128 = 104 + 896. The tag before it is 28, field 5,
             // and the untouched gender stands in front as 20 00.
             m->set_currtime(1000);
             return m;
         },
         "08 05 12 01 41 20 00 28 E8 07"},
        {"a double away from 0",
         [] {
             auto m = std::make_shared<Role_Wealth>();
             // Tag 09 is field 1 with eight fixed bytes, low byte first: 1.5 is 3FF8000000000000.
             // The money of 0.0 is left out.
             m->set_gold(1.5);
             m->set_money(0.0);
             return m;
         },
         "09 00 00 00 00 00 00 F8 3F"},
        {"a wealth push whose wealth is all zero",
         [] {
             auto m = std::make_shared<Send_Player_Wealth>();
             m->set_reasoncode(3);
             // Touching the nested record makes it present. It is written as 12 00, a record of
             // length 0, so the reader can tell it from a push that has none, as in the next case.
             m->mutable_rolewealth()->set_gold(0);
             return m;
         },
         "08 03 12 00"},
        {"a role push without its role",
         [] {
             auto m = std::make_shared<Send_Player_Role>();
             m->set_reasoncode(2);
             return m;
         },
         "08 02"},
        {"a negative int32 takes ten bytes",
         [] {
             auto m = std::make_shared<C2GS_OSS_Get_Bucket_Key_Req>();
             // A negative number is widened to 64 bits before it is written: nine bytes carry
             // seven bits each, 63 together, and the tenth carries the last one.
             m->set_keytype(-1);
             return m;
         },
         "08 FF FF FF FF FF FF FF FF FF 01"},
        {"an optional number at 0 leaves no trace",
         [] {
             auto m = std::make_shared<C2GS_OSS_Get_Bucket_Key_Req>();
             // The body comes out empty, so the receiver can't tell a key type of 0 from one that
             // was never set.
             m->set_keytype(0);
             return m;
         },
         ""},
        {"a required operation id of 0 is written, the optional game id is not",
         [] {
             auto m = std::make_shared<GS2C_OSS_Get_Bucket_Res::UserBucket>();
             m->set_operateid(0);
             m->set_gameid(0);
             return m;
         },
         "08 00"},
        {"an end report with result 0 and no digest",
         [] {
             auto m = std::make_shared<C2GS_OSS_Notify_End_Req>();
             m->set_operateid(42);
             m->set_result(0);
             m->set_md5("");
             return m;
         },
         "08 2A"},
        {"an optional byte string is written also when empty, a true boolean as 1",
         [] {
             auto m = std::make_shared<LS2C_Login_Challenge_Res>();
             m->set_errorcode(10000);
             // An empty byte string counts as a value once set and gives 1A 00, whereas an empty
             // optional text like the digest above vanishes.
             m->set_salt("");
             return m;
         },
         "08 90 4E 1A 00"},
        {"a required empty text is written, an unset one is not",
         [] {
             auto m = std::make_shared<C2LS_Account_Bind_Req>();
             // Required doesn't mean enforced: the other fields are never set, and Serialize
             // neither writes them nor throws.
             m->set_accountname("");
             return m;
         },
         "0A 00"},
        {"a message without fields", [] { return std::make_shared<C2LS_Login_Game_Notify_Req>(); }, ""},
        {"the slot-list request", [] { return std::make_shared<C2GS_OSS_Get_Bucket_Req>(); }, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(AsHex(MySerialize1().Serialize(*c.make())), c.bytes) << c.what;
}

TEST(MySerialize1, BooleanWrittenOnlyWhenTrue) {
    protocol::LS2C_Channel_And_Version_Res m;
    m.set_errorcode(10000);
    m.set_isenforceupgrade(false);
    // An explicit false and a boolean never set give the same bytes. Only true adds 10 01, field
    // 2.
    EXPECT_EQ(AsHex(MySerialize1().Serialize(m)), "08 90 4E");
    m.set_isenforceupgrade(true);
    EXPECT_EQ(AsHex(MySerialize1().Serialize(m)), "08 90 4E 10 01");
}

TEST(MySerialize1, ReadsTheResponsesOfTheLogin) {
    // After the code 10000 come 1A 02, a salt of two bytes in field 3, and 22 01, one byte in
    // field 4.
    const auto challenge = Decode<protocol::LS2C_Login_Challenge_Res>("08 90 4E 1A 02 01 02 22 01 03");
    ASSERT_TRUE(challenge);
    EXPECT_EQ(challenge->errorcode(), 10000);
    EXPECT_EQ(challenge->salt(), std::string("\x01\x02"));
    EXPECT_EQ(challenge->b(), std::string("\x03"));

    // 12 05 opens one bulletin of five bytes: its title 0A 01 41 and 20 02, the number 2 in field
    // 4. Texts missing from the record have to read as empty, not as an error.
    const auto notice = Decode<protocol::LS2C_Login_Game_Notify_Res>("08 90 4E 12 05 0A 01 41 20 02");
    ASSERT_EQ(notice->bulletins_size(), 1);
    EXPECT_EQ(notice->bulletins(0).title(), "A");
    EXPECT_EQ(notice->bulletins(0).linkmodelid(), 2);
    EXPECT_EQ(notice->bulletins(0).content(), "");
    EXPECT_EQ(notice->bulletins(0).linkurl(), "");

    const auto first = Decode<protocol::GS2C_Enter_Game_Res>("08 90 4E 10 01");
    EXPECT_TRUE(first->isfirst());
    EXPECT_FALSE(first->has_playerrole());
    // Without field 2 the flag reads as false, the same as if the server had set it to false.
    const auto plain = Decode<protocol::GS2C_Enter_Game_Res>("08 90 4E");
    EXPECT_FALSE(plain->isfirst());
    EXPECT_FALSE(plain->has_playerrole());

    const auto slots = Decode<protocol::GS2C_OSS_Get_Bucket_Res>("08 90 4E 12 02 08 07");
    ASSERT_EQ(slots->userbuckets_size(), 1);
    EXPECT_EQ(slots->userbuckets(0).operateid(), 7);
    EXPECT_EQ(slots->userbuckets(0).gold(), 0);
    EXPECT_EQ(slots->userbuckets(0).objkey(), "");
}

TEST(MySerialize1, RepeatedFieldsJoinBytesKeepTheLastTextAndAppendListElementsInOrder) {
    // m2 twice, playerName twice, three servers with another field between the second and third.
    const auto proof = Decode<protocol::LS2C_Login_Proof_Res>(
        "12 01 AA 2A 01 41 12 02 BB CC 2A 01 42 22 06 08 01 12 00 1A 00 22 06 08 02 12 00 1A 00 08 90 4E 22 "
        "06 08 "
        "03 12 00 1A 00");
    // Two occurrences of a byte field are joined, AA and BB CC here. Standard protobuf parsing
    // would keep only the last one, so this is a rule of its own that a replacement parser would
    // break.
    EXPECT_EQ(proof->m2(), std::string("\xAA\xBB\xCC"));
    EXPECT_EQ(proof->playername(), "B");
    EXPECT_EQ(proof->errorcode(), 10000);
    ASSERT_EQ(proof->allgamelist_size(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(proof->allgamelist(i).id(), i + 1);
    // The field doesn't occur in the body at all, so it keeps its default.
    EXPECT_EQ(proof->accountid(), 0);
}

TEST(MySerialize1, ANestedRecordThatOccursTwiceIsMergedFieldByField) {
    // The role's id in the first occurrence, its name in the second.
    const auto reply = Decode<protocol::GS2C_Enter_Game_Res>("08 90 4E 1A 02 08 05 1A 03 12 01 41");
    ASSERT_TRUE(reply->has_playerrole());
    EXPECT_EQ(reply->playerrole().roleid(), 5);
    EXPECT_EQ(reply->playerrole().rolename(), "A");
}

TEST(MySerialize1, UnknownFieldsAreSkippedAndForgotten) {
    // Field 4 (unused), a fixed32 field 9, a group 10 holding a varint, then the known field 1.
    const auto m = Decode<protocol::C2LS_Login_Challenge_Req>("22 01 58 4D 01 02 03 04 53 08 01 54 0A 01 41");
    EXPECT_EQ(m->accountname(), "A");
    // Writing the message again shows that the skipped fields weren't stored along with it.
    EXPECT_EQ(AsHex(MySerialize1().Serialize(*m)), "0A 01 41");
    // The largest field number there is, 2^29 - 1.
    EXPECT_EQ(Decode<protocol::C2LS_Login_Challenge_Req>("F8 FF FF FF 0F 00 0A 01 41")->accountname(), "A");
    const auto empty = Decode<protocol::C2LS_Login_Game_Notify_Req>("08 01 12 01 41");
    EXPECT_EQ(AsHex(MySerialize1().Serialize(*empty)), "");
}

TEST(MySerialize1, AnEmptyBodyGivesTheConstructorValues) {
    const auto session = Decode<protocol::LS2C_Verify_Session_Res>("");
    EXPECT_EQ(session->errorcode(), 0);
    // A missing text field differs from an empty one only in its has_ mark; reading it gives an
    // empty string either way.
    EXPECT_FALSE(session->has_sessionid());
    EXPECT_EQ(session->cuid(), "");
    const auto proof = Decode<protocol::LS2C_Login_Proof_Res>("");
    EXPECT_FALSE(proof->has_m2());
    EXPECT_EQ(proof->allgamelist_size(), 0);
}

TEST(MySerialize1, RefusesBodiesThatAreNotWellFormed) {
    // The bodies are read as a message whose field 1 is a varint and field 2 a boolean. So 10 02
    // is a boolean of 2, and 0A claims field 1 as a byte string. A tenth varint byte has room for
    // bit 63 only: 01 still fits, 02 does not. The tag 80 80 80 80 10 is 2^32, which makes the
    // field number 2^29, one past the largest.
    const struct {
        const char* what;
        const char* bytes;
    } cases[] = {
        {"a varint cut off", "08 90"},
        {"a length past the end", "0A 05 41"},
        {"a boolean of 2", "08 90 4E 10 02"},
        {"a known field with another wire type", "0A 01 41"},
        {"a varint longer than ten bytes", "08 FF FF FF FF FF FF FF FF FF FF 01"},
        {"a varint whose tenth byte runs past 64 bits", "08 FF FF FF FF FF FF FF FF FF 02"},
        {"a field number past the largest", "80 80 80 80 10 00"},
        {"a group that does not close", "53 08 01"},
        {"a group end without a start", "54"},
        {"field number 0", "00 01"},
    };
    // Only DecodeError passes; a different exception type fails the case as much as none at all.
    for (const auto& c : cases)
        EXPECT_THROW(Decode<protocol::LS2C_Channel_And_Version_Res>(c.bytes), DecodeError) << c.what;
}

TEST(MySerialize1, LongNestedRecordsTakeALongerByteCount) {
    protocol::GS2C_Enter_Game_Res m;
    m.set_errorcode(10000);
    m.mutable_playerrole()->set_rolename(std::string(130, 'x'));
    const Bytes bytes = MySerialize1().Serialize(m);
    // 08 90 4E, then field 3: a record of 10 + 130 bytes... its count needs two varint bytes.
    ASSERT_GT(bytes.size(), 6u);
    EXPECT_EQ(bytes[3], 0x1A);
    // A set high bit says that the count goes on in another byte, which one holding up to 127
    // would not need.
    EXPECT_EQ(bytes[4] & 0x80, 0x80);
    const auto back = std::dynamic_pointer_cast<protocol::GS2C_Enter_Game_Res>(
        MySerialize1().Deserialize(bytes, m.GetTypeName()));
    EXPECT_EQ(back->playerrole().rolename(), std::string(130, 'x'));
}

TEST(MySerialize1, KeysFollowTheTypeTable) {
    EXPECT_EQ(MySerialize1::GetKeyImpl(protocol::Player_Role()), 0);
    EXPECT_EQ(MySerialize1::GetKeyImpl(protocol::C2GS_Enter_Game_Req::node()), 4);
    EXPECT_EQ(MySerialize1::GetKeyImpl(protocol::C2LS_Account_Bind_Req()), 14);
    EXPECT_EQ(MySerialize1::GetKeyImpl(protocol::LS2C_Login_Game_Notify_Res::BulletinBoardInfo()), 43);
    EXPECT_EQ(MySerialize1::GetKeyImpl(protocol::Send_Player_Wealth()), 49);
    EXPECT_EQ(MySerialize1::GetKeyImpl("protocol.Nothing"), -1);
    // Going from key to message and back to key catches a swapped, duplicated or missing row
    // anywhere in the table, which the few fixed keys above could miss.
    for (int key = 0; key < MySerialize1::TYPE_COUNT; ++key)
        EXPECT_EQ(MySerialize1::GetKeyImpl(MySerialize1::Create(key)->GetTypeName()), key);

    Bytes out;
    // A key outside the table is ignored quietly: nothing is written and reading gives null. A
    // valid key paired with a message of another type is a mistake by the caller and throws.
    MySerialize1().Serialize(50, protocol::Player_Role(), out);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(MySerialize1().Deserialize(50, nullptr, Hex("08 01")), nullptr);
    EXPECT_THROW(MySerialize1().Serialize(0, protocol::Role_Wealth(), out), std::invalid_argument);

    // The first and the last key of the table are as good as any other, on every way in.
    EXPECT_EQ(MySerialize1::TypeName(0), "protocol.Player_Role");
    EXPECT_EQ(MySerialize1::TypeName(49), "protocol.Send_Player_Wealth");
    EXPECT_EQ(MySerialize1::TypeName(-1), "");
    EXPECT_EQ(MySerialize1::TypeName(50), "");
    const auto role = std::dynamic_pointer_cast<protocol::Player_Role>(
        MySerialize1().Deserialize(0, nullptr, Hex("08 05")));
    ASSERT_TRUE(role);
    EXPECT_EQ(role->roleid(), 5);
    EXPECT_EQ(Decode<protocol::Player_Role>("08 06")->roleid(), 6);
    EXPECT_EQ(Decode<protocol::Send_Player_Wealth>("08 07")->reasoncode(), 7);
}

TEST(MySerialize1, ReadingIntoAMessageMergesWithWhatItHolds) {
    auto message = std::make_shared<protocol::LS2C_Login_Proof_Res>();
    message->set_m2("\x01");
    message->set_playername("A");
    // Key 46 has to match the type of the message passed in. Since its bytes are appended to and
    // its absent fields kept, a message reused for a second reply would mix both; a fresh one is
    // needed for a clean result.
    MySerialize1().Deserialize(46, message, Hex("12 01 02 08 90 4E"));
    EXPECT_EQ(message->m2(), std::string("\x01\x02"));
    EXPECT_EQ(message->playername(), "A");
    EXPECT_EQ(message->errorcode(), 10000);
}

}  // namespace
}  // namespace online::net
