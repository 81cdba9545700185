#ifndef REPRESENTATIONS_PLAYSIDE_H
#define REPRESENTATIONS_PLAYSIDE_H

namespace representations {

/**
 * The side of the field on which the agent's team plays. UNKNOWN stands
 * until the server has told the side.
 */
class PlaySide {
public:
    enum PLAY_SIDE : int {
        LEFT = 0,
        RIGHT = 1,
        UNKNOWN = 2,
    };

    PlaySide() = delete;
};

} // namespace representations

#endif // REPRESENTATIONS_PLAYSIDE_H
