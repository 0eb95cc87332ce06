#include "online/social/friend_data.h"

#include <gtest/gtest.h>

#include "framework/base/exceptions.h"
#include "framework/online/orvane_base.h"
#include "framework/text/language.h"
#include "online/social/friend_form.h"
#include "online/social/social_text.h"
#include "tests/support/framework/byte_literals.h"
#include "tests/support/framework/test_service.h"

namespace online::social {

using framework::Ascii;
using framework::Language;
using framework::OrvaneBase;
using framework::TestService;

namespace {

const std::string MARK(1, Language::NO_TRANSLATION_MARK);

class PlainFriends : public FriendData {
public:
    void PlayBonus(int /*value*/) override {}
};

/// Answers the friend scripts from prepared replies, so that a request only succeeds when the client sends
/// exactly the query that a test expects.
class FriendDataTest : public testing::Test {
protected:
    FriendDataTest() {
        service.PretendLogin("u1", "100000001");
        OrvaneBase::StartConnectBatching(true);
    }
    ~FriendDataTest() override { OrvaneBase::StartConnectBatching(false); }

    void Answer(const std::string& cgi, const std::string& body) {
        OrvaneBase::AddConnectBatchingResult(service.MakeUrl(cgi), std::nullopt, Ascii("OK\n" + body));
    }
    void Register() { friends.SetFriendName(std::string("Aki") + MARK); }

    TestService service;
    PlainFriends friends;
};

std::string Ids(const Vector<FriendPtr>& list) {
    std::string ids;
    for (const FriendPtr& person : list) ids += person->friendId_.value_or("?") + " ";
    return ids;
}

}  // namespace

TEST(FriendRecord, ReadsAReplyRecordWithTheDefaultsForMissingFields) {
    const Friend full = Friend::Parse("123456789|%E3%82%A2%3Ci%3E%09ki| 3 |125|77");
    EXPECT_EQ(full.friendId_, "123456789");
    EXPECT_EQ(full.name_, std::string("アiki") + MARK) << "marks that act in texts are dropped";
    EXPECT_EQ(full.state_, Friend::STATE_FRIEND);
    EXPECT_EQ(full.minute_, 125);
    EXPECT_EQ(full.updated_, 77);

    const Friend bare = Friend::Parse("42");
    EXPECT_EQ(bare.friendId_, "42");
    EXPECT_EQ(bare.name_, MARK);
    EXPECT_EQ(bare.state_, Friend::STATE_APPLY);
    EXPECT_EQ(bare.minute_, 0);

    EXPECT_ANY_THROW(Friend::Parse("42|x|three"));
}

TEST(FriendRecord, TellsUsableNicknames) {
    const struct {
        const char* name;
        int max;
        bool usable;
    } cases[] = {{"", -1, false},   {"  ", -1, false}, {"\u3000", -1, false},
                 {"abc", 2, false}, {"abc", -1, true}, {"ペルシオ", 4, true}};
    for (const auto& c : cases)
        EXPECT_EQ(FriendData::IsEffectiveRegistName(c.name, c.max), c.usable) << c.name;
}

TEST_F(FriendDataTest, SendsOnlyTheFragmentsThatHaveValues) {
    Answer("friend/regist_friend.php&name=%41%6B%69&m=%31%32%35", "");
    Answer("friend/regist_friend.php&name=%41%6B%69", "");
    Answer("friend/regist_friend.php&m=%33%30", "");
    EXPECT_NO_THROW(friends.CgiRegistFriend(std::string("Aki") + MARK, 125)) << "sent without the mark";
    EXPECT_NO_THROW(friends.CgiRegistFriend("Aki", -1));
    EXPECT_NO_THROW(friends.CgiRegistFriend(std::nullopt, 30));
}

TEST_F(FriendDataTest, AsksNothingOfOthersBeforeANicknameIsRegistered) {
    // Each answer is ready, so only the missing nickname stops the request.
    Answer("friend/friend_search.php&friendid=%31%32%33", "123|Bo|1|125|0");
    Answer("friend/friend_apply.php&friendid=%31%32%33&max=%35", "");
    Answer("friend/friend_approve.php&friendid=%31%32%33&max=%35", "");
    Answer("friend/friend_refuse.php&friendid=%31%32%33", "");
    EXPECT_EQ(friends.CgiRandomFriend(), nullptr);
    EXPECT_THROW(friends.CgiSearchFriend("123"), framework::InvalidOperationException);
    EXPECT_THROW(friends.CgiApplyFriend("123"), framework::InvalidOperationException);
    EXPECT_THROW(friends.CgiApproveFriend("123"), framework::InvalidOperationException);
    EXPECT_THROW(friends.CgiRefuseFriend("123"), framework::InvalidOperationException);

    Register();
    const FriendPtr found = friends.CgiSearchFriend(" 123 ");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->minute_, 125);
    Answer("friend/friend_search.php&friendid=%39", "");
    EXPECT_EQ(friends.CgiSearchFriend("9"), nullptr) << "nobody has the id";
    Answer("friend/friend_search.php&friendid=%38", "|Bo|1|125|0");
    EXPECT_EQ(friends.CgiSearchFriend("8"), nullptr) << "a record without an id is nobody to apply to";
    EXPECT_NO_THROW(friends.CgiApplyFriend("123"));
    EXPECT_NO_THROW(friends.CgiApproveFriend("123"));
    EXPECT_NO_THROW(friends.CgiRefuseFriend("123"));
}

TEST_F(FriendDataTest, SortsTheListIntoFriendsAndRequestsAndSkipsEmptyRecords) {
    Register();
    Answer("friend/friend_get.php", "11|A|3|0|0,,12|B|1|0|0,13|C|2|0|0,14|D|3|0|0,");
    const Vector<FriendPtr> returned = friends.CgiGetFriendList();
    EXPECT_EQ(Ids(returned), "11 14 ");
    EXPECT_EQ(Ids(friends.GetFriendList()), "11 14 ");
    EXPECT_EQ(Ids(friends.GetApplyList()), "12 ");

    Answer("friend/friend_get.php", "11|A|3|zero|0");
    EXPECT_ANY_THROW(friends.CgiGetFriendList());
    EXPECT_TRUE(friends.GetFriendList().IsEmpty()) << "a failed fetch leaves both lists empty";
    EXPECT_TRUE(friends.GetApplyList().IsEmpty());
}

TEST_F(FriendDataTest, CountsWhatFriendsPlayedSinceTheLastRefresh) {
    Register();
    Answer("friend/friend_get.php", "1|A|3|30|0,2|B|3|50|0,3|C|1|99|0");
    friends.RefreshFriendList();
    EXPECT_EQ(friends.GetInt(FriendData::FRISAVEI_MINUTE_DIFF), 80);
    EXPECT_EQ(friends.GetInt(FriendData::FRISAVEI_MINUTE_TOTAL), 80);
    EXPECT_EQ(Ids(friends.GetNewFriendList()), "1 2 ");
    EXPECT_TRUE(friends.IsFriendDataUpdated());
    EXPECT_EQ(service.saves, 1);

    // A decrease adds nothing; a friend who is missing and comes back counts only the increase.
    Answer("friend/friend_get.php", "1|A|3|45|0,3|C|1|99|0");
    friends.RefreshFriendList();
    EXPECT_EQ(friends.GetInt(FriendData::FRISAVEI_MINUTE_DIFF), 95);
    EXPECT_TRUE(friends.IsFriendDataUpdated()) << "the request is still no one the history knows";
    Answer("friend/friend_get.php", "1|A|3|40|0,2|B|3|60|0");
    friends.RefreshFriendList();
    EXPECT_EQ(friends.GetInt(FriendData::FRISAVEI_MINUTE_DIFF), 105);
    EXPECT_FALSE(friends.IsFriendDataUpdated());
    EXPECT_EQ(Ids(friends.GetNewFriendList()), "1 2 ") << "a returning friend is not new again";

    const struct { int minutes, bonus; } cases[] = {{39, 0}, {40, 1}, {79, 1}, {80, 2}, {1000, 20}};
    for (const auto& c : cases) {
        friends.SetInt(FriendData::FRISAVEI_MINUTE_DIFF, c.minutes);
        EXPECT_EQ(friends.GetPlayBonus(), c.bonus) << c.minutes;
    }
}

TEST_F(FriendDataTest, KeepsItsRecordAcrossAWriteAndALoad) {
    Register();
    Answer("friend/friend_get.php", "1|A|3|30|5,2|B|3|50|6");
    friends.RefreshFriendList();
    friends.SetInt(FriendData::FRISAVEI_MINUTE_MY, 125);
    const Bytes record = friends.Write();

    PlainFriends restored;
    restored.Load(record);
    EXPECT_EQ(restored.GetFriendName(), std::string("Aki") + MARK);
    EXPECT_EQ(restored.GetInt(FriendData::FRISAVEI_MINUTE_MY), 125);
    EXPECT_EQ(restored.GetInt(FriendData::FRISAVEI_MINUTE_PREVIOUS), 80);
    const Vector<FriendPtr> newFriends = restored.GetNewFriendList();
    ASSERT_EQ(newFriends.Size(), 2);
    EXPECT_EQ(newFriends[1]->name_, std::string("B") + MARK);
    EXPECT_EQ(newFriends[1]->updated_, 6);

    // The history came back too: the same minutes again gain nothing.
    Answer("friend/friend_get.php", "1|A|3|30|5,2|B|3|50|6");
    restored.RefreshFriendList();
    EXPECT_EQ(restored.GetInt(FriendData::FRISAVEI_MINUTE_DIFF), 80);

    Bytes damaged = record;
    damaged.resize(damaged.size() - 3);
    EXPECT_ANY_THROW(restored.Load(damaged));
    EXPECT_EQ(restored.GetInt(FriendData::FRISAVEI_MINUTE_MY), 125) << "a damaged record changes nothing";
}

TEST_F(FriendDataTest, StartsBySendingTheNicknameAndPlayTimeThenFetchesTheListsAndASuggestion) {
    Register();
    friends.SetInt(FriendData::FRISAVEI_MINUTE_MY, 125);
    Answer("friend/regist_friend.php&name=%41%6B%69&m=%31%32%35", "");
    Answer("friend/friend_get.php", "1|A|3|30|0,2|B|1|0|0");
    Answer("friend/friend_random.php", "7|R|1|3|0");
    friends.OnServiceStart();
    EXPECT_EQ(Ids(friends.GetFriendList()), "1 ");
    EXPECT_EQ(Ids(friends.GetApplyList()), "2 ");
    ASSERT_TRUE(friends.ExistRandomFriend());
    EXPECT_EQ(friends.GetRandomFriend()->friendId_, "7");
}

TEST_F(FriendDataTest, OpensTheScreenThatFitsTheNicknameAndThePerson) {
    const auto person = std::make_shared<const Friend>("42", "Bo", Friend::STATE_APPLY, 0, 0);
    const struct {
        bool registered;
        FriendPtr person;
        int type;
    } cases[] = {
        {false, nullptr, FriendForm::TYPE_INPUT_NAME},
        {false, person, FriendForm::TYPE_INPUT_NAME},
        {true, nullptr, FriendForm::TYPE_FRIEND_LIST},
        {true, person, FriendForm::TYPE_APPLY},
    };
    for (const auto& c : cases) {
        friends.SetFriendName(c.registered ? "Aki" : "");
        const auto form = friends.GetCurrentForm(c.person);
        EXPECT_EQ(form->Type(), c.type) << c.registered << " " << (c.person != nullptr);
        EXPECT_EQ(form->friend_, c.person);
    }
}

TEST(FriendTexts, FillPlaceholdersOnceSoThatANameCannotAddOne) {
    EXPECT_EQ(SocialText::Fill("<0> and <1>", "<1>\tB"), "<1> and B");
    EXPECT_EQ(SocialText::Fill("<0>!", "<0>"), "<0>!");
}

}  // namespace online::social
