#ifndef PERCEPTION_MALFORMEDNUMBER_H
#define PERCEPTION_MALFORMEDNUMBER_H

#include <string>
#include <string_view>

#include <boost/lexical_cast/bad_lexical_cast.hpp>

namespace perception {

// A token of the server's message that stands where a number belongs but is
// none, or lies out of the range of its type. The strict conversions throw it
// and it ends the player, whose last line on standard error is what(), e.g.
//   server message: "GYR" holds "1x3" where a number belongs
// It is a boost::bad_lexical_cast, the error these conversions have always
// thrown, so that code catching that keeps working.
class MalformedNumber : public boost::bad_lexical_cast {
public:
    // The conversion knows only the token and what it should have been ("a
    // number", "a whole number", "0 or 1").
    MalformedNumber(std::string_view token, std::string_view expected);

    // The same error, naming the top-level expression (its keyword) that held
    // the token.
    MalformedNumber inExpression(std::string_view keyword) const;

    const std::string &getToken() const;
    // Empty until inExpression named it.
    const std::string &getExpression() const;

    // One line, whatever bytes the token holds.
    const char *what() const noexcept override;

private:
    MalformedNumber(std::string_view keyword, std::string_view token, std::string_view expected);

    std::string token;
    std::string expected;
    std::string expression;
    std::string message;
};

} // namespace perception

#endif
