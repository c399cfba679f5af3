// tesmera-motion-lab: measures the agent's motions on the simulation server.
// One JSON line per trial run on standard output, then a summary table;
// progress and diagnostics on standard error.
#include <exception>
#include <iostream>

#include "LabOptions.h"
#include "LabSession.h"
#include "ServerClock.h"
#include "Summary.h"
#include "TrialPlan.h"
#include "Trials.h"
#include "representations/RobotType.h"
#include "utils/command_line_parser/CommandLineParser.h"

namespace {

// 0: every trial ran (a robot that fell is a result); 1: the lab could not
// measure (no server, no ground truth, a trial that could not be set up);
// 2: a command line it cannot run with.
const int EXIT_ALL_RAN = 0;
const int EXIT_COULD_NOT_MEASURE = 1;
const int EXIT_BAD_COMMAND_LINE = 2;

} // namespace

int main(int argc, char **argv) {
    motion_lab::LabOptions options;
    try {
        options = motion_lab::parseLabOptions(argc, argv);
    } catch (const utils::command_line_parser::CommandLineError &error) {
        std::cerr << "tesmera-motion-lab: " << error.what() << std::endl;
        motion_lab::printLabOptions(std::cerr);
        return EXIT_BAD_COMMAND_LINE;
    }
    if (options.help) {
        motion_lab::printLabOptions(std::cout);
        return EXIT_ALL_RAN;
    }

    // Standard output carries the results only: whatever the agent's stages
    // print while they run goes to standard error.
    std::ostream results(std::cout.rdbuf());
    std::cout.rdbuf(std::cerr.rdbuf());

    motion_lab::Summary summary;
    int status = EXIT_ALL_RAN;
    bool clockWarned = false;
    try {
        for (int agentNumber : motion_lab::agentNumbersToMeasure(options)) {
            motion_lab::LabOptions sessionOptions = options;
            sessionOptions.agentNumber = agentNumber;
            const int robotType = representations::RobotType::ofPlayer(agentNumber);
            const auto plan = motion_lab::planTrials(sessionOptions);
            // The trials find their placements by the plain label; the
            // results carry the type in theirs.
            const auto shownLabel = [&](const motion_lab::TrialSpec &spec) {
                return options.everyType ? motion_lab::labelForRobotType(spec.label, robotType) : spec.label;
            };
            motion_lab::LabSession session(sessionOptions);
            session.requireGroundTruth();
            session.requireSide();
            for (int run = 1; run <= options.repeat; ++run) {
                for (const auto &spec : plan) {
                    const std::string label = shownLabel(spec);
                    std::cerr << "motion lab: " << label << " run " << run << " of " << options.repeat
                              << std::endl;
                    session.setTraceContext(label, run);
                    const double clock = session.time();
                    if (!clockWarned && !motion_lab::ServerClock::keepsPace(clock)) {
                        std::cerr << "motion lab: " << motion_lab::ServerClock::warning(clock) << std::endl;
                        clockWarned = true;
                    }
                    try {
                        auto result = motion_lab::runTrial(session, spec, run);
                        result.setLabel(label);
                        // Which clock a figure was measured at tells whether it holds.
                        result.add("server_clock", clock, motion_lab::TrialResult::Better::INPUT);
                        result.add("robot_type", robotType, motion_lab::TrialResult::Better::INPUT);
                        results << result.toJsonLine() << std::endl;
                        summary.add(result);
                    } catch (const motion_lab::TrialAborted &aborted) {
                        motion_lab::TrialResult result(spec.trial, label, run);
                        result.add("error", aborted.what());
                        results << result.toJsonLine() << std::endl;
                        std::cerr << "motion lab: " << label << " run " << run << ": " << aborted.what()
                                  << std::endl;
                        status = EXIT_COULD_NOT_MEASURE;
                    }
                }
            }
        }
    } catch (const std::exception &error) {
        std::cerr << "tesmera-motion-lab: " << error.what() << std::endl;
        status = EXIT_COULD_NOT_MEASURE;
    }
    // What was measured before an error is still worth the table.
    if (!summary.rows().empty()) {
        results << std::endl;
        summary.print(results);
    }
    results.flush();
    return status;
}
