#ifndef MODELING_AGENTMODEL_H
#define MODELING_AGENTMODEL_H

#include "korvane_lib/math/Pose3D.h"
#include "korvane_lib/math/RotationMatrix.h"
#include "korvane_lib/math/Vector3.h"
#include "modeling/BodyModel.h"

namespace perception {
class AgentPerception;
}

namespace modeling {

/**
 * The agent's picture of its own body: support foot, the transform from the
 * camera (head centre) into the root frame, the filtered torso acceleration
 * with the fall tests, and the centre of mass.
 *
 * The root frame lies on the support sole's plane, directly below the
 * torso's centre, z along the sole's normal, x along the torso's heading.
 */
class AgentModel {
public:
    AgentModel();
    explicit AgentModel(int agentNumber);
    virtual ~AgentModel() = default;

    /** Once per cycle, before the world model. Keeps a pointer to the record. */
    void update(perception::AgentPerception& perception);

    bool hasFallen() const;
    bool hasFallenFront() const;
    bool hasFallenBack() const;
    bool hasFallenSide() const;

    korvane_lib::math::Pose3D& getFromCameraToRootTransform();
    /** The record of the last update; null before the first. */
    perception::AgentPerception* getAgentPerception();
    int& getAgentNumber();

    // Percept readers: valid only after the first update.
    korvane_lib::math::Vector3<double>& getTorsoAngularVelocity();
    korvane_lib::math::Vector3<double> getTorsoAcceleration();
    bool leftFootTouchsGround();
    bool rightFootTouchsGround();

    korvane_lib::math::Vector3<double>& getCenterOfMass();
    korvane_lib::math::Vector3<double>& getFilteredTorsoAcceleration();
    korvane_lib::math::RotationMatrix& getTorsoRotation();
    korvane_lib::math::Vector3<double>& getZeroMomentPoint();
    BodyModel& getBodyModel();

private:
    static constexpr double FALL_THRESHOLD = 6.5; // m/s^2, on the filtered acceleration

    korvane_lib::math::Vector3<double> filteredTorsoAcceleration;
    double footContactThreshold; // N, vertical force of a foot on the ground
    double filterGain;
    perception::AgentPerception* agentPerception;
    BodyModel bodyModel;
    korvane_lib::math::Vector3<double> centerOfMass;
    korvane_lib::math::Vector3<double> zeroMomentPoint;
    korvane_lib::math::RotationMatrix torsoRotation;
    korvane_lib::math::Pose3D fromCameraToRoot;
    int agentNumber;
    korvane_lib::math::Vector3<double> noReading;
};

} // namespace modeling

#endif
