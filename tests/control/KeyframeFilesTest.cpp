// The keyframe page manager: the motion files of the repository, the table
// rules, and malformed files.

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/filesystem.hpp>
#include <boost/property_tree/ptree.hpp>
#include <gtest/gtest.h>

#include "ControlTestSupport.h"
#include "control/keyframe/ComplexKeyframePage.h"
#include "control/keyframe/KeyframeType.h"
#include "control/keyframe/manager/KeyframePageManager.h"
#include "representations/KorvaneConstants.h"
#include "representations/RobotType.h"
#include "representations/RobotTypeProfile.h"
#include "utils/configure_tree/JsonFileReader.h"
#include "walking/WalkingTestSupport.h"

namespace {

using control::keyframe::KeyframePage;
using control::keyframe::KeyframeType;
using control::keyframe::manager::KeyframePageManager;
using control_test::keyframeBranch;
using control_test::value;
using representations::NaoJoints;

// Joint limits of the simulated Nao in the server's convention (degrees), index order.
struct Limit {
    double min;
    double max;
};
const Limit SERVER_LIMITS[22] = {
    {-120, 120}, {-45, 45},                                        // neck yaw, pitch
    {-120, 120}, {-1, 95},   {-120, 120}, {-90, 1},                // left arm
    {-90, 1},    {-25, 45},  {-25, 100},  {-130, 1}, {-45, 75}, {-45, 25}, // left leg
    {-120, 120}, {-95, 1},   {-120, 120}, {-1, 90},                // right arm
    {-90, 1},    {-45, 25},  {-25, 100},  {-130, 1}, {-45, 75}, {-25, 45}, // right leg
};

// The "keyframe" branch as the configuration tree builds it from the repository's folder.
std::shared_ptr<control_test::Branch> repositoryBranch() {
    auto branch = std::make_shared<control_test::Branch>();
    const boost::filesystem::path folder =
        boost::filesystem::path(KORVANE_SOURCE_DIR) / "configuration/core/control/keyframe";
    for (boost::filesystem::recursive_directory_iterator it(folder), end; it != end; ++it) {
        if (it->path().extension() != ".json")
            continue;
        auto leaf = std::make_shared<control_test::Leaf>();
        utils::configure_tree::JsonFileReader::read(it->path().string(), leaf->getContent());
        branch->addChild(it->path().string(), leaf);
    }
    return branch;
}

NaoJoints standingPose() {
    NaoJoints pose;
    pose.leftShoulderPitch = pose.rightShoulderPitch = 1.5;
    pose.leftShoulderYaw = 0.15;
    pose.rightShoulderYaw = -0.15;
    pose.leftHipPitch = pose.rightHipPitch = -0.45;
    pose.leftKneePitch = pose.rightKneePitch = 0.9;
    pose.leftFootPitch = pose.rightFootPitch = -0.45;
    return pose;
}

TEST(KeyframeFiles, EveryRequestedMotionLoadsWithinTheJointLimits) {
    KeyframePageManager manager;
    auto branch = repositoryBranch();
    ASSERT_NO_THROW(manager.setParameter(*branch));
    const std::vector<std::string> requested = {
        KeyframeType::STAND_UP_FROM_BACK, KeyframeType::STAND_UP_FROM_FRONT, KeyframeType::MOVE_ARM_TO_FALL_BACK,
        KeyframeType::CATCH_LEFT,         KeyframeType::CATCH_RIGHT,         KeyframeType::KICK_LEFT_LEG,
        KeyframeType::KICK_RIGHT_LEG,     KeyframeType::INIT,                KeyframeType::TEST,
        KeyframeType::FALL_BACK,          KeyframeType::FALL_FRONT,          KeyframeType::FALL_RIGHT_SIDE,
        "fastLongKickLeftLeg",            "kick20mLeftLeg",                  "kick5m",
        "standUpFromFrontType4",          KeyframeType::ROLL_FROM_BACK_TO_FRONT, "kickLeftLegType4",
        "kickRightLegType4",              "kick20mLeftLegType4",             "fastLongKickLeftLegType4",
        KeyframeType::BRACE,
    };
    for (const std::string& name : requested)
        EXPECT_TRUE(manager.hasPage(name)) << name;
    EXPECT_EQ(manager.getPages().size(), requested.size()); // one file per name, no duplicates

    const NaoJoints signs = NaoJoints::getNaoDirectionsFixing();
    for (const auto& entry : manager.getPages()) {
        KeyframePage& page = *entry.second;
        ASSERT_FALSE(page.getSteps().empty()) << entry.first;
        EXPECT_GT(page.getSpeedRate(), 0.0) << entry.first;
        // Short enough that a fallen or kicking agent is back in play soon.
        EXPECT_LT(page.getMovementTime() / page.getSpeedRate(), 4.0) << entry.first;
        for (std::size_t k = 0; k < page.getSteps().size(); ++k) {
            const NaoJoints& joints = page.getSteps()[k]->getJoints();
            for (int j = 0; j < NaoJoints::NUM_HINGE_JOINTS; ++j) {
                if (value(signs, j) == 0.0) {
                    EXPECT_EQ(value(joints, j), 0.0) << entry.first << " step " << k << ": neck is unused";
                    continue;
                }
                const double server = value(joints, j) * value(signs, j) * 180.0 / control_test::PI;
                EXPECT_GE(server, SERVER_LIMITS[j].min)
                    << entry.first << " step " << k << " " << NaoJoints::getLabel(static_cast<NaoJoints::HINGE_JOINTS>(j));
                EXPECT_LE(server, SERVER_LIMITS[j].max)
                    << entry.first << " step " << k << " " << NaoJoints::getLabel(static_cast<NaoJoints::HINGE_JOINTS>(j));
            }
        }
    }
}

// The loader passes over step keys it does not know (a capital P in
// "leftHipYawPitch", say), so a misspelt joint in a motion file is never
// played: every key of the repository's files must be one it reads.
TEST(KeyframeFiles, EveryStepKeyNamesAJointTheLoaderReads) {
    std::vector<std::string> known = {"delta"};
    for (int j = 0; j < NaoJoints::NUM_HINGE_JOINTS; ++j)
        known.push_back(NaoJoints::getKeyframeKey(static_cast<NaoJoints::HINGE_JOINTS>(j)));
    const boost::filesystem::path folder =
        boost::filesystem::path(KORVANE_SOURCE_DIR) / "configuration/core/control/keyframe";
    int files = 0;
    for (boost::filesystem::recursive_directory_iterator it(folder), end; it != end; ++it) {
        if (it->path().extension() != ".json")
            continue;
        ++files;
        boost::property_tree::ptree content;
        utils::configure_tree::JsonFileReader::read(it->path().string(), content);
        for (const auto& step : content.get_child("steps")) {
            for (const auto& entry : step.second)
                EXPECT_NE(std::find(known.begin(), known.end(), entry.first), known.end())
                    << it->path().filename().string() << ": step key " << entry.first;
        }
    }
    EXPECT_GT(files, 0);
}

TEST(KeyframeFiles, StandUpsEndInTheStandingPoseAndMirroredPagesSwapSides) {
    KeyframePageManager manager;
    auto branch = repositoryBranch();
    manager.setParameter(*branch);
    // Soles flat under an upright torso at the end; the back stand-up ends with
    // the torso a little forward of the soles (a body that rose leaning forward
    // rocked back over flat soles and fell onto its back again).
    struct End {
        std::string name;
        double lean; // hip + knee + foot pitch of each leg
    };
    for (const End& end : {End{KeyframeType::STAND_UP_FROM_BACK, -0.05}, End{KeyframeType::STAND_UP_FROM_FRONT, 0.0},
                           End{"standUpFromFrontType4", 0.0}, End{KeyframeType::INIT, 0.0}}) {
        NaoJoints stand = standingPose();
        stand.leftFootPitch += end.lean;
        stand.rightFootPitch += end.lean;
        auto page = manager.getPage(end.name);
        const NaoJoints& last = page->getSteps().back()->getJoints();
        for (int j = 0; j < NaoJoints::NUM_HINGE_JOINTS; ++j)
            EXPECT_NEAR(value(last, j), value(stand, j), 1e-12) << end.name << " joint " << j;
        EXPECT_NEAR(last.leftHipPitch + last.leftKneePitch + last.leftFootPitch, end.lean, 1e-12) << end.name;
        EXPECT_NEAR(last.rightHipPitch + last.rightKneePitch + last.rightFootPitch, end.lean, 1e-12) << end.name;
    }
    // The right-side motions are the mirror images of the left-side ones, step by step.
    for (auto pair : std::vector<std::pair<std::string, std::string>>{{"catchLeft", "catchRight"},
                                                                       {"kickLeftLeg", "kickRightLeg"},
                                                                       {"kickLeftLegType4", "kickRightLegType4"}}) {
        auto left = manager.getPage(pair.first);
        auto right = manager.getPage(pair.second);
        ASSERT_EQ(left->getSteps().size(), right->getSteps().size());
        for (std::size_t k = 0; k < left->getSteps().size(); ++k) {
            const NaoJoints mirrored = NaoJoints::getSimetricPositions(left->getSteps()[k]->getJoints());
            for (int j = 0; j < NaoJoints::NUM_HINGE_JOINTS; ++j)
                EXPECT_NEAR(value(right->getSteps()[k]->getJoints(), j), value(mirrored, j), 1e-9)
                    << pair.second << " step " << k << " joint " << j;
        }
    }
    // The left kick stands on the right leg: the kicking leg swings, the support
    // leg's hip only leans the torso over its foot.
    for (const char* name : {"kickLeftLeg", "kickLeftLegType4"}) {
        auto kick = manager.getPage(name);
        double leftTravel = 0.0, rightTravel = 0.0;
        for (std::size_t k = 1; k < kick->getSteps().size(); ++k) {
            const NaoJoints& a = kick->getSteps()[k - 1]->getJoints();
            const NaoJoints& b = kick->getSteps()[k]->getJoints();
            leftTravel += std::fabs(b.leftHipPitch - a.leftHipPitch);
            rightTravel += std::fabs(b.rightHipPitch - a.rightHipPitch);
        }
        EXPECT_GT(leftTravel, 1.0) << name;
        EXPECT_LT(rightTravel, 0.5 * leftTravel) << name;
    }
}

// Where the support foot lies under the torso, by the legs' forward kinematics in
// the motion files' convention: a positive hip roll puts that foot to the left of
// its hip, so a planted right foot with a positive roll carries the torso to the
// right. The left kick must stand on the right sole with the torso above it (in the
// swing the torso may pitch over that sole by up to 25 degrees, which the robot
// holds), and a dive must carry the torso past the sole it pushes from, toward the
// diving side.
TEST(KeyframeFiles, SupportFootPlacementMatchesTheSideOfTheMotion) {
    KeyframePageManager manager;
    auto branch = repositoryBranch();
    manager.setParameter(*branch);
    const double flat = 1.0 * control_test::PI / 180.0;
    const double lean = 25.0 * control_test::PI / 180.0;

    for (const char* name : {"kickLeftLeg", "kickLeftLegType4"}) {
        auto kick = manager.getPage(name);
        int lifted = 0;
        for (std::size_t k = 0; k < kick->getSteps().size(); ++k) {
            const NaoJoints& joints = kick->getSteps()[k]->getJoints();
            const walking_test::FootPose left = walking_test::forwardKinematics(joints, true);
            const walking_test::FootPose right = walking_test::forwardKinematics(joints, false);
            if (left.h > right.h - 0.01)
                continue; // both feet down
            ++lifted;
            EXPECT_LT(right.tilt, lean) << name << " step " << k << ": right sole under the torso";
            EXPECT_LT(std::fabs(right.y), 0.02) << name << " step " << k << ": torso above the right sole";
        }
        EXPECT_GE(lifted, 3) << name;
    }

    struct Dive {
        const char* name;
        bool leftPushes; // the foot that stays on the ground
        double side;     // +1: the torso must end up left of that foot
    };
    for (const Dive& dive : {Dive{"catchLeft", false, 1.0}, Dive{"catchRight", true, -1.0}}) {
        const NaoJoints& first = manager.getPage(dive.name)->getSteps().front()->getJoints();
        const walking_test::FootPose push = walking_test::forwardKinematics(first, dive.leftPushes);
        EXPECT_LT(push.tilt, flat) << dive.name << ": pushing sole flat";
        // The foot is 0.08 m wide: the torso more than 0.08 m beyond its centre
        // line has left the support.
        EXPECT_LT(dive.side * push.y, -0.08) << dive.name << ": torso beyond the pushing foot";
    }
}

// The servo and the motors stop every joint at about 6.14 rad/s (some body types'
// foot roll at 3.47 rad/s): a step that asks more is played slower and lands
// elsewhere than written (a stand-up's arm swing then no longer throws the body
// over its feet in time). Each step after the first (which starts from wherever
// the robot lies or stands) must be reachable in its duration on every body type.
TEST(KeyframeFiles, StepsAskNoJointForMoreThanItsSpeedLimit) {
    KeyframePageManager manager;
    auto branch = repositoryBranch();
    manager.setParameter(*branch);
    std::vector<double> limit(NaoJoints::NUM_HINGE_JOINTS, representations::KorvaneConstants::DEFAULT_JOINT_MAX_SPEED);
    for (int type = 0; type <= 4; ++type) {
        const representations::RobotTypeProfile profile = representations::RobotTypeProfile::getRobotTypeProfile(
            static_cast<representations::RobotType::ROBOT_TYPE>(type));
        for (int foot : {NaoJoints::LEFT_FOOT_PITCH, NaoJoints::RIGHT_FOOT_PITCH})
            limit[foot] = std::min(limit[foot], profile.getFootPitchMaxSpeed());
        for (int foot : {NaoJoints::LEFT_FOOT_ROLL, NaoJoints::RIGHT_FOOT_ROLL})
            limit[foot] = std::min(limit[foot], profile.getFootRollMaxSpeed());
    }
    for (const auto& entry : manager.getPages()) {
        const std::string& name = entry.first;
        auto page = entry.second;
        const auto& steps = page->getSteps();
        for (std::size_t k = 1; k < steps.size(); ++k) {
            const double duration = steps[k]->getDuration() / page->getSpeedRate();
            for (int j = 0; j < NaoJoints::NUM_HINGE_JOINTS; ++j) {
                const double travel = std::fabs(value(steps[k]->getJoints(), j) - value(steps[k - 1]->getJoints(), j));
                if (travel == 0.0)
                    continue;
                ASSERT_GT(duration, 0.0) << name << " step " << k;
                EXPECT_LE(travel / duration, limit[j])
                    << name << " step " << k << " " << NaoJoints::getLabel(static_cast<NaoJoints::HINGE_JOINTS>(j));
            }
        }
    }
}

TEST(KeyframePageManager, TableRulesForNamesOrderAndComposites) {
    KeyframePageManager manager;
    auto branch = keyframeBranch({
        // A composite listing a page of a file that sorts after it.
        {"a/combo.json", R"({"complex": 1, "name": "combo", "speedRate": 2,
                             "pages": [{"name": "walkish"}, {"name": "walkish", "inverted": true, "speedRate": 0.5}]})"},
        {"b.json", R"({"name": "dup", "speedRate": 1, "interpolator": "linear", "steps": [{"delta": 0.1}]})"},
        {"c.json", R"({"name": "dup", "speedRate": 3, "interpolator": "spline", "steps": [{"delta": 0.1}]})"},
        {"d.json", R"({"speedRate": 1, "interpolator": "linear", "steps": [{"leftHipYawPitch": 0.5, "delta": 0.2},
                     {"leftHipYawpitch": 0.25, "neckYaw": 0.1, "neckYaw": 0.2, "delta": 1}], "name": "walkish"})"},
        {"e.json", R"({"name": "other", "speedRate": 1, "interpolator": "cubic", "steps": [{"delta": 0}]})"},
    });
    manager.setParameter(*branch);
    EXPECT_DOUBLE_EQ(manager.getPage("dup")->getSpeedRate(), 3.0); // the path that sorts last wins
    auto walkish = manager.getPage("walkish");
    ASSERT_EQ(walkish->getSteps().size(), 2u);
    EXPECT_EQ(walkish->getSteps()[0]->getJoints().leftHipYawPitch, 0.0); // capital P is not a key
    EXPECT_EQ(walkish->getSteps()[1]->getJoints().leftHipYawPitch, 0.25);
    EXPECT_EQ(walkish->getSteps()[1]->getJoints().neckYaw, 0.2); // the last of a repeated key
    EXPECT_DOUBLE_EQ(walkish->getMovementTime(), 1.0);

    auto combo = std::dynamic_pointer_cast<control::keyframe::ComplexKeyframePage>(manager.getPage("combo"));
    ASSERT_TRUE(combo);
    ASSERT_EQ(combo->getPages().size(), 2u);
    EXPECT_EQ(combo->getPages()[0], walkish); // shared, not copied
    EXPECT_DOUBLE_EQ(combo->getMovementTime(), 2.0);
    EXPECT_DOUBLE_EQ(combo->getSpeedRate(), 2.0);
    EXPECT_THROW(manager.getPage("nothing"), std::out_of_range);
}

TEST(KeyframePageManager, MalformedFilesStopLoadingNamingTheFile) {
    struct Case {
        const char* what;
        std::string json;
        std::string message; // part of the error text after the file name
    };
    const std::string ok = R"("name": "x", "speedRate": 1, "interpolator": "linear")";
    const std::vector<Case> cases = {
        {"joint value not a number", "{" + ok + R"(, "steps": [{"leftKneePitch": "bent", "delta": 1}]})", "conversion"},
        {"delta not a number", "{" + ok + R"(, "steps": [{"delta": true}]})", "conversion"},
        {"speed rate not a number", R"({"name": "x", "speedRate": "fast", "interpolator": "linear", "steps": [{}]})", "conversion"},
        {"speed rate zero", R"({"name": "x", "speedRate": 0, "interpolator": "linear", "steps": [{}]})", "above 0"},
        {"speed rate missing", R"({"name": "x", "interpolator": "linear", "steps": [{}]})", "speedRate"},
        {"interpolator missing", R"({"name": "x", "speedRate": 1, "steps": [{}]})", "interpolator"},
        {"steps before interpolator", R"({"name": "x", "speedRate": 1, "steps": [{}], "interpolator": "linear"})", "before"},
        {"no steps", "{" + ok + "}", "no steps"},
        {"empty steps", "{" + ok + R"(, "steps": []})", "no steps"},
        {"step is a number", "{" + ok + R"(, "steps": [5]})", "not an object"},
        {"negative delta", "{" + ok + R"(, "steps": [{"delta": -0.5}]})", "delta"},
        {"negative give-up time", "{" + ok + R"(, "giveUpLyingAfter": -1, "steps": [{"delta": 1}]})", "giveUpLyingAfter"},
        {"infinite joint", "{" + ok + R"(, "steps": [{"leftKneePitch": 1e999}]})", "conversion"},
        {"composite without speed rate", R"({"complex": 1, "name": "c", "pages": []})", "speedRate"},
        {"composite names an unknown page", R"({"complex": 1, "name": "c", "speedRate": 1, "pages": [{"name": "nope"}]})", "nope"},
        {"composite entry speed rate zero", R"({"complex": 1, "name": "c", "speedRate": 1, "pages": [{"name": "c", "speedRate": 0}]})", "above 0"},
        {"composite inverted not a bool", R"({"complex": 1, "name": "c", "speedRate": 1, "pages": [{"name": "c", "inverted": "yes"}]})", "conversion"},
        {"composite contains itself", R"({"complex": 1, "name": "c", "speedRate": 1, "pages": [{"name": "c"}]})", "contains itself"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeyframePageManager manager;
        auto branch = keyframeBranch({{"fine.json", "{" + ok + R"(, "steps": [{"delta": 1}]})"},
                                      {"motions/broken.json", c.json}});
        try {
            manager.setParameter(*branch);
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& error) {
            const std::string text = error.what();
            EXPECT_EQ(text.rfind("motions/broken.json: ", 0), 0u) << text;
            EXPECT_NE(text.find(c.message), std::string::npos) << text;
        }
    }
}

} // namespace
