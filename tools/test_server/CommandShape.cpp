/*
 * Checks, as text only, the commands the agent sends: the per-cycle command and the scene and init
 * handshakes, each returning a description of the first problem found, or nothing.
 * checkCommandShape moves one position `pos` through the message, consuming an optional say, an
 * optional beam, the 22 joint expressions in JOINT_EFFECTOR_NAMES order and a final (syn), with no
 * blanks between expressions. Numbers must be spelled exactly as %g writes them, which
 * isPrintfGeneralNumber checks by printing them again.
 */
#include "CommandShape.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace test_server {

// checkCommandShape demands this exact order, one expression per name, and numbers the joints from
// 1 in its error texts.
const std::array<const char*, 22> JOINT_EFFECTOR_NAMES = {
    "he1",  "he2",  "lae1", "lae2", "lae3", "lae4", "lle1", "lle2", "lle3", "lle4", "lle5",
    "lle6", "rae1", "rae2", "rae3", "rae4", "rle1", "rle2", "rle3", "rle4", "rle5", "rle6"};

namespace {

const char* const SCENE_PREFIX = "(scene rsg/agent/nao/nao_hetero.rsg ";
// The server drops say messages longer than this; the team messages fit well below it.
constexpr std::size_t MAX_SAY_LENGTH = 19;

// Shows up to 24 characters from pos, marked with '...' when more follow, so error texts stay
// short on long messages.
std::string excerpt(const std::string& message, std::size_t pos) {
    if (pos >= message.size()) {
        return "end of message";
    }
    std::string shown = message.substr(pos, 24);
    if (pos + 24 < message.size()) {
        shown += "...";
    }
    return "'" + shown + "'";
}

// Name of the expression starting at `pos` ("(lle2 0.1)" -> "lle2"), for error texts.
std::string expressionName(const std::string& message, std::size_t pos) {
    if (pos >= message.size() || message[pos] != '(') {
        return "";
    }
    // The name ends at a blank or a parenthesis, so "(syn)" gives "syn", and "(he1" at the end of
    // the message gives "he1".
    std::size_t end = message.find_first_of(" ()", pos + 1);
    return message.substr(pos + 1, (end == std::string::npos ? message.size() : end) - pos - 1);
}

// pos must not exceed message.size(), or compare throws std::out_of_range; at the end of the
// message it simply compares unequal.
bool startsWithAt(const std::string& message, std::size_t pos, const char* text) {
    return message.compare(pos, std::strlen(text), text) == 0;
}

std::optional<std::string> checkNumber(const std::string& token, const std::string& what) {
    if (isPrintfGeneralNumber(token)) {
        return std::nullopt;
    }
    char* end = nullptr;
    double value = std::strtod(token.c_str(), &end);
    // Only a token that strtod reads in full to an infinity or NaN, such as "inf", gets the
    // finiteness message; "1.0", "" or "abc" get the notation message.
    if (!token.empty() && end == token.c_str() + token.size() && !std::isfinite(value)) {
        return what + " is not finite: '" + token + "'";
    }
    return what + " is not a number in %g notation: '" + token + "'";
}

// Empty tokens are kept, so "1  2" splits into "1", "" and "2". That is three tokens, but the
// empty one then fails as a number, so the double blank does not go unnoticed.
std::vector<std::string> splitAtBlanks(const std::string& text) {
    std::vector<std::string> tokens;
    std::size_t start = 0;
    while (true) {
        std::size_t blank = text.find(' ', start);
        tokens.push_back(text.substr(start, blank == std::string::npos ? std::string::npos : blank - start));
        if (blank == std::string::npos) {
            return tokens;
        }
        start = blank + 1;
    }
}

bool allDigits(const std::string& text) {
    if (text.empty()) {
        return false;
    }
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

} // namespace

// Example: "0.1" prints again as "0.1" and passes, while "1.0" prints again as "1" and fails.
// 1000000 prints as "1e+06", so the token "1000000" fails and "1e+06" passes.
bool isPrintfGeneralNumber(const std::string& token) {
    if (token.empty()) {
        return false;
    }
    char* end = nullptr;
    double value = std::strtod(token.c_str(), &end);
    if (end != token.c_str() + token.size() || !std::isfinite(value)) {
        return false;
    }
    // Anything %g wrote comes back unchanged when re-read and re-written; any other
    // spelling (leading blank, "+1", "1.0", "0.1234567", hex) does not.
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), "%g", value);
    return token == buffer;
}

std::optional<std::string> checkCommandShape(const std::string& message) {
    std::size_t pos = 0;

    if (startsWithAt(message, pos, "(say ")) {
        // The first ')' closes the say, so the text can hold no ')'; the check below also rejects
        // '(' and blanks.
        std::size_t close = message.find(')', pos);
        if (close == std::string::npos) {
            return std::string("say command is not closed");
        }
        std::string text = message.substr(pos + 5, close - pos - 5);
        if (text.empty()) {
            return std::string("say command with an empty message");
        }
        if (text.size() > MAX_SAY_LENGTH) {
            return "say message longer than " + std::to_string(MAX_SAY_LENGTH) + " characters: '" + text + "'";
        }
        for (char c : text) {
            if (c == '(' || !std::isgraph(static_cast<unsigned char>(c))) {
                return "say message holds a character the server cannot relay: '" + text + "'";
            }
        }
        pos = close + 1;
    }

    if (startsWithAt(message, pos, "(beam ")) {
        std::size_t close = message.find(')', pos);
        if (close == std::string::npos) {
            return std::string("beam command is not closed");
        }
        std::string body = message.substr(pos + 6, close - pos - 6);
        // A '(' here means the beam's own ')' is missing and the first ')' belongs to a later
        // expression, as in "(beam 1 2 3(he1 0)". The error points at that '('.
        if (body.find('(') != std::string::npos) {
            return "beam command is not closed before " + excerpt(message, pos + 6 + body.find('('));
        }
        std::vector<std::string> tokens = splitAtBlanks(body);
        if (tokens.size() != 3) {
            return "beam command needs exactly three numbers separated by single blanks: '" + body + "'";
        }
        const char* const parts[] = {"beam x", "beam y", "beam rotation"};
        for (std::size_t i = 0; i < 3; ++i) {
            if (auto error = checkNumber(tokens[i], parts[i])) {
                return error;
            }
        }
        pos = close + 1;
    }

    for (std::size_t i = 0; i < JOINT_EFFECTOR_NAMES.size(); ++i) {
        const std::string name = JOINT_EFFECTOR_NAMES[i];
        const std::string found = expressionName(message, pos);
        if (found != name) {
            if (found == "say" || found == "beam") {
                return "'" + found + "' command out of place before joint command " + std::to_string(i + 1)
                       + " ('" + name + "'): say comes first, then beam, then the joints";
            }
            return "joint command " + std::to_string(i + 1) + " should be '" + name + "', found "
                   + (found.empty() ? excerpt(message, pos) : "'" + found + "'");
        }
        // Skips "(", the name and one blank: for "(he1 0.5)" at pos 0 the value starts at 5. Since
        // expressionName stopped at a blank or a parenthesis, a '(' or ')' right after the name
        // fails the blank check here.
        const std::size_t valueStart = pos + name.size() + 2;
        if (valueStart > message.size() || message[valueStart - 1] != ' ') {
            return "joint command '" + name + "' has no value: " + excerpt(message, pos);
        }
        // Finding '(' before any ')' means the joint expression runs into the next one unclosed.
        std::size_t close = message.find_first_of("()", valueStart);
        if (close == std::string::npos || message[close] != ')') {
            return "joint command '" + name + "' is not closed: " + excerpt(message, pos);
        }
        // The whole text up to ')' must be one number, so a trailing blank as in "(he1 0.5 )"
        // fails.
        if (auto error = checkNumber(message.substr(valueStart, close - valueStart), "value of '" + name + "'")) {
            return error;
        }
        pos = close + 1;
    }

    if (!startsWithAt(message, pos, "(syn)")) {
        if (pos >= message.size()) {
            return std::string("missing (syn) at the end");
        }
        return "expected (syn) after the joint commands, found " + excerpt(message, pos);
    }
    pos += 5;
    // (syn) must end the message: a second (syn) or a newline after it is an error.
    if (pos != message.size()) {
        return "unexpected text after (syn): " + excerpt(message, pos);
    }
    return std::nullopt;
}

std::optional<std::string> checkSceneCommand(const std::string& message) {
    const std::string prefix = SCENE_PREFIX;
    const std::string suffix = ")(syn)";
    // The length check comes first, so the suffix comparison never starts before the beginning of
    // the message.
    if (message.size() < prefix.size() + suffix.size() || message.compare(0, prefix.size(), prefix) != 0
        || message.compare(message.size() - suffix.size(), suffix.size(), suffix) != 0) {
        return "not a scene command of the form (scene rsg/agent/nao/nao_hetero.rsg T)(syn): '" + message + "'";
    }
    std::string type = message.substr(prefix.size(), message.size() - prefix.size() - suffix.size());
    // The type must be exactly one character from '0' to '4', so "10" or " 3" fail.
    if (type.size() != 1 || type[0] < '0' || type[0] > '4') {
        return "robot type of the scene command is not one of 0 to 4: '" + type + "'";
    }
    return std::nullopt;
}

std::optional<std::string> checkInitCommand(const std::string& message) {
    const std::string prefix = "(init (unum ";
    const std::string middle = ")(teamname ";
    const std::string suffix = "))(syn)";
    const std::string shape = "not an init command of the form (init (unum N)(teamname NAME))(syn): '" + message + "'";
    if (message.compare(0, prefix.size(), prefix) != 0 || message.size() < prefix.size() + suffix.size()
        || message.compare(message.size() - suffix.size(), suffix.size(), suffix) != 0) {
        return shape;
    }
    std::size_t middlePos = message.find(middle, prefix.size());
    // The first ")(teamname " after the prefix must end before the closing suffix, so the team
    // slice below has a non-negative length.
    if (middlePos == std::string::npos || middlePos + middle.size() > message.size() - suffix.size()) {
        return shape;
    }
    std::string number = message.substr(prefix.size(), middlePos - prefix.size());
    if (!allDigits(number)) {
        return "uniform number of the init command is not a number: '" + number + "'";
    }
    std::size_t teamStart = middlePos + middle.size();
    std::string team = message.substr(teamStart, message.size() - suffix.size() - teamStart);
    if (team.empty()) {
        return std::string("init command with an empty team name");
    }
    // Rejecting parentheses also means the team name cannot hide a second ")(teamname " or the
    // suffix.
    for (char c : team) {
        if (c == '(' || c == ')' || !std::isgraph(static_cast<unsigned char>(c))) {
            return "team name of the init command holds blanks or parentheses: '" + team + "'";
        }
    }
    return std::nullopt;
}

} // namespace test_server
