// How long the steps of a lesson last, for the lesson and for its window.
#pragma once

#include "game/world/player.h"

namespace game::school {

/// Updates, by study state; the three phases go by their kind instead.
constexpr Array SCHOOLSTUDY_ANIME_TIME = {0, 8, 0, 0, 0, 8, 24};
/// Updates of a working and of a dozing phase.
constexpr Array SCHOOLSTUDY_STUDYTYPE_TIME = {64, 96};
constexpr int STUDY_PHASES = 3;

inline int StudyState(const Player& walker) {
    return walker.schoolParamI_[Player::SCHOOLPARAMI_SCHOOLSTUDY_STATE];
}

/// 0 to 2 during the phases, and outside that range before and after them.
inline int StudyPhase(const Player& walker) {
    return StudyState(walker) - Player::SCHOOLSTUDY_ANIME_01_PHASE1;
}

inline bool IsInStudyPhase(const Player& walker) {
    return StudyPhase(walker) >= 0 && StudyPhase(walker) < STUDY_PHASES;
}

/// The SCHOOLSTUDY_STUDYTYPE_ of the running phase.
inline int StudyPhaseKind(const Player& walker) {
    return walker.schoolParamI_[Player::SCHOOLPARAMI_SCHOOLSTUDY_STUDYTYPE1 + StudyPhase(walker)];
}

inline int StudyStateLength(const Player& walker) {
    return IsInStudyPhase(walker) ? SCHOOLSTUDY_STUDYTYPE_TIME[StudyPhaseKind(walker)]
                                  : SCHOOLSTUDY_ANIME_TIME[StudyState(walker)];
}

}  // namespace game::school
