/*
 * Decodes a seen player from a list of sub-expressions: an id, a team name and any number of body
 * parts, each with its own polar triple. The parts go into a map by name, and their mean becomes
 * the inherited position. Moving the player by a pose moves that mean and all parts together.
 */
#include "perception/VisiblePlayer.h"

#include "perception/MalformedExpression.h"

namespace perception {

using korvane_lib::math::Vector3;

VisiblePlayer::VisiblePlayer() : VisibleObject(), id(0), teamName("unknown"), bodyParts() {}

// Uses the default base constructor because a player's first child need not hold polar
// coordinates; the kind is therefore set here and the inherited name stays "unknown".
VisiblePlayer::VisiblePlayer(utils::parser::ParserTreeNode& node)
    : VisibleObject(), id(0), teamName(), bodyParts() {
    setObjectTypeFrom(trimmed(std::string_view(node.text)));
    for (const utils::parser::ParserTreeNode* child : node.children) {
        std::string_view key = trimmed(keyOf(child->text));
        const std::string_view value = trimmed(valueOf(child->text));
        // "id 3" splits into key "id" and value "3", but "head" has no blank and so gives an empty
        // key.
        if (key.empty()) {
            // A body part's text is its name alone; its numbers sit in a sub-expression.
            key = trimmed(std::string_view(child->text));
        }
        if (key == "id") {
            id = toIntStrict(value);
        } else if (key == "team") {
            teamName = std::string(value);
        } else {
            if (child->children.empty()) {
                throw MalformedExpression("body part without its polar coordinates");
            }
            std::string_view tokens[3];
            if (splitAtBlanks(valueOf(child->children[0]->text), tokens, 3) < 3) {
                throw MalformedExpression("body part with fewer than three numbers");
            }
            // Strict conversion: one word that is not a number throws and abandons the whole
            // player.
            const double d = toDoubleStrict(tokens[0]);
            const double h = toDoubleStrict(tokens[1]);
            const double v = toDoubleStrict(tokens[2]);
            // The first report of a part wins.
            bodyParts.emplace(std::string(key), fromPolar(d, h, v));
        }
    }
    // Without parts the position stays (0, 0, 0), and the division by the count is avoided.
    if (!bodyParts.empty()) {
        Vector3<double> sum;
        for (const auto& part : bodyParts) {
            sum += part.second;
        }
        // Parts at (4, 0, 1) and (4, 0, 0) give (4, 0, 0.5).
        position = sum * (1.0 / static_cast<double>(bodyParts.size()));
    }
}

VisiblePlayer::~VisiblePlayer() = default;

void VisiblePlayer::transformPosition(korvane_lib::math::Pose3D& pose) {
    // The stored mean is moved, not recomputed; a rotation plus a shift maps the mean of the parts
    // to the mean of the moved parts.
    VisibleObject::transformPosition(pose);
    for (auto& part : bodyParts) {
        part.second = pose * part.second;
    }
}

int VisiblePlayer::getId() const {
    return id;
}

std::string VisiblePlayer::getTeamName() const {
    return teamName;
}

const std::map<std::string, Vector3<double>>& VisiblePlayer::getAllBodyParts() const {
    return bodyParts;
}

// An absent name is inserted with a default vector and then shows up in getAllBodyParts(), so the
// method cannot be const.
Vector3<double> VisiblePlayer::getBodyPartPosition(std::string part) {
    return bodyParts[part];
}

void VisiblePlayer::setBodyPartPosition(std::string part, Vector3<double> partPosition) {
    bodyParts.emplace(std::move(part), partPosition);
}

} // namespace perception
