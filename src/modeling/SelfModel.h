#ifndef MODELING_SELFMODEL_H
#define MODELING_SELFMODEL_H

#include <vector>

#include "korvane_lib/math/Pose2D.h"
#include "modeling/state_estimation/Localizer.h"
#include "representations/NaoJoints.h"
#include "representations/Self.h"

namespace perception {
class VisibleFlag;
class VisibleGoalPost;
class VisibleLine;
} // namespace perception

namespace modeling {

class FieldDescription;

/** The agent's own field pose, kept by self-localisation. */
class SelfModel {
public:
    static constexpr int NUMBER_OF_PARTICLES = 300;

    explicit SelfModel(FieldDescription& field);
    virtual ~SelfModel() = default;

    /** One localisation cycle with the landmarks seen this cycle (root frame). */
    void update(double time, std::vector<perception::VisibleFlag*>& flags,
                std::vector<perception::VisibleGoalPost*>& goalPosts, std::vector<perception::VisibleLine*>& lines,
                korvane_lib::math::Pose2D& odometry, representations::NaoJoints& joints);

    representations::Self& getObject();
    void resetLocalizer(korvane_lib::math::Pose2D mean, korvane_lib::math::Pose2D deviation);

private:
    state_estimation::Localizer localizer;
    representations::Self self;
};

} // namespace modeling

#endif
