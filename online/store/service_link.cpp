/*
 * Gives the billing code plain functions in place of the framework's classes. Most calls go
 * straight to the single OrvaneBase instance, which holds the state that the saves, flags and
 * counters work on; requests and their errors go to Http, and screen texts to OrvaneText. Nothing
 * is stored or caught here, so results and exceptions reach the caller as the framework gives
 * them.
 */
#include "online/store/service_link.h"

#include "framework/online/http.h"
#include "framework/online/orvane_base.h"
#include "framework/online/orvane_text.h"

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

// StoreBase::ProcessIncompletePayment switches this off before it books a payment and on again
// after its own Save, so each call with false needs one with true behind it.
void SetReserveSaveEnable(bool enable) {
    framework::OrvaneBase::GetInstance().SetReserveSaveEnable(enable);
}

bool Check(int bit) {
    return framework::OrvaneBase::GetInstance().Check(bit);
}

void On(int bit) {
    framework::OrvaneBase::GetInstance().On(bit);
}

void AccessCounter(const std::string& name) {
    // The counter group is fixed here; callers choose only the name within it.
    framework::OrvaneBase::GetInstance().AccessCounter(framework::OrvaneBase::ACCESS_COUNTER, name);
}

bool CheckUserId() {
    return framework::OrvaneBase::GetInstance().CheckUserId();
}

std::string MakeUrl(const std::string& cgi, const std::optional<Bytes>& send) {
    return framework::OrvaneBase::GetInstance().MakeUrl(cgi, send);
}

std::string MakeQuery(const std::string& key, const std::string& value) {
    return framework::OrvaneBase::MakeQuery(key, value);
}

bool AddPaymentMoney(const std::string& productId, const std::string& orderId, const std::string& token,
                     int amount, int action, bool async) {
    return framework::OrvaneBase::GetInstance().AddPaymentMoney(productId, orderId, token, amount, action,
                                                                async);
}

int GetPaymentMoney() {
    return framework::OrvaneBase::GetInstance().GetPaymentMoney();
}

// Has to be read on the thread whose request failed, and before that thread makes another.
int GetHttpErrorCode() {
    return framework::Http::GetErrorCode();
}

std::string GetHttpErrorText() {
    return framework::Http::GetErrorText();
}

std::string PopHttpErrorText() {
    return framework::Http::PopErrorText();
}

Bytes HttpConnect(const std::string& url, const std::optional<Bytes>& send, bool check) {
    return framework::Http::Connect(url, send, check);
}

bool ConnectLangPackCheck(const std::string& file, int version, int hash) {
    return framework::OrvaneBase::GetInstance().ConnectLangPackCheck(file, version, hash);
}

void ConnectLangPackSet(const std::string& file, int version, int hash, const std::string& text) {
    framework::OrvaneBase::GetInstance().ConnectLangPackSet(file, version, hash, text);
}

void ConnectLangPackWeb(const std::string& file) {
    // The framework's second argument is optional and is left unset for every caller.
    framework::OrvaneBase::GetInstance().ConnectLangPackWeb(file, std::nullopt);
}

std::string LT(const std::string& text) {
    return framework::OrvaneText::LT(text);
}

}  // namespace online::store::service
