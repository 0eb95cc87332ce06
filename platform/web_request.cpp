/*
 * Fetches bytes from the web, a local file or a versioned cache, and hands back a shared request
 * that the caller can ask for progress or wait on. Cached and local files are read before the call
 * returns, while a web address is fetched by a worker that blocks in curl. Both ways deliver
 * through Finish, which stores the result under the mutex before it raises the done flag.
 */
#include "platform/web_request.h"

#include <curl/curl.h>
#include <openssl/evp.h>

#include <array>
#include <cstdio>

#include "platform/device.h"
#include "platform/files.h"
#include "platform/threads.h"

namespace platform {

namespace {

constexpr const char* FILE_SCHEME = "file://";
constexpr long CONNECT_TIMEOUT_SECONDS = 15;
// A transfer that moves less than this many bytes a second for the time below is given up.
constexpr long LOW_SPEED_BYTES = 1;
// Limits only stalls: a large download may take any length of time while its bytes keep coming.
constexpr long LOW_SPEED_SECONDS = 60;

bool StartsWith(const std::string& text, std::string_view prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool IsWeb(const std::string& url) {
    return StartsWith(url, "http://") || StartsWith(url, "https://");
}

std::string LocalPath(const std::string& url) {
    return StartsWith(url, FILE_SCHEME) ? url.substr(std::string_view(FILE_SCHEME).size()) : url;
}

bool IsLocal(const std::string& url) {
    return StartsWith(url, FILE_SCHEME) || StartsWith(url, "/");
}

// Hashing turns an address of any length and with any characters into a short file name; MD5
// serves only for naming here. The version is part of the name, so version 4 never finds what was
// stored for version 3.
std::string CacheFile(const std::string& url, int version) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    EVP_Digest(url.data(), url.size(), digest.data(), &length, EVP_md5(), nullptr);
    std::string name;
    for (unsigned int i = 0; i < length; ++i) {
        std::array<char, 3> hex{};
        std::snprintf(hex.data(), hex.size(), "%02x", digest[i]);
        name += hex.data();
    }
    return Device::GetCacheFolder() + "/downloads/" + name + "_" + std::to_string(version);
}

}  // namespace

// Static functions because curl calls back through plain C pointers; the object to work on comes
// as the untyped argument.
struct WebTransfer {
    static size_t Receive(char* data, size_t size, size_t count, void* target) {
        auto& bytes = *static_cast<std::vector<uint8_t>*>(target);
        bytes.insert(bytes.end(), data, data + size * count);
        // Any other count than the one given would make curl abort the transfer.
        return size * count;
    }
    static int Progress(void* request, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
        // The total is zero while the size is unknown; progress then stays as it was, and nothing
        // is divided by zero.
        if (total > 0) static_cast<WebRequest*>(request)->progress_ = static_cast<float>(now) / total;
        return 0;
    }
};

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url) {
    // A negative version turns the cache off, for reading as well as storing.
    return GetCached(url, -1);
}

std::shared_ptr<WebRequest> WebRequest::GetCached(const std::string& url, int version) {
    std::shared_ptr<WebRequest> request(new WebRequest(url));
    const std::string cacheFile = version >= 0 ? CacheFile(url, version) : "";
    try {
        if (!cacheFile.empty()) {
            // A hit is served without looking at the source, so changed content is seen only under
            // a new version.
            if (auto cached = Files::Read(cacheFile)) {
                request->Finish(std::move(*cached), "");
                return request;
            }
        }
        if (IsLocal(url)) {
            auto bytes = Files::Read(LocalPath(url));
            if (!bytes) {
                request->Finish({}, "Couldn't open file " + LocalPath(url));
                return request;
            }
            if (!cacheFile.empty()) Files::Write(cacheFile, *bytes);
            request->Finish(std::move(*bytes), "");
            return request;
        }
    } catch (const FileError& e) {
        request->Finish({}, e.what());
        return request;
    }
    if (!IsWeb(url)) {
        request->Finish({}, "Unsupported address " + url);
        return request;
    }
    // The worker's share keeps the request alive until the transfer ends, even if the caller drops
    // its own; Fetch hands curl a bare pointer to it.
    Threads::Start([request, cacheFile] { request->Fetch(cacheFile, {}, std::nullopt); });
    return request;
}

std::shared_ptr<WebRequest> WebRequest::Send(const std::string& url, const Headers& headers,
                                             const std::optional<std::vector<uint8_t>>& body) {
    std::shared_ptr<WebRequest> request(new WebRequest(url));
    if (!IsWeb(url)) {
        request->Finish({}, "Unsupported address " + url);
        return request;
    }
    // Headers and body are copied into the worker, because the caller's references may be gone
    // when it runs. The empty file name keeps the response out of the cache.
    Threads::Start([request, headers, body] { request->Fetch("", headers, body); });
    return request;
}

bool WebRequest::IsVersionCached(const std::string& url, int version) {
    return version >= 0 && Files::Exists(CacheFile(url, version));
}

// A failed request also reports 1, so this tells that the request has ended, not that it
// succeeded.
float WebRequest::GetProgress() const {
    return done_ ? 1.0f : progress_.load();
}

std::string WebRequest::GetError() const {
    const std::lock_guard lock(mutex_);
    return error_;
}

std::vector<uint8_t> WebRequest::GetBytes() const {
    const std::lock_guard lock(mutex_);
    return bytes_;
}

void WebRequest::Wait() const {
    // The condition reads only an atomic, as WaitUntil demands of a test that may run on another
    // thread.
    Threads::WaitUntil([this] { return done_.load(); });
}

void WebRequest::Fetch(std::string cacheFile, Headers headers, std::optional<std::vector<uint8_t>> upload) {
    std::vector<uint8_t> body;
    CURL* curl = curl_easy_init();
    if (!curl) {
        Finish({}, "the download could not be set up");
        return;
    }
    curl_slist* headerList = nullptr;
    for (const std::string& header : headers) headerList = curl_slist_append(headerList, header.c_str());
    if (headerList) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headerList);
    if (upload) {
        // Setting the post fields makes curl send a body as POST; this changes only the method
        // name. Curl does not copy the fields, so the upload must live until the transfer has
        // ended.
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "PUT");
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, upload->data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(upload->size()));
    }
    curl_easy_setopt(curl, CURLOPT_URL, url_.c_str());
    // The limit on redirections keeps a server from leading the transfer to a local file or
    // another protocol.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Headers may carry credentials, which must not follow a redirection to another host.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, headers.empty() ? 1L : 0L);
    // Makes a status of 400 or above a failure; otherwise an error page would be cached and
    // delivered as the content.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    // Keeps curl from using signals for its timeouts, which would disturb a program with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, CONNECT_TIMEOUT_SECONDS);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, LOW_SPEED_BYTES);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, LOW_SPEED_SECONDS);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &WebTransfer::Receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &WebTransfer::Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    // Curl reports no progress by default; without this line the callback is never called.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    // Curl only refers to the list, so it is freed after the transfer.
    curl_slist_free_all(headerList);
    if (code != CURLE_OK) {
        Finish({}, curl_easy_strerror(code));
        return;
    }
    // Comes before Finish, which takes the bytes away, and so that a caller who sees the request
    // done also finds a successful write in the cache.
    if (!cacheFile.empty()) {
        try {
            Files::Write(cacheFile, body);
        } catch (const FileError&) {
            // A full disk costs only the next download.
        }
    }
    Finish(std::move(body), "");
}

void WebRequest::Finish(std::vector<uint8_t> bytes, std::string error) {
    {
        const std::lock_guard lock(mutex_);
        bytes_ = std::move(bytes);
        error_ = std::move(error);
    }
    progress_ = 1;
    // Raised last: whoever sees it set finds the bytes and the error in place.
    done_ = true;
}

}  // namespace platform
