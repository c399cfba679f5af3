#ifndef TEST_SERVER_PERCEPTIONMESSAGEBUILDER_H
#define TEST_SERVER_PERCEPTIONMESSAGEBUILDER_H

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace test_server {

// Builds one perception message in the server's own format (two decimals, blanks between
// child expressions, no blank between top-level expressions). A default-built message holds
// every kind the server sends: time, GS with unum/team, hear from the own and another team,
// GYR, ACC, 22 HJ, See with flags, goal posts, ball, lines and players, and FRP for both feet.
// Angles are in degrees, as on the wire.
class PerceptionMessageBuilder {
public:
    struct Polar {
        double distance;
        double horizontal;
        double vertical;
    };
    struct BodyPart {
        std::string name; // "head", "rlowerarm", "llowerarm", "rfoot", "lfoot"
        Polar position;
    };
    struct Player {
        std::string team;
        int id;
        std::vector<BodyPart> bodyParts;
    };
    struct Hear {
        std::string team;
        double time;
        std::optional<double> direction; // degrees; empty means "self"
        std::string message;
    };
    struct FootForce {
        std::array<double, 3> point;
        std::array<double, 3> force;
    };

    // Joint sensor names in joint index order (0 hj1 ... 21 rlj6).
    static const std::array<const char*, 22> JOINT_SENSOR_NAMES;

    PerceptionMessageBuilder();

    PerceptionMessageBuilder& setTime(double now);
    PerceptionMessageBuilder& setGameTime(double gameTime);
    PerceptionMessageBuilder& setPlayMode(const std::string& playMode);
    PerceptionMessageBuilder& setScore(int left, int right);
    // "unum" and "team" appear only in the first messages after registration.
    PerceptionMessageBuilder& setUniformNumber(int number, const std::string& side);
    PerceptionMessageBuilder& clearUniformNumber();

    PerceptionMessageBuilder& setGyro(double x, double y, double z);
    PerceptionMessageBuilder& setAccelerometer(double x, double y, double z);
    PerceptionMessageBuilder& setJointAngle(int index, double degrees);
    PerceptionMessageBuilder& setJointAngles(const std::array<double, 22>& degrees);
    // Foot force is sent only while the foot touches something.
    PerceptionMessageBuilder& setLeftFootForce(const std::optional<FootForce>& force);
    PerceptionMessageBuilder& setRightFootForce(const std::optional<FootForce>& force);

    // Without vision this cycle no See expression is sent at all.
    PerceptionMessageBuilder& setVision(bool present);
    PerceptionMessageBuilder& clearSeenObjects();
    PerceptionMessageBuilder& addFlag(const std::string& name, Polar position);     // "F1L", "F2R", ...
    PerceptionMessageBuilder& addGoalPost(const std::string& name, Polar position); // "G1L", "G2R", ...
    PerceptionMessageBuilder& setBall(const std::optional<Polar>& position);
    PerceptionMessageBuilder& addLine(Polar first, Polar second);
    PerceptionMessageBuilder& addPlayer(const Player& player);

    PerceptionMessageBuilder& clearHear();
    PerceptionMessageBuilder& addHear(const Hear& hear);

    // Appended verbatim after everything else, e.g. "(AgentState (temp 40) (battery 90))".
    PerceptionMessageBuilder& addRawExpression(const std::string& expression);

    std::string build() const;

private:
    struct Landmark {
        std::string name;
        Polar position;
    };
    struct Line {
        Polar first;
        Polar second;
    };

    double now_;
    double gameTime_;
    std::string playMode_;
    int scoreLeft_;
    int scoreRight_;
    std::optional<int> uniformNumber_;
    std::string side_;
    std::array<double, 3> gyro_;
    std::array<double, 3> accelerometer_;
    std::array<double, 22> jointAngles_;
    std::optional<FootForce> leftFoot_;
    std::optional<FootForce> rightFoot_;
    bool vision_;
    std::vector<Landmark> landmarks_;
    std::optional<Polar> ball_;
    std::vector<Line> lines_;
    std::vector<Player> players_;
    std::vector<Hear> hears_;
    std::vector<std::string> rawExpressions_;
};

} // namespace test_server

#endif // TEST_SERVER_PERCEPTIONMESSAGEBUILDER_H
