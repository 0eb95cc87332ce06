/*
 * Holds the fixed table that pairs each part's name with its start function, and hands it out as a
 * read-only span.
 */
#include "services/modules.h"

#include "services/cloud/object_store.h"
#include "services/maker/maker_accounts.h"
#include "services/maker/maker_analytics.h"
#include "services/maker/maker_game_data.h"
#include "services/maker/maker_lang_packs.h"
#include "services/maker/maker_lineup.h"
#include "services/maker/maker_tally.h"
#include "services/net/game_server.h"
#include "services/publisher/game_options.h"
#include "services/social/friend_service.h"
#include "services/social/save_transfer.h"
#include "services/status_page.h"

namespace services {

namespace {

// One line per part: it adds its routes, tables and sockets to the host.
// clang-format off
constexpr Module MODULES[] = {
    {"status", StartStatusPage},
    {"maker-accounts", StartMakerAccounts},
    {"cloud", cloud::StartObjectStore},
    {"maker-game-data", StartMakerGameData},
    {"maker-tally", StartMakerTally},
    {"maker-lang-packs", StartMakerLangPacks},
    {"maker-lineup", StartMakerLineup},
    {"maker-analytics", StartMakerAnalytics},
    {"save-transfer", StartSaveTransfer},
    {"friends", StartFriendService},
    {"login-game-server", net::StartGameServer},
    {"game-options", publisher::StartGameOptions},
};
// clang-format on

}  // namespace

// The span points into a constant array that lives as long as the program, so a caller may keep
// it. Its length comes from the array, so a new table line needs no count changed elsewhere.
std::span<const Module> Modules() {
    return MODULES;
}

}  // namespace services
