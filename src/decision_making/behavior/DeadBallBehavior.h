#ifndef DECISION_MAKING_BEHAVIOR_DEADBALLBEHAVIOR_H
#define DECISION_MAKING_BEHAVIOR_DEADBALLBEHAVIOR_H

#include <memory>

#include "decision_making/behavior/Behavior.h"
#include "decision_making/positioning/DelaunayPositioning.h"
#include "korvane_lib/math/Pose2D.h"
#include "korvane_lib/math/Vector2.h"

namespace decision_making {
namespace behavior {

/**
 * A routine for every play mode but play on: beam before the kick-off and
 * after goals, take own restarts with the player closest to the ball, block
 * opponent restarts between ball and own goal, and otherwise keep the
 * formation place, held back behind the centre line at kick-offs. No role
 * runs it.
 */
class DeadBallBehavior : public Behavior {
public:
    /** Distance (m) of the barrier point from the ball toward the own goal. */
    static constexpr double BARRIER_DISTANCE = 2.0;

    DeadBallBehavior();
    explicit DeadBallBehavior(BehaviorFactory* factory);
    ~DeadBallBehavior() override;

    void behave(modeling::Modeling& modeling) override;

    void goToDelaunayPositioning(modeling::Modeling& modeling);
    /** The formation place with x held below v - 2.3 (agents 6 to 8) or v - 1.5 (agents 9 to 11). */
    void goToDelaunayPositioningSaturatedInX(modeling::Modeling& modeling, double v);
    void goToBarrierPositioning(modeling::Modeling& modeling);
    void goToDefensePositioning(modeling::Modeling& modeling);
    void goToTheirKickOffPositioning(modeling::Modeling& modeling);

private:

    std::shared_ptr<korvane_lib::math::Pose2D> beamRequest;
    int playMode;
    int playSide;
    positioning::DelaunayPositioning delaunayPositioning;
};

} // namespace behavior
} // namespace decision_making

#endif
