#pragma once
// What the windows of a sponsor visit have in common.

#include "game/shell/colors.h"

namespace game::sponsor_stage {

constexpr int GROUND_Y = 139;
constexpr int BALLOON_Y = 89;
constexpr int BALLOON_TEXT = OpaqueColor(0, 72, 215);
constexpr int BALLOON_SHADOW = OpaqueColor(184, 184, 184);

int CoachX();
int SponsorX();

/// The window and the room of the talks, with the sponsor in it.
void DrawMeeting(Graphics& g, const SponsorData& sponsor);
/// The manager and the coach.
void DrawVisitors(Graphics& g, int y, bool cheering, int count);
/// A balloon with the feeling in percent; `x` is its middle.
void DrawFeeling(Graphics& g, int feeling, int x, int y);

}  // namespace game::sponsor_stage
