#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "representations/RobotType.h"
#include "representations/RobotTypeProfile.h"

using representations::RobotType;
using representations::RobotTypeProfile;

// Motion control takes the foot joints' speed limits from here; a wrong value
// makes the servo clip (or overdrive) the ankles of that body type. The rows
// are the simulator's robot model: type 2 has the standard legs and arms of
// type 0 and differs only in its ankle speeds; types 1 and 3 have longer limbs.
TEST(RobotTypeProfile, ProfilesPerType) {
    struct Row {
        int type;
        double hip1X, hip1Z, thighZ, ankleZ, elbowY, footPitch, footRoll;
        bool toe;
        double toeLength;
    };
    const std::vector<Row> rows = {
        {0, 0.055, -0.115, -0.04, -0.055, 0.07, 6.1395, 6.1395, false, 0},
        {1, 0.055, -0.115, -0.05832, -0.07332, 0.10664, 6.1395, 6.1395, false, 0},
        {2, 0.055, -0.115, -0.04, -0.055, 0.07, 8.80667, 3.47234, false, 0},
        {3, 0.072954143, -0.115, -0.067868424, -0.082868424, 0.125736848, 6.1395, 6.1395, false, 0},
        {4, 0.055, -0.115, -0.04, -0.055, 0.07, 6.1395, 6.1395, true, 0.035517656},
        {5, 0, 0, 0, 0, 0, 0, 0, false, 0},
        {-1, 0, 0, 0, 0, 0, 0, 0, false, 0},
        {1000, 0, 0, 0, 0, 0, 0, 0, false, 0},
    };
    for (const Row& r : rows) {
        const RobotTypeProfile p =
            RobotTypeProfile::getRobotTypeProfile(static_cast<RobotType::ROBOT_TYPE>(r.type));
        const std::string type = "type " + std::to_string(r.type);
        EXPECT_EQ(r.footPitch, p.getFootPitchMaxSpeed()) << type;
        EXPECT_EQ(r.footRoll, p.getFootRollMaxSpeed()) << type;
        EXPECT_EQ(r.hip1X, p.getHip1TranslationX()) << type;
        EXPECT_EQ(r.hip1Z, p.getHip1TranslationZ()) << type;
        EXPECT_EQ(r.thighZ, p.getThighTranslationZ()) << type;
        EXPECT_EQ(r.ankleZ, p.getAnkleTranslationZ()) << type;
        EXPECT_EQ(r.elbowY, p.getElbowTranslationY()) << type;
        EXPECT_EQ(r.toe, p.getUseToe()) << type;
        EXPECT_EQ(r.toeLength, p.getToeLength()) << type;
    }
    const RobotTypeProfile empty;
    EXPECT_EQ(0.0, empty.getFootPitchMaxSpeed());
    EXPECT_FALSE(empty.getUseToe());
    EXPECT_EQ(2, static_cast<int>(RobotType::NAO_TYPE_2));
}
