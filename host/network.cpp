/*
 * Wraps ENet as a small table of numbered UDP endpoints, each an ENet host with two channels: 0
 * for reliable ordered messages, 1 for unreliable ones. Endpoints are numbered 1..kMaxEndpoints,
 * and peers by their index in the host's peer array, so callers hold plain integers. OpenEndpoint
 * starts ENet on first use. NextEvent services the host and turns each ENet event into an Event,
 * copying received data and freeing the packet. Failures record a readable reason for
 * LastNetworkError.
 */
#include "host/network.h"

#include <enet/enet.h>

#include <algorithm>
#include <chrono>
#include <cstring>

namespace host::net {
namespace {

constexpr size_t kChannels = 2;  // 0 reliable and ordered, 1 unreliable
// A peer that answers nothing for this long is gone, whatever the caller decides earlier.
constexpr enet_uint32 kPeerTimeoutMinMs = 3000;
constexpr enet_uint32 kPeerTimeoutMaxMs = 6000;
// How long closing an endpoint waits for its peers to take their goodbyes.
constexpr uint32_t kClosingLingerMs = 300;
// Closing services the host in 10 ms slices, so the 300 ms linger is checked about every 10 ms.
constexpr enet_uint32 kClosingSliceMs = 10;

struct Endpoint {
  ENetHost* host = nullptr;
  uint64_t sent = 0;
  uint64_t received = 0;
};

struct NetworkState {
  bool started = false;
  // Index 0 is never used, so 0 from OpenEndpoint can mean failure.
  Endpoint endpoints[kMaxEndpoints + 1];
  std::string error;
};

NetworkState& State() {
  static NetworkState state;
  return state;
}

bool Fail(const std::string& reason) {
  State().error = reason;
  return false;
}

Endpoint* Open(int32_t endpoint) {
  if (endpoint < 1 || endpoint > kMaxEndpoints) return nullptr;
  Endpoint& e = State().endpoints[endpoint];
  return e.host != nullptr ? &e : nullptr;
}

ENetPeer* PeerOf(int32_t endpoint, int32_t peer) {
  Endpoint* e = Open(endpoint);
  // Peer numbers are indexes into the host's peer array, 0 to peerCount - 1.
  if (e == nullptr || peer < 0 || static_cast<size_t>(peer) >= e->host->peerCount) return nullptr;
  return &e->host->peers[peer];
}

// ENet's own counters are 32 bits wide and left to the user to reset.
void TakeCounters(Endpoint& e) {
  e.sent += e.host->totalSentData;
  e.received += e.host->totalReceivedData;
  e.host->totalSentData = 0;
  e.host->totalReceivedData = 0;
}

bool StartEnet() {
  NetworkState& s = State();
  if (s.started) return true;
  if (enet_initialize() != 0) return Fail("the network library could not start");
  s.started = true;
  return true;
}

}  // namespace

int32_t OpenEndpoint(const std::string& address, uint16_t port, int32_t peers) {
  if (peers < 1 || peers > kMaxPeers) {
    Fail("the number of connections is out of range");
    return 0;
  }
  if (!StartEnet()) return 0;
  NetworkState& s = State();
  int32_t slot = 1;
  while (slot <= kMaxEndpoints && s.endpoints[slot].host != nullptr) ++slot;
  if (slot > kMaxEndpoints) {
    Fail("too many network endpoints are open");
    return 0;
  }
  ENetAddress where{};
  where.host = ENET_HOST_ANY;
  where.port = port;
  // An empty address listens on all interfaces; otherwise it must be a numeric IPv4 address, not a
  // name.
  if (!address.empty() && enet_address_set_host_ip(&where, address.c_str()) != 0) {
    Fail("'" + address + "' is not an IPv4 address");
    return 0;
  }
  // peers limits incoming and outgoing connections together; the two zeros leave bandwidth
  // unlimited.
  ENetHost* host = enet_host_create(&where, static_cast<size_t>(peers), kChannels, 0, 0);
  if (host == nullptr) {
    Fail("cannot listen on UDP port " + std::to_string(port) + " (is it in use?)");
    return 0;
  }
  s.endpoints[slot] = Endpoint{host, 0, 0};
  return slot;
}

void CloseEndpoint(int32_t endpoint) {
  Endpoint* e = Open(endpoint);
  if (e == nullptr) return;
  ENetHost* host = e->host;
  for (size_t i = 0; i < host->peerCount; ++i) {
    if (host->peers[i].state != ENET_PEER_STATE_DISCONNECTED) enet_peer_disconnect_later(&host->peers[i], 0);
  }
  // The goodbyes go out once what was queued before them is acknowledged;
  // peers that take too long are left with a last unacknowledged goodbye.
  const uint32_t start = RealMilliseconds();
  ENetEvent got{};
  while (RealMilliseconds() - start < kClosingLingerMs) {
    bool open = false;
    for (size_t i = 0; i < host->peerCount; ++i) open = open || host->peers[i].state != ENET_PEER_STATE_DISCONNECTED;
    if (!open) break;
    // Messages that arrive while closing are freed unread; other events only advance the peers'
    // states.
    if (enet_host_service(host, &got, kClosingSliceMs) > 0 && got.type == ENET_EVENT_TYPE_RECEIVE) {
      enet_packet_destroy(got.packet);
    }
  }
  for (size_t i = 0; i < host->peerCount; ++i) {
    // Peers still connected after the linger are dropped at once with one unacknowledged
    // disconnect.
    if (host->peers[i].state != ENET_PEER_STATE_DISCONNECTED) enet_peer_disconnect_now(&host->peers[i], 0);
  }
  enet_host_destroy(host);
  *e = Endpoint{};
}

uint16_t EndpointPort(int32_t endpoint) {
  Endpoint* e = Open(endpoint);
  return e != nullptr ? e->host->address.port : 0;
}

int32_t Connect(int32_t endpoint, const std::string& host_name, uint16_t port) {
  Endpoint* e = Open(endpoint);
  if (e == nullptr) {
    Fail("no such network endpoint");
    return -1;
  }
  ENetAddress where{};
  // Unlike OpenEndpoint, a machine name is resolved here.
  if (enet_address_set_host(&where, host_name.c_str()) != 0) {
    Fail("cannot find the machine '" + host_name + "'");
    return -1;
  }
  where.port = port;
  ENetPeer* peer = enet_host_connect(e->host, &where, kChannels, 0);
  if (peer == nullptr) {
    Fail("no free connection to reach '" + host_name + "'");
    return -1;
  }
  enet_peer_timeout(peer, 0, kPeerTimeoutMinMs, kPeerTimeoutMaxMs);
  // The returned number is the peer's index; sending to it works only once NextEvent reports
  // kConnected for it.
  return static_cast<int32_t>(peer - e->host->peers);
}

bool SendMessage(int32_t endpoint, int32_t peer, const uint8_t* data, size_t size, Delivery delivery) {
  ENetPeer* to = PeerOf(endpoint, peer);
  if (to == nullptr || to->state != ENET_PEER_STATE_CONNECTED) return Fail("the peer is not connected");
  // An empty message with null data is allowed.
  if (size > kMaxMessageBytes || (size > 0 && data == nullptr)) return Fail("the message is too long");
  const bool reliable = delivery == Delivery::kReliable;
  ENetPacket* packet = enet_packet_create(data, size, reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
  if (packet == nullptr) return Fail("out of memory for a message");
  // On failure the packet is still ours to free.
  if (enet_peer_send(to, reliable ? 0 : 1, packet) != 0) {
    enet_packet_destroy(packet);
    return Fail("the message could not be queued");
  }
  return true;
}

void Flush(int32_t endpoint) {
  Endpoint* e = Open(endpoint);
  if (e == nullptr) return;
  enet_host_flush(e->host);
  TakeCounters(*e);
}

bool NextEvent(int32_t endpoint, Event& event, uint32_t wait_ms) {
  event.kind = EventKind::kNone;
  event.peer = -1;
  event.size = 0;
  event.oversized = false;
  Endpoint* e = Open(endpoint);
  if (e == nullptr) return false;
  ENetEvent got{};
  // A wait is capped at kLongestWaitMs.
  const int result = enet_host_service(e->host, &got, std::min(wait_ms, kLongestWaitMs));
  TakeCounters(*e);
  // 0 means nothing happened within the wait and a negative value an ENet failure; both leave kind
  // at kNone.
  if (result <= 0) return false;
  event.peer = static_cast<int32_t>(got.peer - e->host->peers);
  switch (got.type) {
    case ENET_EVENT_TYPE_CONNECT:
      enet_peer_timeout(got.peer, 0, kPeerTimeoutMinMs, kPeerTimeoutMaxMs);
      // No deceleration: the throttle stays open, so the sender itself never
      // drops unreliable messages when the link loses some; the callers send
      // them again as they see fit.
      enet_peer_throttle_configure(got.peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, ENET_PEER_PACKET_THROTTLE_ACCELERATION, 0);
      event.kind = EventKind::kConnected;
      return true;
    case ENET_EVENT_TYPE_DISCONNECT:
      event.kind = EventKind::kDisconnected;
      return true;
    case ENET_EVENT_TYPE_RECEIVE: {
      event.kind = EventKind::kReceived;
      event.size = got.packet->dataLength;
      // A longer message is cut to kMaxMessageBytes; size keeps the full length and oversized
      // tells the caller.
      event.oversized = event.size > kMaxMessageBytes;
      const size_t kept = std::min(event.size, kMaxMessageBytes);
      if (kept > 0) std::memcpy(event.data, got.packet->data, kept);
      enet_packet_destroy(got.packet);
      return true;
    }
    default:
      // Any other event type reports no event, though peer has already been set.
      return false;
  }
}

void Disconnect(int32_t endpoint, int32_t peer) {
  ENetPeer* p = PeerOf(endpoint, peer);
  // Gentle close: the goodbye follows what is already queued, and a kDisconnected event follows
  // later.
  if (p != nullptr && p->state != ENET_PEER_STATE_DISCONNECTED) enet_peer_disconnect_later(p, 0);
}

void DropPeer(int32_t endpoint, int32_t peer) {
  ENetPeer* p = PeerOf(endpoint, peer);
  // Immediate close: one goodbye is sent without waiting for an answer.
  if (p != nullptr && p->state != ENET_PEER_STATE_DISCONNECTED) enet_peer_disconnect_now(p, 0);
}

std::string PeerAddress(int32_t endpoint, int32_t peer) {
  ENetPeer* p = PeerOf(endpoint, peer);
  if (p == nullptr || p->state == ENET_PEER_STATE_DISCONNECTED) return "";
  char ip[64] = {};
  if (enet_address_get_host_ip(&p->address, ip, sizeof ip) != 0) return "";
  return std::string(ip) + ":" + std::to_string(p->address.port);
}

uint32_t PeerRoundTrip(int32_t endpoint, int32_t peer) {
  ENetPeer* p = PeerOf(endpoint, peer);
  // ENet's round-trip estimate in milliseconds; 0 for an unknown endpoint or peer.
  return p != nullptr ? p->roundTripTime : 0;
}

uint64_t BytesSent(int32_t endpoint) {
  Endpoint* e = Open(endpoint);
  return e != nullptr ? e->sent + e->host->totalSentData : 0;
}

uint64_t BytesReceived(int32_t endpoint) {
  Endpoint* e = Open(endpoint);
  return e != nullptr ? e->received + e->host->totalReceivedData : 0;
}

uint32_t RealMilliseconds() {
  const auto since = std::chrono::steady_clock::now().time_since_epoch();
  // Steady-clock milliseconds cut to 32 bits, so only differences between readings mean anything.
  return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

std::string LastNetworkError() { return State().error; }

}  // namespace host::net
