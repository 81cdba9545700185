/*
 * Finds the formation files of a folder, triangulates each one and checks that it covers the
 * field, so that later interpolation has a triangle wherever the ball is. A process-wide map keyed
 * by folder sits in front of this: preload fills it by running the constructor once, and later
 * constructors for that folder take the shared interpolators from it. Construction either fills
 * all four slots or throws.
 */
#include "decision_making/positioning/delaunay_triangulation/DelaunayFormationFactory.h"

#include <map>
#include <stdexcept>

#include <boost/filesystem.hpp>

#include "decision_making/positioning/delaunay_triangulation/DelaunayFileParser.h"
#include "modeling/FieldDescription.h"

namespace decision_making {
namespace positioning {
namespace delaunay_triangulation {

// The order has to match the Slot enum, since the index of a name is used as its slot number.
const char* const DelaunayFormationFactory::FORMATION_NAMES[NUMBER_OF_FORMATIONS] = {
    "default-formation", "opponent-goal-kick-formation", "own-corner-kick-formation", "own-goal-kick-formation"};

namespace {

int slotOf(const std::string& stem) {
    for (int slot = 0; slot < DelaunayFormationFactory::NUMBER_OF_FORMATIONS; ++slot) {
        if (stem == DelaunayFormationFactory::FORMATION_NAMES[slot]) {
            return slot;
        }
    }
    return -1;
}

std::shared_ptr<DelaunayInterpolator> readFormation(const std::string& path) {
    DelaunayFileParser parser(path);
    const std::vector<korvane_lib::geometry::Vector2D> balls = parser.getPositions();
    if (balls.size() < 3) {
        throw std::runtime_error("formation file " + path + ": at least three samples are needed");
    }
    std::unique_ptr<korvane_lib::geometry::DelaunayTriangulation> triangulation(
        new korvane_lib::geometry::DelaunayTriangulation());
    // The balls go in by file order because the interpolator uses a vertex id as the index of the
    // sample whose places it blends.
    triangulation->addVertices(balls);
    triangulation->compute();
    if (triangulation->triangles.empty()) {
        throw std::runtime_error("formation file " + path +
                                 ": the sample ball positions cannot be triangulated (repeated or collinear points)");
    }
    // Ownership of the triangulation passes on here, so the check for empty triangles has to come
    // before.
    auto interpolator = std::make_shared<DelaunayInterpolator>(std::move(triangulation), parser.getPredefinedPositions());
    // The ball is clamped to the field before the search, so the samples must
    // surround the whole field; the field is convex, so its corners suffice.
    const double x = modeling::FieldDescription::FIELD_LENGTH / 2.0;
    const double y = modeling::FieldDescription::FIELD_WIDTH / 2.0;
    // On the 30 m x 20 m field these are (15, 10), (-15, 10), (-15, -10) and (15, -10).
    const korvane_lib::math::Vector2<double> corners[4] = {{x, y}, {-x, y}, {-x, -y}, {x, -y}};
    for (const auto& corner : corners) {
        if (!interpolator->covers(corner)) {
            throw std::runtime_error("formation file " + path + ": the sample ball positions do not surround the field corner (" +
                                     std::to_string(corner.x) + ", " + std::to_string(corner.y) + ")");
        }
    }
    return interpolator;
}

// Formations read by preload, by folder; they live until the process ends.
std::map<std::string, std::vector<std::shared_ptr<DelaunayInterpolator>>>& preloadedFormations() {
    // Being local to the function, the map is built on first use, whatever order static objects of
    // other files start in.
    static std::map<std::string, std::vector<std::shared_ptr<DelaunayInterpolator>>> formations;
    return formations;
}

} // namespace

void DelaunayFormationFactory::preload(const std::string& folder) {
    auto& formations = preloadedFormations();
    if (formations.count(folder) != 0) {
        return;
    }
    // The map has no entry for the folder yet, so this constructor reads the files. If it throws,
    // nothing is stored and a later call tries again.
    DelaunayFormationFactory factory(folder);
    formations.emplace(folder, factory.triangulations);
}

DelaunayFormationFactory::DelaunayFormationFactory(const std::string& folder)
    : triangulations(NUMBER_OF_FORMATIONS) {
    const auto& formations = preloadedFormations();
    // The key is the folder text as given, so two spellings of one folder are separate entries.
    const auto preloaded = formations.find(folder);
    if (preloaded != formations.end()) {
        triangulations = preloaded->second;
        return;
    }
    namespace fs = boost::filesystem;
    for (fs::directory_iterator entry(folder), end; entry != end; ++entry) {
        const fs::path& path = entry->path();
        if (path.extension().string() != ".conf") {
            continue;
        }
        const int slot = slotOf(path.stem().string());
        if (slot < 0) {
            continue;
        }
        triangulations[slot] = readFormation(path.string());
    }
    // Files are listed in no fixed order, so a missing one can be judged only after the loop.
    for (int slot = 0; slot < NUMBER_OF_FORMATIONS; ++slot) {
        if (!triangulations[slot]) {
            throw std::runtime_error("formation file " + (fs::path(folder) / (std::string(FORMATION_NAMES[slot]) + ".conf")).string() +
                                     " is missing");
        }
    }
}

std::vector<std::shared_ptr<DelaunayInterpolator>> DelaunayFormationFactory::getTriangulations() {
    return triangulations;
}

} // namespace delaunay_triangulation
} // namespace positioning
} // namespace decision_making
