/*
 * Translates soccer situations into weighted point sources for the general potential field. Each
 * add operation appends one to three sources to a shared list, and calculateFieldDirection passes
 * the whole list to the inherited calculation. Sources stay in the list until clear is called, so
 * leaving that out between evaluations would mix old positions with new ones. The weights come
 * from a copy of the parameters taken at construction, except where a target is added with its
 * own.
 */
#include "decision_making/behavior/potential_field_navigation/SoccerPotentialField.h"

#include <cmath>

#include "korvane_lib/artificial_intelligence/potential_field/PotentialFieldFunctions.h"

namespace decision_making {
namespace behavior {
namespace potential_field_navigation {

using korvane_lib::artificial_intelligence::potential_field::PotentialFieldFunctions;
using korvane_lib::artificial_intelligence::potential_field::PotentialFieldObject;
using korvane_lib::math::Vector2;

SoccerPotentialField::SoccerPotentialField(const PotentialFieldParameters& parameters)
    : parameters(parameters), objects(), fieldDescription() {
    // Room for 32 sources up front avoids repeated reallocation while the list is filled; a longer
    // list still works, it just grows.
    objects.reserve(32);
}

SoccerPotentialField::~SoccerPotentialField() = default;

// Clearing a vector keeps its capacity, so the next evaluation reuses the storage.
void SoccerPotentialField::clear() { objects.clear(); }

void SoccerPotentialField::addTarget(Vector2<double> target) {
    addTarget(target, parameters.getTargetAttraction(), parameters.getTargetAttraction());
}

// Two sources share the target's position, and their weights are used as given: a negative value
// pulls, so a caller passing positive weights would be pushed away.
void SoccerPotentialField::addTarget(Vector2<double> target, double unitWeight, double inverseWeight) {
    objects.emplace_back(target, unitWeight, PotentialFieldFunctions::UNIT_VECTOR_FUNCTION);
    objects.emplace_back(target, inverseWeight, PotentialFieldFunctions::INVERSE_FUNCTION);
}

void SoccerPotentialField::addOpponent(Vector2<double> position, bool left) {
    const double repulsion = parameters.getOpponentRepulsion();
    objects.emplace_back(position, repulsion, PotentialFieldFunctions::SQUARE_INVERSE_FUNCTION);
    // Only the sign of the rotating source depends on the side. With the default repulsion of 10
    // it weighs +10 for left and -10 otherwise, while the direct push stays +10 in both cases.
    objects.emplace_back(position, left ? repulsion : -repulsion,
                         PotentialFieldFunctions::ROTATION_SQUARE_INVERSE_FUNCTION);
}

void SoccerPotentialField::addTeammate(Vector2<double> position, bool left) {
    const double repulsion = parameters.getTeammateRepulsion();
    objects.emplace_back(position, repulsion, PotentialFieldFunctions::SQUARE_INVERSE_FUNCTION);
    objects.emplace_back(position, left ? repulsion : -repulsion,
                         PotentialFieldFunctions::ROTATION_SQUARE_INVERSE_FUNCTION);
}

// Without a side there is no rotating source, and the push uses the 1/distance function instead of
// the square-inverse one of the overload above.
void SoccerPotentialField::addOpponent(Vector2<double> position) {
    objects.emplace_back(position, parameters.getOpponentRepulsion(), PotentialFieldFunctions::INVERSE_FUNCTION);
}

void SoccerPotentialField::addTeammate(Vector2<double> position) {
    objects.emplace_back(position, parameters.getTeammateRepulsion(), PotentialFieldFunctions::INVERSE_FUNCTION);
}

// The sources take their y from point, so they are straight across only from there. Pass the point
// at which the field will be evaluated, and add the borders again when it moves.
void SoccerPotentialField::addXFieldBorder(Vector2<double> point) {
    const double halfLength = modeling::FieldDescription::FIELD_LENGTH / 2.0;
    objects.emplace_back(Vector2<double>(-halfLength, point.y), parameters.getFieldBorderRepulsion(),
                         PotentialFieldFunctions::INVERSE_FUNCTION);
    objects.emplace_back(Vector2<double>(halfLength, point.y), parameters.getFieldBorderRepulsion(),
                         PotentialFieldFunctions::INVERSE_FUNCTION);
}

void SoccerPotentialField::addYFieldBorder(Vector2<double> point) {
    const double halfWidth = modeling::FieldDescription::FIELD_WIDTH / 2.0;
    objects.emplace_back(Vector2<double>(point.x, halfWidth), parameters.getFieldBorderRepulsion(),
                         PotentialFieldFunctions::INVERSE_FUNCTION);
    objects.emplace_back(Vector2<double>(point.x, -halfWidth), parameters.getFieldBorderRepulsion(),
                         PotentialFieldFunctions::INVERSE_FUNCTION);
}

void SoccerPotentialField::addTargetDipole(Vector2<double> target, double angle) {
    addTargetDipole(target, angle, parameters.getTargetAttraction(), parameters.getTargetAttraction());
}

void SoccerPotentialField::addTargetDipole(Vector2<double> target, double angle, double unitWeight,
                                           double inverseWeight) {
    const double displacement = parameters.getDipoleDisplacement();
    objects.emplace_back(target, unitWeight, PotentialFieldFunctions::UNIT_VECTOR_FUNCTION);
    objects.emplace_back(target, inverseWeight, PotentialFieldFunctions::INVERSE_FUNCTION);
    // The pushing pole has the opposite weight of the inverse pull. With the defaults, target (3,
    // 1) and angle 0, the pull of -10 sits at (3, 1) and the push of +10 at (3.5, 1). The angle is
    // in radians.
    objects.emplace_back(target + Vector2<double>(displacement * std::cos(angle), displacement * std::sin(angle)),
                         -inverseWeight, PotentialFieldFunctions::INVERSE_FUNCTION);
}

void SoccerPotentialField::addRandomField() {
    // A larger ratio means less noise: the default 5 gives a weight of 0.2. The ratio must not be
    // zero.
    objects.emplace_back(Vector2<double>(0.0, 0.0), 1.0 / parameters.getRandomRatio(),
                         PotentialFieldFunctions::RANDOM_FUNCTION);
}

Vector2<double> SoccerPotentialField::calculateFieldDirection(const Vector2<double>& point) {
    return calculateDirection(point, objects);
}

} // namespace potential_field_navigation
} // namespace behavior
} // namespace decision_making
