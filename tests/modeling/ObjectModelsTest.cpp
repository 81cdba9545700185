// Ball and player models: local estimates made global, heard reports, the
// fallen test for seen players.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "modeling/BallModel.h"
#include "modeling/OtherPlayerModel.h"
#include "perception/VisibleBall.h"
#include "perception/VisiblePlayer.h"
#include "representations/HearData.h"

using korvane_lib::math::Pose2D;
using korvane_lib::math::Vector3;
using modeling::BallModel;
using modeling::OtherPlayerModel;
using representations::HearData;
using representations::OtherPlayer;

namespace {

constexpr double PI = 3.14159265358979323846;

// Writes the inherited position directly, so a test can place the ball in metres relative to the
// agent without a vision message.
struct SeenBall : perception::VisibleBall {
    SeenBall(double x, double y) { position = Vector3<double>(x, y, 0.0); }
};

// Has a position but no body parts; a test of the fallen state must add those itself.
struct SeenPlayer : perception::VisiblePlayer {
    SeenPlayer(double x, double y) { position = Vector3<double>(x, y, 0.0); }
};

// Decoded player-layout message: sender 3 at (1, 2), ball at (4, -3).
HearData heardFrom3(bool fromSelf, bool fallen) {
    // Bits: sender 0011, x +1.0, y +2.0, fallen, ball x +4.0, ball y -3.0, roles, closest.
    std::string bits = "0011";
    // Each coordinate has nine bits, a sign and then a magnitude in sixteenths of a metre:
    // 000010000 is 16, so 16 / 16 = 1.0.
    bits += "000010000"; // +1.0
    bits += "000100000"; // +2.0
    bits += fallen ? "1" : "0";
    bits += "001000000"; // +4.0
    // The leading 1 is the sign and the remaining 00110000 is 48, which gives -48 / 16 = -3.0.
    bits += "100110000"; // -3.0
    // The fields so far take 4 + 9 + 9 + 1 + 9 + 9 = 41 bits. These 55 zeros bring the closest
    // field to bit 96, so their number must not change.
    bits += std::string(55, '0');
    bits += "0011";
    while (bits.size() % 6 != 0) {
        bits += '0';
    }
    // The 100 bits were padded to 102, which makes 17 characters. Without padding the last group
    // would be 0011 and read as 3, while the padded 001100 reads as 12 and keeps the bits in their
    // places.
    std::string text;
    for (std::size_t i = 0; i < bits.size(); i += 6) {
        text += HearData::ALPHABET[std::stoi(bits.substr(i, 6), nullptr, 2)];
    }
    // The time 7.5 differs from the 20.0 that the ball tests pass to update(), so a test can tell
    // which of the two a model stored.
    HearData heard("Korvane", 7.5, fromSelf, 0.0, text);
    heard.decode("Korvane");
    return heard;
}

} // namespace

TEST(ObjectModelsTest, LocalBallEstimateIsMadeGlobalWithTheSelfPose) {
    BallModel model;
    SeenBall seen(1.0, 0.0);
    Pose2D odometry;
    // The agent stands at (1, 2) facing +y, so a ball 1 m ahead lies at (1, 3) on the field and
    // takes over the heading PI / 2.
    Pose2D self(PI / 2, 1.0, 2.0);
    model.update(3.0, &seen, odometry, self);
    const representations::Ball& ball = model.getObject();
    EXPECT_TRUE(model.getObject().isRelevant());
    EXPECT_NEAR(PI / 2, model.getObject().getPosition().psi, 1e-12);
    EXPECT_NEAR(1.0, model.getObject().getPosition().translation.x, 1e-3);
    EXPECT_NEAR(3.0, model.getObject().getPosition().translation.y, 1e-3);
    EXPECT_NEAR(1.0, model.getObject().getLocalPosition().translation.x, 1e-3);
    EXPECT_DOUBLE_EQ(3.0, ball.getLastSeenTime());
}

TEST(ObjectModelsTest, HeardBallIsTakenUnlessEchoOrFallenSender) {
    struct Case {
        bool fromSelf, fallen, taken;
    };
    // Either flag alone must be enough to reject the report, so each is set in a case of its own.
    for (const Case& c : {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
        BallModel model;
        Pose2D odometry, self;
        model.update(20.0, heardFrom3(c.fromSelf, c.fallen), "Korvane", odometry, self);
        // The heard time marks whether the report was taken: it becomes the time given to
        // update(), and a rejected report must leave both it and the position untouched.
        EXPECT_EQ(c.taken, model.getObject().getLastHeardTime() == 20.0);
        EXPECT_NEAR(c.taken ? 4.0 : 0.0, model.getObject().getPosition().translation.x, 1e-9);
        EXPECT_NEAR(c.taken ? -3.0 : 0.0, model.getObject().getPosition().translation.y, 1e-9);
    }
    // An empty text says nothing.
    BallModel model;
    Pose2D odometry, self;
    model.update(20.0, HearData(), "Korvane", odometry, self);
    EXPECT_EQ(0.0, model.getObject().getLastHeardTime());
}

// The heard ball replaces the seen one in both frames: decision making reads
// the field position in some places and the place relative to the agent in
// others, and both must tell of the heard ball from the cycle it is taken.
TEST(ObjectModelsTest, HeardBallIsOnePlaceInBothFrames) {
    BallModel model;
    SeenBall seen(1.0, 0.0);
    Pose2D odometry;
    Pose2D self(PI / 2, 1.0, 2.0);
    model.update(3.0, &seen, odometry, self);
    // An assertion that ends the test, because the later checks prove a replacement only if the
    // seen ball really was in place before.
    ASSERT_NEAR(1.0, model.getObject().getLocalPosition().translation.x, 1e-3);

    model.update(20.0, heardFrom3(false, false), "Korvane", odometry, self);
    representations::Ball& ball = model.getObject();
    // The field position is the one in the message. The local one follows from the self pose: the
    // offset (4 - 1, -3 - 2) = (3, -5), turned by -PI / 2, is (-5, -3).
    EXPECT_NEAR(4.0, ball.getPosition().translation.x, 1e-9);
    EXPECT_NEAR(-3.0, ball.getPosition().translation.y, 1e-9);
    // (4, -3) seen from (1, 2) facing +y: 5 m behind, 3 m to the right.
    EXPECT_NEAR(-5.0, ball.getLocalPosition().translation.x, 1e-9);
    EXPECT_NEAR(-3.0, ball.getLocalPosition().translation.y, 1e-9);
    // Exactly zero in both frames: a heard position brings no speed with it, and the old track's
    // speed does not belong to the new place.
    EXPECT_EQ(0.0, ball.getVelocity().translation.length());
    EXPECT_EQ(0.0, ball.getLocalVelocity().translation.length());
}

TEST(ObjectModelsTest, HeardTeammateSaysWhereHeIs) {
    OtherPlayerModel model(3);
    model.update(heardFrom3(false, false));
    EXPECT_TRUE(model.getObject().isRelevant());
    EXPECT_EQ(3, model.getObject().getId());
    EXPECT_NEAR(1.0, model.getObject().getPosition().translation.x, 1e-9);
    EXPECT_NEAR(2.0, model.getObject().getPosition().translation.y, 1e-9);
    // A player keeps the time stored in the message, unlike the ball, which keeps the time passed
    // to update().
    EXPECT_DOUBLE_EQ(7.5, model.getObject().getLastHeardTime());
    // The same model hears a second report, so the relevance set by the first has to be withdrawn.
    // A teammate who says he has fallen is marked fallen and no longer relevant.
    model.update(heardFrom3(false, true));
    EXPECT_FALSE(model.getObject().isRelevant());
    EXPECT_TRUE(model.getObject().isFallen());
}

TEST(ObjectModelsTest, RecordUpdateKeepsVelocitiesAndLastSeenTime) {
    OtherPlayerModel model(4);
    SeenPlayer seen(2.0, 0.0);
    Pose2D odometry, self;
    // This sighting sets the last seen time to 5.0, which the record below does not carry and must
    // not erase.
    model.update(5.0, &seen, odometry, self);
    model.getObject().setVelocity(Pose2D(0.0, 0.7, 0.1));

    OtherPlayer record;
    record.setPosition(Pose2D(0.0, -3.0, 4.0));
    record.setId(4);
    record.setLastHeardTime(9.0);
    record.setIsFallen(true);
    record.setRelevant(false);
    // Deliberately unlike the 0.7 and 0.1 set on the model, so a copied velocity would show up in
    // the check below.
    record.setVelocity(Pose2D(0.0, 5.0, 5.0));
    model.update(record);
    EXPECT_DOUBLE_EQ(-3.0, model.getObject().getPosition().translation.x);
    EXPECT_DOUBLE_EQ(9.0, model.getObject().getLastHeardTime());
    EXPECT_TRUE(model.getObject().isFallen());
    EXPECT_FALSE(model.getObject().isRelevant());
    EXPECT_DOUBLE_EQ(0.7, model.getObject().getVelocity().translation.x);
    EXPECT_DOUBLE_EQ(5.0, model.getObject().getLastSeenTime());
}

TEST(ObjectModelsTest, FallenFromTheHeightsOfTheSeenParts) {
    struct Case {
        std::vector<double> heights;
        bool fallen;
    };
    const Case cases[] = {
        {{0.0, 0.05}, false},       // two parts: never fallen
        {{0.0, 0.15, 0.3}, false},  // upright: spans 0.3 m
        {{0.0, 0.1, 0.2}, true},    // lying: within 0.2 m
        {{0.1, 0.1, 0.1, 0.1}, true},
    };
    // The height at index i goes to the name at index i, so a case can have at most four heights.
    // The names must differ for the parts to count separately.
    const char* const names[] = {"head", "rlowerarm", "llowerarm", "rfoot"};
    for (const Case& c : cases) {
        // Player and model are made anew for each case, so no part or fallen state carries over
        // from the one before.
        SeenPlayer seen(1.0, 1.0);
        for (std::size_t i = 0; i < c.heights.size(); ++i) {
            seen.setBodyPartPosition(names[i], Vector3<double>(1.0, 1.0, c.heights[i]));
        }
        OtherPlayerModel model(7);
        Pose2D odometry, self;
        model.update(1.0, &seen, odometry, self);
        EXPECT_EQ(c.fallen, model.getObject().isFallen()) << c.heights.size();
        // A player seen lying stays relevant, in contrast to a teammate who reports his own fall.
        EXPECT_TRUE(model.getObject().isRelevant());
    }
}
