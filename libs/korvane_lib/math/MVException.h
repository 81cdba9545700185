#ifndef KORVANE_LIB_MATH_MVEXCEPTION_H
#define KORVANE_LIB_MATH_MVEXCEPTION_H

#include <string>

namespace korvane_lib {
namespace math {

/// An error code of the numeric tools, with a fixed description per code.
class MVException {
public:
    enum ERROR_CODE {
        DIV_BY_POS_ZERO = 1,
        DIV_BY_NEG_ZERO = 2,
        POS_INF_VALUE = 3,
        NEG_INF_VALUE = 4,
        DET_NEGATIVE = 5,
        DET_NEAR_ZERO = 6
    };

    explicit MVException(int code) : code(code) {}

    std::string getDescription() const;

    int code;
};

}  // namespace math
}  // namespace korvane_lib

#endif
