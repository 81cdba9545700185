#include "decision_making/behavior/Say.h"

#include <cmath>
#include <utility>

#include "modeling/AgentModel.h"
#include "modeling/Modeling.h"
#include "modeling/WorldModel.h"
#include "perception/AgentPerception.h"
#include "representations/HearData.h"
#include "representations/OtherPlayer.h"

namespace decision_making {
namespace behavior {

namespace {

constexpr int UNIFORM_NUMBER_BITS = 4;
constexpr int ROLE_ENTRY_BITS = 5;
constexpr int CLOSEST_PLAYER_BITS = 4;
constexpr int COORDINATE_PART_BITS = 4;
constexpr int BITS_PER_CHARACTER = 6;
// The largest whole part the four bits hold: 15.9 m is the farthest a
// coordinate can be told.
constexpr long long LARGEST_WHOLE_PART = 15;
constexpr int LARGEST_TENTHS = 9;

// The cycle number of a server time: 50 cycles per second, nudged so that a
// time just below a cycle boundary still counts for that cycle. Times that no
// int can hold give -1, a cycle in which nobody speaks.
int cycleOf(double time) {
    const double cycle = 50.0 * time + 0.1;
    if (!std::isfinite(cycle) || cycle < 0.0 || cycle > 2.0e9) {
        return -1;
    }
    return static_cast<int>(cycle);
}

} // namespace

Say::Say() : Say(nullptr) {}

Say::Say(BehaviorFactory* factory)
    : Behavior(factory), sayMessage(), cycle(0), uniformNumber(0), agentX(0.0), agentY(0.0), globalTime(0.0),
      ballX(0.0), ballY(0.0), fallen(false), closestToBall(NUMBER_OF_ROLE_ENTRIES), roleAssignment(), message() {}

Say::Say(int cycle, std::vector<int> roleAssignment, double ballX, double ballY, double agentX, double agentY,
         bool fallen, int closestToBall)
    : Behavior(), sayMessage(), cycle(cycle), uniformNumber(0), agentX(agentX), agentY(agentY), globalTime(0.0),
      ballX(ballX), ballY(ballY), fallen(fallen), closestToBall(closestToBall),
      roleAssignment(std::move(roleAssignment)), message() {
    std::vector<int> bits;
    dataToBits(bits);
    bitsToString(bits, message);
    sayMessage = std::make_shared<std::string>(message);
}

Say::~Say() = default;

std::shared_ptr<std::string> Say::getSayMessage() { return sayMessage; }

std::string Say::getStringMessage() { return message; }

std::vector<int> Say::intToBits(const int& value, const int& width) {
    std::vector<int> bits;
    if (value < 0 || width <= 0) {
        return bits;
    }
    bits.reserve(static_cast<std::size_t>(width));
    for (int i = width - 1; i >= 0; --i) {
        bits.push_back(i < 31 ? (value >> i) & 1 : 0);
    }
    return bits;
}

std::vector<int> Say::intToSignedBits(const long long& value, const int& width) {
    std::vector<int> bits;
    if (width <= 0) {
        return bits;
    }
    bits.reserve(static_cast<std::size_t>(width));
    bits.push_back(value < 0 ? 1 : 0);
    // The magnitude as unsigned, so that the most negative value has one too.
    const unsigned long long magnitude =
        value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    for (int i = width - 2; i >= 0; --i) {
        bits.push_back(i < 63 ? static_cast<int>((magnitude >> i) & 1ULL) : 0);
    }
    return bits;
}

void Say::bitsToString(const std::vector<int>& bits, std::string& text) {
    text.clear();
    text.reserve((bits.size() + BITS_PER_CHARACTER - 1) / BITS_PER_CHARACTER);
    for (std::size_t start = 0; start < bits.size(); start += BITS_PER_CHARACTER) {
        int index = 0;
        for (std::size_t i = start; i < start + BITS_PER_CHARACTER; ++i) {
            // A short last group is filled with zero bits at its low end.
            index = (index << 1) | (i < bits.size() && bits[i] != 0 ? 1 : 0);
        }
        text.push_back(representations::HearData::ALPHABET[index]);
    }
}

void Say::coordinateToBits(double value, std::vector<int>& bits) {
    if (!std::isfinite(value)) {
        value = 0.0;
    }
    // The sign belongs to the whole value, so that -0.5 keeps it although its
    // whole part is 0.
    bits.push_back(value < 0.0 ? 1 : 0);
    const double magnitude = std::fabs(value);
    long long wholePart = LARGEST_WHOLE_PART;
    int tenths = LARGEST_TENTHS;
    // Off the pitch by more than the field can tell (a robot or ball past the
    // goal line, a drifting estimate): say the nearest value that can be
    // written. Keeping only the low bits would tell 16.3 m as 0.3 m.
    if (magnitude < static_cast<double>(LARGEST_WHOLE_PART + 1)) {
        wholePart = static_cast<long long>(magnitude);
        tenths = static_cast<int>(10.0 * (magnitude - static_cast<double>(wholePart)));
        if (tenths > LARGEST_TENTHS) {
            tenths = LARGEST_TENTHS;
        }
    }
    const std::vector<int> whole = intToSignedBits(wholePart, COORDINATE_PART_BITS + 1);
    bits.insert(bits.end(), whole.begin() + 1, whole.end());
    appendUnsigned(tenths, COORDINATE_PART_BITS, bits);
}

void Say::appendUnsigned(int value, int width, std::vector<int>& bits) {
    // A value that cannot be written (negative) is written as 0 so that every
    // later field stays where the reader expects it.
    const std::vector<int> field = intToBits(value < 0 ? 0 : value, width);
    bits.insert(bits.end(), field.begin(), field.end());
}

void Say::appendHeader(std::vector<int>& bits) {
    appendUnsigned(uniformNumber, UNIFORM_NUMBER_BITS, bits);
    coordinateToBits(agentX, bits);
    coordinateToBits(agentY, bits);
    bits.push_back(fallen ? 1 : 0);
}

void Say::dataToBits(std::vector<int>& bits) {
    appendHeader(bits);
    coordinateToBits(ballX, bits);
    coordinateToBits(ballY, bits);
    for (int k = 0; k < NUMBER_OF_ROLE_ENTRIES; ++k) {
        const int entry = k < static_cast<int>(roleAssignment.size()) ? roleAssignment[static_cast<std::size_t>(k)] : 0;
        appendUnsigned(entry, ROLE_ENTRY_BITS, bits);
    }
    appendUnsigned(closestToBall, CLOSEST_PLAYER_BITS, bits);
}

void Say::dataToBitsGoalie(std::vector<int>& bits, modeling::Modeling& modeling) {
    modeling::WorldModel& worldModel = modeling.getWorldModel();
    appendHeader(bits);
    std::vector<representations::OtherPlayer*>& opponents = worldModel.getOpponents();
    const int count = static_cast<int>(opponents.size());
    if (count == 0) {
        return;
    }
    // Keep the start number inside the list whatever the world model holds.
    int n = worldModel.getOpponentToTalk();
    n = ((n - 1) % count + count) % count + 1;
    for (int j = 0; j < NUMBER_OF_REPORTED_OPPONENTS; ++j) {
        appendUnsigned(n, UNIFORM_NUMBER_BITS, bits);
        const representations::OtherPlayer* opponent = opponents[static_cast<std::size_t>(n - 1)];
        const korvane_lib::math::Pose2D position =
            opponent != nullptr ? opponent->getPosition() : korvane_lib::math::Pose2D();
        coordinateToBits(position.translation.x, bits);
        coordinateToBits(position.translation.y, bits);
        n = n >= count ? 1 : n + 1;
    }
}

void Say::behave(modeling::Modeling& modeling) {
    sayMessage.reset();

    modeling::AgentModel& agentModel = modeling.getAgentModel();
    modeling::WorldModel& worldModel = modeling.getWorldModel();

    const perception::AgentPerception* perception = agentModel.getAgentPerception();
    globalTime = perception != nullptr ? perception->getGlobalTime() : 0.0;
    cycle = cycleOf(globalTime);

    uniformNumber = agentModel.getAgentNumber();
    const korvane_lib::math::Pose2D& self = worldModel.getSelf().getPosition();
    agentX = self.translation.x;
    agentY = self.translation.y;
    const korvane_lib::math::Pose2D& ball = worldModel.getBall().getPosition();
    ballX = ball.translation.x;
    ballY = ball.translation.y;
    fallen = agentModel.hasFallen();
    roleAssignment = worldModel.getMyRoleAssignmentVector();

    // A fallen agent leaves the ball to the nearest team-mate on his feet.
    if (!fallen && worldModel.selfIsClosestToBallPerceived()) {
        closestToBall = uniformNumber;
    } else {
        for (const auto& entry : worldModel.getTeammatesFromBall()) {
            if (entry.second != nullptr && !entry.second->isFallen()) {
                closestToBall = entry.second->getId();
                break;
            }
        }
        // The agent makes no claim on a ball it has lost, nor while it is
        // down; a vote for 0 counts for nobody.
        if (closestToBall == uniformNumber && (fallen || !worldModel.getBall().isRelevant())) {
            closestToBall = 0;
        }
    }

    if (cycle < 0 || cycle % CYCLES_PER_ROUND != 2 * (uniformNumber - 1)) {
        return;
    }

    std::vector<int> bits;
    bits.reserve(120);
    const bool goalkeeper = uniformNumber == 1;
    if (goalkeeper && worldModel.getOpponents().size() == static_cast<std::size_t>(NUMBER_OF_OPPONENTS)) {
        dataToBitsGoalie(bits, modeling);
    } else {
        dataToBits(bits);
    }
    std::string text;
    bitsToString(bits, text);
    if (goalkeeper) {
        worldModel.newOpponentToTalk();
    }
    sayMessage = std::make_shared<std::string>(text);
}

} // namespace behavior
} // namespace decision_making
