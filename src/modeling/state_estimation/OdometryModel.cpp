#include "modeling/state_estimation/OdometryModel.h"

#include <cmath>

namespace modeling {
namespace state_estimation {

using korvane_lib::math::MathUtils;
using korvane_lib::math::Pose2D;

OdometryModel::OdometryModel(double xDeviation, double yDeviation, double angleDeviation)
    : xNoise(MathUtils::getNormalRandomGenerator(0.0, xDeviation)),
      yNoise(MathUtils::getNormalRandomGenerator(0.0, yDeviation)),
      angleNoise(MathUtils::getNormalRandomGenerator(0.0, angleDeviation)),
      xGain(0.7),
      yGain(0.9),
      angleGain(0.77) {}

OdometryModel::~OdometryModel() = default;

void OdometryModel::propagate(Particle* particles, int count, const Pose2D& odometry) {
    const double sPsi = angleGain * odometry.psi;
    const double sX = xGain * odometry.translation.x;
    const double sY = yGain * odometry.translation.y;
    for (int i = 0; i < count; ++i) {
        const Pose2D& pose = particles[i].getPose();
        double c;
        double s;
        particles[i].headingCosSin(c, s);
        // The displacement is turned by the heading before this cycle's turn.
        const double x = pose.translation.x + sX * c - sY * s + xNoise();
        const double y = pose.translation.y + sX * s + sY * c + yNoise();
        const double psi = MathUtils::normalizeAngle(pose.psi + sPsi + angleNoise());
        particles[i].movePose(Pose2D(psi, x, y));
    }
    // The new headings' cosines and sines in a pass of their own: the calls
    // are then independent of each other and overlap, where between the
    // draws of the noise each would wait for its heading.
    for (int i = 0; i < count; ++i) {
        particles[i].updateHeadingCosSin();
    }
}

Pose2D OdometryModel::odometryModel(const Pose2D& odometry) const {
    return Pose2D(angleGain * odometry.psi, xGain * odometry.translation.x, yGain * odometry.translation.y);
}

}  // namespace state_estimation
}  // namespace modeling
