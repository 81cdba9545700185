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
    if (head == "F1L" || head == "F2L" || head == "F1R" || head == "F2R") {
        return std::make_unique<VisibleFlag>(child);
    }
    if (head == "P") {
        return std::make_unique<VisiblePlayer>(child);
    }
    if (head == "L") {
        return std::make_unique<VisibleLine>(child);
    }
    if (head == "G1L" || head == "G2L" || head == "G1R" || head == "G2R") {
        return std::make_unique<VisibleGoalPost>(child);
    }
    if (head == "B") {
        return std::make_unique<VisibleBall>(child);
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

std::vector<VisibleObject*> VisionPerceptor::getVisibleObjects() const {
    return visibleObjects;
}

} // namespace perception
