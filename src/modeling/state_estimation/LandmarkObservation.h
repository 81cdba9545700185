#ifndef MODELING_STATE_ESTIMATION_LANDMARKOBSERVATION_H
#define MODELING_STATE_ESTIMATION_LANDMARKOBSERVATION_H

#include "korvane_lib/math/Vector2.h"
#include "representations/FlagType.h"
#include "representations/GoalPostType.h"

namespace modeling {
namespace state_estimation {

/**
 * One seen flag or goal post as the localisation models use it: where it
 * was seen in the agent's frame (ground-plane distance and bearing), where
 * it stands on the field, and which landmark it is. Exactly one of the two
 * type fields names a landmark; the other holds UNKNOWN (4).
 */
class LandmarkObservation {
public:
    LandmarkObservation();
    LandmarkObservation(double distance, double bearing, korvane_lib::math::Vector2<double> knownPosition,
                        representations::FlagType::FLAG_TYPE flagType,
                        representations::GoalPostType::GOAL_POST_TYPE goalPostType);

    /// Whether this is a corner flag (not a goal post).
    bool isFlag() const;
    /// Flags F1L and F1R: the touch line at y = +10 for a team on the left.
    bool onUpperBorder() const;
    /// Flags F1L, F2L and posts G1L, G2L: the goal line at x = -15 for a team on the left.
    bool onLeftBorder() const;

    /**
     * Whether both lie on one border by either test. Goal posts never count
     * as on the upper border, so any two goal posts agree there.
     */
    static bool landmarksOnSameBorder(const LandmarkObservation& a, const LandmarkObservation& b);

    /// Ground-plane distance from the agent, m.
    double distance;
    /// Direction from the agent's heading, rad, positive to the left.
    double bearing;
    /// Field position of the landmark, m.
    korvane_lib::math::Vector2<double> knownPosition;
    representations::FlagType::FLAG_TYPE flagType;
    representations::GoalPostType::GOAL_POST_TYPE goalPostType;
};

}  // namespace state_estimation
}  // namespace modeling

#endif
