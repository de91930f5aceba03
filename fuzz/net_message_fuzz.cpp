// Reads arbitrary bytes as a network message, once as the host reads a
// joining machine's and once as a joining machine reads the host's: either a
// refusal that leaves nothing behind, or a message whose bytes, written again,
// are exactly the bytes read.
#include <cstdint>
#include <cstring>
#include <string>

#include "game/net_messages.h"
#include "host/network.h"

namespace {

using kelvo::netplay::Message;
using kelvo::netplay::ReadContext;

void Check(const uint8_t* data, size_t size, const ReadContext& context) {
  Message message;
  std::string reason;
  if (!kelvo::netplay::ReadMessage(data, size, context, message, reason)) {
    if (reason.empty() || message.run_count != 0 || message.held_count != 0 || message.roster.machines != 0) __builtin_trap();
    return;
  }
  const std::string again = kelvo::netplay::WriteMessage(message);
  if (again.size() != size || std::memcmp(again.data(), data, size) != 0) __builtin_trap();
  if (again.size() > host::net::kMaxMessageBytes) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ReadContext joining;  // the host reads machine 2 of three, players 1 | 2, 3 | 4
  joining.sender = 2;
  joining.machines = 3;
  const int32_t owners[] = {-1, 0, 1, 1, 2};
  std::memcpy(joining.owner, owners, sizeof owners);
  joining.first_tick = 100;
  joining.last_tick = 164;
  joining.oldest_hash_tick = 20;
  Check(data, size, joining);

  ReadContext host = joining;
  host.from_host = true;
  host.receiver = 1;
  Check(data, size, host);
  return 0;
}
