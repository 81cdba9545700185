#ifndef DECISION_MAKING_BEHAVIOR_FOLLOWLINE_H
#define DECISION_MAKING_BEHAVIOR_FOLLOWLINE_H

#include "decision_making/behavior/Behavior.h"
#include "decision_making/behavior/NavigationHelper.h"
#include "korvane_lib/control/PController.h"
#include "korvane_lib/math/Vector2.h"

namespace decision_making {
namespace behavior {

/**
 * Walks at full forward speed along a straight line, facing along it, and
 * steps sideways to stay on it.
 */
class FollowLine : public Behavior {
public:
    FollowLine();
    explicit FollowLine(BehaviorFactory* factory);
    ~FollowLine() override;

    void behave(modeling::Modeling& modeling) override;

    /** The line through point with direction angle (radians, field frame). */
    virtual void setLine(double angle, korvane_lib::math::Vector2<double> point);

private:
    korvane_lib::control::PController sidewaysController;
    korvane_lib::math::Vector2<double> direction;
    korvane_lib::math::Vector2<double> point;
    korvane_lib::math::Vector2<double> normal;
    double offset;
    NavigationHelper navigationHelper;
};

} // namespace behavior
} // namespace decision_making

#endif
