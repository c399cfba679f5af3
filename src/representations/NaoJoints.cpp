/*
 * Stores one value per hinge joint and gives index-based access through MEMBERS, a table of member
 * pointers in HINGE_JOINTS order. Every loop over joints, the arithmetic and the text forms walk
 * that table, so the enum, MEMBERS and NAMES have to change together. The arithmetic operators
 * work joint by joint. getNaoDirectionsFixing and getSimetricPositions build fixed or mirrored
 * postures. The name getters read NAMES and return a shared empty string for indices outside the
 * table.
 */
#include "representations/NaoJoints.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace representations {

// Index order, not storage order.
double NaoJoints::*const NaoJoints::MEMBERS[NUM_HINGE_JOINTS] = {
    &NaoJoints::neckYaw,          &NaoJoints::neckPitch,
    &NaoJoints::leftShoulderPitch, &NaoJoints::leftShoulderYaw,
    &NaoJoints::leftArmRoll,      &NaoJoints::leftArmYaw,
    &NaoJoints::leftHipYawPitch,  &NaoJoints::leftHipRoll,
    &NaoJoints::leftHipPitch,     &NaoJoints::leftKneePitch,
    &NaoJoints::leftFootPitch,    &NaoJoints::leftFootRoll,
    &NaoJoints::rightShoulderPitch, &NaoJoints::rightShoulderYaw,
    &NaoJoints::rightArmRoll,     &NaoJoints::rightArmYaw,
    &NaoJoints::rightHipYawPitch, &NaoJoints::rightHipRoll,
    &NaoJoints::rightHipPitch,    &NaoJoints::rightKneePitch,
    &NaoJoints::rightFootPitch,   &NaoJoints::rightFootRoll,
};

namespace {

// The label for text output, then the server's sensor and effector names of one joint.
struct JointNames {
    std::string label;
    std::string sensor;
    std::string effector;
};

// Row i belongs to joint index i, the same order as MEMBERS.
const JointNames NAMES[NaoJoints::NUM_HINGE_JOINTS] = {
    {"neckYaw", "hj1", "he1"},
    {"neckPitch", "hj2", "he2"},
    {"leftShoulderPitch", "laj1", "lae1"},
    {"leftShoulderYaw", "laj2", "lae2"},
    {"leftArmRoll", "laj3", "lae3"},
    {"leftArmYaw", "laj4", "lae4"},
    {"leftHipYawPitch", "llj1", "lle1"},
    {"leftHipRoll", "llj2", "lle2"},
    {"leftHipPitch", "llj3", "lle3"},
    {"leftKneePitch", "llj4", "lle4"},
    {"leftFootPitch", "llj5", "lle5"},
    {"leftFootRoll", "llj6", "lle6"},
    {"rightShoulderPitch", "raj1", "rae1"},
    {"rightShoulderYaw", "raj2", "rae2"},
    {"rightArmRoll", "raj3", "rae3"},
    {"rightArmYaw", "raj4", "rae4"},
    {"rightHipYawPitch", "rlj1", "rle1"},
    {"rightHipRoll", "rlj2", "rle2"},
    {"rightHipPitch", "rlj3", "rle3"},
    {"rightKneePitch", "rlj4", "rle4"},
    {"rightFootPitch", "rlj5", "rle5"},
    {"rightFootRoll", "rlj6", "rle6"},
};

// Returned by reference for an invalid joint, so it needs static storage; a temporary would leave
// the caller a dangling reference.
const std::string NO_NAME;

// Turns a loop index into the map's key type.
NaoJoints::HINGE_JOINTS jointAt(int index) {
    return static_cast<NaoJoints::HINGE_JOINTS>(index);
}

} // namespace

NaoJoints::NaoJoints(const std::vector<double> &values) {
    // Example: three values set neckYaw, neckPitch and leftShoulderPitch; twenty-five values set
    // all 22 joints and drop the last three.
    const std::size_t count = std::min<std::size_t>(values.size(), NUM_HINGE_JOINTS);
    for (std::size_t i = 0; i < count; ++i) {
        this->*MEMBERS[i] = values[i];
    }
}

// Assigning a default-constructed object resets all 22 joints to 0.
void NaoJoints::clear() {
    *this = NaoJoints();
}

bool NaoJoints::isJoint(HINGE_JOINTS joint) {
    // Any value outside 0 ... 21, including NUM_HINGE_JOINTS, is no joint.
    return joint >= 0 && joint < NUM_HINGE_JOINTS;
}

double NaoJoints::getValue(HINGE_JOINTS joint) const {
    // An invalid joint reads as 0.0 and setValue ignores it, so neither touches memory outside the
    // table.
    return isJoint(joint) ? this->*MEMBERS[joint] : 0.0;
}

void NaoJoints::setValue(HINGE_JOINTS joint, double value) {
    if (isJoint(joint)) {
        this->*MEMBERS[joint] = value;
    }
}

NaoJoints NaoJoints::operator+(const NaoJoints &other) const {
    // Both operands are walked through MEMBERS, so every joint is combined with the same joint of
    // other.
    NaoJoints result;
    for (auto member : MEMBERS) {
        result.*member = this->*member + other.*member;
    }
    return result;
}

NaoJoints NaoJoints::operator-(const NaoJoints &other) const {
    NaoJoints result;
    for (auto member : MEMBERS) {
        result.*member = this->*member - other.*member;
    }
    return result;
}

NaoJoints NaoJoints::operator*(double factor) const {
    NaoJoints result(*this);
    result.scale(factor);
    return result;
}

// Joint-by-joint product. For example, a posture times getNaoDirectionsFixing() zeroes the neck
// and flips the sign of every joint whose factor is -1.
NaoJoints NaoJoints::operator*(const NaoJoints &other) const {
    NaoJoints result(*this);
    result *= other;
    return result;
}

NaoJoints &NaoJoints::operator*=(const NaoJoints &other) {
    for (auto member : MEMBERS) {
        this->*member *= other.*member;
    }
    return *this;
}

void NaoJoints::scale(double factor) {
    for (auto member : MEMBERS) {
        this->*member *= factor;
    }
}

double NaoJoints::lInfiniteNorm() const {
    // The head does not count when judging how far the body has to move.
    double norm = 0.0;
    // Starts at index 2 and runs through 21, covering the 20 body joints. For example, neckYaw 2.0
    // and leftKneePitch -1.2 give 1.2.
    for (int i = LEFT_SHOULDER_PITCH; i < NUM_HINGE_JOINTS; ++i) {
        norm = std::max(norm, std::fabs(this->*MEMBERS[i]));
    }
    return norm;
}

std::map<NaoJoints::HINGE_JOINTS, double> NaoJoints::getAsMap() const {
    std::map<HINGE_JOINTS, double> values;
    for (int i = 0; i < NUM_HINGE_JOINTS; ++i) {
        values[jointAt(i)] = this->*MEMBERS[i];
    }
    return values;
}

std::string NaoJoints::toString() const {
    std::string text;
    char number[32];
    for (int i = 0; i < NUM_HINGE_JOINTS; ++i) {
        // %.17g prints enough significant digits to read each double back unchanged.
        std::snprintf(number, sizeof(number), "%.17g", this->*MEMBERS[i]);
        text += NAMES[i].label;
        // This label has always carried a blank; readers of the dumps rely on it.
        text += (i == RIGHT_SHOULDER_YAW) ? ": " : ":";
        text += number;
        text += '\n';
    }
    return text;
}

std::string NaoJoints::toSimpleString() const {
    std::ostringstream text;
    for (auto member : MEMBERS) {
        // Index order, each value followed by one blank, including the last; the stream's default
        // precision of six significant digits applies.
        text << this->*member << ' ';
    }
    return text.str();
}

const NaoJoints &NaoJoints::getNaoDirectionsFixing() {
    // Built once by the lambda on the first call and shared by every caller afterwards.
    static const NaoJoints directions = [] {
        NaoJoints d;
        d.neckYaw = 0.0;
        d.neckPitch = 0.0;
        d.leftShoulderPitch = -1.0;
        d.leftShoulderYaw = 1.0;
        d.leftArmRoll = 1.0;
        d.leftArmYaw = 1.0;
        d.rightShoulderPitch = -1.0;
        d.rightShoulderYaw = 1.0;
        d.rightArmRoll = 1.0;
        d.rightArmYaw = 1.0;
        d.leftHipYawPitch = -1.0;
        d.leftHipRoll = 1.0;
        d.leftHipPitch = -1.0;
        d.leftKneePitch = -1.0;
        d.leftFootPitch = -1.0;
        d.leftFootRoll = 1.0;
        d.rightHipYawPitch = 1.0;
        d.rightHipRoll = 1.0;
        d.rightHipPitch = -1.0;
        d.rightKneePitch = -1.0;
        d.rightFootPitch = -1.0;
        d.rightFootRoll = 1.0;
        return d;
    }();
    return directions;
}

NaoJoints NaoJoints::getSimetricPositions(const NaoJoints &j) {
    // The two sides' joints turn about mirrored axes: a pitch keeps its
    // angle, a roll or a yaw changes sign (an arm lifted outwards by +0.3 on
    // the left is lifted outwards by -0.3 on the right). The same rule runs
    // both ways, so mirroring twice gives the posture back. The neck stays
    // 0: motions never drive it.
    NaoJoints m;
    // Each side is read only from j and written only into m, so both directions use the original
    // values.
    m.rightShoulderPitch = j.leftShoulderPitch;
    m.rightShoulderYaw = -j.leftShoulderYaw;
    m.rightArmRoll = -j.leftArmRoll;
    m.rightArmYaw = -j.leftArmYaw;
    m.rightHipYawPitch = -j.leftHipYawPitch;
    m.rightHipRoll = -j.leftHipRoll;
    m.rightHipPitch = j.leftHipPitch;
    m.rightKneePitch = j.leftKneePitch;
    m.rightFootPitch = j.leftFootPitch;
    m.rightFootRoll = -j.leftFootRoll;

    m.leftShoulderPitch = j.rightShoulderPitch;
    m.leftShoulderYaw = -j.rightShoulderYaw;
    m.leftArmRoll = -j.rightArmRoll;
    m.leftArmYaw = -j.rightArmYaw;
    m.leftHipYawPitch = -j.rightHipYawPitch;
    m.leftHipRoll = -j.rightHipRoll;
    m.leftHipPitch = j.rightHipPitch;
    m.leftKneePitch = j.rightKneePitch;
    m.leftFootPitch = j.rightFootPitch;
    m.leftFootRoll = -j.rightFootRoll;
    return m;
}

// All three getters index NAMES with the same check, so an invalid joint always yields the empty
// NO_NAME.
const std::string &NaoJoints::getLabel(HINGE_JOINTS joint) {
    return isJoint(joint) ? NAMES[joint].label : NO_NAME;
}

const std::string &NaoJoints::getSensorName(HINGE_JOINTS joint) {
    return isJoint(joint) ? NAMES[joint].sensor : NO_NAME;
}

const std::string &NaoJoints::getEffectorName(HINGE_JOINTS joint) {
    return isJoint(joint) ? NAMES[joint].effector : NO_NAME;
}

} // namespace representations
