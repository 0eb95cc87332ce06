/*
 * Stores and fetches single objects over web requests. Both operations build the address from the
 * host in the preferences, send the object's credentials as headers, and leave a task polling
 * until the request is done. Failure reaches the callback as an empty optional, at once if the
 * input is unusable, otherwise from the polling task.
 */
#include "platform/object_store_client.h"

#include <memory>

#include "platform/engine.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "platform/web_request.h"

namespace platform {

namespace {

// Empty when no host is set, which callers treat as failure. Slashes ending the host are dropped:
// "h//" with bucket b and key k gives "h/oss/b/k".
std::string ObjectUrl(const CloudObject& object) {
    std::string host = Preferences::GetString(ObjectStoreClient::HOST_SETTING);
    if (host.empty()) return "";
    while (!host.empty() && host.back() == '/') host.pop_back();
    return host + "/oss/" + object.bucket + "/" + object.key;
}

WebRequest::Headers Credentials(const CloudObject& object) {
    return {"X-Oss-Access-Key-Id: " + object.accessKeyId,
            "X-Oss-Access-Key-Secret: " + object.accessKeySecret, "X-Oss-Security-Token: " + object.token};
}

/// Calls `finish` on the main thread once the request is done.
void WhenDone(std::shared_ptr<WebRequest> request, std::function<void(const WebRequest&)> finish) {
    // The task returns true to be called again and false to end. Its copy of the pointer keeps the
    // request alive meanwhile.
    Engine::StartTask([request, finish] {
        if (!request->IsDone()) return true;
        finish(*request);
        return false;
    });
}

// The name comes from the object's key and becomes part of a local path, so separators, "." and
// ".." are refused.
bool IsPlainName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name != "." && name != ".." && Files::IsContained(name);
}

}  // namespace

// On success `done` gets the body of the answer, unchanged, as the digest. Without a host it is
// called before Upload returns.
void ObjectStoreClient::Upload(const CloudObject& object, std::vector<uint8_t> bytes,
                               std::function<void(std::optional<std::string> digest)> done) {
    const std::string url = ObjectUrl(object);
    if (url.empty()) {
        done(std::nullopt);
        return;
    }
    WhenDone(WebRequest::Send(url, Credentials(object), std::move(bytes)), [done](const WebRequest& request) {
        if (!request.GetError().empty()) {
            done(std::nullopt);
            return;
        }
        const auto body = request.GetBytes();
        done(std::string(body.begin(), body.end()));
    });
}

void ObjectStoreClient::Download(const CloudObject& object, const std::string& folder,
                                 std::function<void(std::optional<std::string> path)> done) {
    const std::string url = ObjectUrl(object);
    // "a/b/c.png" gives "c.png". A key without a slash is kept whole, as npos + 1 is 0; one ending
    // in a slash gives an empty name, refused below.
    const std::string name = object.key.substr(object.key.rfind('/') + 1);
    if (url.empty() || !IsPlainName(name)) {
        done(std::nullopt);
        return;
    }
    // Folders "saves" and "saves/" both give "saves/c.png"; an empty folder gives "c.png".
    const std::string path = folder + (folder.empty() || folder.back() == '/' ? "" : "/") + name;
    WhenDone(WebRequest::Send(url, Credentials(object), std::nullopt),
             [done, path](const WebRequest& request) {
                 if (!request.GetError().empty()) {
                     done(std::nullopt);
                     return;
                 }
                 // A failed write is reported like a failed request, rather than escaping into the
                 // task that polls.
                 try {
                     Files::Write(path, request.GetBytes());
                 } catch (const FileError&) {
                     done(std::nullopt);
                     return;
                 }
                 done(path);
             });
}

}  // namespace platform
