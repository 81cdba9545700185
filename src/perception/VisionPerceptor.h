#ifndef PERCEPTION_VISIONPERCEPTOR_H
#define PERCEPTION_VISIONPERCEPTOR_H

#include <vector>

#include "perception/Perceptor.h"
#include "perception/VisibleObject.h"

namespace perception {

/**
 * The camera's view: one visible object per recognised sub-expression of a
 * "See" expression, in message order. The perceptor creates the objects and
 * hands out copies of its pointer list; it never deletes them, the percept
 * record that takes the list does.
 */
class VisionPerceptor : public Perceptor {
public:
    /** Name "See", no objects. */
    VisionPerceptor();
    /**
     * Builds the objects. A sub-expression that cannot be read (too short,
     * or a player's number that does not convert) is dropped and the others
     * are kept.
     */
    explicit VisionPerceptor(utils::parser::ParserTreeNode& node);

    /** Valid while the perceptor lives. */
    const std::vector<VisibleObject*>& getVisibleObjects() const;

private:
    std::vector<VisibleObject*> visibleObjects;
};

} // namespace perception

#endif
