// The network service on the loopback interface: two endpoints of this
// process connect, exchange messages both ways and part.
#include "host/network.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace {

namespace net = host::net;

// The bound on every AwaitEvent call, so a lost event fails the test after 3 seconds instead of
// hanging it.
constexpr uint32_t kPatienceMs = 3000;

// Two endpoints of this process, each with the peer number it uses for the other; -1 until the
// connection is made.
struct Pair {
  // OpenEndpoint returns 0 on failure, so 0 means "not opened".
  int32_t listener = 0;
  int32_t caller = 0;
  int32_t listener_peer = -1;  // the caller as the listener knows it
  int32_t caller_peer = -1;    // the listener as the caller knows it
};

// What arrived at each endpoint and was not yet looked for, in order.
std::map<int32_t, std::deque<net::Event>> g_backlog;

// Serves both endpoints until one of kind arrives at `on`, at most
// kPatienceMs of real time; events of other kinds that arrive at `on` before
// it are kept in `before`.
bool AwaitEvent(int32_t on, int32_t other, net::EventKind kind, net::Event& got,
                std::vector<net::EventKind>* before = nullptr) {
  // Real time is measured, so the bound holds however many passes the loop takes.
  const uint32_t start = net::RealMilliseconds();
  net::Event e;
  for (;;) {
    // Events set aside on an earlier pass or an earlier call are searched first. An event pulled
    // while serving the other endpoint is therefore not lost.
    std::deque<net::Event>& mine = g_backlog[on];
    while (!mine.empty()) {
      got = mine.front();
      mine.pop_front();
      if (got.kind == kind) return true;
      // A non-matching event is consumed either way; its kind is recorded only when a list was
      // passed.
      if (before != nullptr) before->push_back(got.kind);
    }
    // The unsigned subtraction still gives the elapsed time if the millisecond counter wraps.
    if (net::RealMilliseconds() - start >= kPatienceMs) return false;
    // The other endpoint is polled without waiting, so its side of the exchange keeps moving, and
    // its events are kept in its own backlog for a later call. other == 0 means there is no other
    // endpoint to serve.
    if (other != 0 && net::NextEvent(other, e, 0)) g_backlog[other].push_back(e);
    // Waits at most 5 ms on the awaited endpoint before the next pass.
    if (net::NextEvent(on, e, 5)) g_backlog[on].push_back(e);
  }
}

Pair ConnectPair() {
  Pair p;
  // Port 0 lets the system choose. The listener takes up to two peers and the caller one.
  p.listener = net::OpenEndpoint("127.0.0.1", 0, 2);
  p.caller = net::OpenEndpoint("127.0.0.1", 0, 1);
  EXPECT_NE(p.listener, 0) << net::LastNetworkError();
  EXPECT_NE(p.caller, 0) << net::LastNetworkError();
  // Connect returns the peer number at once; the connection completes only while both endpoints
  // are served.
  p.caller_peer = net::Connect(p.caller, "127.0.0.1", net::EndpointPort(p.listener));
  EXPECT_GE(p.caller_peer, 0) << net::LastNetworkError();
  net::Event e;
  // The listener's kConnected carries the number it gives the caller, and the caller must then
  // report its own kConnected.
  EXPECT_TRUE(AwaitEvent(p.listener, p.caller, net::EventKind::kConnected, e));
  p.listener_peer = e.peer;
  EXPECT_TRUE(AwaitEvent(p.caller, p.listener, net::EventKind::kConnected, e));
  return p;
}

void ClosePair(const Pair& p) {
  net::CloseEndpoint(p.caller);
  net::CloseEndpoint(p.listener);
  // Leftover events are dropped so a later test that reuses the same endpoint numbers cannot
  // mistake them for its own.
  g_backlog.clear();
}

TEST(NetworkTest, ReliableMessagesArriveWholeAndInOrderBothWays) {
  const Pair p = ConnectPair();
  // The caller knows the listener by its known port. The listener knows the caller by a port the
  // system chose, so only the address prefix is checked for it.
  EXPECT_EQ(net::PeerAddress(p.caller, p.caller_peer), "127.0.0.1:" + std::to_string(net::EndpointPort(p.listener)));
  EXPECT_EQ(net::PeerAddress(p.listener, p.listener_peer).rfind("127.0.0.1:", 0), 0u);

  for (uint8_t i = 0; i < 50; ++i) {
    // The first two bytes follow i, so their order shows the messages arrived in sending order. i
    // * 3 reaches only 147, so the cast never wraps.
    const uint8_t message[3] = {i, static_cast<uint8_t>(i * 3), 0xFF};
    ASSERT_TRUE(net::SendMessage(p.caller, p.caller_peer, message, sizeof message, net::Delivery::kReliable));
  }
  // Queued messages are sent before the listener is served.
  net::Flush(p.caller);
  net::Event e;
  for (uint8_t i = 0; i < 50; ++i) {
    ASSERT_TRUE(AwaitEvent(p.listener, p.caller, net::EventKind::kReceived, e)) << "message " << int{i};
    ASSERT_EQ(e.size, 3u);
    EXPECT_FALSE(e.oversized);
    EXPECT_EQ(e.data[0], i);
    EXPECT_EQ(e.data[1], static_cast<uint8_t>(i * 3));
    EXPECT_EQ(e.peer, p.listener_peer);
  }

  // The largest message allowed goes back the other way; one byte more is refused.
  std::vector<uint8_t> big(net::kMaxMessageBytes, 0x5A);
  big.back() = 0x11;
  // Exactly kMaxMessageBytes is accepted, here sent unreliably. The refused kMaxMessageBytes + 1
  // must never arrive, because the next received event has the smaller size and the marker byte at
  // its end.
  EXPECT_TRUE(net::SendMessage(p.listener, p.listener_peer, big.data(), big.size(), net::Delivery::kUnreliable));
  big.push_back(0);
  EXPECT_FALSE(net::SendMessage(p.listener, p.listener_peer, big.data(), big.size(), net::Delivery::kReliable));
  ASSERT_TRUE(AwaitEvent(p.caller, p.listener, net::EventKind::kReceived, e));
  EXPECT_EQ(e.size, net::kMaxMessageBytes);
  EXPECT_EQ(e.data[net::kMaxMessageBytes - 1], 0x11);
  // Both counters exceed the payload of the large message alone.
  EXPECT_GT(net::BytesSent(p.listener), net::kMaxMessageBytes);
  EXPECT_GT(net::BytesReceived(p.caller), net::kMaxMessageBytes);
  ClosePair(p);
}

TEST(NetworkTest, ClosingOneEndTellsTheOther) {
  const Pair p = ConnectPair();
  net::CloseEndpoint(p.caller);
  net::Event e;
  // other is 0 because the caller is already closed and there is nothing left to serve.
  ASSERT_TRUE(AwaitEvent(p.listener, 0, net::EventKind::kDisconnected, e));
  EXPECT_EQ(e.peer, p.listener_peer);
  g_backlog.clear();
  // A message to the peer that left is refused rather than queued.
  const uint8_t byte = 1;
  EXPECT_FALSE(net::SendMessage(p.listener, p.listener_peer, &byte, 1, net::Delivery::kReliable));
  net::CloseEndpoint(p.listener);
}

TEST(NetworkTest, DisconnectLetsQueuedMessagesGoFirst) {
  const Pair p = ConnectPair();
  const uint8_t last[2] = {7, 9};
  ASSERT_TRUE(net::SendMessage(p.caller, p.caller_peer, last, 2, net::Delivery::kReliable));
  // Disconnect is asked for right after a reliable send, while that message may still be queued.
  net::Disconnect(p.caller, p.caller_peer);
  std::vector<net::EventKind> before;
  net::Event e;
  ASSERT_TRUE(AwaitEvent(p.listener, p.caller, net::EventKind::kDisconnected, e, &before));
  // Exactly one event comes before the disconnection, and it is the message.
  ASSERT_EQ(before.size(), 1u);
  EXPECT_EQ(before[0], net::EventKind::kReceived);
  ClosePair(p);
}

TEST(NetworkTest, ConnectingToNobodyEndsInADisconnection) {
  // A port nobody listens on: the attempt gives up on its own.
  const int32_t nobody = net::OpenEndpoint("127.0.0.1", 0, 1);
  const uint16_t port = net::EndpointPort(nobody);
  net::CloseEndpoint(nobody);
  const int32_t caller = net::OpenEndpoint("127.0.0.1", 0, 1);
  ASSERT_GE(net::Connect(caller, "127.0.0.1", port), 0);
  net::Event e;
  const uint32_t start = net::RealMilliseconds();
  bool ended = false;
  // The attempt is given up to 15 seconds to report its own end, with each wait lasting at most 20
  // ms.
  while (!ended && net::RealMilliseconds() - start < 15000) {
    ended = net::NextEvent(caller, e, 20) && e.kind == net::EventKind::kDisconnected;
  }
  EXPECT_TRUE(ended);
  net::CloseEndpoint(caller);
}

TEST(NetworkTest, RefusesWhatCannotBeOpened) {
  EXPECT_EQ(net::OpenEndpoint("not an address", 0, 1), 0);
  // 0 signals the failure, and LastNetworkError explains it.
  EXPECT_NE(net::LastNetworkError().find("not an IPv4 address"), std::string::npos);
  // A peer count of 0 or more than kMaxPeers is refused.
  EXPECT_EQ(net::OpenEndpoint("127.0.0.1", 0, 0), 0);
  EXPECT_EQ(net::OpenEndpoint("127.0.0.1", 0, net::kMaxPeers + 1), 0);

  const int32_t first = net::OpenEndpoint("127.0.0.1", 0, 1);
  ASSERT_NE(first, 0);
  // Opening on the port of an endpoint that is still open fails with an "in use" message.
  EXPECT_EQ(net::OpenEndpoint("127.0.0.1", net::EndpointPort(first), 1), 0);
  EXPECT_NE(net::LastNetworkError().find("in use"), std::string::npos);
  net::CloseEndpoint(first);

  // Numbers that name no open endpoint do nothing and report nothing.
  net::Event e;
  // first has been closed by now, so a number that once named an endpoint is treated like one that
  // never did.
  for (int32_t bad : {0, -1, net::kMaxEndpoints + 1, first}) {
    EXPECT_FALSE(net::NextEvent(bad, e, 0));
    EXPECT_EQ(net::EndpointPort(bad), 0);
    EXPECT_EQ(net::Connect(bad, "127.0.0.1", 1), -1);
    EXPECT_EQ(net::PeerAddress(bad, 0), "");
  }
}

TEST(NetworkTest, EveryEndpointSlotCanBeUsedAndGivenBack) {
  std::vector<int32_t> open;
  for (int32_t i = 0; i < net::kMaxEndpoints; ++i) {
    const int32_t e = net::OpenEndpoint("127.0.0.1", 0, 1);
    ASSERT_NE(e, 0);
    open.push_back(e);
  }
  // With every slot taken, one more is refused.
  EXPECT_EQ(net::OpenEndpoint("127.0.0.1", 0, 1), 0);
  net::CloseEndpoint(open[3]);
  // The freed slot's number is handed out again, so numbers are slots rather than ever-rising ids.
  EXPECT_EQ(net::OpenEndpoint("127.0.0.1", 0, 1), open[3]);
  for (int32_t e : open) net::CloseEndpoint(e);
}

TEST(NetworkTest, AWaitNeverLastsLongerThanTheLongestSlice) {
  const int32_t lonely = net::OpenEndpoint("127.0.0.1", 0, 1);
  net::Event e;
  const uint32_t start = net::RealMilliseconds();
  // An endpoint with nothing to do is asked to wait 60 seconds. The call must return within one
  // second, so a long wait is cut short.
  EXPECT_FALSE(net::NextEvent(lonely, e, 60000));
  EXPECT_LT(net::RealMilliseconds() - start, 1000u);
  net::CloseEndpoint(lonely);
}

}  // namespace
