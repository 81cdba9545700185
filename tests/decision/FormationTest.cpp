#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include "decision_making/positioning/delaunay_triangulation/DelaunayFileParser.h"
#include "decision_making/positioning/delaunay_triangulation/DelaunayFormationFactory.h"
#include "decision_making/positioning/delaunay_triangulation/DelaunayInterpolator.h"

using decision_making::positioning::delaunay_triangulation::DelaunayFileParser;
using decision_making::positioning::delaunay_triangulation::DelaunayFormationFactory;
using decision_making::positioning::delaunay_triangulation::DelaunayInterpolator;
using korvane_lib::geometry::Vector2D;
using korvane_lib::math::Vector2;

namespace fs = boost::filesystem;

namespace {

const std::string FORMATION_FOLDER = std::string(KORVANE_SOURCE_DIR) + "/configuration/core/formation/";
const double X_SCALE = 30.0 / 105.0;
const double Y_SCALE = 20.0 / 68.0;

// A scratch folder that disappears with the test.
class ScratchFolder {
public:
    ScratchFolder() : path(fs::temp_directory_path() / fs::unique_path("korvane-formation-%%%%-%%%%")) {
        fs::create_directories(path);
    }
    ~ScratchFolder() {
        boost::system::error_code ignored;
        fs::remove_all(path, ignored);
    }
    std::string write(const std::string& name, const std::string& text) const {
        const fs::path file = path / name;
        std::ofstream out(file.string().c_str());
        out << text;
        return file.string();
    }
    std::string folder() const { return path.string(); }

private:
    fs::path path;
};

// One sample with the ball at (bx, by) and eleven players at (base + i, y),
// written in the files' 105 x 68 coordinates.
std::string sample(double bx, double by, double base, double y) {
    std::ostringstream text;
    text << "Ball " << bx << " " << by << "\n";
    for (int i = 0; i < 11; ++i) {
        text << (i + 1) << " " << (base + i) << " " << y << "\n";
    }
    text << "-----\n";
    return text.str();
}

// Samples at and beyond the four corners of the field, so every ball is covered.
std::string coveringSamples() {
    return sample(-60, -40, -40, -10) + sample(60, -40, 0, -10) + sample(60, 40, 0, 10) + sample(-60, 40, -40, 10);
}

std::string errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

} // namespace

TEST(FormationFiles, EveryFormationLoads) {
    DelaunayFormationFactory factory(FORMATION_FOLDER);
    const auto formations = factory.getTriangulations();
    ASSERT_EQ(formations.size(), 4u);
    for (const auto& formation : formations) {
        EXPECT_TRUE(formation != nullptr);
    }
}

// At every sample ball position inside the field the interpolation gives that
// sample's places exactly; between samples the places move continuously and
// stay on the field, and no ball position lacks a formation.
TEST(FormationFiles, InterpolationIsExactAtSamplesContinuousAndOnTheField) {
    DelaunayFormationFactory factory(FORMATION_FOLDER);
    const auto formations = factory.getTriangulations();
    for (int slot = 0; slot < DelaunayFormationFactory::NUMBER_OF_FORMATIONS; ++slot) {
        const std::string file = FORMATION_FOLDER + DelaunayFormationFactory::FORMATION_NAMES[slot] + ".conf";
        SCOPED_TRACE(file);
        DelaunayFileParser parser(file);
        const auto balls = parser.getPositions();
        const auto places = parser.getPredefinedPositions();
        ASSERT_GE(balls.size(), 3u);
        DelaunayInterpolator& formation = *formations[slot];
        for (std::size_t k = 0; k < balls.size(); ++k) {
            if (std::fabs(balls[k].x) > 15.0 || std::fabs(balls[k].y) > 10.0) {
                continue;
            }
            const auto result = formation.interpolate(Vector2<double>(balls[k].x, balls[k].y));
            ASSERT_EQ(result.size(), 11u);
            for (int i = 0; i < 11; ++i) {
                EXPECT_NEAR(result[i].x, places[k][i].x, 1e-9) << "sample " << k << " place " << i;
                EXPECT_NEAR(result[i].y, places[k][i].y, 1e-9) << "sample " << k << " place " << i;
            }
        }

        // Sweep the field along rows and columns in small steps.
        const double step = 0.05;
        for (int pass = 0; pass < 2; ++pass) {
            for (double across = (pass == 0 ? -10.0 : -15.0); across <= (pass == 0 ? 10.0 : 15.0) + 1e-9;
                 across += 0.77) {
                std::vector<Vector2D> previous;
                const double limit = pass == 0 ? 15.0 : 10.0;
                for (double along = -limit; along <= limit + 1e-9; along += step) {
                    const Vector2<double> ball = pass == 0 ? Vector2<double>(along, across) : Vector2<double>(across, along);
                    ASSERT_TRUE(formation.covers(ball)) << ball.x << " " << ball.y;
                    const auto result = formation.interpolate(ball);
                    for (int i = 0; i < 11; ++i) {
                        EXPECT_LE(std::fabs(result[i].x), 15.0);
                        EXPECT_LE(std::fabs(result[i].y), 10.0);
                        if (!previous.empty()) {
                            const double moved = std::hypot(result[i].x - previous[i].x, result[i].y - previous[i].y);
                            // The places follow the ball at most a few times as fast as it moves.
                            ASSERT_LE(moved, 4.0 * step) << "place " << i << " ball " << ball.x << " " << ball.y;
                        }
                    }
                    previous = result;
                }
            }
        }
    }
}

TEST(FormationFiles, DefaultFormationIsASensibleTeamShape) {
    DelaunayFormationFactory factory(FORMATION_FOLDER);
    DelaunayInterpolator& formation = *factory.getTriangulations()[DelaunayFormationFactory::DEFAULT_FORMATION];
    // Ball at the centre spot, as at every kick-off: everybody in the own half,
    // outside the centre circle, the goalkeeper in front of the own goal.
    const auto kickOff = formation.interpolate(Vector2<double>(0.0, 0.0));
    EXPECT_LT(kickOff[0].x, -13.0);
    EXPECT_LT(std::fabs(kickOff[0].y), 1.05);
    for (int i = 0; i < 11; ++i) {
        EXPECT_LT(kickOff[i].x, 0.0) << i;
        EXPECT_GT(std::hypot(kickOff[i].x, kickOff[i].y), 2.0) << i;
        for (int j = 0; j < i; ++j) {
            EXPECT_GT(std::hypot(kickOff[i].x - kickOff[j].x, kickOff[i].y - kickOff[j].y), 1.0) << i << " " << j;
        }
    }
}

TEST(FormationFiles, BallOutsideTheFieldIsClamped) {
    DelaunayFormationFactory factory(FORMATION_FOLDER);
    DelaunayInterpolator& formation = *factory.getTriangulations()[DelaunayFormationFactory::DEFAULT_FORMATION];
    const auto outside = formation.interpolate(Vector2<double>(20.0, -12.0));
    const auto corner = formation.interpolate(Vector2<double>(15.0, -10.0));
    for (int i = 0; i < 11; ++i) {
        EXPECT_DOUBLE_EQ(outside[i].x, corner[i].x);
        EXPECT_DOUBLE_EQ(outside[i].y, corner[i].y);
    }
    const double nan = std::nan("");
    const auto undefined = formation.interpolate(Vector2<double>(nan, nan));
    const auto centre = formation.interpolate(Vector2<double>(0.0, 0.0));
    for (int i = 0; i < 11; ++i) {
        EXPECT_DOUBLE_EQ(undefined[i].x, centre[i].x);
    }
}

TEST(FormationParser, FieldsAreCutAtSingleBlanks) {
    ScratchFolder scratch;
    std::string text = "A title line\n-----\nEnd\n";
    text += "Ball  10 5\n";                       // empty second field: x 0, y 10
    text += "7 -30.5 12 extra\n";                  // number and fourth field ignored
    for (int i = 1; i < 10; ++i) {
        text += "0 1 1\n";
    }
    text += "Ball 3 4\n";                          // inside a sample: the eleventh player
    text += "End\n";
    text += "-----\n";                             // stray closing line outside a sample
    text += sample(2, 3, 0, 0);
    const std::string file = scratch.write("f.conf", text);
    DelaunayFileParser parser(file);
    const auto balls = parser.getPositions();
    const auto places = parser.getPredefinedPositions();
    ASSERT_EQ(balls.size(), 2u);
    EXPECT_DOUBLE_EQ(balls[0].x, 0.0);
    EXPECT_DOUBLE_EQ(balls[0].y, 10.0 * Y_SCALE);
    ASSERT_EQ(places[0].size(), 11u);
    EXPECT_DOUBLE_EQ(places[0][0].x, -30.5 * X_SCALE);
    EXPECT_DOUBLE_EQ(places[0][0].y, 12.0 * Y_SCALE);
    EXPECT_DOUBLE_EQ(places[0][10].x, 3.0 * X_SCALE);
    EXPECT_DOUBLE_EQ(places[0][10].y, 4.0 * Y_SCALE);
    EXPECT_DOUBLE_EQ(balls[1].x, 2.0 * X_SCALE);
}

TEST(FormationParser, BadContentNamesTheFileAndLine) {
    struct Case {
        const char* what;
        std::string text;
        const char* expected;
    };
    std::string tenPlayers = "Ball 0 0\n";
    for (int i = 0; i < 10; ++i) {
        tenPlayers += "1 0 0\n";
    }
    const std::vector<Case> cases = {
        {"short ball line", "Ball 3\n", "line 1"},
        {"empty line inside a sample", "Ball 0 0\n1 0 0\n\n", "line 3"},
        {"ten players", tenPlayers + "-----\n", "line 1"},
        {"end of file after ten players", tenPlayers, "line 1"},
        {"infinite coordinate", "Ball inf 0\n", "line 1"},
        {"undefined coordinate", "x\nBall 0 0\n1 nan 0\n", "line 3"},
    };
    ScratchFolder scratch;
    for (const Case& c : cases) {
        const std::string file = scratch.write("bad.conf", c.text);
        const std::string message = errorOf([&] { DelaunayFileParser parser(file); });
        EXPECT_NE(message.find(file), std::string::npos) << c.what << ": " << message;
        EXPECT_NE(message.find(c.expected), std::string::npos) << c.what << ": " << message;
    }
    const std::string missing = scratch.folder() + "/none.conf";
    EXPECT_NE(errorOf([&] { DelaunayFileParser parser(missing); }).find(missing), std::string::npos);
}

TEST(FormationFolder, OnlyTheFourNamedConfFilesAreRead) {
    ScratchFolder scratch;
    for (int slot = 0; slot < DelaunayFormationFactory::NUMBER_OF_FORMATIONS; ++slot) {
        std::string text = coveringSamples();
        // A sample at the centre with the places marked by the slot number.
        text += sample(0, 0, 10.0 * slot, 0);
        scratch.write(std::string(DelaunayFormationFactory::FORMATION_NAMES[slot]) + ".conf", text);
    }
    // Neither of these is read: broken content would stop the construction.
    scratch.write("default-formation.txt", "Ball 1\n");
    scratch.write("default-formation.conf.bak", "Ball 1\n");
    scratch.write("Default-Formation.conf", "Ball 1\n");
    scratch.write("notes.conf", "Ball 1\n");
    fs::create_directories(fs::path(scratch.folder()) / "sub");
    scratch.write("sub/default-formation.conf", "Ball 1\n");

    DelaunayFormationFactory factory(scratch.folder());
    const auto formations = factory.getTriangulations();
    for (int slot = 0; slot < DelaunayFormationFactory::NUMBER_OF_FORMATIONS; ++slot) {
        const auto places = formations[slot]->interpolate(Vector2<double>(0.0, 0.0));
        EXPECT_DOUBLE_EQ(places[0].x, 10.0 * slot * X_SCALE) << slot;
        EXPECT_DOUBLE_EQ(places[3].x, (10.0 * slot + 3) * X_SCALE) << slot;
    }
    // The shared interpolators are handed out, not copied.
    EXPECT_EQ(factory.getTriangulations()[0].get(), formations[0].get());
}

TEST(FormationFolder, MissingOrUnusableFormationStopsConstruction) {
    struct Case {
        const char* what;
        std::string defaultText;
        bool writeDefault;
    };
    const std::vector<Case> cases = {
        {"missing default formation", "", false},
        {"two samples", sample(-60, -40, 0, 0) + sample(60, 40, 0, 0), true},
        {"repeated samples", sample(0, 0, 0, 0) + sample(0, 0, 0, 0) + sample(0, 0, 0, 0), true},
        {"field not surrounded", sample(-40, -20, 0, 0) + sample(40, -20, 0, 0) + sample(0, 30, 0, 0), true},
        {"bad player line", coveringSamples() + "Ball 0 0\n1 2\n", true},
    };
    for (const Case& c : cases) {
        ScratchFolder scratch;
        for (int slot = 1; slot < DelaunayFormationFactory::NUMBER_OF_FORMATIONS; ++slot) {
            scratch.write(std::string(DelaunayFormationFactory::FORMATION_NAMES[slot]) + ".conf", coveringSamples());
        }
        if (c.writeDefault) {
            scratch.write("default-formation.conf", c.defaultText);
        }
        const std::string message = errorOf([&] { DelaunayFormationFactory factory(scratch.folder()); });
        EXPECT_NE(message.find("default-formation.conf"), std::string::npos) << c.what << ": " << message;
    }
    EXPECT_THROW(DelaunayFormationFactory factory("/nonexistent/korvane/formation"), std::exception);
}

// Barycentric blending: edges shared by two triangles give one answer, and a
// ball straight above or level with a corner is handled like any other.
TEST(FormationInterpolator, BlendsLinearlyInsideATriangle) {
    ScratchFolder scratch;
    const std::string file = scratch.write("f.conf", coveringSamples());
    DelaunayFileParser parser(file);
    std::unique_ptr<korvane_lib::geometry::DelaunayTriangulation> triangulation(
        new korvane_lib::geometry::DelaunayTriangulation());
    triangulation->addVertices(parser.getPositions());
    triangulation->compute();
    DelaunayInterpolator formation(std::move(triangulation), parser.getPredefinedPositions());
    // The four samples are the corners of a rectangle whose places depend
    // linearly on the ball in x and y separately except for the x base, so
    // at the ball (0, 0) every place is the average of the corners.
    const auto centre = formation.interpolate(Vector2<double>(0.0, 0.0));
    EXPECT_NEAR(centre[0].x, -20.0 * X_SCALE, 1e-9);
    EXPECT_NEAR(centre[0].y, 0.0, 1e-9);
    // Along the rectangle's diagonal (a shared edge) and on the vertical
    // through a corner the places stay finite and continuous.
    for (const Vector2<double>& ball : {Vector2<double>(-60 * X_SCALE, 0.0), Vector2<double>(5.0, 5.0 * 40 / 60.0 * (Y_SCALE / X_SCALE))}) {
        const auto at = formation.interpolate(ball);
        const auto near = formation.interpolate(Vector2<double>(ball.x + 1e-7, ball.y + 1e-7));
        for (int i = 0; i < 11; ++i) {
            EXPECT_TRUE(std::isfinite(at[i].x));
            EXPECT_NEAR(at[i].x, near[i].x, 1e-5);
            EXPECT_NEAR(at[i].y, near[i].y, 1e-5);
        }
    }
}
