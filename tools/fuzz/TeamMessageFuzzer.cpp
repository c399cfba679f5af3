// Whatever text a hear expression carries, decoding it as a team message of
// ours either takes a message whose every field is possible or takes nothing
// at all. Anything else (a crash, a read beyond the text, an impossible field
// taken) is a finding.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "representations/HearData.h"
#include "representations/TeamMessageLayout.h"

namespace {

using representations::TeamMessageLayout;

bool isPossible(const representations::HearData &heard) {
    const auto isNumber = [](int n) { return n >= 1 && n <= TeamMessageLayout::TEAM_SIZE; };
    if (!isNumber(heard.getUniformNumber()) || heard.getPlayerClosestToBall() < 0 ||
        heard.getPlayerClosestToBall() > TeamMessageLayout::TEAM_SIZE) {
        return false;
    }
    for (double coordinate : {heard.getHeardAgentXPosition(), heard.getHeardAgentYPosition(),
                              heard.getHeardBallXPosition(), heard.getHeardBallYPosition()}) {
        if (!(std::fabs(coordinate) <= TeamMessageLayout::MAX_COORDINATE)) {
            return false;
        }
    }
    const std::vector<int> roles = heard.getRoleAssigment();
    if (!roles.empty() && roles.size() != static_cast<std::size_t>(TeamMessageLayout::TEAM_SIZE)) {
        return false;
    }
    for (int slot : roles) {
        if (slot < 0 || slot > TeamMessageLayout::MAX_SLOT) {
            return false;
        }
    }
    for (const auto &opponent : heard.getOpponentPositions()) {
        if (!isNumber(opponent.getId())) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    // The server relays at most 20 characters; a little more tries the
    // length checks without slowing the search.
    if (size > 64) {
        return 0;
    }
    const std::string text(reinterpret_cast<const char *>(data), size);
    representations::HearData heard("Tesmera", 1.0, false, 0.0, text);
    if (heard.decode("Tesmera") && !isPossible(heard)) {
        __builtin_trap();
    }
    return 0;
}
