#ifndef DECISION_MAKING_BEHAVIOR_KICK_BEHAVIOR_KICKMANAGER_H
#define DECISION_MAKING_BEHAVIOR_KICK_BEHAVIOR_KICKMANAGER_H

#include <memory>
#include <vector>

#include "decision_making/behavior/kick_behavior/Kick.h"

namespace decision_making {
namespace behavior {
namespace kick_behavior {

/**
 * Holds the agent's kicks and picks the one to play. The choice is always the
 * first of the list, the long left-leg kick; the others are kept for a
 * selection by distance.
 */
class KickManager {
public:
    KickManager();
    virtual ~KickManager();

    virtual std::shared_ptr<Kick> selectKick(double distance, double accuracy);

    /** Selects the kick for the distance and lets it compute its parameters. */
    std::shared_ptr<Kick> getKick(double distance, double accuracy);

    const std::vector<std::shared_ptr<Kick>>& getKicks() const { return kicks; }

private:
    std::shared_ptr<Kick> currentKick;
    std::vector<std::shared_ptr<Kick>> kicks;
};

} // namespace kick_behavior
} // namespace behavior
} // namespace decision_making

#endif
