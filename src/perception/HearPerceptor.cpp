#include "perception/HearPerceptor.h"

#include "korvane_lib/math/MathUtils.h"
#include "perception/MalformedExpression.h"

namespace perception {

namespace {

// "self" in any case, compared as the classic "C" locale compares (the agent
// never changes it): only the ASCII letters have another case.
bool isSelf(std::string_view word) {
    static const char SELF[] = "self";
    if (word.size() != 4) {
        return false;
    }
    for (std::size_t i = 0; i < 4; ++i) {
        const char c = word[i];
        const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != SELF[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

HearPerceptor::HearPerceptor()
    : Perceptor(), team(), time(0.0), fromSelf(true), direction(0.0), message() {}

HearPerceptor::HearPerceptor(utils::parser::ParserTreeNode& node)
    : Perceptor(node), team(), time(0.0), fromSelf(true), direction(0.0), message() {
    // Words 1 to 4 of the expression: team, time, "self" or direction, text.
    std::string_view words[4];
    if (splitAtBlanks(valueOf(node.text), words, 4) < 4) {
        throw MalformedExpression("hear expression with fewer than five words");
    }
    const double heardTime = toDoubleStrict(words[1]);
    bool heardFromSelf = true;
    double heardDirection = 0.0;
    if (!isSelf(words[2])) {
        heardFromSelf = false;
        heardDirection = korvane_lib::math::MathUtils::degreesToRadians(toDoubleStrict(words[2]));
    }
    team = std::string(words[0]);
    time = heardTime;
    fromSelf = heardFromSelf;
    direction = heardDirection;
    message = std::string(words[3]);
}

std::string HearPerceptor::getTeam() const {
    return team;
}

double HearPerceptor::getTime() const {
    return time;
}

bool HearPerceptor::isFromSelf() const {
    return fromSelf;
}

double HearPerceptor::getDirection() const {
    return direction;
}

std::string HearPerceptor::getMessage() const {
    return message;
}

representations::HearData HearPerceptor::getHearData() const {
    // Made when asked for: the agent keeps the words themselves.
    return representations::HearData(team, time, fromSelf, direction, message);
}

} // namespace perception
