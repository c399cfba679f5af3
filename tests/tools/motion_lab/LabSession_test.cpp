// The lab's session in-process: the agent's real pipeline against the test
// server, the trainer link against a stand-in monitor port.
#include "LabSession.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FakeMonitor.h"
#include "HangGuard.h"
#include "PerceptionMessageBuilder.h"
#include "Script.h"
#include "TestServer.h"
#include "TrainerCommand.h"

using namespace std::chrono_literals;
using motion_lab::LabOptions;
using motion_lab::LabSession;
using motion_lab_testing::FakeMonitor;
using test_support::HANG_GUARD;
using test_server::PerceptionMessageBuilder;
using test_server::Script;
using test_server::Step;
using test_server::TestServer;

namespace {

// Cycle i is stamped START_TIME + 0.02·i, so every expected time below is START_TIME plus whole
// cycles; cycle 19, for example, is START_TIME + 0.38.
const double START_TIME = 123456.0;

// `count` cycles from START_TIME, vision every third; with ground truth the
// robot's head moves 1 cm along x per cycle. `adjust` may change cycle i's
// message.
Script cycles(int count, bool groundTruth,
              const std::function<void(int, PerceptionMessageBuilder &)> &adjust = nullptr,
              const std::string &side = "left") {
    Script script;
    for (int i = 0; i < count; ++i) {
        PerceptionMessageBuilder builder;
        // The head looks straight ahead unless `adjust` turns it.
        builder.setTime(START_TIME + 0.02 * i).setVision(i % 3 == 0).setJointAngle(0, 0.0);
        if (adjust) {
            adjust(i, builder);
        }
        // Only cycle 0 carries the uniform number and side, so the side reaches the session
        // through that one message.
        if (i > 0) {
            builder.clearUniformNumber();
        } else {
            builder.setUniformNumber(1, side);
        }
        // Ground truth goes in just after the 5 characters of "(See ", so only vision cycles (i a
        // multiple of 3) carry it. Cycle 3, for example, reads mypos x = -3.0 + 0.03 = -2.97,
        // while z stays 0.51 and myorien stays 90 on every cycle.
        std::string message = builder.build();
        const auto see = message.find("(See ");
        if (groundTruth && see != std::string::npos) {
            char truth[128];
            std::snprintf(truth, sizeof(truth), "(mypos %.2f 0.50 0.51) (myorien 90.00) (ballpos 1.00 2.00 0.04) ",
                          -3.0 + 0.01 * i);
            message.insert(see + 5, truth);
        }
        script.add(Step::send(message));
    }
    return script;
}

// A stand trial pointed at the local test server and the fake monitor, with the configuration read
// from the source tree.
LabOptions options(int serverPort, int monitorPort) {
    LabOptions options;
    options.serverPort = serverPort;
    options.monitorPort = monitorPort;
    options.configurationFolder = TESMERA_SOURCE_DIR "/configuration/core/";
    options.trial = "stand";
    return options;
}

TEST(LabSessionTest, TakesTheGroundTruthOfEachVisionAndKeepsTheMonitorStreamFlowing) {
    // Enough cycles for the stream to get through a little at a time.
    const int serverCycles = 300;
    TestServer server(cycles(serverCycles, true));
    server.start();
    // 256 × 1024 = 262144 bytes of 's', handed to the fake monitor to stream.
    const std::string scene(256 * 1024, 's');
    FakeMonitor monitor(scene);
    LabSession session(options(server.port(), monitor.port()));

    // Cycle 0 has vision, so ground truth is there at once: x -3.0 and heading 90° from myorien.
    session.requireGroundTruth();
    ASSERT_TRUE(session.pose().has_value());
    EXPECT_TRUE(session.poseIsNew());
    EXPECT_NEAR(session.pose()->x, -3.0, 1e-9) << "the first cycle after start-up has vision";
    EXPECT_NEAR(session.pose()->heading, M_PI / 2, 1e-9);
    EXPECT_NEAR(session.time(), START_TIME, 1e-9);
    EXPECT_EQ(session.side(), "Left");

    // Cycles 1 and 2 have no vision, so the pose from cycle 0 stands. Cycle 3 has vision and moves
    // x to -2.97.
    session.cycle();
    EXPECT_FALSE(session.poseIsNew()) << "no vision, no new ground truth";
    EXPECT_NEAR(session.pose()->x, -3.0, 1e-9) << "the last one is kept";
    session.cycle();
    session.cycle();
    EXPECT_TRUE(session.poseIsNew());
    EXPECT_NEAR(session.pose()->x, -2.97, 1e-9);
    EXPECT_NEAR(session.ball()->y, 2.0, 1e-9);
    EXPECT_TRUE(session.upright());
    EXPECT_EQ(session.motionState(), control::MotionStateType::IDLE);

    const std::string command = motion_lab::TrainerCommand::playMode("PlayOn");
    session.trainer(command);
    // Four bytes come before the command text, so the wait counts 4 + size and the check strips
    // them with substr(4).
    ASSERT_TRUE(monitor.waitReceived(4 + command.size(), HANG_GUARD)) << "the trainer command never arrived";
    EXPECT_EQ(monitor.received().substr(4), command);

    // From cycle 3, runFor(0.3) must end on cycle 19 at START_TIME + 0.38.
    session.runFor(0.3);
    EXPECT_NEAR(session.time(), START_TIME + 0.02 * 19, 1e-9);

    // The scene is more than the connection holds: it only gets through as
    // the lab's cycles read it, each letting the monitor write on.
    const double lastMessage = START_TIME + 0.02 * (serverCycles - 1);
    // Each pass runs one cycle and then needs the monitor to have written more bytes. The loop
    // must finish before the script's last message, cycle 299 at START_TIME + 5.98.
    while (!monitor.streamDelivered()) {
        ASSERT_LT(session.time(), lastMessage - 0.01)
            << "the scene got through too slowly: " << monitor.written() << " of " << scene.size() << " bytes";
        const std::size_t before = monitor.written();
        session.cycle();
        ASSERT_TRUE(monitor.waitWrittenBeyond(before, HANG_GUARD))
            << "the lab must read what the monitor port streams: stuck at " << before << " bytes";
    }

    // The end of the server's script is the end of the connection.
    EXPECT_THROW(session.runFor(10.0), std::runtime_error);
}

// The server's heading is the head's: a head turned 30° to the left on a
// robot facing +y reads 120°.
TEST(LabSessionTest, TheRobotsHeadingIsTheHeadsLessTheNecksYaw) {
    const int NECK_YAW = 0;
    // Joint 0 is the neck's yaw. From cycle 3 it reads 30, taken as degrees: 90° − 30° = 60°,
    // which is π/2 − π/6.
    TestServer server(cycles(10, true, [&](int i, PerceptionMessageBuilder &builder) {
        if (i >= 3) {
            builder.setJointAngle(NECK_YAW, 30.0);
        }
    }));
    server.start();
    FakeMonitor monitor;
    LabSession session(options(server.port(), monitor.port()));
    session.requireGroundTruth();
    EXPECT_NEAR(session.pose()->heading, M_PI / 2, 1e-9);
    // The first new pose after cycle 0 comes on cycle 3, the first vision cycle with the turned
    // neck.
    session.runUntil([&] { return session.poseIsNew(); }, 0.1);
    EXPECT_NEAR(session.pose()->heading, M_PI / 2 - M_PI / 6, 1e-9) << "the cycles' messages all say 90°";
}

TEST(LabSessionTest, TracesEachExactPoseUnderTheTrialRunsName) {
    TestServer server(cycles(10, true));
    server.start();
    // An empty scene: this test does not need the monitor to stream.
    FakeMonitor monitor("");
    LabOptions traced = options(server.port(), monitor.port());
    traced.traceFile = ::testing::TempDir() + "lab-trace.csv";
    {
        // The session is destroyed at the end of this block, before the file is opened for
        // reading.
        LabSession session(traced);
        session.setTraceContext("walk-forward", 2);
        session.requireGroundTruth();
        session.runFor(0.11);
    }
    std::ifstream file(traced.traceFile);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    // runFor(0.11) ends on cycle 6, so the data rows are vision cycles 0, 3 and 6; row 3 reads
    // time 123456.12.
    ASSERT_EQ(lines.size(), 4u) << "a header and one line per vision cycle";
    EXPECT_EQ(lines[0], "trial,run,time,x,y,z,heading_deg,ball_x,ball_y,tilt_deg,pitch_deg,left_foot_n,right_foot_n,"
                        "est_x,est_y,est_heading_deg,est_ball_x,est_ball_y,ball_seen,ball_relevant");
    // Numbers are written without trailing zeros: 0.50 becomes 0.5 and 123456.00 becomes 123456.
    const std::string pose = "walk-forward,2,123456,-3,0.5,0.51,90,1,2,";
    ASSERT_EQ(lines[1].substr(0, pose.size()), pose);
    EXPECT_NEAR(std::stod(lines[1].substr(pose.size())), 0.84, 0.01) << "the torso's tilt from the accelerometer";
    // 20 columns, as in the header, means 19 commas.
    EXPECT_EQ(std::count(lines[1].begin(), lines[1].end(), ','), 19)
        << "pitch, both foot loads, the own estimate and the ball's follow";
    // Last the world model's ball, which every vision cycle here sees: its
    // position, then seen and relevant as 0 or 1.
    std::string estimate = lines[1];
    // The row is parsed from its end: first the two flags, then the five estimate fields, each cut
    // off at its last comma.
    ASSERT_EQ(estimate.substr(estimate.size() - 4), ",1,1") << lines[1];
    estimate.erase(estimate.size() - 4);
    // Before it the ball's position and the self model's pose: five numbers.
    for (int field = 0; field < 5; ++field) {
        const std::size_t comma = estimate.rfind(',');
        EXPECT_TRUE(std::isfinite(std::stod(estimate.substr(comma + 1)))) << lines[1];
        estimate.erase(comma);
    }
    EXPECT_EQ(lines[3].substr(0, 25), "walk-forward,2,123456.12,");
}

TEST(LabSessionTest, ANonFiniteAccelerometerReadingLeavesTiltAndFallDetectionWorking) {
    // Standing, one reading of "nan" (cycle 5), standing, then lying on the
    // front with the head still high: only the tilt can see that fall.
    const int BAD = 5;
    // From cycle 10 the robot lies with the reading (0, -9.79, -0.65), about 94° away from the
    // standing (0, 0.01, 9.81), while mypos keeps z at 0.51.
    const int LYING_FROM = 10;
    TestServer server(cycles(25, true, [](int i, PerceptionMessageBuilder &builder) {
        if (i == BAD) {
            const double nan = std::numeric_limits<double>::quiet_NaN();
            builder.setAccelerometer(nan, nan, nan);
        } else if (i >= LYING_FROM) {
            builder.setAccelerometer(0.0, -9.79, -0.65);
        } else {
            builder.setAccelerometer(0.0, 0.01, 9.81);
        }
    }));
    server.start();
    FakeMonitor monitor;
    LabSession session(options(server.port(), monitor.port()));
    session.requireGroundTruth();
    int cycle = 0;
    auto cycleUntil = [&](int last) {
        while (cycle < last) {
            session.cycle();
            ++cycle;
        }
    };
    cycleUntil(BAD - 1);
    const double tiltBefore = session.tiltDegrees();
    cycleUntil(BAD);
    ASSERT_NEAR(session.time(), START_TIME + 0.02 * BAD, 1e-6);
    // Exact equality: the NaN sample must leave the value unchanged to the bit. Blending it in
    // would make the value NaN and fail this comparison.
    EXPECT_EQ(session.tiltDegrees(), tiltBefore) << "the bad reading leaves the smoothed value as it was";
    cycleUntil(LYING_FROM - 1);
    EXPECT_TRUE(session.upright());
    EXPECT_FALSE(session.fallen());

    // Within 0.3 s, 15 cycles, of the session running on from cycle 9, fallen() must turn true on
    // tilt alone, since the head's z stays at 0.51.
    EXPECT_TRUE(session.runUntil([&] { return session.fallen(); }, 0.3)) << "tilt " << session.tiltDegrees();
    EXPECT_GT(session.tiltDegrees(), 60.0);
    EXPECT_GT(session.pose()->z, 0.5);
}

TEST(LabSessionTest, WithoutGroundTruthItSaysHowToTurnItOn) {
    // 80 cycles are 1.6 s of server time, so the script still runs when the session gives up after
    // about 1 s.
    TestServer server(cycles(80, false));
    server.start();
    FakeMonitor monitor;
    LabSession session(options(server.port(), monitor.port()));
    try {
        session.requireGroundTruth();
        ADD_FAILURE() << "went on without ground truth";
    } catch (const motion_lab::GroundTruthMissing &missing) {
        EXPECT_NE(std::string(missing.what()).find("setSenseMyPos"), std::string::npos) << missing.what();
    }
    EXPECT_NEAR(session.time(), START_TIME + 1.0, 0.03) << "it waits a second of server time, no more";
}

TEST(LabSessionTest, SaysSoWhenTheServerPutsOurTeamOnTheOtherSide) {
    // Each side gets its own server, monitor and session. The requested side is the LabOptions
    // default, left.
    for (const std::string side : {"left", "right"}) {
        TestServer server(cycles(10, true, nullptr, side));
        server.start();
        FakeMonitor monitor;
        LabSession session(options(server.port(), monitor.port()));
        EXPECT_EQ(session.playSide(), representations::PlaySide::UNKNOWN) << "before the server names it";
        if (side == "left") {
            EXPECT_NO_THROW(session.requireSide()) << "left was asked for";
            EXPECT_EQ(session.playSide(), representations::PlaySide::LEFT);
            continue;
        }
        try {
            session.requireSide();
            ADD_FAILURE() << "went on on the wrong side";
        } catch (const motion_lab::WrongSide &wrong) {
            EXPECT_NE(std::string(wrong.what()).find("afresh"), std::string::npos) << wrong.what();
        }
        EXPECT_EQ(session.playSide(), representations::PlaySide::RIGHT);
        EXPECT_EQ(session.side(), "Right") << "as the trainer names it";
    }
}

TEST(LabSessionTest, NoMonitorPortIsAnError) {
    TestServer server(cycles(2, true));
    server.start();
    int closedPort;
    {
        FakeMonitor gone;
        closedPort = gone.port();
    }
    EXPECT_THROW(LabSession(options(server.port(), closedPort)), std::runtime_error);
}

} // namespace
