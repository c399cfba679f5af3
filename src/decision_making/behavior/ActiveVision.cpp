#include "decision_making/behavior/ActiveVision.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "modeling/FieldDescription.h"
#include "modeling/Modeling.h"
#include "perception/VisiblePlayer.h"
#include "tesmera_lib/math/MathUtils.h"

namespace decision_making {
namespace behavior {

using active_vision::ActiveVisionFileParser;
using tesmera_lib::math::MathUtils;
using tesmera_lib::math::Pose2D;

const std::string ActiveVision::ACTIVE_VISION_FILE_PATH =
    "../configuration/core/active_vision/default_active_vision.txt";

namespace {

// m: a player's half width, and how far its centre lies behind the front
// the camera sees.
constexpr double PLAYER_HALF_WIDTH = 0.143;
constexpr double PLAYER_DEPTH = 0.26;
// m: the top of a player above the camera's height, for its angular height.
constexpr double PLAYER_TOP = 0.5;

// One player in view, reduced to what its penalization needs; everything
// in the robot's frame, so that it compares with the head's own pan.
class Obstacle {
public:
    explicit Obstacle(const perception::VisiblePlayer &player) {
        const auto &position = player.getPosition();
        const double ground = std::hypot(position.x, position.y);
        const double distance = player.getDistance();
        centrePan = std::clamp(std::atan2(position.y, position.x), -HeadLimits::PAN_LIMIT, HeadLimits::PAN_LIMIT);
        centreTilt = HeadLimits::tilt(std::atan2(-ActiveVision::CAMERA_ABOVE_PLAYER, ground));
        // The pan from the centre to the player's edge sets the width of
        // the pan's penalty.
        const double halfWidth = std::atan(PLAYER_HALF_WIDTH / std::max(distance - PLAYER_DEPTH, 0.01));
        const double edgePan = std::clamp(centrePan - halfWidth, -HeadLimits::PAN_LIMIT, HeadLimits::PAN_LIMIT);
        kappa = 1.0 / std::max(std::fabs(edgePan - centrePan), 1e-3);
        // The angle the player spans from its centre to its top sets the
        // width of the tilt's.
        const double top = std::hypot(ground, PLAYER_TOP);
        const double centre = std::hypot(ground, ActiveVision::CAMERA_ABOVE_PLAYER);
        const double cosine = (ground * ground + PLAYER_TOP * ActiveVision::CAMERA_ABOVE_PLAYER) / (top * centre);
        const double edgeTilt = HeadLimits::tilt(std::acos(std::clamp(cosine, -1.0, 1.0)));
        const double spread = 100.0 * (edgeTilt - centreTilt) * (edgeTilt - centreTilt);
        tiltWidth2 = spread >= 1.0 ? 2.0 * spread * spread : 2.0;
        distanceShare = distance / modeling::FieldDescription::FIELD_LENGTH;
    }

    double penalization(double pan, double tilt) const {
        const double tiltShape = std::exp(-(tilt - centreTilt) * (tilt - centreTilt) / tiltWidth2);
        // 1 − exp(κ cos Δ) / exp(κ), written so that a large κ cannot overflow.
        const double panShape = 1.0 - std::exp(kappa * (std::cos(pan - centrePan) - 1.0));
        return tiltShape * panShape * distanceShare;
    }

private:
    double centrePan;
    double centreTilt;
    double kappa;
    double tiltWidth2;
    double distanceShare;
};

} // namespace

ActiveVision::ActiveVision(BehaviorFactory *factory)
    : ActiveVision(ActiveVisionFileParser::shared(ACTIVE_VISION_FILE_PATH), factory) {}

ActiveVision::ActiveVision(ActiveVisionFileParser table, BehaviorFactory *factory)
    : LookBehavior(factory), table(std::move(table)) {}

void ActiveVision::behave(modeling::Modeling &modeling) {
    lookRequest.reset();
    const representations::NaoJoints &joints = modeling.getAgentModel().getNaoJoints();
    currentPan = joints.neckYaw;
    currentTilt = joints.neckPitch;

    const modeling::WorldModel &world = modeling.getWorldModel();
    const Pose2D &self = world.getSelf().getPosition();
    std::vector<Obstacle> obstacles;
    for (const perception::VisiblePlayer *player : world.getVisiblePlayers()) {
        obstacles.emplace_back(*player);
    }

    double bestValue = 0.0;
    double bestPan = 0.0;
    double bestTilt = 0.0;
    for (int l = 0; l < ActiveVisionFileParser::N_TILT; ++l) {
        // The grid's last tilt may come out a rounding error past the stop.
        const double tilt = HeadLimits::tilt(ActiveVisionFileParser::tiltOf(l));
        for (int k = 0; k < ActiveVisionFileParser::N_PAN; ++k) {
            const double pan = ActiveVisionFileParser::panOf(k);
            if (headLimitFunction(pan, tilt) == 0.0) {
                continue;
            }
            double value = table.getCostValue(self, pan, tilt) *
                           headMovementPenalization(pan, tilt, currentPan, currentTilt);
            for (const Obstacle &obstacle : obstacles) {
                value *= obstacle.penalization(pan, tilt);
            }
            value += ballImportance * ballFunction(pan, tilt, modeling);
            if (value > bestValue) {
                bestValue = value;
                bestPan = pan;
                bestTilt = tilt;
            }
        }
    }
    lookRequest = std::make_shared<control::LookRequest>(HeadLimits::pan(bestPan), HeadLimits::tilt(bestTilt));
}

double ActiveVision::headLimitFunction(double pan, double tilt) {
    return HeadLimits::contains(pan, tilt) ? 1.0 : 0.0;
}

double ActiveVision::headMovementPenalization(double pan, double tilt, double currentPan, double currentTilt) {
    // e^-1 scales the pan's von Mises shape, whose peak is e, down to 1.
    return std::exp(std::cos(pan - currentPan)) * std::exp(-(tilt - currentTilt) * (tilt - currentTilt) / 2.0) *
           0.36787944117144233;
}

double ActiveVision::obstaclesPenalization(double pan, double tilt, const perception::VisiblePlayer &player) {
    return Obstacle(player).penalization(pan, tilt);
}

double ActiveVision::ballFunction(double pan, double tilt, const modeling::Modeling &modeling) {
    const modeling::WorldModel &world = modeling.getWorldModel();
    const Pose2D &self = world.getSelf().getPosition();
    const Pose2D &ball = world.getBall().getPosition();
    const double gaze = pan + self.psi;
    const double vx = std::cos(gaze) * std::cos(tilt);
    const double vy = std::sin(gaze) * std::cos(tilt);
    const double vz = std::sin(tilt);
    const double wx = ball.translationX - self.translationX;
    const double wy = ball.translationY - self.translationY;
    const double wz = -CAMERA_ABOVE_BALL;
    const double cosine = (vx * wx + vy * wy + vz * wz) / std::sqrt(wx * wx + wy * wy + wz * wz);
    const double angle = std::acos(std::clamp(cosine, -1.0, 1.0));
    return angle < MathUtils::PI / 4 ? std::exp(-angle) : 0.0;
}

} // namespace behavior
} // namespace decision_making
