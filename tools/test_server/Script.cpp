/*
 * Builds the scripts a test server plays back. Each named constructor fills a Step with its kind,
 * its messages and the one extra field that kind uses, and Script collects steps in order or
 * switches the whole session to another mode. Every Script starts with the recorded first message,
 * which is read from a file under TESMERA_SERVER_SAMPLES_DIR once per process. A recorded stream
 * becomes one SEND step per non-empty line.
 */
#include "Script.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#ifndef TESMERA_SERVER_SAMPLES_DIR
#error "TESMERA_SERVER_SAMPLES_DIR must name the folder of recorded server messages"
#endif

namespace test_server {

Step Step::send(std::string message) {
    Step step;
    step.kind = Kind::SEND;
    step.messages.push_back(std::move(message));
    return step;
}

Step Step::sendTogether(std::vector<std::string> messages) {
    Step step;
    step.kind = Kind::SEND_TOGETHER;
    step.messages = std::move(messages);
    return step;
}

// The first write carries 1 to 3 bytes of a 4-byte length prefix, so the split always falls inside
// the prefix. With the default of 1, one prefix byte goes out, then after the pause the rest of
// the prefix and the payload follow.
Step Step::splitPrefix(std::string message, std::size_t prefixBytesInFirstWrite, std::chrono::milliseconds pause) {
    if (prefixBytesInFirstWrite < 1 || prefixBytesInFirstWrite > 3) {
        throw std::invalid_argument("a split prefix needs 1 to 3 bytes in its first write");
    }
    Step step;
    step.kind = Kind::SPLIT_PREFIX;
    step.messages.push_back(std::move(message));
    step.splitAt = prefixBytesInFirstWrite;
    step.delay = pause;
    return step;
}

Step Step::closeMidFrame(std::string message, std::size_t payloadBytesSent) {
    // SIZE_MAX is the header's default and means half the payload, so a 10-byte message sends 5
    // payload bytes.
    if (payloadBytesSent == SIZE_MAX) {
        payloadBytesSent = message.size() / 2;
    }
    // At least one payload byte must stay unsent. An empty message always throws here, because
    // even its default half is 0 and 0 >= 0.
    if (payloadBytesSent >= message.size()) {
        throw std::invalid_argument("a mid-frame close must leave part of the payload unsent");
    }
    Step step;
    step.kind = Kind::CLOSE_MID_FRAME;
    step.messages.push_back(std::move(message));
    step.splitAt = payloadBytesSent;
    step.awaitAnswer = false;
    return step;
}

Step Step::hugePrefixThenClose(std::uint32_t announcedLength) {
    Step step;
    step.kind = Kind::HUGE_PREFIX_THEN_CLOSE;
    step.announcedLength = announcedLength;
    step.awaitAnswer = false;
    return step;
}

Step Step::garbageFrame() {
    // sizeof counts the literal's terminating NUL, so one is subtracted. Passing the length
    // explicitly keeps the embedded NUL, where a plain char* constructor would stop.
    static const char bytes[] = "\x01\x02\xfe\xff))(garbage\x7f((\x00 \x1b[0m";
    return garbageFrame(std::string(bytes, sizeof(bytes) - 1));
}

Step Step::garbageFrame(std::string bytes) {
    Step step;
    step.kind = Kind::GARBAGE_FRAME;
    step.messages.push_back(std::move(bytes));
    return step;
}

Step Step::emptyFrame() {
    Step step;
    step.kind = Kind::EMPTY_FRAME;
    // One empty message, so the payload the server takes from messages.front() is empty and
    // encodes as a zero-length frame.
    step.messages.emplace_back();
    return step;
}

Step Step::pause(std::chrono::milliseconds duration) {
    Step step;
    step.kind = Kind::PAUSE;
    step.delay = duration;
    step.awaitAnswer = false;
    return step;
}

Step Step::withoutAnswer() const {
    // Returns a copy, so the step this is called on still waits for its answer.
    Step copy = *this;
    copy.awaitAnswer = false;
    return copy;
}

bool Step::endsSession() const {
    // Only these two kinds count. TestServer requires them to be the last step and never reads an
    // answer after them.
    return kind == Kind::CLOSE_MID_FRAME || kind == Kind::HUGE_PREFIX_THEN_CLOSE;
}

// Every Script reads the recorded first message, closeAfterAccept and silent ones included, so
// building any Script throws if that file cannot be read.
Script::Script() : firstMessage(recordedFirstMessage()) {
}

Script& Script::add(Step step) {
    steps.push_back(std::move(step));
    return *this;
}

Script Script::fromRecordedStream(std::size_t n, const std::string& path) {
    std::vector<std::string> messages = readMessages(path);
    // Fewer messages than requested is an error, and extra ones are cut off by resize. An n of 0
    // gives a script with no steps.
    if (messages.size() < n) {
        throw std::runtime_error("'" + path + "' holds only " + std::to_string(messages.size()) + " messages, "
                                 + std::to_string(n) + " requested");
    }
    messages.resize(n);
    return fromMessages(messages);
}

Script Script::fromMessages(const std::vector<std::string>& messages) {
    Script script;
    for (const std::string& message : messages) {
        script.add(Step::send(message));
    }
    return script;
}

Script Script::closeAfterAccept() {
    Script script;
    script.mode = Mode::CLOSE_AFTER_ACCEPT;
    return script;
}

Script Script::silent() {
    Script script;
    script.mode = Mode::SILENT;
    return script;
}

std::vector<std::string> Script::readMessages(const std::string& path) {
    // Binary mode leaves line ends as written, so the '\r' handling below sees them.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read server messages from '" + path + "'");
    }
    std::vector<std::string> messages;
    std::string line;
    while (std::getline(in, line)) {
        // getline drops the '\n', a trailing '\r' from CRLF files is dropped here too, and blank
        // lines are skipped, so "a\r\n\r\nb\n" yields the two messages a and b.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (!line.empty()) {
            messages.push_back(line);
        }
    }
    return messages;
}

std::vector<std::string> Script::recordedMessages() {
    return readMessages(recordedStreamPath());
}

std::string Script::recordedStreamPath() {
    return std::string(TESMERA_SERVER_SAMPLES_DIR) + "/perception-stream.txt";
}

std::string Script::recordedFirstMessagePath() {
    return std::string(TESMERA_SERVER_SAMPLES_DIR) + "/first-message.txt";
}

std::string Script::recordedFirstMessage() {
    // Read once: every Script starts from it and tests build many scripts.
    static const std::string message = [] {
        // A function-local static initialised by a lambda runs once, even when several threads
        // call first. If it throws, the next call tries again.
        std::ifstream in(recordedFirstMessagePath(), std::ios::binary);
        if (!in) {
            throw std::runtime_error("cannot read the recorded first message from '" + recordedFirstMessagePath()
                                     + "'");
        }
        std::ostringstream content;
        // rdbuf copies the whole file, inner line breaks included.
        content << in.rdbuf();
        std::string text = content.str();
        // Every trailing '\n' and '\r' is removed, so a file ending in "\r\n\n" yields the message
        // alone.
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
            text.pop_back();
        }
        return text;
    }();
    return message;
}

} // namespace test_server
