#ifndef REPRESENTATIONS_PLAYMODE_H
#define REPRESENTATIONS_PLAYMODE_H

#include <array>

namespace representations {

/**
 * The server's play modes as plain int numbers. The numbers count on field
 * sides (left/right), not on teams: the world model turns them into its own
 * team-relative numbering.
 *
 * NAMES holds the server's names in number order; a name that is none of
 * them (the empty text included) is UNKNOWN, which has no entry of its own.
 */
class PlayMode {
public:
    static constexpr int BEFORE_KICK_OFF = 0;
    static constexpr int KICK_OFF_LEFT = 1;
    static constexpr int KICK_OFF_RIGHT = 2;
    static constexpr int PLAY_ON = 3;
    static constexpr int KICK_IN_LEFT = 4;
    static constexpr int KICK_IN_RIGHT = 5;
    static constexpr int CORNER_KICK_LEFT = 6;
    static constexpr int CORNER_KICK_RIGHT = 7;
    static constexpr int GOAL_KICK_LEFT = 8;
    static constexpr int GOAL_KICK_RIGHT = 9;
    static constexpr int OFFSIDE_LEFT = 10;
    static constexpr int OFFSIDE_RIGHT = 11;
    static constexpr int GAME_OVER = 12;
    static constexpr int GOAL_LEFT = 13;
    static constexpr int GOAL_RIGHT = 14;
    static constexpr int FREE_KICK_LEFT = 15;
    static constexpr int FREE_KICK_RIGHT = 16;
    static constexpr int UNKNOWN = 17;
    static constexpr int DIRECT_FREE_KICK_LEFT = 18;
    static constexpr int DIRECT_FREE_KICK_RIGHT = 19;
    static constexpr int PASS_LEFT = 20;
    static constexpr int PASS_RIGHT = 21;

    // Numbers 0 to 21; UNKNOWN (17) has no name of its own.
    static constexpr int NUMBER_OF_MODES = 22;

    static constexpr std::array<const char*, NUMBER_OF_MODES> NAMES = {{
        "BeforeKickOff",     // 0
        "KickOff_Left",      // 1
        "KickOff_Right",     // 2
        "PlayOn",            // 3
        "KickIn_Left",       // 4
        "KickIn_Right",      // 5
        "corner_kick_left",  // 6
        "corner_kick_right", // 7
        "goal_kick_left",    // 8
        "goal_kick_right",   // 9
        "offside_left",      // 10
        "offside_right",     // 11
        "GameOver",          // 12
        "Goal_Left",         // 13
        "Goal_Right",        // 14
        "free_kick_left",    // 15
        "free_kick_right",   // 16
        nullptr,             // 17: any other name
        "direct_free_kick_left",  // 18
        "direct_free_kick_right", // 19
        "pass_left",              // 20
        "pass_right",             // 21
    }};

    PlayMode() = delete;
};

} // namespace representations

#endif // REPRESENTATIONS_PLAYMODE_H
