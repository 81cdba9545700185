#ifndef DECISION_MAKING_BEHAVIOR_NAVIGATETOBALL_H
#define DECISION_MAKING_BEHAVIOR_NAVIGATETOBALL_H

#include "decision_making/behavior/Behavior.h"
#include "decision_making/behavior/potential_field_navigation/PotentialFieldParameters.h"

namespace decision_making {
namespace behavior {

/** Walks to the ball, facing it, through the factory's pose navigation. */
class NavigateToBall : public Behavior {
public:
    explicit NavigateToBall(BehaviorFactory* factory);
    /** The parameters are not used; this form keeps no factory and requests nothing. */
    explicit NavigateToBall(const potential_field_navigation::PotentialFieldParameters& parameters);
    ~NavigateToBall() override;

    void behave(modeling::Modeling& modeling) override;
};

} // namespace behavior
} // namespace decision_making

#endif
