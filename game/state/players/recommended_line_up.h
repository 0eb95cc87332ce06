// The scores by which the recommended line-up ranks the club's students.
#pragma once

namespace game {

class PlayerData;
class UserData;

/// A student's score for a batting place (0 to 8): the place's own weighting of meet, power and speed.
int RecommendedBattingScore(const PlayerData& student, int order);
/// A student's score for a field position, weighed by the levels of the club's formation in use;
/// `topScore` is the best score in the club, against which growth is measured.
int RecommendedPositionScore(const UserData& club, const PlayerData& student, int position, int topScore);

}  // namespace game
