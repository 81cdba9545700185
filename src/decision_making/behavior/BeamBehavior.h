#ifndef DECISION_MAKING_BEHAVIOR_BEAMBEHAVIOR_H
#define DECISION_MAKING_BEHAVIOR_BEAMBEHAVIOR_H

#include <memory>

#include "decision_making/behavior/Behavior.h"
#include "korvane_lib/math/Pose2D.h"

namespace decision_making {
namespace behavior {

/**
 * The start place of the agent, where the server puts the robot before the
 * kick-off and after a goal: a pose with heading 0 (toward the opponent goal)
 * fixed by the uniform number, all in the own half. Number 10, who takes the
 * kick-off, stands at the centre circle, a little farther back after a goal
 * by the own team (when the opponent kicks off).
 */
class BeamBehavior : public Behavior {
public:
    BeamBehavior();
    explicit BeamBehavior(BehaviorFactory* factory);
    ~BeamBehavior() override;

    void behave(modeling::Modeling& modeling) override;

    /** The pose of the last behave(); never empty after the first one. */
    std::shared_ptr<korvane_lib::math::Pose2D> getBeamRequest();

    /** The start place of a uniform number in a team-relative play mode; (0, 0) for numbers outside 1 to 11. */
    static korvane_lib::math::Pose2D beamPosition(int agentNumber, int playMode);

private:
    std::shared_ptr<korvane_lib::math::Pose2D> beamRequest;
};

} // namespace behavior
} // namespace decision_making

#endif
