#ifndef DECISION_MAKING_BEHAVIOR_ACTIVE_VISION_ACTIVEVISIONFILEPARSER_H
#define DECISION_MAKING_BEHAVIOR_ACTIVE_VISION_ACTIVEVISIONFILEPARSER_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "korvane_lib/math/Pose2D.h"

namespace decision_making {
namespace behavior {
namespace active_vision {

/**
 * The head-control table: the worth of looking in a direction with a given
 * head tilt from a place on the field, on a grid of x, y, gaze direction
 * (pan plus heading, field frame) and tilt.
 *
 * File format: one header line (skipped), the four extents nX nY nPan nTilt,
 * then nTilt * nPan * nY * nX records of five numbers, x varying fastest, then
 * y, then pan, tilt slowest; the fifth number of a record is the cell's value.
 */
class ActiveVisionFileParser {
public:
    /**
     * The cells in one block: cell [x][y][pan][tilt] is entry
     * ((x * nY + y) * nPan + pan) * nTilt + tilt, so the cells of one place
     * lie together.
     */
    typedef std::vector<double> Table;

    static const double INITIAL_X;
    static const double FINAL_X;
    static const double DX;
    static const double INITIAL_Y;
    static const double FINAL_Y;
    static const double DY;
    static const double INITIAL_PAN;
    static const double FINAL_PAN;
    static const double DPAN;
    static const double INITIAL_TILT;
    static const double FINAL_TILT;
    static const double DTILT;

    ActiveVisionFileParser();

    /**
     * Reads the table at path. Throws std::runtime_error naming the file when
     * it cannot be opened, is short or holds something that is not a number,
     * or gives extents that are not positive or exceed the grid.
     */
    void parse(std::string path);

    /**
     * Reads the table at path now (throwing as parse does) and keeps it for
     * the rest of the process: every later parse of the same path shares it
     * instead of reading the file again. Start-up preloads the agent's table
     * before it connects, so that the cycle in which the role is created
     * does not spend some hundred milliseconds on the file.
     */
    static void preload(const std::string& path);

    /** The value of the cell for the agent's field pose and the head's pan and tilt (indices clamped to the table). */
    double getCostValue(const korvane_lib::math::Pose2D& pose, double pan, double tilt) const;

    /** The cell indices that getCostValue reads, clamped to the table (0 for an empty one). */
    int xIndex(double x) const;
    int yIndex(double y) const;
    /** Of the gaze direction pan + heading, which is normalised first. */
    int panIndex(double gaze) const;
    int tiltIndex(double tilt) const;
    /** The cell at these indices, which must lie inside the table. */
    double getValue(int x, int y, int pan, int tilt) const {
        const std::size_t cell = ((static_cast<std::size_t>(x) * nY + y) * nPan + pan) * nTilt + tilt;
        return codes != nullptr ? values[codes[cell]] : (*data)[cell];
    }

    std::shared_ptr<const Table> getData() const { return data; }
    int getNX() const { return nX; }
    int getNY() const { return nY; }
    int getNPan() const { return nPan; }
    int getNTilt() const { return nTilt; }

private:
    /** Fills the cell codes when the table has at most 256 distinct values; clears them otherwise. */
    void encode();

    std::shared_ptr<const Table> data;
    // The cells once more, one byte each: the index of the cell's value among
    // the table's distinct values (bit for bit). A search reads the 520
    // cells of one place in every cycle; as bytes they lie in 9 cache lines
    // instead of 65. Null when the table has more distinct values than a
    // byte can number; the cells are then read from data.
    std::shared_ptr<const std::vector<std::uint8_t>> cellCodes;
    std::shared_ptr<const Table> distinctValues;
    const std::uint8_t* codes;
    const double* values;
    int nX;
    int nY;
    int nPan;
    int nTilt;
};

} // namespace active_vision
} // namespace behavior
} // namespace decision_making

#endif
