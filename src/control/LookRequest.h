#ifndef CONTROL_LOOKREQUEST_H
#define CONTROL_LOOKREQUEST_H

namespace control {

// Head position: pan becomes the neck yaw target, tilt the neck pitch target
// (both in radians).
class LookRequest {
public:
    LookRequest(double pan, double tilt) : pan(pan), tilt(tilt) {}
    virtual ~LookRequest() = default;

    double getPan() const { return pan; }
    double getTilt() const { return tilt; }

private:
    double pan;
    double tilt;
};

} // namespace control

#endif
