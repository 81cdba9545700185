#ifndef FUZZ_FUZZSUPPORT_H
#define FUZZ_FUZZSUPPORT_H

// What the fuzz targets share: the agent's working folder and the way a
// broken expectation ends the run (an abort, which libFuzzer reports as a
// crash and keeps the input for).

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include <boost/filesystem.hpp>

#include "AgentHarness.h"

namespace fuzz_support {

[[noreturn]] inline void fail(const std::string& what, const std::string& detail) {
    std::fprintf(stderr, "fuzz expectation broken: %s\n%s\n", what.c_str(), detail.c_str());
    std::abort();
}

// fault is the empty text when all is well.
inline void expectEmpty(const std::string& fault, const std::string& detail) {
    if (!fault.empty())
        fail(fault, detail);
}

// The shipped head-control table cut to its first panCells x tiltCells
// directions (all places): reading the whole table costs a quarter of a
// second under the sanitizers, which every input would pay when the agent's
// role is created.
inline std::string reducedHeadControlTable(const std::string& shipped, int panCells, int tiltCells) {
    std::ifstream in(shipped);
    std::string header;
    int nX = 0, nY = 0, nPan = 0, nTilt = 0;
    if (!std::getline(in, header) || !(in >> nX >> nY >> nPan >> nTilt))
        throw std::runtime_error("cannot read " + shipped);
    std::ostringstream out;
    out << header << "\n" << nX << " " << nY << " " << panCells << " " << tiltCells << "\n";
    std::string line;
    std::getline(in, line);
    const long records = static_cast<long>(nX) * nY * panCells;
    for (int tilt = 0; tilt < tiltCells; ++tilt) {
        for (long r = 0; r < static_cast<long>(nX) * nY * nPan; ++r) {
            if (!std::getline(in, line))
                throw std::runtime_error("short table " + shipped);
            if (r < records)
                out << line << "\n";
        }
    }
    return out.str();
}

// A scratch folder laid out as the agent expects, made once per process:
// run/ beside configuration/core/, whose folders are the shipped ones but for
// a reduced head-control table. Removed when the process ends normally.
inline const std::string& scratchFolder() {
    static const std::string folder = [] {
        namespace fs = boost::filesystem;
        const fs::path shipped = fs::path(KORVANE_SOURCE_DIR) / "configuration" / "core";
        const fs::path root = fs::temp_directory_path() / fs::unique_path("korvane_fuzz_%%%%%%%%");
        const fs::path core = root / "configuration" / "core";
        fs::create_directories(core / "active_vision");
        fs::create_directories(root / "run");
        for (const char* folder : {"control", "representations", "formation"})
            fs::create_directory_symlink(shipped / folder, core / folder);
        std::ofstream table((core / "active_vision" / "default_active_vision.txt").string());
        table << reducedHeadControlTable((shipped / "active_vision" / "default_active_vision.txt").string(), 4, 2);
        static const fs::path removeAtExit = root;
        std::atexit([] {
            boost::system::error_code ignored;
            fs::remove_all(removeAtExit, ignored);
        });
        return root.string();
    }();
    return folder;
}

// Enters the scratch folder's run/ for one input: the agent reads
// ../configuration/core/ from there. libFuzzer reads corpus paths relative to
// the folder it was started in (and a crash leaves the folder changed, so
// scripts/fuzz.sh gives an absolute -artifact_prefix).
class AgentFolder : public test_support::AgentWorkingDirectory {
public:
    AgentFolder() : test_support::AgentWorkingDirectory(scratchFolder() + "/run") {}
};

} // namespace fuzz_support

#endif
