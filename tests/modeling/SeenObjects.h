#ifndef TESTS_MODELING_SEENOBJECTS_H
#define TESTS_MODELING_SEENOBJECTS_H

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PerceptionMessageBuilder.h"
#include "perception/Perception.h"
#include "perception/VisibleBall.h"
#include "perception/VisiblePlayer.h"
#include "tesmera_lib/math/Pose3D.h"

namespace modeling {
namespace testing {

// Balls and players as vision reports them: perceived from messages the test
// server's builder writes, so positions carry the wire's two decimals
// (distance to 5 mm, angles to 0.005 degrees). Positions are camera-frame
// points (x forward, y left, z up), which the trackers read as root-frame ones.
class SeenObjects {
public:
    using Builder = test_server::PerceptionMessageBuilder;

    SeenObjects() : perception("Tesmera") {}

    static Builder::Polar polarOf(double x, double y, double z) {
        const double toDegrees = 180.0 / M_PI;
        const double distance = std::sqrt(x * x + y * y + z * z);
        return {distance, std::atan2(y, x) * toDegrees, std::asin(z / distance) * toDegrees};
    }

    std::shared_ptr<perception::VisibleBall> ballAt(double x, double y, double z = 0.0) {
        builder.clearSeenObjects();
        builder.setBall(polarOf(x, y, z));
        return std::dynamic_pointer_cast<perception::VisibleBall>(see(perception::VisibleObjectType::BALL));
    }

    // Body parts at the given points, e.g. {"head", {x, y, z}}.
    struct Part {
        std::string name;
        double x, y, z;
    };
    std::shared_ptr<perception::VisiblePlayer> playerWith(const std::vector<Part> &parts) {
        Builder::Player player{"Opponents", 3, {}};
        for (const Part &part : parts) {
            player.bodyParts.push_back({part.name, polarOf(part.x, part.y, part.z)});
        }
        builder.clearSeenObjects();
        builder.setBall(std::nullopt);
        builder.addPlayer(player);
        return std::dynamic_pointer_cast<perception::VisiblePlayer>(see(perception::VisibleObjectType::PLAYER));
    }

    // A standing player whose body parts average to (x, y) on the ground.
    std::shared_ptr<perception::VisiblePlayer> playerAt(double x, double y) {
        return playerWith({{"head", x, y, 0.5}, {"lfoot", x, y + 0.05, -0.25}, {"rfoot", x, y - 0.05, -0.25}});
    }

    // A seen object whose position is not finite, as a camera transform that
    // is not finite leaves it.
    template <typename Object>
    static std::shared_ptr<Object> spoilt(std::shared_ptr<Object> object) {
        tesmera_lib::math::Pose3D notFinite(NAN, 0.0, 0.0);
        object->transformPosition(notFinite);
        return object;
    }

private:
    std::shared_ptr<perception::VisibleObject> see(perception::VisibleObjectType::VISIBLE_OBJECT_TYPE type) {
        perception.perceiveMessage(builder.build());
        for (const auto &object : perception.getAgentPerception().getVisibleObjects()) {
            if (object->getVisibleObjectType() == type) {
                return object;
            }
        }
        ADD_FAILURE() << "the built message holds no object of type " << type;
        return nullptr;
    }

    Builder builder;
    perception::Perception perception;
};

} // namespace testing
} // namespace modeling

#endif
