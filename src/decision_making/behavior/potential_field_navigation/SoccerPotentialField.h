#ifndef DECISION_MAKING_BEHAVIOR_POTENTIAL_FIELD_NAVIGATION_SOCCERPOTENTIALFIELD_H
#define DECISION_MAKING_BEHAVIOR_POTENTIAL_FIELD_NAVIGATION_SOCCERPOTENTIALFIELD_H

#include <vector>

#include "decision_making/behavior/potential_field_navigation/PotentialFieldParameters.h"
#include "korvane_lib/artificial_intelligence/potential_field/PotentialField.h"
#include "korvane_lib/artificial_intelligence/potential_field/PotentialFieldObject.h"
#include "korvane_lib/math/Vector2.h"
#include "modeling/FieldDescription.h"

namespace decision_making {
namespace behavior {
namespace potential_field_navigation {

/**
 * A potential field built from soccer sources: targets that pull, players and
 * field borders that push and deflect. The source list is rebuilt for every
 * evaluation: clear(), the add operations, then calculateFieldDirection().
 */
class SoccerPotentialField : public korvane_lib::artificial_intelligence::potential_field::PotentialField {
public:
    explicit SoccerPotentialField(const PotentialFieldParameters& parameters);
    ~SoccerPotentialField() override;

    void clear();

    /** A constant pull and a 1/distance pull at the target, both with the target attraction. */
    void addTarget(korvane_lib::math::Vector2<double> target);
    void addTarget(korvane_lib::math::Vector2<double> target, double unitWeight, double inverseWeight);

    /**
     * A square-inverse push and a deflection that turns paths away from the
     * side on which the player stands (left: relative to the caller's line of travel).
     */
    void addOpponent(korvane_lib::math::Vector2<double> position, bool left);
    void addTeammate(korvane_lib::math::Vector2<double> position, bool left);
    /** A single 1/distance push. */
    void addOpponent(korvane_lib::math::Vector2<double> position);
    void addTeammate(korvane_lib::math::Vector2<double> position);

    /** Both goal lines, each straight across from point along x. */
    void addXFieldBorder(korvane_lib::math::Vector2<double> point);
    /** Both touch lines, each straight across from point along y. */
    void addYFieldBorder(korvane_lib::math::Vector2<double> point);

    /**
     * A pulling target with a pushing pole beyond it in the given direction, so
     * that paths reach the target from the opposite side.
     */
    void addTargetDipole(korvane_lib::math::Vector2<double> target, double angle);
    void addTargetDipole(korvane_lib::math::Vector2<double> target, double angle, double unitWeight,
                         double inverseWeight);

    void addRandomField();

    /** The sum of every source's contribution at point, not normalised. */
    korvane_lib::math::Vector2<double> calculateFieldDirection(const korvane_lib::math::Vector2<double>& point);

    /** The sources of the current evaluation, in the order added. */
    std::vector<korvane_lib::artificial_intelligence::potential_field::PotentialFieldObject>& getObjects() {
        return objects;
    }

private:
    PotentialFieldParameters parameters;
    std::vector<korvane_lib::artificial_intelligence::potential_field::PotentialFieldObject> objects;
    modeling::FieldDescription fieldDescription;
};

} // namespace potential_field_navigation
} // namespace behavior
} // namespace decision_making

#endif
