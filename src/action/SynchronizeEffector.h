#ifndef ACTION_SYNCHRONIZEEFFECTOR_H
#define ACTION_SYNCHRONIZEEFFECTOR_H

#include <string>

#include "action/Effector.h"

namespace action {

// Ends the agent's turn; closes every message.
class SynchronizeEffector : public Effector {
public:
    SynchronizeEffector() = default;
    ~SynchronizeEffector() override = default;

    std::string toString() override;
};

} // namespace action

#endif
