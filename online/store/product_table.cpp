// The game's catalogue: the advertising product, then six coin packs sold again and again in copies.
#include <fmt/format.h>

#include "framework/text/language.h"
#include "online/store/my_billing.h"

namespace online::store {
namespace {

constexpr const char* GAME_ONLY_FLAGS = "0100";
constexpr const char* INAPP = "0";

// A pack's copies take the ids firstId to firstId + copies - 1: the 35-coin pack has 30 to 39, the
// 100-coin pack 50 to 64. The ranges must stay apart when copies are added, since the id is built
// from nothing else.
struct CoinPack {
    int coins;
    int firstId;
    int copies;
    const char* yen;  ///< the price shown before the store's own is known
};

constexpr CoinPack COIN_PACKS[] = {
    {10, 10, 10, "\\105"},    {35, 30, 10, "\\315"},     {100, 50, 15, "\\780"},
    {200, 80, 15, "\\1,380"}, {500, 100, 15, "\\3,200"}, {800, 120, 15, "\\4,800"},
};
// Must not be smaller than the largest `copies` above, or the last copies of that pack would be
// missing from the table.
constexpr int MOST_COPIES = 15;

}  // namespace

ProductTable MyBilling::GetBillingTable() {
    const bool japanese = Language::Japanese();
    const std::string buy = "buy";
    ProductTable table;
    table.Add(Vector<std::string>::From(std::vector<std::string>{"00", "0000", "ad_off_case0",
                                                                 japanese ? "広告OFF+横回転" : "Remove ads",
                                                                 japanese ? "\\280" : buy, INAPP, ""}));
    const std::string coinName = japanese ? "ｺｲﾝ|枚|枚ｾｯﾄ" : "Coins||Coins";
    // The outer loop runs over the copies, so the rows come out as ids 10, 30, 50, 80, 100, 120,
    // then 11, 31 and so on.
    for (int copy = 0; copy < MOST_COPIES; ++copy) {
        for (const CoinPack& pack : COIN_PACKS) {
            // From copy 10 on, the packs with ten copies drop out.
            if (copy >= pack.copies) continue;
            table.Add(Vector<std::string>::From(
                std::vector<std::string>{std::to_string(pack.firstId + copy), GAME_ONLY_FLAGS,
                                         fmt::format("coin_{}_case0_{:02}", pack.coins, copy), coinName,
                                         japanese ? pack.yen : buy, INAPP, ""}));
        }
    }
    return table;
}

}  // namespace online::store
