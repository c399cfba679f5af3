/*
 * Holds one heard message and turns its text into a teammate's report. The constructor keeps the
 * raw part. decode checks the team, unpacks the text into bits through TeamMessageLayout and picks
 * the goalkeeper or normal layout by sender and length. Each layout reader parses into locals and
 * copies them into the fields only once the whole message has passed, so a rejected message
 * changes nothing. hasStarted looks only at the heard time.
 */
#include "representations/HearData.h"

#include <utility>

#include "representations/TeamMessageLayout.h"

namespace representations {

namespace {
// Example for hasStarted: time 2 gives false, 150 true, 301 false (the second half's first 3 s)
// and 304 true; exactly 300 already counts as the second half.
const double SECOND_HALF_START = 300.0;
const double KICK_OFF_DELAY = 3.0;

using Layout = TeamMessageLayout;

// Valid uniform numbers are 1 ... TEAM_SIZE; 0 is the value of a message not yet decoded, so it
// has to fail here.
bool isUniformNumber(int number) {
    return number >= 1 && number <= Layout::TEAM_SIZE;
}

// A uniform number field of NUMBER_BITS bits starting at bit first.
int numberAt(const std::vector<int> &bits, int first) {
    return Layout::bitsToInt(bits, first, first + Layout::NUMBER_BITS - 1);
}

// The sender's part, common to both layouts.
struct Sender {
    int number = 0;
    double x = 0.0;
    double y = 0.0;
    bool fallen = false;

    // Fills its fields even when it then fails; callers copy them only after a true result.
    bool read(const std::vector<int> &bits) {
        number = numberAt(bits, Layout::SENDER);
        fallen = bits[Layout::FALLEN] != 0;
        return isUniformNumber(number) && Layout::bitsToCoordinate(bits, Layout::OWN_X, x) &&
               Layout::bitsToCoordinate(bits, Layout::OWN_Y, y);
    }
};

// Eleven slots, or none when the sender marked the block as holding no
// proposal; false for anything else.
bool readRoles(const std::vector<int> &bits, std::vector<int> &roles) {
    int unset = 0;
    roles.clear();
    for (int i = 0; i < Layout::TEAM_SIZE; ++i) {
        const int first = Layout::ROLES + i * Layout::ROLE_BITS;
        const int entry = Layout::bitsToInt(bits, first, first + Layout::ROLE_BITS - 1);
        // A NO_PROPOSAL entry is kept in roles but counted. All eleven unset means no proposal,
        // while a mix of set and unset slots rejects the message: ten slots plus one NO_PROPOSAL
        // returns false.
        if (entry == Layout::NO_PROPOSAL) {
            ++unset;
        } else if (entry > Layout::MAX_SLOT) {
            return false;
        }
        roles.push_back(entry);
    }
    if (unset == Layout::TEAM_SIZE) {
        roles.clear();
        return true;
    }
    return unset == 0;
}

} // namespace

HearData::HearData() : HearData("unknown", 0.0, true, 0.0, "") {
}

HearData::HearData(const std::string &team, double time, bool fromSelf, double direction,
                   const std::string &message)
    : team(team), cycle(0), uniformNumber(0), time(time), fromSelf(fromSelf), fallen(false),
      heardBallXPosition(0.0), heardBallYPosition(0.0), heardAgentXPosition(0.0), heardAgentYPosition(0.0),
      direction(direction), playerClosestToBall(11), message(message) {
}

const std::string &HearData::getTeam() const {
    return team;
}

double HearData::getTime() const {
    return time;
}

double HearData::getHeardServerTime() const {
    return time;
}

bool HearData::isFromSelf() const {
    return fromSelf;
}

bool HearData::isFallen() const {
    return fallen;
}

double HearData::getDirection() const {
    return direction;
}

const std::string &HearData::getMessage() const {
    return message;
}

int HearData::getUniformNumber() const {
    return uniformNumber;
}

double HearData::getHeardBallXPosition() const {
    return heardBallXPosition;
}

double HearData::getHeardBallYPosition() const {
    return heardBallYPosition;
}

double HearData::getHeardAgentXPosition() const {
    return heardAgentXPosition;
}

double HearData::getHeardAgentYPosition() const {
    return heardAgentYPosition;
}

double HearData::getCycle() const {
    return cycle;
}

int HearData::getPlayerClosestToBall() const {
    return playerClosestToBall;
}

std::vector<int> HearData::getRoleAssigment() const {
    return roleAssignment;
}

std::vector<OtherPlayer> HearData::getOpponentPositions() const {
    return opponentPositions;
}

bool HearData::decode(const std::string &teamName) {
    // Another team's message is rejected before its text is unpacked, so bits stay as they were.
    if (team != teamName || !stringToBits()) {
        return false;
    }
    // The goalkeeper sends the normal layout too, while it does not see all
    // opponents; the length tells the two apart.
    const bool goalieLayout = numberAt(bits, Layout::SENDER) == 1 &&
                              static_cast<int>(message.size()) == Layout::charactersFor(Layout::GOALIE_BITS);
    return goalieLayout ? bitsToDataGoalie() : bitsToData();
}

int HearData::bitsToInt(const std::vector<int> &bits, int first, int last) {
    return Layout::bitsToInt(bits, first, last);
}

int HearData::signedBitsToInt(const std::vector<int> &bits, int first, int last) {
    return Layout::signedBitsToInt(bits, first, last);
}

bool HearData::stringToBits() {
    return Layout::stringToBits(message, bits);
}

bool HearData::bitsToData() {
    if (!Layout::fitsLayout(bits, Layout::NORMAL_BITS)) {
        return false;
    }
    Sender sender;
    double ballX = 0.0;
    double ballY = 0.0;
    std::vector<int> roles;
    // Read before the checks. The range 0 ... TEAM_SIZE is accepted, so a closest-player number of
    // 0 passes where a sender number of 0 would not.
    const int closest = numberAt(bits, Layout::CLOSEST_TO_BALL);
    if (!sender.read(bits) || !Layout::bitsToCoordinate(bits, Layout::BALL_X, ballX) ||
        !Layout::bitsToCoordinate(bits, Layout::BALL_Y, ballY) || !readRoles(bits, roles) ||
        closest > Layout::TEAM_SIZE) {
        return false;
    }
    // Reached only when every field checked out. The ball and roles come from this layout, and the
    // opponents are cleared because this layout carries none.
    uniformNumber = sender.number;
    heardAgentXPosition = sender.x;
    heardAgentYPosition = sender.y;
    fallen = sender.fallen;
    heardBallXPosition = ballX;
    heardBallYPosition = ballY;
    roleAssignment = std::move(roles);
    playerClosestToBall = closest;
    opponentPositions.clear();
    return true;
}

bool HearData::bitsToDataGoalie() {
    if (!Layout::fitsLayout(bits, Layout::GOALIE_BITS)) {
        return false;
    }
    Sender sender;
    if (!sender.read(bits)) {
        return false;
    }
    std::vector<OtherPlayer> opponents;
    // Record k starts at OPPONENTS + k * OPPONENT_BITS and holds a uniform number, then x and y of
    // COORDINATE_BITS each; one bad record rejects the whole message.
    for (int k = 0; k < Layout::OPPONENTS_REPORTED; ++k) {
        const int first = Layout::OPPONENTS + k * Layout::OPPONENT_BITS;
        const int id = numberAt(bits, first);
        double x = 0.0;
        double y = 0.0;
        if (!isUniformNumber(id) || !Layout::bitsToCoordinate(bits, first + Layout::NUMBER_BITS, x) ||
            !Layout::bitsToCoordinate(bits, first + Layout::NUMBER_BITS + Layout::COORDINATE_BITS, y)) {
            return false;
        }
        OtherPlayer opponent;
        // setPosition also marks the opponent relevant when the pose is finite; the heard time
        // stamps each report.
        opponent.setId(id);
        opponent.setPosition(tesmera_lib::math::Pose2D(0.0, x, y));
        opponent.setLastHeardTime(time);
        opponents.push_back(opponent);
    }
    // The ball fields are left as they were, since this layout carries no ball.
    uniformNumber = sender.number;
    heardAgentXPosition = sender.x;
    heardAgentYPosition = sender.y;
    fallen = sender.fallen;
    roleAssignment.clear();
    opponentPositions = std::move(opponents);
    return true;
}

void HearData::setUniformNumber(int number) {
    uniformNumber = number;
}

void HearData::setPlayerClosestToBall(int number) {
    playerClosestToBall = number;
}

void HearData::setRoleAssignment(const std::vector<int> &roles) {
    roleAssignment = roles;
}

bool HearData::hasStarted() const {
    if (time < SECOND_HALF_START) {
        return time > KICK_OFF_DELAY;
    }
    return time > SECOND_HALF_START + KICK_OFF_DELAY;
}

} // namespace representations
