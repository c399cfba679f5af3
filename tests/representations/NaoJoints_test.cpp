/*
 * Tests NaoJoints, a value type holding one angle per hinge joint as named fields, addressed by
 * HINGE_JOINTS index through getValue and setValue. The tests check that every index reaches its
 * own field, that indices outside the enum are ignored, the element-wise arithmetic and the norm,
 * the label, sensor and effector name tables, and both text forms. They also check the two static
 * helpers: the fixed direction signs and the left-right mirror of a posture. indexValues stores
 * each joint's own index as its value, so a wrong field shows up as a wrong number.
 */
#include "representations/NaoJoints.h"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>


using representations::NaoJoints;

namespace {

// Casts any int, including values outside the enum, so tests can reach the out-of-range paths.
NaoJoints::HINGE_JOINTS joint(int index) {
    return static_cast<NaoJoints::HINGE_JOINTS>(index);
}

std::vector<double> indexValues() {
    std::vector<double> values;
    for (int i = 0; i < NaoJoints::NUM_HINGE_JOINTS; ++i) {
        values.push_back(i);
    }
    return values;
}

// getline drops each newline, so a trailing newline yields no empty last entry;
// ToStringOfZeroVector checks the final newline separately for that reason.
std::vector<std::string> lines(const std::string &text) {
    std::vector<std::string> result;
    std::istringstream stream(text);
    std::string line;
    while (std::getline(stream, line)) {
        result.push_back(line);
    }
    return result;
}

} // namespace

TEST(NaoJointsTest, DefaultAndClearAreAllZero) {
    // Filling with nonzero index values first means clear must really overwrite them; index 0 is
    // zero either way.
    NaoJoints joints(indexValues());
    joints.clear();
    for (int i = 0; i < NaoJoints::NUM_HINGE_JOINTS; ++i) {
        EXPECT_EQ(0.0, joints.getValue(joint(i))) << i;
        EXPECT_EQ(0.0, NaoJoints().getValue(joint(i))) << i;
    }
}

// Storage order differs from index order, so every index must reach its own field.
TEST(NaoJointsTest, ListConstructorFollowsIndexOrder) {
    NaoJoints joints(indexValues());
    for (int i = 0; i < NaoJoints::NUM_HINGE_JOINTS; ++i) {
        EXPECT_EQ(i, joints.getValue(joint(i))) << NaoJoints::getLabel(joint(i));
    }
    // Reading the public fields directly, in index order, ties each enum value to its named
    // member, which getValue alone could not show if reading and writing shared the same mapping.
    const double fields[] = {
        joints.neckYaw,          joints.neckPitch,       joints.leftShoulderPitch, joints.leftShoulderYaw,
        joints.leftArmRoll,      joints.leftArmYaw,      joints.leftHipYawPitch,   joints.leftHipRoll,
        joints.leftHipPitch,     joints.leftKneePitch,   joints.leftFootPitch,     joints.leftFootRoll,
        joints.rightShoulderPitch, joints.rightShoulderYaw, joints.rightArmRoll,   joints.rightArmYaw,
        joints.rightHipYawPitch, joints.rightHipRoll,    joints.rightHipPitch,     joints.rightKneePitch,
        joints.rightFootPitch,   joints.rightFootRoll,
    };
    for (int i = 0; i < NaoJoints::NUM_HINGE_JOINTS; ++i) {
        EXPECT_EQ(i, fields[i]) << NaoJoints::getLabel(joint(i));
    }
}

TEST(NaoJointsTest, ListConstructorShortAndLongLists) {
    // A short list fills the first joints in index order and leaves the rest at zero; a 30-value
    // list fills all 22 joints and the extra values are dropped, so rightFootRoll, the last index,
    // still gets 7.0.
    NaoJoints shortList({1.5, 2.5});
    EXPECT_EQ(1.5, shortList.neckYaw);
    EXPECT_EQ(2.5, shortList.neckPitch);
    EXPECT_EQ(0.0, shortList.leftShoulderPitch);

    std::vector<double> longList(30, 7.0);
    NaoJoints fromLong(longList);
    EXPECT_EQ(7.0, fromLong.rightFootRoll);
}

TEST(NaoJointsTest, SetValueWritesTheIndexedFieldOnly) {
    for (int i = 0; i < NaoJoints::NUM_HINGE_JOINTS; ++i) {
        NaoJoints joints;
        joints.setValue(joint(i), 3.0);
        const auto map = joints.getAsMap();
        // getAsMap is keyed by joint index, so only the entry whose key is i holds 3.0 and every
        // other stays 0.
        for (const auto &entry : map) {
            EXPECT_EQ(entry.first == i ? 3.0 : 0.0, entry.second) << i << " " << entry.first;
        }
    }
}

TEST(NaoJointsTest, NoJointIndexIsIgnored) {
    // NUM_HINGE_JOINTS, -1 and 1000 all lie outside the enum: getValue gives 0, setValue leaves
    // the text form unchanged, and each name table gives an empty string.
    for (const int index : {static_cast<int>(NaoJoints::NUM_HINGE_JOINTS), -1, 1000}) {
        NaoJoints joints(indexValues());
        const NaoJoints before = joints;
        EXPECT_EQ(0.0, joints.getValue(joint(index))) << index;
        joints.setValue(joint(index), 1.0);
        EXPECT_EQ(before.toString(), joints.toString()) << index;
        EXPECT_EQ("", NaoJoints::getLabel(joint(index))) << index;
        EXPECT_EQ("", NaoJoints::getSensorName(joint(index))) << index;
        EXPECT_EQ("", NaoJoints::getEffectorName(joint(index))) << index;
    }
}

TEST(NaoJointsTest, ElementWiseArithmetic) {
    const NaoJoints a(indexValues());
    NaoJoints b;
    for (int i = 0; i < NaoJoints::NUM_HINGE_JOINTS; ++i) {
        b.setValue(joint(i), 2.0);
    }

    const NaoJoints sum = a + b;
    const NaoJoints difference = a - b;
    const NaoJoints scaled = a * 0.5;
    // operator* with another NaoJoints multiplies joint by joint rather than forming a dot
    // product; for joint 5 the product is 5 × 2.0 = 10.0.
    const NaoJoints product = a * b;
    NaoJoints inPlace = a;
    inPlace *= b;
    NaoJoints scaledInPlace = a;
    // scale changes the object in place, like *=, while the binary operators return new objects.
    scaledInPlace.scale(-1.0);

    for (int i = 0; i < NaoJoints::NUM_HINGE_JOINTS; ++i) {
        const auto j = joint(i);
        EXPECT_EQ(i + 2.0, sum.getValue(j));
        EXPECT_EQ(i - 2.0, difference.getValue(j));
        EXPECT_EQ(i * 0.5, scaled.getValue(j));
        EXPECT_EQ(i * 2.0, product.getValue(j));
        EXPECT_EQ(i * 2.0, inPlace.getValue(j));
        EXPECT_EQ(-i, scaledInPlace.getValue(j));
        EXPECT_EQ(i, a.getValue(j)); // operands untouched
    }
}

TEST(NaoJointsTest, LInfiniteNormLeavesOutTheNeck) {
    NaoJoints joints;
    joints.neckYaw = 5.0;
    joints.neckPitch = -6.0;
    // lInfiniteNorm is the largest absolute value over the body joints: the neck's 5 and -6 are
    // ignored, giving 0, and after leftFootRoll = -3 it is 3.
    EXPECT_EQ(0.0, joints.lInfiniteNorm());
    joints.leftFootRoll = -3.0;
    EXPECT_EQ(3.0, joints.lInfiniteNorm());
    // Both ends of the body range count.
    joints.leftShoulderPitch = 4.0;
    EXPECT_EQ(4.0, joints.lInfiniteNorm());
    joints.rightFootRoll = -4.5;
    EXPECT_EQ(4.5, joints.lInfiniteNorm());
}

TEST(NaoJointsTest, NameTables) {
    struct Row {
        NaoJoints::HINGE_JOINTS joint;
        const char *label;
        const char *sensor;
        const char *effector;
    };
    const Row rows[] = {
        {NaoJoints::NECK_YAW, "neckYaw", "hj1", "he1"},
        {NaoJoints::NECK_PITCH, "neckPitch", "hj2", "he2"},
        {NaoJoints::LEFT_ARM_YAW, "leftArmYaw", "laj4", "lae4"},
        {NaoJoints::LEFT_HIP_YAWPITCH, "leftHipYawPitch", "llj1", "lle1"},
        {NaoJoints::LEFT_FOOT_ROLL, "leftFootRoll", "llj6", "lle6"},
        {NaoJoints::RIGHT_SHOULDER_PITCH, "rightShoulderPitch", "raj1", "rae1"},
        {NaoJoints::RIGHT_HIP_YAWPITCH, "rightHipYawPitch", "rlj1", "rle1"},
        {NaoJoints::RIGHT_FOOT_ROLL, "rightFootRoll", "rlj6", "rle6"},
    };
    for (const auto &row : rows) {
        EXPECT_EQ(row.label, NaoJoints::getLabel(row.joint));
        EXPECT_EQ(row.sensor, NaoJoints::getSensorName(row.joint));
        EXPECT_EQ(row.effector, NaoJoints::getEffectorName(row.joint));
    }
}

TEST(NaoJointsTest, ToStringOfZeroVector) {
    const auto text = NaoJoints().toString();
    ASSERT_EQ('\n', text.back());
    const auto all = lines(text);
    // toString writes one name:value line per joint, 22 of them in index order, each ending in a
    // newline.
    ASSERT_EQ(22u, all.size());
    EXPECT_EQ("neckYaw:0", all[0]);
    EXPECT_EQ("rightShoulderPitch:0", all[12]);
    EXPECT_EQ("rightShoulderYaw: 0", all[13]);
    EXPECT_EQ("rightArmRoll:0", all[14]);
    EXPECT_EQ("rightFootRoll:0", all[21]);
}

TEST(NaoJointsTest, ToStringWritesSeventeenDigits) {
    NaoJoints joints;
    joints.neckYaw = 0.1;
    joints.rightShoulderYaw = -2.5;
    const auto all = lines(joints.toString());
    // Values are written with 17 significant digits so a double reads back exactly; 0.1 therefore
    // shows its binary error, while -2.5 is exact and prints short.
    EXPECT_EQ("neckYaw:0.10000000000000001", all[0]);
    EXPECT_EQ("rightShoulderYaw: -2.5", all[13]);
}

TEST(NaoJointsTest, ToSimpleStringInIndexOrder) {
    NaoJoints joints;
    joints.neckYaw = 0.123456789;
    joints.neckPitch = -0.5;
    joints.rightFootRoll = 1e-5;
    // toSimpleString uses the stream's default six significant digits, so 0.123456789 becomes
    // 0.123457 and 1e-5 becomes 1e-05. It puts a blank after every value, including the last, and
    // indices 2 to 20 give the 19 zeros.
    std::string expected = "0.123457 -0.5 ";
    for (int i = 2; i < 21; ++i) {
        expected += "0 ";
    }
    expected += "1e-05 ";
    EXPECT_EQ(expected, joints.toSimpleString());
}

TEST(NaoJointsTest, DirectionsFixingNeverMovesTheHead) {
    // This is a reference to one shared constant; its neck entries are 0 and every body joint is
    // +1 or -1, the sign the loop below checks.
    const NaoJoints &directions = NaoJoints::getNaoDirectionsFixing();
    EXPECT_EQ(0.0, directions.neckYaw);
    EXPECT_EQ(0.0, directions.neckPitch);
    EXPECT_EQ(-1.0, directions.leftShoulderPitch);
    EXPECT_EQ(-1.0, directions.leftHipYawPitch);
    EXPECT_EQ(1.0, directions.rightHipYawPitch);
    EXPECT_EQ(-1.0, directions.rightKneePitch);
    EXPECT_EQ(1.0, directions.rightFootRoll);
    for (int i = 2; i < NaoJoints::NUM_HINGE_JOINTS; ++i) {
        EXPECT_EQ(1.0, std::abs(directions.getValue(joint(i)))) << i;
    }
}

// Each joint of the mirror image: which joint of the posture it takes and
// with which sign. Pitches keep their angle; rolls and yaws change sign,
// because the two sides turn about mirrored axes (the server's left kick
// played mirrored sends the ball as far, to the mirrored side, only so).
TEST(NaoJointsTest, MirroringSwapsSidesKeepingPitchesAndNegatingRollsAndYaws) {
    struct Row {
        NaoJoints::HINGE_JOINTS joint;
        NaoJoints::HINGE_JOINTS source;
        double sign;
    };
    const Row rows[] = {
        {NaoJoints::LEFT_SHOULDER_PITCH, NaoJoints::RIGHT_SHOULDER_PITCH, 1},
        {NaoJoints::LEFT_SHOULDER_YAW, NaoJoints::RIGHT_SHOULDER_YAW, -1},
        {NaoJoints::LEFT_ARM_ROLL, NaoJoints::RIGHT_ARM_ROLL, -1},
        {NaoJoints::LEFT_ARM_YAW, NaoJoints::RIGHT_ARM_YAW, -1},
        {NaoJoints::LEFT_HIP_YAWPITCH, NaoJoints::RIGHT_HIP_YAWPITCH, -1},
        {NaoJoints::LEFT_HIP_ROLL, NaoJoints::RIGHT_HIP_ROLL, -1},
        {NaoJoints::LEFT_HIP_PITCH, NaoJoints::RIGHT_HIP_PITCH, 1},
        {NaoJoints::LEFT_KNEE_PITCH, NaoJoints::RIGHT_KNEE_PITCH, 1},
        {NaoJoints::LEFT_FOOT_PITCH, NaoJoints::RIGHT_FOOT_PITCH, 1},
        {NaoJoints::LEFT_FOOT_ROLL, NaoJoints::RIGHT_FOOT_ROLL, -1},
        {NaoJoints::RIGHT_SHOULDER_PITCH, NaoJoints::LEFT_SHOULDER_PITCH, 1},
        {NaoJoints::RIGHT_SHOULDER_YAW, NaoJoints::LEFT_SHOULDER_YAW, -1},
        {NaoJoints::RIGHT_ARM_ROLL, NaoJoints::LEFT_ARM_ROLL, -1},
        {NaoJoints::RIGHT_ARM_YAW, NaoJoints::LEFT_ARM_YAW, -1},
        {NaoJoints::RIGHT_HIP_YAWPITCH, NaoJoints::LEFT_HIP_YAWPITCH, -1},
        {NaoJoints::RIGHT_HIP_ROLL, NaoJoints::LEFT_HIP_ROLL, -1},
        {NaoJoints::RIGHT_HIP_PITCH, NaoJoints::LEFT_HIP_PITCH, 1},
        {NaoJoints::RIGHT_KNEE_PITCH, NaoJoints::LEFT_KNEE_PITCH, 1},
        {NaoJoints::RIGHT_FOOT_PITCH, NaoJoints::LEFT_FOOT_PITCH, 1},
        {NaoJoints::RIGHT_FOOT_ROLL, NaoJoints::LEFT_FOOT_ROLL, -1},
    };
    NaoJoints posture;
    for (int i = 0; i < NaoJoints::NUM_HINGE_JOINTS; ++i) {
        // Values i+1 make every joint distinct and nonzero, so a wrong source joint or a lost sign
        // changes the number.
        posture.setValue(joint(i), i + 1.0);
    }
    const NaoJoints mirrored = NaoJoints::getSimetricPositions(posture);
    for (const Row &row : rows) {
        EXPECT_EQ(row.sign * posture.getValue(row.source), mirrored.getValue(row.joint))
            << NaoJoints::getLabel(row.joint);
    }
    // Motions never drive the neck.
    EXPECT_EQ(0.0, mirrored.neckYaw);
    EXPECT_EQ(0.0, mirrored.neckPitch);

    // The same rule both ways: mirroring twice gives the body back.
    const NaoJoints twice = NaoJoints::getSimetricPositions(mirrored);
    // The loop starts at 2 because mirroring zeroes the neck, so the posture's neck values cannot
    // come back.
    for (int i = 2; i < NaoJoints::NUM_HINGE_JOINTS; ++i) {
        EXPECT_EQ(posture.getValue(joint(i)), twice.getValue(joint(i))) << NaoJoints::getLabel(joint(i));
    }
}

namespace {

} // namespace
