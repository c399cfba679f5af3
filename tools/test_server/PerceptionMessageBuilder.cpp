/*
 * Assembles one perception message as text, for feeding an agent in tests. The constructor fills
 * every field with a complete set of sample readings. Each setter overwrites or extends one field
 * and returns *this, so calls chain. build() serialises the current fields in the server's
 * expression order without changing them, so one builder can produce many messages. Every real
 * number is printed with two decimals, so values set with more precision arrive rounded.
 */
#include "PerceptionMessageBuilder.h"

#include <cstdio>
#include <stdexcept>

namespace test_server {

// These names run parallel to JOINT_EFFECTOR_NAMES by position, with j in place of e. Index i here
// names the angle held in jointAngles_[i].
const std::array<const char*, 22> PerceptionMessageBuilder::JOINT_SENSOR_NAMES = {
    "hj1",  "hj2",  "laj1", "laj2", "laj3", "laj4", "llj1", "llj2", "llj3", "llj4", "llj5",
    "llj6", "raj1", "raj2", "raj3", "raj4", "rlj1", "rlj2", "rlj3", "rlj4", "rlj5", "rlj6"};

namespace {

// The server writes every real number with two decimals.
std::string number(double value) {
    char buffer[64];
    // For example, 9.81 prints as "9.81", 5.2 as "5.20" and -0.004 as "-0.00".
    std::snprintf(buffer, sizeof(buffer), "%.2f", value);
    return buffer;
}

std::string triple(const std::array<double, 3>& values) {
    return number(values[0]) + " " + number(values[1]) + " " + number(values[2]);
}

std::string polar(const PerceptionMessageBuilder::Polar& p) {
    return "(pol " + number(p.distance) + " " + number(p.horizontal) + " " + number(p.vertical) + ")";
}

// For example, hj1 at 12.5 degrees gives "(HJ (n hj1) (ax 12.50))".
std::string hingeJoint(const char* name, double degrees) {
    return std::string("(HJ (n ") + name + ") (ax " + number(degrees) + "))";
}

// The point triple goes after c and the force triple after f.
std::string footForce(const char* name, const PerceptionMessageBuilder::FootForce& f) {
    return std::string("(FRP (n ") + name + ") (c " + triple(f.point) + ") (f " + triple(f.force) + "))";
}

} // namespace

// The defaults make a message with every kind of expression present, so a test changes only what
// it is about.
PerceptionMessageBuilder::PerceptionMessageBuilder()
    : now_(12.34),
      gameTime_(5.20),
      playMode_("PlayOn"),
      scoreLeft_(1),
      scoreRight_(0),
      uniformNumber_(7),
      side_("left"),
      gyro_{{0.52, -1.31, 0.07}},
      accelerometer_{{0.12, -0.08, 9.81}},
      jointAngles_{{12.50, -8.00, -90.00, 10.00, -90.00, -30.00, 0.00, 2.10, 25.40, -50.20, 24.80, -2.10,
                    -90.00, -10.00, 90.00, 30.00, 0.00, -2.10, 25.40, -50.20, 24.80, 2.10}},
      leftFoot_(FootForce{{{0.01, -0.01, -0.01}}, {{0.03, -0.10, 22.60}}}),
      rightFoot_(FootForce{{{-0.00, 0.02, -0.01}}, {{-0.02, 0.11, 23.05}}}),
      vision_(true),
      ball_(Polar{2.43, -12.60, -18.20}) {
    // Flags and goal posts share landmarks_ and are printed in the order added, ahead of the ball.
    landmarks_.push_back({"F1L", {18.61, 62.30, -2.10}});
    landmarks_.push_back({"F2L", {19.02, -64.85, -1.98}});
    landmarks_.push_back({"G1L", {16.12, 22.40, 1.05}});
    landmarks_.push_back({"G2L", {16.30, -24.70, 0.98}});
    lines_.push_back({{8.27, 59.96, -3.78}, {11.19, -56.03, -2.91}});
    lines_.push_back({{3.02, -20.51, -12.80}, {4.41, 35.12, -8.62}});
    players_.push_back({"Tesmera",
                        8,
                        {{"head", {2.24, 32.88, -0.04}},
                         {"rlowerarm", {2.34, 29.34, -1.69}},
                         {"llowerarm", {2.41, 33.58, -1.74}},
                         {"rfoot", {2.31, 31.27, -13.27}},
                         {"lfoot", {2.34, 34.11, -13.24}}}});
    players_.push_back({"Opp",
                        3,
                        {{"head", {7.08, 15.49, 0.09}},
                         {"rlowerarm", {7.20, 14.42, -0.51}},
                         {"llowerarm", {7.25, 15.93, -0.57}},
                         {"rfoot", {7.12, 14.97, -4.10}},
                         {"lfoot", {7.14, 15.99, -4.11}}}});
    // The hear message texts are passed through unchecked and unquoted.
    hears_.push_back({"Tesmera", 5.18, 25.78, "AQIDBAUGBwgJ"});
    hears_.push_back({"Opp", 5.18, 7.82, "OppMsg"});
}

PerceptionMessageBuilder& PerceptionMessageBuilder::setTime(double now) {
    now_ = now;
    return *this;
}

PerceptionMessageBuilder& PerceptionMessageBuilder::setGameTime(double gameTime) {
    gameTime_ = gameTime;
    return *this;
}

PerceptionMessageBuilder& PerceptionMessageBuilder::setPlayMode(const std::string& playMode) {
    playMode_ = playMode;
    return *this;
}

PerceptionMessageBuilder& PerceptionMessageBuilder::setScore(int left, int right) {
    scoreLeft_ = left;
    scoreRight_ = right;
    return *this;
}

PerceptionMessageBuilder& PerceptionMessageBuilder::setUniformNumber(int number, const std::string& side) {
    uniformNumber_ = number;
    side_ = side;
    return *this;
}

PerceptionMessageBuilder& PerceptionMessageBuilder::clearUniformNumber() {
    uniformNumber_.reset();
    return *this;
}

PerceptionMessageBuilder& PerceptionMessageBuilder::setGyro(double x, double y, double z) {
    gyro_ = {{x, y, z}};
    return *this;
}

PerceptionMessageBuilder& PerceptionMessageBuilder::setAccelerometer(double x, double y, double z) {
    accelerometer_ = {{x, y, z}};
    return *this;
}

PerceptionMessageBuilder& PerceptionMessageBuilder::setJointAngle(int index, double degrees) {
    // Only 0 to 21 are accepted; anything else throws std::out_of_range and leaves the angles
    // unchanged.
    if (index < 0 || index >= static_cast<int>(jointAngles_.size())) {
        throw std::out_of_range("joint index " + std::to_string(index) + " is not 0 to 21");
    }
    jointAngles_[static_cast<std::size_t>(index)] = degrees;
    return *this;
}

PerceptionMessageBuilder& PerceptionMessageBuilder::setJointAngles(const std::array<double, 22>& degrees) {
    jointAngles_ = degrees;
    return *this;
}

// nullopt removes the FRP expression for that foot from the message.
PerceptionMessageBuilder& PerceptionMessageBuilder::setLeftFootForce(const std::optional<FootForce>& force) {
    leftFoot_ = force;
    return *this;
}

PerceptionMessageBuilder& PerceptionMessageBuilder::setRightFootForce(const std::optional<FootForce>& force) {
    rightFoot_ = force;
    return *this;
}

// Turning vision off drops the whole See expression but keeps the seen objects, so turning it back
// on restores them.
PerceptionMessageBuilder& PerceptionMessageBuilder::setVision(bool present) {
    vision_ = present;
    return *this;
}

// Vision stays on, so build() then writes an empty "(See)"; hear entries and raw expressions are
// kept.
PerceptionMessageBuilder& PerceptionMessageBuilder::clearSeenObjects() {
    landmarks_.clear();
    ball_.reset();
    lines_.clear();
    players_.clear();
    return *this;
}

PerceptionMessageBuilder& PerceptionMessageBuilder::addFlag(const std::string& name, Polar position) {
    landmarks_.push_back({name, position});
    return *this;
}

// Works the same as addFlag: both append to landmarks_, so flags and posts interleave in call
// order.
PerceptionMessageBuilder& PerceptionMessageBuilder::addGoalPost(const std::string& name, Polar position) {
    landmarks_.push_back({name, position});
    return *this;
}

PerceptionMessageBuilder& PerceptionMessageBuilder::setBall(const std::optional<Polar>& position) {
    ball_ = position;
    return *this;
}

PerceptionMessageBuilder& PerceptionMessageBuilder::addLine(Polar first, Polar second) {
    lines_.push_back({first, second});
    return *this;
}

PerceptionMessageBuilder& PerceptionMessageBuilder::addPlayer(const Player& player) {
    players_.push_back(player);
    return *this;
}

PerceptionMessageBuilder& PerceptionMessageBuilder::clearHear() {
    hears_.clear();
    return *this;
}

PerceptionMessageBuilder& PerceptionMessageBuilder::addHear(const Hear& hear) {
    hears_.push_back(hear);
    return *this;
}

// Appended verbatim after everything else, with no check, for messages the other setters cannot
// express.
PerceptionMessageBuilder& PerceptionMessageBuilder::addRawExpression(const std::string& expression) {
    rawExpressions_.push_back(expression);
    return *this;
}

std::string PerceptionMessageBuilder::build() const {
    // Expression order as the server sends it: time, GS, hear, GYR, ACC, the head joints,
    // See, then the remaining joints with the foot forces among the leg joints.
    std::string message = "(time (now " + number(now_) + "))";

    message += "(GS";
    // Without a uniform number, neither unum nor team is written. With the defaults the expression
    // reads "(GS (unum 7) (team left) (sl 1) (sr 0) (t 5.20) (pm PlayOn))".
    if (uniformNumber_) {
        message += " (unum " + std::to_string(*uniformNumber_) + ") (team " + side_ + ")";
    }
    message += " (sl " + std::to_string(scoreLeft_) + ") (sr " + std::to_string(scoreRight_) + ") (t "
               + number(gameTime_) + ") (pm " + playMode_ + "))";

    for (const Hear& hear : hears_) {
        // A hear without a direction is written with "self" in place of the direction.
        message += "(hear " + hear.team + " " + number(hear.time) + " "
                   + (hear.direction ? number(*hear.direction) : std::string("self")) + " " + hear.message + ")";
    }

    message += "(GYR (n torso) (rt " + triple(gyro_) + "))";
    message += "(ACC (n torso) (a " + triple(accelerometer_) + "))";
    // The head joints hj1 and hj2 come before See; the other 20 joints follow it.
    message += hingeJoint(JOINT_SENSOR_NAMES[0], jointAngles_[0]);
    message += hingeJoint(JOINT_SENSOR_NAMES[1], jointAngles_[1]);

    if (vision_) {
        message += "(See";
        for (const Landmark& landmark : landmarks_) {
            message += " (" + landmark.name + " " + polar(landmark.position) + ")";
        }
        if (ball_) {
            message += " (B " + polar(*ball_) + ")";
        }
        for (const Player& player : players_) {
            message += " (P (team " + player.team + ") (id " + std::to_string(player.id) + ")";
            for (const BodyPart& part : player.bodyParts) {
                message += " (" + part.name + " " + polar(part.position) + ")";
            }
            message += ")";
        }
        for (const Line& line : lines_) {
            message += " (L " + polar(line.first) + " " + polar(line.second) + ")";
        }
        message += ")";
    }

    // Right arm, left arm, right leg, left leg, as the server lists them.
    for (int i : {12, 13, 14, 15, 2, 3, 4, 5, 16, 17, 18, 19, 20}) {
        message += hingeJoint(JOINT_SENSOR_NAMES[i], jointAngles_[i]);
    }
    // The right foot force sits between rlj5 and rlj6, and the left one below between llj5 and
    // llj6. With the head joints and llj6, every one of the 22 angles appears exactly once (2 + 13
    // + 6 + 1).
    if (rightFoot_) {
        message += footForce("rf", *rightFoot_);
    }
    for (int i : {21, 6, 7, 8, 9, 10}) {
        message += hingeJoint(JOINT_SENSOR_NAMES[i], jointAngles_[i]);
    }
    if (leftFoot_) {
        message += footForce("lf", *leftFoot_);
    }
    message += hingeJoint(JOINT_SENSOR_NAMES[11], jointAngles_[11]);

    for (const std::string& expression : rawExpressions_) {
        message += expression;
    }
    return message;
}

} // namespace test_server
