#include "representations/NaoJoints.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "perception/HingeJointPerceptor.h"

namespace representations {

namespace {

const int JOINT_COUNT = NaoJoints::NUM_HINGE_JOINTS;

// Members in index order; the declaration order of the members differs.
double NaoJoints::* const MEMBERS[JOINT_COUNT] = {
    &NaoJoints::neckYaw,           &NaoJoints::neckPitch,          &NaoJoints::leftShoulderPitch,
    &NaoJoints::leftShoulderYaw,   &NaoJoints::leftArmRoll,        &NaoJoints::leftArmYaw,
    &NaoJoints::leftHipYawPitch,   &NaoJoints::leftHipRoll,        &NaoJoints::leftHipPitch,
    &NaoJoints::leftKneePitch,     &NaoJoints::leftFootPitch,      &NaoJoints::leftFootRoll,
    &NaoJoints::rightShoulderPitch, &NaoJoints::rightShoulderYaw,  &NaoJoints::rightArmRoll,
    &NaoJoints::rightArmYaw,       &NaoJoints::rightHipYawPitch,   &NaoJoints::rightHipRoll,
    &NaoJoints::rightHipPitch,     &NaoJoints::rightKneePitch,     &NaoJoints::rightFootPitch,
    &NaoJoints::rightFootRoll};

// Exactly as printed; note the blank after the right shoulder yaw's colon.
const char* const LABELS[JOINT_COUNT] = {
    "neckYaw:",          "neckPitch:",        "leftShoulderPitch:",  "leftShoulderYaw:",
    "leftArmRoll:",      "leftArmYaw:",       "leftHipYawPitch:",    "leftHipRoll:",
    "leftHipPitch:",     "leftKneePitch:",    "leftFootPitch:",      "leftFootRoll:",
    "rightShoulderPitch:", "rightShoulderYaw: ", "rightArmRoll:",     "rightArmYaw:",
    "rightHipYawPitch:", "rightHipRoll:",     "rightHipPitch:",      "rightKneePitch:",
    "rightFootPitch:",   "rightFootRoll:"};

// Keys of the keyframe files; the hip yaw-pitch keys have a lower-case p.
const char* const KEYFRAME_KEYS[JOINT_COUNT] = {
    "neckYaw",          "neckPitch",        "leftShoulderPitch",  "leftShoulderYaw",
    "leftArmRoll",      "leftArmYaw",       "leftHipYawpitch",    "leftHipRoll",
    "leftHipPitch",     "leftKneePitch",    "leftFootPitch",      "leftFootRoll",
    "rightShoulderPitch", "rightShoulderYaw", "rightArmRoll",     "rightArmYaw",
    "rightHipYawpitch", "rightHipRoll",     "rightHipPitch",      "rightKneePitch",
    "rightFootPitch",   "rightFootRoll"};

// Sign that brings each joint to the convention of the keyframe files. The
// neck is 0, so fixing a set also clears the neck; the right hip yaw-pitch is
// +1 while the left one is -1.
const double DIRECTIONS[JOINT_COUNT] = {0,  0,  -1, 1, 1, 1, -1, 1, -1, -1, -1,
                                        1,  -1, 1,  1, 1, 1, 1,  -1, -1, -1, 1};

// Mirror factor of each left joint (index 2..11) and its right twin (+10).
// Joints that move a limb sideways or twist it (hip yaw-pitch, hip roll, foot
// roll, shoulder yaw) change sign in the mirror, the others keep their value.
// Both directions use the same factor, so a symmetric pose mirrors to itself
// and mirroring twice gives the original set.
const double MIRROR_FACTORS[10] = {1, -1, 1, 1, -1, -1, 1, 1, 1, -1};

const int FIRST_LEFT = NaoJoints::LEFT_SHOULDER_PITCH;
const int FIRST_RIGHT = NaoJoints::RIGHT_SHOULDER_PITCH;

}  // namespace

NaoJoints::NaoJoints() { clear(); }

NaoJoints::NaoJoints(std::vector<double> values) {
    clear();
    for (int i = 0; i < JOINT_COUNT && i < static_cast<int>(values.size()); ++i) {
        at(i) = values[i];
    }
}

NaoJoints::NaoJoints(std::vector<perception::HingeJointPerceptor> hingeJoints) {
    assign(hingeJoints);
}

void NaoJoints::assign(std::vector<perception::HingeJointPerceptor>& hingeJoints) {
    clear();
    for (const perception::HingeJointPerceptor& hingeJoint : hingeJoints) {
        const int index = perception::Perceptor::getHingeJoint(hingeJoint.getName());
        if (index >= 0 && index < JOINT_COUNT) {
            at(index) = hingeJoint.getAngle();
        }
    }
}

void NaoJoints::clear() {
    for (int i = 0; i < JOINT_COUNT; ++i) {
        at(i) = 0.0;
    }
}

double& NaoJoints::at(int index) { return this->*MEMBERS[index]; }

double NaoJoints::at(int index) const { return this->*MEMBERS[index]; }

bool NaoJoints::isJoint(HINGE_JOINTS joint) {
    const int index = static_cast<int>(joint);
    return index >= 0 && index < JOINT_COUNT;
}

NaoJoints NaoJoints::operator+(const NaoJoints& other) const {
    NaoJoints result;
    for (int i = 0; i < JOINT_COUNT; ++i) {
        result.at(i) = at(i) + other.at(i);
    }
    return result;
}

NaoJoints NaoJoints::operator-(const NaoJoints& other) const {
    NaoJoints result;
    for (int i = 0; i < JOINT_COUNT; ++i) {
        result.at(i) = at(i) - other.at(i);
    }
    return result;
}

NaoJoints NaoJoints::operator*(double factor) const {
    NaoJoints result(*this);
    result.scale(factor);
    return result;
}

NaoJoints NaoJoints::operator*(const NaoJoints& other) const {
    NaoJoints result(*this);
    result *= other;
    return result;
}

NaoJoints& NaoJoints::operator*=(const NaoJoints& other) {
    for (int i = 0; i < JOINT_COUNT; ++i) {
        at(i) *= other.at(i);
    }
    return *this;
}

void NaoJoints::scale(double factor) {
    for (int i = 0; i < JOINT_COUNT; ++i) {
        at(i) *= factor;
    }
}

double NaoJoints::lInfiniteNorm() const {
    double norm = 0.0;
    for (int i = FIRST_LEFT; i < JOINT_COUNT; ++i) {
        const double magnitude = std::fabs(at(i));
        if (magnitude > norm) {
            norm = magnitude;
        }
    }
    return norm;
}

double NaoJoints::getValue(HINGE_JOINTS joint) const {
    if (!isJoint(joint)) {
        return 0.0;
    }
    return at(joint);
}

void NaoJoints::setValue(HINGE_JOINTS joint, double value) {
    if (isJoint(joint)) {
        at(joint) = value;
    }
}

NaoJoints NaoJoints::getNaoDirectionsFixing() {
    NaoJoints directions;
    for (int i = 0; i < JOINT_COUNT; ++i) {
        directions.at(i) = DIRECTIONS[i];
    }
    return directions;
}

NaoJoints NaoJoints::getSimetricPositions(NaoJoints joints) {
    NaoJoints mirrored;
    for (int k = 0; k < FIRST_RIGHT - FIRST_LEFT; ++k) {
        const int left = FIRST_LEFT + k;
        const int right = FIRST_RIGHT + k;
        mirrored.at(left) = MIRROR_FACTORS[k] * joints.at(right);
        mirrored.at(right) = MIRROR_FACTORS[k] * joints.at(left);
    }
    return mirrored;
}

std::map<NaoJoints::HINGE_JOINTS, double> NaoJoints::getAsMap() const {
    std::map<HINGE_JOINTS, double> values;
    for (int i = 0; i < JOINT_COUNT; ++i) {
        values[static_cast<HINGE_JOINTS>(i)] = at(i);
    }
    return values;
}

std::string NaoJoints::toString() const {
    std::string text;
    char buffer[64];
    for (int i = 0; i < JOINT_COUNT; ++i) {
        std::snprintf(buffer, sizeof(buffer), "%.*g", 17, at(i));
        text += LABELS[i];
        text += buffer;
        text += "\n";
    }
    return text;
}

std::string NaoJoints::toSimpleString() const {
    std::ostringstream stream;
    for (int i = 0; i < JOINT_COUNT; ++i) {
        stream << at(i) << " ";
    }
    return stream.str();
}

std::string NaoJoints::getLabel(HINGE_JOINTS joint) {
    return isJoint(joint) ? LABELS[joint] : "";
}

std::string NaoJoints::getKeyframeKey(HINGE_JOINTS joint) {
    return isJoint(joint) ? KEYFRAME_KEYS[joint] : "";
}

}  // namespace representations
