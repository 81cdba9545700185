/*
 * Turns joint angle errors into speed commands, one controller per hinge joint. The constructor
 * fixes the gain and the limits, and each update() overwrites the commands that getCommands()
 * hands out by reference.
 */
#include "control/JointsController.h"

#include <cmath>

#include "representations/KorvaneConstants.h"
#include "representations/RobotType.h"
#include "representations/RobotTypeProfile.h"

namespace control {

using representations::KorvaneConstants;
using representations::NaoJoints;

namespace {

// A profile speed that is not a positive number (a type outside the profile
// table) falls back to the common limit, so the foot joints never freeze.
double validSpeed(double speed) {
    // NaN and zero fail the first test; the second one catches infinity.
    return speed > 0.0 && std::isfinite(speed) ? speed : KorvaneConstants::DEFAULT_JOINT_MAX_SPEED;
}

} // namespace

JointsController::JointsController(int robotType, double gain)
    : commands(), controllers(NaoJoints::NUM_HINGE_JOINTS),
      maxSpeeds(NaoJoints::NUM_HINGE_JOINTS, KorvaneConstants::DEFAULT_JOINT_MAX_SPEED) {
    // Only the four foot joints take their limits from the body type's profile; the others keep
    // the common one. The limits must be final before the loop below copies them into the
    // controllers.
    const representations::RobotTypeProfile profile = representations::RobotTypeProfile::getRobotTypeProfile(
        static_cast<representations::RobotType::ROBOT_TYPE>(robotType));
    const double footPitch = validSpeed(profile.getFootPitchMaxSpeed());
    const double footRoll = validSpeed(profile.getFootRollMaxSpeed());
    maxSpeeds[NaoJoints::LEFT_FOOT_PITCH] = maxSpeeds[NaoJoints::RIGHT_FOOT_PITCH] = footPitch;
    maxSpeeds[NaoJoints::LEFT_FOOT_ROLL] = maxSpeeds[NaoJoints::RIGHT_FOOT_ROLL] = footRoll;
    for (int i = 0; i < NaoJoints::NUM_HINGE_JOINTS; ++i)
        controllers[i].setParams(gain, maxSpeeds[i]);
}

JointsController::~JointsController() = default;

void JointsController::update(NaoJoints& targets, NaoJoints& measured) {
    for (int i = 0; i < NaoJoints::NUM_HINGE_JOINTS; ++i) {
        const auto joint = static_cast<NaoJoints::HINGE_JOINTS>(i);
        // With gain 10, a target of 0.5 and a measured 0.3 ask for 2 rad/s, cut to the joint's
        // limit if that is lower.
        const double error = targets.getValue(joint) - measured.getValue(joint);
        commands.setValue(joint, std::isfinite(error) ? controllers[i].update(error) : 0.0);
    }
}

NaoJoints& JointsController::getCommands() {
    return commands;
}

double JointsController::getMaxSpeed(int joint) const {
    // An index outside the hinge joints yields 0.0 instead of reading past the vector.
    return joint >= 0 && joint < NaoJoints::NUM_HINGE_JOINTS ? maxSpeeds[joint] : 0.0;
}

} // namespace control
