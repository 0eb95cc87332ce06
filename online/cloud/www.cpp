/*
 * Creates downloads and reads their results as text or as a bundle. Both creating calls meet in
 * one helper, which asks an installed factory first and otherwise makes a platform web request,
 * the version choosing between a plain and a cached fetch. Callers then poll the object until it
 * is done.
 */
#include "online/cloud/www.h"

#include "platform/web_request.h"

namespace online::cloud {

namespace {

class EngineWww : public Www {
public:
    EngineWww(const std::string& url, int version)
        : Www(url),
          request_(version < 0 ? platform::WebRequest::Get(url)
                               : platform::WebRequest::GetCached(url, version)) {}

    bool IsDone() const override { return request_->IsDone(); }
    float Progress() const override { return request_->GetProgress(); }
    std::string Error() const override { return request_->GetError(); }
    framework::Bytes Bytes() const override { return request_->GetBytes(); }

private:
    std::shared_ptr<platform::WebRequest> request_;
};

Www::Factory& CurrentFactory() {
    static Www::Factory factory;
    return factory;
}

std::shared_ptr<Www> Make(const std::string& url, int version) {
    if (const auto& factory = CurrentFactory()) return factory(url, version);
    return std::make_shared<EngineWww>(url, version);
}

}  // namespace

std::shared_ptr<Www> Www::Create(const std::string& url) {
    return Make(url, -1);
}

std::shared_ptr<Www> Www::LoadFromCacheOrDownload(const std::string& url, int version) {
    return Make(url, version);
}

bool Www::IsVersionCached(const std::string& url, int version) {
    return platform::WebRequest::IsVersionCached(url, version);
}

void Www::SetFactory(Factory factory) {
    CurrentFactory() = std::move(factory);
}

std::string Www::Text() const {
    // Held in a local because Bytes() returns by value: two calls would give iterators into
    // different buffers.
    const framework::Bytes bytes = Bytes();
    return {bytes.begin(), bytes.end()};
}

std::shared_ptr<AssetBundle> Www::Bundle() {
    if (!IsDone() || !Error().empty()) return nullptr;
    if (!bundleRead_) {
        // Set before parsing, so bytes that fail are not parsed again at the next call. The IsDone
        // test above keeps an early call from using up this one attempt.
        bundleRead_ = true;
        try {
            bundle_ = AssetBundle::Parse(Bytes());
        } catch (const std::exception&) {
            bundle_ = nullptr;
        }
    }
    return bundle_;
}

}  // namespace online::cloud
