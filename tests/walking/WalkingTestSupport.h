#ifndef TESTS_WALKING_WALKING_TEST_SUPPORT_H
#define TESTS_WALKING_WALKING_TEST_SUPPORT_H

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <Eigen/Dense>
#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>
#include <gtest/gtest.h>

#include "control/kick/KickZMP.h"
#include "control/walking/OmnidirectionalWalkZMP.h"
#include "control/walking/RobotPhysicalParameters.h"
#include "representations/NaoJoints.h"

namespace walking_test {

using representations::NaoJoints;
using J = representations::NaoJoints::HINGE_JOINTS;

constexpr double PI = 3.14159265358979323846;

inline double deg(double degrees) {
    return degrees * PI / 180.0;
}

// Where a foot ends up for a set of leg angles: the foot point (x, y) relative
// to the torso centre, the torso's height h above the sole, the foot's yaw, and
// the foot's tilt (0 when the sole is parallel to the torso's ground plane).
struct FootPose {
    double x, y, h, psi, tilt;
};

// Forward kinematics of one Nao leg in the engines' joint convention (x forward,
// y left, z up; every pitch joint turns about +y, every roll joint about +x). The
// hip yaw-pitch axis is inclined by 45 degrees: (0, -1, 1)/sqrt 2 on the left and
// (0, 1, 1)/sqrt 2 on the right. The knee sits 0.12 m below and 0.005 m ahead of
// the hip when the leg is straight; the ankle 0.1 m below the knee.
inline FootPose forwardKinematics(const NaoJoints& joints, bool left) {
    using Eigen::AngleAxisd;
    using Eigen::Matrix3d;
    using Eigen::Vector3d;
    const control::walking::RobotPhysicalParameters nao =
        control::walking::RobotPhysicalParameters::getNaoPhysicalParameters();
    const double side = left ? 1.0 : -1.0;
    const double yawPitch = left ? joints.leftHipYawPitch : joints.rightHipYawPitch;
    const double hipRoll = left ? joints.leftHipRoll : joints.rightHipRoll;
    const double hipPitch = left ? joints.leftHipPitch : joints.rightHipPitch;
    const double knee = left ? joints.leftKneePitch : joints.rightKneePitch;
    const double anklePitch = left ? joints.leftFootPitch : joints.rightFootPitch;
    const double ankleRoll = left ? joints.leftFootRoll : joints.rightFootRoll;

    const Vector3d yawPitchAxis = Vector3d(0.0, -side, 1.0).normalized();
    const Matrix3d hip = (AngleAxisd(yawPitch, yawPitchAxis) * AngleAxisd(hipRoll, Vector3d::UnitX()) *
                          AngleAxisd(hipPitch, Vector3d::UnitY()))
                             .toRotationMatrix();
    const Matrix3d shank = hip * AngleAxisd(knee, Vector3d::UnitY()).toRotationMatrix();
    const Matrix3d foot =
        shank * (AngleAxisd(anklePitch, Vector3d::UnitY()) * AngleAxisd(ankleRoll, Vector3d::UnitX()))
                    .toRotationMatrix();

    const Vector3d hipJoint(nao.hipOffsetX, side * nao.hipOffsetY, nao.hipOffsetZ);
    const Vector3d thigh(0.005, 0.0, -0.12);
    const Vector3d tibia(0.0, 0.0, -nao.tibiaLength);
    const Vector3d ankle = hipJoint + hip * thigh + shank * tibia;
    const Vector3d sole = ankle + foot * Vector3d(nao.footOffsetX, side * nao.footOffsetY, 0.0) +
                          Vector3d(0.0, 0.0, nao.footOffsetZ);
    FootPose pose;
    pose.x = sole.x();
    pose.y = sole.y();
    pose.h = -sole.z();
    pose.psi = std::atan2(foot(1, 0), foot(0, 0));
    pose.tilt = std::acos(std::min(1.0, foot(2, 2)));
    return pose;
}

// Joint ranges of the simulated Nao in degrees, in the server's convention
// (the engines' angles times NaoJoints::getNaoDirectionsFixing()).
struct JointRange {
    J joint;
    double min, max;
};

inline const std::vector<JointRange>& naoJointRanges() {
    static const std::vector<JointRange> ranges = {
        {NaoJoints::NECK_YAW, -120, 120},           {NaoJoints::NECK_PITCH, -45, 45},
        {NaoJoints::LEFT_SHOULDER_PITCH, -120, 120}, {NaoJoints::LEFT_SHOULDER_YAW, -1, 95},
        {NaoJoints::LEFT_ARM_ROLL, -120, 120},       {NaoJoints::LEFT_ARM_YAW, -90, 1},
        {NaoJoints::LEFT_HIP_YAWPITCH, -90, 1},      {NaoJoints::LEFT_HIP_ROLL, -25, 45},
        {NaoJoints::LEFT_HIP_PITCH, -25, 100},       {NaoJoints::LEFT_KNEE_PITCH, -130, 1},
        {NaoJoints::LEFT_FOOT_PITCH, -45, 75},       {NaoJoints::LEFT_FOOT_ROLL, -45, 25},
        {NaoJoints::RIGHT_SHOULDER_PITCH, -120, 120}, {NaoJoints::RIGHT_SHOULDER_YAW, -95, 1},
        {NaoJoints::RIGHT_ARM_ROLL, -120, 120},      {NaoJoints::RIGHT_ARM_YAW, -1, 90},
        {NaoJoints::RIGHT_HIP_YAWPITCH, -90, 1},     {NaoJoints::RIGHT_HIP_ROLL, -45, 25},
        {NaoJoints::RIGHT_HIP_PITCH, -25, 100},      {NaoJoints::RIGHT_KNEE_PITCH, -130, 1},
        {NaoJoints::RIGHT_FOOT_PITCH, -45, 75},      {NaoJoints::RIGHT_FOOT_ROLL, -25, 45},
    };
    return ranges;
}

// Empty when every joint (engine convention) is finite and inside its range once
// turned into the server's convention; otherwise the offending joints.
inline std::string jointsOutsideRanges(const NaoJoints& engineJoints) {
    const NaoJoints server = engineJoints * NaoJoints::getNaoDirectionsFixing();
    std::ostringstream out;
    for (const JointRange& range : naoJointRanges()) {
        const double value = server.getValue(range.joint);
        if (!std::isfinite(value) || value < deg(range.min) || value > deg(range.max))
            out << NaoJoints::getLabel(range.joint) << " = " << value * 180.0 / PI << " deg (range " << range.min
                << " to " << range.max << "); ";
    }
    return out.str();
}

inline bool allFinite(const NaoJoints& joints) {
    for (int i = 0; i < NaoJoints::NUM_HINGE_JOINTS; ++i)
        if (!std::isfinite(joints.getValue(static_cast<J>(i))))
            return false;
    return true;
}

// The parameter files the agent runs with.
inline boost::property_tree::ptree readConfiguration(const std::string& relativePath) {
    boost::property_tree::ptree tree;
    boost::property_tree::read_json(std::string(KORVANE_SOURCE_DIR) + "/configuration/core/control/" + relativePath,
                                    tree);
    return tree;
}

inline control::walking::OmnidirectionalWalkZMPParams configuredWalkParams(const std::string& file) {
    boost::property_tree::ptree tree = readConfiguration("walk/" + file);
    control::walking::OmnidirectionalWalkZMPParams params;
    control::walking::OmnidirectionalWalkZMP::readWalkParams(tree, params);
    return params;
}

// The normal set of one body type: the normal file, then the keys of the
// type's own file where it has one.
inline control::walking::OmnidirectionalWalkZMPParams configuredWalkParamsForType(int type) {
    control::walking::OmnidirectionalWalkZMPParams params = configuredWalkParams("normal-parameters.json");
    const std::string own = "normal-parameters-type" + std::to_string(type) + ".json";
    if (std::ifstream(std::string(KORVANE_SOURCE_DIR) + "/configuration/core/control/walk/" + own)) {
        boost::property_tree::ptree tree = readConfiguration("walk/" + own);
        control::walking::OmnidirectionalWalkZMP::readWalkParams(tree, params);
    }
    return params;
}

// Every walk set the agent can run with: the precise set and each fielded
// body type's normal set (types 0, 2 and 4).
inline std::vector<std::pair<std::string, control::walking::OmnidirectionalWalkZMPParams>> configuredWalkSets() {
    std::vector<std::pair<std::string, control::walking::OmnidirectionalWalkZMPParams>> sets;
    for (int type : {0, 2, 4})
        sets.emplace_back("normal, body type " + std::to_string(type), configuredWalkParamsForType(type));
    sets.emplace_back("precise", configuredWalkParams("precise-parameters.json"));
    return sets;
}

inline control::kick::KickZMPParams configuredKickParams() {
    const boost::property_tree::ptree tree = readConfiguration("kick/normal-parameters.json");
    control::kick::KickZMPParams p = control::kick::KickZMPParams::getDefaultKickZMPParams();
    p.moveZmpDuration = tree.get<double>("moveZmpDuration");
    p.kickDuration = tree.get<double>("kickDuration");
    p.takeFootDuration = tree.get<double>("takeFootDuration");
    p.kickAmplitude = tree.get<double>("kickAmplitude");
    p.zFoot = tree.get<double>("zFoot");
    p.accelerationMoveRatio = tree.get<double>("accelerationMoveRatio");
    p.ySeparation = tree.get<double>("ySeparation");
    p.zCom = tree.get<double>("zCom");
    p.armsCompensationFactor = tree.get<double>("armsCompensationFactor");
    return p;
}

} // namespace walking_test

#endif
