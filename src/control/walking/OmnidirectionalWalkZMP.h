#ifndef CONTROL_WALKING_OMNIDIRECTIONAL_WALK_ZMP_H
#define CONTROL_WALKING_OMNIDIRECTIONAL_WALK_ZMP_H

#include <string>

#include "control/walking/OmnidirectionalWalkZMPParams.h"
#include "korvane_lib/math/Pose2D.h"
#include "korvane_lib/utils/patterns/Configurable.h"
#include "korvane_lib/utils/patterns/Parameter.h"

namespace control {
namespace walking {

// The omnidirectional ZMP walk engine. For now it holds its parameter record and
// reads the walk configuration; the gait itself is added with motion control.
class OmnidirectionalWalkZMP : public korvane_lib::utils::patterns::Configurable<OmnidirectionalWalkZMP> {
public:
    explicit OmnidirectionalWalkZMP(const OmnidirectionalWalkZMPParams& params);
    virtual ~OmnidirectionalWalkZMP();

    void setWalkParams(const OmnidirectionalWalkZMPParams& params);
    const OmnidirectionalWalkZMPParams& getWalkParams() const;

    // Torso displacement of the latest update.
    korvane_lib::math::Pose2D getOdometry() const;

    // Reads the "walk" node: its leaves "normal" and "precise" fill the two static
    // sets, a leaf "current" this engine's own record; other children are skipped.
    template <typename Content, typename Key>
    void setParameter(korvane_lib::utils::patterns::Parameter<Content, Key>& parameter);

    // Stores the walk keys found among the direct entries of one leaf's content
    // into the record, in file order (so the last of duplicate keys wins). Other
    // entries are ignored and absent keys leave their field unchanged. Values are
    // converted with std::stod, whose errors are passed on.
    template <typename Content>
    static void readWalkParams(Content& content, OmnidirectionalWalkZMPParams& params);

private:
    OmnidirectionalWalkZMPParams params;
    korvane_lib::math::Pose2D odometry;
};

template <typename Content, typename Key>
void OmnidirectionalWalkZMP::setParameter(korvane_lib::utils::patterns::Parameter<Content, Key>& parameter) {
    if (!parameter.hasChild())
        return;
    for (auto& child : parameter.getChildren()) {
        OmnidirectionalWalkZMPParams* target = nullptr;
        if (child.first == "current")
            target = &params;
        else if (child.first == "normal")
            target = &OmnidirectionalWalkZMPParams::normalParams;
        else if (child.first == "precise")
            target = &OmnidirectionalWalkZMPParams::preciseParams;
        if (target != nullptr)
            readWalkParams(child.second->getContent(), *target);
    }
}

template <typename Content>
void OmnidirectionalWalkZMP::readWalkParams(Content& content, OmnidirectionalWalkZMPParams& params) {
    for (auto& entry : content) {
        const std::string& key = entry.first;
        double* field = nullptr;
        if (key == "period")
            field = &params.period;
        else if (key == "zCom")
            field = &params.zCom;
        else if (key == "zStep")
            field = &params.zStep;
        else if (key == "doubleSupportRatio")
            field = &params.doubleSupportRatio;
        else if (key == "ySeparation")
            field = &params.ySeparation;
        else if (key == "armsCompensationFactor")
            field = &params.armsCompensationFactor;
        if (field != nullptr)
            *field = std::stod(entry.second.data());
    }
}

} // namespace walking
} // namespace control

#endif
