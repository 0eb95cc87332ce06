#pragma once

// The running activity's methods by name, through which the game reaches the publisher's SDK, and the
// desktop's stand-in for that SDK. Calls are one way; the SDK answers between frames by sending a message
// of a callback name and one text to the scene object "GlobalScripts".
//
// The stand-in keeps an account for this installation, logs it in when a server host is set, and answers
// the login question, goods list, payments, cloud transfers and quit the way the real SDK does.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

using ActivityArgument = std::variant<std::string, std::vector<uint8_t>>;

struct ActivityCall {
    std::string method;
    std::vector<ActivityArgument> arguments;
    /// The argument at `index` (the first by default) as text; empty when there is none or it is bytes.
    std::string Text(size_t index = 0) const;
};

/// What the stand-in needs to log the player in, read from the settings by whoever launches it.
struct PublisherSdkLaunch {
    /// The gateway's server-list host; the login is opened only when it is set.
    std::string serverListHost;
    /// The option service's game id and channel; no option check is asked for without a game id.
    std::string gameId;
    std::string channelId = "1";
};

class Activity {
public:
    /// The desktop's activity is the stand-in SDK.
    static Activity& Current();
    /// Null goes back to the desktop's own.
    static void Install(std::unique_ptr<Activity> activity);
    virtual ~Activity() = default;

    /// Runs the public method of that name. Throws std::invalid_argument when the activity has none, or when
    /// the arguments do not fit it.
    virtual void Call(const std::string& method, const std::vector<ActivityArgument>& arguments) = 0;
    /// A static method of a named class of the device. The desktop has none of them: it throws.
    virtual std::optional<std::string> CallStatic(const std::string& className, const std::string& method,
                                                  const std::vector<ActivityArgument>& arguments);
};

class PublisherSdk : public Activity {
public:
    /// The stand-in in use, or null when another activity is installed.
    static PublisherSdk* Current();

    void Call(const std::string& method, const std::vector<ActivityArgument>& arguments) override;

    /// Reports readiness and opens the login: PZ_InitFinished, the gateway reply, the option check when a
    /// game id is given, and the login of this installation's account.
    void Launch(const PublisherSdkLaunch& launch);
    /// Sends a callback to "GlobalScripts" at the start of the next frame.
    void Deliver(const std::string& callback, const std::string& payload);

    /// Every call so far, oldest first.
    const std::vector<ActivityCall>& GetCalls() const { return calls_; }
    /// The calls of one method.
    std::vector<ActivityCall> GetCalls(const std::string& method) const;
    void ClearCalls() { calls_.clear(); }

    /// This installation's account, made once and kept in the settings.
    static std::string Account();
    /// The session token that the SDK hands the game for `account`; the login server checks it with
    /// CheckSessionToken. Keyed by the setting "PUBLISHER_SDK_KEY".
    static std::string SessionToken(const std::string& account);
    static bool CheckSessionToken(const std::string& account, const std::string& token);
    /// The login payload of a successful login of the account.
    static std::string LoginPayload(const std::string& account, int stateCode = 300);

    /// The version the stand-in reports when asked whether it logs in.
    static constexpr const char* VERSION = "v2.4";
    /// The pay channel the stand-in reports: Google Play's.
    static constexpr const char* PAY_CHANNEL = "12";

private:
    void AnswerPayment(const ActivityCall& call);
    void AnswerGoodsList();

    std::vector<ActivityCall> calls_;
    int paymentCount_ = 0;
};

}  // namespace platform
