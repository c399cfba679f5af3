// Runs one session of the test server so that an agent can be tried by hand or in CI:
//   tesmera-test-server [--port P] [--messages N] [--file PATH]
#include "Script.h"
#include "TestServer.h"

#include <chrono>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

namespace {

void printUsage(std::ostream& out) {
    out << "usage: tesmera-test-server [--port P] [--messages N] [--file PATH]\n"
           "  --port P      port on 127.0.0.1 to listen on (default 0: any free port)\n"
           "  --messages N  number of messages to send (default: all in the file)\n"
           "  --file PATH   messages to send, one per line (default: the recorded stream)\n";
}

// Fails on empty text, on anything left after the digits (strtol stops at the first bad character,
// so "12x" fails) and on negative values such as "-3".
bool parseNumber(const std::string& text, long& value) {
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    value = std::strtol(text.c_str(), &end, 10);
    return *end == '\0' && value >= 0;
}

} // namespace

int main(int argc, char** argv) {
    int port = 0;
    // A negative count means the whole file becomes the script, not a prefix of the recorded
    // stream.
    long messages = -1;
    std::string file = test_server::Script::recordedStreamPath();

    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--help" || option == "-h") {
            printUsage(std::cout);
            return 0;
        }
        // Every option except help takes the next argument as its value, so a trailing option
        // without one exits with code 2.
        if (i + 1 >= argc) {
            std::cerr << "missing value for '" << option << "'\n";
            printUsage(std::cerr);
            return 2;
        }
        const std::string value = argv[++i];
        long number = 0;
        // A port that fails to parse or exceeds 65535 falls through to the error branch, as does
        // any unknown option.
        if (option == "--port" && parseNumber(value, number) && number <= 65535) {
            port = static_cast<int>(number);
        } else if (option == "--messages" && parseNumber(value, number)) {
            messages = number;
        } else if (option == "--file") {
            file = value;
        } else {
            std::cerr << "bad option or value: " << option << " " << value << "\n";
            printUsage(std::cerr);
            return 2;
        }
    }

    try {
        test_server::Script script =
            messages < 0 ? test_server::Script::fromMessages(test_server::Script::readMessages(file))
                         : test_server::Script::fromRecordedStream(static_cast<std::size_t>(messages), file);
        test_server::TestServer server(std::move(script), port);
        // Scripts wait for this line to learn the port, so it must leave at once.
        std::cout << "listening on 127.0.0.1:" << server.port() << std::endl;
        server.start();
        // The loop has no body because waitUntilDone blocks; it just retries in one-hour slices
        // until the session ends.
        while (!server.waitUntilDone(std::chrono::hours(1))) {
        }

        // Queried after done, so the lists no longer change.
        const auto errors = server.shapeErrors();
        for (const std::string& error : errors) {
            std::cerr << "shape error: " << error << "\n";
        }
        const auto sessionError = server.sessionError();
        if (sessionError) {
            std::cerr << "session ended early: " << *sessionError << "\n";
        }
        std::cout << "commands: " << server.commands().size() << ", shape errors: " << errors.size() << std::endl;
        // Shape errors take precedence: they give exit code 1 even when the session also ended
        // early.
        if (!errors.empty()) {
            return 1;
        }
        // Exit codes: 0 script finished cleanly, 3 ended early, 2 for bad usage or any thrown
        // error.
        return sessionError ? 3 : 0;
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 2;
    }
}
