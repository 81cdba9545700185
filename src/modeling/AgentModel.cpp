#include "modeling/AgentModel.h"

#include <cmath>

#include "perception/AgentPerception.h"

namespace modeling {

using korvane_lib::math::Pose3D;
using korvane_lib::math::RotationMatrix;
using korvane_lib::math::Vector3;

AgentModel::AgentModel() : AgentModel(-1) {}

AgentModel::AgentModel(int agentNumber)
    : filteredTorsoAcceleration(), footContactThreshold(2.0), filterGain(0.1), agentPerception(nullptr),
      bodyModel(), centerOfMass(), zeroMomentPoint(), torsoRotation(), fromCameraToRoot(),
      agentNumber(agentNumber), noReading(), down(false) {}

void AgentModel::update(perception::AgentPerception& perception) {
    agentPerception = &perception;
    bodyModel.update(perception.getNaoJoints());

    // Support sole: a foot pressing on the ground (the left one first);
    // with neither, the sole lying lower in the torso frame.
    Pose3D support;
    if (perception.getLeftFootForceResistanceData().getForce().z > footContactThreshold) {
        support = bodyModel.getLeftLegEndEffectorTransform();
    } else if (perception.getRightFootForceResistanceData().getForce().z > footContactThreshold) {
        support = bodyModel.getRightLegEndEffectorTransform();
    } else {
        const Pose3D left = bodyModel.getLeftLegEndEffectorTransform();
        const Pose3D right = bodyModel.getRightLegEndEffectorTransform();
        support = std::fabs(left.translation.z) > std::fabs(right.translation.z) ? left : right;
    }

    // Torso seen from the sole; only the torso's height above the sole's
    // plane is kept of the translation, so the root lies right below it.
    RotationMatrix rotation = support.rotation.transpose();
    const double height = -(rotation * support.translation).z;

    // The root frame follows the torso's heading, not the foot's.
    const double yaw = rotation.getZAngle();
    if (!std::isnan(yaw)) {
        rotation.rotateZ(-yaw);
    }

    const Pose3D& head = bodyModel.getTransformAtCenter(HEAD);
    fromCameraToRoot.rotation = rotation * head.rotation;
    fromCameraToRoot.translation = rotation * head.translation + Vector3<double>(0, 0, height);

    filteredTorsoAcceleration =
        filteredTorsoAcceleration * (1.0 - filterGain) + perception.getTorsoAcceleration() * filterGain;

    centerOfMass = bodyModel.computeCenterOfMass();

    if (isLying()) {
        down = true;
    } else if (isUpright()) {
        down = false;
    }
}

// Lying: the torso tilted far from the vertical, or upside down. During a
// free fall the reading is near zero and decides nothing.
bool AgentModel::isLying() const {
    const Vector3<double>& a = filteredTorsoAcceleration;
    const double horizontal = std::hypot(a.x, a.y);
    return horizontal > FALL_THRESHOLD || (a.z < 0.0 && std::hypot(horizontal, a.z) > FALL_THRESHOLD);
}

bool AgentModel::isUpright() const {
    const Vector3<double>& a = filteredTorsoAcceleration;
    return a.z > UPRIGHT_VERTICAL && std::hypot(a.x, a.y) < UPRIGHT_HORIZONTAL;
}

bool AgentModel::hasFallen() const { return down || isLying(); }

// The accelerometer's y axis points forward, x to the right: lying on the
// front reads the up direction along -y.
bool AgentModel::hasFallenFront() const {
    const Vector3<double>& a = filteredTorsoAcceleration;
    return hasFallen() && a.y <= 0.0 && std::fabs(a.x) <= -a.y * std::sqrt(3.0);
}

bool AgentModel::hasFallenBack() const {
    const Vector3<double>& a = filteredTorsoAcceleration;
    return hasFallen() && a.y > 0.0 && std::fabs(a.x) <= a.y * std::sqrt(3.0);
}

bool AgentModel::hasFallenSide() const { return hasFallen() && !hasFallenFront() && !hasFallenBack(); }

Pose3D& AgentModel::getFromCameraToRootTransform() { return fromCameraToRoot; }

perception::AgentPerception* AgentModel::getAgentPerception() { return agentPerception; }

int& AgentModel::getAgentNumber() { return agentNumber; }

// Before the first update there is no record: the readers answer a zero
// reading rather than following a null pointer.

Vector3<double>& AgentModel::getTorsoAngularVelocity() {
    if (agentPerception == nullptr) {
        noReading = Vector3<double>();
        return noReading;
    }
    return agentPerception->getTorsoAngularVelocities();
}

Vector3<double> AgentModel::getTorsoAcceleration() {
    return agentPerception == nullptr ? Vector3<double>() : agentPerception->getTorsoAcceleration();
}

bool AgentModel::leftFootTouchsGround() {
    return agentPerception != nullptr &&
           agentPerception->getLeftFootForceResistanceData().getForce().z > footContactThreshold;
}

bool AgentModel::rightFootTouchsGround() {
    return agentPerception != nullptr &&
           agentPerception->getRightFootForceResistanceData().getForce().z > footContactThreshold;
}

Vector3<double>& AgentModel::getCenterOfMass() { return centerOfMass; }

Vector3<double>& AgentModel::getFilteredTorsoAcceleration() { return filteredTorsoAcceleration; }

RotationMatrix& AgentModel::getTorsoRotation() { return torsoRotation; }

Vector3<double>& AgentModel::getZeroMomentPoint() { return zeroMomentPoint; }

BodyModel& AgentModel::getBodyModel() { return bodyModel; }

} // namespace modeling
