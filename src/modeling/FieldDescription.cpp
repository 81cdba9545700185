/*
 * Fills two landmark tables once, at construction, and afterwards only chooses between them. One
 * holds the flags and goal posts as a team on the left sees them, the other the same points after
 * half a turn. update() stores the side and each lookup reads it afresh, so a new side counts from
 * the next call without recomputation. Codes serve directly as array indices, hence the range
 * checks.
 */
#include "modeling/FieldDescription.h"

namespace modeling {

using korvane_lib::math::Vector3;
using representations::FlagType;
using representations::GoalPostType;
using representations::PlaySide;

FieldDescription::FieldDescription() : playSide(PlaySide::LEFT) {
    const double halfLength = FIELD_LENGTH / 2.0;
    const double halfWidth = FIELD_WIDTH / 2.0;
    const double postY = GOAL_AREA_WIDTH / 2.0;

    leftFlags[FlagType::F1L] = Vector3<double>(-halfLength, halfWidth, 0.0);
    leftFlags[FlagType::F2L] = Vector3<double>(-halfLength, -halfWidth, 0.0);
    leftFlags[FlagType::F1R] = Vector3<double>(halfLength, halfWidth, 0.0);
    leftFlags[FlagType::F2R] = Vector3<double>(halfLength, -halfWidth, 0.0);

    // postY is 2.1 / 2 = 1.05, so G1L lies at (-15, 1.05, 0.8), level with the top of the post
    // rather than its foot.
    leftGoalPosts[GoalPostType::G1L] = Vector3<double>(-halfLength, postY, GOAL_POST_HEIGHT);
    leftGoalPosts[GoalPostType::G2L] = Vector3<double>(-halfLength, -postY, GOAL_POST_HEIGHT);
    leftGoalPosts[GoalPostType::G1R] = Vector3<double>(halfLength, postY, GOAL_POST_HEIGHT);
    leftGoalPosts[GoalPostType::G2R] = Vector3<double>(halfLength, -postY, GOAL_POST_HEIGHT);

    // Half a turn about the field's centre: x and y change sign, z stays.
    for (int i = 0; i < NUMBER_OF_FLAGS; ++i) {
        // Needs the left table filled first: F1L at (-15, 10, 0) becomes (15, -10, 0), which is
        // where the left table has F2R.
        turnedFlags[i] = Vector3<double>(-leftFlags[i].x, -leftFlags[i].y, leftFlags[i].z);
    }
    for (int i = 0; i < NUMBER_OF_GOAL_POSTS; ++i) {
        turnedGoalPosts[i] = Vector3<double>(-leftGoalPosts[i].x, -leftGoalPosts[i].y, leftGoalPosts[i].z);
    }
}

void FieldDescription::update(PlaySide::PLAY_SIDE side) { playSide = side; }

PlaySide::PLAY_SIDE FieldDescription::getPlaySide() const { return playSide; }

Vector3<double>& FieldDescription::getFlagKnownPosition(FlagType::FLAG_TYPE type) {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= NUMBER_OF_FLAGS) {
        // Both non-const lookups share this member, so the next out-of-range call to either resets
        // a reference handed out here.
        outsideTable = Vector3<double>();
        return outsideTable;
    }
    return usesLeftTable() ? leftFlags[index] : turnedFlags[index];
}

Vector3<double>& FieldDescription::getGoalPostKnownPosition(GoalPostType::GOAL_POST_TYPE type) {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= NUMBER_OF_GOAL_POSTS) {
        outsideTable = Vector3<double>();
        return outsideTable;
    }
    return usesLeftTable() ? leftGoalPosts[index] : turnedGoalPosts[index];
}

const Vector3<double>& FieldDescription::getFlagKnownPosition(FlagType::FLAG_TYPE type) const {
    // Static because a reference to it is returned; a const method cannot reset outsideTable.
    static const Vector3<double> centre;
    const int index = static_cast<int>(type);
    if (index < 0 || index >= NUMBER_OF_FLAGS) {
        return centre;
    }
    return usesLeftTable() ? leftFlags[index] : turnedFlags[index];
}

const Vector3<double>& FieldDescription::getGoalPostKnownPosition(GoalPostType::GOAL_POST_TYPE type) const {
    static const Vector3<double> centre;
    const int index = static_cast<int>(type);
    if (index < 0 || index >= NUMBER_OF_GOAL_POSTS) {
        return centre;
    }
    return usesLeftTable() ? leftGoalPosts[index] : turnedGoalPosts[index];
}

} // namespace modeling
