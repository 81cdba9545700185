#ifndef CONTROL_KEYFRAME_COMPLEX_KEYFRAME_PAGE_H
#define CONTROL_KEYFRAME_COMPLEX_KEYFRAME_PAGE_H

#include <memory>
#include <vector>

#include "control/keyframe/KeyframePage.h"

namespace control {
namespace keyframe {

// A page made of other pages, played one after the other. Each entry has its
// own mirror flag (combined with the request's by exclusive or) and speed
// factor; each sub-page begins with its own transition from the pose the
// robot has when it starts.
class ComplexKeyframePage : public KeyframePage {
public:
    ComplexKeyframePage();
    ~ComplexKeyframePage() override;

    double getMovementTime() override;
    bool hasFinished() override;
    void reset() override;
    void init() override;
    const representations::NaoJoints& getDesiredJoints(representations::NaoJoints& current, double time,
                                                       bool inverted) override;
    std::vector<double> interpolate() override;
    void createInterpolators() override;

    void addPage(const std::shared_ptr<KeyframePage>& page, bool inverted, double speedRate);
    const std::vector<std::shared_ptr<KeyframePage>>& getPages() const;

private:
    std::vector<bool> invertedFlags;
    std::vector<std::shared_ptr<KeyframePage>> pages;
    std::vector<double> pageSpeedRates;
    double complexMovementTime;
    int currentPageIndex;
    std::vector<double> cumulativeEndTimes;
};

} // namespace keyframe
} // namespace control

#endif
