/*
 * Builds the ball percept, leaving all decoding and geometry to the base class.
 */
#include "perception/VisibleBall.h"

namespace perception {

VisibleBall::VisibleBall() : VisibleObject() {}

VisibleBall::VisibleBall(utils::parser::ParserTreeNode& node) : VisibleObject(node) {}

VisibleBall::~VisibleBall() = default;

} // namespace perception
