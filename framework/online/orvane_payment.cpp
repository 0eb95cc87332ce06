// OrvaneBase: the maker's tally of what each user has paid.
#include <fmt/format.h>

#include "framework/app/application.h"
#include "framework/base/byte_array_input_stream.h"
#include "framework/base/clock_time.h"
#include "framework/base/j_string.h"
#include "framework/base/log.h"
#include "framework/base/string_ex.h"
#include "framework/io/config.h"
#include "framework/io/stream_util.h"
#include "framework/native/orvane_plugin.h"
#include "framework/online/orvane_base.h"

namespace framework {
namespace {

constexpr Array<int, 4> CONNECT_TRY{1, 2, 3, 1};
constexpr int ASYNC_ATTEMPTS = 15;
constexpr int NO_DAY_LIMIT = -1;
constexpr int64_t RETRY_PAUSE_MILLIS = 100;
constexpr int NUMBER_REPLY_BYTES = 4;
constexpr int FAILED = -1;
constexpr int QUEUED = 0;
constexpr int TAKEN = 1;

bool OnUiThread() {
    const IApplication* app = IApplication::GetCurrentApp();
    return app && app->CheckUiThread();
}

}  // namespace

std::string PaymentDataRecord::ToLine(int mode, const std::string& package) const {
    std::string line = fmt::format("{},{},{},{},{},{},{},{}", mode, orderId_, productId_, package, amount_,
                                   actCode_, timestamp_, purchaseToken_);
    if (mode == OrvaneBase::PAYMENT_MODE_ADD) line += ",1";
    return line;
}

int OrvaneBase::ConnectPaymemtMoney(int mode, const Vector<PaymentDataRecord>& records, bool async) {
    if (!CheckUserId() || records.IsEmpty() || (mode != PAYMENT_MODE_TOTAL && mode != PAYMENT_MODE_ADD)) {
        return FAILED;
    }
    const std::string package = OrvanePlugin::GetPackageName();
    std::string body;
    for (const PaymentDataRecord& record : records) {
        if (!record.IsSend()) continue;
        if (!body.empty()) body += "\t";
        body += record.ToLine(mode, package);
    }
    if (body.empty()) return FAILED;
    const std::string cgi = "virtual_currency.php" + (async ? MakeQuery("startUpSync", "1") : "");
    const Bytes send = StringEx::GetBytes(body);
    if (async) {
        ConnectAsync(cgi, send, ASYNC_ATTEMPTS, NO_DAY_LIMIT);
        return QUEUED;
    }
    for (int attempt = 0; attempt < CONNECT_TRY[mode]; ++attempt) {
        try {
            const std::optional<Bytes> reply = Connect(cgi, send);
            if (!reply) throw IOException("no reply");
            if (reply->empty()) return attempt == 0 ? 0 : FAILED;
            if (reply->size() < NUMBER_REPLY_BYTES)
                throw IOException(fmt::format("a reply of {} bytes", reply->size()));
            if (reply->size() == NUMBER_REPLY_BYTES) {
                ByteArrayInputStream stream(*reply);
                return StreamUtil::ReadInt(stream);
            }
            const std::lock_guard lock(paymentLock_);
            connectPaymemtMoneyResponse_.Add(JString::New(*reply));
            return TAKEN;
        } catch (const std::exception& e) {
            if (Config::PRINT) Log::Info(e);
            JThread::Sleep(RETRY_PAUSE_MILLIS);
        }
    }
    return FAILED;
}

bool OrvaneBase::AddPaymentMoney(const std::string& product_id, const std::string& order_code,
                                 const std::string& purchaseToken, int amount, int action, bool async) {
    try {
        // Each call keeps its own list, so that calls on two threads never mix their records.
        PaymentDataRecord record(product_id, order_code, amount, action);
        record.SetPurchaseToken(purchaseToken);
        record.SetTimeStamp(ClockTime::GetTime());
        record.SetSend(true);
        const Vector<PaymentDataRecord> records{record};
        const auto queue = [&] {
            if (ConnectPaymemtMoney(PAYMENT_MODE_ADD, records, true) != QUEUED) return false;
            try {
                Save();
            } catch (const std::exception& e) {
                Log::Info(e);
            }
            return true;
        };
        if (async) return queue();
        // Nothing is sent from the UI thread, which must never wait for the network.
        if (OnUiThread()) {
            queue();
            return false;
        }
        if (ConnectPaymemtMoney(PAYMENT_MODE_ADD, records, false) == TAKEN) return true;
        queue();
        return false;
    } catch (const std::exception& e) {
        Log::Info(e);
        return false;
    }
}

int OrvaneBase::GetPaymentMoney() {
    try {
        PaymentDataRecord record("get_order", "get_product", 0, 0);
        record.SetSend(true);
        return ConnectPaymemtMoney(PAYMENT_MODE_TOTAL, {record}, false);
    } catch (const std::exception& e) {
        Log::Info(e);
        return FAILED;
    }
}

}  // namespace framework
