#ifndef KORVANE_LIB_UTILS_PATTERNS_LEAF_PARAMETER_H
#define KORVANE_LIB_UTILS_PATTERNS_LEAF_PARAMETER_H

#include <functional>

#include "korvane_lib/utils/patterns/Parameter.h"

namespace korvane_lib {
namespace utils {
namespace patterns {

// An end node of the configuration tree; its content starts default-constructed
// and is filled in place through getContent().
template <typename Content, typename Key>
class LeafParameter : public Parameter<Content, Key> {
public:
    using ChildMap = typename Parameter<Content, Key>::ChildMap;

    LeafParameter() = default;

    bool hasChild() override { return false; }

    Parameter<Content, Key>& getChild(const Key&) override { throw std::bad_function_call(); }

    Content& getContent() override { return content; }

    ChildMap& getChildren() override { throw std::bad_function_call(); }

private:
    Content content{};
};

} // namespace patterns
} // namespace utils
} // namespace korvane_lib

#endif
