/*
 * Restores the platform's static settings, starts the login connection after a successful SDK
 * login, and answers login-state queries from GameDefines, which Reset does not touch.
 */
#include "online/publisher/third_party_platform.h"

#include "online/publisher/debug.h"
#include "online/publisher/game_defines.h"

namespace online::publisher {

// The values repeat the initializers in the class, so a changed default has to be changed in both
// places, or a session after Reset would start differently from the first.
void ThirdPartyPlatform::Reset() {
    SessionId.clear();
    ChannelId = "1";
    PlatformName = "wzol";
    verifyId.clear();
    SDKVersion = "v1.0";
    System = "Win";
    LoginAdress.clear();
    Port = 0;
    DeviceToken.clear();
    useSDKLogin = false;
    initSDKOK = false;
    isSDKSetAdressOK = false;
    NoticeContralLoginServer = false;
    ChannelID_Long.clear();
    PayChannelID.clear();
    initGameOK = false;
    hasPlayedMoving = false;
    UserUniqId.clear();
    isPZAllowLogin = true;
    PZLoginWarningStr.clear();
    ServerListChannelID = "1";
    ShowWeiChatShare = UseLink = ShowPlayerCenter = ShowCustomerService = ShowForum = false;
    ForumUrl.clear();
    isSDKNeedPlayedMoving = true;
    SDKDelay = 0;
    GameServerStartID = GameServerEndID = -1;
    GameServerAdress.clear();
    CurServerID.clear();
    CurServerName.clear();
    hasInitSdk = false;
    quality_ = GameQuality::PERFECT;
}

// The message parameter is unnamed because its text is dropped: a failure logs a fixed line and
// leaves the settings as they were.
void ThirdPartyPlatform::OnLogin(bool isSuccess, const std::string&) {
    if (!isSuccess) {
        Debug::LogWarning("[ThirdPartyPlatform]: OnLogin failed...");
        return;
    }
    RizidiviZider();
}

bool ThirdPartyPlatform::IsLogined() {
    return !GameDefines::Setting_LoginName.empty();
}

bool ThirdPartyPlatform::IsGuestLogined() {
    return GameDefines::Setting_IsGuest;
}

void ThirdPartyPlatform::SetGameQuality(GameQuality quality) {
    quality_ = quality;
}

}  // namespace online::publisher
