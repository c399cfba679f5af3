/*
 * Tests that Roboviz::getInstance hands out one shared RobovizStub whose drawing calls do nothing.
 * It also checks that a DrawVisibleObjects holds one more reference to that same instance while it
 * lives. Finally, the colour, thickness and port constants and the agent name must keep the values
 * callers rely on.
 */
#include "utils/roboviz/Roboviz.h"

#include <memory>

#include <gtest/gtest.h>

#include "utils/roboviz/DrawVisibleObjects.h"
#include "utils/roboviz/RobovizStub.h"

namespace {

using utils::roboviz::DrawVisibleObjects;
using utils::roboviz::Roboviz;

TEST(RobovizTest, OneStubForTheWholeProcess) {
    std::shared_ptr<Roboviz> first = Roboviz::getInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(dynamic_cast<utils::roboviz::RobovizStub *>(first.get()), nullptr);
    // The count is taken relative to holders that may already exist; each further getInstance
    // result or live DrawVisibleObjects must add exactly one.
    const long held = first.use_count();
    std::shared_ptr<Roboviz> second = Roboviz::getInstance();
    EXPECT_EQ(first, second);
    EXPECT_EQ(first.use_count(), held + 1);
    {
        DrawVisibleObjects drawing;
        EXPECT_EQ(first.use_count(), held + 2);
    }
    EXPECT_EQ(first.use_count(), held + 1);
}

TEST(RobovizTest, EveryDrawingCallIsAcceptedAndDoesNothing) {
    Roboviz &roboviz = *Roboviz::getInstance();
    const std::string empty;
    // Any argument is accepted, including null polygon vertices, a negative vertex count and empty
    // names; the calls only have to not throw.
    EXPECT_NO_THROW({
        roboviz.drawLine(0, 0, 0, 1, 1, 1, 2, 255, 0, 0, empty);
        roboviz.drawLine(empty, 0, 0, 0, 1, 1, 1, Roboviz::THICK, Roboviz::RED);
        roboviz.drawCircle(0, 0, 1, 2, 0, 0, 255, "animated1");
        roboviz.drawCircle("animated1", 0, 0, 1, Roboviz::THIN, Roboviz::BLUE);
        roboviz.drawSphere(0, 0, 0, 0.1f, 0, 0, 0, empty);
        roboviz.drawSphere(empty, 0, 0, 0, 0.1f, Roboviz::ORANGE);
        roboviz.drawPoint(0, 0, 0, 3, 0, 0, 0, empty);
        roboviz.drawPoint(empty, 0, 0, 0, 3, Roboviz::CYAN);
        roboviz.drawPolygon(nullptr, 4, 0, 0, 0, 1, empty);
        roboviz.drawPolygon(empty, nullptr, -1, Roboviz::WHITE, 0.5f);
        roboviz.drawAnnotation("0.3 0 0", 0, 0, 0, 0, 0, 0, "walkRequest1");
        roboviz.drawAnnotation("walkRequest1", "0.3 0 0", 0, 0, 0, Roboviz::GREEN);
        roboviz.swapBuffers(empty);
    });
}

TEST(RobovizTest, PredefinedValuesCallersUse) {
    EXPECT_EQ(Roboviz::WHITE, 1);
    EXPECT_EQ(Roboviz::RED, 2);
    EXPECT_EQ(Roboviz::BLUE, 4);
    EXPECT_EQ(Roboviz::ORANGE, 6);
    EXPECT_EQ(Roboviz::CYAN, 8);
    EXPECT_EQ(Roboviz::THIN, 1);
    EXPECT_EQ(Roboviz::THICK, 3);
    EXPECT_EQ(Roboviz::ROBOVIZ_PORT, "32769");
}

// The name is "animated" followed by the decimal number, so 11 gives "animated11".
TEST(DrawVisibleObjectsTest, AgentStringIsAnimatedAndTheNumber) {
    EXPECT_EQ(DrawVisibleObjects::getAgentString(11), "animated11");
    EXPECT_EQ(DrawVisibleObjects::getAgentString(0), "animated0");
    EXPECT_EQ(DrawVisibleObjects::getAgentString(7), "animated7");
}

} // namespace
