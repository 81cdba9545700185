#ifndef PERCEPTION_PERCEPTOR_H
#define PERCEPTION_PERCEPTOR_H

#include <cstddef>
#include <string>
#include <string_view>

#include "korvane_lib/math/Vector3.h"
#include "utils/parser/ParserTreeNode.h"

namespace perception {

/**
 * Base of every decoded top-level expression of a server message and of
 * every visible object: a perceptor type code, telling the percept record
 * what kind of expression it came from, and a name. It also holds the
 * server's hinge-joint names and the body-part names.
 */
class Perceptor {
public:
    /** Perceptor type codes, as returned by getPerceptorType(). */
    enum PERCEPTOR_TYPE : int {
        ACCELEROMETER = 0,   // "ACC"
        AGENT_STATE = 1,     // "AgentState"
        FORCE_RESISTANCE = 2, // "FRP"
        GAME_STATE = 3,      // "GS"
        GLOBAL_TIME = 4,     // "time"
        GYRO_RATE = 5,       // "GYR"
        HEAR = 6,            // "hear"
        VISION = 7,          // "See"
        HINGE_JOINT = 8,     // "HJ"
        TOUCH = 9,           // "TCH"
        UNIVERSAL_JOINT = 10, // "UJ"
        NONE = 11,           // default-constructed perceptors and visible objects
    };

    /** Joint index answered for a name that is not a server hinge-joint name. */
    static const int NO_HINGE_JOINT = 22;
    /** Body-part number answered for a name that is not a body-part name. */
    static const int NO_BODY_PART = 12;

    /** Name "unknown", type code NONE. */
    Perceptor();

    /**
     * From a top-level expression node: the name is the node's head keyword
     * (its text trimmed, up to the first blank) and the type code is the one
     * of that keyword.
     */
    explicit Perceptor(utils::parser::ParserTreeNode& node);

    virtual ~Perceptor();

    // Percepts (and the seen objects, which are percepts too) are made anew
    // for every message: they take their places from a pool of their own,
    // side by side and in the same places message after message, instead of
    // wherever the heap has room. Ownership is unchanged (new and delete).
    static void* operator new(std::size_t size);
    static void operator delete(void* perceptor, std::size_t size);

    std::string getName() const;
    int getPerceptorType() const;

    /**
     * The joint index (0 to 21) of a server hinge-joint name, compared
     * trimmed and case-insensitively; NO_HINGE_JOINT for any other name.
     */
    static int getHingeJoint(std::string name);
    /**
     * The toe joints of the body type with toes: 0 for "llj7", 1 for
     * "rlj7" (any case), NO_HINGE_JOINT for every other name.
     */
    static int getToeJoint(const std::string& name);

    /**
     * The number (0 to 11) of a body-part name (first word of the trimmed
     * text, case-insensitive); NO_BODY_PART for any other name.
     */
    static int getBodyPart(std::string name);

    /** The type code of a head keyword, compared exactly; NONE for any other word. */
    static int perceptorTypeOf(std::string_view keyword);

    // Text helpers shared by the factory and the decoders. White space is
    // that of the classic "C" locale, which the agent never changes.
    static bool isSpace(char c);
    static void trim(std::string& text);
    static std::string trimmed(const std::string& text);
    static std::string_view trimmed(std::string_view text);
    /** The text up to its first blank (the whole text when it has none). */
    static std::string_view firstWord(std::string_view text);

protected:

    /**
     * Splits text at every single blank (adjacent blanks give empty words)
     * and stores up to maxWords words in words; returns the number of words
     * the text has, which may exceed maxWords.
     */
    static std::size_t splitAtBlanks(std::string_view text, std::string_view* words,
                                     std::size_t maxWords);

    /**
     * The whole word as a double; boost::bad_lexical_cast when it is not one,
     * MalformedExpression when it is not finite.
     */
    static double toDoubleStrict(std::string_view word);
    /** The whole word as an int; boost::bad_lexical_cast when it is not one. */
    static int toIntStrict(std::string_view word);
    /**
     * The longest numeric prefix of the word as strtod reads it; 0 when there
     * is none; MalformedExpression when it is not finite.
     */
    static double toDoubleLenient(std::string_view word);

    /**
     * The value of a text split at its first blank, exactly as
     * utils::parser::KeyValuePair splits it (everything after that blank;
     * empty when there is no blank), as a view into the text itself, so the
     * decoders of every message copy nothing.
     */
    static std::string_view valueOf(std::string_view text);
    /** The key of a text split at its first blank (empty when there is no blank). */
    static std::string_view keyOf(std::string_view text);
    /** valueOf the text of the node's child at index; valid while the node lives. */
    static std::string_view childValue(const utils::parser::ParserTreeNode& node, std::size_t index);

    /** Three numbers separated by single blanks, converted strictly. */
    static korvane_lib::math::Vector3<double> toVectorStrict(std::string_view value);

    /** Raises MalformedExpression when the node has fewer than count children. */
    static void requireChildren(const utils::parser::ParserTreeNode& node, std::size_t count);

    int perceptorType;
    std::string name;
};

} // namespace perception

#endif
