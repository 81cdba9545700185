/*
 * Builds parameter trees with getRoot and checks their keys, their contents and the errors that
 * end a build. Every build reads files below ../configuration/core, so the result depends on the
 * working directory. Tests that need other files change them with write or remove before calling
 * getRoot, since reading happens inside that call. The last test reads the repository's own files
 * and has to restore the working directory afterwards.
 */
#include <unistd.h>

#include <string>
#include <vector>

#include <boost/filesystem.hpp>
#include <boost/property_tree/json_parser/error.hpp>
#include <boost/property_tree/ptree.hpp>
#include <gtest/gtest.h>

#include "ConfigTestSupport.h"
#include "utils/configure_tree/ParameterTreeCreator.h"

namespace {

using Content = boost::property_tree::ptree;
using Node = korvane_lib::utils::patterns::Parameter<Content, std::string>;
using utils::configure_tree::ParameterTreeCreator;

const std::string KEYFRAME = "../configuration/core/control/keyframe";

// Keeps the node's iteration order, so comparing the result with a list checks order and count as
// well as names. Raises std::bad_function_call for a leaf, as getChildren does.
std::vector<std::string> keysOf(Node& node) {
    std::vector<std::string> keys;
    for (auto& child : node.getChildren())
        keys.push_back(child.first);
    return keys;
}

using ConfigurationTree = config_test::ConfigurationFolder;

TEST_F(ConfigurationTree, HasTheFixedShapeWithEachFileInItsLeaf) {
    auto root = ParameterTreeCreator::getRoot<Content, std::string>();

    EXPECT_EQ(keysOf(*root), (std::vector<std::string>{"control", "representations"}));
    Node& control = root->getChild("control");
    EXPECT_EQ(keysOf(control), (std::vector<std::string>{"stateMachine"}));
    Node& stateMachine = control.getChild("stateMachine");
    EXPECT_EQ(keysOf(stateMachine), (std::vector<std::string>{"keyframe", "kick", "walk"}));

    Node& walk = stateMachine.getChild("walk");
    EXPECT_EQ(keysOf(walk), (std::vector<std::string>{"normal", "precise"}));
    EXPECT_FALSE(walk.getChild("normal").hasChild());
    EXPECT_EQ(walk.getChild("normal").getContent().get<std::string>("period"), "0.25");
    EXPECT_EQ(walk.getChild("precise").getContent().get<std::string>("period"), "0.3");

    Node& kick = stateMachine.getChild("kick");
    EXPECT_THROW(kick.getChildren(), std::bad_function_call); // a leaf, not a branch
    EXPECT_EQ(kick.getContent().get<std::string>("kickAmplitude"), "0.12");

    // hasChild is false both for a leaf and for an empty branch. getChildren tells them apart: it
    // is empty here but raises on kick above.
    Node& keyframe = stateMachine.getChild("keyframe");
    EXPECT_FALSE(keyframe.hasChild()); // the folder holds no keyframe file
    EXPECT_TRUE(keyframe.getChildren().empty());

    Node& navigation = root->getChild("representations").getChild("navigationParams");
    EXPECT_EQ(keysOf(navigation), (std::vector<std::string>{"normalParams"}));
    Content& normal = navigation.getChild("normalParams").getContent();
    // Must stay an ASSERT: with no entries, begin() below would be the end iterator, which may not
    // be dereferenced.
    ASSERT_EQ(normal.size(), 1u);
    EXPECT_EQ(normal.begin()->first, "max_vy");
    EXPECT_EQ(normal.begin()->second.data(), "0.2");
}

TEST_F(ConfigurationTree, KeyframeLeavesAreKeyedByPathInByteOrderAndOnlyDotJsonLoads) {
    const std::string page = R"({"name": "p"})";
    // Seven of these twelve names end in exactly ".json" and load, the bare ".json" among them;
    // the other five must leave no key.
    for (const char* file : {"z.json", "a.json", "b/a.json", "standUp/fromBack.json", "standUp/deeper/x.json",
                             "A.json", ".json", "x.json.bak", "x.JSON", "README", "notes.txt", "b/c.jsonx"})
        write(std::string("control/keyframe/") + file, page);
    // A linked folder is listed but not entered; a linked file is read.
    write("elsewhere/hidden.json", page);
    boost::filesystem::create_directory_symlink(core / "elsewhere", core / "control/keyframe/linked");
    boost::filesystem::create_symlink(core / "elsewhere/hidden.json", core / "control/keyframe/link.json");

    auto root = ParameterTreeCreator::getRoot<Content, std::string>();
    Node& keyframe = root->getChild("control").getChild("stateMachine").getChild("keyframe");

    // '.' sorts before 'A' and 'A' before 'a'; "standUp/deeper" precedes "standUp/fromBack"
    // because 'd' comes before 'f'. The linked file is keyed by the link's own path, not by its
    // target's.
    const std::vector<std::string> expected = {
        KEYFRAME + "/.json",         KEYFRAME + "/A.json",
        KEYFRAME + "/a.json",        KEYFRAME + "/b/a.json",
        KEYFRAME + "/link.json",     KEYFRAME + "/standUp/deeper/x.json",
        KEYFRAME + "/standUp/fromBack.json", KEYFRAME + "/z.json",
    };
    EXPECT_EQ(keysOf(keyframe), expected);
    for (auto& child : keyframe.getChildren())
        EXPECT_EQ(child.second->getContent().get<std::string>("name"), "p") << child.first;
}

struct FailureCase {
    const char* description;
    const char* file;         // below configuration/core/
    const char* content;      // nullptr: the file is removed
    const char* expectedText; // must appear in what()
};

TEST_F(ConfigurationTree, MissingOrMalformedFileEndsBuildWithMessageNamingIt) {
    const std::vector<FailureCase> cases = {
        {"missing kick file", "control/kick/normal-parameters.json", nullptr,
         "../configuration/core/control/kick/normal-parameters.json: cannot open file"},
        {"missing navigation file", "representations/navigation_params/normal-parameters.json", nullptr,
         "../configuration/core/representations/navigation_params/normal-parameters.json: cannot open file"},
        {"empty walk file", "control/walk/normal-parameters.json", "",
         "../configuration/core/control/walk/normal-parameters.json(1): "},
        {"missing comma on line 3", "control/walk/precise-parameters.json", "{\n \"period\": 0.3\n \"zCom\": 0.3\n}",
         "../configuration/core/control/walk/precise-parameters.json(3): "},
        {"broken keyframe file", "control/keyframe/standUp/bad.json", "{\"name\": }",
         "../configuration/core/control/keyframe/standUp/bad.json(1): expected value"},
        {"folder named like a json file", "control/keyframe/folder.json/inner.txt", "x",
         "../configuration/core/control/keyframe/folder.json: read error"},
    };
    for (const FailureCase& failure : cases) {
        SCOPED_TRACE(failure.description);
        // All cases share one fixture object, so the folder is set up afresh for each; otherwise
        // the kick file removed by the first case would still be missing later. TearDown goes
        // first to stay paired with gtest's own calls.
        TearDown();
        SetUp();
        if (failure.content == nullptr)
            remove(failure.file);
        else
            write(failure.file, failure.content);
        try {
            ParameterTreeCreator::getRoot<Content, std::string>();
            ADD_FAILURE() << "no error raised";
        } catch (const boost::property_tree::json_parser::json_parser_error& error) {
            EXPECT_NE(std::string(error.what()).find(failure.expectedText), std::string::npos) << error.what();
        }
    }
}

TEST_F(ConfigurationTree, FilesAreReadWalkFirstSoItsErrorWinsOverAMissingKickFile) {
    remove("control/kick/normal-parameters.json");
    // The lone "[" is an unclosed array. With both files at fault, the build stops at the first
    // one it reads, so the reported filename reveals the reading order.
    write("control/walk/normal-parameters.json", "[");
    try {
        ParameterTreeCreator::getRoot<Content, std::string>();
        FAIL() << "no error raised";
    } catch (const boost::property_tree::json_parser::json_parser_error& error) {
        EXPECT_EQ(error.filename(), "../configuration/core/control/walk/normal-parameters.json");
    }
}

// An empty keyframe folder gives a branch without children, but an absent one is an error, and of
// a different type from the parser's.
TEST_F(ConfigurationTree, MissingKeyframeFolderRaisesFilesystemErrorNamingIt) {
    remove("control/keyframe");
    try {
        ParameterTreeCreator::getRoot<Content, std::string>();
        FAIL() << "no error raised";
    } catch (const boost::filesystem::filesystem_error& error) {
        EXPECT_NE(std::string(error.what()).find(KEYFRAME), std::string::npos) << error.what();
    }
}

TEST(ConfigurationTreeData, RepositoryConfigurationBuildsFromABuildFolder) {
    // The agent runs from a folder beside configuration/, so the shipped files
    // must build the whole tree from there.
    const boost::filesystem::path saved = boost::filesystem::current_path();
    const boost::filesystem::path beside = boost::filesystem::path(KORVANE_SOURCE_DIR) / "tests";
    boost::filesystem::current_path(beside);
    // The working directory belongs to the whole process, so both ways out restore it. Checks in
    // here must stay EXPECT: a failing ASSERT would return at once, skip both restores and leave
    // later tests in the wrong folder.
    try {
        auto root = ParameterTreeCreator::getRoot<Content, std::string>();
        Node& walk = root->getChild("control").getChild("stateMachine").getChild("walk");
        // Seven shape values and four limits; the normal set also names its own
        // turn step and corrects the lean at the ankles (gain, dead band and
        // limit).
        EXPECT_EQ(walk.getChild("normal").getContent().size(), 15u);
        // Eleven is seven shape values plus four limits; the normal set's fifteen adds one turn
        // step and three lean values. Adding a top-level entry to a shipped file changes its
        // count.
        EXPECT_EQ(walk.getChild("precise").getContent().size(), 11u);
        EXPECT_EQ(root->getChild("control").getChild("stateMachine").getChild("kick").getContent().size(), 9u);
        EXPECT_EQ(root->getChild("representations")
                      .getChild("navigationParams")
                      .getChild("normalParams")
                      .getContent()
                      .size(),
                  10u);
    } catch (...) {
        boost::filesystem::current_path(saved);
        throw;
    }
    boost::filesystem::current_path(saved);
}

} // namespace
