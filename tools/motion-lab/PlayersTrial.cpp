// Let a teammate and an opponent stand at known spots around the robot,
// which stands and scans, and compare the world model's players with their
// exact positions at every vision cycle.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Bystander.h"
#include "HeadScan.h"
#include "PlayerFigures.h"
#include "PlayerPlan.h"
#include "SideClaim.h"
#include "TrackedEstimates.h"
#include "TrialSetup.h"
#include "Trials.h"

namespace motion_lab {

namespace {

using Better = TrialResult::Better;
using tesmera_lib::math::Pose2D;
using tesmera_lib::math::Vector2;

// Straight legs stand without help, but not always right after a landing
// (it may still sway from its last one): it is set down again.
const int PLACEMENT_ATTEMPTS = 3;

// A number of our team that is not the lab robot's.
int teammateNumber(int ours) {
    // Next number up, except that 11 gives 10, so the result always differs from ours: 5 gives 6.
    return ours < 11 ? ours + 1 : ours - 1;
}

// One bystander and its samples. teammate chooses which of the model's lists it is compared with;
// fell records that it was found not standing while measuring.
struct Other {
    std::unique_ptr<Bystander> robot;
    bool teammate;
    std::vector<PlayerSample> samples;
    bool fell = false;
};

void addFigures(TrialResult &result, const std::string &prefix, const std::vector<PlayerSample> &samples) {
    // The prefix keeps the pooled, teammate and opponent columns apart.
    const PlayerFigures figures = playerFigures(samples);
    result.add(prefix + "error_median", figures.errorMedian, Better::LOWER)
        .add(prefix + "error_median_far", figures.errorMedianFar, Better::LOWER)
        .add(prefix + "tracked_near", figures.trackedNear, Better::HIGHER);
}

} // namespace

TrialResult runPlayersTrial(LabSession &session, const TrialSpec &spec, int run) {
    const PoseSample start = TrialSetup::placeRobotAtStart(session);
    const LabOptions &options = session.options();
    std::vector<Other> others;
    others.push_back(Other{std::make_unique<Bystander>(options.serverIP, options.serverPort, options.teamName,
                                                       teammateNumber(session.agentNumber())),
                           true, {}});
    others.push_back(Other{std::make_unique<Bystander>(options.serverIP, options.serverPort,
                                                       SideClaim::standInTeamName(options.teamName),
                                                       teammateNumber(session.agentNumber())),
                           false, {}});
    TrialSetup::awaitBystanders(session, {others[0].robot.get(), others[1].robot.get()}, {true, false},
                                "the standing teammate and opponent");

    const HeadScan scan;
    // The scan is timed from here and runs through settling and measuring alike, so the head keeps
    // moving between rounds.
    const double scanStart = session.time();
    const auto scanning = [&] { session.script().look(scan.at(session.time() - scanStart)); };
    // Spots are set relative to the start pose rather than the current exact pose, so every round
    // uses the same reference.
    const Pose2D robot = start.pose2D();
    const Vector2<double> robotPosition(robot.translationX, robot.translationY);
    bool fell = false;
    int placements = 0;
    for (const auto &round : playerRounds()) {
        const auto allStanding = [&] {
            return std::all_of(others.begin(), others.end(),
                               [](const Other &other) { return TrialSetup::bystanderStands(*other.robot); });
        };
        bool placed = false;
        // At most PLACEMENT_ATTEMPTS placements per round; the loop stops early once both stand,
        // or once the robot has fallen.
        for (int attempt = 0; attempt < PLACEMENT_ATTEMPTS && !placed && !fell; ++attempt) {
            TrialSetup::placeBystander(session, *others[0].robot, round.teammate.position(robot), robotPosition);
            TrialSetup::placeBystander(session, *others[1].robot, round.opponent.position(robot), robotPosition);
            ++placements;
            session.runUntil(
                [&] {
                    scanning();
                    // fell latches: once true it stays true and ends every later wait at once.
                    fell = fell || session.fallen();
                    return fell;
                },
                PLAYER_SETTLE_SECONDS);
            // Standing is checked only after the settle time, or sooner when a fall cut it short.
            placed = allStanding();
        }
        // A fall ends the rounds quietly and the results are still reported; bystanders that will
        // not stand abort the whole trial.
        if (!placed) {
            if (fell) {
                break;
            }
            throw TrialAborted("the standing teammate and opponent would not stand at their spots after " +
                               std::to_string(PLACEMENT_ATTEMPTS) + " attempts");
        }
        session.runUntil(
            [&] {
                scanning();
                fell = fell || session.fallen();
                // Samples are taken only on cycles with a new exact pose.
                if (!session.poseIsNew()) {
                    return fell;
                }
                const Vector2<double> exactRobot(session.pose()->x, session.pose()->y);
                for (auto &other : others) {
                    // A player lying down is another measurement.
                    if (!TrialSetup::bystanderStands(*other.robot)) {
                        // The bystander is left out of this cycle and marked, so its samples hold
                        // standing cycles only.
                        other.fell = true;
                        continue;
                    }
                    // The model's list is read afresh for each bystander on each sampled cycle.
                    const auto estimates = other.teammate ? teammateEstimates(session.modeling())
                                                          : opponentEstimates(session.modeling());
                    other.samples.push_back(PlayerSample{session.time(), exactRobot,
                                                         TrialSetup::bystanderPosition(session, *other.robot),
                                                         estimateOf(estimates, other.robot->uniformNumber())});
                }
                return fell;
            },
            PLAYER_ROUND_SECONDS - PLAYER_SETTLE_SECONDS);
        if (fell) {
            break;
        }
    }
    // The head is released once all rounds are done or a fall ended them.
    session.script().stopLooking();

    // The pooled figures combine both bystanders' samples, teammate first.
    std::vector<PlayerSample> all = others[0].samples;
    all.insert(all.end(), others[1].samples.begin(), others[1].samples.end());
    TrialResult result(spec.trial, spec.label, run);
    result.add("samples", static_cast<int>(all.size()), Better::INPUT);
    addFigures(result, "player_", all);
    addFigures(result, "teammate_", others[0].samples);
    addFigures(result, "opponent_", others[1].samples);
    // Set down again when one did not stand after its landing.
    result.add("placements", placements, Better::LOWER)
        .add("rounds", static_cast<int>(playerRounds().size()), Better::INPUT)
        .add("others_fell", others[0].fell || others[1].fell, Better::LOWER)
        .add("fell", fell, Better::LOWER);
    return result;
}

} // namespace motion_lab
