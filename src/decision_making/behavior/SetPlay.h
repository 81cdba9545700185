#ifndef DECISION_MAKING_BEHAVIOR_SETPLAY_H
#define DECISION_MAKING_BEHAVIOR_SETPLAY_H

#include <memory>

#include "decision_making/behavior/Behavior.h"
#include "korvane_lib/math/Pose2D.h"
#include "korvane_lib/math/Vector2.h"

namespace decision_making {
namespace behavior {

/**
 * What an outfield player does while the game stands still (every play mode
 * but play on). As the factory's dispatcher, behave() runs the set play of
 * the current team-relative play mode and takes over its request: the beam
 * pose before the kick-off and after a goal, a movement request otherwise.
 * At most one of the two requests is non-empty.
 *
 * It is also the base of the set plays, which use its helpers: walk to the
 * formation place, to the barrier point between ball and own goal, to the
 * receiver point ahead of the ball, or kick the ball toward a point.
 */
class SetPlay : public Behavior {
public:
    /** Distance (m) of the barrier point from the ball toward the own goal. */
    static constexpr double BARRIER_DISTANCE = 2.3;
    /** Distance (m) of the receiver point from the ball toward the opponent goal. */
    static constexpr double RECEIVER_DISTANCE = 2.0;

    SetPlay();
    explicit SetPlay(BehaviorFactory* factory);
    ~SetPlay() override;

    void behave(modeling::Modeling& modeling) override;

    /** The beam pose of the last behave(); empty when the set play gave none. */
    std::shared_ptr<korvane_lib::math::Pose2D> getBeamRequest();

    void goToDelaunayPositioning(modeling::Modeling& modeling);
    void goToBarrierPositioning(modeling::Modeling& modeling);
    void goToReceiverPositioning(modeling::Modeling& modeling);
    /** The receiver point, facing the opponent goal. */
    korvane_lib::math::Pose2D calculateReceiverPositioning(modeling::Modeling& modeling);
    /** The barrier point, facing the ball. */
    korvane_lib::math::Pose2D calculateBarrierPositioning(modeling::Modeling& modeling);
    void goToTheirKickOffPositioning(modeling::Modeling& modeling);
    /**
     * The formation place, moved where the server lets the agent stand at a
     * kick-off: in the own half, and at the opponents' kick-off also outside
     * the centre circle. The server puts a robot that stands elsewhere back
     * there, in mid-step and every cycle it walks on (a fall risk, and two
     * robots moved onto one line run into each other).
     */
    void goToKickOffPlace(modeling::Modeling& modeling, bool ownKickOff);
    /** A place (field frame) moved into the area allowed at a kick-off, see goToKickOffPlace. */
    static korvane_lib::math::Vector2<double> kickOffPlace(korvane_lib::math::Vector2<double> place, bool ownKickOff);

    /**
     * The farthest forward (m) a torso may stand at a kick-off. A walking
     * body reaches about 0.35 m around its torso, and the agent's idea of
     * where it stands may be 0.3 m off (more just after a beam).
     */
    static constexpr double KICK_OFF_MAX_X = -1.0;
    /** The nearest (m) to the centre a torso may stand at the opponents' kick-off (circle radius 2 m). */
    static constexpr double KICK_OFF_CIRCLE_CLEARANCE = 3.0;

protected:
    /**
     * The restart of an opponent: the player closest to the ball stands
     * between it and the own goal, the others walk to their places.
     */
    void blockOrKeepPlace(modeling::Modeling& modeling);
    /**
     * An own restart: the player closest to the ball kicks it toward the
     * point (field frame), the others walk to their places.
     */
    void kickOrKeepPlace(modeling::Modeling& modeling, korvane_lib::math::Vector2<double> target);
    /** Approach the ball and kick it toward the point (field frame). */

    std::shared_ptr<korvane_lib::math::Pose2D> beamRequest;
    int playMode;
    int playSide;
};

} // namespace behavior
} // namespace decision_making

#endif
