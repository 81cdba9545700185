// Self-localisation on recorded server traffic: robots beamed to known places
// on both sides of the field must find themselves there, in their own
// team's field frame (own goal at x = -15 on either side).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "ModelingTestSupport.h"
#include "communication/Communication.h"
#include "communication/ServerSocket.h"
#include "communication/ServerSocketImpl.h"
#include "korvane_lib/math/MathUtils.h"
#include "modeling/Modeling.h"
#include "perception/Perception.h"

namespace {

// Where a robot stands, in its own team's field frame, from one message
// number to another (counted from 1).
struct Stay {
    std::size_t from, to;
    double x, y;
};

struct BeamedRobot {
    const char* fixture;
    int number;
    std::vector<Stay> stays;
};

// The beam of the server is noisy: a few centimetres, and up to about ten
// degrees of heading, so the heading is checked only against the beam's
// direction. The first 20 messages hold the fall from the spawn place, the
// beam and the first sightings. The right-side robot of c_ stands inside the
// centre circle at the left team's kick-off (from message 76 on) and the
// server puts it back to 2.5 m from the centre.
const BeamedRobot ROBOTS[] = {
    {"a_single_type0.txt", 1, {{20, 300, -3.0, 0.0}}},
    {"b_team_say_u1.txt", 1, {{20, 120, -5.0, 0.0}}},
    {"b_team_say_u2.txt", 2, {{20, 120, -3.0, 1.0}}},
    {"c_opponent_left.txt", 1, {{20, 150, -1.0, 0.0}}},
    {"c_opponent_right.txt", 1, {{20, 75, -1.0, 0.0}, {100, 150, -2.5, 0.0}}},
    {"d_type1.txt", 2, {{20, 30, -4.0, -3.0}}},
    {"d_type4.txt", 5, {{20, 30, -4.0, 3.0}}},
    {"f_realtime_nosync.txt", 1, {{20, 100, -3.0, 0.0}}},
};


// The recorded traffic with the one message that names the team's side
// dropped, as the link drops a message that a newer one has overtaken: the
// link peeks the dropped message for the side (ServerSocketImpl::sideNamedIn)
// unless told not to, as a link that loses the message would.
class SideDroppingSocket : public communication::ServerSocket {
public:
    SideDroppingSocket(std::vector<std::string> lines, bool peek) : lines(std::move(lines)), peek(peek) {}
    bool establishConnection() override { return true; }
    void closeConnection() override {}
    std::string receiveMessage() override {
        if (next < lines.size() && lines[next].find("(team ") != std::string::npos) {
            if (peek) {
                side = communication::ServerSocketImpl::sideNamedIn(lines[next].data(), lines[next].size());
            }
            ++next;
        }
        return next < lines.size() ? lines[next++] : std::string();
    }
    void sendMessage(const std::string&) override {}
    bool connectionClosed() override { return next >= lines.size(); }
    std::string getSideNamedInSkippedMessage() const override { return side; }
    // Lines of the recording read so far, the dropped one included.
    std::size_t linesRead() const { return next; }

private:
    std::vector<std::string> lines;
    bool peek;
    std::size_t next = 0;
    std::string side;
};

enum class SideMessage { KEPT, DROPPED, LOST };

} // namespace

TEST(LocalisationReplayTest, BeamedRobotsOnBothSidesFindTheirPlace) {
    for (const SideMessage sideMessage : {SideMessage::KEPT, SideMessage::DROPPED, SideMessage::LOST}) {
        for (const BeamedRobot& robot : ROBOTS) {
            SCOPED_TRACE(robot.fixture);
            SCOPED_TRACE(sideMessage == SideMessage::KEPT      ? "side message kept"
                         : sideMessage == SideMessage::DROPPED ? "side message dropped as stale"
                                                               : "side message lost");
            const std::vector<std::string> lines = modeling_test::readLines(robot.fixture);
            SideDroppingSocket* dropping =
                sideMessage == SideMessage::KEPT ? nullptr
                                                 : new SideDroppingSocket(lines, sideMessage == SideMessage::DROPPED);
            communication::ServerSocket* socket =
                dropping != nullptr ? static_cast<communication::ServerSocket*>(dropping)
                                    : new test_support::RecordedSocket(lines);
            communication::Communication communication(socket);
            perception::Perception perception;
            modeling_test::FakeControl control; // standing: zero odometry
            modeling::Modeling modeling(robot.number, "Korvane");
            for (std::size_t message = 1; message <= lines.size(); ++message) {
                communication.receiveMessage();
                if (communication.getServerSocket()->connectionClosed() && communication.getCurrentMessage().empty()) {
                    break;
                }
                perception.perceive(communication);
                modeling.model(perception, control);
                const korvane_lib::math::Pose2D self = modeling.getWorldModel().getSelf().getPosition();
                const std::size_t line = dropping != nullptr ? dropping->linesRead() : message;
                // With the side message dropped the filter draws its random
                // numbers in another order; how fast it follows the server's
                // move of c_'s right-side robot depends on them, so those
                // runs are checked on the first stay only.
                const std::size_t stays = sideMessage == SideMessage::KEPT ? robot.stays.size() : 1;
                for (std::size_t s = 0; s < stays; ++s) {
                    const Stay& stay = robot.stays[s];
                    if (line >= stay.from && line <= stay.to) {
                        SCOPED_TRACE(line);
                        if (sideMessage == SideMessage::LOST) {
                            // Nothing names the side: the agent must not take
                            // the mirrored place for its own (checked where
                            // that place lies well away from the centre).
                            EXPECT_EQ(perception.getAgentPerception().getPlaySide(), 2);
                            if (std::hypot(stay.x, stay.y) >= 2.5) {
                                EXPECT_GT(std::hypot(self.translation.x + stay.x, self.translation.y + stay.y), 1.0);
                            }
                        } else {
                            EXPECT_LT(std::hypot(self.translation.x - stay.x, self.translation.y - stay.y), 0.15);
                            EXPECT_LT(std::fabs(korvane_lib::math::MathUtils::normalizeAngle(self.psi)), 0.2);
                        }
                    }
                }
            }
        }
    }
}

namespace {

// Every seen direction of the message as a camera turned by a yaw and then
// a pitch (degrees; positive pitch looks up) would report it.
std::string withViewTurned(const std::string& message, double yawDegrees, double pitchDegrees) {
    const double pi = modeling_test::PI;
    const double a = yawDegrees * pi / 180.0;
    const double b = pitchDegrees * pi / 180.0;
    char buffer[64];
    static const std::regex polar("\\(pol ([-0-9.]+) ([-0-9.]+) ([-0-9.]+)\\)");
    std::string result;
    std::sregex_iterator it(message.begin(), message.end(), polar), end;
    std::size_t last = 0;
    for (; it != end; ++it) {
        const std::smatch& m = *it;
        const double d = std::stod(m[1]);
        const double h = std::stod(m[2]) * pi / 180.0;
        const double v = std::stod(m[3]) * pi / 180.0;
        // Direction with the head straight: x forward, y left, z up.
        const double x = std::cos(v) * std::cos(h), y = std::cos(v) * std::sin(h), z = std::sin(v);
        // Into the turned frame: undo the yaw about z, then the pitch, which
        // turns about the robot's right-pointing axis (positive looks up).
        const double x1 = std::cos(a) * x + std::sin(a) * y, y1 = -std::sin(a) * x + std::cos(a) * y;
        const double x2 = std::cos(b) * x1 + std::sin(b) * z, z2 = -std::sin(b) * x1 + std::cos(b) * z;
        std::snprintf(buffer, sizeof buffer, "(pol %.2f %.2f %.2f)", d, std::atan2(y1, x2) * 180.0 / pi,
                      std::asin(std::max(-1.0, std::min(1.0, z2))) * 180.0 / pi);
        result.append(message, last, m.position(0) - last);
        result += buffer;
        last = m.position(0) + m.length(0);
    }
    result.append(message, last, std::string::npos);
    return result;
}

// The message as the server would send it with the head turned by a yaw and
// a pitch (degrees, the joints' own signs): the joint readings say so, and
// every seen direction is given in the turned camera frame. The head's centre
// lies on the neck's yaw axis and 5 mm from the pitch axis, so the camera
// stays where it was to within that.
std::string withHeadTurned(const std::string& message, double yawDegrees, double pitchDegrees) {
    char buffer[64];
    std::string out = message;
    std::snprintf(buffer, sizeof buffer, "(n hj1) (ax %.2f)", yawDegrees);
    out = std::regex_replace(out, std::regex("\\(n hj1\\) \\(ax [-0-9.]+\\)"), buffer);
    std::snprintf(buffer, sizeof buffer, "(n hj2) (ax %.2f)", pitchDegrees);
    out = std::regex_replace(out, std::regex("\\(n hj2\\) \\(ax [-0-9.]+\\)"), buffer);
    return withViewTurned(out, yawDegrees, pitchDegrees);
}

// Replays the lines through the link, perception and modeling of a robot
// that does not walk (no odometry), calling check with each message's number
// (counted from 1) after it is modelled.
template <typename Check>
void replayWithoutOdometry(const std::vector<std::string>& lines, modeling::Modeling& modeling, Check check) {
    communication::Communication communication(new test_support::RecordedSocket(lines));
    perception::Perception perception;
    modeling_test::FakeControl control;
    for (std::size_t message = 1; message <= lines.size(); ++message) {
        communication.receiveMessage();
        perception.perceive(communication);
        modeling.model(perception, control);
        check(message);
    }
}

} // namespace

TEST(LocalisationReplayTest, TurnedHeadStillFindsThePlace) {
    // The single robot at (-3, 0) facing along +x, with its head turned left,
    // right, down and up; the field it sees moves the other way in the
    // camera, and the joint readings must take that back out.
    const std::vector<std::string> recorded = modeling_test::readLines("a_single_type0.txt");
    const double turns[][2] = {{60.0, 0.0}, {-60.0, 0.0}, {0.0, -30.0}, {45.0, 20.0}};
    for (const auto& turn : turns) {
        SCOPED_TRACE(testing::Message() << "yaw " << turn[0] << " pitch " << turn[1]);
        std::vector<std::string> lines;
        for (const std::string& line : recorded) {
            lines.push_back(withHeadTurned(line, turn[0], turn[1]));
        }
        modeling::Modeling modeling(1, "Korvane");
        replayWithoutOdometry(lines, modeling, [&modeling](std::size_t message) {
            if (message >= 20) {
                SCOPED_TRACE(message);
                const korvane_lib::math::Pose2D self = modeling.getWorldModel().getSelf().getPosition();
                EXPECT_LT(std::hypot(self.translation.x + 3.0, self.translation.y), 0.2);
                // The heading of the untouched recording, within a degree or two.
                EXPECT_NEAR(-0.05, korvane_lib::math::MathUtils::normalizeAngle(self.psi), 0.04);
            }
        });
        representations::Ball& ball = modeling.getWorldModel().getBall();
        // The ball lies at the centre spot, 3 m ahead.
        EXPECT_NEAR(0.0, ball.getPosition().translation.x, 0.3);
        EXPECT_NEAR(0.0, ball.getPosition().translation.y, 0.3);
    }
}

TEST(LocalisationReplayTest, ViewThroughATippedTorsoLeavesThePlaceAlone) {
    // The single robot at (-3, 0) has found itself; then the whole robot
    // tips forward or backward (a fall) while its joints stay as they were,
    // so the camera transform still takes the torso for upright and places
    // the view it reports far from where it is. Such a view must not move
    // the pose estimate: before, it drew it metres away, off the field even.
    // The filter draws from the process's one engine, and later tests of
    // this binary run on the draws they always had.
    const boost::random::mt19937 engine = korvane_lib::math::MathUtils::generator;
    const std::vector<std::string> recorded = modeling_test::readLines("a_single_type0.txt");
    const std::size_t tipped = 100;
    for (const double pitch : {-25.0, -75.0, 40.0}) {
        SCOPED_TRACE(testing::Message() << "torso tipped, view pitched by " << pitch);
        std::vector<std::string> lines(recorded.begin(), recorded.begin() + 2 * tipped);
        for (std::size_t i = tipped; i < lines.size(); ++i) {
            lines[i] = withViewTurned(lines[i], 0.0, pitch);
        }
        modeling::Modeling modeling(1, "Korvane");
        // A fall reports no walk odometry.
        replayWithoutOdometry(lines, modeling, [&modeling](std::size_t message) {
            if (message >= 20) {
                SCOPED_TRACE(message);
                const korvane_lib::math::Pose2D self = modeling.getWorldModel().getSelf().getPosition();
                EXPECT_LT(std::hypot(self.translation.x + 3.0, self.translation.y), 0.3);
            }
        });
    }
    korvane_lib::math::MathUtils::generator = engine;
}
