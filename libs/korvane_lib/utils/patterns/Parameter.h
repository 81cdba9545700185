#ifndef KORVANE_LIB_UTILS_PATTERNS_PARAMETER_H
#define KORVANE_LIB_UTILS_PATTERNS_PARAMETER_H

#include <map>
#include <memory>

namespace korvane_lib {
namespace utils {
namespace patterns {

// A node of the configuration tree. A branch holds named children, a leaf one
// content value; an operation that the node's kind does not support raises
// std::bad_function_call.
//
// Nodes are always owned by std::shared_ptr created with std::make_shared for
// the concrete type, so the control block destroys the concrete node. The
// destructor is protected to make deleting a node through this interface a
// compile error rather than undefined behaviour; it is virtual so that the
// destruction of a concrete node is one of a polymorphic class throughout.
template <typename Content, typename Key>
class Parameter {
public:
    using ChildMap = std::map<Key, std::shared_ptr<Parameter<Content, Key>>>;

    virtual bool hasChild() = 0;
    virtual Parameter<Content, Key>& getChild(const Key& key) = 0;
    virtual Content& getContent() = 0;
    virtual ChildMap& getChildren() = 0;

protected:
    Parameter() = default;
    Parameter(const Parameter&) = default;
    Parameter& operator=(const Parameter&) = default;
    virtual ~Parameter() = default;
};

} // namespace patterns
} // namespace utils
} // namespace korvane_lib

#endif
