/*
 * Turns a formation text file into two parallel lists, ball positions and player places, where
 * equal indices belong to the same sample. The constructor does the work in one pass, with a flag
 * telling whether the current line belongs to an open sample; the getters hand out copies
 * afterwards. A malformed sample throws, so a constructed object holds only complete ones.
 */
#include "decision_making/positioning/delaunay_triangulation/DelaunayFileParser.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "modeling/FieldDescription.h"

namespace decision_making {
namespace positioning {
namespace delaunay_triangulation {

using korvane_lib::geometry::Vector2D;

namespace {

// From the 105 m x 68 m pitch to the 30 m x 20 m field, x = 52.5 becomes 15 and y = -34 becomes
// -10.
const double X_SCALE = modeling::FieldDescription::FIELD_LENGTH / modeling::FieldDescription::SOCCER_2D_FIELD_LENGTH;
const double Y_SCALE = modeling::FieldDescription::FIELD_WIDTH / modeling::FieldDescription::SOCCER_2D_FIELD_WIDTH;

// Even an empty line yields one field, so callers may read fields[0] unchecked. Two blanks in a
// row yield an empty field, which shifts the later ones.
std::vector<std::string> cutIntoFields(const std::string& line) {
    std::vector<std::string> fields;
    std::string::size_type start = 0;
    while (true) {
        const std::string::size_type blank = line.find(' ', start);
        if (blank == std::string::npos) {
            fields.push_back(line.substr(start));
            return fields;
        }
        fields.push_back(line.substr(start, blank - start));
        start = blank + 1;
    }
}

std::string where(const std::string& path, int lineNumber) {
    return "formation file " + path + ", line " + std::to_string(lineNumber);
}

// Fields 2 and 3 of a ball or player line, scaled to the simulation's pitch.
Vector2D readPoint(const std::vector<std::string>& fields, const std::string& path, int lineNumber) {
    if (fields.size() < 3) {
        throw std::runtime_error(where(path, lineNumber) + ": expected a number and two coordinates");
    }
    // No end pointer is taken, so text after the number is ignored; "nan" and "inf" do parse and
    // are caught below.
    const double x = std::strtod(fields[1].c_str(), nullptr);
    const double y = std::strtod(fields[2].c_str(), nullptr);
    if (!std::isfinite(x) || !std::isfinite(y)) {
        throw std::runtime_error(where(path, lineNumber) + ": coordinates must be finite numbers");
    }
    return Vector2D(x * X_SCALE, y * Y_SCALE);
}

} // namespace

DelaunayFileParser::DelaunayFileParser(const std::string& path) {
    std::ifstream file(path.c_str());
    if (!file) {
        throw std::runtime_error("formation file " + path + " cannot be read");
    }
    std::string line;
    int lineNumber = 0;
    int sampleLine = 0;
    bool inSample = false;
    // Does nothing when no sample is open, so the end of the file can call it unconditionally.
    auto closeSample = [&]() {
        if (inSample && predefinedPositions.back().size() < static_cast<std::size_t>(PLAYERS_PER_SAMPLE)) {
            throw std::runtime_error(where(path, sampleLine) + ": the sample lists " +
                                     std::to_string(predefinedPositions.back().size()) +
                                     " players, eleven are needed");
        }
        inSample = false;
    };
    while (std::getline(file, line)) {
        ++lineNumber;
        const std::vector<std::string> fields = cutIntoFields(line);
        if (!inSample) {
            if (fields[0] != "Ball") {
                continue;
            }
            positions.push_back(readPoint(fields, path, lineNumber));
            predefinedPositions.emplace_back();
            inSample = true;
            sampleLine = lineNumber;
            continue;
        }
        // Until a separator comes, each line counts as a player, so an empty line inside a sample
        // throws for too few fields.
        if (fields[0] == "-----" || fields[0] == "End") {
            closeSample();
            continue;
        }
        predefinedPositions.back().push_back(readPoint(fields, path, lineNumber));
    }
    // The loop ends alike at the end of the file and on a read error; bad() picks out the latter.
    if (file.bad()) {
        throw std::runtime_error("formation file " + path + " cannot be read");
    }
    // The end of the file closes an open sample with the players read so far.
    closeSample();
}

std::vector<Vector2D> DelaunayFileParser::getPositions() {
    return positions;
}

std::vector<std::vector<Vector2D>> DelaunayFileParser::getPredefinedPositions() {
    return predefinedPositions;
}

} // namespace delaunay_triangulation
} // namespace positioning
} // namespace decision_making
