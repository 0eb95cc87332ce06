// AppData: the club's money. Nothing here refuses an amount; callers ask ChPayMoney first.
#include "game/shell/app_data.h"
#include "game/state/club/user_data.h"

namespace game {

// Returns the new balance, already written to the save. A negative amount passes unchecked and
// lowers it.
int64_t AppData::AddMoney(int64_t add, int recordId) {
    const int64_t money = Save().lngs[SAVEL_MONEY] += add;
    UserData::GetInstance().recordAddMoney(recordId, add);
    // Needs a strictly higher balance, so equalling the record keeps the earlier name.
    if (Save().ints[SAVEI_ENDING] == 0 && money > GetMoneyHighScore()) {
        sysSave_.strs[SYSSAVES_MONEY_HIGHSCORE_NAME] = Save().strs[SAVES_NAME];
        SetMoneyHighScore(money);
    }
    return money;
}

int64_t AppData::SubMoney(int64_t sub, int recordId) {
    const int64_t money = Save().lngs[SAVEL_MONEY] -= sub;
    UserData::GetInstance().recordSubMoney(recordId, sub);
    return money;
}

// With a balance of -5, a cost of 0 passes and 1 fails.
bool AppData::ChPayMoney(int64_t cost) const {
    return cost == 0 || Save().lngs[SAVEL_MONEY] >= cost;
}

}  // namespace game
