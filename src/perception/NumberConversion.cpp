#include "perception/NumberConversion.h"

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include "perception/BlankTokens.h"

namespace perception {

namespace {

const char *const A_NUMBER = "a number";
const char *const A_WHOLE_NUMBER = "a whole number";
const char *const ZERO_OR_ONE = "0 or 1";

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

// Plain decimals ("-12.34", "0.00", "7") are nearly every number a server
// message holds. With at most 15 digits, the digits read as one integer are a
// double exactly, as is the power of ten that scales them, so one division
// gives the correctly rounded value, the one strtod gives. Returns the length
// read, or 0 for anything else (an exponent, more digits, no digits, words),
// which is left to std::from_chars.
std::size_t readPlainDecimal(std::string_view text, double &value) {
    static const double POWERS_OF_TEN[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                           1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const std::size_t MAX_DIGITS = 15;
    std::size_t position = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) {
        ++position;
    }
    std::uint64_t digits = 0;
    std::size_t count = 0;
    std::size_t fractionDigits = 0;
    for (bool fraction = false; position < text.size(); ++position) {
        const char c = text[position];
        if (c >= '0' && c <= '9') {
            // Wraps for more than 19 digits, which are refused below anyway.
            digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
            ++count;
            fractionDigits += fraction ? 1 : 0;
        } else if (c == '.' && !fraction) {
            fraction = true;
        } else {
            break;
        }
    }
    if (count == 0 || count > MAX_DIGITS ||
        (position < text.size() && (text[position] == 'e' || text[position] == 'E'))) {
        return 0;
    }
    const double magnitude = static_cast<double>(digits) / POWERS_OF_TEN[fractionDigits];
    value = negative ? -magnitude : magnitude;
    return position;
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
    const std::size_t afterSign = start + (start < text.size() && text[start] == '-' ? 1 : 0);
    if (hexadecimal && afterSign + 1 < text.size() && text[afterSign] == '0' &&
        (text[afterSign + 1] == 'x' || text[afterSign + 1] == 'X')) {
        return readWithStrtod(text, value);
    }
    const std::size_t plainLength = readPlainDecimal(text.substr(start), value);
    if (plainLength > 0) {
        return start + plainLength;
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
    while (start < text.size() && NumberConversion::isWhiteSpace(text[start])) {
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

} // namespace perception
