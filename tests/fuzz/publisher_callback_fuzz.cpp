// Calls the publisher layer's receiver with arbitrary payloads, as the publisher's SDK and its services
// answer it: the logins, the server list, the goods list of the shop and the payments, and gives it the
// option service's reply. The first byte names the callback, past the last one the reply; the rest is the
// payload. A frame runs after each call, so
// that the orders it stored are retried and the options it asked for are read.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tests/fuzz/fuzz_seeds.h"
#include "tests/support/online/publisher_fixture.h"

namespace {

using fuzz::BytesOf;

/// The callbacks that take a payload. Those that quit the program, and the saved score's download, which
/// opens the file the SDK names, are left out.
constexpr const char* CALLBACKS[] = {
    "PZ_InitFinished",
    "SetSDKVerison",
    "PZ_IfUseSDKLogin",
    "PZ_SDKNoPlayerMovie",
    "PZ_SetServerListChannelID",
    "PZ_SetServerListURLStr",
    "CheckGameHttpOptionsCall",
    "PZ_Login",
    "AndroidLogin",
    "IOSLogin",
    "PZ_Logout",
    "SetPlatformName",
    "SetChannelIDLong",
    "SetDeviceToken",
    "SetGameServersRange",
    "ShowWeiChatShare",
    "IOS_setGameSetting",
    "PZ_SaveScordCallBack",
    "PZ_GetScordCallBack",
    "PZ_SetPayChannelID",
    "PZpaymentSuccessed",
    "PZpaymentFailed",
    "AndroidPaySucess",
    "IOSPaySucess",
    "PZGoodsListSuccessed",
};
constexpr size_t COUNT = std::size(CALLBACKS);
constexpr const char* OPTIONS_REPLY = "options-reply";

uint8_t IndexOf(const std::string& callback) {
    for (size_t i = 0; i < COUNT; ++i) {
        if (callback == CALLBACKS[i]) return static_cast<uint8_t>(i);
    }
    return COUNT;
}

fuzz::Seeds Payloads() {
    const std::pair<const char*, std::string> payloads[] = {
        {"AndroidLogin", R"({"state_code":300,"data":{"validateInfo":"v","channel_id":"12","opcode":1,)"
                         R"("verifyId":"9","platformname":"desk"}})"},
        {"IOSLogin", R"({"channelid":"13","data":{"validateInfo":"v"}})"},
        {"CheckGameHttpOptionsCall", "107|12"},
        {OPTIONS_REPLY, R"({"name":"Persio","gid":1,"chid":"12","success":"1",)"
                        R"("weburl":"https://persio.example/","gdchannel":"a"})"},
        {"PZ_SetServerListURLStr", "https://servers.example/list?x=1"},
        {"SetGameServersRange", "1-20"},
        {"IOS_setGameSetting", "phone_1_2_30"},
        {"PZGoodsListSuccessed",
         "&&&type:googleplay\ngoods_register_id:persio.coins.100\ngoods_id:g1\n"
         "goods_price:1.99\ngoods_number:999&&&type:appstore\ngoods_danwei:x"},
        {"AndroidPaySucess", "persio.coins.100&&&jp.persio&&&TOKEN&&&SIGNATURE"},
        {"IOSPaySucess", "persio.coins.550&&&RECEIPT"},
        {"PZpaymentSuccessed", "order-1"},
        {"PZpaymentFailed", "order-1"},
        {"PZ_SaveScordCallBack", "1|7|d41d8cd98f00b204e9800998ecf8427e"},
    };
    fuzz::Seeds seeds;
    for (const auto& [callback, payload] : payloads) {
        framework::Bytes seed{IndexOf(callback)};
        const framework::Bytes bytes = BytesOf(payload);
        seed.insert(seed.end(), bytes.begin(), bytes.end());
        seeds.push_back({callback, seed});
    }
    return seeds;
}

/// The layer as the game's start makes it, over a scratch data folder; one per process.
class Layer : public online::publisher::PublisherTest {
public:
    static Layer& Get() {
        static Layer* const layer = new Layer();
        return *layer;
    }
    void TestBody() override {}

    void Call(size_t callback, const std::string& payload) {
        if (callback < COUNT)
            Receiver().ReceiveMessage(CALLBACKS[callback], payload);
        else
            online::publisher::PZReceiver::ApplyGameOptions(payload);
        Frame();
        // What the run records would only grow.
        log.clear();
        sdk->ClearCalls();
    }

private:
    Layer() {
        CreateGlobalScript();
        Frame();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Layer& layer = Layer::Get();
    fuzz::WriteSeedsOnce(Payloads);
    if (size == 0) return 0;
    layer.Call(data[0] % (COUNT + 1), std::string(data + 1, data + size));
    return 0;
}
