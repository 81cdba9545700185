// Ball and player trackers: convergence, frame change with the odometry,
// and loss after too many unseen cycles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "korvane_lib/math/Pose2D.h"
#include "modeling/state_estimation/BallTracker.h"
#include "modeling/state_estimation_player/PlayerTracker.h"
#include "perception/VisibleBall.h"
#include "perception/VisiblePlayer.h"

using korvane_lib::math::Pose2D;
using korvane_lib::math::Vector3;
using modeling::state_estimation::BallTracker;
using modeling::state_estimation_player::PlayerTracker;

namespace {

// A seen ball at a given ground-frame position.
struct SeenBall : perception::VisibleBall {
    SeenBall(double x, double y) { position = Vector3<double>(x, y, 0.0); }
};

struct SeenPlayer : perception::VisiblePlayer {
    SeenPlayer(double x, double y) { position = Vector3<double>(x, y, 0.0); }
};

const Pose2D NO_MOTION;

} // namespace

TEST(TrackerTest, NewTrackerNeverSeeingItsObjectStaysAtZero) {
    BallTracker ball;
    PlayerTracker player;
    for (int i = 0; i < 150; ++i) {
        ball.update(0.02, Pose2D(0.1, 0.05, 0.0));
        player.update(0.02, Pose2D(0.1, 0.05, 0.0));
    }
    EXPECT_TRUE(ball.hasLostBall());
    EXPECT_TRUE(player.hasLostPlayer());
    EXPECT_EQ(0.0, ball.getPosition().translation.x);
    EXPECT_EQ(0.0, ball.getVelocity().translation.y);
    EXPECT_EQ(0.0, player.getPosition().translation.x);
}

TEST(TrackerTest, FirstSightingJumpsToTheObservation) {
    BallTracker ball;
    SeenBall seen(2.0, 1.0);
    Pose2D self;
    ball.update(0.02, NO_MOTION, &seen, self);
    EXPECT_FALSE(ball.hasLostBall());
    EXPECT_NEAR(2.0, ball.getPosition().translation.x, 1e-3);
    EXPECT_NEAR(1.0, ball.getPosition().translation.y, 1e-3);

    PlayerTracker player;
    SeenPlayer seenPlayer(-3.0, 0.5);
    Pose2D odometry;
    player.update(0.02, &seenPlayer, odometry);
    EXPECT_FALSE(player.hasLostPlayer());
    EXPECT_NEAR(-3.0, player.getPosition().translation.x, 1e-3);
    EXPECT_NEAR(0.5, player.getPosition().translation.y, 1e-3);
}

TEST(TrackerTest, ConvergesToAMovingBall) {
    BallTracker ball;
    Pose2D self;
    double x = 1.0;
    for (int i = 0; i < 200; ++i) {
        x += 0.5 * 0.02; // 0.5 m/s forward
        SeenBall seen(x, -1.0);
        ball.update(0.02, NO_MOTION, &seen, self);
    }
    EXPECT_NEAR(x, ball.getPosition().translation.x, 0.02);
    EXPECT_NEAR(-1.0, ball.getPosition().translation.y, 0.02);
    EXPECT_NEAR(0.5, ball.getVelocity().translation.x, 0.05);
    EXPECT_NEAR(0.0, ball.getVelocity().translation.y, 0.05);
}

TEST(TrackerTest, OdometryMovesTheEstimateIntoTheNewFrame) {
    // A stationary object at (1, 0), seen long enough to be still; then one
    // unseen cycle with a pure turn or a pure step.
    struct Case {
        Pose2D odometry;
        double x, y;
    };
    const double psi = 0.3;
    const Case cases[] = {
        {Pose2D(psi, 0.0, 0.0), std::cos(psi), -std::sin(psi)},
        {Pose2D(0.0, 0.04, 0.0), 0.96, 0.0},
        {Pose2D(0.0, 0.0, 0.05), 1.0, -0.05},
    };
    for (const Case& c : cases) {
        BallTracker ball;
        PlayerTracker player;
        Pose2D self;
        Pose2D still;
        for (int i = 0; i < 300; ++i) {
            SeenBall seen(1.0, 0.0);
            SeenPlayer seenPlayer(1.0, 0.0);
            ball.update(0.02, NO_MOTION, &seen, self);
            player.update(0.02, &seenPlayer, still);
        }
        ball.update(0.02, c.odometry);
        player.update(0.02, c.odometry);
        EXPECT_NEAR(c.x, ball.getPosition().translation.x, 1e-3);
        EXPECT_NEAR(c.y, ball.getPosition().translation.y, 1e-3);
        EXPECT_NEAR(c.x, player.getPosition().translation.x, 1e-3);
        EXPECT_NEAR(c.y, player.getPosition().translation.y, 1e-3);
    }
}

namespace {

// Drives a ball tracker to an estimated velocity vx by sightings, then
// counts unseen cycles until it is lost.
int unseenCyclesUntilLost(double vx) {
    BallTracker ball;
    Pose2D self;
    double x = 1.0;
    for (int i = 0; i < 300; ++i) {
        x += vx * 0.02;
        SeenBall seen(x, 0.0);
        ball.update(0.02, NO_MOTION, &seen, self);
    }
    for (int cycle = 1; cycle <= 200; ++cycle) {
        ball.update(0.02, NO_MOTION);
        if (ball.hasLostBall()) {
            return cycle;
        }
    }
    return -1;
}

} // namespace

TEST(TrackerTest, BallLossAfterTooManyUnseenCycles) {
    EXPECT_EQ(11, unseenCyclesUntilLost(2.0));   // flying off forward
    EXPECT_EQ(101, unseenCyclesUntilLost(-2.0)); // the fast test is on the signed component
    EXPECT_EQ(101, unseenCyclesUntilLost(0.0));
}

TEST(TrackerTest, PlayerLossAndRestart) {
    PlayerTracker player;
    Pose2D odometry;
    double x = 1.0;
    for (int i = 0; i < 300; ++i) {
        x += 3.0 * 0.02;
        SeenPlayer seen(x, 0.0);
        player.update(0.02, &seen, odometry);
    }
    int lostAt = -1;
    for (int cycle = 1; cycle <= 200 && lostAt < 0; ++cycle) {
        player.update(0.02, odometry);
        if (player.hasLostPlayer()) {
            lostAt = cycle;
        }
    }
    EXPECT_EQ(101, lostAt);
    EXPECT_EQ(0.0, player.getPosition().translation.x);
    EXPECT_EQ(0.0, player.getVelocity().translation.x);

    // A new sighting starts afresh.
    SeenPlayer seen(4.0, 2.0);
    player.update(0.02, &seen, odometry);
    EXPECT_FALSE(player.hasLostPlayer());
    EXPECT_NEAR(4.0, player.getPosition().translation.x, 1e-3);
    EXPECT_NEAR(2.0, player.getPosition().translation.y, 1e-3);
}

TEST(TrackerTest, SightingResetsTheUnseenCount) {
    BallTracker ball;
    Pose2D self;
    SeenBall seen(1.0, 0.0);
    ball.update(0.02, NO_MOTION, &seen, self);
    for (int i = 0; i < 90; ++i) {
        ball.update(0.02, NO_MOTION);
    }
    ball.update(0.02, NO_MOTION, &seen, self);
    for (int i = 0; i < 100; ++i) {
        ball.update(0.02, NO_MOTION);
    }
    EXPECT_FALSE(ball.hasLostBall());
    ball.update(0.02, NO_MOTION);
    EXPECT_TRUE(ball.hasLostBall());
}

namespace {

// Sightings of a still object every third cycle (as vision comes), with a
// few centimetres of noise, starting at (x, y); the largest speed the
// tracker estimates on the way.
template <class Sight, class Predict>
double largestSpeedOverSightings(double x, double y, int cycles, Sight sight, Predict predict, bool& placedAtFirst) {
    const double noise[] = {0.03, -0.02, 0.0, -0.03, 0.025, 0.01, -0.015};
    double largest = 0.0;
    placedAtFirst = false;
    for (int cycle = 0; cycle < cycles; ++cycle) {
        if (cycle % 3 == 0) {
            const double n = noise[(cycle / 3) % 7];
            const Pose2D estimate = sight(x + n, y - n);
            if (cycle == 0) {
                placedAtFirst = std::hypot(estimate.translation.x - x - n, estimate.translation.y - y + n) < 1e-9;
            }
        } else {
            predict();
        }
        largest = std::max(largest, sight.speed());
    }
    return largest;
}

} // namespace

// A track starts at its sighting at rest, after a loss (or before anything
// was seen) and when a sighting lies far from the prediction, as after a
// beam: noise over the next sightings must not read as a speed of metres per
// second.
TEST(TrackerTest, TrackStartsAtRestAfterALossAndAfterAJump) {
    for (const bool jump : {false, true}) {
        SCOPED_TRACE(jump ? "sightings jump 3.6 m (a beam)" : "first sightings");
        BallTracker ball;
        PlayerTracker player;
        Pose2D self;
        Pose2D odometry;
        if (jump) {
            for (int i = 0; i < 300; ++i) {
                SeenBall seen(1.0, 0.0);
                SeenPlayer seenPlayer(1.0, 0.0);
                ball.update(0.02, NO_MOTION, &seen, self);
                player.update(0.02, &seenPlayer, odometry);
            }
        }
        struct BallSight {
            BallTracker& t;
            Pose2D& self;
            Pose2D operator()(double x, double y) {
                SeenBall seen(x, y);
                t.update(0.02, NO_MOTION, &seen, self);
                return t.getPosition();
            }
            double speed() { return std::hypot(t.getVelocity().translation.x, t.getVelocity().translation.y); }
        };
        struct PlayerSight {
            PlayerTracker& t;
            Pose2D& odometry;
            Pose2D operator()(double x, double y) {
                SeenPlayer seen(x, y);
                t.update(0.02, &seen, odometry);
                return t.getPosition();
            }
            double speed() { return std::hypot(t.getVelocity().translation.x, t.getVelocity().translation.y); }
        };
        bool placed = false;
        const double ballSpeed =
            largestSpeedOverSightings(4.0, 2.0, 150, BallSight{ball, self}, [&] { ball.update(0.02, NO_MOTION); }, placed);
        EXPECT_TRUE(placed);
        EXPECT_LT(ballSpeed, 0.5);
        const double playerSpeed = largestSpeedOverSightings(
            4.0, 2.0, 150, PlayerSight{player, odometry}, [&] { player.update(0.02, NO_MOTION); }, placed);
        EXPECT_TRUE(placed);
        EXPECT_LT(playerSpeed, 0.5);
    }
}
