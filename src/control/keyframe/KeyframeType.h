#ifndef CONTROL_KEYFRAME_KEYFRAME_TYPE_H
#define CONTROL_KEYFRAME_KEYFRAME_TYPE_H

#include <string>

namespace control {
namespace keyframe {

// Names of the keyframe motions that the agent knows by name. A name is only a
// key into the page table; the motions themselves come from the keyframe files.
class KeyframeType {
public:
    static const std::string TEST;
    static const std::string INIT;
    static const std::string STAND_UP_FROM_BACK;
    static const std::string ROLL_FROM_BACK_TO_FRONT;
    static const std::string STAND_UP_FROM_FRONT;
    static const std::string MOVE_ARM_TO_FALL_BACK;
    // Limbs held in while a fallen robot still tumbles.
    static const std::string BRACE;
    static const std::string KICK_RIGHT_LEG;
    static const std::string KICK_LEFT_LEG;
    static const std::string CATCH_RIGHT;
    static const std::string CATCH_LEFT;
    static const std::string FALL_BACK;
    static const std::string FALL_FRONT;
    static const std::string FALL_RIGHT_SIDE;

    // True for the motions that fall recovery plays on a robot lying on the
    // ground (the stand-ups, the roll off the back, the roll off a side and the
    // brace held while still tumbling).
    static bool isGetUpFromGround(const std::string& name);
};

} // namespace keyframe
} // namespace control

#endif
