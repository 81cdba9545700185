/*
 * Defines the text constants, which are constructed during static initialisation, so static
 * initialisers in other source files must not rely on them.
 */
#include "representations/KorvaneConstants.h"

namespace representations {

const std::string KorvaneConstants::DEFAULT_IP = "127.0.0.1";
const std::string KorvaneConstants::TEAM_DEFAULT_NAME = "Korvane";
const std::string KorvaneConstants::KEYFRAME_FOLDER = "../configuration/core/control/keyframe";
const std::string KorvaneConstants::FORMATION_FOLDER = "../configuration/core/formation/";

}  // namespace representations
