#ifndef REPRESENTATIONS_ROBOTTYPE_H
#define REPRESENTATIONS_ROBOTTYPE_H

namespace representations {

/// The simulator's heterogeneous Nao body types.
class RobotType {
public:
    /**
     * Body type 0 to 4. The fixed int underlying type keeps any int a valid
     * value, so a type outside 0..4 can be handled instead of being undefined.
     */
    enum ROBOT_TYPE : int {
        NAO_TYPE_0 = 0,
        NAO_TYPE_1 = 1,
        NAO_TYPE_2 = 2,
        NAO_TYPE_3 = 3,
        NAO_TYPE_4 = 4
    };
};

}  // namespace representations

#endif
