// A modeling stage driven by synthetic server messages, so decision making
// can be run against real world and agent models.
#ifndef TESTS_DECISION_DECISIONTESTSUPPORT_H
#define TESTS_DECISION_DECISIONTESTSUPPORT_H

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "communication/Communication.h"
#include "communication/ServerSocket.h"
#include "control/Control.h"
#include "modeling/AgentModel.h"
#include "modeling/Modeling.h"
#include "modeling/WorldModel.h"
#include "perception/Perception.h"
#include "representations/NaoJoints.h"
#include "representations/OtherPlayer.h"

namespace decision_test {

// Hands out the message the test set last.
class ScriptedSocket : public communication::ServerSocket {
public:
    explicit ScriptedSocket(std::string* next) : next(next) {}
    bool establishConnection() override { return true; }
    void closeConnection() override {}
    std::string receiveMessage() override { return *next; }
    void sendMessage(const std::string&) override {}
    bool connectionClosed() override { return false; }

private:
    std::string* next;
};

class StillControl : public control::Control {
public:
    korvane_lib::math::Pose2D getWalkOdometry() override { return korvane_lib::math::Pose2D(); }
    representations::NaoJoints& getJointsCommands() override { return joints; }

private:
    representations::NaoJoints joints;
};

class ModelingHarness {
public:
    explicit ModelingHarness(int agentNumber)
        : agentNumber(agentNumber), modeling(agentNumber, "Korvane"), communication(new ScriptedSocket(&next)) {}

    // One cycle with the server's play-mode name and an accelerometer reading
    // (upright: gravity along z).
    void cycle(const std::string& playMode, double ax = 0.0, double ay = 0.0, double az = 9.81) {
        time += 0.02;
        std::ostringstream text;
        text << "(time (now " << time << "))(GS (unum " << agentNumber << ") (team left) (t " << time << ") (pm "
             << playMode << "))(ACC (n torso) (a " << ax << " " << ay << " " << az << "))";
        if (turning) {
            text << "(GYR (n torso) (rt " << turnRate[0] << " " << turnRate[1] << " " << turnRate[2] << "))";
        }
        text << heardNext;
        heardNext.clear();
        next = text.str();
        communication.receiveMessage();
        perception.perceive(communication);
        modeling.model(perception, control);
    }

    // The gyroscope's reading (degrees per second) from the next cycle on.
    void turnAt(double x, double y, double z) {
        turning = true;
        turnRate[0] = x;
        turnRate[1] = y;
        turnRate[2] = z;
    }

    // A perceptor expression (such as a heard message) for the next cycle only.
    void hearNext(const std::string& expression) { heardNext = expression; }

    // The play mode reaches the world model one cycle late: two cycles make it current.
    void settle(const std::string& playMode) {
        cycle(playMode);
        cycle(playMode);
    }

    modeling::WorldModel& world() { return modeling.getWorldModel(); }

    // Team-mates 2..11 (or all others) placed in the world model's lists for this cycle.
    void placeTeammates(const std::vector<korvane_lib::math::Vector2<double>>& positions, int firstNumber = 1) {
        teammates.clear();
        world().getTeammates().clear();
        int number = firstNumber;
        for (const auto& p : positions) {
            if (number == agentNumber) {
                ++number;
            }
            auto record = std::make_shared<representations::OtherPlayer>();
            record->setId(number);
            record->setPosition(korvane_lib::math::Pose2D(0.0, p.x, p.y));
            teammates.push_back(record);
            world().getTeammates().push_back(record.get());
            ++number;
        }
    }

    // Opponents with the given numbers and positions; the first listed in
    // closestFirst order is made the one closest to the ball.
    representations::OtherPlayer* addOpponent(int id, double x, double y, bool closestToBall = false) {
        auto record = std::make_shared<representations::OtherPlayer>();
        record->setId(id);
        record->setPosition(korvane_lib::math::Pose2D(0.0, x, y));
        opponents.push_back(record);
        world().getOpponents().push_back(record.get());
        const korvane_lib::math::Vector2<double> ball = world().getBall().getPosition().translation;
        const double d = std::hypot(x - ball.x, y - ball.y);
        auto& fromBall = world().getOpponentsFromBall();
        if (closestToBall) {
            fromBall.insert(fromBall.begin(), std::make_pair(d, record.get()));
        } else {
            fromBall.push_back(std::make_pair(d, record.get()));
        }
        world().getOpponentsFromSelf().push_back(std::make_pair(d, record.get()));
        return record.get();
    }

    void clearOpponents() {
        world().getOpponents().clear();
        world().getOpponentsFromBall().clear();
        world().getOpponentsFromSelf().clear();
        opponents.clear();
    }

    void setBall(double x, double y) { world().getBall().setPosition(korvane_lib::math::Pose2D(0.0, x, y)); }
    void setSelf(double x, double y, double psi = 0.0) {
        world().getSelf().setPosition(korvane_lib::math::Pose2D(psi, x, y));
    }

    int agentNumber;
    double time = 10.0;
    std::string next;
    std::string heardNext;
    bool turning = false;
    double turnRate[3] = {0.0, 0.0, 0.0};
    modeling::Modeling modeling;
    communication::Communication communication;
    perception::Perception perception;
    StillControl control;
    std::vector<std::shared_ptr<representations::OtherPlayer>> teammates;
    std::vector<std::shared_ptr<representations::OtherPlayer>> opponents;
};

} // namespace decision_test

#endif
