/*
 * Loads a text table of costs over a grid of x, y, pan and tilt, and looks up the cost of a gaze
 * from a given pose. parse() takes a table that preload() has already read for the same path, or
 * else reads the file number by number, reorders the cells and lets encode() build a compact form
 * with one byte per cell. getCostValue() then turns the pose and angles into grid indexes clamped
 * to the table's extents. Preloading helps only when it comes before parse(), and until a parse
 * succeeds each cost is 0.
 */
#include "decision_making/behavior/active_vision/ActiveVisionFileParser.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <cstring>
#include <istream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "korvane_lib/math/MathUtils.h"

namespace decision_making {
namespace behavior {
namespace active_vision {

using korvane_lib::math::MathUtils;

// These constants fix the origin and step of each axis for the index methods. The file supplies
// only the number of cells, which bounds an index but does not change the step.
const double ActiveVisionFileParser::INITIAL_X = -15.0;
const double ActiveVisionFileParser::FINAL_X = 15.0;
const double ActiveVisionFileParser::DX = 1.0;
const double ActiveVisionFileParser::INITIAL_Y = -10.0;
const double ActiveVisionFileParser::FINAL_Y = 10.0;
const double ActiveVisionFileParser::DY = 1.0;
const double ActiveVisionFileParser::INITIAL_PAN = -M_PI;
const double ActiveVisionFileParser::FINAL_PAN = M_PI;
const double ActiveVisionFileParser::DPAN = M_PI / 32.0;
const double ActiveVisionFileParser::INITIAL_TILT = MathUtils::degreesToRadians(-38.5);
const double ActiveVisionFileParser::FINAL_TILT = MathUtils::degreesToRadians(29.5);
// Seven steps span the 68 degrees, about 9.71 degrees each, so eight tilts include both ends.
const double ActiveVisionFileParser::DTILT = MathUtils::degreesToRadians(29.5 + 38.5) / 7.0;

namespace {

// Generous bounds on the extents: a table far larger than the grid is a
// broken file, not a finer grid.
constexpr long MAX_EXTENT = 1024;
constexpr long MAX_CELLS = 4L * 1024L * 1024L;

// Reads the numbers of a stream one after another, a chunk of the file at a
// time: the table's text (some 5 MB) is never held whole next to the table.
class NumberReader {
public:
    // Stream and path are held by reference and must outlive the reader. The extra byte leaves
    // room for the terminating NUL when a chunk is full.
    NumberReader(std::istream& in, const std::string& path) : in(in), path(path), buffer(CHUNK + 1, '\0') {}

    double next() {
        // White space of any length before the number, across chunks.
        for (;;) {
            refillIfShort();
            while (position < length && std::isspace(static_cast<unsigned char>(buffer[position]))) {
                ++position;
            }
            if (position < length || atEnd) {
                break;
            }
        }
        // Skipping white space may have moved the start close to the end of the chunk; without
        // this second check strtod could read a number cut in two.
        refillIfShort();
        const char* start = buffer.data() + position;
        char* end = nullptr;
        errno = 0;
        const double value = std::strtod(start, &end);
        // Nothing was converted: either the text has ended or the next characters are no number. A
        // file with too few values therefore ends here instead of yielding zeros.
        if (end == start) {
            throw std::runtime_error("head-control table " + path + " is short or holds something that is not a number");
        }
        position += static_cast<std::size_t>(end - start);
        return value;
    }

private:
    // No number of the table is this long, so a number that starts within
    // this distance of the end of the chunk is read after a refill.
    static constexpr std::size_t LOOKAHEAD = 128;
    static constexpr std::size_t CHUNK = 1 << 16;

    void refillIfShort() {
        if (atEnd || length - position >= LOOKAHEAD) {
            return;
        }
        // Moves the unread tail to the front and fills up behind it. With length 65536 and
        // position 65500, 36 bytes are kept and up to 65500 are read.
        const std::size_t kept = length - position;
        std::memmove(&buffer[0], buffer.data() + position, kept);
        in.read(&buffer[kept], static_cast<std::streamsize>(CHUNK - kept));
        const std::size_t got = static_cast<std::size_t>(in.gcount());
        // A short read marks the end. If the file ends exactly on a full chunk, the flag stays
        // false until the next refill reads 0 bytes.
        atEnd = got < CHUNK - kept;
        length = kept + got;
        position = 0;
        // A NUL in the file ends the text for strtod as the end of the file does.
        buffer[length] = '\0';
    }

    std::istream& in;
    const std::string& path;
    std::string buffer;
    // The unread text is buffer[position, length), and position never passes length.
    std::size_t length = 0;
    std::size_t position = 0;
    bool atEnd = false;
};

// Positions off the grid use the nearest edge cell: 35 of 31 cells gives 30. The comparison is
// done in long, before the value is narrowed to int.
int clampIndex(long index, int count) {
    if (index < 0 || count <= 0) {
        return 0;
    }
    if (index > count - 1) {
        return count - 1;
    }
    return static_cast<int>(index);
}

long indexOf(double v) {
    // Truncation of a value outside the range of long is undefined: keep it finite and small.
    if (!std::isfinite(v)) {
        return 0;
    }
    // Both limits lie far beyond the largest extent accepted, so clampIndex() still picks the same
    // edge cell as for the full value.
    if (v > 1.0e6) {
        return 1000000;
    }
    if (v < -1.0e6) {
        return -1000000;
    }
    return static_cast<long>(v);
}

// Tables read by preload, by path; they live until the process ends.
std::map<std::string, ActiveVisionFileParser>& preloadedTables() {
    static std::map<std::string, ActiveVisionFileParser> tables;
    return tables;
}

} // namespace

// Reads a table once per path string; a repeated call does nothing. No lock guards the map, so
// preloading has to be finished before other threads call parse().
void ActiveVisionFileParser::preload(const std::string& path) {
    auto& tables = preloadedTables();
    if (tables.count(path) != 0) {
        return;
    }
    ActiveVisionFileParser parser;
    // The path is not in the map yet, so this call reads the file. If it throws, nothing is stored
    // and a later preload can try again.
    parser.parse(path);
    tables.emplace(path, parser);
}

ActiveVisionFileParser::ActiveVisionFileParser()
    : data(std::make_shared<Table>()), codes(nullptr), values(nullptr), nX(0), nY(0), nPan(0), nTilt(0) {}

void ActiveVisionFileParser::parse(std::string path) {
    const auto& tables = preloadedTables();
    const auto preloaded = tables.find(path);
    // A hit replaces the whole state of this object without opening the file, so changes made to
    // the file after preloading are not seen.
    if (preloaded != tables.end()) {
        *this = preloaded->second;
        return;
    }
    std::ifstream file(path);
    if (!file) {
        throw std::runtime_error("cannot open the head-control table " + path);
    }
    std::string header;
    // The first line is dropped whatever it holds; the four extents are expected after it.
    std::getline(file, header);

    NumberReader reader(file, path);
    long extents[4];
    for (long& extent : extents) {
        const double value = reader.next();
        // The negated range test also rejects NaN, which strtod accepts as a number; the
        // comparison with floor rejects fractions such as 31.5.
        if (!(value >= 1.0 && value <= static_cast<double>(MAX_EXTENT)) || value != std::floor(value)) {
            throw std::runtime_error("head-control table " + path + " gives an invalid extent");
        }
        extent = static_cast<long>(value);
    }
    // Each extent is already known to be at most 1024, so the product is at most 2^40 and fits a
    // 64-bit long.
    if (extents[0] * extents[1] * extents[2] * extents[3] > MAX_CELLS) {
        throw std::runtime_error("head-control table " + path + " is larger than any head-control grid");
    }
    const int readX = static_cast<int>(extents[0]);
    const int readY = static_cast<int>(extents[1]);
    const int readPan = static_cast<int>(extents[2]);
    const int readTilt = static_cast<int>(extents[3]);

    auto table = std::make_shared<Table>(static_cast<std::size_t>(readX) * readY * readPan * readTilt, 0.0);
    // In the file x runs fastest and tilt slowest; in memory it is the reverse. With extents 2, 3,
    // 4, 5 the second row is x = 1 with the rest 0, and goes to cell ((1 * 3 + 0) * 4 + 0) * 5 + 0
    // = 60.
    for (int t = 0; t < readTilt; ++t) {
        for (int p = 0; p < readPan; ++p) {
            for (int y = 0; y < readY; ++y) {
                for (int x = 0; x < readX; ++x) {
                    // A row has five numbers and only the fifth is kept. The first four are not
                    // compared with the loop counters, so the order of the rows alone decides the
                    // cell.
                    for (int skipped = 0; skipped < 4; ++skipped) {
                        reader.next();
                    }
                    (*table)[((static_cast<std::size_t>(x) * readY + y) * readPan + p) * readTilt + t] = reader.next();
                }
            }
        }
    }
    // Members change only after the whole file was read, so a malformed file leaves the previous
    // table in place.
    data = table;
    nX = readX;
    nY = readY;
    nPan = readPan;
    nTilt = readTilt;
    encode();
}

// Gives each distinct value a number in order of first appearance: 0.5, 0.5, 0.2, 0.5 become the
// codes 0, 0, 1, 0 with the values 0.5, 0.2. The old codes are dropped first because they describe
// the previous table.
void ActiveVisionFileParser::encode() {
    cellCodes.reset();
    distinctValues.reset();
    codes = nullptr;
    values = nullptr;
    constexpr std::size_t MAX_CODES = 256;
    // Comparing bit patterns makes a NaN match itself, where == would add a new entry for each
    // one, and it keeps 0.0 and -0.0 apart.
    auto bits = [](double value) {
        std::uint64_t pattern;
        std::memcpy(&pattern, &value, sizeof pattern);
        return pattern;
    };
    auto distinct = std::make_shared<Table>();
    std::vector<std::uint64_t> distinctBits;
    auto cells = std::make_shared<std::vector<std::uint8_t>>(data->size());
    std::size_t last = 0;
    for (std::size_t i = 0; i < data->size(); ++i) {
        const std::uint64_t pattern = bits((*data)[i]);
        // Neighbouring cells mostly share their value.
        if (last >= distinctBits.size() || distinctBits[last] != pattern) {
            last = 0;
            while (last < distinctBits.size() && distinctBits[last] != pattern) {
                ++last;
            }
            if (last == distinctBits.size()) {
                // A byte numbers 256 values. A 257th ends the attempt with codes and values still
                // null, and the doubles in data remain the only form.
                if (distinctBits.size() == MAX_CODES) {
                    return;
                }
                distinctBits.push_back(pattern);
                distinct->push_back((*data)[i]);
            }
        }
        (*cells)[i] = static_cast<std::uint8_t>(last);
    }
    cellCodes = cells;
    distinctValues = distinct;
    // These raw pointers refer to the vectors owned by the two shared pointers above, so all four
    // have to be replaced together.
    codes = cells->data();
    values = distinct->data();
}

// Rounds down, so a cell covers one metre from its lower edge: x = 0.5 gives floor(15.5) = 15.
int ActiveVisionFileParser::xIndex(double x) const {
    return clampIndex(indexOf(std::floor((x - INITIAL_X) / DX)), nX);
}

int ActiveVisionFileParser::yIndex(double y) const {
    return clampIndex(indexOf(std::floor((y - INITIAL_Y) / DY)), nY);
}

// Rounds to the nearest sample, 5.625 degrees apart: 0 gives 32, and 3 degrees gives 32.53 and so
// 33.
int ActiveVisionFileParser::panIndex(double gaze) const {
    return clampIndex(indexOf(std::round((MathUtils::normalizeAngle(gaze) - INITIAL_PAN) / DPAN)), nPan);
}

int ActiveVisionFileParser::tiltIndex(double tilt) const {
    return clampIndex(indexOf(std::round((tilt - INITIAL_TILT) / DTILT)), nTilt);
}

double ActiveVisionFileParser::getCostValue(const korvane_lib::math::Pose2D& pose, double pan, double tilt) const {
    if (nX <= 0 || nY <= 0 || nPan <= 0 || nTilt <= 0) {
        return 0.0;
    }
    // Pan is relative to the body, so the heading is added to get the direction on the field;
    // panIndex() normalizes the sum, which may exceed a half turn.
    return getValue(xIndex(pose.translation.x), yIndex(pose.translation.y), panIndex(pan + pose.psi), tiltIndex(tilt));
}

} // namespace active_vision
} // namespace behavior
} // namespace decision_making
