/*
 * Turns a body type number into a fixed set of dimensions and foot speed limits. The factory picks
 * one row of constants, passes it to the full constructor and returns the profile by value, so a
 * caller owns its copy. With no setters, a profile changes only by being assigned as a whole.
 */
#include "representations/RobotTypeProfile.h"

namespace representations {

RobotTypeProfile::RobotTypeProfile()
    : RobotTypeProfile(0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, false, 0.0) {}

// The first seven arguments are all doubles, so a swapped pair compiles without complaint; keep
// the rows of getRobotTypeProfile in exactly this order.
RobotTypeProfile::RobotTypeProfile(double hip1TranslationX, double hip1TranslationZ,
                                   double thighTranslationZ, double ankleTranslationZ,
                                   double elbowTranslationY, double footPitchMaxSpeed,
                                   double footRollMaxSpeed, bool useToe, double toeLength)
    : hip1TranslationX(hip1TranslationX),
      hip1TranslationZ(hip1TranslationZ),
      thighTranslationZ(thighTranslationZ),
      ankleTranslationZ(ankleTranslationZ),
      elbowTranslationY(elbowTranslationY),
      footPitchMaxSpeed(footPitchMaxSpeed),
      footRollMaxSpeed(footRollMaxSpeed),
      useToe(useToe),
      toeLength(toeLength) {}

RobotTypeProfile::~RobotTypeProfile() = default;

RobotTypeProfile RobotTypeProfile::getRobotTypeProfile(RobotType::ROBOT_TYPE type) {
    switch (type) {
        case RobotType::NAO_TYPE_0:
            return RobotTypeProfile(0.055, -0.115, -0.04, -0.055, 0.07, 6.1395, 6.1395, false, 0.0);
        case RobotType::NAO_TYPE_1:
            // Compared with type 0, thigh and ankle offsets each grow by 0.01832 and the elbow
            // offset by twice that, 0.03664.
            return RobotTypeProfile(0.055, -0.115, -0.05832, -0.07332, 0.10664, 6.1395, 6.1395, false, 0.0);
        case RobotType::NAO_TYPE_2:
            // Dimensions of type 0, but with different speed limits for foot pitch and foot roll.
            return RobotTypeProfile(0.055, -0.115, -0.04, -0.055, 0.07, 8.80667, 3.47234, false, 0.0);
        case RobotType::NAO_TYPE_3:
            // The only row with another hip x offset; thigh and ankle grow by 0.027868424 over
            // type 0, the elbow by double that.
            return RobotTypeProfile(0.072954143, -0.115, -0.067868424, -0.082868424, 0.125736848, 6.1395,
                                    6.1395, false, 0.0);
        case RobotType::NAO_TYPE_4:
            // Type 0 plus a toe, the only row where the toe length is not zero.
            return RobotTypeProfile(0.055, -0.115, -0.04, -0.055, 0.07, 6.1395, 6.1395, true, 0.035517656);
    }
    // Reached for a value that matches no case, such as 7 or -1.
    return RobotTypeProfile();
}

double RobotTypeProfile::getHip1TranslationX() const { return hip1TranslationX; }
double RobotTypeProfile::getHip1TranslationZ() const { return hip1TranslationZ; }
double RobotTypeProfile::getThighTranslationZ() const { return thighTranslationZ; }
double RobotTypeProfile::getAnkleTranslationZ() const { return ankleTranslationZ; }
double RobotTypeProfile::getElbowTranslationY() const { return elbowTranslationY; }
double RobotTypeProfile::getFootPitchMaxSpeed() const { return footPitchMaxSpeed; }
double RobotTypeProfile::getFootRollMaxSpeed() const { return footRollMaxSpeed; }
bool RobotTypeProfile::getUseToe() const { return useToe; }
double RobotTypeProfile::getToeLength() const { return toeLength; }

}  // namespace representations
