/*
 * Adds a flag code to a seen object. When built from a node, the base decodes name, kind and
 * position first, then the flag code is looked up from the same text.
 */
#include "perception/VisibleFlag.h"

namespace perception {

VisibleFlag::VisibleFlag() : VisibleObject(), flagType(representations::FlagType::F1L) {}

// The name is derived from the code, so the two agree; the position is stored as given, without
// the distance limit applied to decoded ones.
VisibleFlag::VisibleFlag(representations::FlagType::FLAG_TYPE type,
                         korvane_lib::math::Vector3<double> flagPosition)
    : VisibleObject(representations::FlagType::getFlagName(type), VisibleObjectType::FLAG,
                    flagPosition),
      flagType(type) {}

VisibleFlag::VisibleFlag(utils::parser::ParserTreeNode& node)
    : VisibleObject(node), flagType(representations::FlagType::identifyType(node.text)) {}

VisibleFlag::~VisibleFlag() = default;

representations::FlagType::FLAG_TYPE VisibleFlag::getFlagType() const {
    return flagType;
}

} // namespace perception
