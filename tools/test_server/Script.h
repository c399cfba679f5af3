#ifndef TEST_SERVER_SCRIPT_H
#define TEST_SERVER_SCRIPT_H

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace test_server {

// One thing the server does after the start-up exchange. Build steps with the named
// constructors; by default a step that sends a message then waits for one answer.
struct Step {
    enum class Kind {
        SEND,                   // one frame
        SEND_TOGETHER,          // several frames in a single write
        SPLIT_PREFIX,           // one frame whose length prefix is written in two parts
        CLOSE_MID_FRAME,        // full prefix, part of the payload, then end of stream
        HUGE_PREFIX_THEN_CLOSE, // a prefix announcing a huge payload, no payload, end of stream
        GARBAGE_FRAME,          // a well-formed frame carrying bytes that are no S-expression
        EMPTY_FRAME,            // a frame of length 0
        PAUSE                   // send nothing for a while
    };

    Kind kind = Kind::SEND;
    std::vector<std::string> messages;
    // Read exactly one command after sending. Steps that end the session never read.
    bool awaitAnswer = true;
    // SPLIT_PREFIX: pause between the two writes; PAUSE: its length.
    std::chrono::milliseconds delay{0};
    // SPLIT_PREFIX: prefix bytes in the first write (1..3); CLOSE_MID_FRAME: payload bytes sent.
    std::size_t splitAt = 0;
    // HUGE_PREFIX_THEN_CLOSE: the announced payload length.
    std::uint32_t announcedLength = 0;

    static Step send(std::string message);
    static Step sendTogether(std::vector<std::string> messages);
    static Step splitPrefix(std::string message, std::size_t prefixBytesInFirstWrite = 1,
                            std::chrono::milliseconds pause = std::chrono::milliseconds(20));
    // payloadBytesSent defaults to half of the message.
    static Step closeMidFrame(std::string message, std::size_t payloadBytesSent = SIZE_MAX);
    static Step hugePrefixThenClose(std::uint32_t announcedLength = 0x7fffffffu);
    // Default bytes: control characters, a NUL, 0xff and unbalanced parentheses.
    static Step garbageFrame();
    static Step garbageFrame(std::string bytes);
    static Step emptyFrame();
    static Step pause(std::chrono::milliseconds duration);

    // The same step, but the server goes on without reading an answer.
    Step withoutAnswer() const;
    // True for the steps after which the server closes the connection.
    bool endsSession() const;
};

// What the server does during one session.
struct Script {
    enum class Mode {
        NORMAL,             // start-up exchange, then the steps
        CLOSE_AFTER_ACCEPT, // accept and close at once
        SILENT              // accept, record whatever arrives, never send
    };

    Mode mode = Mode::NORMAL;
    // Sent right after the scene command; by default the recorded first server message.
    std::string firstMessage;
    std::vector<Step> steps;

    // Normal mode with the recorded first message and no steps.
    Script();

    Script& add(Step step);

    // The first n messages of a file holding one message per line (by default the recorded
    // stream), each sent as one SEND step. Throws std::runtime_error if the file holds fewer.
    static Script fromRecordedStream(std::size_t n, const std::string& path = recordedStreamPath());
    static Script fromMessages(const std::vector<std::string>& messages);
    static Script closeAfterAccept();
    static Script silent();

    // All messages of a one-message-per-line file (empty lines skipped).
    static std::vector<std::string> readMessages(const std::string& path);
    // All messages of the recorded stream.
    static std::vector<std::string> recordedMessages();
    static std::string recordedStreamPath();
    static std::string recordedFirstMessagePath();
    // Content of the recorded first message, without a trailing line break.
    static std::string recordedFirstMessage();
};

} // namespace test_server

#endif // TEST_SERVER_SCRIPT_H
