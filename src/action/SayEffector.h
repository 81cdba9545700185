#ifndef ACTION_SAYEFFECTOR_H
#define ACTION_SAYEFFECTOR_H

#include <string>

#include "action/Effector.h"

namespace action {

// A team message; the text is sent unchanged.
class SayEffector : public Effector {
public:
    explicit SayEffector(const std::string& message);
    ~SayEffector() override = default;

    std::string toString() override;

private:
    std::string message;
};

} // namespace action

#endif
