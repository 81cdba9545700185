#include "control/kick/KickZMP.h"

namespace control {
namespace kick {

KickZMP::KickZMP(const KickZMPParams& params) : params(params) {}

KickZMP::~KickZMP() = default;

const KickZMPParams& KickZMP::getKickParams() const {
    return params;
}

} // namespace kick
} // namespace control
