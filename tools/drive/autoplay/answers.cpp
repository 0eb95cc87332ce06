// What the coach does with the windows and matches that the game brings up by itself.
#include <algorithm>

#include "game/match/game_manager.h"
#include "game/match/rodovovi_match_form.h"
#include "game/shell/app_data.h"
#include "game/shell/form_manager.h"
#include "game/state/club/user_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/subwindow/core/dialog_screen.h"
#include "game/subwindow/match/tournament_kit.h"
#include "game/ui/game_view.h"
#include "game/ui/rodovovi_form.h"
#include "platform/overlay.h"
#include "tools/drive/autoplay/coach.h"

namespace drive {
namespace {

using namespace game;

// The choices in the window that asks how to watch, as ChooseWatchMode puts them into the region's
// value.
constexpr int WATCH_LIVE = 1, WATCH_DIGEST = 2;
/// One match in so many is watched live, starting with the first.
constexpr int LIVE_MATCH_INTERVAL = 40;
// The option that Instruct picks, and the least cheer the club must have for it.
constexpr int ALL_OUT_INSTRUCTION = 2, ALL_OUT_COST = 30;
constexpr int INSTRUCTION_WATCH_FRAMES = 300;
/// How long a coach who watches the starts live watches each match before going on to the highlights.
constexpr int LIVE_START_FRAMES = 2500;
// The entry of the match menu that WatchMatch chooses to leave live play.
constexpr int SWITCH_WATCH_MODE = 0;

/// These stay until the player leaves them; every other window goes on with the decide key.
constexpr Array LEFT_BY_BACK{SubForm::TYPE_MAIN_MENU,
                             SubForm::TYPE_MENU_PLAYER,
                             SubForm::TYPE_MENU_SCHOOL,
                             SubForm::TYPE_MENU_INFO,
                             SubForm::TYPE_SCHOOL_MENU,
                             SubForm::TYPE_MATCH_MENU,
                             SubForm::TYPE_MATCH_MENU_DIGEST,
                             SubForm::TYPE_CONFIG,
                             SubForm::TYPE_MANUAL,
                             SubForm::TYPE_BUILD,
                             SubForm::TYPE_PLAYER_EDIT,
                             SubForm::TYPE_PLAYER_EDIT_FROM_MATCH,
                             SubForm::TYPE_DORMITORY_LIST,
                             SubForm::TYPE_DORMITORY_INFO,
                             SubForm::TYPE_DORMITORY_ITEM_SELECT,
                             SubForm::TYPE_TOURNAMENT_LIST,
                             SubForm::TYPE_TOURNAMENT_LIST_AREA,
                             SubForm::TYPE_TOURNAMENT_INFO,
                             SubForm::TYPE_TOURNAMENT_ABSTENTION,
                             SubForm::TYPE_ASSOCIATION_ROOM,
                             SubForm::TYPE_ASSOCIATION_ROOM_FROMEVENT,
                             SubForm::TYPE_PLAYER_INFO,
                             SubForm::TYPE_PLAYER_INFODIRECT,
                             SubForm::TYPE_PLAYER_CHANGE_NAME,
                             SubForm::TYPE_PLAYER_EXPLAIN,
                             SubForm::TYPE_PLAYER_INFOALL,
                             SubForm::TYPE_PLAYER_INFOALL_BENCH,
                             SubForm::TYPE_PLAYER_INFOALL_DORMITORY,
                             SubForm::TYPE_PLAYER_INFO_MANAGER,
                             SubForm::TYPE_TRAINING_TOP,
                             SubForm::TYPE_TRAINING_SELECT_PLAYER,
                             SubForm::TYPE_TRAINING_SELECT_TRAINING,
                             SubForm::TYPE_TENANT_INFO,
                             SubForm::TYPE_TENANT_ITEM_SELECT,
                             SubForm::TYPE_TENANT_ITEM_SELECT_NEWVER,
                             SubForm::TYPE_SHOP_TOP,
                             SubForm::TYPE_SHOP_SELECT,
                             SubForm::TYPE_ITEM_PLAYER_LIST,
                             SubForm::TYPE_ITEM_SELECT,
                             SubForm::TYPE_SKILL_TOP,
                             SubForm::TYPE_SKILL_SELECT,
                             SubForm::TYPE_SCHOOLACTIVITY_SELECT,
                             SubForm::TYPE_SCHOOLACTIVITY_DECIDE,
                             SubForm::TYPE_SPONSOR_LIST,
                             SubForm::TYPE_SPONSOR_DECIDE,
                             SubForm::TYPE_EXTEND_CONFIRM,
                             SubForm::TYPE_SCHOOL_INFO,
                             SubForm::TYPE_SCHOOL_INFO_TROPHY,
                             SubForm::TYPE_PRACTICE_POLICY,
                             SubForm::TYPE_SPECIALCONNER_DICTIONARY_LIST,
                             SubForm::TYPE_SPECIALCONNER_DICTIONARY,
                             SubForm::TYPE_TRAININGCOMBI_DICTIONARY_LIST,
                             SubForm::TYPE_TRAININGCOMBI_DICTIONARY,
                             SubForm::TYPE_REVIEW,
                             SubForm::TYPE_SORT,
                             SubForm::TYPE_RECOMMAND_EDIT};

// A region's value holds the type in its tens and something else in the last digit, so the
// division matches ten values in a row for one type. The result is empty while the button cannot
// be tapped.
std::optional<Region> MenuButton() {
    constexpr int VALUES_PER_BUTTON = 10;
    for (const Region& region : TappableRegions()) {
        if (region.id == GameView::ID_MATCH_INFO &&
            region.value / VALUES_PER_BUTTON == GameManager::MATCHINFO_TYPE_MENU_FROM_MATCH) {
            return region;
        }
    }
    return {};
}

}  // namespace

// Takes one small step for whatever is on top, and relies on being called again for the next.
// Windows come before forms, because a window can lie over the match as well as over the map.
Task<> Coach::Answer() {
    if (platform::Overlay::IsPanelOpen()) {
        std::string said;
        // The dialog's texts go into the error, since the run stops here and they tell what the
        // system wanted.
        for (const auto& shown : platform::Overlay::GetTexts()) said += " " + shown.text;
        throw CommandError("a system dialog opened:" + said);
    }
    if (const auto window = TopWindow()) return AnswerWindow(window);

    const auto top = FormManager::GetInstance().GetTopForm();
    if (top && top->GetId() == AppData::FORMID_RODOVOVI_MATCH) return WatchMatch();
    // Build mode and forms other than the map are left with the back key. On the plain map, or
    // with no form at all, there is nothing to answer and a frame goes by.
    if (IsOnMap(RodovoviForm::STATE_BUILD) || (top && top->GetId() != AppData::FORMID_RODOVOVI))
        return Back();
    return driver_.Wait(1);
}

// The special windows are tested before the table, as any type missing from LEFT_BY_BACK would
// otherwise just get the decide key.
Task<> Coach::AnswerWindow(std::shared_ptr<SubForm> window) {
    // A window without a screen, or one that is on its way out, is given a frame instead of a key
    // that might go astray.
    if (!window->GetScreen() || window->untilActiveHide_) return driver_.Wait(1);
    // Only the first page asks for the mode; further pages of this window fall through to the
    // decide key.
    if (window->type_ == SubForm::TYPE_TOMATCH_03_SELECTMODE && window->page_ == 0) return ChooseWatchMode();
    if (window->type_ == SubForm::TYPE_SCENETRANSITION_DIGEST_TO_MAIN) return Instruct();
    // Without tournament data it cannot be told whether entry is compulsory, so the invitation is
    // then accepted with the decide key, as a compulsory one is.
    if (idle_ && window->type_ == SubForm::TYPE_TOURNAMENT_JOIN_CONFIRM && window->tournamentData_ &&
        !match_kit::IsCompulsory(*window->tournamentData_)) {
        return PassInvitation();
    }
    return std::ranges::find(LEFT_BY_BACK, window->type_) != LEFT_BY_BACK.end() ? Back() : Decide();
}

/// A coach who does nothing enters no tournament that the game leaves to the club. The soft key that sees it
/// off asks again, and the careful question has no for its default.
Task<> Coach::PassInvitation() {
    co_await Back();
    // The top window is fetched anew because the back key may have changed it. If no question came
    // up, the next call to Answer deals with what is there.
    const auto question = TopWindow();
    if (!question || question->type_ != SubForm::TYPE_DIALOG) co_return;
    co_await Reach(SubForm::TYPE_DIALOG);
    co_await Choose(DialogScreen::YES);
}

Task<> Coach::ChooseWatchMode() {
    const auto& club = UserData::GetInstance().paramI_;
    // Draws are not counted. With 0 or 40 matches won or lost the next one is live, with 41 it is
    // a digest; after a draw the number stands still and the next match is watched in the same
    // way.
    const int played = club[UserData::PARAMI_TEAM_WINNUM] + club[UserData::PARAMI_TEAM_LOSENUM];
    watchesLive_ = !idle_ && played % LIVE_MATCH_INTERVAL == 0;
    // Zero lies in the past for WatchMatch, so a match that is live for no other reason may be
    // left at once. When watchesLive_ is set the deadline has no effect.
    liveUntil_ = watchesStartsLive_ ? driver_.GetFrames() + LIVE_START_FRAMES : 0;
    return TapRegion(GameView::VALUE_SELECT |
                     (watchesLive_ || watchesStartsLive_ ? WATCH_LIVE : WATCH_DIGEST));
}

/// Cheer is saved for tournaments.
Task<> Coach::Instruct() {
    const UserData& club = UserData::GetInstance();
    const TournamentData* match = club.Get_matchTournamentData();
    // All of it must hold: a coach who is not idle, a match of a formal tournament and at least 30
    // cheer. Otherwise the window is left without an instruction.
    const bool worthIt = !idle_ && match && match->IsTournamentFormal() &&
                         club.Get_teamParam(UserData::TEAMPARAMID_ASSIST) >= ALL_OUT_COST;
    const int value = GameView::VALUE_SELECT | ALL_OUT_INSTRUCTION;
    const auto window = TopWindow();
    // The instruction takes two visits. The first taps the option; the next finds it selected and
    // leaves the window with the back key.
    if (!worthIt || window->select_ == ALL_OUT_INSTRUCTION) return Back();

    const auto regions = TappableRegions();
    // The option may not be tappable yet, so a frame passes and Answer comes back here.
    if (std::ranges::find(regions, value, &Region::value) == regions.end()) return driver_.Wait(1);
    // Keeps the match live long enough to see the instruction at work, and never shortens a longer
    // deadline. At frame 1000 a deadline of 900 becomes 1300, while one of 3500 stays.
    liveUntil_ = std::max(liveUntil_, driver_.GetFrames() + INSTRUCTION_WATCH_FRAMES);
    return TapRegion(value);
}

Task<> Coach::WatchMatch() {
    const GameManager& match = GameManager::GetInstance();
    // The match is to go over to the digest only if this coach does not mean to watch it live, the
    // deadline has passed and the main part of play is running.
    const bool lingers = !watchesLive_ && !match.IsDigest() && driver_.GetFrames() > liveUntil_ &&
                         match.IsState(GameManager::STATE_P11_MATCH_MAIN);
    const auto button = lingers ? MenuButton() : std::nullopt;
    // The decide key covers the other cases: a digest, a match that stays live, the parts before
    // and after play, and a menu button that is not on offer at the moment.
    if (!button) {
        co_await Decide();
        co_return;
    }
    co_await driver_.Tap(button->box.Centre());
    // The menu needs a moment to come up before it can be looked for.
    co_await driver_.Wait(2);
    const auto menu = TopWindow();
    // If another window came up instead, nothing is chosen. The match is still live, so a later
    // call tries the button again.
    if (menu && menu->type_ == SubForm::TYPE_MATCH_MENU) co_await Choose(SWITCH_WATCH_MODE);
}

}  // namespace drive
