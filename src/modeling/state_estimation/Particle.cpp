#include "modeling/state_estimation/Particle.h"

#include <cmath>

namespace modeling {
namespace state_estimation {

using korvane_lib::math::Pose2D;

// The filter sets every weight before reading one; 0 only keeps copies of a
// fresh particle well defined.
Particle::Particle() : pose(), weight(0.0), cosHeading(1.0), sinHeading(0.0) {}

Particle::Particle(const Pose2D& pose) : pose(), weight(0.0), cosHeading(1.0), sinHeading(0.0) { setPose(pose); }

Particle::~Particle() = default;

const Pose2D& Particle::getPose() const { return pose; }

double Particle::getWeight() const { return weight; }

void Particle::setPose(const Pose2D& newPose) {
    pose = newPose;
    updateHeadingCosSin();
}

void Particle::updateHeadingCosSin() {
    cosHeading = std::cos(pose.psi);
    sinHeading = std::sin(pose.psi);
}

void Particle::setWeight(double newWeight) { weight = newWeight; }

void Particle::headingCosSin(double& c, double& s) const {
    c = cosHeading;
    s = sinHeading;
}

}  // namespace state_estimation
}  // namespace modeling
