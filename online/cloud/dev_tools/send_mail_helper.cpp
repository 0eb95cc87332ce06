#include "online/cloud/dev_tools/send_mail_helper.h"

#include <exception>
#include <filesystem>
#include <sstream>

#include "online/publisher/debug.h"
#include "platform/preferences.h"

namespace online::cloud {

using publisher::Debug;

namespace {

constexpr int64_t BYTES_PER_MIB = 1024 * 1024;

std::string Trim(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

/// Addresses with an "@", each other one logged.
std::vector<std::string> Mailboxes(const std::vector<std::string>& addresses) {
    std::vector<std::string> kept;
    for (const std::string& address : addresses) {
        if (address.find('@') != std::string::npos) {
            kept.push_back(address);
        } else {
            Debug::LogWarning("Have a wrong mailbox address! " + address);
        }
    }
    return kept;
}

}  // namespace

std::string SendMailHelper::ProviderHost(const std::string& mailAddress) {
    for (const char* setting : PROVIDER_SETTINGS) {
        std::istringstream provider(platform::Preferences::GetString(setting));
        std::string domain, host;
        if (provider >> domain >> host && mailAddress.find(domain) != std::string::npos) return host;
    }
    return "";
}

void SendMailHelper::SetMailSender(const std::string& mailAddress, const std::string& mailPwd,
                                   const std::string& /*displayName*/) {
    SetSmtpClient(ProviderHost(mailAddress), SMTP_PORT);
    smtpClient->account = mailAddress;
    smtpClient->password = mailPwd;
}

void SendMailHelper::SetSmtpClient(const std::string& host, int port) {
    if (!smtpClient) smtpClient = std::make_unique<SmtpClient>();
    smtpClient->host = host;
    smtpClient->port = port;
    smtpClient->timeout = SmtpClientTimeout;
}

MailMessage SendMailHelper::ComposeMailMsg(const std::string& subject, const std::string& sendMsg,
                                           const std::string& fromAddress,
                                           const std::vector<std::string>& toAddressList,
                                           const std::optional<std::vector<std::string>>& ccAddressList,
                                           const std::optional<std::vector<std::string>>& attachmentFiles) {
    MailMessage message;
    message.from = fromAddress;
    message.to = Mailboxes(toAddressList);
    if (ccAddressList) message.cc = Mailboxes(*ccAddressList);
    message.subject = subject;
    message.body = sendMsg;
    message.isBodyHtml = true;
    if (CheckMailAttachments(attachmentFiles)) {
        for (const std::string& file : *attachmentFiles)
            message.attachments.push_back({Trim(file), ATTACHMENT_TYPE});
    }
    return message;
}

bool SendMailHelper::CheckMailAttachments(const std::optional<std::vector<std::string>>& files) {
    if (!files) return false;
    int64_t total = 0;
    for (const std::string& file : *files) {
        std::error_code error;
        const auto size = std::filesystem::file_size(Trim(file), error);
        // A file that cannot be measured cannot be attached either.
        if (error) return false;
        total += static_cast<int64_t>(size);
    }
    return total / BYTES_PER_MIB <= EnclosureMBLimit;
}

void SendMailHelper::SendMail(const std::string& subject, const std::string& sendMsg,
                              const std::string& fromAddress, const std::vector<std::string>& toAddressList,
                              const std::optional<std::vector<std::string>>& ccAddressList,
                              const std::optional<std::vector<std::string>>& attachmentFiles) {
    if (!smtpClient) {
        Debug::LogWarning("");
        return;
    }
    try {
        const MailMessage message =
            ComposeMailMsg(subject, sendMsg, fromAddress, toAddressList, ccAddressList, attachmentFiles);
        platform::MailEnvelope envelope{.host = smtpClient->host,
                                        .port = smtpClient->port,
                                        .timeoutMillis = smtpClient->timeout,
                                        .account = smtpClient->account,
                                        .password = smtpClient->password,
                                        .from = message.from,
                                        .to = message.to,
                                        .cc = message.cc,
                                        .subject = message.subject,
                                        .htmlBody = message.body,
                                        .attachments = message.attachments};
        const std::string sender = message.from;
        platform::MailTransport::Send(std::move(envelope), [sender](const std::string& error) {
            SendCompletedCallback(sender, false, error);
        });
    } catch (const std::exception& e) {
        Debug::LogWarning(e.what());
    }
}

void SendMailHelper::SendCompletedCallback(const std::string& sender, bool cancelled,
                                           const std::string& error) {
    if (cancelled) {
        Debug::LogWarning("The mail send operation is cancelled!");
    } else if (!error.empty()) {
        Debug::LogError(error);
    } else {
        Debug::Log("Send mail success, " + sender);
    }
}

void SendMailHelper::TestCode() {
    const std::string sender = platform::Preferences::GetString(SENDER_SETTING);
    const std::string password = platform::Preferences::GetString(PASSWORD_SETTING, PASSWORD_DEFAULT);
    SetMailSender(sender, password, sender);
    SendMail("TestMailSubject", "TestMailContent", sender,
             {platform::Preferences::GetString(FEEDBACK_SETTING)}, std::nullopt, std::nullopt);
}

}  // namespace online::cloud
