/*
 * Turns the uniform number and play mode into a start pose through a fixed table. behave() looks
 * the pose up and keeps it for getBeamRequest(); the inherited movement request stays empty. The
 * factory is not used, so the behaviour also works when built without one.
 */
#include "decision_making/behavior/BeamBehavior.h"

#include "modeling/AgentModel.h"
#include "modeling/Modeling.h"
#include "modeling/WorldModel.h"

namespace decision_making {
namespace behavior {

using korvane_lib::math::Pose2D;

namespace {
// Team-relative play mode after a goal by the own team: the opponent kicks off.
constexpr int GOAL_BY_OWN_TEAM = 13;
} // namespace

BeamBehavior::BeamBehavior() : Behavior(), beamRequest() {}

BeamBehavior::BeamBehavior(BehaviorFactory* factory) : Behavior(factory), beamRequest() {}

BeamBehavior::~BeamBehavior() = default;

// Arguments of Pose2D are heading, x, y, so number 7 stands at x -9.2, y -2.2.
Pose2D BeamBehavior::beamPosition(int agentNumber, int playMode) {
    switch (agentNumber) {
    case 1:
        return Pose2D(0.0, -14.9, 0.0);
    case 2:
        // Written as -0 by the beam command.
        return Pose2D(0.0, -14.0, -0.0);
    case 3:
        return Pose2D(0.0, -13.0, 0.0);
    case 4:
        return Pose2D(0.0, -11.0, -2.0);
    case 5:
        return Pose2D(0.0, -11.0, 2.0);
    case 6:
        return Pose2D(0.0, -10.0, 0.0);
    case 7:
        return Pose2D(0.0, -9.2, -2.2);
    case 8:
        return Pose2D(0.0, -8.5, 2.0);
    case 9:
        return Pose2D(0.0, -5.0, 9.0);
    case 10:
        // The only entry that depends on the play mode: x is -2.5 in mode 13 and -0.5 in the
        // others.
        return Pose2D(0.0, playMode == GOAL_BY_OWN_TEAM ? -2.5 : -0.5, 0.0);
    case 11:
        return Pose2D(0.0, -2.0, -9.0);
    default:
        return Pose2D(0.0, 0.0, 0.0);
    }
}

void BeamBehavior::behave(modeling::Modeling& modeling) {
    // A new pose object each time, so a pointer handed out earlier keeps its old values.
    beamRequest = std::make_shared<Pose2D>(
        beamPosition(modeling.getAgentModel().getAgentNumber(), modeling.getWorldModel().getPlayMode()));
}

std::shared_ptr<Pose2D> BeamBehavior::getBeamRequest() {
    return beamRequest;
}

} // namespace behavior
} // namespace decision_making
