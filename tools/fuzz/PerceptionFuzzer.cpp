// Whatever bytes arrive as a server message, perceiving them either succeeds
// or ends with the conversion error of a malformed number. Anything else (a
// crash, a read beyond the data, another exception, a hang) is a finding.
#include <cstddef>
#include <cstdint>
#include <string>

#include "communication/ServerSocketImpl.h"
#include "perception/MalformedNumber.h"
#include "perception/Perception.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    // The socket refuses larger frames, so perception never sees them.
    if (size > communication::ServerSocketImpl::MAX_FRAME_SIZE) {
        return 0;
    }
    const std::string message(reinterpret_cast<const char *>(data), size);
    perception::Perception perception("Tesmera");
    // A frame skipped to reach a newer one, then the same bytes as the newest.
    try {
        perception.perceiveOneTimeItems(message);
    } catch (const perception::MalformedNumber &) {
    }
    try {
        perception.perceiveMessage(message);
    } catch (const perception::MalformedNumber &) {
    }
    return 0;
}
