#pragma once
// The computer as a whole: two system metrics, privileges, shutting down,
// restarting and logging off.
#include <cstdint>
#include <string>

namespace revarovid::platform {

// Non-zero on a low-end processor; this system answers 0.
int32_t IsSlowMachine();
// 0 normal start, 1 fail-safe, 2 fail-safe with network; this system answers 0.
int32_t BootMode();
// Adjusts one privilege of the process by name; nothing here works by
// privileges, so it answers false and changes nothing.
bool SetPrivilege(const std::string& name, bool enable);

// Ask the system to power off, to restart, or to end the user's session.
// Nothing is forced: programs that hold the system up may refuse, and a
// refusal is ignored.
void ShutDownComputer();
void RestartComputer();
void LogOff();

}  // namespace revarovid::platform
