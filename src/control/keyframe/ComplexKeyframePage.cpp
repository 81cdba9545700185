/*
 * Plays a list of sub-pages in order by handing each call to the current one and moving on when it
 * reports its end. Pages are added first, then init sums their times, which needs sub-pages that
 * are already initialised; after that getDesiredJoints is called once per cycle.
 */
#include "control/keyframe/ComplexKeyframePage.h"

namespace control {
namespace keyframe {

using representations::NaoJoints;

ComplexKeyframePage::ComplexKeyframePage()
    : invertedFlags(), pages(), pageSpeedRates(), complexMovementTime(0.0), currentPageIndex(0),
      cumulativeEndTimes() {}

ComplexKeyframePage::~ComplexKeyframePage() = default;

void ComplexKeyframePage::addPage(const std::shared_ptr<KeyframePage>& page, bool inverted, double rate) {
    // The three lists run in parallel: entry i of each describes the same sub-page.
    pages.push_back(page);
    invertedFlags.push_back(inverted);
    pageSpeedRates.push_back(rate);
}

const std::vector<std::shared_ptr<KeyframePage>>& ComplexKeyframePage::getPages() const {
    return pages;
}

double ComplexKeyframePage::getMovementTime() {
    return complexMovementTime;
}

void ComplexKeyframePage::init() {
    complexMovementTime = 0.0;
    cumulativeEndTimes.clear();
    for (const auto& page : pages) {
        // A page that does not advance adds nothing rather than dividing by zero.
        const double rate = page->getSpeedRate();
        if (rate > 0.0)
            complexMovementTime += page->getMovementTime() / rate;
        cumulativeEndTimes.push_back(complexMovementTime);
    }
}

// Goes by the page index, not by time, so a list without pages counts as finished from the start.
bool ComplexKeyframePage::hasFinished() {
    return currentPageIndex >= static_cast<int>(pages.size());
}

void ComplexKeyframePage::reset() {
    currentTime = 0.0;
    currentPageIndex = 0;
    for (const auto& page : pages)
        page->reset();
    started = false;
}

const NaoJoints& ComplexKeyframePage::getDesiredJoints(NaoJoints& current, double time, bool inverted) {
    if (!hasFinished() && started) {
        if (pages[currentPageIndex]->hasFinished()) {
            ++currentPageIndex;
            if (hasFinished())
                return output;
            // The same page may be listed twice or have played before; with its old time it would
            // still report its end and be skipped.
            pages[currentPageIndex]->reset();
        }
        // Scaling the absolute time scales the sub-page's elapsed time, since a
        // sub-page measures from the first time it is given.
        const double pageTime = time * speedRate * pageSpeedRates[currentPageIndex];
        // A mirrored entry inside a mirrored request comes out unmirrored.
        output = pages[currentPageIndex]->getDesiredJoints(current, pageTime,
                                                           inverted != invertedFlags[currentPageIndex]);
        return output;
    }
    // The call after the end repeats the last pose and clears the started flag; a further call
    // falls through and begins again at the first page.
    if (hasFinished() && started) {
        started = false;
        return output;
    }
    reset();
    currentPageIndex = 0;
    started = true;
    output.clear();
    return output;
}

std::vector<double> ComplexKeyframePage::interpolate() {
    return {};
}

void ComplexKeyframePage::createInterpolators() {}

} // namespace keyframe
} // namespace control
