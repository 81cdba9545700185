// Particle and landmark records, and the odometry motion model.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "LocalizationTestSupport.h"
#include "korvane_lib/math/MathUtils.h"
#include "modeling/state_estimation/LandmarkObservation.h"
#include "modeling/state_estimation/OdometryModel.h"
#include "modeling/state_estimation/Particle.h"

using korvane_lib::math::MathUtils;
using korvane_lib::math::Pose2D;
using korvane_lib::math::Vector2;
using localization_test::PI;
using modeling::state_estimation::LandmarkObservation;
using modeling::state_estimation::OdometryModel;
using modeling::state_estimation::Particle;
using representations::FlagType;
using representations::GoalPostType;

namespace {

// Checks the parts that the particle filter is built on, without running the filter: the border
// test for pairs of landmarks, the particle's stored heading cosine and sine, and the odometry
// step. The two small builders make observations in which only the type matters; distance, bearing
// and position are fillers. The motion tests either move many equal particles and compare the
// sample's mean and deviation with the model's settings, or switch the noise off so that the
// result can be computed by hand.
LandmarkObservation flag(FlagType::FLAG_TYPE t) {
    return LandmarkObservation(1.0, 0.0, Vector2<double>(), t, GoalPostType::UNKNOWN);
}
LandmarkObservation post(GoalPostType::GOAL_POST_TYPE t) {
    return LandmarkObservation(1.0, 0.0, Vector2<double>(), FlagType::UNKNOWN, t);
}

struct Moments {
    double mean;
    double deviation;
};

// Divides by the number of values, not by one less; at 20000 samples the difference does not
// matter. The list must not be empty, or the mean is 0/0.
Moments moments(const std::vector<double>& values) {
    double sum = 0.0;
    for (double v : values) sum += v;
    const double mean = sum / values.size();
    double squares = 0.0;
    for (double v : values) squares += (v - mean) * (v - mean);
    return {mean, std::sqrt(squares / values.size())};
}

}  // namespace

TEST(LandmarkObservationTest, BorderTests) {
    struct Case {
        LandmarkObservation a, b;
        bool sameBorder;
    };
    // A pair matches when both landmarks agree on being at the left border or on being at the
    // upper one, and two negative answers also agree. G1L and G2R differ in left but are both not
    // upper, so they match; F1R and G1L differ in both and do not.
    const std::vector<Case> cases = {
        {post(GoalPostType::G1L), post(GoalPostType::G2R), true},  // posts never on the upper border
        {post(GoalPostType::G1R), post(GoalPostType::G2R), true},
        {post(GoalPostType::G1R), flag(FlagType::F2L), true},
        {post(GoalPostType::G1L), flag(FlagType::F2R), true},
        {flag(FlagType::F1L), flag(FlagType::F2R), false},  // diagonal corners
        {flag(FlagType::F2L), flag(FlagType::F1R), false},
        {flag(FlagType::F1L), flag(FlagType::F1R), true},  // upper border
        {flag(FlagType::F1L), flag(FlagType::F2L), true},  // left border
        {flag(FlagType::F1R), post(GoalPostType::G1L), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LandmarkObservation::landmarksOnSameBorder(c.a, c.b), c.sameBorder)
            << c.a.flagType << "/" << c.a.goalPostType << " with " << c.b.flagType << "/" << c.b.goalPostType;
        // The answer must not depend on the order of the two landmarks.
        EXPECT_EQ(LandmarkObservation::landmarksOnSameBorder(c.b, c.a), c.sameBorder);
    }
    EXPECT_TRUE(flag(FlagType::F2R).isFlag());
    EXPECT_FALSE(post(GoalPostType::G1L).isFlag());
    EXPECT_TRUE(post(GoalPostType::G2L).onLeftBorder());
    EXPECT_FALSE(post(GoalPostType::G1L).onUpperBorder());
}

TEST(ParticleTest, HoldsPoseAndWeight) {
    Particle p(Pose2D(0.5, 1.0, -2.0));
    p.setWeight(0.25);
    EXPECT_DOUBLE_EQ(p.getPose().psi, 0.5);
    EXPECT_DOUBLE_EQ(p.getPose().translation.y, -2.0);
    EXPECT_DOUBLE_EQ(p.getWeight(), 0.25);
    p.setPose(Pose2D(-1.0, 3.0, 4.0));
    EXPECT_DOUBLE_EQ(p.getPose().translation.x, 3.0);
}

// The heading's cosine and sine are kept beside the pose: they must be the
// library's values for the heading however the particle got it.
TEST(ParticleTest, HeadingCosineAndSineFollowThePose) {
    const auto expectTrig = [](const Particle& p, double psi) {
        double c = 0.0;
        double s = 0.0;
        p.headingCosSin(c, s);
        // Compared without tolerance, so the stored values must come from the very heading that
        // was set; the cosine of a wrapped heading could differ in the last digits.
        EXPECT_EQ(c, std::cos(psi)) << psi;
        EXPECT_EQ(s, std::sin(psi)) << psi;
    };
    expectTrig(Particle(), 0.0);
    for (double psi : {0.0, 0.3, -2.9, PI, 1e-300}) {
        Particle constructed(Pose2D(psi, 1.0, 2.0));
        expectTrig(constructed, psi);
        Particle moved;
        moved.setPose(Pose2D(psi, 0.0, 0.0));
        expectTrig(moved, psi);
        // A second pose must replace the stored cosine and sine. Starting from PI it also gives a
        // heading of about 4.14, beyond the usual range.
        moved.setPose(Pose2D(psi + 1.0, 0.0, 0.0));
        expectTrig(moved, psi + 1.0);
        Particle assigned;
        // Assignment has to carry the stored values along with the pose.
        assigned = constructed;
        expectTrig(assigned, psi);
    }
}

TEST(OdometryModelTest, MovesByTheScaledOdometryInTheParticlesHeadingWithTheGivenSpread) {
    // Heading pi/2: forward odometry moves along +y, sideways along -x.
    struct Case {
        Pose2D odometry;
        double dx, dy, dpsi;
    };
    // The gains are 0.77 for the turn, 0.7 forward and 0.9 sideways: 0.1 * 0.7 = 0.07, 0.1 * 0.9 =
    // 0.09 and 0.2 * 0.77 = 0.154.
    const std::vector<Case> cases = {
        {Pose2D(0.0, 0.1, 0.0), 0.0, 0.07, 0.0},
        {Pose2D(0.0, 0.0, 0.1), -0.09, 0.0, 0.0},
        {Pose2D(0.2, 0.0, 0.0), 0.0, 0.0, 0.154},
        {Pose2D(0.0, 0.0, 0.0), 0.0, 0.0, 0.0},
    };
    // With this many samples the mean of y has a standard error of 0.02 / sqrt(20000), about
    // 1.4e-4, well inside the tolerance of 5e-4.
    const int n = 20000;
    for (const Case& c : cases) {
        OdometryModel model(0.01, 0.02, 0.005);
        std::vector<Particle> particles(n, Particle(Pose2D(PI / 2, 1.0, 2.0)));
        model.propagate(particles.data(), n, c.odometry);
        std::vector<double> xs, ys, psis;
        for (const Particle& p : particles) {
            xs.push_back(p.getPose().translation.x);
            ys.push_back(p.getPose().translation.y);
            psis.push_back(p.getPose().psi);
        }
        const Moments mx = moments(xs), my = moments(ys), mpsi = moments(psis);
        EXPECT_NEAR(mx.mean, 1.0 + c.dx, 5e-4);
        EXPECT_NEAR(my.mean, 2.0 + c.dy, 5e-4);
        EXPECT_NEAR(mpsi.mean, PI / 2 + c.dpsi, 2e-4);
        // The spreads belong to the field's axes and do not turn with the particle: at heading
        // PI/2 a turned spread would put 0.02 on x and 0.01 on y.
        EXPECT_NEAR(mx.deviation, 0.01, 5e-4);
        EXPECT_NEAR(my.deviation, 0.02, 1e-3);
        EXPECT_NEAR(mpsi.deviation, 0.005, 2.5e-4);
    }
}

TEST(OdometryModelTest, TurnsThroughPiAndKeepsWeights) {
    OdometryModel model(0.0, 0.0, 0.0);
    Particle p(Pose2D(3.1, 0.0, 0.0));
    p.setWeight(0.125);
    model.propagate(&p, 1, Pose2D(0.2, 0.0, 0.0));
    // 3.1 + 0.154 = 3.254 lies beyond PI, so the heading wraps to about -3.029.
    EXPECT_NEAR(p.getPose().psi, 3.1 + 0.154 - 2 * PI, 1e-12);
    EXPECT_DOUBLE_EQ(p.getWeight(), 0.125);

    // This call only scales; it neither adds noise nor turns the step into a heading.
    const Pose2D scaled = model.odometryModel(Pose2D(1.0, 1.0, 1.0));
    EXPECT_DOUBLE_EQ(scaled.psi, 0.77);
    EXPECT_DOUBLE_EQ(scaled.translation.x, 0.7);
    EXPECT_DOUBLE_EQ(scaled.translation.y, 0.9);
}

TEST(OdometryModelTest, NoParticlesDrawNothing) {
    OdometryModel model(0.01, 0.01, 0.005);
    // Copies the state of the shared random generator. One draw would change it, and with it the
    // numbers that later code gets.
    const auto before = MathUtils::generator;
    // With a count of 0 the null pointer must not be read.
    model.propagate(nullptr, 0, Pose2D(0.1, 0.1, 0.1));
    EXPECT_TRUE(before == MathUtils::generator);
}
