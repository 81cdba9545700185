#ifndef PERCEPTION_AGENTPERCEPTION_H
#define PERCEPTION_AGENTPERCEPTION_H

#include <vector>

#include "korvane_lib/math/Vector3.h"
#include "perception/HingeJointPerceptor.h"
#include "perception/Perceptor.h"
#include "perception/VisibleObject.h"
#include "representations/ForceResistanceData.h"
#include "representations/GameState.h"
#include "representations/HearData.h"
#include "representations/NaoJoints.h"

namespace perception {

/**
 * The percept record of the current cycle. What a message does not report
 * keeps its last value, except the joint angles (0 for every joint not
 * reported), the visible objects and the vision update flag, which describe
 * the latest message only.
 */
class AgentPerception {
public:
    AgentPerception();
    virtual ~AgentPerception();

    // The record owns the visible objects: a copy would delete them twice.
    AgentPerception(const AgentPerception&) = delete;
    AgentPerception& operator=(const AgentPerception&) = delete;

    /**
     * Folds the perceptors of one message into the record. The perceptors
     * stay with the factory; the visible objects of a "See" perceptor pass
     * to the record, which deletes them at its next update.
     */
    void update(std::vector<Perceptor*>& perceptors);

    /**
     * Takes the team's side from elsewhere than this record's messages (a
     * message the link dropped as stale) while the side is not yet known;
     * a side already known, or a value other than left or right, changes
     * nothing.
     */
    void takePlaySideIfUnknown(int side);

    int getUniformNumber() const;
    double getGlobalTime() const;
    representations::GameState getGameState() const;
    int getPlaySide() const;
    int getPlayMode() const;
    representations::NaoJoints& getNaoJoints();
    double getTemperature() const;
    double getBatteryPercentage() const;
    korvane_lib::math::Vector3<double>& getTorsoAcceleration();
    korvane_lib::math::Vector3<double>& getTorsoAngularVelocities();
    /**
     * The toe joints (body type 4), left then right: true when the latest
     * message reported both, with their angles (rad) in left and right.
     */
    bool getToeAngles(double& left, double& right) const;
    representations::ForceResistanceData& getLeftFootForceResistanceData();
    representations::ForceResistanceData& getRightFootForceResistanceData();
    /** The team message heard last; valid until the next update. */
    const representations::HearData& getHearData() const;
    /** Valid until the next update. */
    std::vector<VisibleObject*>& getVisibleObjects();
    bool receivedVisionUpdate() const;

private:
    void deleteVisibleObjects();

    int uniformNumber;
    representations::GameState gameState;
    int playSide;
    int playMode;
    bool visionUpdate;
    representations::NaoJoints naoJoints;
    double temperature;
    double globalTime;
    korvane_lib::math::Vector3<double> torsoAngularVelocities;
    korvane_lib::math::Vector3<double> torsoAcceleration;
    std::vector<VisibleObject*> visibleObjects;
    representations::ForceResistanceData leftFootForceResistanceData;
    representations::ForceResistanceData rightFootForceResistanceData;
    representations::HearData hearData;
    double batteryPercentage;

    // Copies of the hinge-joint percepts of the latest update, from which
    // the joint angles are filled; a member only so that its storage is
    // reused from one message to the next.
    std::vector<HingeJointPerceptor> hingeJoints;
    // The toe joints of the latest message: angles, and which were reported.
    double toeAngles[2] = {0.0, 0.0};
    bool toeReported[2] = {false, false};
};

} // namespace perception

#endif
