/*
 * Checks the head-control side of the behaviour code against small worlds and tables built on the
 * spot. The parser tests write text tables into the working directory or read the default one,
 * parse them and compare single cells with the numbers written. The vision tests set the time with
 * cycle(), place agent and ball, call behave() and then read pan and tilt from the look request. A
 * last test looks at a fresh factory, whose behaviours must hold no request until behave() has
 * run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iomanip>
#include <stdexcept>
#include <string>
#include <vector>

#include "BehaviorTestSupport.h"
#include "decision_making/behavior/ActiveVision.h"
#include "decision_making/behavior/BehaviorFactory.h"
#include "decision_making/behavior/FocusBall.h"
#include "decision_making/behavior/active_vision/ActiveVisionFileParser.h"

using behavior_test::PI;
using behavior_test::rad;
using behavior_test::TestWorld;
using decision_making::behavior::ActiveVision;
using decision_making::behavior::BehaviorFactory;
using decision_making::behavior::FocusBall;
using decision_making::behavior::active_vision::ActiveVisionFileParser;
using korvane_lib::math::Pose2D;

namespace {

// The path starts at the source directory given by the build, so the table is found whatever the
// working directory is.
const std::string DEFAULT_TABLE = std::string(KORVANE_SOURCE_DIR) +
                                  "/configuration/core/active_vision/default_active_vision.txt";

// A table of the assumed grid with one value everywhere.
std::string writeConstantTable(const std::string& name, double value) {
    // A relative path: the file lands in the working directory and stays there until the caller
    // removes it.
    const std::string path = "behavior_test_" + name + ".txt";
    std::ofstream out(path);
    // A title line, then the cell counts for x, y, pan and tilt; 31 * 21 * 65 * 8 = 338520 records
    // must follow.
    out << "constant table\n31 21 65 8\n";
    for (int i = 0; i < 31 * 21 * 65 * 8; ++i) {
        // The four leading columns can stay 0 because, with one value everywhere, it makes no
        // difference which cell a record fills.
        out << "0 0 0 0 " << value << "\n";
    }
    return path;
}

// Pan is limited evenly to both sides, tilt is not: 38.5 degrees down but 29.5 up. The 1e-12 only
// absorbs rounding, and a NaN fails too, since its comparisons are false.
void expectInsideNeckLimits(double pan, double tilt) {
    EXPECT_LE(std::fabs(pan), rad(119.5) + 1e-12);
    EXPECT_GE(tilt, rad(-38.5) - 1e-12);
    EXPECT_LE(tilt, rad(29.5) + 1e-12);
}

TEST(ActiveVisionFileParserTest, DefaultTableAndCellLookup) {
    ActiveVisionFileParser parser;
    parser.parse(DEFAULT_TABLE);
    EXPECT_EQ(31, parser.getNX());
    EXPECT_EQ(21, parser.getNY());
    EXPECT_EQ(65, parser.getNPan());
    EXPECT_EQ(8, parser.getNTilt());
    // Fatal on a mismatch, because the loops further down index the data up to this count.
    ASSERT_EQ(31u * 21u * 65u * 8u, parser.getData()->size());
    for (double v : *parser.getData()) {
        ASSERT_GT(v, 0.0);
        ASSERT_LE(v, 1.0);
    }
    // Heading 170 degrees with pan +20 degrees looks at -170 degrees.
    const double wrapped = parser.getCostValue(Pose2D(rad(170.0), 0.0, 0.0), rad(20.0), 0.0);
    // Exact equality is right here: both lookups must land in the same cell and so return the same
    // stored number.
    EXPECT_EQ(parser.getCostValue(Pose2D(0.0, 0.0, 0.0), rad(-170.0), 0.0), wrapped);
    // Places beyond the grid read its border cells.
    EXPECT_EQ(parser.getCostValue(Pose2D(0.0, 15.0, 0.0), 0.0, 0.0), parser.getCostValue(Pose2D(0.0, 15.2, 0.0), 0.0, 0.0));
    // Pose2D takes the heading first, so the 15 and -15 are x coordinates. The overshoot may be
    // small or tenfold.
    EXPECT_EQ(parser.getCostValue(Pose2D(0.0, -15.0, 0.0), 0.0, 0.0),
              parser.getCostValue(Pose2D(0.0, -150.2, 0.0), 0.0, 0.0));
    // Converting NaN or 1e300 to an integer index is undefined in C++, so the lookup has to bound
    // such input beforehand. Only a finite result is asked for, not a particular cell.
    EXPECT_TRUE(std::isfinite(parser.getCostValue(Pose2D(0.0, NAN, 1e300), 1e300, -1e300)));
    // Every cell reads the value of its record.
    bool allEqual = true;
    // The running index pins the storage order: tilt changes fastest, then pan, y and x. Cell (0,
    // 0, 1, 0) is entry 8 and cell (1, 0, 0, 0) is entry 21 * 65 * 8 = 10920.
    std::size_t cell = 0;
    for (int x = 0; x < 31; ++x) {
        for (int y = 0; y < 21; ++y) {
            for (int p = 0; p < 65; ++p) {
                for (int t = 0; t < 8; ++t) {
                    allEqual = allEqual && parser.getValue(x, y, p, t) == (*parser.getData())[cell++];
                }
            }
        }
    }
    EXPECT_TRUE(allEqual);
}

// Cells are kept as codes of the table's distinct values while a byte can
// number them: at and beyond that count every cell still reads its own
// value, bit for bit (a negative zero stays one).
TEST(ActiveVisionFileParserTest, EveryCellReadsItsOwnValueWithFewOrManyDistinctValues) {
    const std::string path = "behavior_test_distinct_table.txt";
    // The counts lie on both sides of 256, the number of codes a byte can hold, with the smallest
    // tables added.
    for (int distinct : {1, 2, 255, 256, 257, 400}) {
        // More than two rounds of the values, so that each one also turns up again after its first
        // appearance.
        const int cells = 2 * distinct + 3;
        const auto valueOf = [distinct](int cell) {
            // 7 shares no factor with these counts, so the steps reach all values. With 255
            // values, cell 1 gives k = 7 and 0.007, and cell 73 gives 511 % 255 = 1, the positive
            // zero.
            const int k = (cell * 7) % distinct;
            return k == 0 ? -0.0 : k == 1 ? 0.0 : 0.001 * k;
        };
        {
            // The inner block ends the stream's life, which flushes the file before it is parsed.
            std::ofstream out(path);
            // 17 significant digits bring a double back from text unchanged, which the exact
            // comparisons below rely on.
            out << std::setprecision(17) << "table\n1 1 1 " << cells << "\n";
            for (int t = 0; t < cells; ++t) {
                out << "0 0 0 " << t << ' ' << valueOf(t) << "\n";
            }
        }
        ActiveVisionFileParser parser;
        // The path is the same in each round but the table is not, so a path that was not
        // preloaded has to be read afresh.
        parser.parse(path);
        ASSERT_EQ(cells, parser.getNTilt());
        for (int t = 0; t < cells; ++t) {
            const double value = parser.getValue(0, 0, 0, t);
            ASSERT_EQ(valueOf(t), value) << distinct << " distinct values, cell " << t;
            // -0.0 == 0.0 is true, so the comparison above cannot tell the two zeros apart; the
            // sign bit can.
            ASSERT_EQ(std::signbit(valueOf(t)), std::signbit(value)) << distinct << " distinct values, cell " << t;
        }
    }
    std::remove(path.c_str());
}

// The table is read a piece at a time: numbers and runs of white space that
// straddle the pieces read as in one text, with each cell's own value.
TEST(ActiveVisionFileParserTest, ValuesAcrossTheReadingPiecesAndAfterPreloading) {
    const std::string path = "behavior_test_spaced_table.txt";
    {
        std::ofstream out(path);
        out << std::setprecision(17) << "spaced table\n31 21 2 8\n";
        int cell = 0;
        // Records run with x fastest and tilt slowest, the reverse of the order in which the
        // default table's data is walked above.
        for (int t = 0; t < 8; ++t) {
            for (int p = 0; p < 2; ++p) {
                for (int y = 0; y < 21; ++y) {
                    for (int x = 0; x < 31; ++x) {
                        // gaps from one blank to several hundred, numbers of many digits
                        out << x << std::string(1 + (cell * 37) % 300, ' ') << y << "\t" << p << "\n\n" << t << ' '
                            << (0.000123456789 * cell) << (cell % 5 == 0 ? "\r\n" : " ");
                        ++cell;
                    }
                }
            }
        }
    }
    ActiveVisionFileParser parser;
    parser.parse(path);
    ASSERT_EQ(2, parser.getNPan());
    int cell = 0;
    bool allEqual = true;
    for (int t = 0; t < 8; ++t) {
        for (int p = 0; p < 2; ++p) {
            for (int y = 0; y < 21; ++y) {
                for (int x = 0; x < 31; ++x) {
                    // The same product as was written, so it matches exactly after the round trip
                    // through 17 digits.
                    allEqual = allEqual && parser.getValue(x, y, p, t) == 0.000123456789 * cell;
                    ++cell;
                }
            }
        }
    }
    EXPECT_TRUE(allEqual);

    // Preloaded, the table is shared by every later reader of the path, even
    // once the file is gone.
    ActiveVisionFileParser::preload(path);
    // Removed before the next parse() calls, which can therefore succeed only from the preloaded
    // table.
    std::remove(path.c_str());
    ActiveVisionFileParser first;
    ActiveVisionFileParser second;
    first.parse(path);
    second.parse(path);
    // Compares addresses, not contents: both readers must point to one shared table.
    EXPECT_EQ(first.getData(), second.getData());
    // After the loops cell is 10416, so cell - 1 belongs to the last record, the highest index in
    // each dimension.
    EXPECT_EQ(first.getValue(30, 20, 1, 7), 0.000123456789 * (cell - 1));
    EXPECT_THROW(ActiveVisionFileParser::preload("no/such/preloaded_table.txt"), std::runtime_error);
}

TEST(ActiveVisionFileParserTest, UnreadableTablesStopWithTheFileName) {
    ActiveVisionFileParser parser;
    try {
        parser.parse("no/such/head_control_table.txt");
        FAIL() << "a missing table was accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string::npos, std::string(e.what()).find("no/such/head_control_table.txt"));
    }
    // In turn: too few records, a count that is no number, a negative count, and counts whose
    // product, 5.2e12, overflows a 32-bit int.
    const std::vector<std::string> broken = {"header\n31 21 65 8\n0 0 0 0 1\n", "header\n31 21 x 8\n",
                                             "header\n-1 21 65 8\n", "header\n100000 100000 65 8\n"};
    for (std::size_t i = 0; i < broken.size(); ++i) {
        const std::string path = "behavior_test_broken_" + std::to_string(i) + ".txt";
        // The temporary stream is destroyed at the end of this statement, so the text is on disk
        // before parse() opens it.
        std::ofstream(path) << broken[i];
        // One parser serves all the attempts, so a failed parse must leave it fit for another
        // call.
        EXPECT_THROW(parser.parse(path), std::runtime_error) << broken[i];
        std::remove(path.c_str());
    }
    // The constructor has to throw, so a bad table shows up when the behaviour is built and not at
    // its first behave().
    EXPECT_THROW(ActiveVision(nullptr, "no/such/table.txt"), std::runtime_error);
}

TEST(ActiveVisionTest, StaysInsideTheNeckLimits) {
    TestWorld w(5);
    // Two players in view, one of them very close (closer than its own depth).
    w.cycle(1.0, "PlayOn",
            "(See (P (team Rival) (id 3) (head (pol 1.5 20 -5))) (P (team Rival) (id 4) (head (pol 0.2 -10 -20))))");
    ActiveVision vision(nullptr, DEFAULT_TABLE);
    // The grid of cases includes the ball exactly at the agent's place, where it has no direction.
    for (double heading : {-3.0, -1.0, 0.0, 2.0}) {
        for (double bx : {-14.0, -3.0, 0.0, 0.3, 9.0}) {
            for (double by : {-9.0, 0.0, 0.2, 6.0}) {
                w.setSelf(heading, 0.0, 0.0);
                w.setBall(bx, by);
                vision.behave(w.modeling);
                ASSERT_TRUE(vision.getLookRequest());
                expectInsideNeckLimits(vision.getLookRequest()->getPan(), vision.getLookRequest()->getTilt());
                EXPECT_TRUE(std::isfinite(vision.getLookRequest()->getPan()));
            }
        }
    }
    // A ball ahead on the ground is looked at.
    w.setSelf(0.0, 0.0, 0.0);
    w.setBall(2.0, 0.5);
    vision.behave(w.modeling);
    // The ball lies 14 degrees to the left; the 12 degrees of tolerance leave room for a coarse
    // choice of pose, yet a head held straight ahead would fail.
    EXPECT_NEAR(std::atan2(0.5, 2.0), vision.getLookRequest()->getPan(), rad(12.0));
    EXPECT_LT(vision.getLookRequest()->getTilt(), 0.0);
}

TEST(ActiveVisionTest, WithoutBallTheNearestGridPoseWinsAndAZeroTableLooksStraight) {
    TestWorld w(5);
    w.cycle(1.0);
    w.setSelf(0.0, 0.0, 0.0);
    w.setBall(-12.0, 0.0); // behind the agent: outside the cone of every head pose

    const std::string constant = writeConstantTable("constant", 0.5);
    ActiveVision vision(nullptr, constant);
    vision.behave(w.modeling);
    EXPECT_NEAR(0.0, vision.getLookRequest()->getPan(), 1e-9);
    // Eight tilts from -38.5 to 29.5 degrees lie 68 / 7 = 9.71 apart. Index 4 is at 0.36 degrees
    // and index 3 at -9.36, so index 4 is nearest to level.
    EXPECT_NEAR(rad(-38.5) + 4.0 * rad(68.0) / 7.0, vision.getLookRequest()->getTilt(), 1e-9);
    std::remove(constant.c_str());

    const std::string zero = writeConstantTable("zero", 0.0);
    ActiveVision blind(nullptr, zero);
    blind.behave(w.modeling);
    // Exactly 0, not the 0.36 degrees of the nearest grid tilt: when no pose scores, the request
    // does not come from the grid.
    EXPECT_EQ(0.0, blind.getLookRequest()->getPan());
    EXPECT_EQ(0.0, blind.getLookRequest()->getTilt());
    std::remove(zero.c_str());
}

TEST(FocusBallTest, SweepsForALostBallWithinTheNeckLimits) {
    TestWorld w(5);
    FocusBall focus(nullptr);
    w.cycle(10.0);
    w.setSelf(0.0, 0.0, 0.0);
    w.setBall(1.0, 0.0);
    // Set after setBall(), so that 7.0 is the time behave() reads; the loop keeps the same order.
    w.world().getBall().setLastSeenTime(7.0); // 3 s ago
    focus.behave(w.modeling);
    EXPECT_NEAR(rad(60.0), focus.getLookRequest()->getPan(), 1e-9);
    EXPECT_NEAR(0.0, focus.getLookRequest()->getTilt(), 1e-9);
    for (int step = 1; step <= 200; ++step) {
        // The time is computed from the step, not summed up, so rounding does not build up over
        // the 200 cycles.
        w.cycle(10.0 + 0.02 * step);
        w.setSelf(0.0, 0.0, 0.0);
        w.setBall(1.0, 0.0);
        w.world().getBall().setLastSeenTime(7.0);
        focus.behave(w.modeling);
        EXPECT_EQ(FocusBall::SWEEPING, focus.getMode());
        expectInsideNeckLimits(focus.getLookRequest()->getPan(), focus.getLookRequest()->getTilt());
        if (step == 50) { // a quarter of the sweep (0.25 s... x = 1 s is half of it)
            // 50 cycles of 0.02 s make 1 s, and cos(PI) = -1 puts the head at -60 degrees,
            // opposite to where the sweep began.
            EXPECT_NEAR(rad(60.0) * std::cos(PI * 1.0), focus.getLookRequest()->getPan(), 1e-6);
        }
    }
}

TEST(FocusBallTest, AimsAtANearRecentBallTheShortWay) {
    TestWorld w(5);
    FocusBall focus(nullptr);
    w.cycle(10.0);
    w.setSelf(rad(-170.0), 0.0, 0.0);
    w.setBall(std::cos(rad(170.0)), std::sin(rad(170.0)));
    w.world().getBall().setLastSeenTime(9.5);
    focus.behave(w.modeling);
    EXPECT_EQ(FocusBall::AIMED_AT_BALL, focus.getMode());
    // The bearing 170 minus the heading -170 is 340 degrees, which must wrap to -20; clipped
    // without wrapping, the head would turn to the wrong side.
    EXPECT_NEAR(rad(-20.0), focus.getLookRequest()->getPan(), 1e-9);
    expectInsideNeckLimits(focus.getLookRequest()->getPan(), focus.getLookRequest()->getTilt());

    // A ball behind the agent's back or at its feet: the head stops at its limits.
    w.setSelf(0.0, 0.0, 0.0);
    // Straight behind, either side is equally near, so only the limits are checked.
    w.setBall(-0.5, 0.0);
    focus.behave(w.modeling);
    expectInsideNeckLimits(focus.getLookRequest()->getPan(), focus.getLookRequest()->getTilt());
    w.setBall(0.05, 0.0);
    focus.behave(w.modeling);
    EXPECT_NEAR(rad(-38.5), focus.getLookRequest()->getTilt(), 1e-9);
}

TEST(BehaviorFactoryTest, GettersShareOneInstanceAndNothingIsRequestedBeforeBehave) {
    BehaviorFactory factory;
    // Users of one factory share each behaviour's state: a radius or target set through one getter
    // call is seen through the next.
    EXPECT_EQ(factory.getKickBehavior(), factory.getKickBehavior());
    EXPECT_EQ(factory.getCircleBall(), factory.getCircleBall());
    // The requests are empty until behave() has run, so a caller must test them before use.
    EXPECT_FALSE(factory.getKickBehavior()->getMovementRequest());
    EXPECT_FALSE(factory.getGoalieBehavior()->getMovementRequest());
    EXPECT_FALSE(factory.getSay()->getSayMessage());
    EXPECT_FALSE(factory.getActiveVision()->getLookRequest());
    EXPECT_FALSE(factory.getFocusBall()->getLookRequest());
    // Read from a fresh factory, because a kick approach resizes the shared circling behaviour.
    EXPECT_NEAR(0.2, factory.getCircleBall()->getCircleRadius(), 1e-12);
    EXPECT_EQ(1, factory.getKickBehavior()->getState()); // a new approach starts on the wrong side
}

} // namespace
