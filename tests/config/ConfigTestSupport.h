/*
 * Gives configuration tests a private folder tree, a working directory beside it and cleared
 * static parameter sets, then puts the process back as it was. SetUp must build the files before a
 * test loads them, and tests may change them through write and remove. The walk and navigation
 * sets are static and the working directory belongs to the whole process, so both would leak into
 * later tests without TearDown.
 */
#ifndef TESTS_CONFIG_CONFIG_TEST_SUPPORT_H
#define TESTS_CONFIG_CONFIG_TEST_SUPPORT_H

#include <unistd.h>

#include <fstream>
#include <stdexcept>
#include <string>

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include "control/walking/OmnidirectionalWalkZMPParams.h"
#include "representations/NavigationParams.h"

namespace config_test {

// A throw-away configuration folder: <tmp>/configuration/core/... with a sibling
// working directory <tmp>/run that the test changes into (the agent reads
// "../configuration/core/..."). The previous working directory and the static
// parameter sets are restored afterwards.
class ConfigurationFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the X characters in place, so this has to be a writable array.
        char pattern[] = "/tmp/korvane_config_XXXXXX";
        // On failure SetUp ends here and the test body is not run, but TearDown still is.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        core = root / "configuration" / "core";
        for (const char* folder : {"control/walk", "control/kick", "control/keyframe",
                                   "representations/navigation_params", "formation", "active_vision"})
            boost::filesystem::create_directories(core / folder);
        boost::filesystem::create_directories(root / "run");
        // Small well-formed defaults; a test overwrites those it cares about.
        write("control/walk/normal-parameters.json", R"({"period": 0.25, "zCom": 0.3})");
        write("control/walk/precise-parameters.json", R"({"period": 0.3})");
        write("control/kick/normal-parameters.json", R"({"kickAmplitude": 0.12})");
        write("representations/navigation_params/normal-parameters.json", R"({"max_vy": 0.2})");

        // Has to be read before the change of directory below, or TearDown would return to the
        // temporary folder.
        savedDirectory = boost::filesystem::current_path();
        boost::filesystem::current_path(root / "run");
        savedWalkNormal = control::walking::OmnidirectionalWalkZMPParams::normalParams;
        savedWalkPrecise = control::walking::OmnidirectionalWalkZMPParams::preciseParams;
        savedNavigationNormal = representations::NavigationParams::normalParams;
        savedNavigationPrecise = representations::NavigationParams::preciseParams;
        // Starting from zeros lets a test tell a key that was loaded from one that was left alone.
        control::walking::OmnidirectionalWalkZMPParams::normalParams = {};
        control::walking::OmnidirectionalWalkZMPParams::preciseParams = {};
        representations::NavigationParams::normalParams = representations::NavigationParams();
        representations::NavigationParams::preciseParams = representations::NavigationParams();
    }

    void TearDown() override {
        control::walking::OmnidirectionalWalkZMPParams::normalParams = savedWalkNormal;
        control::walking::OmnidirectionalWalkZMPParams::preciseParams = savedWalkPrecise;
        representations::NavigationParams::normalParams = savedNavigationNormal;
        representations::NavigationParams::preciseParams = savedNavigationPrecise;
        // Leaves the temporary folder before deleting it. Both paths are still empty if mkdtemp
        // failed, and then there is nothing to go back to or remove.
        if (!savedDirectory.empty())
            boost::filesystem::current_path(savedDirectory);
        if (!root.empty())
            boost::filesystem::remove_all(root);
    }

    // Writes a file below configuration/core/, creating its folders.
    void write(const std::string& relative, const std::string& text) {
        // core is absolute, so this works after the change of directory too. An existing file is
        // replaced as a whole.
        const boost::filesystem::path path = core / relative;
        boost::filesystem::create_directories(path.parent_path());
        std::ofstream file(path.string(), std::ios::binary | std::ios::trunc);
        file << text;
        if (!file)
            throw std::runtime_error("cannot write " + path.string());
    }

    // Also takes folders with their content; a path that does not exist is no error.
    void remove(const std::string& relative) { boost::filesystem::remove_all(core / relative); }

    boost::filesystem::path root;
    boost::filesystem::path core;

private:
    // Stays empty until SetUp is about to change the directory, which TearDown relies on.
    boost::filesystem::path savedDirectory;
    control::walking::OmnidirectionalWalkZMPParams savedWalkNormal;
    control::walking::OmnidirectionalWalkZMPParams savedWalkPrecise;
    representations::NavigationParams savedNavigationNormal;
    representations::NavigationParams savedNavigationPrecise;
};

} // namespace config_test

#endif
