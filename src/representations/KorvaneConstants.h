#ifndef REPRESENTATIONS_KORVANECONSTANTS_H
#define REPRESENTATIONS_KORVANECONSTANTS_H

#include <string>

namespace representations {

/// Agent-wide constants. Folders are relative to the working directory.
class KorvaneConstants {
public:
    /// IPv4 loopback address.
    static const std::string DEFAULT_IP;
    static constexpr int DEFAULT_PORT = 3100;
    static const std::string TEAM_DEFAULT_NAME;
    /// Searched recursively for keyframe files; no slash at the end.
    static const std::string KEYFRAME_FOLDER;
    /// Holds the formation files; ends with a slash.
    static const std::string FORMATION_FOLDER;
    /// Speed limit (rad/s) of every joint but the foot joints.
    static constexpr double DEFAULT_JOINT_MAX_SPEED = 6.1395;
    /// Length of one simulation cycle (s).
    static constexpr double SAMPLE_TIME = 0.02;
};

}  // namespace representations

#endif
