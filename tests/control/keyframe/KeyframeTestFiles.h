/*
 * Builds keyframe configuration in memory for the player tests. JSON text for steps, simple pages,
 * complex pages and their entries is assembled as strings. keyframeBranch then parses each text
 * into a Boost property tree and puts it on a leaf of one branch. Text is built from the bottom
 * up: uniformStep and entry feed simplePage and complexPage. Their results, each paired with a
 * path, go to keyframeBranch, whose branch is passed to setParameter.
 */
#ifndef TESTS_CONTROL_KEYFRAME_KEYFRAMETESTFILES_H
#define TESTS_CONTROL_KEYFRAME_KEYFRAMETESTFILES_H

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include "tesmera_lib/utils/patterns/BranchParameter.h"
#include "tesmera_lib/utils/patterns/LeafParameter.h"

namespace keyframe_test {

using Tree = boost::property_tree::ptree;
using Branch = tesmera_lib::utils::patterns::BranchParameter<Tree, std::string>;
using Leaf = tesmera_lib::utils::patterns::LeafParameter<Tree, std::string>;

inline Tree parse(const std::string& json) {
    Tree tree;
    std::istringstream stream(json);
    // read_json throws on malformed text, so a broken builder fails while the branch is being
    // made.
    boost::property_tree::read_json(stream, tree);
    return tree;
}

// A "keyframe" branch as the configuration tree builds it: one leaf per file,
// keyed by and remembering its path.
inline std::shared_ptr<Branch> keyframeBranch(const std::vector<std::pair<std::string, std::string>>& files) {
    auto branch = std::make_shared<Branch>();
    for (const auto& file : files) {
        auto leaf = std::make_shared<Leaf>(file.first);
        // The parsed tree is assigned into the leaf through getContent.
        leaf->getContent() = parse(file.second);
        branch->addChild(file.first, leaf);
    }
    return branch;
}

// The joint keys of a step object, in joint index order.
inline const std::vector<std::string>& jointKeys() {
    // Built once on first use: 22 keys in NaoJoints index order, so each of a step's angles lands
    // on the intended joint.
    static const std::vector<std::string> keys = {
        "neckYaw", "neckPitch",
        "leftShoulderPitch", "leftShoulderYaw", "leftArmRoll", "leftArmYaw",
        "leftHipYawpitch", "leftHipRoll", "leftHipPitch", "leftKneePitch", "leftFootPitch", "leftFootRoll",
        "rightShoulderPitch", "rightShoulderYaw", "rightArmRoll", "rightArmYaw",
        "rightHipYawpitch", "rightHipRoll", "rightHipPitch", "rightKneePitch", "rightFootPitch", "rightFootRoll"};
    return keys;
}

// One step object: every joint at the given angle (in radians).
inline std::string uniformStep(double angle, double delta) {
    std::ostringstream text;
    // The stream writes numbers in its default format of six significant digits, so an angle
    // needing more digits is rounded in the text.
    text << "{\"delta\": " << delta;
    for (const std::string& key : jointKeys()) {
        text << ", \"" << key << "\": " << angle;
    }
    text << "}";
    return text.str();
}

inline std::string simplePage(const std::string& name, const std::string& interpolator,
                              const std::vector<std::string>& steps, const std::string& speedRate = "1") {
    // name and interpolator are pasted into JSON strings without escaping, so they must hold no
    // quotes or backslashes. speedRate goes in unquoted and must be valid JSON number text.
    std::string json = "{\"name\": \"" + name + "\", \"speedRate\": " + speedRate + ", \"interpolator\": \"" +
                       interpolator + "\", \"steps\": [";
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // Steps are joined with commas; an empty list gives an empty steps array.
        json += (i == 0 ? "" : ", ") + steps[i];
    }
    return json + "]}";
}

// entries: JSON texts of the "pages" entries.
inline std::string complexPage(const std::string& name, const std::vector<std::string>& entries,
                               const std::string& speedRate = "1") {
    // The complex flag marks a page built from other pages; its entries are joined as in
    // simplePage.
    std::string json = "{\"complex\": true, \"name\": \"" + name + "\", \"speedRate\": " + speedRate + ", \"pages\": [";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        json += (i == 0 ? "" : ", ") + entries[i];
    }
    return json + "]}";
}

inline std::string entry(const std::string& name, bool inverted = false, const std::string& speedRate = "1") {
    // inverted is written as a JSON boolean, and the per-entry speedRate goes in unquoted.
    return "{\"name\": \"" + name + "\", \"inverted\": " + (inverted ? "true" : "false") +
           ", \"speedRate\": " + speedRate + "}";
}

} // namespace keyframe_test

#endif
