// Synthetic scenes for the localisation tests: visible objects built from
// positions in the agent's frame, observations of a robot standing at a known
// field pose, and team-message texts in the player layout.
#ifndef TESTS_LOCALIZATION_LOCALIZATIONTESTSUPPORT_H
#define TESTS_LOCALIZATION_LOCALIZATIONTESTSUPPORT_H

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "TeamMessageText.h"
#include "korvane_lib/geometry/Line2D.h"
#include "korvane_lib/math/Pose2D.h"
#include "korvane_lib/math/Vector2.h"
#include "modeling/FieldDescription.h"
#include "modeling/state_estimation/LandmarkObservation.h"
#include "perception/VisibleFlag.h"
#include "perception/VisibleGoalPost.h"
#include "perception/VisibleLine.h"
#include "representations/HearData.h"
#include "utils/parser/ParserTreeNode.h"

namespace localization_test {

using korvane_lib::geometry::Line2D;
using korvane_lib::math::Pose2D;
using korvane_lib::math::Vector2;
using modeling::state_estimation::LandmarkObservation;
using representations::FlagType;
using representations::GoalPostType;

constexpr double PI = 3.14159265358979323846;

// A field point seen from the pose, in the agent's frame (x forward, y left).
inline Vector2<double> toAgent(const Pose2D& pose, const Vector2<double>& field) {
    const double dx = field.x - pose.translation.x;
    const double dy = field.y - pose.translation.y;
    const double c = std::cos(pose.psi);
    const double s = std::sin(pose.psi);
    return Vector2<double>(c * dx + s * dy, -s * dx + c * dy);
}

inline Vector2<double> flagAt(modeling::FieldDescription& field, FlagType::FLAG_TYPE type) {
    const auto& p = field.getFlagKnownPosition(type);
    return Vector2<double>(p.x, p.y);
}

inline Vector2<double> postAt(modeling::FieldDescription& field, GoalPostType::GOAL_POST_TYPE type) {
    const auto& p = field.getGoalPostKnownPosition(type);
    return Vector2<double>(p.x, p.y);
}

// Exact observation of a flag from the pose.
inline LandmarkObservation observeFlag(modeling::FieldDescription& field, const Pose2D& pose,
                                       FlagType::FLAG_TYPE type) {
    const Vector2<double> k = flagAt(field, type);
    const Vector2<double> a = toAgent(pose, k);
    return LandmarkObservation(a.length(), std::atan2(a.y, a.x), k, type, GoalPostType::UNKNOWN);
}

inline LandmarkObservation observePost(modeling::FieldDescription& field, const Pose2D& pose,
                                       GoalPostType::GOAL_POST_TYPE type) {
    const Vector2<double> k = postAt(field, type);
    const Vector2<double> a = toAgent(pose, k);
    return LandmarkObservation(a.length(), std::atan2(a.y, a.x), k, FlagType::UNKNOWN, type);
}

// A field segment seen from the pose, as the filter's observed lines are.
inline Line2D observeSegment(const Pose2D& pose, Vector2<double> from, Vector2<double> to) {
    return Line2D(toAgent(pose, from), toAgent(pose, to));
}

inline std::string polarText(const Vector2<double>& agentFrame) {
    const double d = agentFrame.length();
    const double h = std::atan2(agentFrame.y, agentFrame.x) * 180.0 / PI;
    char text[128];
    std::snprintf(text, sizeof text, "pol %.17g %.17g 0", d, h);
    return text;
}

// A seen object made the way perception makes it, from a "(NAME (pol d h v) ...)" tree.
template <typename T>
std::unique_ptr<T> seenObject(const std::string& name, const std::vector<Vector2<double>>& agentFramePoints) {
    utils::parser::ParserTreeNode node;
    node.text = name;
    for (const Vector2<double>& p : agentFramePoints) {
        auto* child = new utils::parser::ParserTreeNode();
        child->text = polarText(p);
        node.children.push_back(child);
    }
    return std::make_unique<T>(node);
}

// Everything a robot at the pose would report: seen objects owned here, and
// the pointer lists the filter takes.
struct Scene {
    std::vector<std::unique_ptr<perception::VisibleFlag>> flagObjects;
    std::vector<std::unique_ptr<perception::VisibleGoalPost>> postObjects;
    std::vector<std::unique_ptr<perception::VisibleLine>> lineObjects;
    std::vector<perception::VisibleFlag*> flags;
    std::vector<perception::VisibleGoalPost*> posts;
    std::vector<perception::VisibleLine*> lines;

    void addFlag(modeling::FieldDescription& field, const Pose2D& pose, FlagType::FLAG_TYPE type) {
        const Vector2<double> a = toAgent(pose, flagAt(field, type));
        flagObjects.push_back(std::make_unique<perception::VisibleFlag>(
            type, korvane_lib::math::Vector3<double>(a.x, a.y, 0.0)));
        flags.push_back(flagObjects.back().get());
    }
    void addPost(modeling::FieldDescription& field, const Pose2D& pose, GoalPostType::GOAL_POST_TYPE type) {
        static const char* const names[] = {"G1L", "G2L", "G1R", "G2R"};
        postObjects.push_back(seenObject<perception::VisibleGoalPost>(
            names[type], {toAgent(pose, postAt(field, type))}));
        posts.push_back(postObjects.back().get());
    }
    void addLine(const Pose2D& pose, Vector2<double> from, Vector2<double> to) {
        lineObjects.push_back(
            seenObject<perception::VisibleLine>("L", {toAgent(pose, from), toAgent(pose, to)}));
        lines.push_back(lineObjects.back().get());
    }
};

// The player layout of a team message from the sender with the role vector
// (own and ball positions 0, closest player 2).
inline std::string playerMessage(int sender, const std::vector<int>& roles) {
    return team_message_text::playerMessage(sender, 0.0, 0.0, false, 0.0, 0.0, 2, roles);
}

// A heard message as the world model hands it over: decoded for the own team.
inline representations::HearData heard(const std::string& team, double time, int sender,
                                       const std::vector<int>& roles, bool fromSelf = false,
                                       const std::string& ownTeam = "Korvane") {
    representations::HearData data(team, time, fromSelf, 0.0, playerMessage(sender, roles));
    data.decode(ownTeam);
    return data;
}

}  // namespace localization_test

#endif
