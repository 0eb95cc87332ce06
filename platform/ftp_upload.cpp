/*
 * Runs one libcurl upload on a worker. Store puts the callbacks in a shared object and starts Run,
 * which drives the transfer: libcurl pulls bytes through ReadChunk and hands reply lines to
 * KeepReply, and both reach the same Transfer on Run's stack. At the end Run reduces the possible
 * causes of failure to one text and calls `done`.
 */
#include "platform/ftp_upload.h"

#include <curl/curl.h>

#include <exception>
#include <mutex>

#include "platform/http.h"
#include "platform/threads.h"

namespace platform {
namespace {

constexpr long CONNECT_LIMIT_SECONDS = 30;

struct Transfer {
    FtpUpload::Reader* read = nullptr;
    const std::atomic<bool>* aborted = nullptr;
    std::string failure;
    std::string lastReply;
};

size_t ReadChunk(char* buffer, size_t size, size_t count, void* data) {
    auto& transfer = *static_cast<Transfer*>(data);
    // An abort takes effect here, when libcurl next asks for bytes.
    if (*transfer.aborted) return CURL_READFUNC_ABORT;
    try {
        return (*transfer.read)(reinterpret_cast<uint8_t*>(buffer), size * count);
    } catch (const std::exception& e) {
        // An exception must not unwind through libcurl's C code, so its text is kept for Run and
        // the transfer is stopped by the return value.
        transfer.failure = e.what();
        return CURL_READFUNC_ABORT;
    }
}

/// Every reply line of the server passes here; the last one is the status of the upload.
size_t KeepReply(char* buffer, size_t size, size_t count, void* data) {
    std::string line(buffer, size * count);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    if (!line.empty()) static_cast<Transfer*>(data)->lastReply = line;
    // Any other count would tell libcurl that the line was not handled, and it would end the
    // transfer.
    return size * count;
}

}  // namespace

std::shared_ptr<FtpUpload> FtpUpload::Store(const std::string& url, const std::string& account,
                                            const std::string& password, Reader read, Done done) {
    InitialiseCurl();
    auto upload = std::make_shared<FtpUpload>();
    upload->read_ = std::move(read);
    upload->done_ = std::move(done);
    // The captured shared pointer keeps the object and its callbacks alive even if the caller
    // drops the handle at once. Both callbacks must be set before this line, since Run may begin
    // immediately.
    Threads::Start([upload, url, account, password] { upload->Run(url, account, password); });
    return upload;
}

void FtpUpload::Run(const std::string& url, const std::string& account, const std::string& password) {
    Transfer transfer{&read_, &aborted_, "", ""};
    char message[CURL_ERROR_SIZE] = "";
    // Stands as the result when curl_easy_init gives no handle, so that case is reported as a
    // failure too.
    CURLcode result = CURLE_FAILED_INIT;
    if (CURL* curl = curl_easy_init()) {
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp,ftps,file");
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl, CURLOPT_USERNAME, account.c_str());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, password.c_str());
        curl_easy_setopt(curl, CURLOPT_READFUNCTION, ReadChunk);
        curl_easy_setopt(curl, CURLOPT_READDATA, &transfer);
        curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, KeepReply);
        curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, message);
        // Keeps libcurl from using signals for its timeouts, which do not mix with several
        // threads.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, CONNECT_LIMIT_SECONDS);
        result = curl_easy_perform(curl);
        curl_easy_cleanup(curl);
    }
    std::string error;
    // A throwing reader and an abort both end in the same libcurl code, so the more telling causes
    // are tested first. `message` can stay empty after a failure; the general text for the code
    // then fills in.
    if (!transfer.failure.empty()) {
        error = transfer.failure;
    } else if (aborted_) {
        error = "the upload was aborted";
    } else if (result != CURLE_OK) {
        error = message[0] ? message : curl_easy_strerror(result);
    }
    if (done_) done_(transfer.lastReply, error);
}

}  // namespace platform
