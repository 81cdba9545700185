#ifndef DECISION_MAKING_BEHAVIOR_CIRCLEBALL_H
#define DECISION_MAKING_BEHAVIOR_CIRCLEBALL_H

#include "decision_making/behavior/Behavior.h"
#include "decision_making/behavior/NavigationHelper.h"
#include "korvane_lib/math/Pose2D.h"
#include "korvane_lib/math/Vector2.h"

namespace decision_making {
namespace behavior {

/**
 * Walks around the ball at a short distance, turning to face it, until the
 * agent stands behind it on the line of the dribble direction. The step
 * toward the circle and around it is made in the field and turned into the
 * agent's frame, so the agent steps while it turns, whichever way it faces;
 * the alignment limit is kept in the interface but no longer holds the step
 * back. Far round from the aimed point the agent keeps a clearance beyond
 * the radius and closes in to the radius as it comes round.
 */
class CircleBall : public Behavior {
public:
    /** radius (m), alignment limit (degrees) within which the agent moves, radial tolerance (m). */
    CircleBall(BehaviorFactory* factory, double circleRadius, double alignmentLimit, double radialTolerance);
    ~CircleBall() override;

    void behave(modeling::Modeling& modeling) override;

    /** The direction (field frame) in which the ball is to go. */
    void setDribbleDirection(double direction);
    double getDribbleDirection() const { return dribbleDirection; }

    /** The pose behind the ball on the dribble line, facing along it. */
    korvane_lib::math::Pose2D getCircleBallPose(korvane_lib::math::Vector2<double> ball);

    void setCircleRadius(double radius);
    double getCircleRadius() const { return circleRadius; }

private:
    NavigationHelper navigationHelper;
    double dribbleDirection;
    double alignmentLimit;
    double radialTolerance;
    double circleRadius;
};

} // namespace behavior
} // namespace decision_making

#endif
