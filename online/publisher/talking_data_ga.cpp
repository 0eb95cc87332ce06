/*
 * Passes the game's requests to the running Android activity, each as a method name with its
 * arguments. Most requests with several values pack them into one text with Join, where only the
 * position tells the values apart, so their order and separator are a contract with the activity's
 * side. The two record transfers pass their values as separate arguments instead. Nothing here
 * waits for an answer or catches a failed call. CaptureCamera stands apart: it calls no activity
 * and draws a camera into a texture.
 */
#include "online/publisher/talking_data_ga.h"

#include "online/publisher/debug.h"
#include "online/publisher/game_data_manager.h"
#include "online/publisher/globals.h"
#include "online/publisher/third_party_platform.h"
#include "platform/gpu/camera.h"
#include "platform/gpu/texture.h"
#include "platform/publisher_sdk.h"

namespace online::publisher {
namespace {

using Arguments = std::vector<platform::ActivityArgument>;

/// One call of an activity method by name. Its failure reaches the caller.
void CallActivity(const std::string& method, Arguments arguments = {}) {
    platform::Activity::Current().Call(method, arguments);
}

// Empty values keep their place: "7", "" and "3" joined with "_" give "7__3". The flag, rather
// than a test for empty text, marks the first value, so an empty first value is still followed by
// its separator.
std::string Join(std::initializer_list<std::string> values, const char* separator) {
    std::string text;
    bool first = true;
    for (const std::string& value : values) {
        if (!first) text += separator;
        text += value;
        first = false;
    }
    return text;
}

// Throws where the pay code's Actor returns null, so a report that needs the player's data fails
// before the activity is called.
const TovikPlayerData& Actor() {
    GameDataManager* store = Globals::Instance().MGameDataManager;
    if (!store || !store->MActorData) throw std::logic_error("the actor data does not exist yet");
    return *store->MActorData;
}

}  // namespace

void TalkingDataGA::GetMacAddress() {
    CallActivity("_getAndroidMAC_Address");
}

void TalkingDataGA::AndroidShowLog(const std::string& str) {
    CallActivity("_PZ_ShowLog", {str});
}

void TalkingDataGA::AskIfUseSDKLogin() {
    CallActivity("_PZ_UseSDKLogin");
}

void TalkingDataGA::Login() {
    CallActivity("_PZ_Login");
    // Sent after the login call, so a call that throws leaves no event behind.
    PZ_Event("opensdklogin");
}

void TalkingDataGA::ReLogin() {
    CallActivity("_PZ_ReLogin");
    PZ_Event("opensdklogin");
}

void TalkingDataGA::Logout() {
    CallActivity("_PZ_Logout");
}

// Starter::Start sets the flag in an Android build. Only this method tests it; the other calls go
// out whatever its value.
void TalkingDataGA::PZ_Event(const std::string& event_id) {
    if (!ThirdPartyPlatform::useSDKLogin) return;
    CallActivity("_PZ_Event", {event_id});
}

void TalkingDataGA::OpenUserCenter() {
    Debug::LogError("open user center");
    CallActivity("_PZ_OpenUserCenter");
}

void TalkingDataGA::OpenCSUI() {
    CallActivity("_OpenCS");
}

void TalkingDataGA::PZ_GetGoodsList() {
    CallActivity("_getGoodsList_PZ");
}

void TalkingDataGA::PZ_StartPayment(const std::string& id, const std::string& name, const std::string& price,
                                    const std::string& number, const std::string& registerId,
                                    const std::string& roleId, const std::string& groupId) {
    if (id.empty()) return;
    // Seven values in a fixed order. A missing register id arrives as an empty text and leaves two
    // separators in a row, as in "g1_Gems_6_60__42_1" for role 42 on server 1.
    CallActivity("_stratPayment_PZ", {Join({id, name, price, number, registerId, roleId, groupId}, "_")});
}

void TalkingDataGA::SendLocalNotification(int64_t NextTime, const std::string& title,
                                          const std::string& mess) {
    // Joined with "@" rather than "_": the time 5000, the title "Hi" and the message "Come back"
    // become "5000@Hi@Come back".
    CallActivity("_LocalPush", {Join({std::to_string(NextTime), title, mess}, "@")});
}

void TalkingDataGA::TalkingDataCreatRole(const std::string& userid, const std::string& userName,
                                         const std::string& userLevel) {
    CallActivity("_creatRole_Talkingdata", {Join({userid, userName, userLevel}, "_")});
}

void TalkingDataGA::SetPlayerUpLevel() {
    const TovikPlayerData& actor = Actor();
    // A player without a name gives an empty middle value, so the level stays in third place.
    CallActivity("_OnPlayerUpLevel", {Join({std::to_string(actor.PlayerID), actor.BasicData.Name.value_or(""),
                                            std::to_string(actor.BasicData.LevelRole)},
                                           "_")});
}

void TalkingDataGA::OnPlayerLogin(const std::string& serverID, const std::string& serverName) {
    CallActivity("_OnPlayerLogin", {Join({serverID, serverName}, "_")});
}

// The role's id and name come from the caller, but level, gold and VIP level from the actor data,
// which therefore has to be filled before this call.
void TalkingDataGA::OnPlayerLoginGameServerSucessed(const std::string& serverID,
                                                    const std::string& serverName, const std::string& roleID,
                                                    const std::string& roleName) {
    const TovikPlayerData& actor = Actor();
    // Wealth data may still be absent; gold is then reported as 0 and the value keeps its place.
    const int gold = actor.WealthData ? actor.WealthData->GoldIngot : 0;
    CallActivity("_OnPlayerLoginGameServerSucessed",
                 {Join({roleID, roleName, std::to_string(actor.BasicData.LevelRole), serverName, serverID,
                        std::to_string(gold), std::to_string(actor.VipData.Level)},
                       "_")});
}

void TalkingDataGA::OnDebugLogError(const std::string& logerror) {
    CallActivity("_PZ_LogError", {logerror});
}

void TalkingDataGA::PZ_SetWeiXinScene(int32_t iScene) {
    // The number is sent as decimal text, so the activity's method receives a string.
    CallActivity("_PZ_SetWeiXinScene", {std::to_string(iScene)});
}

void TalkingDataGA::PZ_ShareOnWeChat(const std::string& imgPath) {
    CallActivity("_PZ_ShareOnWechat", {imgPath});
}

void TalkingDataGA::PZ_OnBackButton() {
    CallActivity("_OnBackButton");
}

void TalkingDataGA::PZ_SendPhoneCode(const std::string& phoneCode) {
    CallActivity("_PZ_SendPhoneCode", {phoneCode});
}

void TalkingDataGA::startPayment_WeiXin(const std::string& partnerID, const std::string& prepayID,
                                        const std::string& package, const std::string& nonceStr,
                                        int64_t timeStamp, const std::string& sign,
                                        const std::string& extData) {
    // Seven values joined with "&"; the time stamp becomes decimal text and stays in fifth place.
    CallActivity(
        "_startPayment_WeiXin",
        {Join({partnerID, prepayID, package, nonceStr, std::to_string(timeStamp), sign, extData}, "&")});
}

void TalkingDataGA::startPayment_Taobao(const std::string& orderData) {
    CallActivity("_startPayment_Taobao", {orderData});
}

void TalkingDataGA::DownLoadScord(const std::string& accessKeyId, const std::string& accessKeySecret,
                                  const std::string& token, const std::string& bucketName,
                                  const std::string& bucketKey, const std::string& path) {
    // Six separate arguments, so no value is joined to another and a path may hold any separator.
    CallActivity("DownLoadScord", {accessKeyId, accessKeySecret, token, bucketName, bucketKey, path});
}

void TalkingDataGA::UpLoadScord(const std::string& accessKeyId, const std::string& accessKeySecret,
                                const std::string& token, const std::string& bucketName,
                                const std::string& bucketKey, const std::string& operateId,
                                const framework::Bytes& content) {
    // The content is copied into a byte vector and goes as the seventh argument, as bytes rather
    // than text.
    CallActivity("UploadScord", {accessKeyId, accessKeySecret, token, bucketName, bucketKey, operateId,
                                 std::vector<uint8_t>(content.begin(), content.end())});
}

void TalkingDataGA::DoSDKCallQuit() {
    CallActivity("_Do_SDKCallQuit");
}

void TalkingDataGA::DoCallAD(const std::string& adchannel) {
    CallActivity("_DoCallAD", {adchannel});
}

std::shared_ptr<platform::Texture2D> TalkingDataGA::CaptureCamera(platform::Camera& camera, int x, int y,
                                                                  int width, int height) {
    auto image = std::make_shared<platform::Texture2D>(width, height, platform::TextureFormat::ARGB32);
    // The target and the hook are saved before either is replaced, so that the camera can be
    // handed back as it was.
    const auto previousTarget = camera.target;
    const auto previousPostRender = camera.onPostRender;
    camera.target = std::make_shared<platform::RenderTexture>(width, height);
    // The pixels are read while the camera's target is still the active one.
    camera.onPostRender = [&] {
        // A hook that was already set still runs, and runs first, so what it draws can be part of
        // the pixels read.
        if (previousPostRender) previousPostRender();
        image->ReadPixels(x, y, width, height);
    };
    camera.Render();
    // The hook refers to this method's local variables, so it must be off the camera before the
    // method returns; a later render would otherwise use variables that no longer exist.
    camera.onPostRender = previousPostRender;
    camera.target = previousTarget;
    image->Apply();
    return image;
}

}  // namespace online::publisher
