// Sensor resetting: poses recovered from one corner flag with its two lines,
// from two landmarks and from three, and the cases that change nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

#include "LocalizationTestSupport.h"
#include "korvane_lib/math/MathUtils.h"
#include "modeling/FieldDescription.h"
#include "modeling/state_estimation/Resetter.h"

using korvane_lib::geometry::Line2D;
using korvane_lib::math::MathUtils;
using korvane_lib::math::Pose2D;
using korvane_lib::math::Vector2;
using localization_test::flagAt;
using localization_test::observeFlag;
using localization_test::observePost;
using localization_test::observeSegment;
using localization_test::PI;
using modeling::FieldDescription;
using modeling::state_estimation::LandmarkObservation;
using modeling::state_estimation::Particle;
using modeling::state_estimation::Resetter;
using representations::FlagType;
using representations::GoalPostType;

namespace {

constexpr double DISTANCE_DEVIATION = 0.31;
constexpr double BEARING_DEVIATION = 0.030543261909900768;
// Small enough to check the geometry exactly, large enough to be a real distribution.
constexpr double TINY = 1e-9;
const Pose2D FAR_AWAY(0.0, 100.0, 100.0);

double angleError(double a, double b) { return std::fabs(MathUtils::normalizeAngle(a - b)); }

void expectPose(const Pose2D& actual, const Pose2D& expected, double positionTolerance, double angleTolerance) {
    EXPECT_NEAR(actual.translation.x, expected.translation.x, positionTolerance);
    EXPECT_NEAR(actual.translation.y, expected.translation.y, positionTolerance);
    EXPECT_LT(angleError(actual.psi, expected.psi), angleTolerance) << actual.psi << " vs " << expected.psi;
}

Pose2D meanPose(const std::vector<Particle>& particles) {
    double x = 0, y = 0, s = 0, c = 0;
    for (const Particle& p : particles) {
        x += p.getPose().translation.x;
        y += p.getPose().translation.y;
        s += std::sin(p.getPose().psi);
        c += std::cos(p.getPose().psi);
    }
    const double n = particles.size();
    return Pose2D(std::atan2(s, c), x / n, y / n);
}

int movedParticles(const std::vector<Particle>& particles) {
    int moved = 0;
    for (const Particle& p : particles) {
        if (p.getPose().translation.x != FAR_AWAY.translation.x || p.getPose().translation.y != FAR_AWAY.translation.y) {
            ++moved;
        }
    }
    return moved;
}

// The C library generator advances exactly when the code under test calls rand().
bool callsRand(const std::function<void()>& action) {
    std::srand(77);
    action();
    const int after = std::rand();
    std::srand(77);
    return after != std::rand();
}

class ResetterTest : public ::testing::Test {
protected:
    ResetterTest() : exact(field, TINY, TINY), noisy(field, DISTANCE_DEVIATION, BEARING_DEVIATION) {}

    std::vector<Particle> farAway(int n) { return std::vector<Particle>(n, Particle(FAR_AWAY)); }

    // Resets every particle with probability 1 from what a robot at the pose sees.
    std::vector<Particle> resetAll(Resetter& resetter, std::vector<LandmarkObservation> observations,
                                   std::vector<Line2D> lines, int n = 300) {
        std::vector<Particle> particles = farAway(n);
        resetter.sensorReset(particles.data(), n, observations, lines, 1.0);
        return particles;
    }

    FieldDescription field;
    Resetter exact;
    Resetter noisy;
};

struct CornerCase {
    FlagType::FLAG_TYPE flag;
    Vector2<double> inward;  // from the corner into the field
};

// Each corner of the left-side table, seen from 3 m and 4 m inside its lines,
// looking 0.2 rad beside the flag.
const std::vector<CornerCase> CORNERS = {
    {FlagType::F1L, Vector2<double>(3, -4)},
    {FlagType::F2L, Vector2<double>(4, 3)},
    {FlagType::F1R, Vector2<double>(-3, -4)},
    {FlagType::F2R, Vector2<double>(-4, 3)},
};

}  // namespace

TEST_F(ResetterTest, OneCornerFlagWithItsTwoLinesGivesThePose) {
    for (const CornerCase& c : CORNERS) {
        SCOPED_TRACE(c.flag);
        const Vector2<double> corner = flagAt(field, c.flag);
        const Vector2<double> position = corner + c.inward;
        const double toCorner = std::atan2(-c.inward.y, -c.inward.x);
        for (double offset : {0.2, -0.2}) {
            const Pose2D truth(toCorner + offset, position);
            // The goal line and the touch line, 5 m of each from the corner.
            const Line2D goalLine =
                observeSegment(truth, corner, corner + Vector2<double>(0, c.inward.y > 0 ? 5 : -5));
            const Line2D touchLine =
                observeSegment(truth, corner + Vector2<double>(c.inward.x > 0 ? 5 : -5, 0), corner);
            const LandmarkObservation o = observeFlag(field, truth, c.flag);
            for (const auto& lines : {std::vector<Line2D>{goalLine, touchLine}, std::vector<Line2D>{touchLine, goalLine}}) {
                const auto reset = resetAll(exact, {o}, lines, 3);
                for (const Particle& p : reset) {
                    expectPose(p.getPose(), truth, 1e-6, 1e-6);
                }
            }
            expectPose(meanPose(resetAll(noisy, {o}, {goalLine, touchLine})), truth, 1e-6, 0.01);
        }
    }
}

TEST_F(ResetterTest, CornerFlagResetFindsThePoseOnEitherSide) {
    // On the right side the flags carry the names of the opposite corner in
    // the team's own frame: "F1L" stands at (15, -10). The pose must come out
    // inside the field, at that corner, whatever the name.
    const FlagType::FLAG_TYPE flags[] = {FlagType::F1L, FlagType::F2L, FlagType::F1R, FlagType::F2R};
    for (representations::PlaySide::PLAY_SIDE side : {representations::PlaySide::LEFT, representations::PlaySide::RIGHT,
                                                      representations::PlaySide::UNKNOWN}) {
        field.update(side);
        for (FlagType::FLAG_TYPE flag : flags) {
            SCOPED_TRACE(testing::Message() << "side " << side << " flag " << flag);
            const Vector2<double> corner = flagAt(field, flag);
            const Vector2<double> inward(corner.x > 0 ? -3.0 : 3.0, corner.y > 0 ? -4.0 : 4.0);
            const Pose2D truth(std::atan2(-inward.y, -inward.x) + 0.2, corner + inward);
            const Line2D goalLine = observeSegment(truth, corner, corner + Vector2<double>(0, inward.y > 0 ? 5 : -5));
            const Line2D touchLine = observeSegment(truth, corner + Vector2<double>(inward.x > 0 ? 5 : -5, 0), corner);
            const auto reset = resetAll(exact, {observeFlag(field, truth, flag)}, {goalLine, touchLine}, 3);
            for (const Particle& p : reset) {
                expectPose(p.getPose(), truth, 1e-6, 1e-6);
            }
        }
    }
}

TEST_F(ResetterTest, TwoLandmarksOnOneBorderGiveThePoseInsideTheField) {
    const Pose2D truth(PI - 0.3, -10.0, 2.0);
    const std::vector<LandmarkObservation> seen = {observeFlag(field, truth, FlagType::F1L),
                                                   observeFlag(field, truth, FlagType::F2L)};
    bool usedRand = true;
    std::vector<Particle> reset;
    usedRand = callsRand([&] { reset = resetAll(exact, seen, {}, 5); });
    EXPECT_FALSE(usedRand);
    for (const Particle& p : reset) {
        expectPose(p.getPose(), truth, 1e-5, 1e-6);
    }
    // With the real noise every particle still lands on the field side.
    reset = resetAll(noisy, seen, {});
    int onField = 0;
    for (const Particle& p : reset) {
        onField += p.getPose().translation.x > -15.0 ? 1 : 0;
    }
    EXPECT_EQ(onField + (300 - movedParticles(reset)), 300);  // unmoved: circles that missed
    EXPECT_GT(movedParticles(reset), 250);
    expectPose(meanPose(reset), truth, 0.15, 0.05);
}

TEST_F(ResetterTest, GoalPostsOfDifferentGoalsCountAsOneBorder) {
    const Pose2D truth(0.5, 3.0, 4.0);
    const std::vector<LandmarkObservation> seen = {observePost(field, truth, GoalPostType::G1L),
                                                   observePost(field, truth, GoalPostType::G2R)};
    std::vector<Particle> reset;
    EXPECT_FALSE(callsRand([&] { reset = resetAll(exact, seen, {}, 20); }));
    // The line through both posts passes the field's centre, so both
    // candidates lie equally far from it; either is a solution of the circles.
    for (const Particle& p : reset) {
        const Vector2<double>& t = p.getPose().translation;
        EXPECT_NEAR(t.distance(seen[0].knownPosition), seen[0].distance, 1e-6);
        EXPECT_NEAR(t.distance(seen[1].knownPosition), seen[1].distance, 1e-6);
    }
}

TEST_F(ResetterTest, DiagonalCornersAreChosenByRand) {
    const Pose2D truth(0.1, 2.0, 3.0);
    const std::vector<LandmarkObservation> seen = {observeFlag(field, truth, FlagType::F1L),
                                                   observeFlag(field, truth, FlagType::F2R)};
    std::vector<Particle> reset;
    EXPECT_TRUE(callsRand([&] { reset = resetAll(exact, seen, {}, 200); }));
    // The other candidate is the truth mirrored across the diagonal through both flags.
    int atTruth = 0;
    for (const Particle& p : reset) {
        const Vector2<double>& t = p.getPose().translation;
        if (t.distance(truth.translation) < 1e-5) {
            ++atTruth;
        } else {
            // Both candidates are at the seen distances from both flags.
            EXPECT_NEAR(t.distance(seen[0].knownPosition), seen[0].distance, 1e-6);
            EXPECT_NEAR(t.distance(seen[1].knownPosition), seen[1].distance, 1e-6);
        }
    }
    EXPECT_GT(atTruth, 50);
    EXPECT_LT(atTruth, 150);
}

TEST_F(ResetterTest, ThreeOrMoreLandmarksGiveThePoseAndShuffleTheList) {
    const Pose2D truth(0.1, 5.0, 1.0);
    std::vector<LandmarkObservation> seen = {
        observeFlag(field, truth, FlagType::F1R), observeFlag(field, truth, FlagType::F2R),
        observePost(field, truth, GoalPostType::G1R), observePost(field, truth, GoalPostType::G2R)};
    for (const Particle& p : resetAll(exact, seen, {}, 20)) {
        expectPose(p.getPose(), truth, 1e-5, 1e-6);
    }
    const Pose2D mean = meanPose(resetAll(noisy, seen, {}));
    expectPose(mean, truth, 0.1, 0.01);

    // The caller's list comes back reordered once a particle has been reset.
    std::vector<Particle> particles = farAway(50);
    std::vector<Line2D> noLines;
    std::vector<LandmarkObservation> list = seen;
    exact.sensorReset(particles.data(), 50, list, noLines, 1.0);
    bool reordered = false;
    for (std::size_t i = 0; i < list.size(); ++i) {
        reordered = reordered || list[i].knownPosition != seen[i].knownPosition;
    }
    EXPECT_TRUE(reordered);
    // With probability 0 nothing is picked and the list keeps its order.
    list = seen;
    particles = farAway(50);
    exact.sensorReset(particles.data(), 50, list, noLines, 0.0);
    EXPECT_EQ(movedParticles(particles), 0);
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].knownPosition, seen[i].knownPosition);
    }
}

TEST_F(ResetterTest, CombinationsWithoutARuleChangeNothing) {
    const Pose2D truth(0.785, 12.0, 7.0);
    const Vector2<double> corner(15, 10);
    const Line2D goalLine = observeSegment(truth, corner, Vector2<double>(15, 5));
    const Line2D touchLine = observeSegment(truth, Vector2<double>(10, 10), corner);
    const Line2D halfway = observeSegment(truth, Vector2<double>(0, 8), Vector2<double>(0, 2));
    const LandmarkObservation flag = observeFlag(field, truth, FlagType::F1R);
    const LandmarkObservation post = observePost(field, truth, GoalPostType::G1R);
    // Two lines whose nearest ends are 3.5 m apart do not meet at the corner.
    const Line2D apart = observeSegment(truth, Vector2<double>(15, 6.5), Vector2<double>(15, 0));
    struct Case {
        const char* what;
        std::vector<LandmarkObservation> observations;
        std::vector<Line2D> lines;
    };
    const std::vector<Case> cases = {
        {"goal post and two lines", {post}, {goalLine, touchLine}},
        {"flag and one line", {flag}, {goalLine}},
        {"flag and three lines", {flag}, {goalLine, touchLine, halfway}},
        {"flag and lines that do not meet", {flag}, {apart, touchLine}},
        {"lines only", {}, {goalLine, touchLine}},
        {"nothing", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Particle> particles = farAway(20);
        std::vector<LandmarkObservation> observations = c.observations;
        std::vector<Line2D> lines = c.lines;
        const auto before = MathUtils::generator;
        exact.sensorReset(particles.data(), 20, observations, lines, 1.0);
        EXPECT_EQ(movedParticles(particles), 0);
        EXPECT_TRUE(before == MathUtils::generator) << "no random draw";
    }
}

TEST_F(ResetterTest, ResetProbabilitySetsTheShare) {
    const Pose2D truth(PI - 0.3, -10.0, 2.0);
    std::vector<LandmarkObservation> seen = {observeFlag(field, truth, FlagType::F1L),
                                             observeFlag(field, truth, FlagType::F2L)};
    std::vector<Line2D> noLines;
    std::vector<Particle> particles = farAway(10000);
    exact.sensorReset(particles.data(), 10000, seen, noLines, 0.01);
    EXPECT_GT(movedParticles(particles), 60);
    EXPECT_LT(movedParticles(particles), 140);
}

TEST_F(ResetterTest, DegenerateGeometryLeavesParticlesFinite) {
    const Pose2D truth(0.2, 3.0, 1.0);
    const LandmarkObservation f = observeFlag(field, truth, FlagType::F1R);
    const LandmarkObservation g = observePost(field, truth, GoalPostType::G2R);
    // The same landmark twice (a repeated object in a damaged message): the
    // circles share their centre and have no usable intersection.
    for (const auto& seen : {std::vector<LandmarkObservation>{f, f}, std::vector<LandmarkObservation>{f, f, f}}) {
        const auto reset = resetAll(exact, seen, {}, 10);
        EXPECT_EQ(movedParticles(reset), 0);
    }
    // Three landmarks with equal bearings leave no triangulated guess.
    LandmarkObservation a = f, b = g, c = observePost(field, truth, GoalPostType::G1R);
    a.bearing = b.bearing = c.bearing = 0.1;
    for (const Particle& p : resetAll(exact, {a, b, c}, {}, 10)) {
        EXPECT_TRUE(std::isfinite(p.getPose().psi));
        EXPECT_TRUE(std::isfinite(p.getPose().translation.x));
        EXPECT_TRUE(std::isfinite(p.getPose().translation.y));
    }
}

TEST_F(ResetterTest, TangentCirclesGiveOnePoint) {
    Vector2<double> result(9, 9);
    ASSERT_TRUE(exact.computeClosestCircleIntersection(Vector2<double>(0, 0), 1.0, Vector2<double>(2, 0), 1.0,
                                                       Vector2<double>(5, 5), result));
    EXPECT_NEAR(result.x, 1.0, 1e-12);
    EXPECT_NEAR(result.y, 0.0, 1e-12);
    Vector2<double> a, b;
    ASSERT_TRUE(exact.computeTwoCirclesIntersection(Vector2<double>(0, 0), 1.0, Vector2<double>(2, 0), 1.0, a, b));
    EXPECT_EQ(a, b);
    // Circles that miss leave the result alone.
    result = Vector2<double>(9, 9);
    EXPECT_FALSE(exact.computeClosestCircleIntersection(Vector2<double>(0, 0), 1.0, Vector2<double>(3, 0), 1.0,
                                                        Vector2<double>(), result));
    EXPECT_EQ(result, Vector2<double>(9, 9));
    // Touching circles at many scales: rounding at tangency never yields NaN.
    for (double r1 = 0.05; r1 < 20.0; r1 *= 1.37) {
        for (double r2 = 0.03; r2 < 20.0; r2 *= 1.61) {
            for (const Vector2<double>& c2 : {Vector2<double>(r1 + r2, 0), Vector2<double>(0.6 * (r1 + r2), 0.8 * (r1 + r2))}) {
                if (exact.computeClosestCircleIntersection(Vector2<double>(0, 0), r1, c2, r2, Vector2<double>(), result)) {
                    EXPECT_TRUE(std::isfinite(result.x) && std::isfinite(result.y)) << r1 << " " << r2;
                }
            }
        }
    }
}
