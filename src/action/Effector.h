#ifndef ACTION_EFFECTOR_H
#define ACTION_EFFECTOR_H

#include <string>

namespace action {

// One server command; knows its own text.
class Effector {
public:
    virtual ~Effector() = default;
    virtual std::string toString() = 0;
    /** Appends the text of toString() to text. */
    virtual void appendTo(std::string& text) { text += toString(); }
};

} // namespace action

#endif
