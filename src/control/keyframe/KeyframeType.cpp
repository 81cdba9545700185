/*
 * Defines the strings under which motions are looked up and a predicate that compares a name with
 * five of them.
 */
#include "control/keyframe/KeyframeType.h"

namespace control {
namespace keyframe {

// These globals are built during static initialisation, so a static initialiser in another source
// file may read them before they exist.
const std::string KeyframeType::TEST = "test";
const std::string KeyframeType::INIT = "getReady";
const std::string KeyframeType::STAND_UP_FROM_BACK = "standUpFromBack";
const std::string KeyframeType::ROLL_FROM_BACK_TO_FRONT = "rollFromBackToFront";
const std::string KeyframeType::STAND_UP_FROM_FRONT = "standUpFromFront";
const std::string KeyframeType::MOVE_ARM_TO_FALL_BACK = "moveArmToFallBack";
const std::string KeyframeType::BRACE = "brace";
const std::string KeyframeType::KICK_RIGHT_LEG = "kickRightLeg";
const std::string KeyframeType::KICK_LEFT_LEG = "kickLeftLeg";
const std::string KeyframeType::CATCH_RIGHT = "catchRight";
const std::string KeyframeType::CATCH_LEFT = "catchLeft";
const std::string KeyframeType::FALL_BACK = "fallBack";
const std::string KeyframeType::FALL_FRONT = "fallFront";
const std::string KeyframeType::FALL_RIGHT_SIDE = "fallRightSide";

// The comparison is exact and case-sensitive, and a further recovery motion counts only once it is
// added here.
bool KeyframeType::isGetUpFromGround(const std::string& name) {
    return name == STAND_UP_FROM_FRONT || name == STAND_UP_FROM_BACK || name == ROLL_FROM_BACK_TO_FRONT ||
           name == MOVE_ARM_TO_FALL_BACK || name == BRACE;
}

} // namespace keyframe
} // namespace control
