#ifndef PERCEPTION_VISIBLEPLAYER_H
#define PERCEPTION_VISIBLEPLAYER_H

#include <map>
#include <string>

#include "korvane_lib/math/Pose3D.h"
#include "korvane_lib/math/Vector3.h"
#include "perception/VisibleObject.h"

namespace perception {

/**
 * A seen player: (P (team name) (id n) (part (pol d h v)) ...), children in
 * any order. Its position is the mean of its seen body parts.
 */
class VisiblePlayer : public VisibleObject {
public:
    /** Id 0, team "unknown", no body parts. */
    VisiblePlayer();
    /**
     * Raises boost::bad_lexical_cast when the id or a body part's number is
     * not wholly a number, MalformedExpression when a body part lacks its
     * polar coordinates.
     */
    explicit VisiblePlayer(utils::parser::ParserTreeNode& node);
    ~VisiblePlayer() override;

    /** Transforms the position and every body-part position by the same pose. */
    void transformPosition(korvane_lib::math::Pose3D& pose) override;

    int getId() const;
    std::string getTeamName() const;
    /** The seen parts by name, valid while this object lives and is not changed. */
    const std::map<std::string, korvane_lib::math::Vector3<double>>& getAllBodyParts() const;
    /** The stored position of a part; a missing part is added at (0, 0, 0). */
    korvane_lib::math::Vector3<double> getBodyPartPosition(std::string part);
    /** Adds the part only when it is not yet known. */
    void setBodyPartPosition(std::string part, korvane_lib::math::Vector3<double> partPosition);

private:
    int id;
    std::string teamName;
    std::map<std::string, korvane_lib::math::Vector3<double>> bodyParts;
};

} // namespace perception

#endif
