/*
 * Keeps the system directory in one static state built on first use from the build's folder;
 * SetSystemDirectory replaces it and ResetSystemDirectory rebuilds that default.
 */
#include "host/system_directory.h"

#ifndef KELVO_SYSTEM_DIRECTORY
#define KELVO_SYSTEM_DIRECTORY "/usr/lib"
#endif

namespace host {
namespace {

struct SystemDirectoryState {
  std::string folder = KELVO_SYSTEM_DIRECTORY;
};

SystemDirectoryState& State() {
  static SystemDirectoryState state;
  return state;
}

}  // namespace

const std::string& SystemDirectory() { return State().folder; }

void SetSystemDirectory(const std::string& folder) { State().folder = folder; }

void ResetSystemDirectory() { State() = SystemDirectoryState{}; }

}  // namespace host
