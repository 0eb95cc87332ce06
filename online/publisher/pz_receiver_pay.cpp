// The receiver's pay orders: every order that is not finished, mirrored after each change into the text
// preference "PayStoreData", so that an order paid just before the app closed is found at the next start.

#include <algorithm>

#include "framework/base/exceptions.h"
#include "framework/base/log.h"
#include "framework/base/string_util.h"
#include "framework/io/damaged_files.h"
#include "framework/native/orvane_plugin.h"
#include "framework/text/language.h"
#include "online/publisher/conversions.h"
#include "online/publisher/debug.h"
#include "online/publisher/game_data_manager.h"
#include "online/publisher/globals.h"
#include "online/publisher/payload_fields.h"
#include "online/publisher/pz_receiver.h"
#include "online/publisher/talking_data_ga.h"
#include "online/publisher/third_party_platform.h"
#include "platform/preferences.h"

namespace online::publisher {
namespace {

// Writer and reader share this count: StoredLine joins eleven fields with ten tabs, and
// ReadPayStore counts a line with fewer as unreadable. A new field changes StoredLine,
// FromStoredLine and this number together, and FitsTheStore too when it is text.
constexpr size_t FIELDS_PER_ORDER = 11;
constexpr char FIELD_SEPARATOR = '\t';
constexpr char LINE_SEPARATOR = '\n';
constexpr int LONG_TOAST = 1;
/// A damaged store and the copy beside it.
constexpr const char* STORE_KEPT_NOTICE =
    "購入の記録「<0>」が壊れていたため、同じフォルダの「<1>」に残してあります。<br>"
    "読み込めた購入はそのまま続けます。";

void ShowLongToast(const std::string& notice) {
    framework::OrvanePlugin::ShowToast(framework::StringUtil::Replace(notice, "<br>", "\n"), LONG_TOAST);
}

// Null while the hub has no data manager or the manager holds no actor data, so RoleId, ServerId
// and GetPayOrderIDSucess test it before use.
TovikPlayerData* Actor() {
    GameDataManager* store = Globals::Instance().MGameDataManager;
    return store ? store->MActorData.get() : nullptr;
}

// Without an actor this gives "0". An order noted then carries role "0", and ClientPaySucess
// matches it only while RoleId still gives "0".
std::string RoleId() {
    const TovikPlayerData* actor = Actor();
    return std::to_string(actor ? actor->PlayerID : 0);
}

std::string ServerId() {
    const TovikPlayerData* actor = Actor();
    return actor ? actor->PresentServerID : "";
}

/// A tab or a line feed in a field would shift the fields of the stored line, or split it.
bool FitsTheStore(const PayStruct& ps) {
    // The nine text fields; status and appflag are numbers and cannot hold a separator. Empty
    // fields pass, and an App Store payment has three of them.
    const std::string* texts[] = {&ps.orderID,        &ps.roleID,     &ps.productID,
                                  &ps.serverID,       &ps.channelId,  &ps.gPackageName,
                                  &ps.gPurchaseToken, &ps.gSignature, &ps.appReceipt};
    return std::ranges::none_of(
        texts, [](const std::string* text) { return text->find_first_of("\t\r\n") != std::string::npos; });
}

std::string StoredLine(const PayStruct& ps) {
    // The order of this array is the stored format. FromStoredLine reads the same places by index,
    // so an entry moved here must move there too.
    const std::string fields[] = {ps.orderID,    ps.productID,    std::to_string(ps.status),
                                  ps.channelId,  ps.gPackageName, ps.gPurchaseToken,
                                  ps.gSignature, ps.appReceipt,   std::to_string(ps.appflag),
                                  ps.roleID,     ps.serverID};
    std::string line;
    for (size_t i = 0; i < std::size(fields); ++i) {
        // Empty fields keep their place: an App Store payment, with no package name, token or
        // signature, has four tabs in a row between channel and receipt.
        if (i > 0) line += FIELD_SEPARATOR;
        line += fields[i];
    }
    return line;
}

// Needs at least eleven entries, which ReadPayStore checks before the call; entries after the
// eleventh are not read.
PayStruct FromStoredLine(const std::vector<std::string>& f) {
    PayStruct ps;
    ps.orderID = f[0];
    ps.productID = f[1];
    ps.status = StrParser::ParseDecInt(f[2], 0);
    ps.channelId = f[3];
    ps.gPackageName = f[4];
    ps.gPurchaseToken = f[5];
    ps.gSignature = f[6];
    ps.appReceipt = f[7];
    ps.appflag = StrParser::ParseDecInt(f[8], 0);
    ps.roleID = f[9];
    ps.serverID = f[10];
    return ps;
}

}  // namespace

// GetPayOrderIDSucess copies this channel into each new order, so it has to be set before the
// order id arrives.
void PZReceiver::PZ_SetPayChannelID(const std::string& channelId) {
    ThirdPartyPlatform::PayChannelID = channelId;
}

// Changes no order. A payment is recorded by AndroidPaySucess or IOSPaySucess, through
// ClientPaySucess.
void PZReceiver::PZpaymentSuccessed(const std::string& payload) {
    Debug::LogWarning(payload);
}

void PZReceiver::PZpaymentFailed(const std::string& payload) {
    Debug::LogWarning(payload);
}

// Does not touch the order map: finished orders and repeated ids come back as they stand, and the
// caller sorts them out. Two whole lines with a three-field line between them give two orders and
// unreadableLines 1.
PayStoreReading PZReceiver::ReadPayStore(const std::string& text) {
    PayStoreReading reading;
    if (text.empty()) return reading;
    for (const std::string& line : SplitAt(text, LINE_SEPARATOR)) {
        // An empty line holds no order to lose.
        if (line.empty()) continue;
        const auto fields = SplitAt(line, FIELD_SEPARATOR);
        if (fields.size() < FIELDS_PER_ORDER) {
            ++reading.unreadableLines;
            continue;
        }
        reading.orders.push_back(FromStoredLine(fields));
    }
    return reading;
}

// The last step writes over the file, so the order matters: read, fill the map, keep a damaged
// file aside, then write. Both failure paths return before that write and leave the stored text
// untouched.
void PZReceiver::InitPayOrderDataFromLocalStorage() {
    const std::string file = platform::Preferences::FileOf(PAY_STORE_KEY);
    std::optional<platform::Preferences::StoredText> stored;
    try {
        stored = platform::Preferences::ReadString(PAY_STORE_KEY);
    } catch (const std::exception& e) {
        TellPayStoreLeftAsIs(file +
                             " cannot be read, so unfinished purchases wait for a later start: " + e.what());
        return;
    }
    // A preference that was never stored reads like an empty one: no orders and no damage.
    const PayStoreReading reading = ReadPayStore(stored ? stored->value : "");
    for (const PayStruct& ps : reading.orders) {
        if (ps.status == PayStruct::STATUS_FINISHED) continue;
        // A second line of one order id: the first one read stays.
        M_PayDataDIC.Add(ps.orderID, ps);
    }
    if (stored && (stored->damaged || reading.unreadableLines > 0)) {
        const std::string damage =
            stored->damaged ? "it does not begin with its tag"
                            : "lines that hold no whole order: " + std::to_string(reading.unreadableLines);
        // The rewrite holds only the orders that were read, so without a copy the unreadable lines
        // would be lost. The orders already in the map stay there for this run.
        if (!KeepDamagedPayStore(file, damage)) return;
    }
    ReFlashPayLocalStorage();
}

/// The orders that could be read go on; the file's bytes are kept beside it before they are written over.
bool PZReceiver::KeepDamagedPayStore(const std::string& file, const std::string& damage) {
    // Splits the path at its last slash: "data/prefs/store" has it at 10, which gives the folder
    // "data/prefs" and the name "store".
    const size_t slash = file.rfind('/');
    const framework::FilePlace place = framework::FilePlace::Folder(file.substr(0, slash));
    const std::string name = file.substr(slash + 1);
    std::optional<std::string> kept;
    try {
        framework::DamagedFiles::Mark(place, name);
        kept = framework::DamagedFiles::KeepBeforeWriting(place, name);
    } catch (const std::exception& e) {
        TellPayStoreLeftAsIs(
            file + " is damaged (" + damage + ") and could not be kept aside, so it is left as " +
            "it is and unfinished purchases wait for a later start: " + framework::DescribeException(e));
        return false;
    }
    // When no name comes back for the copy, the messages name the file itself.
    const std::string copy = file.substr(0, slash + 1) + kept.value_or(name);
    const std::string fault =
        file + " is damaged (" + damage + "), so it is kept as " + copy +
        "; unfinished orders that could be read go on: " + std::to_string(M_PayDataDIC.Size());
    Debug::LogError(fault);
    framework::Log::DebugLog(fault);
    ShowLongToast(framework::Language::LT(STORE_KEPT_NOTICE, file + "\t" + kept.value_or(name)));
    return true;
}

void PZReceiver::TellPayStoreLeftAsIs(const std::string& fault) {
    // While this is set, ReFlashPayLocalStorage returns before it writes, so later orders change
    // in memory only and cannot replace the text that was not read.
    payStoreLeftAsIs = true;
    Debug::LogError(fault);
    // The layer's error line shows only in a developer's build; a player's log keeps the cause too.
    framework::Log::DebugLog(fault);
    ShowLongToast(framework::Language::LT(
        "「<0>」を読み込めませんでした。<br>読めるようにしてから、起動し直してください。",
        platform::Preferences::FileOf(PAY_STORE_KEY)));
}

void PZReceiver::ReFlashPayLocalStorage() {
    if (payStoreLeftAsIs) {
        Debug::LogError(
            "PayStoreData is left as it is, for a start that can read it; the change is not stored");
        return;
    }
    // The text is built anew from the whole map: a removed order disappears by being absent, and
    // an empty map stores an empty text, which ReadPayStore takes as no orders.
    std::string text;
    for (const auto& [orderId, ps] : M_PayDataDIC) {
        if (!text.empty()) text += LINE_SEPARATOR;
        text += StoredLine(ps);
    }
    // A failed write is only logged. The map keeps the change, and the next write that succeeds
    // carries it along, since each write holds all orders.
    try {
        platform::Preferences::SetString(PAY_STORE_KEY, text);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("PayStoreData cannot be written: ") + e.what());
    }
}

// New orders, payments and finished orders all pass through here, and the status picks between
// removing, updating and adding. The check comes first, so a refused order changes neither the map
// nor the store.
void PZReceiver::updatePayOrderData(const PayStruct& ps) {
    if (!FitsTheStore(ps)) {
        Debug::LogError("updatePayOrderData refuses an order whose fields hold a tab or a line break");
        return;
    }
    if (ps.status == PayStruct::STATUS_FINISHED) {
        M_PayDataDIC.Remove(ps.orderID);
    } else if (PayStruct* stored = M_PayDataDIC.Find(ps.orderID)) {
        // The role and server are not copied: an order stays with those it was first noted under,
        // whatever the update carries.
        stored->productID = ps.productID;
        stored->status = ps.status;
        stored->channelId = ps.channelId;
        stored->gPackageName = ps.gPackageName;
        stored->gPurchaseToken = ps.gPurchaseToken;
        stored->gSignature = ps.gSignature;
        stored->appReceipt = ps.appReceipt;
        stored->appflag = ps.appflag;
        Debug::LogWarning("updatePayOrderData  " + ps.productID + "   " + ps.channelId + "   status   " +
                          std::to_string(ps.status));
    } else {
        M_PayDataDIC.Add(ps.orderID, ps);
    }
    ReFlashPayLocalStorage();
}

void PZReceiver::GetPayOrderIDSucess(const std::string& orderID, const std::string& goods_id) {
    PayStruct ps;
    ps.roleID = RoleId();
    ps.orderID = orderID;
    ps.productID = goods_id;
    ps.serverID = ServerId();
    ps.status = PayStruct::STATUS_ORDERED;
    ps.channelId = ThirdPartyPlatform::PayChannelID;
    // The order is recorded before the SDK is asked to start the payment, so that the payment's
    // answer finds an order to mark.
    updatePayOrderData(ps);

    TovikPlayerData* actor = Actor();
    const ShopListInfo* entry = actor ? actor->MShopListManager.shopListDictionary.Find(goods_id) : nullptr;
    if (!entry) return;
    TalkingDataGA::PZ_StartPayment(entry->goods_id, entry->goods_name, entry->goods_price,
                                   entry->goods_number, entry->goods_register_id.value_or(""), RoleId(),
                                   ServerId());
}

// Returns the id of the order it marked as paid, or an empty text when it marked none; the two
// store callbacks go on only with an id. If role 7 has A1 paid and A2 ordered for one product, the
// loop passes A1 and A2 takes the payment.
std::string PZReceiver::ClientPaySucess(const std::string& goods_id, const std::string& packageName,
                                        const std::string& purchaseToken, const std::string& appSignature,
                                        const std::string& appReceipt, int appflag) {
    // The first order of the product and role that is not paid yet: a paid order keeps its receipt.
    const std::string role = RoleId();
    PayStruct* order = nullptr;
    for (auto& [orderId, ps] : M_PayDataDIC) {
        if (ps.productID == goods_id && ps.roleID == role && ps.status != PayStruct::STATUS_PAID) {
            order = &ps;
            break;
        }
    }
    if (!order) {
        Debug::LogError("ClientPaySucess: no unpaid order of " + goods_id + " for role " + role +
                        "; the payment is not recorded");
        return "";
    }
    // The answer is filled into a copy, so one that FitsTheStore refuses leaves the order in the
    // map unpaid and unchanged.
    PayStruct paid = *order;
    paid.gPackageName = packageName;
    paid.gPurchaseToken = purchaseToken;
    paid.gSignature = appSignature;
    paid.appReceipt = appReceipt;
    paid.appflag = appflag;
    paid.status = PayStruct::STATUS_PAID;
    if (!FitsTheStore(paid)) {
        Debug::LogError(
            "ClientPaySucess: the store's answer holds a tab or a line break; the payment is refused");
        return "";
    }
    Debug::LogWarning("ClientPaySucess  " + packageName + "   proID   " + paid.productID);
    updatePayOrderData(paid);
    return paid.orderID;
}

// The id and the status are enough, because the finished branch of updatePayOrderData removes by
// id and uses no other field.
void PZReceiver::FinishPayOrder(const std::string& orderID) {
    PayStruct ps;
    ps.orderID = orderID;
    ps.status = PayStruct::STATUS_FINISHED;
    updatePayOrderData(ps);
}

// The channel in the payload goes only to the log; the order keeps the one noted when its id
// arrived. The receipt is passed empty, as this store answers with a token and a signature.
void PZReceiver::AndroidPaySucess(const std::string& payload) {
    const PayloadFields fields(payload, FIELD_SEPARATOR);
    const std::string& channelId = fields[0];
    const std::string& productId = fields[1];
    const std::string& packageName = fields[2];
    const std::string& purchaseToken = fields[3];
    const std::string& signature = fields[4];
    Debug::LogWarning("GooglepayOK channelID " + channelId + " _productID  " + productId + " _packageName " +
                      packageName);
    if (!ClientPaySucess(productId, packageName, purchaseToken, signature, "",
                         PayStruct::APPFLAG_ANDROID_STORE)
             .empty()) {
        RetryToGetPayItem();
    }
}

// The parts are divided by '[': in "g1[x[R" the product is "g1" and the receipt "R", and the
// middle part is not read.
void PZReceiver::IOSPaySucess(const std::string& payload) {
    const PayloadFields fields(payload, '[');
    const std::string& productId = fields[0];
    const std::string& receipt = fields[2];
    Debug::LogWarning("ApplepayOK channelID " + ThirdPartyPlatform::PayChannelID + " _productID  " +
                      productId);
    if (!ClientPaySucess(productId, "", "", "", receipt, PayStruct::APPFLAG_APP_STORE).empty()) {
        RetryToGetPayItem();
    }
}

void PZReceiver::RetryToGetPayItem() {
    m_waitTimeGetMoney = 0;
    // Both values are taken once for the loop. An order paid under another role or server is
    // passed over and stays in the map.
    const std::string role = RoleId();
    const std::string server = ServerId();
    for (const auto& [orderId, ps] : M_PayDataDIC) {
        if (ps.status != PayStruct::STATUS_PAID || ps.roleID != role || ps.serverID != server) continue;
        Debug::LogWarning("RetryToGetPayItem  " + ps.orderID + "   proID   " + ps.productID);
        return;
    }
}

}  // namespace online::publisher
