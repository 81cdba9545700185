#ifndef MODELING_BALLMODEL_H
#define MODELING_BALLMODEL_H

#include <string>

#include "korvane_lib/math/Pose2D.h"
#include "modeling/state_estimation/BallTracker.h"
#include "representations/Ball.h"
#include "representations/HearData.h"

namespace perception {
class VisibleBall;
}

namespace modeling {

/**
 * The ball in the field frame: tracked from sight in the agent's frame and
 * made global with the agent's pose, or taken from a team-mate's report.
 * While the tracker has lost the ball, the ball stays where it was last seen
 * or heard (not relevant unless heard).
 */
class BallModel {
public:
    BallModel();
    virtual ~BallModel() = default;

    /** Tracking cycle; ball is null when none was seen. */
    void update(double time, perception::VisibleBall* ball, korvane_lib::math::Pose2D& odometry,
                korvane_lib::math::Pose2D& selfPose);
    /**
     * A team-mate's report of the ball, ignored when it is the agent's own
     * echo, empty, or from a sender lying on the ground. The caller has
     * checked the team; name and odometry are not used. The ball is taken
     * at rest at the heard place, and its place relative to the agent is
     * that place seen from the agent's pose.
     */
    void update(double time, representations::HearData heard, std::string teamName,
                korvane_lib::math::Pose2D& odometry, korvane_lib::math::Pose2D& selfPose);

    representations::Ball& getObject();

private:
    void keepLastPlace(const korvane_lib::math::Pose2D& selfPose);
    /** The ball at rest at the field position, its local place seen from the pose. */
    void placeAtRest(const korvane_lib::math::Pose2D& position, const korvane_lib::math::Pose2D& selfPose);

    state_estimation::BallTracker tracker;
    double lastUpdateTime;
    double trackerStep;
    representations::Ball ball;
};

} // namespace modeling

#endif
