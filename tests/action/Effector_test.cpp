/*
 * Checks the exact command texts of the single effectors and of formatNumber, which they use for
 * their numbers. Numbers come out in general notation with six significant digits. Names and texts
 * are inserted unchanged, and the beam converts the pose's radians into degrees.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "action/BeamEffector.h"
#include "action/CreateEffector.h"
#include "action/HingeJointEffector.h"
#include "action/InitEffector.h"
#include "action/NumberFormat.h"
#include "action/SayEffector.h"
#include "action/SynchronizeEffector.h"

using namespace action;
using tesmera_lib::math::Pose2D;

// The cases match printf's %g: up to six significant digits, no trailing zeros, and exponent form
// from 1e+06 upward and below 1e-04, as 1234567 gives "1.23457e+06".
TEST(NumberFormatTest, GeneralNotationWithSixDigits) {
    struct Case {
        double value;
        const char *text;
    };
    const Case cases[] = {
        {0.123456789, "0.123457"}, {0.00001, "1e-05"}, {-0.5, "-0.5"},   {2.0, "2"},
        {0.0, "0"},                {0.0001, "0.0001"}, {123456.0, "123456"}, {1234567.0, "1.23457e+06"},
        {1.5e10, "1.5e+10"},       {-14.9, "-14.9"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.text, formatNumber(c.value)) << c.text;
    }
    // An int argument gives "-3" with no decimal point.
    EXPECT_EQ("-3", formatNumber(-3));
}

TEST(EffectorTest, CommandTexts) {
    EXPECT_EQ("(he1 0.123457)", HingeJointEffector("he1", 0.123456789).toString());
    EXPECT_EQ("(rle6 1e-05)", HingeJointEffector("rle6", 0.00001).toString());
    EXPECT_EQ("(say abc)", SayEffector("abc").toString());
    EXPECT_EQ("(scene rsg/agent/nao/nao_hetero.rsg 4)",
              CreateEffector("rsg/agent/nao/nao_hetero.rsg", 4).toString());
    EXPECT_EQ("(init (unum 7)(teamname Tesmera))", InitEffector(7, "Tesmera").toString());
    EXPECT_EQ("(syn)", SynchronizeEffector().toString());
}

// Nothing is checked or escaped: texts go in exactly as given.
TEST(EffectorTest, TextsAreInsertedVerbatim) {
    EXPECT_EQ("(say )", SayEffector("").toString());
    // The parentheses in the team name nest inside the init command without any escaping.
    EXPECT_EQ("(init (unum 1)(teamname my (team)))", InitEffector(1, "my (team)").toString());
}

// The pose keeps radians; the server takes the beam rotation in degrees.
TEST(BeamEffectorTest, RotationIsWrittenInDegrees) {
    const double pi = std::acos(-1.0);
    struct Case {
        Pose2D pose;
        const char *text;
    };
    const Case cases[] = {
        {Pose2D(pi / 2, -14.9, 0.0), "(beam -14.9 0 90)"},
        {Pose2D(0.0, -14.9, 0.0), "(beam -14.9 0 0)"},
        {Pose2D(pi, -0.5, 2.0), "(beam -0.5 2 180)"},
        {Pose2D(-pi / 4, -3.0, -1.25), "(beam -3 -1.25 -45)"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.text, BeamEffector(c.pose).toString());
    }
}
