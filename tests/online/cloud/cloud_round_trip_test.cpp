// A save's trip to the cloud and back against the local game server and object store, over real sockets:
// credentials and slot list after the login, the put request, the upload through the desktop SDK, its end
// report, the new slot list, the download and the digest check.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "framework/io/record_store.h"
#include "online/cloud/oss_manager.h"
#include "online/cloud/path_kit.h"
#include "online/cloud/tovik_data.h"
#include "online/net/net_sender.h"
#include "online/net/packet_opcode.h"
#include "online/publisher/game_defines.h"
#include "online/publisher/third_party_platform.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/object_store_client.h"
#include "platform/preferences.h"
#include "protocol/cloud.pb.h"
#include "services/net/game_server.h"
#include "tests/support/framework/byte_literals.h"
#include "tests/support/online/net_fixture.h"
#include "tests/support/services/running_services.h"

namespace online::cloud {
namespace {

using publisher::GameDefines;
using publisher::ThirdPartyPlatform;

constexpr int RECORDS = 5;
constexpr const char* SLOT = "107_1234_slotNum1";

struct NoApplication : platform::Application {};

class CloudRoundTrip : public net::NetTest {
protected:
    CloudRoundTrip() : server(services.host().Db(), "127.0.0.1", 0) {
        server.Start();
        GameDefines::Setting_GameServerID = "1";
        GameDefines::GAME_ID = 107;
        platform::Preferences::SetString(platform::ObjectStoreClient::HOST_SETTING,
                                         "http://127.0.0.1:" + std::to_string(services.WebPort()));
        platform::Engine::Open({.display = platform::Display::None});
        platform::Engine::Start(application);
        platform::SceneObject& global = platform::SceneObject::Create(publisher::GLOBAL_SCRIPTS);
        publisher::Globals::Instance().MPZReceiver = &global.AddComponent<publisher::PZReceiver>();
        oss = &global.AddComponent<OssManager>();
        publisher::Globals::Instance().MOssManager = oss;
        framework::RecordStore::Setup();
        for (int rcId = 0; rcId < RECORDS; ++rcId) {
            framework::RecordStore::WriteRecord(0, rcId, Bytes{0xA0, static_cast<uint8_t>(rcId)});
        }
    }
    ~CloudRoundTrip() override {
        platform::Engine::Quit();
        platform::Engine::Close();
        server.Stop();
    }

    /// A second of the connection with the frames of the engine around it. A test's second is much shorter
    /// than a real one, so each waits until the server has dealt with what it has received: a server that
    /// a loaded machine keeps busy would otherwise seem to leave heartbeats unanswered for whole seconds.
    void Seconds(int count) {
        for (int i = 0; i < count; ++i) {
            const auto most = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (size_t(server.Handled()) < server.Seen().size() && std::chrono::steady_clock::now() < most)
                Pause();
            platform::Engine::Step();
            Second();
            platform::Engine::Step();
        }
    }
    /// Runs a second at a time until the condition holds, for at most `most` seconds of real time: the
    /// services answer on threads of their own, which a loaded machine may keep waiting.
    bool SecondsUntil(const std::function<bool()>& condition, int most = 20) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(most);
        while (!condition() && std::chrono::steady_clock::now() < deadline) Seconds(1);
        return condition();
    }
    std::vector<services::net::SeenFrame> Seen(int32_t opcode) const {
        std::vector<services::net::SeenFrame> frames;
        for (const auto& frame : server.Seen()) {
            if (frame.opcode == opcode) frames.push_back(frame);
        }
        return frames;
    }
    template <typename Message>
    static Message Parse(const services::net::SeenFrame& frame) {
        Message message;
        EXPECT_TRUE(message.ParsePartialFromArray(frame.body.data(), static_cast<int>(frame.body.size())));
        return message;
    }
    void LogIn() {
        connection.BeginConnect("127.0.0.1", server.Port(), [this](net::ConnectionState state) {
            if (state == net::ConnectionState::Connected)
                connection.RequestCheckChannelAndVersion(
                    ThirdPartyPlatform::ChannelId, GameDefines::GameVersion, ThirdPartyPlatform::SDKVersion);
        });
        ASSERT_TRUE(SecondsUntil([this] { return connection.HasEnterGS(); }, 30));
    }

    services::RunningServices services;
    services::net::GameServer server;
    NoApplication application;
    OssManager* oss = nullptr;
};

TEST_F(CloudRoundTrip, UploadsASaveDownloadsItAgainAndFindsTheDigestListed) {
    LogIn();
    ASSERT_TRUE(SecondsUntil([] { return GameDefines::loginFinish; })) << "credentials, then the slot list";
    ASSERT_NE(oss->Credentials(ossType::upload), nullptr);
    ASSERT_NE(oss->Credentials(ossType::download), nullptr);
    EXPECT_EQ(Seen(net::C2GS_OSS_GET_BUCKET_KEY_REQ).size(), 1u);

    TovikData::SavePlayerNetData(0, 1500, "Y1M4", "save\bone");
    ASSERT_TRUE(SecondsUntil([this] { return !Seen(net::C2GS_OSS_NOTIFY_End_REQ).empty(); }));
    const auto put = Parse<protocol::C2GS_OSS_Put_Bucket_Req>(Seen(net::C2GS_OSS_PUT_BUCKET_REQ).at(0));
    EXPECT_EQ(put.objkey(), SLOT);
    EXPECT_EQ(put.fname(), "saveone") << "without the backspace";
    EXPECT_EQ(put.gold(), 1500);
    const auto end = Parse<protocol::C2GS_OSS_Notify_End_Req>(Seen(net::C2GS_OSS_NOTIFY_End_REQ).at(0));
    EXPECT_EQ(end.result(), 1);

    const Bytes package = TovikData::GetPlayerNetData();
    const auto stored = platform::Files::Read(
        (services.DataDir() / "objects" / services::net::GameServer::BUCKET / SLOT).string());
    ASSERT_TRUE(stored);
    EXPECT_EQ(*stored, package);
    EXPECT_EQ(Bytes(stored->begin(), stored->begin() + 7), framework::Hex("73 61 76 65 30 02 FF"));

    net::NetSender::Instance().RequestGetScordList();
    ASSERT_TRUE(SecondsUntil([this] { return !oss->GetScordList().empty(); }));
    const ScordList slots = oss->GetScordList();
    const auto [operateId, slot] = slots.front();
    EXPECT_EQ(slot->scordFileName(), SLOT);
    EXPECT_EQ(slot->md5, end.md5());

    oss->DownLoadFromOss(operateId);
    ASSERT_TRUE(SecondsUntil([this] { return oss->isDownLoadDataPrepared(); }));
    const auto local = TovikData::LoadDataFromLocal(SLOT);
    ASSERT_TRUE(local);
    EXPECT_EQ(*local, package);
    EXPECT_EQ(TovikData::CheckMD5(SLOT, *local), 0);
    EXPECT_EQ(TovikData::CheckMD5(SLOT, Bytes{1, 2, 3}), operateId) << "another digest names the slot";
}

}  // namespace
}  // namespace online::cloud
