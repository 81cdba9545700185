/*
 * Checks where the field description places flags and goal posts for each play side, and its fixed
 * dimensions. Positions are in the team's own frame, with the own goal at x = -15, so a change of
 * side moves the landmarks and not the frame. The two tables below hold the expected places, and
 * the tests call update with a side before reading them back. Codes outside the tables and the
 * state before any update are covered too.
 */
#include <gtest/gtest.h>

#include "modeling/FieldDescription.h"

using korvane_lib::math::Vector3;
using modeling::FieldDescription;
using representations::FlagType;
using representations::GoalPostType;
using representations::PlaySide;

namespace {

// The type is a plain int so that flags and goal posts can share the struct; the tests cast it
// back. The second position holds for the right side and for an unknown one.
struct LandmarkCase {
    int type;
    Vector3<double> left;
    Vector3<double> other;
};

// The two columns differ by half a turn about the field's centre: (x, y) becomes (-x, -y). F1L
// thus moves from (-15, 10) to (15, -10), where F2R lies for the left side.
const LandmarkCase FLAGS[] = {
    {FlagType::F1L, {-15, 10, 0}, {15, -10, 0}},
    {FlagType::F2L, {-15, -10, 0}, {15, 10, 0}},
    {FlagType::F1R, {15, 10, 0}, {-15, -10, 0}},
    {FlagType::F2R, {15, -10, 0}, {-15, 10, 0}},
};

// Here y is half the goal width, 2.1 / 2 = 1.05. The half turn leaves the height of 0.8 as it is.
const LandmarkCase POSTS[] = {
    {GoalPostType::G1L, {-15, 1.05, 0.8}, {15, -1.05, 0.8}},
    {GoalPostType::G2L, {-15, -1.05, 0.8}, {15, 1.05, 0.8}},
    {GoalPostType::G1R, {15, 1.05, 0.8}, {-15, -1.05, 0.8}},
    {GoalPostType::G2R, {15, -1.05, 0.8}, {-15, 1.05, 0.8}},
};

void expectNear(const Vector3<double>& expected, const Vector3<double>& actual) {
    EXPECT_NEAR(expected.x, actual.x, 1e-12);
    EXPECT_NEAR(expected.y, actual.y, 1e-12);
    EXPECT_NEAR(expected.z, actual.z, 1e-12);
}

} // namespace

TEST(FieldDescriptionTest, TablesForEverySide) {
    FieldDescription field;
    EXPECT_EQ(PlaySide::LEFT, field.getPlaySide());
    for (int side : {PlaySide::LEFT, PlaySide::RIGHT, PlaySide::UNKNOWN}) {
        SCOPED_TRACE(side);
        field.update(static_cast<PlaySide::PLAY_SIDE>(side));
        // The const reference selects the const overloads, which must give the same answers as the
        // writable ones.
        const FieldDescription& constField = field;
        for (const LandmarkCase& c : FLAGS) {
            const Vector3<double>& expected = side == PlaySide::LEFT ? c.left : c.other;
            expectNear(expected, field.getFlagKnownPosition(static_cast<FlagType::FLAG_TYPE>(c.type)));
            expectNear(expected, constField.getFlagKnownPosition(static_cast<FlagType::FLAG_TYPE>(c.type)));
        }
        for (const LandmarkCase& c : POSTS) {
            const Vector3<double>& expected = side == PlaySide::LEFT ? c.left : c.other;
            expectNear(expected,
                       field.getGoalPostKnownPosition(static_cast<GoalPostType::GOAL_POST_TYPE>(c.type)));
            expectNear(expected,
                       constField.getGoalPostKnownPosition(static_cast<GoalPostType::GOAL_POST_TYPE>(c.type)));
        }
    }
}

TEST(FieldDescriptionTest, OwnGoalPostsLieAtMinusFifteenOnEitherSide) {
    FieldDescription field;
    EXPECT_DOUBLE_EQ(-15.0, field.getGoalPostKnownPosition(GoalPostType::G1L).x);
    // The own posts are now the ones named R, while before the update it was G1L that lay at -15.
    field.update(PlaySide::RIGHT);
    EXPECT_DOUBLE_EQ(-15.0, field.getGoalPostKnownPosition(GoalPostType::G1R).x);
    EXPECT_DOUBLE_EQ(-15.0, field.getGoalPostKnownPosition(GoalPostType::G2R).x);
}

TEST(FieldDescriptionTest, CodeOutsideTheTablesAnswersTheCentre) {
    FieldDescription field;
    // The non-const accessor returns a reference that can be written to. What is written for an
    // unknown code must not be seen by the next read.
    field.getFlagKnownPosition(FlagType::UNKNOWN) = Vector3<double>(5, 5, 5);
    expectNear(Vector3<double>(), field.getFlagKnownPosition(FlagType::UNKNOWN));
    expectNear(Vector3<double>(), field.getGoalPostKnownPosition(GoalPostType::UNKNOWN));
    // A negative code must also end at the centre.
    expectNear(Vector3<double>(), field.getFlagKnownPosition(static_cast<FlagType::FLAG_TYPE>(-3)));
    // The tables themselves are untouched.
    expectNear(Vector3<double>(-15, 10, 0), field.getFlagKnownPosition(FlagType::F1L));
}

TEST(FieldDescriptionTest, Constants) {
    // Half of these two values gives the flag coordinates 15 and 10 in the table above.
    EXPECT_DOUBLE_EQ(30.0, FieldDescription::FIELD_LENGTH);
    EXPECT_DOUBLE_EQ(20.0, FieldDescription::FIELD_WIDTH);
    EXPECT_DOUBLE_EQ(105.0, FieldDescription::SOCCER_2D_FIELD_LENGTH);
    EXPECT_DOUBLE_EQ(68.0, FieldDescription::SOCCER_2D_FIELD_WIDTH);
    EXPECT_DOUBLE_EQ(2.1, FieldDescription::GOAL_AREA_WIDTH);
    EXPECT_DOUBLE_EQ(0.6, FieldDescription::GOAL_AREA_LENGTH);
    EXPECT_DOUBLE_EQ(1.8, FieldDescription::PENALTY_AREA_LENGTH);
    EXPECT_DOUBLE_EQ(0.8, FieldDescription::GOAL_POST_HEIGHT);
    EXPECT_DOUBLE_EQ(2.0, FieldDescription::CENTER_CIRCLE_RADIUS);
}
