/*
 * Decodes one touch reading from a single flat text, by word position rather than by
 * sub-expressions.
 */
#include "perception/TouchPerceptor.h"

#include <boost/lexical_cast.hpp>

#include "perception/MalformedExpression.h"

namespace perception {

TouchPerceptor::TouchPerceptor(utils::parser::ParserTreeNode& node)
    : Perceptor(node), name(), touching(false) {
    std::string_view words[5];
    // The count covers all words while only five are stored, so longer texts pass. "TCH n foot val
    // 1" gives name "foot" and touching true.
    if (splitAtBlanks(node.text, words, 5) < 5) {
        throw MalformedExpression("touch expression with fewer than five words");
    }
    // A view has no terminating zero, so the length is passed along.
    const bool value = boost::lexical_cast<bool>(words[4].data(), words[4].size());
    name = std::string(words[2]);
    touching = value;
}

std::string TouchPerceptor::getName() const {
    return name;
}

bool TouchPerceptor::isTouching() const {
    return touching;
}

} // namespace perception
