// The self-localisation filter on synthetic scenes: convergence from the
// initial spread, tracking a walking robot, and the cycle's bookkeeping.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "LocalizationTestSupport.h"
#include "korvane_lib/math/MathUtils.h"
#include "modeling/FieldDescription.h"
#include "modeling/state_estimation/Localizer.h"

using korvane_lib::geometry::Line2D;
using korvane_lib::math::MathUtils;
using korvane_lib::math::Pose2D;
using korvane_lib::math::Vector2;
using korvane_lib::math::Vector3;
using localization_test::flagAt;
using localization_test::PI;
using localization_test::postAt;
using localization_test::Scene;
using localization_test::toAgent;
using modeling::FieldDescription;
using modeling::state_estimation::Localizer;
using modeling::state_estimation::LocalizerParams;
using modeling::state_estimation::Particle;
using representations::FlagType;
using representations::GoalPostType;
using representations::NaoJoints;
using representations::PlaySide;

namespace {

// Feeds a particle filter with scenes computed from a known true pose and compares its estimate,
// weights and running likelihood averages with what that pose implies. sceneFrom turns a pose into
// the pointer lists that the filter's update takes; the Scene owns the objects behind most of
// these pointers, so it has to outlive the update calls. gtest builds a new fixture for each test,
// so no particle state carries over from one to the next. The constant is both the particle count
// given to each filter and the bound of the loops over its particle array, so the two must stay
// the same.
constexpr int N = 300;

// Both ends are in field coordinates; they reach the robot's frame through toAgent when a scene is
// built.
struct FieldSegment {
    Vector2<double> from, to;
};

// Pieces of the field lines as a camera might pick them out.
const std::vector<FieldSegment> LINE_PIECES = {
    {{-12, 10}, {-4, 10}},   {{4, 10}, {12, 10}},      {{15, -8}, {15, 8}},  {{-12, -10}, {-4, -10}},
    {{4, -10}, {12, -10}},   {{-15, -8}, {-15, 8}},    {{0, -9}, {0, 9}},    {{13.2, 3}, {13.2, -3}},
    {{-13.2, 3}, {-13.2, -3}},
};

// What a robot at the pose sees within +-60 degrees: landmarks, and line
// pieces whose both ends are in view.
Scene sceneFrom(FieldDescription& field, const Pose2D& truth) {
    Scene scene;
    const double halfView = PI / 3;
    // atan2 gives the angle from the robot's forward axis, so a point behind the robot comes out
    // beyond PI/2 and fails the test without a separate check.
    auto inView = [&](const Vector2<double>& p) {
        const Vector2<double> a = toAgent(truth, p);
        return std::fabs(std::atan2(a.y, a.x)) < halfView;
    };
    // The counter is cast to both enums, so the loop relies on the four flags and the four posts
    // being numbered 0 to 3. addPost also indexes its table of four names with that number.
    for (int t = 0; t < 4; ++t) {
        const auto flag = static_cast<FlagType::FLAG_TYPE>(t);
        const auto post = static_cast<GoalPostType::GOAL_POST_TYPE>(t);
        if (inView(flagAt(field, flag))) scene.addFlag(field, truth, flag);
        if (inView(postAt(field, post))) scene.addPost(field, truth, post);
    }
    for (const FieldSegment& s : LINE_PIECES) {
        // From (-5, 2) with heading 0.3, the ends (4, 10) and (12, 10) lie at about 0.43 and 0.14
        // rad, within the limit of 1.047, so that piece is added. The end (-4, 10) lies at about
        // 1.15 rad, so its piece is left out whole, not clipped.
        if (inView(s.from) && inView(s.to)) scene.addLine(truth, s.from, s.to);
    }
    return scene;
}

double positionError(const Pose2D& a, const Pose2D& b) { return a.translation.distance(b.translation); }
// The difference is wrapped before its size is taken: headings 3.13 and -3.13 are about 0.023 rad
// apart, not 6.26.
double headingError(const Pose2D& a, const Pose2D& b) { return std::fabs(MathUtils::normalizeAngle(a.psi - b.psi)); }

bool finite(const Pose2D& p) {
    return std::isfinite(p.psi) && std::isfinite(p.translation.x) && std::isfinite(p.translation.y);
}

class LocalizerTest : public ::testing::Test {
protected:
    LocalizerTest() : localizer(field, N, LocalizerParams::getDefaultLocalizerParams()) {}

    // Runs one cycle with the time held at 0.0. Without an odometry argument the robot counts as
    // standing still.
    void update(Scene& scene, const Pose2D& odometry = Pose2D()) {
        localizer.update(0.0, scene.flags, scene.posts, scene.lines, odometry, joints);
    }
    // A failing ASSERT leaves only this helper, at the first wrong weight; the calling test
    // carries on.
    void expectUniformWeights() {
        for (int i = 0; i < N; ++i) {
            ASSERT_DOUBLE_EQ(localizer.getParticles()[i].getWeight(), 1.0 / N);
        }
    }

    // Must stay declared before localizer: members are built in declaration order, and the
    // localizer's constructor takes the field.
    FieldDescription field;
    Localizer localizer;
    NaoJoints joints;
};

}  // namespace

TEST_F(LocalizerTest, StartsSpreadOverTheField) {
    // The start values lie far outside the field and the angle range, so the first particle
    // replaces them all.
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9, minPsi = 1e9, maxPsi = -1e9;
    for (int i = 0; i < N; ++i) {
        const Pose2D& p = localizer.getParticles()[i].getPose();
        minX = std::min(minX, p.translation.x);
        maxX = std::max(maxX, p.translation.x);
        minY = std::min(minY, p.translation.y);
        maxY = std::max(maxY, p.translation.y);
        minPsi = std::min(minPsi, p.psi);
        maxPsi = std::max(maxPsi, p.psi);
    }
    EXPECT_GE(minX, -15.0);
    EXPECT_LT(maxX, 15.0);
    // The upper bounds are exclusive, and these two checks demand a real spread. If x is uniform
    // over 30 m, the chance that all 300 particles miss the outer 2 m on one side is (28/30)^300,
    // about 1e-9.
    EXPECT_LT(minX, -13.0);
    EXPECT_GT(maxX, 13.0);
    EXPECT_GE(minY, -10.0);
    EXPECT_LT(maxY, 10.0);
    EXPECT_GE(minPsi, -PI);
    EXPECT_LT(maxPsi, PI);
    EXPECT_GT(maxPsi - minPsi, 5.5);
    expectUniformWeights();
    // Before the first cycle the estimate is still zero and not the mean of the particles. The
    // slow average starts at -1, a value that no sum of likelihoods can take.
    EXPECT_EQ(localizer.getPoseEstimate().translation.x, 0.0);
    EXPECT_EQ(localizer.getSlowAverageLikelihood(), -1.0);
}

TEST_F(LocalizerTest, ConvergesOnAStandingRobot) {
    struct Case {
        PlaySide::PLAY_SIDE side;
        Pose2D truth;
    };
    // The headings look along both directions of the field and towards a side line, and one lies
    // close to PI.
    const std::vector<Case> cases = {
        {PlaySide::LEFT, Pose2D(0.3, -5.0, 2.0)},
        {PlaySide::LEFT, Pose2D(PI - 0.4, -3.0, -4.0)},
        {PlaySide::RIGHT, Pose2D(-0.2, 6.0, 3.0)},
        {PlaySide::UNKNOWN, Pose2D(PI / 2 + 0.5, 9.0, -5.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.truth.translation.x);
        FieldDescription side;
        // The side is set before the filter and the scene are made, so both start from the same
        // landmark positions.
        side.update(c.side);
        Localizer filter(side, N, LocalizerParams());
        Scene scene = sceneFrom(side, c.truth);
        // One distance and bearing leave the robot anywhere on a circle around the landmark; a
        // second landmark settles the pose.
        ASSERT_GE(scene.flags.size() + scene.posts.size(), 2u);
        for (int cycle = 0; cycle < 100; ++cycle) {
            filter.update(0.02 * cycle, scene.flags, scene.posts, scene.lines, Pose2D(), joints);
        }
        EXPECT_LT(positionError(filter.getPoseEstimate(), c.truth), 0.2);
        EXPECT_LT(headingError(filter.getPoseEstimate(), c.truth), 0.05);
    }
}

TEST_F(LocalizerTest, TracksAWalkingRobot) {
    // The walk engine reports more than the robot makes good; the motion
    // model's gains take that out.
    Pose2D truth(0.2, -10.0, -2.0);
    // Kept as a copy because truth is overwritten in the walking loop.
    const Pose2D origin = truth;
    Scene start = sceneFrom(field, truth);
    for (int cycle = 0; cycle < 60; ++cycle) {
        update(start);
    }
    // Stops the test if the filter has not settled, since the tracking errors below would then
    // only show the remains of the search.
    ASSERT_LT(positionError(localizer.getPoseEstimate(), truth), 0.25);
    double worst = 0.0;
    for (int cycle = 0; cycle < 500; ++cycle) {
        const double forward = 0.004, sideways = 0.001, turn = 0.002;
        // Dividing by the gains makes the scaled odometry equal the true step: 0.004 / 0.7 is
        // about 0.0057, and 0.7 times that is 0.004 again. Pose2D takes the heading first, then x
        // and y.
        const Pose2D odometry(turn / 0.77, forward / 0.7, sideways / 0.9);
        const double c = std::cos(truth.psi), s = std::sin(truth.psi);
        // The step is turned by the heading from before the turn, which is why c and s are
        // computed ahead of the assignment.
        truth = Pose2D(truth.psi + turn, truth.translation.x + forward * c - sideways * s,
                       truth.translation.y + forward * s + sideways * c);
        // The scene shows the pose after the step, matching the odometry passed with it. It is
        // rebuilt each cycle because the view changes as the robot turns.
        Scene scene = sceneFrom(field, truth);
        update(scene, odometry);
        worst = std::max(worst, positionError(localizer.getPoseEstimate(), truth));
        ASSERT_TRUE(finite(localizer.getPoseEstimate()));
    }
    // The path is 500 * 0.00412, about 2.06 m, and turns by 1 rad, which leaves the end about 1.98
    // m from the start.
    EXPECT_GT(positionError(truth, origin), 1.5);  // 2 m along a quarter-turning arc
    EXPECT_LT(worst, 0.4);
    EXPECT_LT(positionError(localizer.getPoseEstimate(), truth), 0.25);
    EXPECT_LT(headingError(localizer.getPoseEstimate(), truth), 0.06);
}

TEST_F(LocalizerTest, ACycleWithoutObservationsOnlyMovesTheParticles) {
    Scene seen = sceneFrom(field, Pose2D(0.3, -5.0, 2.0));
    // A few cycles with observations give the averages values of their own, so that a change or a
    // reset in the empty cycle would show.
    for (int cycle = 0; cycle < 5; ++cycle) {
        update(seen);
    }
    const double slow = localizer.getSlowAverageLikelihood();
    const double fast = localizer.getFastAverageLikelihood();
    // Slot 7 can be compared before and after only if the empty cycle does not resample, which
    // could put another particle there. The pose is copied because update changes the particle
    // array.
    const Pose2D before = localizer.getParticles()[7].getPose();
    Scene nothing;
    update(nothing, Pose2D(0.0, 0.5, 0.0));
    EXPECT_EQ(localizer.getSlowAverageLikelihood(), slow);
    EXPECT_EQ(localizer.getFastAverageLikelihood(), fast);
    expectUniformWeights();
    // Moved by 0.35 m along its heading (plus noise).
    EXPECT_NEAR(localizer.getParticles()[7].getPose().translation.distance(before.translation), 0.35, 0.05);
    double meanX = 0.0;
    // The estimate has to follow the moved particles even when nothing is seen; with equal weights
    // it is their plain mean.
    for (int i = 0; i < N; ++i) meanX += localizer.getParticles()[i].getPose().translation.x;
    EXPECT_NEAR(localizer.getPoseEstimate().translation.x, meanX / N, 1e-9);
}

TEST_F(LocalizerTest, LineSelectionByLength) {
    const Vector2<double> o(0, 0);
    // Long lines measure 3 m and short ones 1 m, so the limit of 1.5 used below tells them apart.
    const auto longLine = [](double y) { return std::vector<Vector2<double>>{{2, y}, {2, y + 3}}; };
    const auto shortLine = [](double y) { return std::vector<Vector2<double>>{{3, y}, {3, y + 1}}; };
    struct Case {
        int longs, shorts;
        std::size_t expected;
    };
    // Every long line is kept. Short ones only fill the list up to two lines, and only if no more
    // than two were seen: 1 long and 2 short give 2 lines, 1 long and 3 short give 1, and 3 short
    // alone give none.
    const std::vector<Case> cases = {
        {0, 0, 0}, {0, 1, 1}, {0, 2, 2}, {0, 3, 0}, {1, 0, 1}, {1, 1, 2},
        {1, 2, 2}, {1, 3, 1}, {2, 1, 2}, {3, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.longs << " long, " << c.shorts << " short");
        // Owns the lines while the second vector holds plain pointers. Growth of this vector moves
        // the owners but not the lines, so the pointers stay valid.
        std::vector<std::unique_ptr<perception::VisibleLine>> owned;
        std::vector<perception::VisibleLine*> lines;
        // Short lines first in the list: the long ones still come first.
        for (int i = 0; i < c.shorts; ++i) {
            owned.push_back(localization_test::seenObject<perception::VisibleLine>("L", shortLine(i * 2.0)));
            lines.push_back(owned.back().get());
        }
        for (int i = 0; i < c.longs; ++i) {
            owned.push_back(localization_test::seenObject<perception::VisibleLine>("L", longLine(-5.0 - i * 4.0)));
            lines.push_back(owned.back().get());
        }
        const std::vector<Line2D> observed = localizer.getLinesObservations(lines);
        // Has to stop this test on a wrong size, because observed[1] is read below.
        ASSERT_EQ(observed.size(), c.expected);
        for (std::size_t i = 0; i < observed.size(); ++i) {
            const bool isLong = observed[i].getStart().distance(observed[i].getEnd()) > 1.5;
            EXPECT_EQ(isLong, static_cast<int>(i) < c.longs) << i;
        }
        if (c.longs == 1 && c.shorts >= 1 && c.expected == 2) {
            // Short line i starts at y = 2i, so a start at 0 identifies the one that was first in
            // the input.
            EXPECT_NEAR(observed[1].getStart().y, 0.0, 1e-9);  // the first short one
        }
    }
    (void)o;
}

TEST_F(LocalizerTest, OnlyShortLinesKeepEveryParticle) {
    Scene scene;
    const Pose2D anywhere(0.0, 0.0, 0.0);
    // Three short lines and no long one is the case in which line selection returns nothing.
    for (int i = 0; i < 3; ++i) {
        scene.addLine(anywhere, Vector2<double>(3, i * 2.0), Vector2<double>(3, i * 2.0 + 1.0));
    }
    update(scene);
    expectUniformWeights();
    // The sum of 300 fits a likelihood of 1 for each particle. Unlike a cycle with an empty scene,
    // this one does set the averages.
    EXPECT_DOUBLE_EQ(localizer.getSlowAverageLikelihood(), N);
    EXPECT_DOUBLE_EQ(localizer.getFastAverageLikelihood(), N);
}

TEST_F(LocalizerTest, ResamplingWithEqualWeightsKeepsEveryParticleInOrder) {
    std::vector<Pose2D> before;
    for (int i = 0; i < N; ++i) before.push_back(localizer.getParticles()[i].getPose());
    localizer.resample();
    for (int i = 0; i < N; ++i) {
        // Exact equality is right here, as a drawn particle is a copy and its position is not
        // computed again.
        EXPECT_EQ(localizer.getParticles()[i].getPose().translation.x, before[i].translation.x) << i;
    }
    expectUniformWeights();
}

TEST_F(LocalizerTest, ResamplingNeverWalksPastTheLastParticle) {
    // Weights that sum to a little less than 1: the pointer of the last slots
    // lies beyond the cumulative weight.
    Particle* particles = localizer.getParticles();
    // Each x holds the particle's own index, so a value outside 0 to 299 would reveal a read
    // beyond the array. The weights sum to 1 - 0.5/300, about 0.9983.
    for (int i = 0; i < N; ++i) {
        particles[i].setPose(Pose2D(0.0, i, 0.0));
        particles[i].setWeight(i == N - 1 ? 0.5 / N : 1.0 / N);
    }
    localizer.resample();
    for (int i = 0; i < N; ++i) {
        const double x = localizer.getParticles()[i].getPose().translation.x;
        EXPECT_GE(x, 0.0);
        EXPECT_LE(x, N - 1.0);
    }
    expectUniformWeights();
}

// The draw copies heavy particles over their light neighbours on both sides:
// every particle must be a copy of an original, in the originals' order, and
// each original drawn about weight * N times (never one of weight 0).
TEST_F(LocalizerTest, ResamplingDrawsEachParticleByItsWeightInOrder) {
    Particle* particles = localizer.getParticles();
    std::vector<double> shares(N);
    double total = 0.0;
    for (int i = 0; i < N; ++i) {
        // Multiples of 7 get 5, other multiples of 3 and the last three particles get 0, the rest
        // get 1. That is 43 heavy, 87 empty and 170 light particles, with a total of 385.
        shares[i] = i % 7 == 0 ? 5.0 : (i % 3 == 0 || i > N - 4 ? 0.0 : 1.0);
        total += shares[i];
    }
    for (int i = 0; i < N; ++i) {
        // The index is stored in all three pose values, so a pose mixed from two particles would
        // be noticed. The largest heading is 2.99, still below PI.
        particles[i].setPose(Pose2D(0.01 * i, i, -i));
        particles[i].setWeight(shares[i] / total);
    }
    localizer.resample();
    std::vector<int> drawn(N, 0);
    int previous = 0;
    for (int j = 0; j < N; ++j) {
        const Particle& p = localizer.getParticles()[j];
        const int i = static_cast<int>(p.getPose().translation.x);
        // A source index may repeat but never fall, which is what keeping the original order
        // means.
        ASSERT_GE(i, previous) << j;
        ASSERT_EQ(p.getPose().translation.y, -i) << j;
        ASSERT_EQ(p.getPose().psi, 0.01 * i) << j;
        previous = i;
        ++drawn[i];
    }
    for (int i = 0; i < N; ++i) {
        // A heavy particle expects 5 / 385 * 300, about 3.9 draws, and may have 2 to 5; a light
        // one expects about 0.78 and may have none to 2.
        const double expected = shares[i] / total * N;
        EXPECT_GE(drawn[i], std::floor(expected) - 1) << i;
        EXPECT_LE(drawn[i], std::ceil(expected) + 1) << i;
        if (shares[i] == 0.0) {
            EXPECT_EQ(drawn[i], 0) << i;
        }
    }
    expectUniformWeights();
}

TEST_F(LocalizerTest, ObservationsThatFitNoParticleLeaveTheWeightsEqual) {
    // One seen line longer than any field line and no landmark: every
    // likelihood is 0.
    Scene scene;
    scene.addLine(Pose2D(), Vector2<double>(2, -20), Vector2<double>(2, 20));
    update(scene);
    // Dividing by a likelihood sum of 0 would give NaN weights, so equal weights are expected
    // instead.
    expectUniformWeights();
    // The slow average becomes 1 and not 0, so a ratio of the fast to the slow average stays
    // defined.
    EXPECT_EQ(localizer.getSlowAverageLikelihood(), 1.0);
    EXPECT_EQ(localizer.getFastAverageLikelihood(), 0.0);
    EXPECT_TRUE(finite(localizer.getPoseEstimate()));
    update(scene);  // reset probability 1, but no rule applies without landmarks
    EXPECT_TRUE(finite(localizer.getPoseEstimate()));
    for (int i = 0; i < N; ++i) {
        ASSERT_TRUE(finite(localizer.getParticles()[i].getPose()));
    }
}

TEST_F(LocalizerTest, LinesThatContradictTheLandmarksAreNotUsed) {
    const Pose2D truth(0.3, -5.0, 2.0);
    Scene scene = sceneFrom(field, truth);
    scene.addLine(truth, Vector2<double>(5, -18), Vector2<double>(5, 18));  // fits no field line
    // If the line's likelihood of 0 counted, the weights would stay equal as in the previous test
    // and the particles would not gather at the true pose.
    for (int cycle = 0; cycle < 100; ++cycle) {
        update(scene);
    }
    EXPECT_LT(positionError(localizer.getPoseEstimate(), truth), 0.2);
}

TEST_F(LocalizerTest, NonFiniteObjectPositionsAreIgnored) {
    const Pose2D truth(0.3, -5.0, 2.0);
    Scene scene = sceneFrom(field, truth);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    perception::VisibleFlag broken(FlagType::F1L, Vector3<double>(nan, 1.0, 0.0));
    perception::VisibleFlag infinite(FlagType::F2L, Vector3<double>(std::numeric_limits<double>::infinity(), 1.0, 0.0));
    // Only plain pointers go into the list; the scene does not own these two flags, which must
    // live until the last update.
    scene.flags.push_back(&broken);
    scene.flags.push_back(&infinite);
    EXPECT_EQ(localizer.getLandmarkObservations(scene.flags, scene.posts).size(),
              scene.flags.size() - 2 + scene.posts.size());
    for (int cycle = 0; cycle < 100; ++cycle) {
        update(scene);
    }
    EXPECT_LT(positionError(localizer.getPoseEstimate(), truth), 0.2);

    Scene onlyBroken;
    onlyBroken.flags.push_back(&broken);
    // The flag list is not empty here, yet no usable observation comes out of it.
    update(onlyBroken);
    EXPECT_TRUE(finite(localizer.getPoseEstimate()));
}

TEST_F(LocalizerTest, HeadingsAroundPiAverageToPi) {
    // The second pose is the spread around the first. With a mean heading 0.01 below PI and a
    // spread of 0.05, some headings pass PI and wrap to the negative end.
    localizer.reset(Pose2D(PI - 0.01, 2.0, 1.0), Pose2D(0.05, 0.1, 0.1));
    bool wrapped = false;
    for (int i = 0; i < N; ++i) {
        const double psi = localizer.getParticles()[i].getPose().psi;
        ASSERT_GE(psi, -PI);
        ASSERT_LT(psi, PI);
        wrapped = wrapped || psi < 0.0;
    }
    // Makes sure the case is really met: without headings on both sides of the wrap, a plain
    // average would pass too.
    EXPECT_TRUE(wrapped);
    // No cycle runs after the reset, so the estimate has to be refreshed by hand. A plain mean of
    // 3.13 and -3.13 would be 0, the opposite direction.
    localizer.updateEstimate();
    EXPECT_GT(std::fabs(localizer.getPoseEstimate().psi), PI - 0.05);
    EXPECT_NEAR(localizer.getPoseEstimate().translation.x, 2.0, 0.05);
}

TEST_F(LocalizerTest, LandmarkObservationsFromTheFieldTable) {
    Scene scene;
    // At the origin with heading 0 the robot's frame equals the field's, so the expected distance
    // and bearing follow directly from the table position (15, 10).
    const Pose2D truth(0.0, 0.0, 0.0);
    scene.addFlag(field, truth, FlagType::F1R);
    scene.addPost(field, truth, GoalPostType::G2R);
    const auto observations = localizer.getLandmarkObservations(scene.flags, scene.posts);
    ASSERT_EQ(observations.size(), 2u);
    // Flags come before posts in the result, and the type that does not apply is UNKNOWN.
    EXPECT_EQ(observations[0].flagType, FlagType::F1R);
    EXPECT_EQ(observations[0].goalPostType, GoalPostType::UNKNOWN);
    EXPECT_EQ(observations[0].knownPosition, Vector2<double>(15, 10));
    EXPECT_NEAR(observations[0].distance, std::sqrt(325.0), 1e-9);
    EXPECT_NEAR(observations[0].bearing, std::atan2(10.0, 15.0), 1e-9);
    EXPECT_EQ(observations[1].flagType, FlagType::UNKNOWN);
    EXPECT_EQ(observations[1].goalPostType, GoalPostType::G2R);
    EXPECT_EQ(observations[1].knownPosition, Vector2<double>(15, -1.05));
}
