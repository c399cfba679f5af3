#ifndef PERCEPTION_NUMBERCONVERSION_H
#define PERCEPTION_NUMBERCONVERSION_H

#include <string>
#include <string_view>
#include <vector>

#include "perception/MalformedNumber.h"

namespace perception {

// The two ways numbers are read from server texts, and the tokenizer used for
// values holding several numbers. Numbers are written as C's strtod reads
// them in the "C" locale; a value too large in magnitude for its type is out
// of range and counts as no number at all (a value too small for a double
// reads as 0, or as the nearest subnormal, as strtod gives it).
class NumberConversion {
public:
    // The whole token must be a number: an optional sign, decimal digits with
    // an optional point and exponent, or for doubles the words nan, inf and
    // infinity in any case. No blanks, no hexadecimal.
    // Anything else, an empty token or a value out of range throws
    // MalformedNumber; such a failure is meant to end the agent.
    static double strictDouble(std::string_view token);
    static int strictInt(std::string_view token);
    // An integer token whose value is 0 (false) or 1 (true), such as "1",
    // "+0" or "01"; anything else throws MalformedNumber.
    static bool strictBool(std::string_view token);

    // Leading white space skipped, the longest numeric prefix converted
    // (hexadecimal included), 0 when there is none or when it is out of range.
    // Never fails.
    static double lenientDouble(std::string_view text);

    // Splits at every single blank: adjacent blanks give empty tokens, and an
    // empty text gives one empty token. Perceptors walk the tokens with
    // BlankTokens instead, which copies nothing.
    static std::vector<std::string> splitAtBlanks(std::string_view text);

    // Leading and trailing white space (blank, \t, \n, \v, \f, \r) removed; a
    // view into the text.
    static std::string_view trim(std::string_view text) {
        while (!text.empty() && isWhiteSpace(text.front())) {
            text.remove_prefix(1);
        }
        while (!text.empty() && isWhiteSpace(text.back())) {
            text.remove_suffix(1);
        }
        return text;
    }

    // White space as the "C" locale has it.
    static bool isWhiteSpace(char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
    }
};

} // namespace perception

#endif
