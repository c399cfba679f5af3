#ifndef REPRESENTATIONS_HEARDATA_H
#define REPRESENTATIONS_HEARDATA_H

#include <string>
#include <vector>

namespace representations {

// One message heard over the say/hear channel: who said it, when, from where,
// the raw text, and the teammate's data once the text has been decoded.
class HearData {
public:
    // Team "unknown", from self, player closest to ball 11, everything else
    // zero or empty.
    HearData();
    // The raw part as heard; the decoded fields keep their initial values.
    HearData(const std::string &team, double time, bool fromSelf, double direction, const std::string &message);
    virtual ~HearData() = default;

    const std::string &getTeam() const;
    double getTime() const;
    // The same as getTime().
    double getHeardServerTime() const;
    bool isFromSelf() const;
    bool isFallen() const;
    double getDirection() const;
    const std::string &getMessage() const;
    int getUniformNumber() const;
    double getHeardBallXPosition() const;
    double getHeardBallYPosition() const;
    double getHeardAgentXPosition() const;
    double getHeardAgentYPosition() const;
    double getCycle() const;
    int getPlayerClosestToBall() const;
    std::vector<int> getRoleAssigment() const;
    // getOpponentPositions() joins here together with the opponent list.

    // The decoded fields a teammate's vote and role proposal are read from.
    // Decoding the text sets them; tools and tests stage them directly.
    void setUniformNumber(int number);
    void setPlayerClosestToBall(int number);
    void setRoleAssignment(const std::vector<int> &roles);

    // Whether the game has got going: the server's clock restarts at 300 s
    // for the second half, and the first 3 s of each half do not count.
    bool hasStarted() const;

private:
    std::string team;
    int cycle;
    int uniformNumber;
    double time;
    bool fromSelf;
    bool fallen;
    double heardBallXPosition;
    double heardBallYPosition;
    double heardAgentXPosition;
    double heardAgentYPosition;
    double direction;
    int playerClosestToBall;
    std::string message;
    std::vector<int> bits;
    std::vector<int> roleAssignment;
    // The opponent positions (std::vector<OtherPlayer>, goalkeeper messages)
    // follow roleAssignment once the other-player record exists.
};

} // namespace representations

#endif
