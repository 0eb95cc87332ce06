/*
 * Builds a mail with an HTML body and attachments and hands it to libcurl. Send moves the envelope
 * to a worker, where Run checks the header fields, sets up the transfer, blocks until it ends and
 * returns an error text, empty on success. That text goes to the callback on the same worker.
 */
#include "platform/mail_transport.h"

#include <curl/curl.h>

#include <mutex>

#include "platform/http.h"
#include "platform/threads.h"

namespace platform {
namespace {

/// "<address>", as the mail commands want it.
std::string Bracketed(const std::string& address) {
    return "<" + address + ">";
}

// Two addresses a and b give "<a>, <b>"; an empty list gives an empty string.
std::string HeaderList(const std::vector<std::string>& addresses) {
    std::string joined;
    for (const std::string& address : addresses) joined += (joined.empty() ? "" : ", ") + Bracketed(address);
    return joined;
}

bool HasLineBreak(const std::string& text) {
    return text.find_first_of("\r\n") != std::string::npos;
}

/// A line break in a header field would start a header of the caller's choosing.
bool HeadersAreSafe(const MailEnvelope& mail) {
    if (HasLineBreak(mail.from) || HasLineBreak(mail.subject)) return false;
    for (const auto* list : {&mail.to, &mail.cc}) {
        for (const std::string& address : *list) {
            if (HasLineBreak(address)) return false;
        }
    }
    return true;
}

std::string Run(const MailEnvelope& mail) {
    if (!HeadersAreSafe(mail)) return "a mail address or subject holds a line break";
    CURL* curl = curl_easy_init();
    if (!curl) return "no mail client";
    // libcurl writes here while the handle lives, so it must outlast the handle. It starts empty
    // so that the end of the function can tell whether there is a detailed message.
    char message[CURL_ERROR_SIZE] = "";
    const std::string url = "smtp://" + mail.host + ":" + std::to_string(mail.port);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp");
    // An smtp address starts out unencrypted and is then upgraded; this setting makes the transfer
    // fail when the upgrade does.
    curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(curl, CURLOPT_USERNAME, mail.account.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, mail.password.c_str());
    // Limits the whole transfer, attachments included, not a single reply.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(mail.timeoutMillis));
    // Keeps libcurl from using signals for timeouts, since those affect the whole process and this
    // runs on a worker.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, message);
    // The temporary string may go at once, as libcurl copies string options.
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, Bracketed(mail.from).c_str());
    // This list decides who receives the mail, while the To and Cc headers only show names to the
    // reader. Cc addresses therefore go into both.
    curl_slist* recipients = nullptr;
    for (const auto* list : {&mail.to, &mail.cc}) {
        for (const std::string& address : *list)
            recipients = curl_slist_append(recipients, Bracketed(address).c_str());
    }
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);

    curl_slist* headers = nullptr;
    headers = curl_slist_append(headers, ("From: " + Bracketed(mail.from)).c_str());
    headers = curl_slist_append(headers, ("To: " + HeaderList(mail.to)).c_str());
    if (!mail.cc.empty()) headers = curl_slist_append(headers, ("Cc: " + HeaderList(mail.cc)).c_str());
    headers = curl_slist_append(headers, ("Subject: " + mail.subject).c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);

    curl_mime* mime = curl_mime_init(curl);
    curl_mimepart* body = curl_mime_addpart(mime);
    curl_mime_data(body, mail.htmlBody.c_str(), CURL_ZERO_TERMINATED);
    curl_mime_type(body, "text/html; charset=utf-8");
    for (const MailAttachment& attachment : mail.attachments) {
        curl_mimepart* part = curl_mime_addpart(mime);
        // The file is read during the transfer, so it has to stay in place until the callback
        // runs.
        curl_mime_filedata(part, attachment.path.c_str());
        curl_mime_type(part, attachment.mediaType.c_str());
        curl_mime_encoder(part, "base64");
    }
    curl_easy_setopt(curl, CURLOPT_MIMEPOST, mime);

    const CURLcode result = curl_easy_perform(curl);
    // The handle only refers to the parts and lists, so they are freed after the transfer and not
    // before.
    curl_mime_free(mime);
    curl_slist_free_all(headers);
    curl_slist_free_all(recipients);
    curl_easy_cleanup(curl);
    if (result == CURLE_OK) return "";
    return message[0] ? message : curl_easy_strerror(result);
}

}  // namespace

void MailTransport::Send(MailEnvelope envelope, Done done) {
    // Runs on the caller's thread, before the worker that needs it exists.
    InitialiseCurl();
    Threads::Start([mail = std::move(envelope), done = std::move(done)] {
        const std::string error = Run(mail);
        if (done) done(error);
    });
}

}  // namespace platform
