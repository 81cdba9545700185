#ifndef PERCEPTION_MALFORMEDEXPRESSION_H
#define PERCEPTION_MALFORMEDEXPRESSION_H

#include <stdexcept>
#include <string>

namespace perception {

/**
 * Raised by a decoder when an expression is shorter than the shape it reads
 * (a missing sub-expression, value word or number). Server text is network
 * input, so such an expression is dropped by whoever builds the decoder
 * instead of being read past its end.
 */
class MalformedExpression : public std::runtime_error {
public:
    explicit MalformedExpression(const std::string& what) : std::runtime_error(what) {}
};

} // namespace perception

#endif
