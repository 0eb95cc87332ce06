// The commands of a script. Each gets the rest of its line, adds what it has to say to the reply, and fails
// by throwing CommandError. The table in script.cpp gives them their names.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "tools/drive/driver.h"

namespace drive {

using Json = nlohmann::ordered_json;

/// One line of a script while it runs.
struct Call {
    /// These read the whole argument, and throw CommandError when it is not what they name.
    int Integer() const;
    int Count() const;
    PointF Position() const;
    const std::string& Text() const;

    Driver& driver;
    std::string argument;
    Json& reply;
};

// input_commands.cpp
Task<> Wait(Call& call);
Task<> WaitText(Call& call);
Task<> Tap(Call& call);
Task<> TapText(Call& call);
Task<> Down(Call& call);
Task<> Move(Call& call);
Task<> Up(Call& call);
Task<> Wheel(Call& call);
Task<> Key(Call& call);
Task<> Type(Call& call);

// look.cpp
Task<> Look(Call& call);
Task<> Shot(Call& call);

// monkey.cpp
Task<> Monkey(Call& call);

// walkers.cpp
Task<> TapWalker(Call& call);
/// Adds the figures walking on the school map to the reply of `look`, with the point that a tap on each hits.
void ReportWalkers(Json& reply);

// What needs to know the game, one file each
Task<> NewGame(Call& call);
Task<> Autoplay(Call& call);
Task<> Open(Call& call);
Task<> Legacy(Call& call);
Task<> Widest(Call& call);
/// Adds the game's own keys to the reply of `look` (game_report.cpp).
void ReportGame(Json& reply);

}  // namespace drive
