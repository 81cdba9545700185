#ifndef PERCEPTION_VISIBLEFLAG_H
#define PERCEPTION_VISIBLEFLAG_H

#include "korvane_lib/math/Vector3.h"
#include "perception/VisibleObject.h"
#include "representations/FlagType.h"

namespace perception {

/** A seen corner flag: (F1L (pol d h v)) and the like. */
class VisibleFlag : public VisibleObject {
public:
    /** Flag code F1L (0). */
    VisibleFlag();
    VisibleFlag(representations::FlagType::FLAG_TYPE flagType,
                korvane_lib::math::Vector3<double> position);
    explicit VisibleFlag(utils::parser::ParserTreeNode& node);
    ~VisibleFlag() override;

    representations::FlagType::FLAG_TYPE getFlagType() const;

private:
    representations::FlagType::FLAG_TYPE flagType;
};

} // namespace perception

#endif
