// Engine downloads that a test finishes by hand: every request made is kept, by URL and version, and stays
// running until the test completes it with bytes or an error.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "online/cloud/www.h"

namespace online::cloud {

class FakeWww : public Www {
public:
    FakeWww(std::string url, int version) : Www(std::move(url)), version(version) {}

    bool IsDone() const override { return done; }
    float Progress() const override { return progress; }
    std::string Error() const override { return error; }
    framework::Bytes Bytes() const override { return bytes; }

    void Finish(framework::Bytes body) {
        bytes = std::move(body);
        progress = 1;
        done = true;
    }
    void Fail(std::string text) {
        error = std::move(text);
        done = true;
    }

    int version;
    bool done = false;
    float progress = 0;
    std::string error;
    framework::Bytes bytes;
};

/// Installs itself as the maker of requests for its lifetime.
class FakeDownloads {
public:
    FakeDownloads() {
        Www::SetFactory([this](const std::string& url, int version) {
            auto request = std::make_shared<FakeWww>(url, version);
            if (answerAtOnce) request->Finish(instantBytes);
            made.push_back(request);
            return request;
        });
    }
    ~FakeDownloads() { Www::SetFactory(nullptr); }
    FakeDownloads(const FakeDownloads&) = delete;
    FakeDownloads& operator=(const FakeDownloads&) = delete;

    /// The requests made for a URL, oldest first.
    std::vector<std::shared_ptr<FakeWww>> For(const std::string& url) const {
        std::vector<std::shared_ptr<FakeWww>> found;
        for (const auto& request : made) {
            if (request->Url() == url) found.push_back(request);
        }
        return found;
    }

    std::vector<std::shared_ptr<FakeWww>> made;
    /// Requests are complete the moment they are made, with these bytes.
    bool answerAtOnce = false;
    framework::Bytes instantBytes;
};

}  // namespace online::cloud
