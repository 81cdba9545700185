#ifndef DECISION_MAKING_BEHAVIOR_NAVIGATETOSTATICPOSITION_H
#define DECISION_MAKING_BEHAVIOR_NAVIGATETOSTATICPOSITION_H

#include "decision_making/behavior/Behavior.h"
#include "decision_making/positioning/DelaunayPositioning.h"
#include "korvane_lib/math/Pose2D.h"

namespace decision_making {
namespace behavior {

/**
 * Walks to the place that the agreed role-assignment vector gives the agent:
 * its place in the default formation at the current ball position, or a point
 * 1.5 m goal-side of the opponent it marks.
 */
class NavigateToStaticPosition : public Behavior {
public:
    /** How far (m) goal-side of a marked opponent the agent stands. */
    static constexpr double MARKING_DISTANCE = 1.5;

    explicit NavigateToStaticPosition(BehaviorFactory* factory);
    ~NavigateToStaticPosition() override;

    void behave(modeling::Modeling& modeling) override;

    /** The agent's formation place for the current play mode (heading 0). */
    korvane_lib::math::Pose2D getStrategicPosition(modeling::Modeling& modeling);

    /** The point the agent walks to in this cycle. */
    korvane_lib::math::Vector2<double> computeGoalPoint(modeling::Modeling& modeling);

private:
    positioning::DelaunayPositioning positioning;
};

} // namespace behavior
} // namespace decision_making

#endif
