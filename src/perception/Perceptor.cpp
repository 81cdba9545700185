#include "perception/Perceptor.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <boost/lexical_cast.hpp>

#include "korvane_lib/utils/CLocaleText.h"
#include "korvane_lib/utils/PlacePool.h"
#include "perception/MalformedExpression.h"

namespace perception {

namespace {

// The server's hinge-joint names in joint-index order.
const std::string_view HINGE_JOINT_NAMES[22] = {
    "hj1",  "hj2",  "laj1", "laj2", "laj3", "laj4", "llj1", "llj2", "llj3", "llj4", "llj5",
    "llj6", "raj1", "raj2", "raj3", "raj4", "rlj1", "rlj2", "rlj3", "rlj4", "rlj5", "rlj6",
};

const std::string_view BODY_PART_NAMES[12] = {
    "torso", "neck", "head", "shoulder", "upperarm", "elbow",
    "lowerarm", "hip1", "hip2", "thigh", "shank", "ankle",
};

const double POWERS_OF_TEN[16] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// Reads the plain decimals the server writes ("-0.00", "274.05"): an
// optional sign, digits, and optionally a point followed by digits, at most
// 15 digits in all, and nothing else. Such a number is a whole number below
// 2^53 divided by a power of ten up to 10^15, both exact doubles, so the one
// division is correctly rounded: the very value that strtod and Boost Lexical
// Cast give. Anything else is left to them.
bool readPlainDecimal(std::string_view word, double& value) {
    const char* p = word.data();
    const char* const end = p + word.size();
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    // Too many digits wrap the unsigned mantissa harmlessly: the count
    // check below rejects such words before the mantissa is used.
    std::uint64_t mantissa = 0;
    const char* const integerBegin = p;
    while (p < end && static_cast<unsigned>(*p - '0') < 10u) {
        mantissa = mantissa * 10 + static_cast<std::uint64_t>(*p - '0');
        ++p;
    }
    const std::size_t integerDigits = static_cast<std::size_t>(p - integerBegin);
    std::size_t fractionDigits = 0;
    if (p < end && *p == '.') {
        ++p;
        const char* const fractionBegin = p;
        while (p < end && static_cast<unsigned>(*p - '0') < 10u) {
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(*p - '0');
            ++p;
        }
        fractionDigits = static_cast<std::size_t>(p - fractionBegin);
        if (fractionDigits == 0) {
            return false;
        }
    }
    if (p != end || integerDigits == 0 || integerDigits + fractionDigits > 15) {
        return false;
    }
    const double magnitude = static_cast<double>(mantissa) / POWERS_OF_TEN[fractionDigits];
    value = negative ? -magnitude : magnitude;
    return true;
}

// The first blank at or after begin; npos when there is none. A plain loop:
// the texts are a few characters long, too short for memchr to pay off.
std::size_t findBlank(std::string_view text, std::size_t begin = 0) {
    for (std::size_t i = begin; i < text.size(); ++i) {
        if (text[i] == ' ') {
            return i;
        }
    }
    return std::string_view::npos;
}

// Upper-casing in the classic "C" locale touches only the ASCII letters, so
// a byte-wise ASCII comparison equals a locale-aware case-insensitive one.
char toLowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalsIgnoringCase(std::string_view text, std::string_view lowerCaseName) {
    if (text.size() != lowerCaseName.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (toLowerAscii(text[i]) != lowerCaseName[i]) {
            return false;
        }
    }
    return true;
}

// The server writes plain decimals only. "nan", "inf" or a value past the
// range of a double is damaged text, and once taken in it would stay in
// every filter and estimate that ever averages it in (one such acceleration
// would switch off fall detection for good): the expression is dropped.
double finiteOrThrow(double value) {
    if (!std::isfinite(value)) {
        throw MalformedExpression("number that is not finite");
    }
    return value;
}

} // namespace

namespace {

// Never destroyed: percepts may be deleted during the destruction of static
// objects.
korvane_lib::utils::PlacePool& perceptorPlaces() {
    static korvane_lib::utils::PlacePool* places = new korvane_lib::utils::PlacePool();
    return *places;
}

} // namespace

void* Perceptor::operator new(std::size_t size) {
    return perceptorPlaces().take(size);
}

void Perceptor::operator delete(void* perceptor, std::size_t size) {
    perceptorPlaces().give(perceptor, size);
}

Perceptor::Perceptor() : perceptorType(NONE), name("unknown") {}

Perceptor::Perceptor(utils::parser::ParserTreeNode& node)
    : perceptorType(NONE), name(firstWord(trimmed(std::string_view(node.text)))) {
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
    const std::string_view name = trimmed(std::string_view(jointName));
    // The names are "hj" and a digit, or l/r, a/l, "j" and a digit; pick the
    // one candidate by its letters, then compare it whole.
    int candidate = NO_HINGE_JOINT;
    if (name.size() == 3) {
        candidate = name[2] - '1';
    } else if (name.size() == 4) {
        const int digit = name[3] - '1';
        const char side = toLowerAscii(name[0]);
        const char limb = toLowerAscii(name[1]);
        if (digit >= 0 && digit < 6) {
            if (side == 'l') {
                candidate = (limb == 'a' ? 2 : 6) + digit;
            } else {
                candidate = (limb == 'a' ? 12 : 16) + digit;
            }
        }
    }
    if (candidate >= 0 && candidate < NO_HINGE_JOINT &&
        equalsIgnoringCase(name, HINGE_JOINT_NAMES[candidate])) {
        return candidate;
    }
    return NO_HINGE_JOINT;
}

int Perceptor::getToeJoint(const std::string& jointName) {
    const std::string_view name = trimmed(std::string_view(jointName));
    if (equalsIgnoringCase(name, "llj7")) {
        return 0;
    }
    if (equalsIgnoringCase(name, "rlj7")) {
        return 1;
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
    // Exact, case-sensitive comparison, done by length and characters: this
    // runs for every expression of every message.
    const auto is = [&keyword](const char* word, std::size_t length) {
        if (keyword.size() != length) {
            return false;
        }
        for (std::size_t i = 0; i < length; ++i) {
            if (keyword[i] != word[i]) {
                return false;
            }
        }
        return true;
    };
    switch (keyword.size()) {
    case 2:
        if (is("HJ", 2)) return HINGE_JOINT;
        if (is("GS", 2)) return GAME_STATE;
        if (is("UJ", 2)) return UNIVERSAL_JOINT;
        break;
    case 3:
        if (is("GYR", 3)) return GYRO_RATE;
        if (is("ACC", 3)) return ACCELEROMETER;
        if (is("See", 3)) return VISION;
        if (is("FRP", 3)) return FORCE_RESISTANCE;
        if (is("TCH", 3)) return TOUCH;
        break;
    case 4:
        if (is("time", 4)) return GLOBAL_TIME;
        if (is("hear", 4)) return HEAR;
        break;
    case 10:
        if (is("AgentState", 10)) return AGENT_STATE;
        break;
    default:
        break;
    }
    return NONE;
}

bool Perceptor::isSpace(char c) { return korvane_lib::utils::CLocaleText::isSpace(c); }

void Perceptor::trim(std::string& text) { korvane_lib::utils::CLocaleText::trim(text); }

std::string Perceptor::trimmed(const std::string& text) {
    return std::string(korvane_lib::utils::CLocaleText::trimmed(text));
}

std::string_view Perceptor::trimmed(std::string_view text) { return korvane_lib::utils::CLocaleText::trimmed(text); }

std::string_view Perceptor::firstWord(std::string_view text) {
    const std::size_t blank = findBlank(text);
    return blank == std::string_view::npos ? text : text.substr(0, blank);
}

std::size_t Perceptor::splitAtBlanks(std::string_view text, std::string_view* words,
                                     std::size_t maxWords) {
    std::size_t count = 0;
    std::size_t begin = 0;
    while (true) {
        const std::size_t blank = findBlank(text, begin);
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
    double value = 0.0;
    if (readPlainDecimal(word, value)) {
        return value;
    }
    return finiteOrThrow(boost::lexical_cast<double>(word.data(), word.size()));
}

int Perceptor::toIntStrict(std::string_view word) {
    // The server's whole numbers are a few plain digits; up to nine of them
    // always fit, and Boost Lexical Cast reads them alike. Anything else
    // (a sign, more digits, other characters) is left to it.
    if (!word.empty() && word.size() <= 9) {
        int value = 0;
        std::size_t i = 0;
        for (; i < word.size() && static_cast<unsigned>(word[i] - '0') < 10u; ++i) {
            value = value * 10 + (word[i] - '0');
        }
        if (i == word.size()) {
            return value;
        }
    }
    return boost::lexical_cast<int>(word.data(), word.size());
}

double Perceptor::toDoubleLenient(std::string_view word) {
    double value = 0.0;
    if (readPlainDecimal(word, value)) {
        return value;
    }
    // strtod needs a terminated text of the word alone: reading in place
    // would run on into the next word after an empty or blank-only word.
    // An empty word may have no storage at all ("(ax)" has no value word),
    // and memcpy must not be handed a null source even for no bytes.
    char buffer[64];
    if (word.empty()) {
        return 0.0;
    }
    if (word.size() < sizeof(buffer)) {
        std::memcpy(buffer, word.data(), word.size());
        buffer[word.size()] = '\0';
        return finiteOrThrow(std::strtod(buffer, nullptr));
    }
    const std::string copy(word);
    return finiteOrThrow(std::strtod(copy.c_str(), nullptr));
}

std::string_view Perceptor::valueOf(std::string_view text) {
    const std::size_t blank = findBlank(text);
    return blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
}

std::string_view Perceptor::keyOf(std::string_view text) {
    const std::size_t blank = findBlank(text);
    return blank == std::string_view::npos ? std::string_view() : text.substr(0, blank);
}

std::string_view Perceptor::childValue(const utils::parser::ParserTreeNode& node, std::size_t index) {
    return valueOf(node.children[index]->text);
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
