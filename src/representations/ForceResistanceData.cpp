/*
 * Keeps a force and its point of action as given, both zero-argument constructed by default; the
 * getters return references, so callers can modify the stored vectors while the object lives.
 */
#include "representations/ForceResistanceData.h"

namespace representations {

using korvane_lib::math::Vector3;

ForceResistanceData::ForceResistanceData() : originCoordinates(), force() {}

ForceResistanceData::ForceResistanceData(Vector3<double> originCoordinates, Vector3<double> force)
    : originCoordinates(originCoordinates), force(force) {}

ForceResistanceData::~ForceResistanceData() = default;

Vector3<double>& ForceResistanceData::getOriginCoordinates() { return originCoordinates; }

Vector3<double>& ForceResistanceData::getForce() { return force; }

} // namespace representations
