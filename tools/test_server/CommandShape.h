#ifndef TEST_SERVER_COMMANDSHAPE_H
#define TEST_SERVER_COMMANDSHAPE_H

#include <array>
#include <optional>
#include <string>

namespace test_server {

// Joint effector names in the order the agent must send them.
extern const std::array<const char*, 22> JOINT_EFFECTOR_NAMES;

// Checks one per-cycle command: optional (say MSG), optional (beam X Y ROT), the 22 joint
// commands in index order, then (syn) and nothing else. Returns the problem, or nothing if fine.
std::optional<std::string> checkCommandShape(const std::string& message);

// The first command: (scene rsg/agent/nao/nao_hetero.rsg T)(syn) with robot type T in 0..4.
std::optional<std::string> checkSceneCommand(const std::string& message);

// The second command: (init (unum N)(teamname NAME))(syn).
std::optional<std::string> checkInitCommand(const std::string& message);

// True when `token` is a finite number written exactly as printf's "%g" writes it.
bool isPrintfGeneralNumber(const std::string& token);

} // namespace test_server

#endif // TEST_SERVER_COMMANDSHAPE_H
