#ifndef PERCEPTION_PERCEPTORFACTORY_H
#define PERCEPTION_PERCEPTORFACTORY_H

#include <vector>

#include "perception/Perceptor.h"
#include "utils/parser/ParserTreeNode.h"

namespace perception {

/**
 * Builds one perceptor per recognised top-level expression of a message,
 * chosen by its head keyword, and owns them until the next message.
 */
class PerceptorFactory {
public:
    PerceptorFactory();
    virtual ~PerceptorFactory();

    // The factory owns raw pointers: a copy would delete them twice.
    PerceptorFactory(const PerceptorFactory&) = delete;
    PerceptorFactory& operator=(const PerceptorFactory&) = delete;

    /**
     * Deletes the previous perceptors and builds the new list from the
     * children of the message's root, trimming each child's text in place.
     * Unknown keywords are skipped; so is an expression that cannot be
     * decoded (too short, or a strict number that does not convert), so that
     * one bad expression costs only its own percept.
     */
    void update(utils::parser::ParserTreeNode& root);

    std::vector<Perceptor*>& getPerceptors();

private:
    void clear();

    std::vector<Perceptor*> perceptors;
};

} // namespace perception

#endif
