/*
 * Checks keyframe pages. A page first blends from the measured posture to its first step over that
 * step's duration (the approach). It then plays the remaining steps on a clock started when the
 * approach ended, scaled by the speed rate, and holds the last posture once finished. Linear and
 * spline pages are compared with each other and with mirrored play, and a complex page plays
 * several pages in order with a mirror and rate per entry. Pages are built with addStep,
 * setSpeedRate and then init, driven by getDesiredJoints at rising times, and started over by
 * reset.
 */
#include <memory>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "control/keyframe/ComplexKeyframePage.h"
#include "control/keyframe/LinearKeyframePage.h"
#include "control/keyframe/SplineKeyframePage.h"
#include "representations/NaoJoints.h"
#include "tesmera_lib/math/LinearInterpolator.h"

using control::keyframe::ComplexKeyframePage;
using control::keyframe::KeyframePage;
using control::keyframe::KeyframeStep;
using control::keyframe::LinearKeyframePage;
using control::keyframe::SplineKeyframePage;
using representations::NaoJoints;

namespace {

const int JOINTS = NaoJoints::NUM_HINGE_JOINTS;

NaoJoints::HINGE_JOINTS joint(int index) {
    return static_cast<NaoJoints::HINGE_JOINTS>(index);
}

// A posture whose joints all differ, and differ between left and right, so
// that mixing up joints or mirroring shows.
NaoJoints posture(double base) {
    std::vector<double> values(JOINTS);
    for (int k = 0; k < JOINTS; ++k) {
        // Offsets depend only on k, so posture(a) and posture(b) differ by a-b on every joint. A
        // linear blend of two postures is therefore again a posture: halfway from posture(1.0) to
        // posture(2.0) is posture(1.5). Joint 1 is base+0.01 and joint 3 is base-0.03.
        values[k] = base + 0.01 * k * (k % 3 == 0 ? -1.0 : 1.0);
    }
    return NaoJoints(values);
}

// Reads the joints back in index order, the order KeyframeStep takes its angle list in.
std::vector<double> values(const NaoJoints& joints) {
    std::vector<double> result(JOINTS);
    for (int k = 0; k < JOINTS; ++k) {
        result[k] = joints.getValue(joint(k));
    }
    return result;
}

// The duration is the time to reach this step from the previous one; for the first step it is the
// approach from the measured posture.
std::shared_ptr<KeyframeStep> step(const NaoJoints& joints, double duration) {
    return std::make_shared<KeyframeStep>(values(joints), duration);
}

// A tolerance of 0 is passed where a value must come through with no rounding at all.
void expectJointsNear(const NaoJoints& expected, const NaoJoints& actual, double tolerance = 1e-12) {
    for (int k = 0; k < JOINTS; ++k) {
        EXPECT_NEAR(expected.getValue(joint(k)), actual.getValue(joint(k)), tolerance)
            << NaoJoints::getLabel(joint(k));
    }
}

// init runs last, after all steps and the rate are set, and throws std::invalid_argument for a
// page that cannot be played.
template <typename Page>
std::shared_ptr<Page> makePage(const std::vector<std::pair<double, double>>& postureAndDuration,
                               double speedRate = 1.0) {
    auto page = std::make_shared<Page>("page");
    for (const auto& entry : postureAndDuration) {
        page->addStep(step(posture(entry.first), entry.second));
    }
    page->setSpeedRate(speedRate);
    page->init();
    return page;
}

} // namespace

TEST(KeyframeStepTest, TakesTheAnglesInJointIndexOrder) {
    KeyframeStep fromList(values(posture(0.3)), 0.7);
    expectJointsNear(posture(0.3), fromList.getJoints(), 0.0);
    EXPECT_EQ(0.7, fromList.getDuration());
    // A default step has the default NaoJoints posture and zero duration.
    KeyframeStep empty;
    expectJointsNear(NaoJoints(), empty.getJoints(), 0.0);
    EXPECT_EQ(0.0, empty.getDuration());
}

TEST(JointInterpolationTest, LinearInterpolatorBlendsJointVectorsJointByJoint) {
    // At 0.25 each base goes 1 + (-1 - 1) × 0.25 = 0.5. At 2.0 it goes past the end to 1 - 2 × 2 =
    // -3 rather than stopping.
    tesmera_lib::math::LinearInterpolator<NaoJoints> blend(posture(1.0), posture(-1.0));
    expectJointsNear(posture(0.5), blend.interpolate(0.25));
    expectJointsNear(posture(-3.0), blend.interpolate(2.0));
}

TEST(KeyframePageTest, StepTimesLeaveOutTheApproach) {
    auto page = makePage<LinearKeyframePage>({{0.0, 0.5}, {1.0, 1.0}, {2.0, 2.0}});
    // Durations are 0.5, 1 and 2. The 0.5 is the approach and is not counted, so the steps sit at
    // 0, 1 and 1 + 2 = 3, and the movement lasts 3.
    EXPECT_EQ((std::vector<double>{0.0, 1.0, 3.0}), page->getStepTimes());
    EXPECT_EQ(3.0, page->getMovementTime());
}

TEST(KeyframePageTest, ApproachBlendsFromTheMeasuredPostureThenEntersTheSteps) {
    auto page = makePage<LinearKeyframePage>({{1.0, 1.0}, {2.0, 1.0}});
    const NaoJoints measured = posture(-0.5);

    // The first call starts the approach clock at 10.0 and returns the measured posture.
    expectJointsNear(measured, page->getDesiredJoints(measured, 10.0, false));
    EXPECT_FALSE(page->isInSteps());
    // 0.25 s into a 1 s approach is a quarter of the way from measured to the first step.
    expectJointsNear(measured + (posture(1.0) - measured) * 0.25, page->getDesiredJoints(measured, 10.25, false));
    EXPECT_FALSE(page->isInSteps());
    expectJointsNear(posture(1.0), page->getDesiredJoints(measured, 11.0, false));
    EXPECT_TRUE(page->isInSteps());
    // The step phase counts from the moment it was entered.
    expectJointsNear(posture(1.5), page->getDesiredJoints(measured, 11.5, false));
    EXPECT_FALSE(page->hasFinished());
    expectJointsNear(posture(2.0), page->getDesiredJoints(measured, 12.0, false));
    EXPECT_TRUE(page->hasFinished());
    // Long after the end, the last posture is held.
    expectJointsNear(posture(2.0), page->getDesiredJoints(measured, 15.0, false));
}

TEST(KeyframePageTest, FirstStepWithoutDurationIsReachedInTheFirstCall) {
    auto page = makePage<LinearKeyframePage>({{1.0, 0.0}, {2.0, 1.0}});
    // A zero approach duration returns the first step exactly, even though the measured posture is
    // far away.
    expectJointsNear(posture(1.0), page->getDesiredJoints(posture(-3.0), 4.0, false), 0.0);
    EXPECT_TRUE(page->isInSteps());
    expectJointsNear(posture(1.5), page->getDesiredJoints(posture(-3.0), 4.5, false));
}

TEST(KeyframePageTest, SpeedRateTwoReachesEachStepInHalfTheTime) {
    // Rate 2 halves every duration: the approach takes 0.5 s, then two steps of 0.5 s each.
    auto page = makePage<LinearKeyframePage>({{0.0, 1.0}, {1.0, 1.0}, {3.0, 1.0}}, 2.0);
    page->getDesiredJoints(NaoJoints(), 0.0, false);
    page->getDesiredJoints(NaoJoints(), 0.5, false);
    ASSERT_TRUE(page->isInSteps());
    // 0.25 s into the first 0.5 s step is halfway from posture(0.0) to posture(1.0).
    expectJointsNear(posture(0.5), page->getDesiredJoints(NaoJoints(), 0.75, false));
    expectJointsNear(posture(1.0), page->getDesiredJoints(NaoJoints(), 1.0, false));
    EXPECT_EQ(1, page->getCurrentStep());
    // Halfway from posture(1.0) to posture(3.0).
    expectJointsNear(posture(2.0), page->getDesiredJoints(NaoJoints(), 1.25, false));
    EXPECT_FALSE(page->hasFinished());
    expectJointsNear(posture(3.0), page->getDesiredJoints(NaoJoints(), 1.5, false));
    EXPECT_TRUE(page->hasFinished());
}

TEST(KeyframePageTest, SpeedRateZeroNeverLeavesTheApproach) {
    auto page = makePage<LinearKeyframePage>({{1.0, 0.5}, {2.0, 1.0}}, 0.0);
    for (double time : {0.0, 1.0, 100.0}) {
        page->getDesiredJoints(NaoJoints(), time, false);
        EXPECT_FALSE(page->isInSteps());
    }
}

TEST(KeyframePageTest, SingleStepPageFinishesWhenTheStepPhaseStarts) {
    auto page = makePage<LinearKeyframePage>({{1.0, 0.5}});
    // The only step is the approach target, so no step time follows it and the movement time is 0.
    EXPECT_EQ(0.0, page->getMovementTime());
    page->getDesiredJoints(NaoJoints(), 0.0, false);
    EXPECT_FALSE(page->isInSteps());
    expectJointsNear(posture(1.0), page->getDesiredJoints(NaoJoints(), 0.5, false));
    EXPECT_TRUE(page->hasFinished());
    expectJointsNear(posture(1.0), page->getDesiredJoints(NaoJoints(), 0.52, false));
    expectJointsNear(posture(1.0), page->getDesiredJoints(NaoJoints(), 3.0, false));
}

TEST(KeyframePageTest, ResetStartsTheApproachAgain) {
    auto page = makePage<LinearKeyframePage>({{1.0, 1.0}, {2.0, 1.0}});
    for (double time : {0.0, 1.0, 2.0}) {
        page->getDesiredJoints(NaoJoints(), time, false);
    }
    ASSERT_TRUE(page->hasFinished());
    page->reset();
    EXPECT_FALSE(page->hasFinished());
    EXPECT_FALSE(page->isInSteps());
    EXPECT_EQ(0, page->getCurrentStep());
    // The approach is timed from the first call after the reset.
    expectJointsNear(posture(0.2), page->getDesiredJoints(posture(0.2), 50.0, false));
    // Halfway through the 1 s approach from posture(0.2) to posture(1.0): 0.2 + 0.8 × 0.5 = 0.6.
    expectJointsNear(posture(0.6), page->getDesiredJoints(posture(0.2), 50.5, false));
}

template <typename Page>
class MirroredPlayTest : public ::testing::Test {};

using PageKinds = ::testing::Types<LinearKeyframePage, SplineKeyframePage>;
TYPED_TEST_SUITE(MirroredPlayTest, PageKinds);

// Both page kinds are run with the same steps. The comparison is exact, so inverted play must
// equal getSimetricPositions of plain play with no rounding difference.
TYPED_TEST(MirroredPlayTest, IsTheMirrorOfThePlainPlay) {
    auto plain = makePage<TypeParam>({{0.1, 0.0}, {0.7, 0.4}, {-0.3, 0.6}, {0.2, 0.5}});
    auto mirrored = makePage<TypeParam>({{0.1, 0.0}, {0.7, 0.4}, {-0.3, 0.6}, {0.2, 0.5}});
    // The steps last 0 + 0.4 + 0.6 + 0.5 = 1.5 s, so running to 2.0 covers the whole play and the
    // hold after it.
    for (double time = 0.0; time < 2.0; time += 0.05) {
        NaoJoints expected = NaoJoints::getSimetricPositions(plain->getDesiredJoints(posture(0.0), time, false));
        NaoJoints actual = mirrored->getDesiredJoints(posture(0.0), time, true);
        for (int k = 0; k < JOINTS; ++k) {
            ASSERT_EQ(expected.getValue(joint(k)), actual.getValue(joint(k)))
                << NaoJoints::getLabel(joint(k)) << " at " << time;
        }
    }
    EXPECT_TRUE(mirrored->hasFinished());
}

TEST(SplineKeyframePageTest, PassesThroughEveryStepSmoothly) {
    // With a zero approach the steps sit at 0, 1, 2 and 4 s. The linear page with the same steps
    // is the reference for the bend.
    auto spline = makePage<SplineKeyframePage>({{0.0, 0.0}, {1.0, 1.0}, {0.0, 1.0}, {0.5, 2.0}});
    auto linear = makePage<LinearKeyframePage>({{0.0, 0.0}, {1.0, 1.0}, {0.0, 1.0}, {0.5, 2.0}});
    spline->getDesiredJoints(NaoJoints(), 0.0, false);
    linear->getDesiredJoints(NaoJoints(), 0.0, false);
    expectJointsNear(posture(1.0), spline->getDesiredJoints(NaoJoints(), 1.0, false), 1e-12);
    // Between the steps the curve bends where the straight line does not.
    NaoJoints between = spline->getDesiredJoints(NaoJoints(), 1.5, false);
    NaoJoints straight = linear->getDesiredJoints(NaoJoints(), 1.5, false);
    // Between posture(1.0) at 1 s and posture(0.0) at 2 s the line gives 0.5; the spline passes
    // above it by more than 0.05 on the left knee.
    EXPECT_GT(between.getValue(NaoJoints::LEFT_KNEE_PITCH), straight.getValue(NaoJoints::LEFT_KNEE_PITCH) + 0.05);
    expectJointsNear(posture(0.0), spline->getDesiredJoints(NaoJoints(), 2.0, false), 1e-12);
    // The last step, at 0 + 1 + 1 + 2 = 4 s, is hit exactly.
    expectJointsNear(posture(0.5), spline->getDesiredJoints(NaoJoints(), 4.0, false), 0.0);
}

TEST(KeyframePageTest, InitRefusesPagesThatCannotBePlayed) {
    // Refused: a page with no steps, a negative duration, and a spline page with only two steps.
    EXPECT_THROW(makePage<LinearKeyframePage>({}), std::invalid_argument);
    EXPECT_THROW(makePage<LinearKeyframePage>({{0.0, 0.0}, {1.0, -0.5}}), std::invalid_argument);
    EXPECT_THROW(makePage<SplineKeyframePage>({{0.0, 0.0}, {1.0, 1.0}}), std::invalid_argument);
    // A zero duration after the first step would put two spline points at one time.
    EXPECT_THROW(makePage<SplineKeyframePage>({{0.0, 1.0}, {1.0, 1.0}, {2.0, 0.0}}), std::invalid_argument);
    // The approach may take no time.
    EXPECT_NO_THROW(makePage<SplineKeyframePage>({{0.0, 0.0}, {1.0, 1.0}, {2.0, 1.0}}));
}

// The complex page has two linear pages: the first plain at entry rate 1, the second mirrored at
// entry rate 2 on top of its own rate 0.5.
class ComplexKeyframePageTest : public ::testing::Test {
protected:
    // Two linear pages of one second each, reached at once (no approach).
    std::shared_ptr<LinearKeyframePage> first = makePage<LinearKeyframePage>({{0.0, 0.0}, {1.0, 1.0}});
    std::shared_ptr<LinearKeyframePage> second = makePage<LinearKeyframePage>({{2.0, 0.0}, {3.0, 1.0}}, 0.5);
    ComplexKeyframePage page{"complex"};

    void SetUp() override {
        page.addPage(first, false, 1.0);
        page.addPage(second, true, 2.0);
        page.setSpeedRate(1.0);
        // init comes after both entries and the rate are set, as for simple pages.
        page.init();
    }

    // Not symmetric, so that a mirrored answer would show.
    const NaoJoints measured = posture(-1.0);

    NaoJoints play(double time, bool inverted) { return page.getDesiredJoints(measured, time, inverted); }
};

TEST_F(ComplexKeyframePageTest, MovementTimeAddsTheSubPagesAtTheirOwnRates) {
    // The first page takes 1 s and the second 1 s at its own rate 0.5, so 2 s; the entry rates 1
    // and 2 do not enter this total.
    EXPECT_DOUBLE_EQ(1.0 + 1.0 / 0.5, page.getMovementTime());
}

TEST_F(ComplexKeyframePageTest, PlaysTheSubPagesInOrderWithTheirEntryMirrorAndRate) {
    for (bool inverted : {false, true}) {
        SCOPED_TRACE(inverted ? "played inverted" : "played plain");
        auto mirrorIf = [](bool mirror, const NaoJoints& joints) {
            return mirror ? NaoJoints::getSimetricPositions(joints) : joints;
        };
        // Times are binary fractions so that no rounding moves a step boundary.
        const double t0 = inverted ? 64.0 : 0.0;
        // The first call starts the page and holds the measured posture, as it is,
        // whichever way the page plays.
        expectJointsNear(measured, play(t0, inverted), 0.0);
        // The first sub-page starts on this call with no approach, so its first step is returned
        // at once.
        expectJointsNear(mirrorIf(inverted, posture(0.0)), play(t0 + 0.25, inverted));
        expectJointsNear(mirrorIf(inverted, posture(0.5)), play(t0 + 0.75, inverted));
        // The first sub-page reaches its end here, yet the complex page still reports page 0; the
        // switch shows on the next call.
        expectJointsNear(mirrorIf(inverted, posture(1.0)), play(t0 + 1.25, inverted));
        EXPECT_EQ(0, page.getCurrentPage());
        // The second entry is mirrored and runs at 2 x 0.5 = 1.
        expectJointsNear(mirrorIf(!inverted, posture(2.0)), play(t0 + 1.5, inverted));
        EXPECT_EQ(1, page.getCurrentPage());
        // The second sub-page started at t0 + 1.5, so 0.5 s later at rate 1 it is halfway from
        // posture(2.0) to posture(3.0).
        expectJointsNear(mirrorIf(!inverted, posture(2.5)), play(t0 + 2.0, inverted));
        expectJointsNear(mirrorIf(!inverted, posture(3.0)), play(t0 + 2.5, inverted));
        EXPECT_FALSE(page.hasFinished());
        // Finished: the last posture is held for two calls, then it starts over.
        expectJointsNear(mirrorIf(!inverted, posture(3.0)), play(t0 + 2.75, inverted));
        EXPECT_TRUE(page.hasFinished());
        expectJointsNear(mirrorIf(!inverted, posture(3.0)), play(t0 + 3.0, inverted));
        EXPECT_TRUE(page.hasFinished());
        // The call after the two held ones starts the page over and returns the measured posture
        // again.
        expectJointsNear(measured, play(t0 + 3.25, inverted), 0.0);
        EXPECT_FALSE(page.hasFinished());
        // Resetting between the plain and inverted rounds lets the second round start from the
        // beginning.
        page.reset();
    }
}

TEST_F(ComplexKeyframePageTest, ItsSpeedRateScalesTheSubPagesClock) {
    page.setSpeedRate(2.0);
    play(0.0, false);
    play(0.25, false);
    // Rate 2 doubles the sub-page clock: the first sub-page starts at 0.25, and 0.25 s later it is
    // 0.5 s in, halfway to posture(1.0).
    expectJointsNear(posture(0.5), play(0.5, false));
}

TEST_F(ComplexKeyframePageTest, ResetRewindsEverySubPage) {
    for (double time : {0.0, 0.25, 1.25, 1.5}) {
        play(time, false);
    }
    // The played times reach the second sub-page, so the reset has something to rewind.
    ASSERT_EQ(1, page.getCurrentPage());
    page.reset();
    EXPECT_EQ(0, page.getCurrentPage());
    EXPECT_FALSE(page.isInSteps());
    // The sub-pages themselves are rewound as well, not just the complex page's index.
    EXPECT_FALSE(first->hasFinished());
    EXPECT_FALSE(second->isInSteps());
}
