#include "perception/VisionPerceptor.h"

#include <memory>

#include <boost/lexical_cast.hpp>

#include "perception/MalformedExpression.h"
#include "perception/VisibleBall.h"
#include "perception/VisibleFlag.h"
#include "perception/VisibleGoalPost.h"
#include "perception/VisibleLine.h"
#include "perception/VisiblePlayer.h"

namespace perception {

namespace {

// Builds the object of a sub-expression, or nothing for a head word outside
// the table. The node text is compared whole, untrimmed.
std::unique_ptr<VisibleObject> createObject(utils::parser::ParserTreeNode& child) {
    const std::string& head = child.text;
    if (head.size() == 1) {
        switch (head[0]) {
        case 'P':
            return std::make_unique<VisiblePlayer>(child);
        case 'L':
            return std::make_unique<VisibleLine>(child);
        case 'B':
            return std::make_unique<VisibleBall>(child);
        default:
            return nullptr;
        }
    }
    // Flags and goal posts: F or G, then 1 or 2, then L or R.
    if (head.size() == 3 && (head[1] == '1' || head[1] == '2') && (head[2] == 'L' || head[2] == 'R')) {
        if (head[0] == 'F') {
            return std::make_unique<VisibleFlag>(child);
        }
        if (head[0] == 'G') {
            return std::make_unique<VisibleGoalPost>(child);
        }
    }
    return nullptr;
}

} // namespace

VisionPerceptor::VisionPerceptor() : Perceptor(), visibleObjects() {
    name = "See";
}

VisionPerceptor::VisionPerceptor(utils::parser::ParserTreeNode& node)
    : Perceptor(node), visibleObjects() {
    visibleObjects.reserve(node.children.size());
    try {
        for (utils::parser::ParserTreeNode* child : node.children) {
            std::unique_ptr<VisibleObject> object;
            try {
                object = createObject(*child);
            } catch (const boost::bad_lexical_cast&) {
                // A seen object is network input: one that does not convert
                // is dropped, the rest of the view is kept.
            } catch (const MalformedExpression&) {
            }
            if (object) {
                visibleObjects.push_back(object.release());
            }
        }
    } catch (...) {
        // Nobody has taken the objects yet; do not leak them.
        for (VisibleObject* object : visibleObjects) {
            delete object;
        }
        throw;
    }
}

const std::vector<VisibleObject*>& VisionPerceptor::getVisibleObjects() const {
    return visibleObjects;
}

} // namespace perception
