#ifndef REPRESENTATIONS_FLAGTYPE_H
#define REPRESENTATIONS_FLAGTYPE_H

#include <string>

namespace representations {

/**
 * Codes of the four corner flags, named as the server names them. In the
 * server's frame L is the left end of the field, R the right end, 1 the flag
 * at positive y and 2 the one at negative y.
 */
class FlagType {
public:
    // A fixed underlying type, so that any int cast to FLAG_TYPE is a valid
    // value (getFlagName answers it with the empty name).
    enum FLAG_TYPE : int {
        F1L = 0,
        F2L = 1,
        F1R = 2,
        F2R = 3,
        UNKNOWN = 4,
    };

    /** The code of a flag name, compared whole and case-sensitively; UNKNOWN for any other name. */
    static FLAG_TYPE identifyType(std::string name);

    /** The server's name of a flag code; the empty string for UNKNOWN and any value outside 0 to 3. */
    static std::string getFlagName(FLAG_TYPE type);

    FlagType() = delete;
};

} // namespace representations

#endif // REPRESENTATIONS_FLAGTYPE_H
