/*
 * Lets behaviour tests run the real models on a world arranged by hand. TestWorld::cycle() turns a
 * generated server message into perceptors, a perception record and updated agent and world
 * models; the setters and add functions then overwrite or extend what the world model holds.
 * Behaviours read that world through the public modeling member, and walk() feeds the velocity
 * they request back into the agent's pose. The order of calls matters: first cycle(), then the
 * agent and the ball, then the other players, whose distances are measured at the moment they are
 * added.
 */
#ifndef TESTS_BEHAVIOR_BEHAVIORTESTSUPPORT_H
#define TESTS_BEHAVIOR_BEHAVIORTESTSUPPORT_H

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <string>
#include <utility>

#include "control/KeyframeRequest.h"
#include "control/MovementRequest.h"
#include "control/WalkRequest.h"
#include "korvane_lib/math/Pose2D.h"
#include "modeling/AgentModel.h"
#include "modeling/Modeling.h"
#include "modeling/WorldModel.h"
#include "perception/AgentPerception.h"
#include "perception/PerceptorFactory.h"
#include "representations/OtherPlayer.h"
#include "utils/parser/Parser.h"
#include "utils/parser/ParserTreeNode.h"

namespace behavior_test {

constexpr double PI = 3.14159265358979323846;

inline double rad(double degrees) { return degrees * PI / 180.0; }

/**
 * A modeling stage whose world is set by hand: cycle() runs the real models
 * on a server message (time, game state), after which the test places the
 * agent, the ball and the other players directly in the world model's
 * records and lists (the lists are rebuilt by the next cycle()).
 */
class TestWorld {
public:
    explicit TestWorld(int agentNumber, const std::string& team = "Korvane") : modeling(agentNumber, team) {}

    /** extra: more perceptor expressions of the message, such as a vision percept. */
    void cycle(double time, const std::string& playMode = "PlayOn", const std::string& extra = "") {
        // The number is read back from the agent model, so message and model agree on it. For
        // agent 7 at time 1.0 the text is (time (now 1.000000))(GS (unum 7) (team left) (t
        // 1.000000) (pm PlayOn)), followed by extra.
        const std::string message = "(time (now " + std::to_string(time) + "))(GS (unum " +
                                    std::to_string(modeling.getAgentModel().getAgentNumber()) +
                                    ") (team left) (t " + std::to_string(time) + ") (pm " + playMode + "))" + extra;
        std::unique_ptr<utils::parser::ParserTreeNode> root(parser.parseMessage(message));
        perceptorFactory.update(*root);
        record.update(perceptorFactory.getPerceptors());
        modeling.getAgentModel().update(record);
        korvane_lib::math::Pose2D odometry;
        modeling.getWorldModel().update(record, modeling.getAgentModel(), odometry);
        // Comes after the world model's update, because until its lists are rebuilt they still
        // point at these players. References returned earlier by addOpponent() or addTeammate()
        // are invalid from here on.
        players.clear();
    }

    /** Two cycles, so that the play mode (one cycle late) has reached the world model. */
    void settle(double time, const std::string& playMode = "PlayOn") {
        cycle(time, playMode);
        cycle(time + 0.02, playMode);
    }

    modeling::WorldModel& world() { return modeling.getWorldModel(); }

    // The heading comes first and is in radians. Distances already stored for other players are
    // not measured again.
    void setSelf(double psi, double x, double y) { world().getSelf().setPosition(korvane_lib::math::Pose2D(psi, x, y)); }
    korvane_lib::math::Pose2D self() { return world().getSelf().getPosition(); }

    void setBall(double x, double y, double vx = 0.0, double vy = 0.0) {
        world().getBall().setPosition(korvane_lib::math::Pose2D(0.0, x, y));
        world().getBall().setVelocity(korvane_lib::math::Pose2D(0.0, vx, vy));
        world().getBall().setRelevant(true);
    }

    // With the agent at the origin and the ball at (1, 0), an opponent at (3, 0) is entered with 3
    // from the agent and 2 from the ball; moving either afterwards leaves both values as they are.
    representations::OtherPlayer& addOpponent(int id, double x, double y, bool fallen = false) {
        representations::OtherPlayer& p = addPlayer(id, x, y, fallen);
        world().getOpponents().push_back(&p);
        resort(world().getOpponentsFromSelf(), p, self().translation);
        resort(world().getOpponentsFromBall(), p, world().getBall().getPosition().translation);
        return p;
    }

    // Unlike for an opponent, only the distance from the ball is entered, none from the agent.
    representations::OtherPlayer& addTeammate(int id, double x, double y, bool fallen = false) {
        representations::OtherPlayer& p = addPlayer(id, x, y, fallen);
        world().getTeammates().push_back(&p);
        resort(world().getTeammatesFromBall(), p, world().getBall().getPosition().translation);
        return p;
    }

    /** One step of an ideal walk: the requested velocity (agent frame) applied for dt. */
    void walk(const std::shared_ptr<control::MovementRequest>& request, double dt = 0.02) {
        // The cast also gives null for an empty pointer, so a missing request, like one of another
        // kind, leaves the agent where it stands.
        auto* walkRequest = dynamic_cast<control::WalkRequest*>(request.get());
        if (walkRequest == nullptr) {
            return;
        }
        const korvane_lib::math::Pose2D v = walkRequest->getVelocity();
        korvane_lib::math::Pose2D s = self();
        const double c = std::cos(s.psi);
        const double sn = std::sin(s.psi);
        // Turns the velocity from the agent's frame into the field's, using the heading from
        // before this step's turn. At 90 degrees, 1 m/s forward for 0.02 s adds 0.02 to y and
        // nothing to x.
        s.translation.x += (v.translation.x * c - v.translation.y * sn) * dt;
        s.translation.y += (v.translation.x * sn + v.translation.y * c) * dt;
        // Keeps the heading within -PI to PI: 3.1 plus a turn of 0.1 becomes about -3.083.
        s.psi = std::remainder(s.psi + v.psi * dt, 2.0 * PI);
        setSelf(s.psi, s.translation.x, s.translation.y);
    }

    modeling::Modeling modeling;

private:
    representations::OtherPlayer& addPlayer(int id, double x, double y, bool fallen) {
        players.emplace_back();
        representations::OtherPlayer& p = players.back();
        p.setPosition(korvane_lib::math::Pose2D(0.0, x, y));
        p.setId(id);
        p.setIsFallen(fallen);
        p.setRelevant(true);
        return p;
    }

    // Adds one entry and restores the order, nearest first: 3 added to a list of 2 and 5 gives 2,
    // 3, 5. Players at equal distance stay in the order they were added, since the sort is stable
    // and compares distances alone.
    static void resort(std::vector<modeling::WorldModel::PlayerDistance>& list, representations::OtherPlayer& p,
                       const korvane_lib::math::Vector2<double>& from) {
        list.emplace_back((p.getPosition().translation - from).length(), &p);
        std::stable_sort(list.begin(), list.end(),
                         [](const modeling::WorldModel::PlayerDistance& a, const modeling::WorldModel::PlayerDistance& b) {
                             return a.first < b.first;
                         });
    }

    utils::parser::Parser parser;
    perception::PerceptorFactory perceptorFactory;
    perception::AgentPerception record;
    // A deque, because the world model's lists hold raw pointers to these players: adding at its
    // end leaves the earlier elements in place, while a growing vector would move them.
    std::deque<representations::OtherPlayer> players;
};

// Null when the request is of another kind. The pointer is borrowed, so the shared request must
// outlive its use.
inline control::WalkRequest* asWalk(const std::shared_ptr<control::MovementRequest>& r) {
    return dynamic_cast<control::WalkRequest*>(r.get());
}

inline control::KeyframeRequest* asKeyframe(const std::shared_ptr<control::MovementRequest>& r) {
    return dynamic_cast<control::KeyframeRequest*>(r.get());
}

} // namespace behavior_test

#endif
