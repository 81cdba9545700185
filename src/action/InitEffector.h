#ifndef ACTION_INITEFFECTOR_H
#define ACTION_INITEFFECTOR_H

#include <string>

#include "action/Effector.h"

namespace action {

// The init command naming the agent's uniform number and team.
class InitEffector : public Effector {
public:
    InitEffector(int agentNumber, const std::string& teamName);
    ~InitEffector() override = default;

    std::string toString() override;

private:
    int agentNumber;
    std::string teamName;
};

} // namespace action

#endif
