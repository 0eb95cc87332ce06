// The developers' mail sender: picks the SMTP server of the sender's mail provider, composes a mail with
// file attachments up to a size limit, and sends it without waiting. The providers, the sender account and
// the feedback address are settings.
#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/mail_transport.h"

namespace online::cloud {

/// The settings client of one sender: where it sends and as whom.
struct SmtpClient {
    std::string host;
    int port = 0;
    int timeout = 0;
    std::string account;
    std::string password;
};

struct MailMessage {
    std::string from;
    std::vector<std::string> to;
    std::vector<std::string> cc;
    std::string subject;
    std::string body;
    bool isBodyHtml = false;
    std::vector<platform::MailAttachment> attachments;
};

class SendMailHelper {
public:
    static constexpr int SmtpClientTimeout = 5000;
    /// The attachment limit in MiB.
    static constexpr int EnclosureMBLimit = 10;
    static constexpr int SMTP_PORT = 25;
    static constexpr const char* ATTACHMENT_TYPE = "application/octet-stream";
    /// The mail providers, one setting each, as "domain host", such as "example.org smtp.example.org".
    static constexpr const char* PROVIDER_SETTINGS[] = {
        "DEVELOPER_MAIL_PROVIDER_1", "DEVELOPER_MAIL_PROVIDER_2", "DEVELOPER_MAIL_PROVIDER_3",
        "DEVELOPER_MAIL_PROVIDER_4"};
    static constexpr const char* SENDER_SETTING = "DEVELOPER_MAIL_SENDER";
    static constexpr const char* PASSWORD_SETTING = "DEVELOPER_MAIL_PASSWORD";
    static constexpr const char* PASSWORD_DEFAULT = "quembry";
    static constexpr const char* FEEDBACK_SETTING = "DEVELOPER_MAIL_FEEDBACK";

    /// Chooses the SMTP server of the sender's provider and signs in as the sender.
    static void SetMailSender(const std::string& mailAddress, const std::string& mailPwd,
                              const std::string& displayName);
    static void SetSmtpClient(const std::string& host, int port);
    /// Sends without waiting; without a sender nothing is sent.
    static void SendMail(const std::string& subject, const std::string& sendMsg,
                         const std::string& fromAddress, const std::vector<std::string>& toAddressList,
                         const std::optional<std::vector<std::string>>& ccAddressList,
                         const std::optional<std::vector<std::string>>& attachmentFiles);
    static MailMessage ComposeMailMsg(const std::string& subject, const std::string& sendMsg,
                                      const std::string& fromAddress,
                                      const std::vector<std::string>& toAddressList,
                                      const std::optional<std::vector<std::string>>& ccAddressList,
                                      const std::optional<std::vector<std::string>>& attachmentFiles);
    /// Whether the files together stay within the limit, counted in whole MiB rounded down.
    static bool CheckMailAttachments(const std::optional<std::vector<std::string>>& files);
    static void SendCompletedCallback(const std::string& sender, bool cancelled, const std::string& error);
    /// Sends a test mail from the developers' sender to their feedback address.
    static void TestCode();

    /// The client, or null before a sender is set.
    static const SmtpClient* Client() { return smtpClient.get(); }
    /// Forgets the client; for a fresh start in tests.
    static void Reset() { smtpClient.reset(); }
    /// The SMTP server that the settings give for the domain of an address; empty for any other.
    static std::string ProviderHost(const std::string& mailAddress);

private:
    static inline std::unique_ptr<SmtpClient> smtpClient;
};

/// A placeholder of the developers' download manager; it does nothing.
class AssetDownLoadManager {
public:
    void Init() {}

    std::string up;
    std::ofstream fileStream;
};

}  // namespace online::cloud
