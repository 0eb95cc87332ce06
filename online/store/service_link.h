// The maker's web services as the billing core uses them: the service object's saves and flags, its
// counters, its payment tally and its request addresses.
#pragma once

#include <optional>
#include <string>

#include "framework/base/bytes.h"

namespace online::store::service {

using framework::Bytes;

void Save();
void SaveAll();
void SetReserveSave(bool all);
void SetReserveSaveEnable(bool enable);
/// Bits of the service's persisted flag word.
bool Check(int bit);
void On(int bit);
/// Adds one to an access counter and saves the service state.
void AccessCounter(const std::string& name);

bool CheckUserId();
std::string MakeUrl(const std::string& cgi, const std::optional<Bytes>& send = std::nullopt);
std::string MakeQuery(const std::string& key, const std::string& value);
/// True when the tally took the payment; an unreachable tally keeps it for later.
bool AddPaymentMoney(const std::string& productId, const std::string& orderId, const std::string& token,
                     int amount, int action, bool async);
/// The player's paid total; -1 on any failure.
int GetPaymentMoney();

/// The calling thread's last HTTP failure.
int GetHttpErrorCode();
std::string GetHttpErrorText();
std::string PopHttpErrorText();
/// A blocking request; throws an I/O error whose message is the failure's text.
Bytes HttpConnect(const std::string& url, const std::optional<Bytes>& send, bool check);

bool ConnectLangPackCheck(const std::string& file, int version, int hash);
void ConnectLangPackSet(const std::string& file, int version, int hash, const std::string& text);
void ConnectLangPackWeb(const std::string& file);

}  // namespace online::store::service

namespace online::store::service {

using framework::Bytes;

/// A text of the service screens in the current language.
std::string LT(const std::string& text);

}  // namespace online::store::service
