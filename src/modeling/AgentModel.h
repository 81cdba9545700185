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

    /**
     * Fall tests on the filtered torso acceleration (the accelerometer reads
     * the torso's up direction, 9.81 m/s^2 long, while at rest). A fall
     * begins when the torso tilts more than about 41 degrees from the
     * vertical in any direction, or turns upside down, and lasts until the
     * torso is upright again (within about 25 degrees): a robot that is
     * getting up or kneeling still counts as fallen.
     */
    bool hasFallen() const;
    // While fallen, exactly one of these holds: the way the torso is tilted
    // (front: the chest toward the ground, within 60 degrees).
    bool hasFallenFront() const;
    bool hasFallenBack() const;
    bool hasFallenSide() const;
    /** Lying now (tilted past the fall threshold), not just not yet upright. */
    bool isLying() const;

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
    static constexpr double FALL_THRESHOLD = 6.5; // m/s^2, horizontal part of the filtered acceleration
    static constexpr double UPRIGHT_VERTICAL = 8.5;   // m/s^2: up again above this vertical part ...
    static constexpr double UPRIGHT_HORIZONTAL = 4.0; // ... and below this horizontal part

    bool isUpright() const;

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
    bool down; // a fall was seen and the torso has not been upright since
};

} // namespace modeling

#endif
