#ifndef DECISION_MAKING_BEHAVIOR_POTENTIALFIELDNAVIGATION_H
#define DECISION_MAKING_BEHAVIOR_POTENTIALFIELDNAVIGATION_H

#include <cmath>

#include "decision_making/behavior/Behavior.h"
#include "decision_making/behavior/NavigationHelper.h"
#include "decision_making/behavior/potential_field_navigation/PotentialFieldParameters.h"
#include "decision_making/behavior/potential_field_navigation/SoccerPotentialField.h"
#include "korvane_lib/math/Vector2.h"

namespace decision_making {
namespace behavior {

/**
 * Walks toward a far target along a potential field in which the target
 * pulls and the players near the agent push it aside: the agent turns toward
 * the field's direction and walks along it at the speed the limit law allows.
 */
class PotentialFieldNavigation : public Behavior {
public:
    /**
     * Opponents and team-mates within these distances (m) of the agent shape
     * the field. Two robots touch at about 0.5 m: a team-mate must count
     * from farther away, or the agent walks into one standing on its path.
     */
    static constexpr double OPPONENT_INFLUENCE_RADIUS = 1.0;
    static constexpr double TEAMMATE_INFLUENCE_RADIUS = 1.0;
    /**
     * Share of the normal walk set's turn rate that the agent turns at while
     * it walks toward a direction within WALKING_TURN_RANGE (rad) of its
     * heading; farther off it turns at the walk's full rate.
     */
    static constexpr double WALKING_TURN_SHARE = 0.6;
    static constexpr double WALKING_TURN_RANGE = M_PI / 3.0;

    explicit PotentialFieldNavigation(BehaviorFactory* factory);
    PotentialFieldNavigation(BehaviorFactory* factory,
                             const potential_field_navigation::PotentialFieldParameters& parameters);
    ~PotentialFieldNavigation() override;

    void behave(modeling::Modeling& modeling) override;

    /** The target, in the field frame. */
    void setTarget(korvane_lib::math::Vector2<double> target);

    /** Builds the field of the current world and returns (and keeps) its direction at point. */
    korvane_lib::math::Vector2<double> calculateFieldDirection(korvane_lib::math::Vector2<double> point,
                                                               modeling::Modeling& modeling);

    korvane_lib::math::Vector2<double> getFieldDirection() const { return fieldDirection; }

private:
    NavigationHelper navigationHelper;
    korvane_lib::math::Vector2<double> fieldDirection;
    korvane_lib::math::Vector2<double> target;
    potential_field_navigation::SoccerPotentialField potentialField;
};

} // namespace behavior
} // namespace decision_making

#endif
