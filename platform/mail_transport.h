#pragma once

// Sends one mail over SMTP on a worker. The connection is always protected with TLS before the sender signs
// in; a server that cannot do so gets no password.

#include <functional>
#include <string>
#include <vector>

namespace platform {

struct MailAttachment {
    std::string path;
    std::string mediaType;
};

struct MailEnvelope {
    std::string host;
    int port = 25;
    /// Milliseconds the server may take to answer.
    int timeoutMillis = 5000;
    std::string account;
    std::string password;
    std::string from;
    std::vector<std::string> to;
    std::vector<std::string> cc;
    std::string subject;
    /// UTF-8 HTML.
    std::string htmlBody;
    std::vector<MailAttachment> attachments;
};

class MailTransport {
public:
    /// On the worker: an empty error on success.
    using Done = std::function<void(const std::string& error)>;
    static void Send(MailEnvelope envelope, Done done);
};

}  // namespace platform
