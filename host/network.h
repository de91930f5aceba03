#pragma once
// Messages between machines over UDP, through ENet: endpoints that listen or
// connect, reliable ordered messages and unreliable ones, and the events that
// arrive. Nothing here knows what the messages mean.
#include <cstddef>
#include <cstdint>
#include <string>

namespace host::net {

// Endpoints open at once in one process, and connections per endpoint.
constexpr int32_t kMaxEndpoints = 8;
constexpr int32_t kMaxPeers = 8;
// The longest message kept; a longer one arrives with oversized set and its
// first kMaxMessageBytes bytes.
constexpr size_t kMaxMessageBytes = 1024;
// The longest a single wait for an event lasts, whatever is asked: callers
// look at their own reasons to stop (a close from outside) at least this often.
constexpr uint32_t kLongestWaitMs = 20;

enum class Delivery : uint8_t {
  kReliable,    // arrives once, in the order sent, or the connection ends
  kUnreliable,  // may be lost on the way (never dropped by the sender); never arrives before an earlier one of its kind
};

enum class EventKind : uint8_t {
  kNone,
  kConnected,     // a connection asked for with Connect, or one from outside, is up
  kDisconnected,  // the peer left, was dropped, or stopped answering
  kReceived,
};

struct Event {
  EventKind kind = EventKind::kNone;
  int32_t peer = -1;  // 0..kMaxPeers - 1
  size_t size = 0;    // the message's whole size, even when oversized
  bool oversized = false;
  uint8_t data[kMaxMessageBytes] = {};
};

// Opens an endpoint on the IPv4 address (empty: every address of the machine)
// and UDP port (0: any free port) that takes up to peers connections
// (1..kMaxPeers). Returns its number (1..kMaxEndpoints), or 0 with the reason
// in LastNetworkError.
int32_t OpenEndpoint(const std::string& address, uint16_t port, int32_t peers);
// Sends every pending message, says goodbye to every peer (waiting up to
// 300 ms for them to take it) and closes the endpoint; its number may be
// given out again. What arrives meanwhile is dropped.
void CloseEndpoint(int32_t endpoint);
// The UDP port the endpoint listens on; 0 for no open endpoint.
uint16_t EndpointPort(int32_t endpoint);

// Starts a connection to host (a name or a dotted address) and port; its
// kConnected or kDisconnected event follows. Returns the peer number, or -1
// with the reason in LastNetworkError.
int32_t Connect(int32_t endpoint, const std::string& host_name, uint16_t port);
// Queues a message of at most kMaxMessageBytes bytes to a connected peer;
// false when it cannot be queued. Messages go out at the next wait or Flush.
bool SendMessage(int32_t endpoint, int32_t peer, const uint8_t* data, size_t size, Delivery delivery);
void Flush(int32_t endpoint);
// The next event, waiting up to min(wait_ms, kLongestWaitMs) ms of real time
// for one; false when none came.
bool NextEvent(int32_t endpoint, Event& event, uint32_t wait_ms);
// Ends a connection after what was queued to the peer has gone out; a
// kDisconnected event follows. DropPeer ends it at once, without an event.
void Disconnect(int32_t endpoint, int32_t peer);
void DropPeer(int32_t endpoint, int32_t peer);

// The peer's address as dotted digits and port ("127.0.0.1:28450"); empty for
// no peer.
std::string PeerAddress(int32_t endpoint, int32_t peer);
// The round trip the connection measures, in ms, smoothed over its messages.
uint32_t PeerRoundTrip(int32_t endpoint, int32_t peer);
// Bytes of UDP payload the endpoint sent and received since it opened.
uint64_t BytesSent(int32_t endpoint);
uint64_t BytesReceived(int32_t endpoint);

// Real milliseconds from a fixed point, for timeouts that must not follow a
// display's virtual clock.
uint32_t RealMilliseconds();
std::string LastNetworkError();

}  // namespace host::net
