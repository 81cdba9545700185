// The configuration readers on mutated copies of the shipped files: the
// outcome must be a valid load or an error (an exception of the standard
// library's kind with a message), never a crash, undefined behaviour or a
// hang. What loads is then used as the agent uses it: the formations are
// asked for places, the head-control table for cell values.
//
// The first input byte picks the file (its value mod FILE_KINDS, in the order
// of FILES); the rest is the file's text. It is written into a copy of the
// shipped configuration, in place of the shipped file (a keyframe text goes
// in as a further keyframe file), and read the way start-up or the role
// reads it.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <fstream>
#include <string>
#include <vector>

#include <boost/filesystem.hpp>

#include "FuzzSupport.h"
#include "control/ControlImpl.h"
#include "decision_making/behavior/active_vision/ActiveVisionFileParser.h"
#include "decision_making/positioning/delaunay_triangulation/DelaunayFormationFactory.h"
#include "representations/RepresentationsLoader.h"
#include "utils/configure_tree/ParameterTreeCreator.h"

namespace {

namespace fs = boost::filesystem;

enum Reader { CONFIGURATION_TREE, FORMATIONS, HEAD_CONTROL_TABLE };

struct FileKind {
    const char* file; // below configuration/core/
    Reader reader;
};

// The seed files carry the same index as their first byte (make_fuzz_seeds).
const FileKind FILES[] = {
    {"control/walk/normal-parameters.json", CONFIGURATION_TREE},
    {"control/walk/precise-parameters.json", CONFIGURATION_TREE},
    {"control/kick/normal-parameters.json", CONFIGURATION_TREE},
    {"representations/navigation_params/normal-parameters.json", CONFIGURATION_TREE},
    {"control/keyframe/zz-fuzzed.json", CONFIGURATION_TREE},
    {"formation/default-formation.conf", FORMATIONS},
    {"active_vision/default_active_vision.txt", HEAD_CONTROL_TABLE},
};
constexpr std::size_t FILE_KINDS = sizeof(FILES) / sizeof(FILES[0]);

fs::path root; // holds run/ and configuration/core/

std::string readFile(const fs::path& path) {
    std::ifstream in(path.string(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path.string(), std::ios::binary | std::ios::trunc);
    out << text;
    if (!out)
        fuzz_support::fail("cannot write " + path.string(), "");
}

void readConfigurationTree() {
    auto tree = utils::configure_tree::ParameterTreeCreator::getRoot();
    representations::RepresentationsLoader().setParameter(tree->getChild("representations"));
    control::ControlImpl control(static_cast<representations::RobotType::ROBOT_TYPE>(0));
    control.setParameter(tree->getChild("control"));
}

void readFormations() {
    decision_making::positioning::delaunay_triangulation::DelaunayFormationFactory factory(
        "../configuration/core/formation");
    for (const auto& formation : factory.getTriangulations()) {
        for (double x = -16.0; x <= 16.0; x += 4.0) {
            for (double y = -11.0; y <= 11.0; y += 5.5) {
                for (const auto& place : formation->interpolate(korvane_lib::math::Vector2<double>(x, y))) {
                    if (!std::isfinite(place.x) || !std::isfinite(place.y))
                        fuzz_support::fail("a formation place is not finite", "");
                }
            }
        }
    }
}

void readHeadControlTable() {
    decision_making::behavior::active_vision::ActiveVisionFileParser parser;
    parser.parse("../configuration/core/active_vision/default_active_vision.txt");
    for (double x = -16.0; x <= 16.0; x += 8.0) {
        for (double y = -11.0; y <= 11.0; y += 11.0) {
            for (double angle = -4.0; angle <= 4.0; angle += 2.0) {
                const double value = parser.getCostValue(korvane_lib::math::Pose2D(angle, x, y), angle, angle / 4.0);
                (void)value; // any number the file gives, as long as the look-up stays in the table
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A copy of the shipped configuration that the inputs overwrite; the head-
    // control table is left out (each input writes its own).
    const fs::path shipped = fs::path(KORVANE_SOURCE_DIR) / "configuration" / "core";
    root = fs::temp_directory_path() / fs::unique_path("korvane_fuzz_configuration_%%%%%%%%");
    const fs::path core = root / "configuration" / "core";
    fs::create_directories(root / "run");
    for (fs::recursive_directory_iterator it(shipped), end; it != end; ++it) {
        const fs::path relative = fs::relative(it->path(), shipped);
        if (fs::is_directory(it->path()))
            fs::create_directories(core / relative);
        else if (relative.parent_path() != "active_vision")
            fs::copy_file(it->path(), core / relative);
    }
    fs::create_directories(core / "active_vision");
    std::atexit([] {
        boost::system::error_code ignored;
        fs::remove_all(root, ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const FileKind& kind = FILES[data[0] % FILE_KINDS];
    const fs::path path = root / "configuration" / "core" / kind.file;
    const bool shippedFile = fs::exists(path);
    const std::string original = shippedFile ? readFile(path) : std::string();
    writeFile(path, std::string(reinterpret_cast<const char*>(data + 1), size - 1));

    test_support::AgentWorkingDirectory folder((root / "run").string());
    try {
        switch (kind.reader) {
        case CONFIGURATION_TREE:
            readConfigurationTree();
            break;
        case FORMATIONS:
            readFormations();
            break;
        case HEAD_CONTROL_TABLE:
            readHeadControlTable();
            break;
        }
    } catch (const std::exception& error) {
        if (std::string(error.what()).empty())
            fuzz_support::fail("an error without a message", kind.file);
    }

    if (shippedFile)
        writeFile(path, original);
    else
        fs::remove(path);
    return 0;
}
