#ifndef PERCEPTION_BLANKTOKENS_H
#define PERCEPTION_BLANKTOKENS_H

#include <string_view>

namespace perception {

// The tokens of a text split at every single blank, handed out one by one as
// views into the text: adjacent blanks give empty tokens, and an empty text
// holds one empty token. The text must outlive the views.
class BlankTokens {
public:
    explicit BlankTokens(std::string_view text) : rest(text) {}

    // Sets token to the next token; false once every token was taken.
    bool next(std::string_view &token) {
        if (finished) {
            return false;
        }
        const std::size_t blank = rest.find(' ');
        if (blank == std::string_view::npos) {
            token = rest;
            finished = true;
        } else {
            token = rest.substr(0, blank);
            rest.remove_prefix(blank + 1);
        }
        return true;
    }

private:
    std::string_view rest;
    bool finished = false;
};

} // namespace perception

#endif
