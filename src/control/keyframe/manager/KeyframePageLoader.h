#ifndef CONTROL_KEYFRAME_MANAGER_KEYFRAME_PAGE_LOADER_H
#define CONTROL_KEYFRAME_MANAGER_KEYFRAME_PAGE_LOADER_H

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "control/keyframe/ComplexKeyframePage.h"
#include "control/keyframe/KeyframePage.h"
#include "control/keyframe/KeyframeStep.h"
#include "control/keyframe/LinearKeyframePage.h"
#include "control/keyframe/SplineKeyframePage.h"
#include "representations/NaoJoints.h"

namespace control {
namespace keyframe {
namespace manager {

// Builds keyframe pages from the property tree of one keyframe file.
//
// Numbers are converted by the tree (JSON numbers or numeric strings); text
// that is no number raises the tree's conversion error. A file that could not
// be played is refused with std::runtime_error rather than loaded: a page
// without "interpolator" before its "steps", without steps, a speed rate or a
// step duration that is not a finite number of the right sign, a step that is
// not an object, or a joint value that is not finite.
template <typename Tree>
class KeyframePageLoader {
public:
    using PageTable = std::map<std::string, std::shared_ptr<KeyframePage>>;

    static std::shared_ptr<KeyframePage> initializeAndLoadSimplePage(Tree& tree) {
        std::string name;
        bool hasSpeedRate = false;
        double speedRate = 0.0;
        double giveUpTime = -1.0;
        std::shared_ptr<KeyframePage> page;
        for (auto& entry : tree) {
            const std::string& key = entry.first;
            if (key == "name") {
                name = entry.second.template get_value<std::string>();
            } else if (key == "giveUpLyingAfter") {
                giveUpTime = entry.second.template get_value<double>();
                if (!std::isfinite(giveUpTime) || giveUpTime < 0.0)
                    throw std::runtime_error("\"giveUpLyingAfter\" must be a finite number not below 0");
            } else if (key == "speedRate") {
                speedRate = entry.second.template get_value<double>();
                hasSpeedRate = true;
            } else if (key == "interpolator") {
                const std::string kind = entry.second.template get_value<std::string>();
                if (kind == "spline")
                    page = std::make_shared<SplineKeyframePage>();
                else
                    page = std::make_shared<LinearKeyframePage>();
            } else if (key == "steps") {
                if (!page)
                    throw std::runtime_error("\"steps\" before \"interpolator\": there is no page to add them to");
                for (auto& step : entry.second)
                    page->addStep(generateStep(step.second));
            }
        }
        if (!page)
            throw std::runtime_error("no \"interpolator\"");
        if (!hasSpeedRate)
            throw std::runtime_error("no \"speedRate\"");
        checkSpeedRate(speedRate, "\"speedRate\"");
        if (page->getSteps().empty())
            throw std::runtime_error("no steps");
        page->setName(name);
        page->setSpeedRate(speedRate);
        page->setGiveUpTime(giveUpTime);
        page->init();
        return page;
    }

    static std::shared_ptr<KeyframeStep> generateStep(Tree& tree) {
        if (tree.empty() && !tree.data().empty())
            throw std::runtime_error("a step is not an object");
        auto step = std::make_shared<KeyframeStep>();
        for (auto& entry : tree) {
            const std::string& key = entry.first;
            if (key == "delta") {
                const double duration = entry.second.template get_value<double>();
                if (!std::isfinite(duration) || duration < 0.0)
                    throw std::runtime_error("step duration \"delta\" must be a finite number not below 0");
                step->getDuration() = duration;
                continue;
            }
            const auto joint = jointOfKey(key);
            if (joint == representations::NaoJoints::NUM_HINGE_JOINTS)
                continue;
            const double value = entry.second.template get_value<double>();
            if (!std::isfinite(value))
                throw std::runtime_error("joint \"" + key + "\" is not a finite number");
            step->getJoints().setValue(joint, value);
        }
        return step;
    }

    static std::shared_ptr<ComplexKeyframePage> initializeComplexPage(Tree& tree) {
        auto page = std::make_shared<ComplexKeyframePage>();
        bool hasSpeedRate = false;
        for (auto& entry : tree) {
            if (entry.first == "name") {
                page->setName(entry.second.template get_value<std::string>());
            } else if (entry.first == "speedRate") {
                const double speedRate = entry.second.template get_value<double>();
                checkSpeedRate(speedRate, "\"speedRate\"");
                page->setSpeedRate(speedRate);
                hasSpeedRate = true;
            }
        }
        if (!hasSpeedRate)
            throw std::runtime_error("no \"speedRate\"");
        return page;
    }

    static void loadComplexPage(Tree& tree, const std::shared_ptr<ComplexKeyframePage>& page, PageTable& table) {
        for (auto& entry : tree) {
            if (entry.first != "pages")
                continue;
            for (auto& element : entry.second) {
                Tree& subPage = element.second;
                // Strict reads: a value of the wrong type is an error, not the default.
                const std::string name = valueOr<std::string>(subPage, "name", std::string());
                const bool inverted = valueOr<bool>(subPage, "inverted", false);
                const double speedRate = valueOr<double>(subPage, "speedRate", 1.0);
                checkSpeedRate(speedRate, "\"speedRate\" of sub-page \"" + name + "\"");
                auto found = table.find(name);
                if (found == table.end())
                    throw std::runtime_error("sub-page \"" + name + "\" is in no keyframe file");
                // Every cycle of composite pages is closed by its last entry, so
                // refusing that entry keeps the pages free of cycles (a page that
                // contains itself would reset and play itself without end).
                if (reaches(*found->second, *page))
                    throw std::runtime_error("composite page \"" + page->getName() + "\" contains itself");
                page->addPage(found->second, inverted, speedRate);
            }
        }
        page->init();
    }

private:
    // True when from is target or contains it, at any depth.
    static bool reaches(const KeyframePage& from, const KeyframePage& target) {
        if (&from == &target)
            return true;
        std::set<const KeyframePage*> visited{&from};
        std::vector<const KeyframePage*> open{&from};
        while (!open.empty()) {
            const auto* composite = dynamic_cast<const ComplexKeyframePage*>(open.back());
            open.pop_back();
            if (composite == nullptr)
                continue;
            for (const auto& sub : composite->getPages()) {
                if (sub.get() == &target)
                    return true;
                if (visited.insert(sub.get()).second)
                    open.push_back(sub.get());
            }
        }
        return false;
    }

    template <typename Value>
    static Value valueOr(Tree& tree, const std::string& key, const Value& fallback) {
        auto child = tree.get_child_optional(key);
        return child ? child->template get_value<Value>() : fallback;
    }

    static representations::NaoJoints::HINGE_JOINTS jointOfKey(const std::string& key) {
        for (int j = 0; j < representations::NaoJoints::NUM_HINGE_JOINTS; ++j) {
            const auto joint = static_cast<representations::NaoJoints::HINGE_JOINTS>(j);
            if (representations::NaoJoints::getKeyframeKey(joint) == key)
                return joint;
        }
        return representations::NaoJoints::NUM_HINGE_JOINTS;
    }

    // A rate of 0 would never advance the page, so the movement could not end.
    static void checkSpeedRate(double speedRate, const std::string& what) {
        if (!std::isfinite(speedRate) || speedRate <= 0.0)
            throw std::runtime_error(what + " must be a finite number above 0");
    }
};

} // namespace manager
} // namespace keyframe
} // namespace control

#endif
