#include "perception/MalformedNumber.h"

#include <cstdio>

namespace perception {

namespace {

// A garbled message can hold a token as long as the message itself; the error
// line shows its start.
const std::size_t SHOWN_CHARACTERS = 40;

// The text in double quotes on one line: control bytes, quotes and
// backslashes escaped, long texts cut.
std::string quoted(std::string_view text) {
    std::string out = "\"";
    const std::size_t shown = text.size() < SHOWN_CHARACTERS ? text.size() : SHOWN_CHARACTERS;
    for (std::size_t i = 0; i < shown; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof(escaped), "\\x%02x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
    if (shown < text.size()) {
        out += "...";
    }
    return out;
}

} // namespace

MalformedNumber::MalformedNumber(std::string_view token, std::string_view expected)
    : token(token), expected(expected),
      message("server message holds " + quoted(token) + " where " + this->expected + " belongs") {}

MalformedNumber::MalformedNumber(std::string_view keyword, std::string_view token, std::string_view expected)
    : token(token), expected(expected), expression(keyword),
      message("server message: " + quoted(keyword) + " holds " + quoted(token) + " where " + this->expected +
              " belongs") {}

MalformedNumber MalformedNumber::inExpression(std::string_view keyword) const {
    return MalformedNumber(keyword, token, expected);
}

const std::string &MalformedNumber::getToken() const {
    return token;
}

const std::string &MalformedNumber::getExpression() const {
    return expression;
}

const char *MalformedNumber::what() const noexcept {
    return message.c_str();
}

} // namespace perception
