/*
 * The template setParameter lives in the header, leaving only the constructor here.
 */
#include "representations/RepresentationsLoader.h"

namespace representations {

RepresentationsLoader::RepresentationsLoader() = default;

} // namespace representations
