/*
 * Checks how configuration values reach the walk, kick and navigation parameters, and what happens
 * when a value is not a number. Some tests build the parameter tree by hand from JSON texts, while
 * others write files and let ParameterTreeCreator::getRoot read them. In both cases the tree goes
 * to setParameter of the control or representations side, which looks up its children by name. The
 * walk and navigation results land in static sets that the fixture clears before a test, whereas
 * the kick values belong to the engine of one control object.
 */
#include <cmath>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#define BOOST_BIND_GLOBAL_PLACEHOLDERS
#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>
#include <gtest/gtest.h>

#include "ConfigTestSupport.h"
#include "control/ControlImpl.h"
#include "control/ControlStateMachine.h"
#include "control/kick/KickZMPParams.h"
#include "control/walking/OmnidirectionalWalkZMPParams.h"
#include "korvane_lib/utils/patterns/BranchParameter.h"
#include "korvane_lib/utils/patterns/LeafParameter.h"
#include "representations/NavigationParams.h"
#include "representations/RepresentationsLoader.h"
#include "utils/configure_tree/ParameterTreeCreator.h"

namespace {

using Content = boost::property_tree::ptree;
using Node = korvane_lib::utils::patterns::Parameter<Content, std::string>;
using Branch = korvane_lib::utils::patterns::BranchParameter<Content, std::string>;
using Leaf = korvane_lib::utils::patterns::LeafParameter<Content, std::string>;
using control::kick::KickZMPParams;
using control::walking::OmnidirectionalWalkZMPParams;
using representations::NavigationParams;

// Parses the text straight into the content of the new leaf. No file is involved, so errors about
// such a leaf can name the key but no path.
std::shared_ptr<Leaf> leafFrom(const std::string& json) {
    auto leaf = std::make_shared<Leaf>();
    std::istringstream text(json);
    boost::property_tree::read_json(text, leaf->getContent());
    return leaf;
}

// A "control" node shaped like the one start-up hands over.
std::shared_ptr<Branch> controlNode(const std::string& normal, const std::string& precise, const std::string& kick) {
    auto walk = std::make_shared<Branch>();
    walk->addChild("normal", leafFrom(normal));
    walk->addChild("precise", leafFrom(precise));
    auto stateMachine = std::make_shared<Branch>();
    stateMachine->addChild("walk", walk);
    stateMachine->addChild("kick", leafFrom(kick));
    // The keyframe branch has no children: these tests need nothing from it.
    stateMachine->addChild("keyframe", std::make_shared<Branch>());
    auto control = std::make_shared<Branch>();
    control->addChild("stateMachine", stateMachine);
    return control;
}

// Expected values come in the order period, zCom, zStep, doubleSupportRatio, ySeparation,
// armsCompensationFactor. The comparison is exact, which works because a decimal text and the same
// literal give the same double.
void expectWalk(const OmnidirectionalWalkZMPParams& p, const std::vector<double>& expected) {
    const std::vector<double> actual = {p.period,      p.zCom,       p.zStep, p.doubleSupportRatio,
                                        p.ySeparation, p.armsCompensationFactor};
    EXPECT_EQ(actual, expected);
}

// The order matters to callers that change single entries by index: 1 is kickDuration and 7 is
// zCom.
std::vector<double> kickValues(const KickZMPParams& p) {
    return {p.moveZmpDuration, p.kickDuration, p.takeFootDuration, p.kickAmplitude,         p.zFoot,
            p.accelerationMoveRatio, p.ySeparation, p.zCom,        p.armsCompensationFactor};
}

using ConfigurationReaders = config_test::ConfigurationFolder;

// Expected end of one conversion: a stored value, or the std exception of the matching name.
enum class Outcome { VALUE, INVALID_ARGUMENT, OUT_OF_RANGE };

// The property tree keeps scalars as text, so 0.02 and "0.02" are the same input, and true and
// null arrive as words. An object or array has no text of its own and is converted like an empty
// string. Leading blanks are skipped and trailing characters ignored, so "0.02abc" gives 0.02,
// while 1e999 is a number too large for a double.
TEST_F(ConfigurationReaders, ValueTextsConvertLikeStod) {
    struct Case {
        const char* json; // the zStep member of a walk file
        Outcome outcome;
        double value;
    };
    const std::vector<Case> cases = {
        {R"({"zStep": 0.02})", Outcome::VALUE, 0.02},
        {R"({"zStep": "0.02"})", Outcome::VALUE, 0.02},
        {R"({"zStep": "  0.5"})", Outcome::VALUE, 0.5},
        {R"({"zStep": "0.02abc"})", Outcome::VALUE, 0.02},
        {R"({"zStep": -1e-3})", Outcome::VALUE, -0.001},
        {R"({"zStep": "high"})", Outcome::INVALID_ARGUMENT, 0},
        {R"({"zStep": true})", Outcome::INVALID_ARGUMENT, 0},
        {R"({"zStep": null})", Outcome::INVALID_ARGUMENT, 0},
        {R"({"zStep": ""})", Outcome::INVALID_ARGUMENT, 0},
        {R"({"zStep": {"value": 0.02}})", Outcome::INVALID_ARGUMENT, 0},
        {R"({"zStep": [0.02]})", Outcome::INVALID_ARGUMENT, 0},
        {R"({"zStep": 1e999})", Outcome::OUT_OF_RANGE, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Cleared in each round, so that a value stored by the case before cannot satisfy the
        // check.
        OmnidirectionalWalkZMPParams::normalParams = {};
        control::ControlStateMachine machine;
        auto control = controlNode(c.json, "{}", "{}");
        Node& stateMachine = control->getChild("stateMachine");
        try {
            machine.setParameter(stateMachine);
            // Reached when setParameter did not throw; a case that expects an error fails here.
            ASSERT_EQ(c.outcome, Outcome::VALUE) << "no error raised";
            EXPECT_DOUBLE_EQ(OmnidirectionalWalkZMPParams::normalParams.zStep, c.value);
        } catch (const std::invalid_argument& error) {
            // Searching backwards from position 0 can match at the very start alone, so the check
            // below compares the beginning of the message and leaves the quoted value open.
            EXPECT_EQ(c.outcome, Outcome::INVALID_ARGUMENT);
            // Content not read from a file: the message names the key.
            EXPECT_EQ(std::string(error.what()).rfind("\"zStep\" is not a number: \"", 0), 0u) << error.what();
        } catch (const std::out_of_range& error) {
            EXPECT_EQ(c.outcome, Outcome::OUT_OF_RANGE);
            EXPECT_STREQ(error.what(), "\"zStep\" is out of the range of a double: \"1e999\"");
        }
    }
}

// A value that is not a number stops start-up with a message that names the
// file and the key, for each of the files whose numbers are read this way.
TEST_F(ConfigurationReaders, ValueThatIsNotANumberNamesTheFileAndTheKey) {
    struct Case {
        const char* file;
        const char* json;
        const char* message;
    };
    // The messages are compared in full, path included, and the path is relative to the run
    // directory of the fixture. The type 2 case gives zStep an object, which has no text, so its
    // message ends in an empty pair of quotes.
    const std::vector<Case> cases = {
        {"control/walk/normal-parameters.json", R"({"period": 0.25, "zStep": "high"})",
         R"(../configuration/core/control/walk/normal-parameters.json: "zStep" is not a number: "high")"},
        {"control/walk/precise-parameters.json", R"({"period": true})",
         R"(../configuration/core/control/walk/precise-parameters.json: "period" is not a number: "true")"},
        {"control/walk/normal-parameters-type2.json", R"({"zStep": {"m": 0.05}})",
         R"(../configuration/core/control/walk/normal-parameters-type2.json: "zStep" is not a number: "")"},
        {"control/kick/normal-parameters.json", R"({"zFoot": "low"})",
         R"(../configuration/core/control/kick/normal-parameters.json: "zFoot" is not a number: "low")"},
        {"representations/navigation_params/normal-parameters.json", R"({"max_vpsi": "abc"})",
         R"(../configuration/core/representations/navigation_params/normal-parameters.json: "max_vpsi" is not a number: "abc")"},
        {"representations/navigation_params/normal-parameters.json", R"({"max_vy": 1e999})",
         R"(../configuration/core/representations/navigation_params/normal-parameters.json: "max_vy" is out of the range of a double: "1e999")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        write(c.file, c.json);
        // Stays empty if nothing is thrown, which then fails the comparison after the try block.
        std::string message;
        try {
            // As start-up applies the tree, for body type 2 (whose own walk
            // file is read when present).
            auto root = utils::configure_tree::ParameterTreeCreator::getRoot<Content, std::string>();
            // Representations are applied before control, so a bad navigation value ends the
            // attempt before motion control is built.
            representations::RepresentationsLoader().setParameter(root->getChild("representations"));
            control::ControlImpl control(static_cast<representations::RobotType::ROBOT_TYPE>(2));
            control.setParameter(root->getChild("control"));
        } catch (const std::exception& error) {
            message = error.what();
        }
        EXPECT_EQ(message, c.message);
        // The next case starts from well-formed files.
        write(c.file, "{}");
        // The third case leaves a type 2 file behind, and the folder has none by default. In the
        // other rounds there is nothing to delete, which remove accepts.
        remove("control/walk/normal-parameters-type2.json");
    }
}

TEST_F(ConfigurationReaders, WalkSetsTakeOnlyTheirKeysAndKickKeepsItsDefaults) {
    control::ControlImpl control(static_cast<representations::RobotType::ROBOT_TYPE>(0));
    // Keys match by exact spelling and at the top level of the leaf: "Period", "extra" and the
    // period inside "nested" have no effect. The text of "extra" is not a number, yet it raises no
    // error because that key is never converted.
    auto node = controlNode(R"({"period": 0.2, "zCom": "0.3", "Period": 9, "extra": "x", "period": 0.25})",
                            R"({"ySeparation": 0.055, "armsCompensationFactor": 0.5, "nested": {"period": 7}})",
                            R"({"kickDuration": 0.3, "zCom": 0.28, "other": 1})");
    control.setParameter(*node);

    expectWalk(OmnidirectionalWalkZMPParams::normalParams, {0.25, 0.3, 0, 0, 0, 0}); // last "period" wins
    // The period given to the normal set does not spill over; keys missing from a walk leaf leave
    // the cleared zeros.
    expectWalk(OmnidirectionalWalkZMPParams::preciseParams, {0, 0, 0, 0, 0.055, 0.5});

    // Unlike the walk sets, the kick parameters start from built-in defaults, so the expectation
    // is those defaults with the two configured entries replaced.
    std::vector<double> expectedKick = kickValues(KickZMPParams::getDefaultKickZMPParams());
    expectedKick[1] = 0.3; // kickDuration
    expectedKick[7] = 0.28; // zCom
    EXPECT_EQ(kickValues(control.getStateMachine().getKickEngine().getKickParams()), expectedKick);
    // The engine's own record is never configured (the tree has no "current" leaf).
    expectWalk(control.getStateMachine().getWalkEngine().getWalkParams(), {0, 0, 0, 0, 0, 0});
}

// Tries a node with no children, then one whose child holds real values but is spelled
// "statemachine". The name must match exactly, so both leave the cleared walk sets and the kick
// defaults in place.
TEST_F(ConfigurationReaders, ControlNodeWithoutStateMachineChangesNothing) {
    control::ControlImpl control(static_cast<representations::RobotType::ROBOT_TYPE>(0));
    const std::vector<double> defaults = kickValues(KickZMPParams::getDefaultKickZMPParams());

    Branch empty;
    control.setParameter(empty);
    auto misnamed = std::make_shared<Branch>();
    misnamed->addChild("statemachine", controlNode(R"({"period": 1})", "{}", R"({"zCom": 1})")->getChildren().at(
                                           "stateMachine"));
    control.setParameter(*misnamed);

    expectWalk(OmnidirectionalWalkZMPParams::normalParams, {0, 0, 0, 0, 0, 0});
    expectWalk(OmnidirectionalWalkZMPParams::preciseParams, {0, 0, 0, 0, 0, 0});
    EXPECT_EQ(kickValues(control.getStateMachine().getKickEngine().getKickParams()), defaults);
}

TEST_F(ConfigurationReaders, StartUpOrderAppliesTheFilesToControlAndNavigation) {
    // The unit after 0.02 is dropped by the conversion, and the comment inside the kick file must
    // not keep kickDuration from being read.
    write("control/walk/normal-parameters.json", R"({"period": 0.25, "zStep": "0.02 m"})");
    write("control/kick/normal-parameters.json", "{ /* faster swing */ \"kickDuration\": 0.15 }");
    write("representations/navigation_params/normal-parameters.json",
          R"({"max_vy": 0.2, "Max_vy": 9, "max_vpsi": "0.5", "max_v_forward": 0.4, "max_v_forward": 0.6})");

    auto root = utils::configure_tree::ParameterTreeCreator::getRoot<Content, std::string>();
    representations::RepresentationsLoader().setParameter(root->getChild("representations"));
    // Motion control is built before its configuration arrives: its engine
    // starts from the walk set as it was then.
    auto control = std::make_unique<control::ControlImpl>(static_cast<representations::RobotType::ROBOT_TYPE>(0));
    // The walk sets are static, so the values arrive there even though the control object was
    // built earlier.
    control->setParameter(root->getChild("control"));

    // zCom is 0 because the rewritten file replaced the fixture's file, which had set it to 0.3.
    // The precise period of 0.3 still comes from the fixture.
    expectWalk(OmnidirectionalWalkZMPParams::normalParams, {0.25, 0, 0.02, 0, 0, 0});
    expectWalk(OmnidirectionalWalkZMPParams::preciseParams, {0.3, 0, 0, 0, 0, 0});
    EXPECT_DOUBLE_EQ(control->getStateMachine().getKickEngine().getKickParams().kickDuration, 0.15);

    const NavigationParams& normal = *NavigationParams::getNavigationParams(control::walking::NORMAL_PARAMS);
    // Callers get the static set itself and not a copy, so they see values loaded later.
    EXPECT_EQ(&normal, &NavigationParams::normalParams);
    EXPECT_DOUBLE_EQ(normal.max_vy, 0.2);
    EXPECT_DOUBLE_EQ(normal.max_vpsi, 0.5);
    // The repeated max_v_forward takes its last value, and "Max_vy": 9 does not touch max_vy.
    EXPECT_DOUBLE_EQ(normal.max_v_forward, 0.6);
    // Keys that the file leaves out keep the zeros of the cleared set.
    EXPECT_DOUBLE_EQ(normal.max_v_backward, 0.0);
    EXPECT_DOUBLE_EQ(normal.low_vy_factor, 0.0);
    EXPECT_DOUBLE_EQ(normal.with_ball_distance_threshold, 0.0);
}

// A body type's own walk file holds the keys in which its normal set differs:
// they replace those keys for a robot of that type only, and a file is read
// only for the types that have one.
TEST_F(ConfigurationReaders, BodyTypeWalkFileReplacesItsKeysForThatTypeOnly) {
    write("control/walk/normal-parameters.json", R"({"period": 0.25, "zStep": 0.03, "ySeparation": 0.046})");
    write("control/walk/normal-parameters-type2.json", R"({"zStep": 0.05})");
    const auto root = utils::configure_tree::ParameterTreeCreator::getRoot<Content, std::string>();
    Node& walk = root->getChild("control").getChild("stateMachine").getChild("walk");
    ASSERT_TRUE(walk.hasChild());
    std::vector<std::string> leaves;
    for (auto& child : walk.getChildren())
        leaves.push_back(child.first);
    // The tree carries the type 2 leaf whatever robot will use it; the choice is made later, when
    // a control object of a given type applies the tree.
    EXPECT_EQ(leaves, (std::vector<std::string>{"normal", "normalType2", "precise"}));

    struct Case {
        int type;
        double zStep;
    };
    // All rounds share one tree. Type 4 has no file of its own and gets 0.03 again right after
    // type 2 got 0.05, so applying the tree for one type must not alter it for the next.
    for (const Case& c : {Case{0, 0.03}, Case{2, 0.05}, Case{4, 0.03}, Case{2, 0.05}}) {
        OmnidirectionalWalkZMPParams::normalParams = {};
        control::ControlImpl control(static_cast<representations::RobotType::ROBOT_TYPE>(c.type));
        control.setParameter(root->getChild("control"));
        EXPECT_EQ(OmnidirectionalWalkZMPParams::normalParams.zStep, c.zStep) << c.type;
        // Period and ySeparation are absent from the type 2 file, so they keep the values of the
        // common file even where zStep is replaced.
        EXPECT_EQ(OmnidirectionalWalkZMPParams::normalParams.period, 0.25) << c.type;
        EXPECT_EQ(OmnidirectionalWalkZMPParams::normalParams.ySeparation, 0.046) << c.type;
        // The type 2 keys go to the normal set and leave the precise one alone.
        EXPECT_EQ(OmnidirectionalWalkZMPParams::preciseParams.zStep, 0.0) << c.type;
    }
}

TEST_F(ConfigurationReaders, NavigationLoaderConfiguresPreciseOnlyFromAChildNamedPrecise) {
    const auto precise = control::walking::PRECISE_PARAMS;
    // A value other than PRECISE_PARAMS selects the normal set, even one beyond the two named
    // here.
    const auto other = static_cast<control::walking::OmnidirectionalWalkZMParamsType>(2);
    EXPECT_EQ(NavigationParams::getNavigationParams(precise), &NavigationParams::preciseParams);
    EXPECT_EQ(NavigationParams::getNavigationParams(other), &NavigationParams::normalParams);

    auto navigation = std::make_shared<Branch>();
    navigation->addChild("preciseParams", leafFrom(R"({"max_vy": 0.1})"));
    auto representationsNode = std::make_shared<Branch>();
    representationsNode->addChild("navigationParams", navigation);
    representations::RepresentationsLoader().setParameter(*representationsNode);
    // A child called "preciseParams" is passed over without an error, so max_vy keeps its 0.
    EXPECT_DOUBLE_EQ(NavigationParams::preciseParams.max_vy, 0.0);

    // The navigation branch is already part of the tree and is shared, so the added child is seen
    // by the next setParameter call.
    navigation->addChild("precise", leafFrom(R"({"max_vy": 0.1})"));
    representations::RepresentationsLoader().setParameter(*representationsNode);
    EXPECT_DOUBLE_EQ(NavigationParams::preciseParams.max_vy, 0.1);
    EXPECT_DOUBLE_EQ(NavigationParams::normalParams.max_vy, 0.0);

    // The name "normalParams" does get read for the normal set: its bad value raises the
    // conversion error, which the loader lets through to the caller.
    auto badValue = std::make_shared<Branch>();
    badValue->addChild("normalParams", leafFrom(R"({"max_vpsi": "abc"})"));
    Branch representationsWithBadValue;
    representationsWithBadValue.addChild("navigationParams", badValue);
    EXPECT_THROW(representations::RepresentationsLoader().setParameter(representationsWithBadValue),
                 std::invalid_argument);
}

} // namespace
