#include "modeling/BallModel.h"

#include <cmath>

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

    const Pose2D local = tracker.getPosition();
    const Pose2D localVelocity = tracker.getVelocity();
    const double c = std::cos(selfPose.psi);
    const double s = std::sin(selfPose.psi);
    const double lx = local.translation.x;
    const double ly = local.translation.y;
    const double vx = localVelocity.translation.x;
    const double vy = localVelocity.translation.y;
    ball.setLocalPosition(Pose2D(0.0, lx, ly));
    ball.setLocalVelocity(Pose2D(0.0, vx, vy));
    ball.setPosition(Pose2D(selfPose.psi, selfPose.translation.x + lx * c - ly * s,
                            selfPose.translation.y + lx * s + ly * c));
    ball.setVelocity(Pose2D(0.0, vx * c - vy * s, vx * s + vy * c));
    ball.setRelevant(!tracker.hasLostBall());
    lastUpdateTime = time;
}

void BallModel::update(double time, representations::HearData heard, std::string /*teamName*/,
                       Pose2D& /*odometry*/, Pose2D& /*selfPose*/) {
    if (heard.isFromSelf() || heard.getMessage().empty() || heard.isFallen()) {
        return;
    }
    ball.setPosition(Pose2D(0.0, heard.getHeardBallXPosition(), heard.getHeardBallYPosition()));
    ball.setRelevant(true);
    ball.setLastHeardTime(time);
    lastUpdateTime = time;
}

representations::Ball& BallModel::getObject() { return ball; }

} // namespace modeling
