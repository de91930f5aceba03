// udp_relay: passes UDP datagrams between clients and one server on
// 127.0.0.1, delaying, dropping, duplicating and reordering them, for the
// network game's tests. It listens on a free port of 127.0.0.1, prints that
// port on its first line, and ends by itself after --lifetime seconds.
//
//   udp_relay --to PORT [--delay MS] [--jitter MS] [--drop PERCENT]
//             [--duplicate PERCENT] [--seed N] [--lifetime SECONDS]
//
// Each datagram waits delay + a random 0..jitter ms each way, so that a
// jitter larger than the gap between datagrams reorders them.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// Up to 8 clients each get their own upstream socket. Datagrams longer than 4096 bytes are cut to
// fit the buffer. Copies beyond 20000 queued entries are discarded.
constexpr int kMaxClients = 8;
constexpr size_t kMaxDatagram = 4096;
constexpr size_t kMaxQueued = 20000;

struct Settings {
  int to = 0;
  int delay = 0;
  int jitter = 0;
  int drop = 0;
  int duplicate = 0;
  unsigned seed = 1;
  int lifetime = 120;
};

// address is the client's source address as seen on the listener. Each client's own upstream
// socket lets a server reply be routed back according to which socket it arrives on.
struct Client {
  sockaddr_in address{};
  int upstream = -1;  // this client's own socket towards the server
};

// due is a time in milliseconds on NowMs's clock; the datagram is sent from socket to the address
// to.
struct Queued {
  long long due = 0;
  int socket = -1;
  sockaddr_in to{};
  std::string bytes;
};

// A steady clock, so delays and the lifetime are not affected by changes to the wall clock.
long long NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

sockaddr_in Loopback(int port) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return a;
}

// Port 0 asks the system for a free port. Returns -1 if creating or binding the socket fails.
int OpenSocket(int port) {
  const int s = socket(AF_INET, SOCK_DGRAM, 0);
  if (s < 0) return -1;
  const sockaddr_in a = Loopback(port);
  if (bind(s, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0) {
    close(s);
    return -1;
  }
  return s;
}

int PortOf(int s) {
  sockaddr_in a{};
  socklen_t size = sizeof a;
  getsockname(s, reinterpret_cast<sockaddr*>(&a), &size);
  return ntohs(a.sin_port);
}

bool ReadSettings(int argc, char** argv, Settings& s) {
  // Options are read as name-value pairs; atoi turns a non-number into 0.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    const int value = std::atoi(argv[i + 1]);
    if (name == "--to") {
      s.to = value;
    } else if (name == "--delay") {
      s.delay = value;
    } else if (name == "--jitter") {
      s.jitter = value;
    } else if (name == "--drop") {
      s.drop = value;
    } else if (name == "--duplicate") {
      s.duplicate = value;
    } else if (name == "--seed") {
      s.seed = static_cast<unsigned>(value);
    } else if (name == "--lifetime") {
      s.lifetime = value;
    } else {
      return false;
    }
  }
  // An odd argc means every option has its value. --to is required and must be a valid port; the
  // lifetime must be positive.
  return argc % 2 == 1 && s.to > 0 && s.to < 65536 && s.lifetime > 0;
}

}  // namespace

int main(int argc, char** argv) {
  Settings settings;
  if (!ReadSettings(argc, argv, settings)) {
    std::fprintf(stderr, "usage: udp_relay --to PORT [--delay MS] [--jitter MS] [--drop PERCENT] "
                         "[--duplicate PERCENT] [--seed N] [--lifetime SECONDS]\n");
    return 2;
  }
  const int listener = OpenSocket(0);
  if (listener < 0) {
    std::perror("udp_relay: socket");
    return 1;
  }
  // The port is the first line on stdout, flushed at once so a process reading it does not wait.
  std::printf("%d\n", PortOf(listener));
  std::fflush(stdout);

  const sockaddr_in server = Loopback(settings.to);
  std::mt19937 random(settings.seed);
  std::uniform_int_distribution<int> percent(0, 99);
  // A negative jitter is treated as 0.
  std::uniform_int_distribution<int> jitter(0, std::max(settings.jitter, 0));
  std::vector<Client> clients;
  std::vector<Queued> queue;
  long long passed = 0, dropped = 0, doubled = 0;

  auto enqueue = [&](int socket, const sockaddr_in& to, const char* data, size_t size) {
    // A draw from 0 to 99 is compared with the percentage, so --drop 100 drops everything and 0
    // drops nothing. A second draw decides duplication.
    if (percent(random) < settings.drop) {
      ++dropped;
      return;
    }
    const int copies = percent(random) < settings.duplicate ? 2 : 1;
    doubled += copies - 1;
    for (int c = 0; c < copies && queue.size() < kMaxQueued; ++c) {
      // Each copy draws its own jitter, so the two copies of a duplicate may go out in either
      // order.
      queue.push_back({NowMs() + settings.delay + jitter(random), socket, to, std::string(data, size)});
    }
  };

  const long long end = NowMs() + 1000LL * settings.lifetime;
  char buffer[kMaxDatagram];
  while (NowMs() < end) {
    // Sends what is due, in the order of its time.
    const long long now = NowMs();
    long long next = end;
    // A sent entry is replaced by the last one and i does not advance, so the moved entry is
    // checked too. next ends as the earliest due time still pending.
    for (size_t i = 0; i < queue.size();) {
      if (queue[i].due <= now) {
        const Queued& q = queue[i];
        sendto(q.socket, q.bytes.data(), q.bytes.size(), 0, reinterpret_cast<const sockaddr*>(&q.to), sizeof q.to);
        ++passed;
        queue[i] = queue.back();
        queue.pop_back();
      } else {
        next = std::min(next, queue[i].due);
        ++i;
      }
    }
    std::vector<pollfd> watched = {{listener, POLLIN, 0}};
    for (const Client& c : clients) watched.push_back({c.upstream, POLLIN, 0});
    // poll waits until the next datagram is due, but at most 50 ms and never less than 0.
    const int wait = static_cast<int>(std::max(0LL, std::min(next - NowMs(), 50LL)));
    // On a timeout or an error, the loop goes back to sending what is due.
    if (poll(watched.data(), watched.size(), wait) <= 0) continue;

    if (watched[0].revents & POLLIN) {
      sockaddr_in from{};
      socklen_t size = sizeof from;
      const ssize_t got = recvfrom(listener, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &size);
      if (got >= 0) {
        Client* client = nullptr;
        // Clients are matched by source address and port. Only a new source beyond kMaxClients, or
        // one whose upstream socket fails to open, has its datagram discarded.
        for (Client& c : clients) {
          if (c.address.sin_port == from.sin_port && c.address.sin_addr.s_addr == from.sin_addr.s_addr) client = &c;
        }
        if (client == nullptr && static_cast<int>(clients.size()) < kMaxClients) {
          const int upstream = OpenSocket(0);
          if (upstream >= 0) {
            clients.push_back({from, upstream});
            client = &clients.back();
          }
        }
        if (client != nullptr) enqueue(client->upstream, server, buffer, static_cast<size_t>(got));
      }
    }
    for (size_t k = 1; k < watched.size(); ++k) {
      if (!(watched[k].revents & POLLIN)) continue;
      const ssize_t got = recv(watched[k].fd, buffer, sizeof buffer, 0);
      // watched[k] was built from clients[k-1], and clients added since then are appended, so a
      // reply on that socket goes out from the listener to the client that opened it.
      if (got >= 0) enqueue(listener, clients[k - 1].address, buffer, static_cast<size_t>(got));
    }
  }
  // Statistics go to stderr, so stdout holds only the port line.
  std::fprintf(stderr, "udp_relay: passed %lld, dropped %lld, duplicated %lld\n", passed, dropped, doubled);
  for (const Client& c : clients) close(c.upstream);
  close(listener);
  return 0;
}
