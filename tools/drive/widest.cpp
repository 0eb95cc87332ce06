// `widest`: the club's figures and name, and a booked opponent's name, at the widest that the game shows
// them, for checking that every field keeps them in its frame.
#include <nlohmann/json.hpp>

#include "game/debug/widest_values.h"
#include "tools/drive/commands.h"

namespace drive {

Task<> Widest(Call& call) {
    call.reply["school"] = game::SetWidestValues();
    co_await call.driver.Wait(1);
}

}  // namespace drive
