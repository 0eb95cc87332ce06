#include "platform/http.h"

#include <curl/curl.h>
#include <openssl/crypto.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <utility>

namespace platform {
namespace {

/// What a transfer that never connects or stalls is given at most; callers time out well before.
constexpr long TRANSFER_LIMIT_SECONDS = 300;
constexpr long CONNECT_LIMIT_SECONDS = 30;
constexpr long HTTP_ERROR_STATUS = 400;

/// The status line's text for an answer that is an HTTP error, such as "404 Not Found".
std::string DescribeStatus(long code) {
    struct Reason {
        long code;
        const char* text;
    };
    constexpr Reason REASONS[] = {{400, "Bad Request"},
                                  {401, "Unauthorized"},
                                  {403, "Forbidden"},
                                  {404, "Not Found"},
                                  {405, "Method Not Allowed"},
                                  {408, "Request Timeout"},
                                  {500, "Internal Server Error"},
                                  {502, "Bad Gateway"},
                                  {503, "Service Unavailable"},
                                  {504, "Gateway Timeout"}};
    for (const Reason& reason : REASONS) {
        if (reason.code == code) return std::to_string(code) + " " + reason.text;
    }
    return std::to_string(code) + " Error";
}

std::string EscapeSpaces(const std::string& url) {
    std::string escaped;
    for (const char c : url) {
        if (c == ' ') {
            escaped += "%20";
        } else {
            escaped += c;
        }
    }
    return escaped;
}

}  // namespace

void InitialiseCurl() {
    static std::once_flag once;
    std::call_once(once, [] {
        // Transfers run on detached workers, each freeing the TLS library's per-thread state as it ends;
        // that library's own clean-up at exit would race with a worker still ending, so the system
        // reclaims it instead.
        OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr);
        curl_global_init(CURL_GLOBAL_DEFAULT);
    });
}

struct HttpRequest::State {
    std::string url;
    std::optional<std::vector<uint8_t>> body;
    std::atomic<bool> cancelled = false;
    std::atomic<bool> done = false;
    std::mutex mutex;  ///< guards the results below until `done`
    std::string error;
    int status = 0;
    std::vector<uint8_t> reply;

    void Run();
};

namespace {

size_t Collect(char* data, size_t size, size_t count, void* target) {
    auto& reply = *static_cast<std::vector<uint8_t>*>(target);
    reply.insert(reply.end(), data, data + size * count);
    return size * count;
}

int CheckCancelled(void* state, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(state)->load() ? 1 : 0;
}

}  // namespace

void HttpRequest::State::Run() {
    std::vector<uint8_t> received;
    std::string failure;
    long code = 0;
    if (CURL* curl = curl_easy_init()) {
        char message[CURL_ERROR_SIZE] = {};
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, message);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, TRANSFER_LIMIT_SECONDS);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, CONNECT_LIMIT_SECONDS);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &received);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, CheckCancelled);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &cancelled);
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        // A body is bytes, never a form: servers that parse forms refuse large ones and read fields in small.
        curl_slist* headers = nullptr;
        if (body) {
            headers = curl_slist_append(headers, "Content-Type: application/octet-stream");
            curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
            curl_easy_setopt(curl, CURLOPT_POST, 1L);
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body->data());
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
        }
        const CURLcode result = curl_easy_perform(curl);
        curl_slist_free_all(headers);
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
        if (result != CURLE_OK) {
            failure = message[0] ? message : curl_easy_strerror(result);
        } else if (code >= HTTP_ERROR_STATUS) {
            failure = DescribeStatus(code);
        }
        curl_easy_cleanup(curl);
    } else {
        failure = "the HTTP client could not start";
    }
    const std::lock_guard lock(mutex);
    error = cancelled ? "cancelled" : failure;
    status = static_cast<int>(code);
    reply = std::move(received);
    done = true;
}

HttpRequest::HttpRequest(const std::string& url, const std::optional<std::vector<uint8_t>>& body)
    : state_(std::make_shared<State>()) {
    InitialiseCurl();
    state_->url = EscapeSpaces(url);
    state_->body = body;
    // An address without a web scheme, such as one built while no host is set, opens no connection.
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        state_->error = "not a web address: " + url;
        state_->done = true;
        return;
    }
    // The thread keeps the state alive when the request is abandoned before it ends.
    std::thread([state = state_] { state->Run(); }).detach();
}

HttpRequest::~HttpRequest() {
    Cancel();
}

bool HttpRequest::IsDone() const {
    return state_->done;
}

std::string HttpRequest::GetError() const {
    const std::lock_guard lock(state_->mutex);
    return state_->error;
}

int HttpRequest::GetStatus() const {
    const std::lock_guard lock(state_->mutex);
    return state_->status;
}

std::vector<uint8_t> HttpRequest::GetBody() const {
    const std::lock_guard lock(state_->mutex);
    return state_->reply;
}

void HttpRequest::Cancel() {
    state_->cancelled = true;
}

}  // namespace platform
