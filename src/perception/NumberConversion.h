#ifndef PERCEPTION_NUMBERCONVERSION_H
#define PERCEPTION_NUMBERCONVERSION_H

#include <cstdlib>
#include <string>
#include <vector>

#include <boost/algorithm/string/classification.hpp>
#include <boost/algorithm/string/split.hpp>
#include <boost/algorithm/string/trim.hpp>
#include <boost/lexical_cast.hpp>

namespace perception {

// The two ways numbers are read from server texts, and the tokenizer used for
// values holding several numbers.
class NumberConversion {
public:
    // The whole token must be a number (for doubles also nan/inf/infinity in
    // any case); anything else, the empty token included, throws
    // boost::bad_lexical_cast. Such a failure is meant to end the agent.
    static double strictDouble(const std::string &token) {
        return boost::lexical_cast<double>(token);
    }

    static int strictInt(const std::string &token) {
        return boost::lexical_cast<int>(token);
    }

    // "1" true, "0" false, anything else throws.
    static bool strictBool(const std::string &token) {
        return boost::lexical_cast<bool>(token);
    }

    // Leading white space skipped, the longest numeric prefix converted, 0
    // when there is none. Never fails.
    static double lenientDouble(const std::string &text) {
        return std::strtod(text.c_str(), nullptr);
    }

    // Splits at every single blank: adjacent blanks give empty tokens, and an
    // empty text gives one empty token.
    static std::vector<std::string> splitAtBlanks(const std::string &text) {
        std::vector<std::string> tokens;
        boost::algorithm::split(tokens, text, boost::algorithm::is_any_of(" "));
        return tokens;
    }

    // Leading and trailing white space removed.
    static std::string trim(const std::string &text) {
        return boost::algorithm::trim_copy(text);
    }
};

} // namespace perception

#endif
