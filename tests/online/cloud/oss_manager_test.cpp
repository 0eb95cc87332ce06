// The cloud saves: credentials and their renewal, the slot list, uploads with their grants, downloads,
// deletes and local copies.
#include "online/cloud/oss_manager.h"

#include <gmock/gmock.h>

#include "online/cloud/path_kit.h"
#include "online/cloud/tovik_data.h"
#include "online/publisher/conversions.h"
#include "online/publisher/event_manager.h"
#include "platform/files.h"
#include "tests/support/framework/byte_literals.h"
#include "tests/support/game/game_fixture.h"

namespace online::cloud {
namespace {

using framework::Hex;
using testing::ElementsAre;
using testing::IsEmpty;

// A result code other than SUCCESS, used wherever a test needs the server to refuse.
constexpr int32_t FAILED = 10001;

// One recorded upload. The defaulted comparison lets a test check a whole call at once, and of the
// credentials the key id is enough to tell which ones were used.
struct Upload {
    std::string accessKeyId, bucket, key, operateId;
    Bytes content;
    bool operator==(const Upload&) const = default;
};
struct Put {
    std::string fileName, scordName;
    int64_t gold;
    std::string gameTime;
    bool operator==(const Put&) const = default;
};
struct EndReport {
    int32_t operateId, result;
    std::string md5;
    bool operator==(const EndReport&) const = default;
};

/// Records what the cloud saves send and call, and delivers the upload grant as the event hub does.
class FakeLink : public OssLink {
public:
    // Read from a plain field, so a test can enter or leave the game between two steps.
    bool IsInGame() const override { return inGame; }
    int32_t GameId() const override { return 107; }
    int64_t PlayerId() const override { return 1234; }
    void RequestOssKey(int32_t keyType) override { keyRequests.push_back(keyType); }
    void RequestGetScordList() override { ++listRequests; }
    void RequestSaveScord(const std::string& fileName, const std::string& scordName, int64_t gold,
                          const std::string& gameTime) override {
        puts.push_back({fileName, scordName, gold, gameTime});
    }
    void RequestDelScord(int32_t operateId) override { deletes.push_back(operateId); }
    void RequestCheckSaveResult(int32_t operateId, int32_t result, const std::string& md5) override {
        endReports.push_back({operateId, result, md5});
    }
    void UpLoadScord(const OssStru& credentials, const std::string& bucketName, const std::string& bucketKey,
                     const std::string& operateId, const Bytes& content) override {
        uploads.push_back({credentials.accessKeyId, bucketName, bucketKey, operateId, content});
    }
    void DownLoadScord(const OssStru& credentials, const std::string& bucketName,
                       const std::string& bucketKey, const std::string& path) override {
        downloads.push_back(credentials.accessKeyId + " " + bucketName + " " + bucketKey + " " + path);
    }
    void PZ_Event(const std::string& eventId) override { events.push_back(eventId); }
    void SetLoginFinish() override { loginFinish = true; }
    void LogError(const std::string& text) override { errors.push_back(text); }
    // Goes through the real event hub, so the subscription made by TovikData is tested too. Its
    // listener expects the id, the bucket and the key in this order, and the upload comes back to
    // this link before the call returns.
    void NotifySaveScordToOss(int32_t operateId, const std::string& bucket, const std::string& key) override {
        publisher::EventManager::Notify(TovikData::UPLOAD_GRANT_EVENT, {operateId, bucket, key});
    }

    bool inGame = true;
    std::vector<int32_t> keyRequests;
    int listRequests = 0;
    std::vector<Put> puts;
    std::vector<int32_t> deletes;
    std::vector<EndReport> endReports;
    std::vector<Upload> uploads;
    std::vector<std::string> downloads;
    std::vector<std::string> events;
    bool loginFinish = false;
    std::vector<std::string> errors;
};

// Puts an OssManager on top of the recording link. Server replies are passed straight to its
// Receive methods, so no connection is involved.
class CloudSaves : public game::GameTest {
protected:
    // Waiting uploads and event subscriptions are static and outlive the fixture. Without this
    // cleanup, a save left unanswered in one test could take the grant of the next.
    ~CloudSaves() override {
        while (TovikData::WaitingUploads() > 0) TovikData::DropWaitingUpload();
        publisher::EventManager::Clear();
    }

    // Tells whether a listener for upload grants is subscribed at the moment.
    static bool Listening() { return publisher::EventManager::HasSubscribers(TovikData::UPLOAD_GRANT_EVENT); }
    /// Fixed steps of one second each.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) oss.FixedUpdate(1);
    }
    // Kind 2 is the upload key and kind 1 the download key. The ids differ so that a test can see
    // which one a transfer used.
    void GiveCredentials() {
        oss.ReceiveBucketKey(OssManager::SUCCESS, {{2, "up-id", "up-secret", "up-token"},
                                                   {1, "down-id", "down-secret", "down-token"}});
    }
    void List(const std::vector<ListedScord>& slots) { oss.ReceiveGetScord(OssManager::SUCCESS, slots); }
    // The defaults for gold and name turn up again in the event texts, as in
    // ossgetbucket_save1_1500.
    static ListedScord Slot(int32_t id, const std::string& key, const std::string& md5 = "digest") {
        return {id, "persio-saves", key, 1500, "save1", "Y1M4", md5};
    }

    // Declared before the manager, which is built with a reference to it; members are constructed
    // in this order and destroyed in reverse.
    FakeLink link;
    OssManager oss{link};
};

TEST_F(CloudSaves, RenewsTheCredentialsOnlyInTheGameAndOneRequestAtATime) {
    Steps(1199);
    EXPECT_THAT(link.keyRequests, IsEmpty());
    Steps(1);
    EXPECT_THAT(link.keyRequests, ElementsAre(-1)) << "due at the 1200th step";
    Steps(600);
    EXPECT_EQ(link.keyRequests.size(), 1u) << "no second request while the first waits";

    oss.ReceiveBucketKey(FAILED, {});
    // 1199 + 1 + 600 steps have passed since the start. The refusal ends the waiting but leaves
    // the timer overdue, so the very next step asks again.
    EXPECT_EQ(oss.FromLastGetKeyTime(), 1800) << "a refusal does not reset the timer";
    EXPECT_EQ(link.listRequests, 0) << "nor ask for the slot list";
    Steps(1);
    EXPECT_EQ(link.keyRequests.size(), 2u) << "the refused request is asked again";

    GiveCredentials();
    // Only the successful reply sets the timer back to 0, and the full 1200 steps begin anew.
    EXPECT_EQ(oss.FromLastGetKeyTime(), 0);
    Steps(1199);
    EXPECT_EQ(link.keyRequests.size(), 2u);
    Steps(1);
    EXPECT_EQ(link.keyRequests.size(), 3u);
    // The third request gets no answer. After another 1200 steps it no longer blocks the timer,
    // and a fourth goes out.
    Steps(1200);
    EXPECT_EQ(link.keyRequests.size(), 4u) << "a request unanswered for a whole period counts as lost";
}

TEST_F(CloudSaves, ARequestSentOnEnteringTheGameKeepsTheTimerFromAskingAgain) {
    Steps(1000);
    // Noted at step 1000. The timer falls due at step 1200, but the noted request holds it back
    // until it is itself 1200 steps old, at step 2200.
    oss.NoteKeyRequest();
    Steps(1199);
    EXPECT_THAT(link.keyRequests, IsEmpty()) << "due at 1200, but the entry's request still waits";
    Steps(1);
    EXPECT_THAT(link.keyRequests, ElementsAre(-1)) << "unanswered for a whole period, it counts as lost";
}

TEST_F(CloudSaves, AsksForNoCredentialsOutsideTheGame) {
    link.inGame = false;
    // Time outside the game still leaves the renewal due: the first step back in the game asks at
    // once instead of after another 1200.
    Steps(3000);
    EXPECT_THAT(link.keyRequests, IsEmpty());
    link.inGame = true;
    Steps(1);
    EXPECT_THAT(link.keyRequests, ElementsAre(-1));
}

TEST_F(CloudSaves, KeepsTheLatestCredentialsOfEachKind) {
    // Two entries of kind 1 arrive in one reply and the later one wins; kind 3 does not disturb
    // the other two.
    oss.ReceiveBucketKey(
        OssManager::SUCCESS,
        {{2, "up", "s", "t"}, {1, "down-1", "s", "t"}, {3, "other", "s", "t"}, {1, "down-2", "s", "t"}});
    ASSERT_NE(oss.Credentials(ossType::upload), nullptr);
    EXPECT_EQ(oss.Credentials(ossType::upload)->accessKeyId, "up");
    EXPECT_EQ(oss.Credentials(ossType::download)->accessKeyId, "down-2");
    // One successful reply asks for the slot list once, however many keys it carries.
    EXPECT_EQ(link.listRequests, 1);

    // A reply updates the kinds it contains and does not clear the rest first.
    oss.ReceiveBucketKey(OssManager::SUCCESS, {{1, "down-3", "s", "t"}});
    EXPECT_EQ(oss.Credentials(ossType::upload)->accessKeyId, "up") << "a kind the reply lacks stays";
    EXPECT_EQ(oss.Credentials(ossType::download)->accessKeyId, "down-3");
}

TEST_F(CloudSaves, TheSlotListMergesAndAlwaysClosesTheLogin) {
    // The slot in a refused reply is not taken over, yet the login is finished all the same, so a
    // failing list cannot hold the player there.
    oss.ReceiveGetScord(FAILED, {Slot(4, "107_1234_slotNum1")});
    EXPECT_TRUE(link.loginFinish);
    EXPECT_THAT(oss.GetScordList(), IsEmpty());

    List({Slot(4, "107_1234_slotNum1"), Slot(5, "107_1234_slotNum2")});
    ListedScord changed = Slot(5, "107_1234_slotNum2", "new digest");
    changed.gold = 99;
    // Merged by id: slot 5 is replaced with the new digest and gold, and slot 4 stays although
    // this reply does not name it.
    List({changed});
    const ScordList slots = oss.GetScordList();
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(slots[0].first, 4);
    EXPECT_EQ(slots[1].second->md5, "new digest");
    EXPECT_EQ(slots[1].second->gold, 99);
    // One event for each slot in each accepted reply: two from the first list and one from the
    // second. The refused reply adds none.
    EXPECT_THAT(link.events,
                ElementsAre("ossgetbucket_save1_1500", "ossgetbucket_save1_1500", "ossgetbucket_save1_99"));
}

TEST(ScordStru, ReadsTheFileNameAndSlotFromTheKey) {
    // The file name is what follows the last slash, empty if the key ends in one. The slot number
    // is read for one digit: slotNum2 gives 2, slotNum12 gives -1, and a name without slotNum
    // gives 0.
    const struct {
        const char* key;
        const char* file;
        int slot;
    } cases[] = {
        {"a/b/25_7_slotNum2", "25_7_slotNum2", 2},
        {"25_7_slotNum12", "25_7_slotNum12", -1},
        {"saves/slotA", "slotA", 0},
        {"folder/", "", 0},
    };
    for (const auto& c : cases) {
        const ScordStru scord(1, "bucket", c.key, 0, "", "", "");
        EXPECT_EQ(scord.scordFileName(), c.file) << c.key;
        EXPECT_EQ(scord.slotSite(), c.slot) << c.key;
    }
}

TEST(ScordStru, TakesOnlyASlotFilesOwnNameForALocalFile) {
    // The accepted shape is two numbers and slotNum with a third, of at most 9, 19 and 3 digits
    // and at least one each. The whole name has to match, so ten digits in front or a leading ../
    // is refused.
    const struct {
        const char* name;
        bool taken;
    } cases[] = {
        {"2_7_slotNum1", true},           {"123456789_1234567890123456789_slotNum123", true},
        {"1234567890_7_slotNum1", false}, {"2_12345678901234567890_slotNum1", false},
        {"2_7_slotNum1234", false},       {"_7_slotNum1", false},
        {"2__slotNum1", false},           {"2_7_slotNum", false},
        {"../2_7_slotNum1", false},
    };
    for (const auto& c : cases) EXPECT_EQ(OssManager::IsScordFileName(c.name), c.taken) << c.name;
}

TEST_F(CloudSaves, ReportsTheEndOfAnUploadAsTheSdkTellsIt) {
    // The callback text is result, id and digest, separated by bars. Only 1 counts as success, an
    // id that is no number becomes 0, and a text with fewer than three parts sends no report.
    const struct {
        const char* callback;
        std::vector<EndReport> sent;
    } cases[] = {
        {"1|42|abc==", {{42, 1, "abc=="}}},
        {"0|42|abc==", {{42, 0, "abc=="}}},
        {"yes|42|abc==", {{42, 0, "abc=="}}},
        {"1|x|abc==", {{0, 1, "abc=="}}},
        {"1|42", {}},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so the comparison sees the reports of this callback alone.
        link.endReports.clear();
        oss.PZ_SaveScordCallBack(c.callback);
        EXPECT_EQ(link.endReports, c.sent) << c.callback;
    }
}

TEST_F(CloudSaves, LogsADownloadFailureAndMarksASuccess) {
    // The code selects the logged text. A failure leaves the prepared mark unset; the success
    // callback below sets it, whatever its argument.
    oss.PZ_GetScordCallBack("2");
    oss.PZ_GetScordCallBack("5");
    EXPECT_THAT(link.errors,
                ElementsAre("oss save faild as 本地异常，请检查网络", "oss save service Exception"));
    EXPECT_FALSE(oss.isDownLoadDataPrepared());
    oss.PZ_GetScordSuccess("ignored");
    EXPECT_TRUE(oss.isDownLoadDataPrepared());
}

TEST_F(CloudSaves, UploadsTheSlotsPackageUnderItsObjectName) {
    GiveCredentials();
    // Slot index 0 becomes slotNum1 in the object name, behind the game and player ids of the
    // link. The backspaces at the end of the name are removed before the request is sent.
    TovikData::SavePlayerNetData(0, 1500, "Y2M5", "Riverside\b\b");
    ASSERT_THAT(link.puts, ElementsAre(Put{"Riverside", "107_1234_slotNum1", 1500, "Y2M5"}));

    // The grant releases the waiting package: it is sent with the upload key, and the id 7 travels
    // on as text.
    oss.ReceivePutBucket(OssManager::SUCCESS, 7, "persio-saves", "107_1234_slotNum1");
    ASSERT_EQ(link.uploads.size(), 1u);
    EXPECT_EQ(link.uploads[0].accessKeyId, "up-id");
    EXPECT_EQ(link.uploads[0].operateId, "7");
    const Bytes header(link.uploads[0].content.begin(), link.uploads[0].content.begin() + 7);
    EXPECT_EQ(header, Hex("73 61 76 65 30 02 FF"));
    EXPECT_FALSE(Listening()) << "the listener leaves once nothing waits";
}

TEST_F(CloudSaves, EachPutRequestUploadsItsOwnContentAndARefusalDropsIt) {
    GiveCredentials();
    TovikData::SaveDataToOss(Hex("01"), "107_1234_slotNum1", 0, "", "a");
    TovikData::SaveDataToOss(Hex("02"), "107_1234_slotNum2", 0, "", "b");
    TovikData::SaveDataToOss(Hex("03"), "107_1234_slotNum3", 0, "", "c");
    EXPECT_EQ(link.puts.size(), 3u);
    EXPECT_TRUE(Listening());

    oss.ReceivePutBucket(OssManager::SUCCESS, 1, "b", "107_1234_slotNum1");
    // A refusal names no object, so it is matched by order: the first request is already answered,
    // and the oldest one still waiting is the second. Its bytes are dropped, and the next grant
    // meets the third.
    oss.ReceivePutBucket(FAILED, 0, "", "");
    oss.ReceivePutBucket(OssManager::SUCCESS, 3, "b", "107_1234_slotNum3");
    ASSERT_EQ(link.uploads.size(), 2u);
    EXPECT_EQ(link.uploads[0], (Upload{"up-id", "b", "107_1234_slotNum1", "1", Hex("01")}));
    EXPECT_EQ(link.uploads[1], (Upload{"up-id", "b", "107_1234_slotNum3", "3", Hex("03")}))
        << "the refused second request's bytes never go under the third slot";
    oss.ReceivePutBucket(OssManager::SUCCESS, 4, "b", "107_1234_slotNum4");
    EXPECT_EQ(link.uploads.size(), 2u) << "a grant with nothing waiting uploads nothing";
}

TEST_F(CloudSaves, AGrantForALaterObjectDropsTheUploadsWhoseAnswersWereLost) {
    GiveCredentials();
    TovikData::SaveDataToOss(Hex("01"), "107_1234_slotNum1", 0, "", "a");
    TovikData::SaveDataToOss(Hex("02"), "107_1234_slotNum2", 0, "", "b");
    // The grant names the second object while the first is still waiting. The queue is searched by
    // name, and the older entry in front of the match is discarded, which is why nothing waits
    // afterwards.
    oss.ReceivePutBucket(OssManager::SUCCESS, 6, "b", "107_1234_slotNum2");
    ASSERT_EQ(link.uploads.size(), 1u);
    EXPECT_EQ(link.uploads[0].content, Hex("02")) << "never the first slot's bytes under the second";
    EXPECT_EQ(TovikData::WaitingUploads(), 0);

    TovikData::SaveDataToOss(Hex("03"), "107_1234_slotNum3", 0, "", "c");
    // This key matches no waiting name. The oldest entry is uploaded under the key from the grant,
    // not under the name it was requested with.
    oss.ReceivePutBucket(OssManager::SUCCESS, 7, "b", "saves/of/the/server");
    ASSERT_EQ(link.uploads.size(), 2u);
    EXPECT_EQ(link.uploads[1], (Upload{"up-id", "b", "saves/of/the/server", "7", Hex("03")}))
        << "a name of the server's own takes the oldest";
}

TEST_F(CloudSaves, AGrantWithoutUploadCredentialsUploadsNothing) {
    TovikData::SaveDataToOss(Hex("01"), "107_1234_slotNum1", 0, "", "a");
    // No credentials were given in this test. The grant still uses up the waiting entry, as the
    // departed listener shows, and no end report is sent for it.
    oss.ReceivePutBucket(OssManager::SUCCESS, 1, "b", "107_1234_slotNum1");
    EXPECT_THAT(link.uploads, IsEmpty());
    EXPECT_THAT(link.endReports, IsEmpty());
    EXPECT_FALSE(Listening());
}

TEST_F(CloudSaves, ComparesALocalCopyWithItsListedSlot) {
    const Bytes data = Hex("73 61 76 65");
    // The result has three meanings: -1 if no listed slot has this file name, 0 if the digests
    // agree, and otherwise the id of the listed slot.
    EXPECT_EQ(TovikData::CheckMD5("107_1234_slotNum1", data), -1) << "nothing listed";
    const std::string digest = publisher::DataHelper::GetMD5HashFromByteArry(data);
    // The keys have folders in front, so the match is on the part after the last slash. Slot 8 has
    // the same digest but another name and must not be picked.
    List({Slot(8, "other/107_1234_slotNum2", digest), Slot(9, "x/107_1234_slotNum1", digest)});
    EXPECT_EQ(TovikData::CheckMD5("107_1234_slotNum1", data), 0);
    EXPECT_EQ(TovikData::CheckMD5("107_1234_slotNum1", Hex("00")), 9);
    EXPECT_EQ(TovikData::CheckMD5("107_1234_slotNum3", data), -1);
}

TEST_F(CloudSaves, DeletesOnlyASlotsOwnLocalCopy) {
    const std::string settings = PathKit::RESROOT() + "configure.set";
    const std::string copy = PathKit::RESROOT() + "107_1234_slotNum1";
    platform::Files::Write(settings, Hex("01"));
    platform::Files::Write(copy, Hex("02"));
    // Three keys: one ends in a file that is no slot's, one is ordinary, and one starts with ../
    // but ends in a proper slot name.
    List({Slot(1, "a/configure.set"), Slot(2, "a/107_1234_slotNum1"), Slot(3, "../107_1234_slotNum1")});

    for (const int32_t id : {1, 2, 3}) oss.ReceiveDelScordResult(OssManager::SUCCESS, id);
    EXPECT_TRUE(platform::Files::Exists(settings)) << "a key naming another file leaves it alone";
    EXPECT_FALSE(platform::Files::Exists(copy));
    // Each confirmed id leaves the list, also the one whose local file was left alone.
    EXPECT_THAT(oss.GetScordList(), IsEmpty());

    // Id 2 has left the list by now, and slotNum9 never had a file; both calls have to pass
    // quietly.
    oss.ReceiveDelScordResult(OssManager::SUCCESS, 2);
    TovikData::DelScordFromLocal("107_1234_slotNum9");
    EXPECT_FALSE(platform::Files::Exists(copy)) << "an unlisted id or a missing copy changes nothing";
}

TEST_F(CloudSaves, DownloadsOnlyAListedSlotWithCredentials) {
    List({Slot(1, "persio-saves/107_1234_slotNum1"), Slot(2, "persio-saves/configure.set")});
    oss.DownLoadFromOss(1);
    EXPECT_THAT(link.downloads, IsEmpty()) << "no download credentials yet";

    GiveCredentials();
    // Id 1 is fetched, id 2 is listed but its file name is refused with a log line, and id 3 is
    // not listed and is passed over without one.
    oss.DownLoadFromOss(1);
    oss.DownLoadFromOss(2);
    oss.DownLoadFromOss(3);
    // The link receives the full key and the target folder, not a finished file path.
    EXPECT_THAT(link.downloads,
                ElementsAre("down-id persio-saves persio-saves/107_1234_slotNum1 " + PathKit::RESROOT()));
    EXPECT_EQ(link.errors.size(), 1u) << "the slot whose name is no slot's is refused";
}

TEST_F(CloudSaves, KeepsLocalCopiesInTheDataFolder) {
    EXPECT_EQ(TovikData::LoadDataFromLocal("107_1234_slotNum1"), std::nullopt);
    // Looking for a missing copy must not create an empty file in its place.
    EXPECT_FALSE(platform::Files::Exists(PathKit::RESROOT() + "107_1234_slotNum1"));
    TovikData::SaveDataToLocal(Hex("0A 0B"), "107_1234_slotNum1");
    EXPECT_EQ(TovikData::LoadDataFromLocal("107_1234_slotNum1"), Hex("0A 0B"));
    // A name that would lead out of the data folder is not written at all.
    TovikData::SaveDataToLocal(Hex("01"), "../escape");
    EXPECT_FALSE(platform::Files::Exists(PathKit::RESROOT() + "../escape"));
}

}  // namespace
}  // namespace online::cloud
