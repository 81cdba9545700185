/*
 * Folds the perceptors of one message into the agent's current state. Each update dispatches on
 * the type tag and copies the values out, and the getters then serve that state. Visible objects,
 * the vision flag, hinge joints and toe reports are rebuilt at each update, while readings such as
 * the acceleration or the game state keep their last value when no perceptor brings a new one.
 * Visible objects are owned here through raw pointers, so those obtained from getVisibleObjects
 * are dangling after the next update.
 */
#include "perception/AgentPerception.h"

#include "perception/AccelerometerPerceptor.h"
#include "perception/AgentStatePerceptor.h"
#include "perception/ForceResistancePerceptor.h"
#include "perception/GameStatePerceptor.h"
#include "perception/GlobalTimePerceptor.h"
#include "perception/GyroRatePerceptor.h"
#include "perception/HearPerceptor.h"
#include "perception/HingeJointPerceptor.h"
#include "perception/VisionPerceptor.h"
#include "representations/PlaySide.h"

namespace perception {

namespace {

// Heard messages are kept only from the team of this fixed name, whatever
// team name the agent was started with.
const char* const HEARD_TEAM_NAME = "Korvane";

} // namespace

AgentPerception::AgentPerception()
    : uniformNumber(0), gameState(), playSide(representations::PlaySide::UNKNOWN), playMode(0),
      visionUpdate(false), naoJoints(), temperature(0.0), globalTime(0.0),
      torsoAngularVelocities(), torsoAcceleration(), visibleObjects(),
      leftFootForceResistanceData(), rightFootForceResistanceData(), hearData(),
      batteryPercentage(0.0), hingeJoints() {}

AgentPerception::~AgentPerception() {
    deleteVisibleObjects();
}

// The perceptors are read and not deleted. When a list holds two of the same kind, the later one
// overwrites the earlier, except for hinge joints, which accumulate.
void AgentPerception::update(std::vector<Perceptor*>& perceptors) {
    // Runs before the perceptors are looked at, so a message without vision leaves the list empty
    // instead of showing old objects.
    deleteVisibleObjects();
    visionUpdate = false;
    std::size_t hingeJointCount = 0;

    for (Perceptor* perceptor : perceptors) {
        // The tag alone selects the static_cast, which is unchecked: a perceptor must report the
        // type that matches its class.
        switch (perceptor->getPerceptorType()) {
        case Perceptor::ACCELEROMETER:
            torsoAcceleration = static_cast<AccelerometerPerceptor*>(perceptor)->getAcceleration();
            break;
        case Perceptor::AGENT_STATE: {
            const auto* agentState = static_cast<AgentStatePerceptor*>(perceptor);
            batteryPercentage = agentState->getBattery();
            temperature = agentState->getTemperature();
            break;
        }
        case Perceptor::FORCE_RESISTANCE: {
            const auto* frp = static_cast<ForceResistancePerceptor*>(perceptor);
            const std::string sensor = frp->getName();
            // Any other sensor name leaves both feet's data as they were.
            if (sensor == "lf") {
                leftFootForceResistanceData = representations::ForceResistanceData(
                    frp->getOriginCoordinates(), frp->getForce());
            } else if (sensor == "rf") {
                rightFootForceResistanceData = representations::ForceResistanceData(
                    frp->getOriginCoordinates(), frp->getForce());
            }
            break;
        }
        case Perceptor::GAME_STATE: {
            const auto* gs = static_cast<GameStatePerceptor*>(perceptor);
            gameState = representations::GameState(gs->getGameTime(), gs->getScoreLeft(),
                                                   gs->getScoreRight(), gs->getPlayMode());
            // Number and side are taken only from a state marked as the first; later game states
            // leave them alone. The side taken here replaces one set through
            // takePlaySideIfUnknown.
            if (gs->isFirstTime()) {
                uniformNumber = gs->getUniformNumber();
                playSide = gs->getPlaySide();
            }
            break;
        }
        case Perceptor::GLOBAL_TIME:
            globalTime = static_cast<GlobalTimePerceptor*>(perceptor)->getGlobalTime();
            break;
        case Perceptor::GYRO_RATE:
            torsoAngularVelocities =
                static_cast<GyroRatePerceptor*>(perceptor)->getAngularVelocity();
            break;
        case Perceptor::HEAR: {
            const auto* hear = static_cast<HearPerceptor*>(perceptor);
            // A message from another team leaves the last accepted one in place.
            if (hear->getTeam() == HEARD_TEAM_NAME) {
                hearData = representations::HearData(hear->getTeam(), hear->getTime(),
                                                      hear->isFromSelf(), hear->getDirection(),
                                                      hear->getMessage());
            }
            break;
        }
        case Perceptor::VISION:
            // A second "See" in one message replaces the first; its objects
            // are ours already and would be lost otherwise.
            deleteVisibleObjects();
            visionUpdate = true;
            // Only the pointers are copied. Deleting the objects falls to this class from here on,
            // so the perceptor must not delete them too.
            visibleObjects = static_cast<VisionPerceptor*>(perceptor)->getVisibleObjects();
            break;
        case Perceptor::HINGE_JOINT:
            // Copies over those of the previous message where there are
            // some, so that their names' storage is reused.
            if (hingeJointCount < hingeJoints.size()) {
                hingeJoints[hingeJointCount] = *static_cast<HingeJointPerceptor*>(perceptor);
            } else {
                hingeJoints.push_back(*static_cast<HingeJointPerceptor*>(perceptor));
            }
            ++hingeJointCount;
            break;
        default:
            // Touch and universal-joint percepts are decoded and not kept.
            break;
        }
    }
    // Drops joints left over from a longer previous message: with 22 stored and 20 received, slots
    // 0 to 19 were overwritten and 20 and 21 go.
    hingeJoints.erase(hingeJoints.begin() + static_cast<std::ptrdiff_t>(hingeJointCount),
                      hingeJoints.end());
    // Has to follow the trimming, or joints absent from this message would be passed on as well.
    naoJoints.assign(hingeJoints);
    // Old angles stay in toeAngles, but with the flags cleared getToeAngles refuses them until
    // both toes are reported again.
    toeReported[0] = toeReported[1] = false;
    for (const HingeJointPerceptor& joint : hingeJoints) {
        // Index 0 is the left toe and 1 the right; any other result is skipped.
        const int toe = Perceptor::getToeJoint(joint.getName());
        if (toe == 0 || toe == 1) {
            toeAngles[toe] = joint.getAngle();
            toeReported[toe] = true;
        }
    }
}

// Values other than LEFT and RIGHT are ignored, and once a side is known further calls change
// nothing.
void AgentPerception::takePlaySideIfUnknown(int side) {
    if (playSide == representations::PlaySide::UNKNOWN &&
        (side == representations::PlaySide::LEFT || side == representations::PlaySide::RIGHT)) {
        playSide = side;
    }
}

// Both toes or nothing: on false neither output is written.
bool AgentPerception::getToeAngles(double& left, double& right) const {
    if (!toeReported[0] || !toeReported[1]) {
        return false;
    }
    left = toeAngles[0];
    right = toeAngles[1];
    return true;
}

int AgentPerception::getUniformNumber() const {
    return uniformNumber;
}

double AgentPerception::getGlobalTime() const {
    return globalTime;
}

representations::GameState AgentPerception::getGameState() const {
    return gameState;
}

int AgentPerception::getPlaySide() const {
    return playSide;
}

int AgentPerception::getPlayMode() const {
    return playMode;
}

representations::NaoJoints& AgentPerception::getNaoJoints() {
    return naoJoints;
}

double AgentPerception::getTemperature() const {
    return temperature;
}

double AgentPerception::getBatteryPercentage() const {
    return batteryPercentage;
}

korvane_lib::math::Vector3<double>& AgentPerception::getTorsoAcceleration() {
    return torsoAcceleration;
}

korvane_lib::math::Vector3<double>& AgentPerception::getTorsoAngularVelocities() {
    return torsoAngularVelocities;
}

representations::ForceResistanceData& AgentPerception::getLeftFootForceResistanceData() {
    return leftFootForceResistanceData;
}

representations::ForceResistanceData& AgentPerception::getRightFootForceResistanceData() {
    return rightFootForceResistanceData;
}

const representations::HearData& AgentPerception::getHearData() const {
    return hearData;
}

// The list itself, not a copy: a pointer removed from it is no longer deleted here.
std::vector<VisibleObject*>& AgentPerception::getVisibleObjects() {
    return visibleObjects;
}

// Stays true when vision arrived with no objects in it, which an empty list alone cannot tell.
bool AgentPerception::receivedVisionUpdate() const {
    return visionUpdate;
}

// Clearing after the deletes lets this run repeatedly, as update and the destructor do, without
// deleting an object twice.
void AgentPerception::deleteVisibleObjects() {
    for (VisibleObject* object : visibleObjects) {
        delete object;
    }
    visibleObjects.clear();
}

} // namespace perception
