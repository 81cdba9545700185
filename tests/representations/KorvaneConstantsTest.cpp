#include <gtest/gtest.h>

#include "representations/KorvaneConstants.h"

using representations::KorvaneConstants;

TEST(KorvaneConstants, Values) {
    EXPECT_EQ("127.0.0.1", KorvaneConstants::DEFAULT_IP);
    EXPECT_EQ(3100, KorvaneConstants::DEFAULT_PORT);
    EXPECT_EQ("Korvane", KorvaneConstants::TEAM_DEFAULT_NAME);
    EXPECT_EQ(6.1395, KorvaneConstants::DEFAULT_JOINT_MAX_SPEED);
    EXPECT_EQ(0.02, KorvaneConstants::SAMPLE_TIME);
    // Callers append to these: the keyframe folder is walked as given, the
    // formation folder gets file names appended directly.
    EXPECT_EQ("../configuration/core/control/keyframe", KorvaneConstants::KEYFRAME_FOLDER);
    EXPECT_NE('/', KorvaneConstants::KEYFRAME_FOLDER.back());
    EXPECT_EQ("../configuration/core/formation/", KorvaneConstants::FORMATION_FOLDER);
    EXPECT_EQ('/', KorvaneConstants::FORMATION_FOLDER.back());
}
