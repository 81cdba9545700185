#ifndef KORVANE_LIB_UTILS_PATTERNS_BRANCH_PARAMETER_H
#define KORVANE_LIB_UTILS_PATTERNS_BRANCH_PARAMETER_H

#include <functional>
#include <map>
#include <memory>

#include "korvane_lib/utils/patterns/Parameter.h"

namespace korvane_lib {
namespace utils {
namespace patterns {

// An inner node of the configuration tree: children by key, iterated in
// ascending key order whatever the order in which they were added.
template <typename Content, typename Key>
class BranchParameter : public Parameter<Content, Key> {
public:
    using ChildMap = typename Parameter<Content, Key>::ChildMap;

    BranchParameter() = default;

    bool hasChild() override { return !children.empty(); }

    // Raises std::out_of_range ("map::at") for a key that is not present.
    Parameter<Content, Key>& getChild(const Key& key) override { return *children.at(key); }

    Content& getContent() override { throw std::bad_function_call(); }

    ChildMap& getChildren() override { return children; }

    // Unique insertion: a second child under a key already present is dropped.
    virtual void addChild(Key key, std::shared_ptr<Parameter<Content, Key>> child) {
        children.emplace(std::move(key), std::move(child));
    }

private:
    ChildMap children;
};

} // namespace patterns
} // namespace utils
} // namespace korvane_lib

#endif
