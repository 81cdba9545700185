#include "modeling/BallModel.h"

#include <cmath>

#include "modeling/TrackedObjectEstimate.h"
#include "perception/VisibleBall.h"

namespace modeling {

using korvane_lib::math::Pose2D;

BallModel::BallModel() : tracker(), lastUpdateTime(0.0), trackerStep(0.02), ball() {}

void BallModel::update(double time, perception::VisibleBall* seen, Pose2D& odometry, Pose2D& selfPose) {
    if (seen != nullptr) {
        tracker.update(trackerStep, odometry, seen, selfPose);
        ball.setLastSeenTime(time);
    } else {
        tracker.update(trackerStep, odometry);
    }

    if (tracker.hasLostBall()) {
        keepLastPlace(selfPose);
    } else {
        TrackedObjectEstimate::store(ball, tracker, selfPose);
    }
    ball.setRelevant(!tracker.hasLostBall());
    lastUpdateTime = time;
}

void BallModel::update(double time, representations::HearData heard, std::string /*teamName*/,
                       Pose2D& /*odometry*/, Pose2D& selfPose) {
    if (heard.isFromSelf() || heard.getMessage().empty() || heard.isFallen()) {
        return;
    }
    // The place relative to the agent moves with the heard one, so that what
    // is read of the ball in this cycle tells of one place.
    placeAtRest(Pose2D(0.0, heard.getHeardBallXPosition(), heard.getHeardBallYPosition()), selfPose);
    ball.setRelevant(true);
    ball.setLastHeardTime(time);
    lastUpdateTime = time;
}

void BallModel::keepLastPlace(const Pose2D& selfPose) {
    // A lost tracker holds no estimate (its zero would put the ball at the
    // agent's feet): the ball stays where it was last seen or heard, at rest,
    // and its local place follows the agent.
    placeAtRest(ball.getPosition(), selfPose);
}

void BallModel::placeAtRest(const Pose2D& position, const Pose2D& selfPose) {
    const double dx = position.translation.x - selfPose.translation.x;
    const double dy = position.translation.y - selfPose.translation.y;
    const double c = std::cos(selfPose.psi);
    const double s = std::sin(selfPose.psi);
    ball.setPosition(position);
    ball.setLocalPosition(Pose2D(0.0, dx * c + dy * s, -dx * s + dy * c));
    ball.setVelocity(Pose2D());
    ball.setLocalVelocity(Pose2D());
}

representations::Ball& BallModel::getObject() { return ball; }

} // namespace modeling
