#include "perception/Perceptor.h"

#include <cstdlib>
#include <cstring>

#include <boost/lexical_cast.hpp>

#include "perception/MalformedExpression.h"
#include "utils/parser/KeyValuePair.h"

namespace perception {

namespace {

// The server's hinge-joint names in joint-index order.
const char* const HINGE_JOINT_NAMES[22] = {
    "hj1",  "hj2",  "laj1", "laj2", "laj3", "laj4", "llj1", "llj2", "llj3", "llj4", "llj5",
    "llj6", "raj1", "raj2", "raj3", "raj4", "rlj1", "rlj2", "rlj3", "rlj4", "rlj5", "rlj6",
};

const char* const BODY_PART_NAMES[12] = {
    "torso", "neck", "head", "shoulder", "upperarm", "elbow",
    "lowerarm", "hip1", "hip2", "thigh", "shank", "ankle",
};

// Upper-casing in the classic "C" locale touches only the ASCII letters, so
// a byte-wise ASCII comparison equals a locale-aware case-insensitive one.
char toLowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalsIgnoringCase(std::string_view text, const char* lowerCaseName) {
    const std::size_t length = std::strlen(lowerCaseName);
    if (text.size() != length) {
        return false;
    }
    for (std::size_t i = 0; i < length; ++i) {
        if (toLowerAscii(text[i]) != lowerCaseName[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

Perceptor::Perceptor() : perceptorType(NONE), name("unknown") {}

Perceptor::Perceptor(utils::parser::ParserTreeNode& node) : perceptorType(NONE), name(node.text) {
    trim(name);
    name.resize(firstWord(name).size());
    perceptorType = perceptorTypeOf(name);
}

Perceptor::~Perceptor() = default;

std::string Perceptor::getName() const {
    return name;
}

int Perceptor::getPerceptorType() const {
    return perceptorType;
}

int Perceptor::getHingeJoint(std::string jointName) {
    const std::string_view trimmedName = trimmed(std::string_view(jointName));
    for (int index = 0; index < 22; ++index) {
        if (equalsIgnoringCase(trimmedName, HINGE_JOINT_NAMES[index])) {
            return index;
        }
    }
    return NO_HINGE_JOINT;
}

int Perceptor::getBodyPart(std::string partName) {
    const std::string_view word = firstWord(trimmed(std::string_view(partName)));
    for (int index = 0; index < 12; ++index) {
        if (equalsIgnoringCase(word, BODY_PART_NAMES[index])) {
            return index;
        }
    }
    return NO_BODY_PART;
}

int Perceptor::perceptorTypeOf(std::string_view keyword) {
    if (keyword == "ACC") return ACCELEROMETER;
    if (keyword == "AgentState") return AGENT_STATE;
    if (keyword == "FRP") return FORCE_RESISTANCE;
    if (keyword == "GS") return GAME_STATE;
    if (keyword == "time") return GLOBAL_TIME;
    if (keyword == "GYR") return GYRO_RATE;
    if (keyword == "hear") return HEAR;
    if (keyword == "See") return VISION;
    if (keyword == "HJ") return HINGE_JOINT;
    if (keyword == "TCH") return TOUCH;
    if (keyword == "UJ") return UNIVERSAL_JOINT;
    return NONE;
}

bool Perceptor::isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

void Perceptor::trim(std::string& text) {
    std::size_t end = text.size();
    while (end > 0 && isSpace(text[end - 1])) {
        --end;
    }
    std::size_t begin = 0;
    while (begin < end && isSpace(text[begin])) {
        ++begin;
    }
    if (begin == 0 && end == text.size()) {
        return;
    }
    text.erase(end);
    text.erase(0, begin);
}

std::string Perceptor::trimmed(const std::string& text) {
    return std::string(trimmed(std::string_view(text)));
}

std::string_view Perceptor::trimmed(std::string_view text) {
    std::size_t end = text.size();
    while (end > 0 && isSpace(text[end - 1])) {
        --end;
    }
    std::size_t begin = 0;
    while (begin < end && isSpace(text[begin])) {
        ++begin;
    }
    return text.substr(begin, end - begin);
}

std::string_view Perceptor::firstWord(std::string_view text) {
    const std::size_t blank = text.find(' ');
    return blank == std::string_view::npos ? text : text.substr(0, blank);
}

std::size_t Perceptor::splitAtBlanks(std::string_view text, std::string_view* words,
                                     std::size_t maxWords) {
    std::size_t count = 0;
    std::size_t begin = 0;
    while (true) {
        const std::size_t blank = text.find(' ', begin);
        const std::size_t end = blank == std::string_view::npos ? text.size() : blank;
        if (count < maxWords) {
            words[count] = text.substr(begin, end - begin);
        }
        ++count;
        if (blank == std::string_view::npos) {
            return count;
        }
        begin = blank + 1;
    }
}

double Perceptor::toDoubleStrict(std::string_view word) {
    return boost::lexical_cast<double>(word.data(), word.size());
}

int Perceptor::toIntStrict(std::string_view word) {
    return boost::lexical_cast<int>(word.data(), word.size());
}

double Perceptor::toDoubleLenient(std::string_view word) {
    // strtod needs a terminated text of the word alone: reading in place
    // would run on into the next word after an empty or blank-only word.
    char buffer[64];
    if (word.size() < sizeof(buffer)) {
        std::memcpy(buffer, word.data(), word.size());
        buffer[word.size()] = '\0';
        return std::strtod(buffer, nullptr);
    }
    const std::string copy(word);
    return std::strtod(copy.c_str(), nullptr);
}

std::string Perceptor::childValue(const utils::parser::ParserTreeNode& node, std::size_t index) {
    utils::parser::KeyValuePair pair(node.children[index]->text, ' ');
    return std::move(pair.value);
}

korvane_lib::math::Vector3<double> Perceptor::toVectorStrict(std::string_view value) {
    std::string_view tokens[3];
    if (splitAtBlanks(value, tokens, 3) < 3) {
        throw MalformedExpression("fewer than three numbers");
    }
    const double x = toDoubleStrict(tokens[0]);
    const double y = toDoubleStrict(tokens[1]);
    const double z = toDoubleStrict(tokens[2]);
    return korvane_lib::math::Vector3<double>(x, y, z);
}

void Perceptor::requireChildren(const utils::parser::ParserTreeNode& node, std::size_t count) {
    if (node.children.size() < count) {
        throw MalformedExpression("expression has too few sub-expressions");
    }
}

} // namespace perception
