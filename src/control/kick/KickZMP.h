#ifndef CONTROL_KICK_KICK_ZMP_H
#define CONTROL_KICK_KICK_ZMP_H

#include <string>

#include "control/kick/KickZMPParams.h"
#include "korvane_lib/utils/patterns/Configurable.h"
#include "korvane_lib/utils/patterns/Parameter.h"

namespace control {
namespace kick {

// The ZMP kick engine. For now it holds its parameter record and reads the kick
// configuration; the kick motion itself is added with motion control.
class KickZMP : public korvane_lib::utils::patterns::Configurable<KickZMP> {
public:
    explicit KickZMP(const KickZMPParams& params);
    virtual ~KickZMP();

    const KickZMPParams& getKickParams() const;

    // Reads the "kick" leaf: the kick keys among the direct entries of its
    // content are stored in file order (the last of duplicate keys wins); other
    // entries are ignored and absent keys keep their value. Values are converted
    // with std::stod, whose errors are passed on.
    template <typename Content, typename Key>
    void setParameter(korvane_lib::utils::patterns::Parameter<Content, Key>& parameter);

private:
    KickZMPParams params;
};

template <typename Content, typename Key>
void KickZMP::setParameter(korvane_lib::utils::patterns::Parameter<Content, Key>& parameter) {
    for (auto& entry : parameter.getContent()) {
        const std::string& key = entry.first;
        double* field = nullptr;
        if (key == "moveZmpDuration")
            field = &params.moveZmpDuration;
        else if (key == "kickDuration")
            field = &params.kickDuration;
        else if (key == "takeFootDuration")
            field = &params.takeFootDuration;
        else if (key == "kickAmplitude")
            field = &params.kickAmplitude;
        else if (key == "zFoot")
            field = &params.zFoot;
        else if (key == "accelerationMoveRatio")
            field = &params.accelerationMoveRatio;
        else if (key == "ySeparation")
            field = &params.ySeparation;
        else if (key == "zCom")
            field = &params.zCom;
        else if (key == "armsCompensationFactor")
            field = &params.armsCompensationFactor;
        if (field != nullptr)
            *field = std::stod(entry.second.data());
    }
}

} // namespace kick
} // namespace control

#endif
