// The sensible player behind `autoplay`. The coach may read the game's state to decide, but acts on it only
// by taps and keys.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "framework/base/point.h"
#include "game/subwindow/core/sub_form.h"
#include "tools/drive/driver.h"

namespace drive {

/// The game went somewhere else in the middle of an errand, as when the bus leaves for a match.
class Interrupted : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Null when the form on top is no sub-window.
std::shared_ptr<game::SubForm> TopWindow();
/// The school map is on top and waits for the player, in that RodovoviForm state.
bool IsOnMap(int state);
/// The open forms, bottom first, for error messages.
std::string DescribeForms();
bool CanPay(int costType, int cost);
/// The money that is left once the next months' upkeep is set aside.
int64_t SpareMoney();

class Coach {
public:
    /// An idle coach only answers what the game asks, and lets go the tournaments it may pass. One who
    /// watches the starts live sees the first frames of every match played out.
    Coach(Driver& driver, bool idle, bool watchesStartsLive = false)
        : driver_(driver), idle_(idle), watchesStartsLive_(watchesStartsLive) {}

    // Whatever the game shows by itself: answers.cpp
    /// One small step towards the school map.
    Task<> Answer();

    // Errands, each from the school map; they may leave windows open
    Task<> PickLineUp();       // team_errands.cpp
    Task<> Train();            // team_errands.cpp
    Task<> FillDormitories();  // team_errands.cpp
    Task<> ArrangeMatch();     // fixtures.cpp
    Task<> HoldActivity();     // school_errands.cpp
    Task<> CourtSponsor();     // school_errands.cpp
    Task<> AskFavours();       // school_errands.cpp
    Task<> Shop();             // item_errands.cpp
    Task<> HandOutItems();     // item_errands.cpp
    Task<> Build();            // grounds.cpp
    Task<> ExtendGrounds();    // grounds.cpp
    Task<> Harvest();          // grounds.cpp

private:
    // Finding the way through windows; these throw Interrupted: navigation.cpp
    Task<> Decide();
    Task<> Back();
    /// Answers the windows above the one of that type.
    Task<> Reach(int windowType);
    /// `entryId` is the SubForm::MENU_ id in the icon's list, if it has one.
    Task<> OpenMenu(int iconId, int entryId, int windowType);
    Task<> TapRegion(int value);
    /// Decides on a button, or on a row of the list on top, scrolling down to it.
    Task<> Choose(int index);
    Task<> ChooseRow(std::string label);
    Task<> ScrollDown();
    /// Drags the map until the tile is in the clear, and taps it.
    Task<> TapTile(framework::Point address);
    /// Walks the building cursor to the tile with the arrows, which reach the tiles by the map's edges that
    /// the view cannot be centred on.
    Task<> StepCursor(framework::Point address);

    Task<> AnswerWindow(std::shared_ptr<game::SubForm> window);
    Task<> PassInvitation();
    Task<> ChooseWatchMode();
    Task<> Instruct();
    Task<> WatchMatch();
    Task<> SeatTrainee(int slot, game::PlayerData* trainee);
    Task<> Place(game::TenantData* type, framework::Point site);

    Driver& driver_;
    const bool idle_;
    const bool watchesStartsLive_;
    bool watchesLive_ = false;
    /// When to go back to the digest after an instruction, in the driver's frames.
    int64_t liveUntil_ = 0;
};

}  // namespace drive
