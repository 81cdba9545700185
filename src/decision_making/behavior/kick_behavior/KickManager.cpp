/*
 * Creates the kicks once and hands them out as shared objects, so a caller that alters a kick's
 * parameters alters the manager's own kick too.
 */
#include "decision_making/behavior/kick_behavior/KickManager.h"

#include "decision_making/behavior/kick_behavior/LongDistance20mKick.h"
#include "decision_making/behavior/kick_behavior/LongDistanceKick.h"
#include "decision_making/behavior/kick_behavior/ShortDistance5mKick.h"
#include "decision_making/behavior/kick_behavior/ShortDistanceKick.h"

namespace decision_making {
namespace behavior {
namespace kick_behavior {

KickManager::KickManager() : currentKick(), kicks() {
    // The order matters, since selectKick returns the front entry whatever distance and accuracy
    // are asked for.
    kicks.push_back(std::make_shared<LongDistanceKick>());
    kicks.push_back(std::make_shared<ShortDistanceKick>());
    kicks.push_back(std::make_shared<ShortDistance5mKick>());
    kicks.push_back(std::make_shared<LongDistance20mKick>());
}

KickManager::~KickManager() = default;

std::shared_ptr<Kick> KickManager::selectKick(double /*distance*/, double /*accuracy*/) { return kicks.front(); }

// selectKick is virtual, so an override decides here as well; it must not return null, because the
// result is dereferenced at once. The parameters are computed before the kick is returned, so the
// caller reads an up-to-date pose.
std::shared_ptr<Kick> KickManager::getKick(double distance, double accuracy) {
    currentKick = selectKick(distance, accuracy);
    currentKick->computeParameters();
    return currentKick;
}

} // namespace kick_behavior
} // namespace behavior
} // namespace decision_making
