#ifndef REPRESENTATIONS_HEARDATA_H
#define REPRESENTATIONS_HEARDATA_H

#include <string>
#include <vector>

#include "representations/OtherPlayer.h"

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
    // The sender's formation proposal: eleven slots, or empty when the
    // message carries none (goalkeeper layout, or the sender had none).
    std::vector<int> getRoleAssigment() const;
    // Opponents the goalkeeper reports (its own layout only): uniform
    // number, field position, relevant, heard at the message's time.
    std::vector<OtherPlayer> getOpponentPositions() const;

    // Decodes the text (TeamMessageLayout) when the message is of teamName's
    // team; true when it was taken. A message of another team, or one that
    // does not fit its layout as a whole (wrong length, a character outside
    // the alphabet, a uniform number outside 1 ... 11, a role entry, slot or
    // tenths digit out of range), is ignored: every decoded field keeps the
    // value it had, which for a message as heard leaves the uniform number 0,
    // so nothing in it is believed. The goalkeeper layout sets the sender's
    // part and the opponents, empties the role entries and leaves the ball
    // as it was; the normal layout empties the opponents.
    bool decode(const std::string &teamName);

    // The unsigned value of bits first ... last, and the same with bit first
    // as a sign; 0 when the range is empty or not inside bits.
    static int bitsToInt(const std::vector<int> &bits, int first, int last);
    static int signedBitsToInt(const std::vector<int> &bits, int first, int last);

    // The decoded fields a teammate's vote and role proposal are read from.
    // Decoding the text sets them; tools and tests stage them directly.
    void setUniformNumber(int number);
    void setPlayerClosestToBall(int number);
    void setRoleAssignment(const std::vector<int> &roles);

    // Whether the game has got going: the server's clock restarts at 300 s
    // for the second half, and the first 3 s of each half do not count.
    bool hasStarted() const;

private:
    // Unpacks the text into bits; false, with bits empty, for a character
    // outside the alphabet.
    bool stringToBits();
    // Check the whole layout first, then take every field of it.
    bool bitsToData();
    bool bitsToDataGoalie();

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
    std::vector<OtherPlayer> opponentPositions;
};

} // namespace representations

#endif
