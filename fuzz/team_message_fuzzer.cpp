// Heard team-message texts through the decoder and through the agent's use
// of them: each text is decoded on its own (own team and another team), then
// heard inside a recorded server message, cycle after cycle, by a whole agent
// whose world model fuses it.
//
// The input is up to MAX_MESSAGES lines, one heard text each; a line that
// starts with '!' is heard from another team (the rest is the text). Texts
// are heard from a team-mate, every third one from the agent itself. The
// agent number is 1 + (input size mod 11).

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "AgentHarness.h"
#include "FuzzSupport.h"
#include "TestSupport.h"
#include "representations/HearData.h"

namespace {

constexpr std::size_t MAX_MESSAGES = 30;
const char* const TEAM = "Korvane";

test_support::ConfigurationTree configuration;
std::vector<std::string> playOnTraffic;

// A link that hands out what the target queues, one message per receive,
// and keeps the last command message sent.
class QueuedSocket : public communication::ServerSocket {
public:
    bool establishConnection() override { return true; }
    void closeConnection() override {}
    std::string receiveMessage() override { return next; }
    void sendMessage(const std::string& message) override { sent = message; }
    bool connectionClosed() override { return false; }

    std::string next;
    std::string sent;
};

bool withinField(double value) {
    // A coordinate field reads at most 15 whole metres and 15 tenths.
    return std::isfinite(value) && std::fabs(value) <= 16.5;
}

std::string checkDecoded(const representations::HearData& heard) {
    if (heard.getUniformNumber() < 0 || heard.getUniformNumber() > 15)
        return "uniform number " + std::to_string(heard.getUniformNumber());
    if (!withinField(heard.getHeardAgentXPosition()) || !withinField(heard.getHeardAgentYPosition()) ||
        !withinField(heard.getHeardBallXPosition()) || !withinField(heard.getHeardBallYPosition()))
        return "a decoded position off the field";
    const std::vector<int> roles = heard.getRoleAssigment();
    if (!roles.empty() && roles.size() != 11u)
        return std::to_string(roles.size()) + " role entries";
    for (int entry : roles) {
        if (entry < 0 || entry > 31)
            return "role entry " + std::to_string(entry);
    }
    if (heard.getPlayerClosestToBall() < 0 || heard.getPlayerClosestToBall() > 15)
        return "closest to ball " + std::to_string(heard.getPlayerClosestToBall());
    const std::vector<representations::OtherPlayer> opponents = heard.getOpponentPositions();
    if (!opponents.empty() && opponents.size() != 4u)
        return std::to_string(opponents.size()) + " heard opponents";
    for (const representations::OtherPlayer& opponent : opponents) {
        if (opponent.getId() < 0 || opponent.getId() > 15 || !test_support::isFinite(opponent.getPosition()))
            return "heard opponent " + std::to_string(opponent.getId());
    }
    return std::string();
}

std::vector<std::string> lines(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> result;
    std::string current;
    for (std::size_t i = 0; i < size && result.size() < MAX_MESSAGES; ++i) {
        if (data[i] == '\n') {
            result.push_back(current);
            current.clear();
        } else {
            current += static_cast<char>(data[i]);
        }
    }
    if (result.size() < MAX_MESSAGES && !current.empty())
        result.push_back(current);
    return result;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::AgentFolder folder;
    configuration = utils::configure_tree::ParameterTreeCreator::getRoot();
    // Two robots of each team in play: team-mates, opponents and the ball in sight.
    for (const std::string& line : test_support::readLines("c_opponent_left.txt")) {
        if (line.find("(pm PlayOn)") != std::string::npos)
            playOnTraffic.push_back(line);
    }
    if (playOnTraffic.empty())
        fuzz_support::fail("no play-on messages in the recorded traffic", "");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> heard = lines(data, size);

    for (const std::string& line : heard) {
        const bool otherTeam = !line.empty() && line[0] == '!';
        const std::string text = otherTeam ? line.substr(1) : line;
        representations::HearData own(TEAM, 42.0, false, 0.5, text);
        own.decode(TEAM);
        fuzz_support::expectEmpty(checkDecoded(own), text);
        // A message of another team changes nothing.
        representations::HearData other("Rival", 42.0, false, 0.5, text);
        other.decode(TEAM);
        if (other.getUniformNumber() != 0 || !other.getRoleAssigment().empty() ||
            !other.getOpponentPositions().empty() || other.getPlayerClosestToBall() != 11)
            fuzz_support::fail("another team's message was decoded", text);
    }

    fuzz_support::AgentFolder folder;
    auto* socket = new QueuedSocket();
    socket->next = playOnTraffic.front();
    test_support::AgentStages agent(1 + static_cast<int>(size % 11), TEAM, socket, configuration);
    for (std::size_t i = 0; i < heard.size(); ++i) {
        const bool otherTeam = !heard[i].empty() && heard[i][0] == '!';
        const std::string text = otherTeam ? heard[i].substr(1) : heard[i];
        const std::string& base = playOnTraffic[(i + 1) % playOnTraffic.size()];
        const std::size_t now = base.find("(now ");
        const std::string time = now == std::string::npos ? std::string("100.00")
                                                          : base.substr(now + 5, base.find(')', now) - now - 5);
        const std::string direction = i % 3 == 2 ? "self" : std::to_string(-170.0 + 37.0 * static_cast<double>(i));
        socket->next = base + "(hear " + (otherTeam ? "Rival" : TEAM) + " " + time + " " + direction + " " + text + ")";
        agent.cycle();
        fuzz_support::expectEmpty(test_support::checkCommand(socket->sent), socket->next + "\nsent: " + socket->sent);
        fuzz_support::expectEmpty(test_support::checkWorld(agent.world()), socket->next);
    }
    return 0;
}
