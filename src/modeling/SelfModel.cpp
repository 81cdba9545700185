#include "modeling/SelfModel.h"

#include "modeling/FieldDescription.h"

namespace modeling {

using korvane_lib::math::Pose2D;

SelfModel::SelfModel(FieldDescription& /*field*/) : self() {}

// Self-localisation is not wired in yet: the pose stays where it is.
void SelfModel::update(double /*time*/, std::vector<perception::VisibleFlag*>& /*flags*/,
                       std::vector<perception::VisibleGoalPost*>& /*goalPosts*/,
                       std::vector<perception::VisibleLine*>& /*lines*/, Pose2D& /*odometry*/,
                       representations::NaoJoints& /*joints*/) {}

representations::Self& SelfModel::getObject() { return self; }

void SelfModel::resetLocalizer(Pose2D mean, Pose2D /*deviation*/) { self.setPosition(mean); }

} // namespace modeling
