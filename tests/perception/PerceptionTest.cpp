// The whole stage: the message the communication object holds is parsed,
// decoded and folded into the record, once per call.
#include <gtest/gtest.h>

#include <deque>

#include "PerceptionTestSupport.h"
#include "communication/Communication.h"
#include "communication/ServerSocket.h"
#include "perception/Perception.h"
#include "representations/NaoJoints.h"

namespace {

// Hands out queued messages; an empty text once they are used up.
class QueuedServerSocket : public communication::ServerSocket {
public:
    explicit QueuedServerSocket(std::deque<std::string> messages) : messages(std::move(messages)) {}
    bool establishConnection() override { return true; }
    void closeConnection() override {}
    std::string receiveMessage() override {
        if (messages.empty()) {
            closed = true;
            return "";
        }
        std::string next = messages.front();
        messages.pop_front();
        return next;
    }
    void sendMessage(const std::string&) override {}
    bool connectionClosed() override { return closed; }

private:
    std::deque<std::string> messages;
    bool closed = false;
};

} // namespace

TEST(PerceptionStage, PerceivesTheCurrentMessage) {
    const auto lines = perception_test::readLines("b_team_say_u1.txt");
    communication::Communication communication(
        new QueuedServerSocket(std::deque<std::string>(lines.begin(), lines.end())));
    perception::Perception perception;

    for (std::size_t i = 0; i < lines.size(); ++i) {
        communication.receiveMessage();
        perception.perceive(communication);
    }
    perception::AgentPerception& record = perception.getAgentPerception();
    EXPECT_EQ(record.getUniformNumber(), 1);
    EXPECT_EQ(record.getPlaySide(), 0);
    EXPECT_EQ(record.getGameState().getPlayMode(), 0);
    EXPECT_EQ(record.getHearData().getTeam(), "Korvane");
    EXPECT_TRUE(record.getHearData().isFromSelf());
    EXPECT_EQ(record.getHearData().getMessage().rfind("hi", 0), 0u);

    // The link closes: the empty message clears the per-message values only.
    const double time = record.getGlobalTime();
    communication.receiveMessage();
    perception.perceive(communication);
    EXPECT_TRUE(communication.getServerSocket()->connectionClosed());
    EXPECT_EQ(record.getGlobalTime(), time);
    EXPECT_TRUE(record.getVisibleObjects().empty());
    EXPECT_FALSE(record.receivedVisionUpdate());
    EXPECT_EQ(record.getUniformNumber(), 1);
}
