/*
 * Runs the localizer once per cycle on landmarks, odometry and joints, then copies its pose
 * estimate into the record callers read.
 */
#include "modeling/SelfModel.h"

#include "modeling/FieldDescription.h"

namespace modeling {

using korvane_lib::math::Pose2D;

SelfModel::SelfModel(FieldDescription& field)
    : localizer(field, NUMBER_OF_PARTICLES, state_estimation::LocalizerParams::getDefaultLocalizerParams()),
      self() {}

void SelfModel::update(double time, std::vector<perception::VisibleFlag*>& flags,
                       std::vector<perception::VisibleGoalPost*>& goalPosts,
                       std::vector<perception::VisibleLine*>& lines, Pose2D& odometry,
                       representations::NaoJoints& joints) {
    localizer.update(time, flags, goalPosts, lines, odometry, joints);
    self.setPosition(localizer.getPoseEstimate());
}

// Hands out the member itself, so a held reference shows the pose of later updates.
representations::Self& SelfModel::getObject() { return self; }

// Changes only the localizer; the record from getObject() keeps its old pose until the next
// update().
void SelfModel::resetLocalizer(Pose2D mean, Pose2D deviation) { localizer.reset(mean, deviation); }

} // namespace modeling
