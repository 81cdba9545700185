#ifndef REPRESENTATIONS_NAVIGATION_PARAMS_H
#define REPRESENTATIONS_NAVIGATION_PARAMS_H

#include <string>

#include "control/walking/OmnidirectionalWalkZMPParams.h"
#include "korvane_lib/utils/patterns/Configurable.h"
#include "korvane_lib/utils/patterns/Parameter.h"
#include "korvane_lib/utils/patterns/ParameterNumber.h"

namespace representations {

// Walking speed limits and the fractions above which a component counts as
// fast, in two static sets: normal (configured from its file) and precise.
class NavigationParams : public korvane_lib::utils::patterns::Configurable<NavigationParams> {
public:
    double max_v_forward;
    double max_v_backward;
    double max_vy;
    double max_vpsi;
    double close_distance_threshold;
    double low_vpsi_factor;
    double low_v_forward_factor;
    double low_v_backward_factor;
    double low_vy_factor;
    double velocity_gain;
    // Not configured by any key; stays zero.
    double with_ball_distance_threshold;

    // Every field zero (the values the two static sets start with).
    NavigationParams()
        : max_v_forward(0.0), max_v_backward(0.0), max_vy(0.0), max_vpsi(0.0), close_distance_threshold(0.0),
          low_vpsi_factor(0.0), low_v_forward_factor(0.0), low_v_backward_factor(0.0), low_vy_factor(0.0),
          velocity_gain(0.0), with_ball_distance_threshold(0.0) {}
    virtual ~NavigationParams() {}

    // The precise set for PRECISE_PARAMS, the normal set for any other value.
    static NavigationParams* getNavigationParams(control::walking::OmnidirectionalWalkZMParamsType type);

    // Stores the ten keys found among the top-level members of the node's content
    // into the set, in file order (the later of duplicate keys wins); other
    // members are ignored and absent keys leave their field unchanged. Values are
    // converted as std::stod converts them; a value that is not a number raises
    // std::invalid_argument, one too large std::out_of_range, with a message that
    // names the file (the content's own value text) and the key.
    template <typename Content, typename Key>
    static void setNavigationParameter(korvane_lib::utils::patterns::Parameter<Content, Key>& parameter,
                                       NavigationParams& params);

    static NavigationParams normalParams;
    static NavigationParams preciseParams;
};

template <typename Content, typename Key>
void NavigationParams::setNavigationParameter(korvane_lib::utils::patterns::Parameter<Content, Key>& parameter,
                                              NavigationParams& params) {
    auto& content = parameter.getContent();
    for (auto& entry : content) {
        const std::string& key = entry.first;
        double* field = nullptr;
        if (key == "max_v_forward")
            field = &params.max_v_forward;
        else if (key == "max_v_backward")
            field = &params.max_v_backward;
        else if (key == "max_vy")
            field = &params.max_vy;
        else if (key == "max_vpsi")
            field = &params.max_vpsi;
        else if (key == "close_distance_threshold")
            field = &params.close_distance_threshold;
        else if (key == "low_vpsi_factor")
            field = &params.low_vpsi_factor;
        else if (key == "low_v_forward_factor")
            field = &params.low_v_forward_factor;
        else if (key == "low_v_backward_factor")
            field = &params.low_v_backward_factor;
        else if (key == "low_vy_factor")
            field = &params.low_vy_factor;
        else if (key == "velocity_gain")
            field = &params.velocity_gain;
        if (field != nullptr)
            *field = korvane_lib::utils::patterns::ParameterNumber::toDouble(content.data(), key, entry.second.data());
    }
}

} // namespace representations

#endif
