#ifndef REPRESENTATIONS_ROBOTTYPEPROFILE_H
#define REPRESENTATIONS_ROBOTTYPEPROFILE_H

#include "representations/RobotType.h"

namespace representations {

/// Fixed body data of one robot type (offsets in metres, speeds in rad/s).
class RobotTypeProfile {
public:
    /// All values zero, no toes.
    RobotTypeProfile();
    RobotTypeProfile(double hip1TranslationX, double hip1TranslationZ, double thighTranslationZ,
                     double ankleTranslationZ, double elbowTranslationY, double footPitchMaxSpeed,
                     double footRollMaxSpeed, bool useToe, double toeLength);
    virtual ~RobotTypeProfile();

    /// The profile of the type; an all-zero profile for a value outside 0..4.
    static RobotTypeProfile getRobotTypeProfile(RobotType::ROBOT_TYPE type);

    double getHip1TranslationX() const;
    double getHip1TranslationZ() const;
    double getThighTranslationZ() const;
    double getAnkleTranslationZ() const;
    double getElbowTranslationY() const;
    double getFootPitchMaxSpeed() const;
    double getFootRollMaxSpeed() const;
    bool getUseToe() const;
    double getToeLength() const;

private:
    double hip1TranslationX;
    double hip1TranslationZ;
    double thighTranslationZ;
    double ankleTranslationZ;
    double elbowTranslationY;
    double footPitchMaxSpeed;
    double footRollMaxSpeed;
    bool useToe;
    double toeLength;
};

}  // namespace representations

#endif
