/*
 * Gives fixed answers for the two metrics and for privileges, and passes power requests to
 * host::RequestPowerAction. ShutDownComputer and RestartComputer wrap their request between two
 * SetPrivilege calls, which answer false and change nothing; all results are ignored.
 */
#include "toolkit/platform/system_services.h"

#include "host/processes.h"

namespace revarovid::platform {

int32_t IsSlowMachine() { return 0; }

int32_t BootMode() { return 0; }

bool SetPrivilege(const std::string&, bool) { return false; }

void ShutDownComputer() {
  // The privilege is asked for before the request and given back after it, whatever the outcome.
  SetPrivilege("SeShutdownPrivilege", true);
  host::RequestPowerAction(host::PowerAction::kShutDown);
  SetPrivilege("SeShutdownPrivilege", false);
}

void RestartComputer() {
  SetPrivilege("SeShutdownPrivilege", true);
  host::RequestPowerAction(host::PowerAction::kRestart);
  SetPrivilege("SeShutdownPrivilege", false);
}

void LogOff() { host::RequestPowerAction(host::PowerAction::kLogOff); }

}  // namespace revarovid::platform
