#include "decision_making/behavior/ActiveVision.h"

#include <algorithm>
#include <array>
#include <cmath>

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
// m: with CAMERA_ABOVE_PLAYER, the two heights whose angle apart, seen
// from the player's distance, sets the width of the tilt's penalty.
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

    // The penalization is a product of a tilt's share and a pan's.
    double penalization(double pan, double tilt) const { return tiltShare(tilt) * panShare(pan); }
    double tiltShare(double tilt) const {
        return std::exp(-(tilt - centreTilt) * (tilt - centreTilt) / tiltWidth2) * distanceShare;
    }
    double panShare(double pan) const {
        // 1 − exp(κ cos Δ) / exp(κ), written so that a large κ cannot overflow.
        return 1.0 - std::exp(kappa * (std::cos(pan - centrePan) - 1.0));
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
    const Pose2D &ball = world.getBall().getPosition();
    // The ball seen from the camera, as a unit vector (ballFunction).
    double wx = ball.translationX - self.translationX;
    double wy = ball.translationY - self.translationY;
    double wz = -CAMERA_ABOVE_BALL;
    const double length = std::sqrt(wx * wx + wy * wy + wz * wz);
    wx /= length;
    wy /= length;
    wz /= length;

    // Every factor of a direction's value is a pan's share times a tilt's,
    // or, for the ball, a sum of them: each share is computed once per grid
    // pan or tilt rather than once per direction.
    constexpr int N_PAN = ActiveVisionFileParser::N_PAN;
    constexpr int N_TILT = ActiveVisionFileParser::N_TILT;
    std::array<double, N_PAN> pans, panFactor, ballAcross;
    std::array<int, N_PAN> gazeIndex;
    for (int k = 0; k < N_PAN; ++k) {
        pans[k] = ActiveVisionFileParser::panOf(k);
        const double gaze = pans[k] + self.psi;
        panFactor[k] = std::exp(std::cos(pans[k] - currentPan));
        gazeIndex[k] = ActiveVisionFileParser::panIndex(MathUtils::normalizeAngle(gaze));
        ballAcross[k] = std::cos(gaze) * wx + std::sin(gaze) * wy;
    }
    std::array<double, N_TILT> tilts, tiltFactor;
    std::array<int, N_TILT> tiltIndex;
    for (int l = 0; l < N_TILT; ++l) {
        // The grid's last tilt may come out a rounding error past the stop.
        tilts[l] = HeadLimits::tilt(ActiveVisionFileParser::tiltOf(l));
        tiltFactor[l] = std::exp(-(tilts[l] - currentTilt) * (tilts[l] - currentTilt) / 2.0) * 0.36787944117144233;
        tiltIndex[l] = ActiveVisionFileParser::tiltIndex(tilts[l]);
    }
    for (const perception::VisiblePlayer *player : world.getVisiblePlayers()) {
        const Obstacle obstacle(*player);
        for (int k = 0; k < N_PAN; ++k) {
            panFactor[k] *= obstacle.panShare(pans[k]);
        }
        for (int l = 0; l < N_TILT; ++l) {
            tiltFactor[l] *= obstacle.tiltShare(tilts[l]);
        }
    }

    const int x = ActiveVisionFileParser::xIndex(self.translationX);
    const int y = ActiveVisionFileParser::yIndex(self.translationY);
    const double ballCone = std::cos(MathUtils::PI / 4);
    double bestValue = 0.0;
    double bestPan = 0.0;
    double bestTilt = 0.0;
    for (int l = 0; l < N_TILT; ++l) {
        const double cosTilt = std::cos(tilts[l]);
        const double sinTilt = std::sin(tilts[l]);
        for (int k = 0; k < N_PAN; ++k) {
            if (headLimitFunction(pans[k], tilts[l]) == 0.0) {
                continue;
            }
            double value = table.getValue(x, y, gazeIndex[k], tiltIndex[l]) * panFactor[k] * tiltFactor[l];
            const double cosine = cosTilt * ballAcross[k] + sinTilt * wz;
            if (cosine > ballCone) {
                value += ballImportance * std::exp(-std::acos(std::min(cosine, 1.0)));
            }
            if (value > bestValue) {
                bestValue = value;
                bestPan = pans[k];
                bestTilt = tilts[l];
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
