// Landmark and line log-likelihoods of the observation model.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "LocalizationTestSupport.h"
#include "modeling/FieldDescription.h"
#include "modeling/state_estimation/ObservationModel.h"
#include "representations/NaoJoints.h"

using korvane_lib::geometry::Line2D;
using korvane_lib::math::Pose2D;
using korvane_lib::math::Vector2;
using localization_test::observeFlag;
using localization_test::observePost;
using localization_test::observeSegment;
using localization_test::PI;
using modeling::FieldDescription;
using modeling::state_estimation::LandmarkObservation;
using modeling::state_estimation::ObservationModel;
using modeling::state_estimation::Particle;
using representations::FlagType;
using representations::GoalPostType;
using representations::NaoJoints;

namespace {

// Builds noise-free observations from one known pose and checks how the observation model scores
// particles against them. Landmark scoring needs only a particle and the observations. Line
// scoring takes two steps: updateWithEstimate prepares the candidate field lines from a pose
// estimate and the neck angle, then calculateObservationLogProbabilityFromLines scores particles
// against that stored state. A perfect match scores 0, errors push the score below it, and an
// observed line that nothing can explain costs -1e308.
constexpr double DISTANCE_VARIANCE = 0.31 * 0.31;
constexpr double BEARING_VARIANCE = 0.030543261909900768 * 0.030543261909900768;
const Pose2D TRUE_POSE(0.3, -5.0, 2.0);

class ObservationModelTest : public ::testing::Test {
protected:
    ObservationModelTest() : model(DISTANCE_VARIANCE, BEARING_VARIANCE) {}

    std::vector<LandmarkObservation> landmarksSeenFromTruePose() {
        return {observeFlag(field, TRUE_POSE, FlagType::F1R), observeFlag(field, TRUE_POSE, FlagType::F2R),
                observePost(field, TRUE_POSE, GoalPostType::G1R), observePost(field, TRUE_POSE, GoalPostType::G2R)};
    }
    // Both segments are only parts of field lines, 7 m and 4.5 m long, and they run in opposite y
    // directions.
    std::vector<Line2D> linesSeenFromTruePose() {
        return {observeSegment(TRUE_POSE, Vector2<double>(0, -3), Vector2<double>(0, 4)),
                observeSegment(TRUE_POSE, Vector2<double>(13.2, 2.5), Vector2<double>(13.2, -2.0))};
    }

    FieldDescription field;
    // Keeps the candidates of the last update between calls. GoogleTest builds a new fixture for
    // each test, so this state does not reach the next one.
    ObservationModel model;
    NaoJoints joints;
};

// Pose2D takes the heading first, then x and y. Even the smallest turn here is clear: 0.1 rad is
// about 3.3 bearing deviations, which costs about 10.7 per landmark, or 43 for the four.
const std::vector<Pose2D> WRONG_POSES = {
    Pose2D(0.3, -4.0, 2.0), Pose2D(0.3, -5.0, 3.0), Pose2D(0.2, -5.0, 2.0),
    Pose2D(0.3, -5.5, 1.5), Pose2D(0.3 - PI, 5.0, -2.0),  // the mirror pose on the other half
};

}  // namespace

TEST_F(ObservationModelTest, LandmarksScoreTheTruePoseAboveWrongOnes) {
    const auto observations = landmarksSeenFromTruePose();
    const double truth = model.calculateObservationLogProbabilityFromLandmarks(Particle(TRUE_POSE), observations);
    EXPECT_NEAR(truth, 0.0, 1e-12);
    for (const Pose2D& wrong : WRONG_POSES) {
        EXPECT_LT(model.calculateObservationLogProbabilityFromLandmarks(Particle(wrong), observations), truth - 1.0)
            << wrong.psi << " " << wrong.translation.x << " " << wrong.translation.y;
    }
}

TEST_F(ObservationModelTest, LandmarkTermIsExactlyZeroForTheMeasuredValuesAndQuadraticOtherwise) {
    const Pose2D pose(0.4, 1.0, -1.0);
    const Vector2<double> k(15.0, 1.05);
    const double dx = k.x - pose.translation.x;
    const double dy = k.y - pose.translation.y;
    LandmarkObservation o(std::sqrt(dx * dx + dy * dy), std::atan2(dy, dx) - pose.psi, k, FlagType::UNKNOWN,
                          GoalPostType::G1R);
    // The comparison is exact, so the distance and bearing above must round just as the model's
    // own calculation does.
    EXPECT_EQ(model.calculateObservationLogProbabilityFromOneLandmark(Particle(pose), o), 0.0);

    o.distance += 0.31;
    o.bearing += 0.030543261909900768;
    // One deviation of distance and one of bearing cost 1 each: the score is the negated sum of
    // squared errors over their variances, without a factor of one half.
    EXPECT_NEAR(model.calculateObservationLogProbabilityFromOneLandmark(Particle(pose), o), -2.0, 1e-9);
    // The bearing error wraps: 2 pi off is no error.
    o.distance -= 0.31;
    // Takes back the one deviation and leaves a full turn. Unwrapped, that turn would be about 206
    // deviations and score near -42000.
    o.bearing -= 0.030543261909900768 + 2 * PI;
    EXPECT_NEAR(model.calculateObservationLogProbabilityFromOneLandmark(Particle(pose), o), 0.0, 1e-12);
}

TEST_F(ObservationModelTest, NothingSeenGivesTheNeutralValues) {
    const Particle particle(TRUE_POSE);
    // The two empty cases differ: no landmarks gives a weight of 0 after the exponential, while no
    // lines gives a log of 0, a factor of 1.
    EXPECT_EQ(model.calculateObservationLogProbabilityFromLandmarks(particle, {}), -1e308);
    EXPECT_EQ(std::exp(model.calculateObservationLogProbabilityFromLandmarks(particle, {})), 0.0);
    model.updateWithEstimate({}, TRUE_POSE, joints);
    EXPECT_EQ(model.calculateObservationLogProbabilityFromLines(particle, {}), 0.0);
}

TEST_F(ObservationModelTest, LinesScoreTheTruePoseAboveWrongOnes) {
    const auto lines = linesSeenFromTruePose();
    model.updateWithEstimate(lines, TRUE_POSE, joints);
    const double truth = model.calculateObservationLogProbabilityFromLines(Particle(TRUE_POSE), lines);
    EXPECT_NEAR(truth, 0.0, 1e-9);
    // These poses are scored against the candidates prepared for TRUE_POSE, as there is no new
    // update in between.
    for (const Pose2D& wrong : {Pose2D(0.3, -4.0, 2.0), Pose2D(0.2, -5.0, 2.0), Pose2D(0.4, -5.5, 1.0)}) {
        EXPECT_LT(model.calculateObservationLogProbabilityFromLines(Particle(wrong), lines), truth - 1.0)
            << wrong.psi << " " << wrong.translation.x << " " << wrong.translation.y;
    }
}

TEST_F(ObservationModelTest, LinesThatFitNoFieldLine) {
    const Particle particle(TRUE_POSE);
    // 34 m is more than 10 % longer than the longest field line (30 m).
    const Line2D tooLong(Vector2<double>(1, -17), Vector2<double>(1, 17));
    model.updateWithEstimate({tooLong}, TRUE_POSE, joints);
    EXPECT_EQ(model.calculateObservationLogProbabilityFromLines(particle, {tooLong}), -1e308);
    model.updateWithEstimate({tooLong, tooLong}, TRUE_POSE, joints);
    // Each unmatched line adds -1e308, and -2e308 is beyond the range of a double, so the sum
    // becomes minus infinity. Its exponential is still 0, not NaN.
    const double two = model.calculateObservationLogProbabilityFromLines(particle, {tooLong, tooLong});
    EXPECT_EQ(two, -std::numeric_limits<double>::infinity());
    EXPECT_EQ(std::exp(two), 0.0);

    // Outside the field looking away from it: no field line can be in view.
    const Pose2D away(PI, -20.0, 0.0);
    // Only 2 m long, so its length does not rule it out; the score comes from the empty candidate
    // list.
    const Line2D line(Vector2<double>(2, -1), Vector2<double>(2, 1));
    model.updateWithEstimate({line}, away, joints);
    EXPECT_TRUE(model.getPossibleActualLines().empty());
    EXPECT_EQ(model.calculateObservationLogProbabilityFromLines(Particle(away), {line}), -1e308);
}

TEST_F(ObservationModelTest, LineInViewByItsMidpointAloneAndTurnedByTheNeck) {
    // 1 m before the goal line at x = +15, looking at it: both of its ends
    // lie 84 degrees off the view, its midpoint straight ahead.
    struct Case {
        Pose2D estimate;
        double neckYaw;
    };
    // Body heading and neck yaw add up to 0 in both cases, so the view and the expected line are
    // the same.
    for (const Case& c : {Case{Pose2D(0.0, 14.0, 0.0), 0.0}, Case{Pose2D(-PI / 2, 14.0, 0.0), PI / 2}}) {
        joints.setValue(NaoJoints::NECK_YAW, c.neckYaw);
        model.calculatePossibleActualLines(c.estimate, joints);
        const auto& possible = model.getPossibleActualLines();
        ASSERT_EQ(possible.size(), 1u);
        EXPECT_EQ(possible[0].getStart(), Vector2<double>(15, -10));
        EXPECT_EQ(possible[0].getEnd(), Vector2<double>(15, 10));
    }
}

TEST_F(ObservationModelTest, NegativeInformationCountsLandmarksOutsideTheView) {
    const auto observations = landmarksSeenFromTruePose();
    EXPECT_EQ(model.calculateObservationLogProbabilityFromNegativeInfo(Particle(TRUE_POSE), observations), 0.0);
    // Turned round on the same spot, the robot has all four landmarks behind it, which costs 20
    // for each on average.
    EXPECT_EQ(model.calculateObservationLogProbabilityFromNegativeInfo(Particle(Pose2D(PI, -5.0, 2.0)), observations),
              -80.0);
}

TEST_F(ObservationModelTest, ObservedLinesBeyondTheTablesAreIgnored) {
    std::vector<Line2D> lines = linesSeenFromTruePose();
    const std::vector<Line2D> seen = lines;
    while (lines.size() < 40) {
        lines.push_back(Line2D(Vector2<double>(1, -17), Vector2<double>(1, 17)));  // fits nothing
    }
    model.updateWithEstimate(lines, TRUE_POSE, joints);
    // 28 impossible lines within the tables, the 10 beyond them add nothing.
    const double withMany = model.calculateObservationLogProbabilityFromLines(Particle(TRUE_POSE), lines);
    EXPECT_EQ(withMany, -std::numeric_limits<double>::infinity());
    lines.resize(30);
    // Leaves three lines that all fit, the third repeating the first. Row 2 held an impossible
    // line in the previous update, so a score of 0 also shows that nothing stale remains.
    lines[2] = seen[0];
    lines.resize(3);
    model.updateWithEstimate(lines, TRUE_POSE, joints);
    EXPECT_NEAR(model.calculateObservationLogProbabilityFromLines(Particle(TRUE_POSE), lines), 0.0, 1e-9);
}

TEST_F(ObservationModelTest, LineScoreIsTheBestMatchOverEveryPossibleLine) {
    // The per-particle evaluation skips hopeless candidates; its result must
    // still be the plain maximum over all admissible pairs.
    const Pose2D estimate(0.25, -4.8, 2.1);
    // The estimate differs from the true pose on purpose, so that pairing by the estimate and
    // scoring by the particle can be told apart.
    std::vector<Line2D> lines = linesSeenFromTruePose();
    lines.push_back(observeSegment(TRUE_POSE, Vector2<double>(15, 6), Vector2<double>(15, -7)));
    lines.push_back(observeSegment(TRUE_POSE, Vector2<double>(13.2, 3), Vector2<double>(14.5, 3)));
    model.updateWithEstimate(lines, estimate, joints);
    const auto& possible = model.getPossibleActualLines();
    ASSERT_GE(possible.size(), 4u);
    for (int k = 0; k < 200; ++k) {
        // The periods 13, 17 and 7 share no factor, so all 200 poses differ. They stay within 0.06
        // rad, 0.4 m in x and 0.21 m in y of the true pose.
        const Particle particle(Pose2D(0.3 + 0.01 * (k % 13 - 6), -5.0 + 0.05 * (k % 17 - 8), 2.0 + 0.07 * (k % 7 - 3)));
        double expected = 0.0;
        for (const Line2D& observed : lines) {
            // Stays at this value when no candidate is admissible, as the model does for a line
            // that fits nothing.
            double best = -1e308;
            for (const Line2D& field : possible) {
                const double ratio = observed.getStart().distance(observed.getEnd()) / field.getStart().distance(field.getEnd());
                // The limit is one-sided, since a robot may see just part of a line: 13 m of the
                // 20 m goal line gives 0.65 and passes.
                if (ratio > 1.1) continue;
                // The ends are paired from the estimate, not the particle, to match what
                // updateWithEstimate was given.
                const auto pair = model.extractLandmarksFromLine(Particle(estimate), field, observed);
                best = std::max(best, model.calculateObservationLogProbabilityFromOneLandmark(particle, pair.first) +
                                          model.calculateObservationLogProbabilityFromOneLandmark(particle, pair.second));
            }
            expected += best;
        }
        const double actual = model.calculateObservationLogProbabilityFromLines(particle, lines);
        // The tolerance grows with the size of the score, since large sums round more coarsely,
        // but never drops below 1e-9.
        ASSERT_NEAR(actual, expected, 1e-9 * std::max(1.0, std::fabs(expected))) << k;
    }
}
