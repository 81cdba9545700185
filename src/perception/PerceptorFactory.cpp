/*
 * Turns the children of a parsed message root into owned percept objects. update() first empties
 * the shared list, then takes each child in order: its trimmed text gives a head keyword, the
 * keyword gives a type code, and createPerceptor() maps that code to a class whose constructor
 * does the decoding. Decoding failures stay inside the loop, so the list keeps the message's order
 * with the failed expressions left out.
 */
#include "perception/PerceptorFactory.h"

#include <memory>

#include <boost/lexical_cast.hpp>

#include "perception/AccelerometerPerceptor.h"
#include "perception/AgentStatePerceptor.h"
#include "perception/ForceResistancePerceptor.h"
#include "perception/GameStatePerceptor.h"
#include "perception/GlobalTimePerceptor.h"
#include "perception/GyroRatePerceptor.h"
#include "perception/HearPerceptor.h"
#include "perception/HingeJointPerceptor.h"
#include "perception/MalformedExpression.h"
#include "perception/TouchPerceptor.h"
#include "perception/UniversalJointPerceptor.h"
#include "perception/VisionPerceptor.h"

namespace perception {

namespace {

// Returns null for NONE, the code of an unrecognised keyword; exceptions from the decoding
// constructors pass through to update().
std::unique_ptr<Perceptor> createPerceptor(int type, utils::parser::ParserTreeNode& node) {
    switch (type) {
    case Perceptor::GYRO_RATE:
        return std::make_unique<GyroRatePerceptor>(node);
    case Perceptor::HINGE_JOINT:
        return std::make_unique<HingeJointPerceptor>(node);
    case Perceptor::UNIVERSAL_JOINT:
        return std::make_unique<UniversalJointPerceptor>(node);
    case Perceptor::TOUCH:
        return std::make_unique<TouchPerceptor>(node);
    case Perceptor::FORCE_RESISTANCE:
        return std::make_unique<ForceResistancePerceptor>(node);
    case Perceptor::ACCELEROMETER:
        return std::make_unique<AccelerometerPerceptor>(node);
    case Perceptor::VISION:
        return std::make_unique<VisionPerceptor>(node);
    case Perceptor::GAME_STATE:
        return std::make_unique<GameStatePerceptor>(node);
    case Perceptor::AGENT_STATE:
        return std::make_unique<AgentStatePerceptor>(node);
    case Perceptor::HEAR:
        return std::make_unique<HearPerceptor>(node);
    case Perceptor::GLOBAL_TIME:
        return std::make_unique<GlobalTimePerceptor>(node);
    default:
        return nullptr;
    }
}

} // namespace

PerceptorFactory::PerceptorFactory() : perceptors() {}

PerceptorFactory::~PerceptorFactory() {
    clear();
}

void PerceptorFactory::update(utils::parser::ParserTreeNode& root) {
    // Every pointer taken from getPerceptors() before this call dangles afterwards.
    clear();
    perceptors.reserve(root.children.size());
    for (utils::parser::ParserTreeNode* child : root.children) {
        // Trimming must come first: with a leading blank the first word would be empty and the
        // type NONE.
        Perceptor::trim(child->text);
        const int type = Perceptor::perceptorTypeOf(Perceptor::firstWord(child->text));
        std::unique_ptr<Perceptor> perceptor;
        try {
            perceptor = createPerceptor(type, *child);
        } catch (const boost::bad_lexical_cast&) {
            // Server text is network input: an expression whose numbers do
            // not convert is dropped instead of ending the agent.
        } catch (const MalformedExpression&) {
            // So is one too short for its shape.
        }
        // Null here means either an unknown keyword or a constructor that threw.
        if (perceptor) {
            // The reserve above makes room for one entry per child, so push_back does not
            // reallocate and cannot throw after release() has given up ownership.
            perceptors.push_back(perceptor.release());
        }
    }
}

// The list is handed out by reference, but the factory still deletes the objects.
std::vector<Perceptor*>& PerceptorFactory::getPerceptors() {
    return perceptors;
}

void PerceptorFactory::clear() {
    for (Perceptor* perceptor : perceptors) {
        delete perceptor;
    }
    perceptors.clear();
}

} // namespace perception
