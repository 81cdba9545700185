/*
 * Shares the test helpers under one namespace and supplies a motion control whose walk odometry a
 * test sets directly. The value is not used up by reading: it applies to each cycle until the test
 * writes another.
 */
#ifndef TESTS_MODELING_MODELINGTESTSUPPORT_H
#define TESTS_MODELING_MODELINGTESTSUPPORT_H

#include "TestSupport.h"
#include "control/Control.h"
#include "korvane_lib/math/Pose2D.h"
#include "representations/NaoJoints.h"

namespace modeling_test {

using test_support::PI;
using test_support::Pipeline;
using test_support::readLines;

// Motion control as modeling sees it: a fixed odometry.
class FakeControl : public control::Control {
public:
    korvane_lib::math::Pose2D odometry;
    representations::NaoJoints commands;
    korvane_lib::math::Pose2D getWalkOdometry() override { return odometry; }
    representations::NaoJoints& getJointsCommands() override { return commands; }
};

} // namespace modeling_test

#endif
