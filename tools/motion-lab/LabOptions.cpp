/*
 * Parses the lab's command line with Boost.Program_options into a LabOptions, on top of the
 * agent's own options, and turns every bad value or combination into a CommandLineError. The order
 * matters. --help returns before anything is checked. Connection and team settings come next. The
 * trial is then chosen, and it can set the agent number; only after that does goalie check the
 * number. The per-trial options follow. When --part is given, planTrials runs last to check the
 * label against the filled-in options. printLabOptions prints the same description that parsing
 * uses.
 */
#include "LabOptions.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <stdexcept>

#include <boost/program_options.hpp>

#include "PlayPlan.h"
#include "SetPlayPlan.h"
#include "TrialPlan.h"
#include "representations/TesmeraConstants.h"
#include "utils/command_line_parser/AgentCommandLineParser.h"
#include "utils/command_line_parser/CommandLineParser.h"

namespace po = boost::program_options;

namespace motion_lab {

namespace {

using representations::TesmeraConstants;
using utils::command_line_parser::AgentCommandLineParser;
using utils::command_line_parser::CommandLineError;

// The walk modes motion control has a parameter set for; any other number
// would silently keep whatever set ran before.
const std::vector<int> WALK_MODES = {0, 1, 3, 4, 5, 6};

// Built fresh on each call; parsing and the help text both use it, so they always list the same
// options.
po::options_description makeOptions() {
    // The agent's own options, with what they mean in the lab, then the lab's.
    po::options_description options = AgentCommandLineParser::describeOptions(
        {{"server-port", "the agent port"}, {"monitor-port", "trainer commands"}, {"agent-number", "default 1"}});
    // --every-type takes no value; only its presence is tested later, with values.count.
    options.add_options()
        ("configuration", po::value<std::string>(), "configuration folder (default ../configuration/core/)")
        ("trial", po::value<std::string>(),
         "stand, walk, turn, square, getup-front, getup-back, kick, zmp-kick, all (the motions), "
         "fall-detect or camera-height (the agent model), localize or kidnap (the self-localisation), "
         "ball or players (the world model's ball and other players), "
         "goto-ball, goto-ball-around, goto-pose, get-up, kick-to-target, set-plays, attack (agent 10 by "
         "default) or goalie (agent 1) (the decision core)")
        ("part", po::value<std::string>(), "the decision core's trials: run only the part of this label, e.g. "
                                           "kick-from-behind or set-play-kick-in")
        ("repeat", po::value<int>(), "run the trial (or all trials) N times")
        ("seconds", po::value<double>(), "length of stand, walk and turn; time limit of the others (not ball, "
                                         "players: their placements set their length)")
        ("vx", po::value<double>(), "walk forward speed, m/s (square, localize: top speed; fall-detect: the walk "
                                    "that falls, default 1.2; camera-height: the walk, default 0.9)")
        ("vy", po::value<double>(), "walk sideways speed, m/s (left positive)")
        ("vpsi", po::value<double>(), "walk turn rate, rad/s (counter-clockwise positive)")
        ("mode", po::value<int>(), "walk mode number (0, 1, 3, 4, 5, 6)")
        ("leg", po::value<std::string>(), "kicking leg: left or right")
        ("page", po::value<std::string>(), "kick: the keyframe page to play (default the leg's kick), "
                                           "e.g. kickLeftLegStanding")
        ("trace", po::value<std::string>(), "write every exact pose (and ball position) to this CSV file")
        ("every-type", "run the trials for each robot type the team fields, one after the other "
                       "(as agent numbers 1, 4 and 7)")
        ("side", po::value<std::string>(), "left or right (default left): the side our team plays on; right needs "
                                           "a freshly started server")
        ("head", po::value<std::string>(), "localize, kidnap: where the head looks: scan (default, the lab's "
                                           "±90° scan), sweep (the player's FocusBall) or active-vision");
    return options;
}

// Exact, case-sensitive match.
bool isOneOf(const std::string &value, const std::vector<std::string> &allowed) {
    return std::find(allowed.begin(), allowed.end(), value) != allowed.end();
}

// Joins with commas: {"a", "b", "c"} gives "a, b, c", and no names give an empty string.
std::string joined(const std::vector<std::string> &names) {
    std::string text;
    for (const auto &name : names) {
        text += (text.empty() ? "" : ", ") + name;
    }
    return text;
}

// An absent option stays empty, and a NaN or infinite value is rejected. A present value is
// returned unchanged, so any range checks are left to the caller.
std::optional<double> finiteValue(const po::variables_map &values, const char *option) {
    if (!values.count(option)) {
        return std::nullopt;
    }
    double value = values[option].as<double>();
    if (!std::isfinite(value)) {
        throw CommandLineError(std::string("the value of --") + option + " must be a finite number");
    }
    return value;
}

// Options that shape one kind of trial must not be given where they would be
// ignored: a measurement taken with a silently dropped option is misleading.
void requireTrial(const po::variables_map &values, const char *option, const std::string &trial,
                  const std::vector<std::string> &trials) {
    // For example, --vy with --trial turn fails with "--vy applies to --trial walk only, not
    // turn".
    if (values.count(option) && !isOneOf(trial, trials)) {
        throw CommandLineError(std::string("--") + option + " applies to --trial " + joined(trials) + " only, not " +
                               trial);
    }
}

} // namespace

LabOptions::LabOptions()
    : serverIP(TesmeraConstants::DEFAULT_IP), serverPort(TesmeraConstants::DEFAULT_SERVER_PORT),
      monitorPort(TesmeraConstants::DEFAULT_MONITOR_PORT), teamName(TesmeraConstants::TEAM_DEFAULT_NAME),
      configurationFolder(TesmeraConstants::CONFIGURATION_FOLDER) {}

// The same names, in the same order, as the --trial help text; a new trial must be added to both,
// or it will be accepted without being described, or described but rejected.
const std::vector<std::string> &trialNames() {
    static const std::vector<std::string> names = {"stand",       "walk",          "turn",     "square",
                                                   "getup-front", "getup-back",    "kick",     "zmp-kick",
                                                   "all",         "fall-detect",   "camera-height", "localize",
                                                   "kidnap",      "ball",          "players",
                                                   "goto-ball",   "goto-ball-around", "goto-pose",
                                                   "get-up",      "kick-to-target",   "set-plays",
                                                   "attack",      "goalie"};
    return names;
}

LabOptions parseLabOptions(int argc, const char *const *argv) {
    po::variables_map values;
    try {
        // Boost's parse errors, such as an unknown option or a value of the wrong type, become
        // CommandLineError, so callers handle one kind of error.
        po::store(po::parse_command_line(argc, argv, makeOptions()), values);
        po::notify(values);
    } catch (const po::error &error) {
        throw CommandLineError(error.what());
    }

    LabOptions options;
    // Checked before --trial is required, so --help alone prints the options instead of failing.
    if (values.count("help")) {
        options.help = true;
        return options;
    }
    if (values.count("server-ip")) {
        options.serverIP = values["server-ip"].as<std::string>();
    }
    if (values.count("server-port")) {
        options.serverPort = values["server-port"].as<int>();
        // The port is stored first and then checked, so an out-of-range port throws before
        // anything further is parsed.
        AgentCommandLineParser::requirePort("server-port", options.serverPort);
    }
    if (values.count("monitor-port")) {
        options.monitorPort = values["monitor-port"].as<int>();
        AgentCommandLineParser::requirePort("monitor-port", options.monitorPort);
    }
    if (values.count("team-name")) {
        options.teamName = values["team-name"].as<std::string>();
        AgentCommandLineParser::requireTeamName(options.teamName);
    }
    if (values.count("agent-number")) {
        options.agentNumber = values["agent-number"].as<int>();
        AgentCommandLineParser::requireAgentNumber(options.agentNumber);
    }
    if (values.count("every-type")) {
        // The two options conflict because --every-type runs agent numbers 1, 4 and 7 on its own.
        if (values.count("agent-number")) {
            throw CommandLineError("--every-type chooses the agent numbers itself; leave out --agent-number");
        }
        options.everyType = true;
    }
    if (values.count("side")) {
        const std::string side = values["side"].as<std::string>();
        if (side != "left" && side != "right") {
            throw CommandLineError("--side must be left or right, not \"" + side + "\"");
        }
        options.side = side == "right" ? representations::PlaySide::RIGHT : representations::PlaySide::LEFT;
    }
    if (values.count("head")) {
        options.head = values["head"].as<std::string>();
        if (!isOneOf(options.head, {"scan", "sweep", "active-vision"})) {
            throw CommandLineError("--head must be scan, sweep or active-vision, not \"" + options.head + "\"");
        }
    }
    if (values.count("configuration")) {
        options.configurationFolder = values["configuration"].as<std::string>();
        // A trailing slash is appended so that file names can be joined on directly: "../conf"
        // becomes "../conf/". An empty value is left empty.
        if (!options.configurationFolder.empty() && options.configurationFolder.back() != '/') {
            options.configurationFolder += '/';
        }
    }

    if (!values.count("trial")) {
        throw CommandLineError("choose what to measure with --trial: " + joined(trialNames()));
    }
    options.trial = values["trial"].as<std::string>();
    if (!isOneOf(options.trial, trialNames())) {
        throw CommandLineError("unknown trial \"" + options.trial + "\"; the trials are " + joined(trialNames()));
    }
    // Our kick-off is the kicker's alone.
    if (options.trial == "set-plays" && !values.count("agent-number") && !options.everyType) {
        options.agentNumber = SetPlayPlan::KICKER_NUMBER;
    }
    if (options.trial == "attack" && !values.count("agent-number") && !options.everyType) {
        options.agentNumber = PlayPlan::ATTACKER_NUMBER;
    }
    // Only player 1 plays the goalkeeper role.
    if (options.trial == "goalie" && (options.everyType || options.agentNumber != PlayPlan::GOALIE_NUMBER)) {
        throw CommandLineError("--trial goalie plays agent 1, the goalkeeper");
    }
    if (values.count("part")) {
        // --part is rejected for the motion and model trials, which have no labelled parts.
        if (!isDecisionTrial(options.trial)) {
            throw CommandLineError("--part applies to the decision core's trials, not --trial " + options.trial);
        }
        options.part = values["part"].as<std::string>();
    }
    if (values.count("repeat")) {
        options.repeat = values["repeat"].as<int>();
        if (options.repeat < 1) {
            throw CommandLineError("--repeat must be at least 1, not " + std::to_string(options.repeat));
        }
    }
    // Tested before the value is read, so ball and players reject any --seconds, whatever its
    // value.
    if (values.count("seconds") && (options.trial == "ball" || options.trial == "players")) {
        throw CommandLineError("--seconds does not apply to --trial " + options.trial +
                               ": its placements set how long it runs");
    }
    options.seconds = finiteValue(values, "seconds");
    // Zero is rejected along with negatives.
    if (options.seconds && *options.seconds <= 0.0) {
        throw CommandLineError("--seconds must be positive");
    }

    // Runs before the walk values are read, so an option given to the wrong trial fails on that
    // account first.
    requireTrial(values, "vx", options.trial, {"walk", "square", "fall-detect", "camera-height", "localize"});
    requireTrial(values, "vy", options.trial, {"walk"});
    requireTrial(values, "vpsi", options.trial, {"walk", "turn"});
    requireTrial(values, "mode", options.trial,
                 {"walk", "turn", "square", "fall-detect", "camera-height", "localize", "ball"});
    requireTrial(values, "leg", options.trial, {"kick", "zmp-kick"});
    requireTrial(values, "page", options.trial, {"kick"});
    if (values.count("page")) {
        options.page = values["page"].as<std::string>();
    }
    if (values.count("trace")) {
        options.traceFile = values["trace"].as<std::string>();
    }
    options.vx = finiteValue(values, "vx");
    options.vy = finiteValue(values, "vy");
    options.vpsi = finiteValue(values, "vpsi");
    // Only square and localize need a positive --vx, because there it is a top speed; walk accepts
    // zero or a negative, backward speed.
    if ((options.trial == "square" || options.trial == "localize") && options.vx && *options.vx <= 0.0) {
        throw CommandLineError("--vx is the walk's top speed in --trial " + options.trial + " and must be positive");
    }
    if (values.count("mode")) {
        options.mode = values["mode"].as<int>();
        // Mode 2, or any other number not in the list, is rejected.
        if (std::find(WALK_MODES.begin(), WALK_MODES.end(), *options.mode) == WALK_MODES.end()) {
            throw CommandLineError("--mode must be a walk mode with a parameter set (0 normal, 1 precise, "
                                   "3 conduct, 4 turn, 5 sprint, 6 circle), not " +
                                   std::to_string(*options.mode));
        }
    }
    if (values.count("leg")) {
        options.leg = values["leg"].as<std::string>();
        if (*options.leg != "left" && *options.leg != "right") {
            throw CommandLineError("--leg must be left or right, not \"" + *options.leg + "\"");
        }
        // The ZMP kick engine is built for one leg.
        if (options.trial == "zmp-kick" && *options.leg != "right") {
            throw CommandLineError("the ZMP kick kicks with the right leg only");
        }
    }
    if (options.part) {
        try {
            // planTrials is called only to check --part against the trial's plan, and its result
            // is discarded; it needs every other field set first, so it runs last. Its
            // invalid_argument becomes a CommandLineError.
            planTrials(options);
        } catch (const std::invalid_argument &error) {
            throw CommandLineError(error.what());
        }
    }
    return options;
}

void printLabOptions(std::ostream &out) {
    // Prints the same description that parsing uses, including the agent's options.
    out << makeOptions() << std::endl;
}

} // namespace motion_lab
