#ifndef DECISION_MAKING_DECISIONMAKINGIMPL_H
#define DECISION_MAKING_DECISIONMAKINGIMPL_H

#include <memory>
#include <string>

#include "decision_making/DecisionMaking.h"
#include "decision_making/RoleStrategy.h"
#include "decision_making/behavior/Say.h"
#include "decision_making/positioning/role_assignment/MarkingSystem.h"

namespace modeling {
class Modeling;
}

namespace decision_making {

/**
 * Chooses what the agent does each cycle: stands up when it lies on the
 * ground (and tells the team it is down, in its speaking cycle); otherwise assigns the team's roles when all ten team-mates are
 * known, runs the agent's role and keeps its four requests for motion
 * control and the action stage.
 *
 * Construction reads the formation files (for the marking system) and throws
 * when one is missing or broken. Copies share the role strategy and the
 * requests.
 */
class DecisionMakingImpl : public DecisionMaking {
public:
    static constexpr int TEAMMATES = 10;

    DecisionMakingImpl();

    /**
     * Reads the files that decision making's behaviours use (the formations
     * and the head-control table) and keeps them for the process, so that no
     * game cycle reads a file; the agent calls it at start-up, before it
     * connects. Throws what reading a file throws.
     */
    static void readFiles();
    explicit DecisionMakingImpl(std::shared_ptr<RoleStrategy> roleStrategy);
    DecisionMakingImpl(const DecisionMakingImpl&) = default;
    DecisionMakingImpl& operator=(const DecisionMakingImpl&) = default;
    ~DecisionMakingImpl() override = default;

    // Run once per cycle after modeling and before motion control.
    void decide(modeling::Modeling& modeling);
    /**
     * True while the agent is down (lying, or not yet upright after a fall);
     * it then asks for a get-up motion and keeps asking for it, which motion
     * control plays to its end before it takes the next request. A motion
     * that has not brought the robot up (or over) within one attempt window
     * is followed by another: a robot on its side alternates the roll off
     * its side (onto the front) with the stand-up its tilt leans toward, a robot that is down
     * but no longer lying (crouched, kneeling) alternates the standing pose
     * with the stand-up of its tilt, so that no motion repeats for ever.
     */
    bool decideFall(modeling::Modeling& modeling);

    /**
     * Seconds of server time one get-up motion is given before another is
     * tried. The windows follow one another from the fall on, whatever the
     * robot passes through meanwhile (rising for a moment and dropping back
     * does not start a window again).
     */
    static constexpr double GET_UP_ATTEMPT_TIME = 4.0;
    /**
     * A robot lying on a side while its torso still turns faster than
     * RESTING_TURN_RATE (rad/s) braces (arms along the body, legs straight)
     * instead of rolling off the side, for at most SIDE_REST_WAIT seconds
     * from the fall.
     */
    static constexpr double RESTING_TURN_RATE = 1.0;
    static constexpr double SIDE_REST_WAIT = 1.0;

    std::shared_ptr<std::string> getSayMessage() override;
    std::shared_ptr<control::LookRequest> getLookRequest() override;
    std::shared_ptr<control::MovementRequest> getMovementRequest() override;
    std::shared_ptr<korvane_lib::math::Pose2D> getBeamRequest() override;

private:
    positioning::role_assignment::MarkingSystem markingSystem;
    std::shared_ptr<RoleStrategy> roleStrategy;
    std::shared_ptr<control::MovementRequest> movementRequest;
    std::shared_ptr<korvane_lib::math::Pose2D> beamRequest;
    std::shared_ptr<control::LookRequest> lookRequest;
    std::shared_ptr<std::string> sayMessage;
    // The fall being recovered from: whether one is, since when the current
    // attempt window runs, and how many windows have passed.
    bool gettingUp = false;
    double getUpSince = 0.0;
    double fallenSince = 0.0;
    int getUpRound = 0;
    // Speaks for the agent while it is down (no role runs then): team-mates
    // hear that it has fallen and stop counting on it.
    behavior::Say fallenSay;
};

} // namespace decision_making

#endif
