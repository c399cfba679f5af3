/*
 * Renders the player registration: uniform number 7 and team name Blue give "(init (unum
 * 7)(teamname Blue))".
 */
#include "action/InitEffector.h"

#include "action/NumberFormat.h"

namespace action {

InitEffector::InitEffector(int uniformNumber, const std::string &teamName)
    : uniformNumber(uniformNumber), teamName(teamName) {}

std::string InitEffector::toString() const {
    return "(init (unum " + formatNumber(uniformNumber) + ")(teamname " + teamName + "))";
}

} // namespace action
