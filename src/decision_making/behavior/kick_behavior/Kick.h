#ifndef DECISION_MAKING_BEHAVIOR_KICK_BEHAVIOR_KICK_H
#define DECISION_MAKING_BEHAVIOR_KICK_BEHAVIOR_KICK_H

#include "decision_making/behavior/Behavior.h"
#include "decision_making/behavior/kick_behavior/KickParameters.h"

namespace decision_making {
namespace behavior {
namespace kick_behavior {

/** A kick: a movement that must be played from the pose its parameters give. */
class Kick : public Behavior {
public:
    Kick();
    explicit Kick(const KickParameters& parameters);
    ~Kick() override;

    void behave(modeling::Modeling& modeling) override = 0;

    virtual KickParameters& getKickParameters();
    virtual void setKickParameters(const KickParameters& parameters);
    /** Kicks whose pose depends on the situation compute it here; the fixed ones do nothing. */
    virtual void computeParameters();
    virtual double getAccuracy();

protected:
    KickParameters kickParameters;
};

} // namespace kick_behavior
} // namespace behavior
} // namespace decision_making

#endif
