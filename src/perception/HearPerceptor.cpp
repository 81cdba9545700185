#include "perception/HearPerceptor.h"

#include <boost/algorithm/string/predicate.hpp>

#include "korvane_lib/math/MathUtils.h"
#include "perception/MalformedExpression.h"

namespace perception {

HearPerceptor::HearPerceptor()
    : Perceptor(), team(), time(0.0), fromSelf(true), direction(0.0), message(), hearData() {}

HearPerceptor::HearPerceptor(utils::parser::ParserTreeNode& node)
    : Perceptor(node), team(), time(0.0), fromSelf(true), direction(0.0), message(), hearData() {
    // Words 1 to 4 of the expression: team, time, "self" or direction, text.
    std::string_view words[4];
    if (splitAtBlanks(valueOf(node.text), words, 4) < 4) {
        throw MalformedExpression("hear expression with fewer than five words");
    }
    const double heardTime = toDoubleStrict(words[1]);
    bool heardFromSelf = true;
    double heardDirection = 0.0;
    if (!boost::algorithm::iequals(words[2], std::string_view("self"))) {
        heardFromSelf = false;
        heardDirection = korvane_lib::math::MathUtils::degreesToRadians(toDoubleStrict(words[2]));
    }
    team = std::string(words[0]);
    time = heardTime;
    fromSelf = heardFromSelf;
    direction = heardDirection;
    message = std::string(words[3]);
    hearData = representations::HearData(team, time, fromSelf, direction, message);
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
    return hearData;
}

} // namespace perception
