/*
 * Pairs where a landmark was seen with where it stands on the field, and reads from its type which
 * borders it lies on, so that two sightings can be compared by border.
 */
#include "modeling/state_estimation/LandmarkObservation.h"

namespace modeling {
namespace state_estimation {

using representations::FlagType;
using representations::GoalPostType;

LandmarkObservation::LandmarkObservation()
    : distance(0.0), bearing(0.0), knownPosition(), flagType(FlagType::F1L), goalPostType(GoalPostType::G1L) {}

LandmarkObservation::LandmarkObservation(double distance, double bearing,
                                         korvane_lib::math::Vector2<double> knownPosition,
                                         FlagType::FLAG_TYPE flagType, GoalPostType::GOAL_POST_TYPE goalPostType)
    : distance(distance), bearing(bearing), knownPosition(knownPosition), flagType(flagType),
      goalPostType(goalPostType) {}

bool LandmarkObservation::isFlag() const { return flagType != FlagType::UNKNOWN; }

bool LandmarkObservation::onUpperBorder() const { return flagType == FlagType::F1L || flagType == FlagType::F1R; }

// One test serves flags and goal posts alike: the type field that holds UNKNOWN matches none of
// the names.
bool LandmarkObservation::onLeftBorder() const {
    return flagType == FlagType::F1L || flagType == FlagType::F2L || goalPostType == GoalPostType::G1L ||
           goalPostType == GoalPostType::G2L;
}

// Two landmarks that are both off the upper border agree as well: F2L and a post of the other goal
// give true. F1R and F2L differ in both tests and give false.
bool LandmarkObservation::landmarksOnSameBorder(const LandmarkObservation& a, const LandmarkObservation& b) {
    return a.onLeftBorder() == b.onLeftBorder() || a.onUpperBorder() == b.onUpperBorder();
}

}  // namespace state_estimation
}  // namespace modeling
