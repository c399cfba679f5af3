#include "perception/NumberConversion.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include "perception/BlankTokens.h"

namespace perception {

namespace {

const char *const A_NUMBER = "a number";
const char *const A_WHOLE_NUMBER = "a whole number";
const char *const ZERO_OR_ONE = "0 or 1";

bool isWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// strtod itself, for the rare forms std::from_chars leaves to it; it needs a
// terminating zero, hence the copy. Returns the length of the number read, 0
// when there is none or when it is too large for a double.
std::size_t readWithStrtod(std::string_view text, double &value) {
    const std::string copy(text);
    char *end = nullptr;
    errno = 0;
    const double result = std::strtod(copy.c_str(), &end);
    const std::size_t length = static_cast<std::size_t>(end - copy.c_str());
    if (length == 0 || (errno == ERANGE && std::isinf(result))) {
        return 0;
    }
    value = result;
    return length;
}

// Reads the number at the very start of text as strtod does, hexadecimal
// numbers only when asked to. Returns its length; 0 when there is no number
// or when it is too large for a double. value is set only when a number was
// read.
std::size_t readDouble(std::string_view text, bool hexadecimal, double &value) {
    std::size_t start = 0;
    if (!text.empty() && text[0] == '+') {
        // std::from_chars takes no '+', and no sign may follow one.
        if (text.size() > 1 && text[1] == '-') {
            return 0;
        }
        start = 1;
    }
    const std::size_t digits = start + (start < text.size() && text[start] == '-' ? 1 : 0);
    if (hexadecimal && digits + 1 < text.size() && text[digits] == '0' &&
        (text[digits + 1] == 'x' || text[digits + 1] == 'X')) {
        return readWithStrtod(text, value);
    }
    const std::from_chars_result result = std::from_chars(text.data() + start, text.data() + text.size(), value);
    if (result.ec == std::errc::invalid_argument) {
        return 0;
    }
    const std::size_t length = static_cast<std::size_t>(result.ptr - text.data());
    if (result.ec == std::errc::result_out_of_range) {
        // Too large is no number; too small is what strtod makes of it.
        return readWithStrtod(text.substr(0, length), value);
    }
    return length;
}

// The whole token as an int: an optional sign and decimal digits.
bool readWholeInt(std::string_view token, int &value) {
    std::size_t start = 0;
    if (!token.empty() && token[0] == '+') {
        if (token.size() > 1 && token[1] == '-') {
            return false;
        }
        start = 1;
    }
    const char *last = token.data() + token.size();
    const std::from_chars_result result = std::from_chars(token.data() + start, last, value);
    return result.ec == std::errc() && result.ptr == last;
}

} // namespace

double NumberConversion::strictDouble(std::string_view token) {
    double value = 0.0;
    const std::size_t length = readDouble(token, false, value);
    if (length == 0 || length != token.size()) {
        throw MalformedNumber(token, A_NUMBER);
    }
    return value;
}

int NumberConversion::strictInt(std::string_view token) {
    int value = 0;
    if (!readWholeInt(token, value)) {
        throw MalformedNumber(token, A_WHOLE_NUMBER);
    }
    return value;
}

bool NumberConversion::strictBool(std::string_view token) {
    int value = 0;
    if (!readWholeInt(token, value) || (value != 0 && value != 1)) {
        throw MalformedNumber(token, ZERO_OR_ONE);
    }
    return value == 1;
}

double NumberConversion::lenientDouble(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && isWhiteSpace(text[start])) {
        ++start;
    }
    double value = 0.0;
    return readDouble(text.substr(start), true, value) > 0 ? value : 0.0;
}

std::vector<std::string> NumberConversion::splitAtBlanks(std::string_view text) {
    std::vector<std::string> tokens;
    BlankTokens blankTokens(text);
    std::string_view token;
    while (blankTokens.next(token)) {
        tokens.emplace_back(token);
    }
    return tokens;
}

std::string_view NumberConversion::trim(std::string_view text) {
    while (!text.empty() && isWhiteSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isWhiteSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace perception
