#ifndef KORVANE_LIB_CONTROL_PCONTROLLER_H
#define KORVANE_LIB_CONTROL_PCONTROLLER_H

namespace korvane_lib {
namespace control {

/** Proportional controller whose command is limited to [-saturation, saturation]. */
class PController {
public:
    PController();
    PController(double kp, double saturation);
    virtual ~PController();

    /** Replaces gain and saturation; the last command is kept. */
    void setParams(double kp, double saturation);

    /** command := saturate(kp * error, -saturation, saturation); returns it. */
    double update(double error);

    double getCommand() const;

private:
    double kp;
    double saturation;
    double command;
};

} // namespace control
} // namespace korvane_lib

#endif
