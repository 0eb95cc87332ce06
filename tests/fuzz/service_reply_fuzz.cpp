// Reads arbitrary replies of the maker's services the way the online layer reads them: the frame of every
// reply, the login, a ranking, the friends, the app list, the size of a save to download, and the store's
// purchases, product details and receipts. The first byte names the reply; the rest is its body.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "framework/base/byte_array_input_stream.h"
#include "framework/base/byte_array_output_stream.h"
#include "framework/base/string_util.h"
#include "framework/online/http.h"
#include "framework/online/orvane_base.h"
#include "online/social/friend.h"
#include "online/social/save_transfer.h"
#include "online/store/receipt.h"
#include "online/store/store_records.h"
#include "tests/fuzz/fuzz_seeds.h"

namespace {

using framework::ByteArrayInputStream;
using framework::Bytes;
using framework::ByteView;
using framework::HttpObject;
using framework::OrvaneBase;
using framework::StringUtil;
using fuzz::BytesOf;

// The order is the input format: an input's first byte picks a reply by its remainder on division
// by REPLIES, so a name put in the middle changes what inputs already kept mean. REPLIES must stay
// last, because it is the count.
enum Reply : uint8_t { FRAME, LOGIN, RANKING, FRIENDS, APP_LIST, DOWNLOAD_SIZE, PURCHASE, RECEIPT, REPLIES };

/// A split reply's part: its length, big-endian, then its bytes.
Bytes Part(const Bytes& bytes) {
    // The length is cut to 32 bits and each cast keeps the low byte of its shift, so three bytes
    // of text become 0, 0, 0, 3 and then the text.
    const auto size = static_cast<uint32_t>(bytes.size());
    Bytes part{uint8_t(size >> 24), uint8_t(size >> 16), uint8_t(size >> 8), uint8_t(size)};
    part.insert(part.end(), bytes.begin(), bytes.end());
    return part;
}

// The reply's number alone is the first byte. It is below REPLIES, so the quotient that Read takes
// as options is 0 and each seed starts with both option bits off.
Bytes Seed(Reply reply, const Bytes& body) {
    Bytes seed{reply};
    seed.insert(seed.end(), body.begin(), body.end());
    return seed;
}

fuzz::Seeds Replies() {
    const Bytes row = {0, 0, 0,   7,   0, 0, 0, 1, 0,   0, 0, 3, 0, 0,
                       0, 2, 'a', 'b', 0, 0, 0, 1, '9', 0, 0, 0, 1, '5'};
    // The ranking seed is two parts end to end: this group, which ends with the row above, and a
    // second part of just four zero bytes.
    Bytes group = {0, 0, 0, 1};
    group.insert(group.end(), row.begin(), row.end());
    Bytes ranking = Part(group);
    const Bytes empty = Part({0, 0, 0, 0});
    ranking.insert(ranking.end(), empty.begin(), empty.end());
    Bytes framed = BytesOf("OK\n");
    const Bytes piece = Part(BytesOf("one"));
    framed.insert(framed.end(), piece.begin(), piece.end());
    return {
        {"frame-split", Seed(FRAME, framed)},
        {"frame-error", Seed(FRAME, BytesOf("NG\n503\nThe service rests|until noon"))},
        {"login", Seed(LOGIN, BytesOf("12\n1767225600000\nU123\nF456\n3\n\n1,0x1f,x"))},
        {"ranking", Seed(RANKING, ranking)},
        {"friends", Seed(FRIENDS, BytesOf("F1|Sato%20Ko|3|120|1,F2|%E3%81%82|1|0|0,|x"))},
        {"app-list", Seed(APP_LIST,
                          [] {
                              Bytes list = {0, 0x33, 0x2a, 0x3b};
                              const Bytes text = Part(BytesOf("0,1,2\n107,Persio,1\n108,Other"));
                              list.insert(list.end(), text.begin(), text.end());
                              return list;
                          }())},
        {"download-size", Seed(DOWNLOAD_SIZE, BytesOf("51201"))},
        {"purchase",
         Seed(PURCHASE, BytesOf("{\"orderId\":\"GPA.1\",\"packageName\":\"p\",\"productId\":\"coin1\","
                                "\"purchaseTime\":1767225600000,\"purchaseState\":0,"
                                "\"purchaseToken\":\"t\",\"in_app\":[{\"transaction_id\":\"GPA.1\","
                                "\"quantity\":\"1\"}]}"))},
        {"receipt", Seed(RECEIPT,
                         [] {
                             // A blank receipt written by its own Save gives a seed in the layout
                             // that Load expects, and the seed follows if that layout changes.
                             online::store::Receipt receipt;
                             framework::ByteArrayOutputStream os;
                             receipt.Save(os);
                             return os.ToByteArray();
                         }())},
    };
}

// Nothing that the readers return is checked: an input passes if the reader comes back or throws a
// std::exception, which the entry point catches. Options matter to FRAME and RANKING only.
void Read(Reply reply, uint8_t options, ByteView body) {
    const std::string text(body.begin(), body.end());
    int errorCode = 0;
    std::optional<std::string> errorText;
    switch (reply) {
        case FRAME: HttpObject::ReadReply(body, options & 1, options & 2, errorCode, errorText); break;
        case LOGIN: OrvaneBase::ReadLoginReply(StringUtil::Split(text, "\n")); break;
        case RANKING:
            // A ranking goes through two readers: ReadReply takes the frame off with fixed flags,
            // and ReadRanking gets what it returns. Option bit 0 picks the columns, so first byte
            // 2 reads the name and data columns and 10 the friend columns.
            OrvaneBase::ReadRanking(HttpObject::ReadReply(body, false, true, errorCode, errorText),
                                    options & 1 ? "friendid,number,v0" : "s_name,d_data");
            break;
        case FRIENDS:
            // Each record is parsed, written and read back, so Read also meets what Write makes of
            // odd fields. The copy is not compared, and a record that throws ends the loop for
            // those after it.
            for (const std::string& record : StringUtil::Split(text, ",")) {
                const online::social::Friend person = online::social::Friend::Parse(record);
                framework::ByteArrayOutputStream os;
                person.Write(os);
                ByteArrayInputStream is(os.ToByteArray());
                online::social::Friend::Read(is);
            }
            break;
        case APP_LIST: {
            int date = 0;
            OrvaneBase::LoadAppList(body, date);
            break;
        }
        case DOWNLOAD_SIZE: online::social::PlanDownload(online::social::ParseDownloadSize(body)); break;
        case PURCHASE: {
            using online::store::Json;
            // The same text serves as purchase, product details and receipt JSON, and a throw from
            // one step skips the later ones. The seed gives orderId and transaction_id the same
            // value, so the lookup of "quantity" has an entry to match.
            const online::store::Purchase purchase("inapp", text, "signature");
            online::store::SkuDetails details(text);
            Json::AdjustJson(text, "", "");
            Json::GetInAppEntryValue(text, purchase.GetOrderId().value_or(""), "quantity");
            break;
        }
        case RECEIPT: {
            ByteArrayInputStream is(Bytes(body.begin(), body.end()));
            const auto receipt = online::store::Receipt::Load(is);
            receipt->GetJson();
            receipt->GetPurchase();
            break;
        }
        // The remainder never yields the count; the case is here so that the switch names every
        // enumerator.
        case REPLIES: break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::WriteSeedsOnce(Replies);
    // An empty input has no first byte to read, and size - 1 would wrap round to a huge length.
    // The seeds are written before this, so even an empty input produces them.
    if (size == 0) return 0;
    // Each caller of these readers takes a failure for a damaged reply and goes on.
    try {
        // One byte carries both choices. With eight replies, 17 gives remainder 1, LOGIN, and
        // quotient 2, while 16 is FRAME with only the second flag set, the flags a ranking is read
        // with.
        Read(static_cast<Reply>(data[0] % REPLIES), data[0] / REPLIES, ByteView(data + 1, size - 1));
    } catch (const std::exception&) {
    }
    return 0;
}
