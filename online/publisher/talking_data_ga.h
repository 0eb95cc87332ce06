#pragma once

// The one-way calls from the game to the publisher's SDK: each calls one method of the running activity by
// name. The SDK answers later, as callbacks on the receiver of "GlobalScripts".

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/base/bytes.h"

namespace platform {
class Camera;
class Texture2D;
}  // namespace platform

namespace online::publisher {

class TalkingDataGA {
public:
    static void GetMacAddress();
    static void AndroidShowLog(const std::string& str);
    static void AskIfUseSDKLogin();
    static void Login();
    static void ReLogin();
    static void Logout();
    /// Nothing at all unless the SDK logs the player in.
    static void PZ_Event(const std::string& event_id);
    static void OpenUserCenter();
    static void OpenCSUI();
    static void PZ_GetGoodsList();
    /// Nothing when `id` is empty.
    static void PZ_StartPayment(const std::string& id, const std::string& name, const std::string& price,
                                const std::string& number, const std::string& registerId,
                                const std::string& roleId, const std::string& groupId);
    static void SendLocalNotification(int64_t NextTime, const std::string& title, const std::string& mess);
    static void TalkingDataCreatRole(const std::string& userid, const std::string& userName,
                                     const std::string& userLevel);
    static void SetPlayerUpLevel();
    static void OnPlayerLogin(const std::string& serverID, const std::string& serverName);
    static void OnPlayerLoginGameServerSucessed(const std::string& serverID, const std::string& serverName,
                                                const std::string& roleID, const std::string& roleName);
    static void OnDebugLogError(const std::string& logerror);
    static void PZ_SetWeiXinScene(int32_t iScene);
    static void PZ_ShareOnWeChat(const std::string& imgPath);
    static void PZ_OnBackButton();
    static void PZ_SendPhoneCode(const std::string& phoneCode);
    static void startPayment_WeiXin(const std::string& partnerID, const std::string& prepayID,
                                    const std::string& package, const std::string& nonceStr,
                                    int64_t timeStamp, const std::string& sign, const std::string& extData);
    static void startPayment_Taobao(const std::string& orderData);
    static void DownLoadScord(const std::string& accessKeyId, const std::string& accessKeySecret,
                              const std::string& token, const std::string& bucketName,
                              const std::string& bucketKey, const std::string& path);
    static void UpLoadScord(const std::string& accessKeyId, const std::string& accessKeySecret,
                            const std::string& token, const std::string& bucketName,
                            const std::string& bucketKey, const std::string& operateId,
                            const framework::Bytes& content);
    static void DoSDKCallQuit();
    static void DoCallAD(const std::string& adchannel);

    /// Renders the camera once into a target of the rectangle's size and reads that rectangle back.
    static std::shared_ptr<platform::Texture2D> CaptureCamera(platform::Camera& camera, int x, int y,
                                                              int width, int height);
};

}  // namespace online::publisher
