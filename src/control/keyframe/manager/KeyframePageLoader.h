#ifndef CONTROL_KEYFRAME_MANAGER_KEYFRAMEPAGELOADER_H
#define CONTROL_KEYFRAME_MANAGER_KEYFRAMEPAGELOADER_H

#include <cmath>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <boost/property_tree/exceptions.hpp>

#include "control/keyframe/ComplexKeyframePage.h"
#include "control/keyframe/KeyframePage.h"
#include "control/keyframe/KeyframeStep.h"
#include "control/keyframe/LinearKeyframePage.h"
#include "control/keyframe/SplineKeyframePage.h"
#include "representations/NaoJoints.h"
#include "tesmera_lib/utils/patterns/ConfigurationValueError.h"

namespace control {
namespace keyframe {
namespace manager {

// The joint keys of a step object. They are not the joint labels: the two hip
// keys end in a lower-case "pitch".
const std::map<std::string, representations::NaoJoints::HINGE_JOINTS>& getKeyframeJointKeys();

// Start of every loading message: the file and, when known, the page.
std::string describeKeyframePlace(const std::string& source, const std::string& pageName);

// Builds keyframe pages from parsed keyframe files. Stateless. Members are read
// in file order. The optional source (the file's path) only goes into error
// messages.
//
// Files that would play as NaN or never end are refused with
// InvalidConfigurationValue (a std::invalid_argument) naming the file; a
// number or boolean that does not convert keeps the property tree's
// ptree_bad_data, with the file and key added to its message.
template <typename Content>
class KeyframePageLoader {
public:
    using PageMap = std::map<std::string, std::shared_ptr<KeyframePage>>;

    // A simple page, named, with its speed rate and initialised. "interpolator"
    // must come before "steps"; "spline" makes a spline page, anything else a
    // linear one.
    std::shared_ptr<KeyframePage> initializeAndLoadSimplePage(Content& content,
                                                              const std::string& source = std::string()) const {
        const std::string name = findName(content);
        const std::string where = describeKeyframePlace(source, name);
        std::shared_ptr<KeyframePage> page;
        bool stepsRead = false;
        double speedRate = 0.0;
        for (auto& member : content) {
            const std::string& key = member.first;
            if (key == "speedRate") {
                speedRate = readValue<double>(member.second, key, where);
            } else if (key == "interpolator") {
                if (stepsRead) {
                    // A new page here would drop the steps already read.
                    refuse(where, key, source, "\"interpolator\" comes after \"steps\"");
                }
                if (member.second.data() == "spline") {
                    page = std::make_shared<SplineKeyframePage>();
                } else {
                    page = std::make_shared<LinearKeyframePage>();
                }
            } else if (key == "steps") {
                if (!page) {
                    refuse(where, key, source, "\"steps\" come before \"interpolator\"");
                }
                stepsRead = true;
                for (auto& step : member.second) {
                    const std::string stepPlace = where + ", step " + std::to_string(page->getSteps().size());
                    page->addStep(makeStep(step.second, stepPlace));
                }
            }
        }
        if (!page) {
            refuse(where, "interpolator", source, "no \"interpolator\" given");
        }
        page->setName(name);
        checkSpeedRate(speedRate, where, source, "\"speedRate\"");
        page->setSpeedRate(speedRate);
        if (page->getSteps().empty()) {
            refuse(where, "steps", source, "no steps");
        }
        try {
            page->init();
        } catch (const std::invalid_argument& error) {
            throw tesmera_lib::utils::patterns::InvalidConfigurationValue(
                describeKeyframePlace(source, std::string()) + ": " + error.what(), "steps", source);
        }
        return page;
    }

    // All joints 0 and duration 0, then each known member applied.
    std::shared_ptr<KeyframeStep> generateStep(Content& content, const std::string& source = std::string()) const {
        return makeStep(content, describeKeyframePlace(source, std::string()));
    }

    // Name and speed rate only; the sub-pages come with loadComplexPage once
    // every page is known.
    std::shared_ptr<ComplexKeyframePage> initializeComplexPage(Content& content,
                                                               const std::string& source = std::string()) const {
        const std::string where = describeKeyframePlace(source, findName(content));
        auto page = std::make_shared<ComplexKeyframePage>();
        double speedRate = 0.0;
        for (auto& member : content) {
            if (member.first == "name") {
                page->setName(member.second.data());
            } else if (member.first == "speedRate") {
                speedRate = readValue<double>(member.second, member.first, where);
            }
        }
        checkSpeedRate(speedRate, where, source, "\"speedRate\"");
        page->setSpeedRate(speedRate);
        return page;
    }

    // Adds the entries of "pages" in order, looked up by name in pages, then
    // initialises the page. A name that no page has is refused.
    void loadComplexPage(Content& content, const std::shared_ptr<ComplexKeyframePage>& page, const PageMap& pages,
                         const std::string& source = std::string()) const {
        const std::string where = describeKeyframePlace(source, page->getName());
        std::size_t index = 0;
        forEachEntry(content, [&](Content& entry) {
            const std::string entryPlace = where + ", entry " + std::to_string(index++) + " of \"pages\"";
            std::string name;
            bool hasName = false;
            bool inverted = false;
            double speedRate = 1.0;
            for (auto& member : entry) {
                if (member.first == "name") {
                    name = member.second.data();
                    hasName = true;
                } else if (member.first == "inverted") {
                    inverted = readValue<bool>(member.second, member.first, entryPlace);
                } else if (member.first == "speedRate") {
                    speedRate = readValue<double>(member.second, member.first, entryPlace);
                }
            }
            if (!hasName) {
                refuse(entryPlace, "name", source, "no \"name\" given");
            }
            checkSpeedRate(speedRate, entryPlace, source, "\"speedRate\"");
            const auto found = pages.find(name);
            if (found == pages.end()) {
                refuse(entryPlace, "name", source, "no keyframe file defines a page \"" + name + "\"");
            }
            page->addPage(found->second, inverted, speedRate);
        });
        page->init();
    }

    // The names the entries of a complex page's "pages" refer to, in order
    // (an entry without a name gives an empty one).
    std::vector<std::string> getSubPageNames(Content& content) const {
        std::vector<std::string> names;
        forEachEntry(content, [&names](Content& entry) {
            std::string name;
            for (auto& member : entry) {
                if (member.first == "name") {
                    name = member.second.data();
                }
            }
            names.push_back(name);
        });
        return names;
    }

private:
    std::shared_ptr<KeyframeStep> makeStep(Content& content, const std::string& where) const {
        auto step = std::make_shared<KeyframeStep>();
        const auto& jointKeys = getKeyframeJointKeys();
        for (auto& member : content) {
            if (member.first == "delta") {
                step->getDuration() = readValue<double>(member.second, member.first, where);
                continue;
            }
            const auto joint = jointKeys.find(member.first);
            if (joint != jointKeys.end()) {
                step->getJoints().setValue(joint->second, readValue<double>(member.second, member.first, where));
            }
        }
        return step;
    }

    template <typename Visit>
    static void forEachEntry(Content& content, Visit visit) {
        for (auto& member : content) {
            if (member.first == "pages") {
                for (auto& entry : member.second) {
                    visit(entry.second);
                }
            }
        }
    }

    // The page name for messages, known before the members are read in order.
    static std::string findName(Content& content) {
        std::string name;
        for (auto& member : content) {
            if (member.first == "name") {
                name = member.second.data();
            }
        }
        return name;
    }

    template <typename Value>
    static Value readValue(Content& node, const std::string& key, const std::string& where) {
        try {
            return node.template get_value<Value>();
        } catch (const boost::property_tree::ptree_bad_data&) {
            const std::string expected = std::is_same<Value, bool>::value ? "true or false" : "a number";
            throw boost::property_tree::ptree_bad_data(
                where + ", key \"" + key + "\": \"" + node.data() + "\" is not " + expected, node.data());
        }
    }

    // A speed rate of 0 would never leave the approach phase; a negative or
    // unbounded one would run time backwards or give NaN.
    static void checkSpeedRate(double speedRate, const std::string& where, const std::string& source,
                               const std::string& what) {
        if (!(speedRate > 0.0) || !std::isfinite(speedRate)) {
            refuse(where, "speedRate", source, what + " must be given and above 0, is " + formatNumber(speedRate));
        }
    }

    static std::string formatNumber(double value) {
        std::ostringstream text;
        text << value;
        return text.str();
    }

    [[noreturn]] static void refuse(const std::string& where, const std::string& key, const std::string& source,
                                    const std::string& problem) {
        throw tesmera_lib::utils::patterns::InvalidConfigurationValue(where + ": " + problem, key, source);
    }
};

} // namespace manager
} // namespace keyframe
} // namespace control

#endif
