#include "representations/HearData.h"

namespace representations {

namespace {
const double SECOND_HALF_START = 300.0;
const double KICK_OFF_DELAY = 3.0;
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
