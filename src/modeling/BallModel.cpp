#include "modeling/BallModel.h"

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

    TrackedObjectEstimate::store(ball, tracker, selfPose);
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
