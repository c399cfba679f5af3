/*
 * Tests for KickZMPParams: how kick keys are read from a property-tree leaf into a set that
 * already exists, what the default set looks like, and which sets the checks refuse.
 * setKickParameters overwrites only the keys present in the leaf, so the other members keep
 * whatever they held before. findProblem, isValid and validate have to agree. validate throws
 * std::invalid_argument with a message that starts with the quoted key and also contains the file
 * it was given.
 */
#include "control/kick/KickZMPParams.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/property_tree/json_parser.hpp>

#include "tesmera_lib/utils/patterns/LeafParameter.h"

namespace {

using control::kick::KickZMPParams;
using Leaf = tesmera_lib::utils::patterns::LeafParameter<boost::property_tree::ptree, std::string>;

// The leaf's source is the path given to the constructor; read_json fills the leaf's content in
// place and throws on malformed text.
std::shared_ptr<Leaf> leafFrom(const std::string &json) {
    auto leaf = std::make_shared<Leaf>("kick/normal-parameters.json");
    std::istringstream in(json);
    boost::property_tree::read_json(in, leaf->getContent());
    return leaf;
}

// armsCompensationFactor is set beforehand and left out of the JSON, so the test can see that a
// missing key keeps its earlier value. "period" is not a kick key and has no effect, and "0.35"
// given as text is still read as a number.
TEST(KickZMPParams, ReadsTheKickKeysOfALeafAndKeepsAbsentOnes) {
    KickZMPParams params;
    params.armsCompensationFactor = 0.7;
    auto leaf = leafFrom(R"({"moveZmpDuration": 1.0, "kickDuration": "0.35", "takeFootDuration": 0.3,
                             "kickAmplitude": 0.12, "zFoot": 0.04, "accelerationMoveRatio": 0.5,
                             "ySeparation": 0.055, "zCom": 0.21, "period": 9})");

    KickZMPParams::setKickParameters(*leaf, params);

    EXPECT_DOUBLE_EQ(params.moveZmpDuration, 1.0);
    EXPECT_DOUBLE_EQ(params.kickDuration, 0.35);
    EXPECT_DOUBLE_EQ(params.takeFootDuration, 0.3);
    EXPECT_DOUBLE_EQ(params.kickAmplitude, 0.12);
    EXPECT_DOUBLE_EQ(params.zFoot, 0.04);
    EXPECT_DOUBLE_EQ(params.accelerationMoveRatio, 0.5);
    EXPECT_DOUBLE_EQ(params.ySeparation, 0.055);
    EXPECT_DOUBLE_EQ(params.zCom, 0.21);
    EXPECT_DOUBLE_EQ(params.armsCompensationFactor, 0.7) << "an absent key keeps its value";
    // 2.95 = 2 × 1.0 + 0.35 + 2 × 0.3, which is 2 × moveZmpDuration + kickDuration + 2 ×
    // takeFootDuration.
    EXPECT_DOUBLE_EQ(params.getDuration(), 2.95);
}

TEST(KickZMPParams, DefaultSetIsUsable) {
    const KickZMPParams params = KickZMPParams::getDefaultKickZMPParams();
    // An empty string from findProblem means it found no problem.
    EXPECT_EQ(params.findProblem(), "");
    EXPECT_DOUBLE_EQ(params.getDuration(), 1.6);
}

// A description, a change that makes a valid set unusable, and the key that the refusal must name
// first.
struct RefusedCase {
    const char *what;
    std::function<void(KickZMPParams &)> change;
    const char *key;
};

// Covers durations and heights that are zero or negative, accelerationMoveRatio at 0 or 1 or so
// small that it overflows, NaN and infinity, magnitudes too large to compute with, and durations
// too long for the pendulum.
TEST(KickZMPParams, RefusesSetsThatCannotDriveTheKickNamingKeyAndFile) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<RefusedCase> cases = {
        {"all zero, as before the file is read", [](KickZMPParams &p) { p = KickZMPParams(); }, "moveZmpDuration"},
        {"no weight shift", [](KickZMPParams &p) { p.moveZmpDuration = 0.0; }, "moveZmpDuration"},
        {"negative swing", [](KickZMPParams &p) { p.kickDuration = -0.2; }, "kickDuration"},
        {"lift shorter than anything a cycle sees", [](KickZMPParams &p) { p.takeFootDuration = 1e-300; },
         "takeFootDuration"},
        {"no pendulum height", [](KickZMPParams &p) { p.zCom = 0.0; }, "zCom"},
        {"negative pendulum height", [](KickZMPParams &p) { p.zCom = -0.3; }, "zCom"},
        {"no acceleration", [](KickZMPParams &p) { p.accelerationMoveRatio = 0.0; }, "accelerationMoveRatio"},
        {"acceleration over the whole move", [](KickZMPParams &p) { p.accelerationMoveRatio = 1.0; },
         "accelerationMoveRatio"},
        {"acceleration so short that it overflows", [](KickZMPParams &p) { p.accelerationMoveRatio = 1e-310; },
         "accelerationMoveRatio"},
        {"not a number", [nan](KickZMPParams &p) { p.kickAmplitude = nan; }, "kickAmplitude"},
        {"infinite gain", [inf](KickZMPParams &p) { p.armsCompensationFactor = inf; }, "armsCompensationFactor"},
        {"no body is that wide", [](KickZMPParams &p) { p.ySeparation = 1e300; }, "ySeparation"},
        {"weight shift too long for the pendulum", [](KickZMPParams &p) { p.moveZmpDuration = 20.0; },
         "moveZmpDuration"},
        {"weight shift too slow to compute precisely", [](KickZMPParams &p) { p.moveZmpDuration = 4.0; },
         "moveZmpDuration"},
        {"swing too long for the pendulum", [](KickZMPParams &p) { p.kickDuration = 30.0; }, "kickDuration"},
        {"durations adding up past a double", [](KickZMPParams &p) { p.takeFootDuration = 1.5e308; },
         "takeFootDuration"},
    };
    // Any path works here; it only has to reappear after " in " in the message.
    const std::string file = "configuration/core/control/kick/normal-parameters.json";
    for (const RefusedCase &refused : cases) {
        // Each case starts from the valid defaults, so its one change is the only possible cause
        // of the refusal.
        KickZMPParams params = KickZMPParams::getDefaultKickZMPParams();
        refused.change(params);
        EXPECT_FALSE(params.isValid()) << refused.what;
        try {
            params.validate(file);
            // ADD_FAILURE rather than FAIL, so the loop goes on to the remaining cases.
            ADD_FAILURE() << refused.what << ": accepted";
        } catch (const std::invalid_argument &error) {
            const std::string text = error.what();
            // Comparing the position to 0 requires the message to begin with the key, not just
            // contain it somewhere.
            EXPECT_EQ(text.find(std::string("invalid kick parameter \"") + refused.key + "\""), 0u)
                << refused.what << ": " << text;
            EXPECT_NE(text.find(" in " + file), std::string::npos) << refused.what << ": " << text;
        }
    }
}

} // namespace
