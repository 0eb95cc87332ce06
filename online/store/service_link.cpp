#include "online/store/service_link.h"

#include "framework/online/http.h"
#include "framework/online/orvane_base.h"
#include "framework/text/language.h"

namespace online::store::service {

void Save() {
    framework::OrvaneBase::GetInstance().Save();
}

void SaveAll() {
    framework::OrvaneBase::GetInstance().SaveAll();
}

void SetReserveSave(bool all) {
    framework::OrvaneBase::GetInstance().SetReserveSave(all);
}

void SetReserveSaveEnable(bool enable) {
    framework::OrvaneBase::GetInstance().SetReserveSaveEnable(enable);
}

int GetHttpErrorCode() {
    return framework::Http::GetErrorCode();
}

std::string GetHttpErrorText() {
    return framework::Http::GetErrorText();
}

Bytes HttpConnect(const std::string& url, const std::optional<Bytes>& send, bool check) {
    return framework::Http::Connect(url, send, check);
}

std::string LT(const std::string& text) {
    return framework::Language::LT(text);
}

}  // namespace online::store::service
