// Put the ball down at 1 to 8 m, roll it across the view and turn the head
// away from it, and compare the world model's ball with the exact one at
// every vision cycle.
#include <algorithm>
#include <optional>
#include <vector>

#include "BallFigures.h"
#include "BallPlan.h"
#include "HeadScan.h"
#include "LocalizationFigures.h"
#include "TrackedEstimates.h"
#include "TrialSetup.h"
#include "Trials.h"
#include "tesmera_lib/math/MathUtils.h"

namespace motion_lab {

namespace {

using Better = TrialResult::Better;
using tesmera_lib::math::Pose2D;
using tesmera_lib::math::Vector2;

// The estimate is usable while within this of the truth.
const double USABLE_WITHIN = 0.5;
// The trainer moves the ball at once, which no real ball does: the samples
// of the first few vision cycles after a placement are left out, and so are
// all those before the model has seen the ball where the trainer put it (a
// scanning head can take two seconds to come back to it): until then the
// model can only know the ball where it was before, and the error is the
// trainer's jump. The server moves the ball a cycle or two after the command,
// so a sighting in between still shows it at the old spot: the placement
// counts from the first exact position within ARRIVED (m) of the new one,
// less than the 0.6 m between the closest spots of the plan.
const double PLACEMENT_SETTLE = 0.2;
const double ARRIVED = 0.3;

Vector2<double> planar(const tesmera_lib::math::Vector3<double> &position) {
    return Vector2<double>(position.x, position.y);
}

// Takes a sample at each vision cycle, with the exact ball velocity from
// the last two exact positions.
class BallWatch {
public:
    explicit BallWatch(LabSession &session) : session(session) {}

    // Call once a cycle; the sample this cycle brought, if any.
    std::optional<BallSample> update(std::optional<double> rolling) {
        if (!session.ballIsNew() || !session.pose()) {
            return std::nullopt;
        }
        BallSample sample;
        sample.time = session.time();
        sample.robot = Vector2<double>(session.pose()->x, session.pose()->y);
        sample.ball = planar(*session.ball());
        if (previous && sample.time - previousTime <= MAX_VELOCITY_STEP && sample.time > previousTime) {
            sample.ballVelocity = (sample.ball - *previous) / (sample.time - previousTime);
        }
        previous = sample.ball;
        previousTime = sample.time;
        sample.rolling = rolling;
        sample.estimate = ballEstimate(session.modeling());
        return sample;
    }

private:
    // Neighbouring vision cycles only (0.06 s apart).
    static constexpr double MAX_VELOCITY_STEP = 0.1;

    LabSession &session;
    std::optional<Vector2<double>> previous;
    double previousTime = 0.0;
};

double lookPan(const BallPart &part, const BallPlacement &placement, const HeadScan &scan, double sinceStart,
               double sincePlaced) {
    switch (part.look) {
    case BallLook::SCAN:
        return scan.pan(sinceStart);
    case BallLook::AHEAD:
        return 0.0;
    case BallLook::AT_BALL_THEN_AWAY:
        break;
    }
    return sincePlaced < placement.lookAwayAfter ? std::clamp(placement.bearing, -HeadScan::MAX_PAN, HeadScan::MAX_PAN)
                                                 : awayPan(placement);
}

double median(std::vector<double> values) {
    return percentile(std::move(values), 0.5);
}

} // namespace

TrialResult runBallTrial(LabSession &session, const TrialSpec &spec, int run) {
    const BallPart &part = ballPart(spec.label);
    TrialSetup::placeRobot(session, part.startX, 0.0, 0.0);
    session.requireBallTruth();
    if (part.walkSpeed > 0.0) {
        session.script().walk(Pose2D(0.0, part.walkSpeed, 0.0), spec.mode);
    }

    const HeadScan scan;
    const double scanStart = session.time();
    BallWatch watch(session);
    std::vector<BallSample> samples;
    std::vector<UnseenSpan> spans;
    int notYetSeen = 0;
    bool fell = false;
    for (const auto &placement : part.placements) {
        const Pose2D robot = session.pose()->pose2D();
        const Vector2<double> target = placement.position(robot);
        TrialSetup::rollBall(session, target, placement.velocity(robot));
        const double placed = session.time();
        std::optional<double> arrived;
        std::vector<BallSample> lookingAway;
        session.runUntil(
            [&] {
                const double sincePlaced = session.time() - placed;
                session.script().look(control::LookRequest(
                    lookPan(part, placement, scan, session.time() - scanStart, sincePlaced), scan.tilt()));
                const auto sample = watch.update(placement.crossSpeed != 0.0 ? std::optional<double>(sincePlaced)
                                                                             : std::nullopt);
                if (sample && !arrived && (sample->ball - target).abs() < ARRIVED) {
                    arrived = sample->time;
                }
                const bool seenThere = arrived && sample && sample->estimate.lastSeenTime >= *arrived;
                if (sample && sincePlaced >= PLACEMENT_SETTLE && !seenThere) {
                    ++notYetSeen;
                } else if (sample && sincePlaced >= PLACEMENT_SETTLE) {
                    samples.push_back(*sample);
                    if (part.look == BallLook::AT_BALL_THEN_AWAY && sincePlaced >= placement.lookAwayAfter) {
                        lookingAway.push_back(*sample);
                    }
                }
                fell = fell || session.fallen();
                return fell;
            },
            placement.seconds);
        if (const auto span = usableAfterUnseen(lookingAway, USABLE_WITHIN)) {
            spans.push_back(*span);
        }
        if (fell) {
            break;
        }
    }
    session.script().none();
    session.script().stopLooking();

    const BallFigures figures = ballFigures(samples);
    TrialResult result(spec.trial, spec.label, run);
    if (part.walkSpeed > 0.0) {
        result.add("walk_speed", part.walkSpeed, Better::INPUT);
    }
    result.add("samples_near", figures.nearSamples, Better::INPUT)
        .add("samples_far", figures.farSamples, Better::INPUT)
        .add("samples_not_yet_seen", notYetSeen, Better::INPUT)
        .add("ball_error_median", figures.errorMedian, Better::LOWER)
        .add("ball_error_p95", figures.errorP95, Better::LOWER)
        .add("ball_error_median_far", figures.errorMedianFar, Better::LOWER);
    const bool rolls = std::any_of(part.placements.begin(), part.placements.end(),
                                   [](const BallPlacement &placement) { return placement.crossSpeed != 0.0; });
    if (rolls) {
        result.add("velocity_samples", figures.velocitySamples, Better::INPUT)
            .add("velocity_error_median", figures.velocityErrorMedian, Better::LOWER);
    }
    if (part.look == BallLook::AT_BALL_THEN_AWAY) {
        std::vector<double> seconds;
        int lastedToEnd = 0;
        for (const auto &span : spans) {
            seconds.push_back(span.seconds);
            lastedToEnd += span.lastedToEnd ? 1 : 0;
        }
        // A span that lasted to the end of its placement counts with its
        // length, a lower bound.
        result.add("usable_after_unseen", median(seconds), Better::HIGHER)
            .add("unseen_spans", static_cast<int>(spans.size()), Better::INPUT)
            .add("usable_to_end", lastedToEnd, Better::INPUT);
    }
    result.add("fell", fell, Better::LOWER);
    return result;
}

} // namespace motion_lab
