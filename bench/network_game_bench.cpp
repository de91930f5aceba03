// A network game of three headless machines on the machine's own clock (ticks
// as long as for people, speed 50), the two joining ones through the test
// relay with 50 ms round trip and 5 % loss each way. Reports, per machine and
// at worst over the three, the median time from one tick to the next, the
// longest a tick waited for the other machines' presses, and the bytes each
// sent and received per second of nominal ticks.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* kProbe = KELVO_BINARY_DIR "/tests/kelvo_net_probe";
constexpr const char* kRelay = KELVO_BINARY_DIR "/tests/udp_relay";
constexpr const char* kGameFolder = KELVO_BINARY_DIR "/game-folder";
constexpr int kRounds = 2;
// ReadFigures uses this as the length of every tick to turn byte counts into rates, so the rates
// do not depend on how long the ticks really took.
constexpr double kNominalTickMs = 48.0;  // 3 x (50 div 3)
// This bounds every child: the alarm in each started program, and the relay's lifetime.
constexpr int kLimitS = 300;

// Starts a program in a folder with its standard output in a file.
pid_t Start(const fs::path& folder, const fs::path& output, std::vector<std::string> args) {
  // The parent gets the child's pid back at once; the child changes folder, sends its standard
  // output to the file and replaces itself with args[0]. Any failure there ends the child with
  // status 127.
  const pid_t pid = fork();
  if (pid != 0) return pid;
  if (chdir(folder.c_str()) != 0 || std::freopen(output.c_str(), "w", stdout) == nullptr) _exit(127);
  // A pending alarm carries across execv, so the started program gets SIGALRM after kLimitS
  // seconds if it is still running.
  alarm(kLimitS);  // nothing outlives the benchmark by much
  std::vector<char*> argv;
  // args is taken by value, so its strings can hand out the writable char pointers that execv
  // wants.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  execv(argv[0], argv.data());
  _exit(127);
}

// If the file cannot be opened the result is empty, which the relay-port loop below treats as not
// ready yet.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// read stays false unless both report lines were found and parsed with a nonzero tick count.
struct Figures {
  double median_ms = 0, longest_wait_ms = 0, sent_per_s = 0, received_per_s = 0;
  bool read = false;
};

// Example: "traffic: sent 96000 received 90000 bytes in 1000 ticks" gives 96000 × 1000 / (1000 ×
// 48) = 2000 B/s sent, and 1875 B/s received.
Figures ReadFigures(const std::string& out) {
  Figures f;
  unsigned long long sent = 0, received = 0;
  unsigned ticks = 0, median = 0, first = 0, longest = 0;
  const size_t traffic = out.find("traffic:");
  const size_t timing = out.find("timing:");
  if (traffic == std::string::npos || timing == std::string::npos) return f;
  if (std::sscanf(out.c_str() + traffic, "traffic: sent %llu received %llu bytes in %u ticks", &sent, &received,
                  &ticks) != 3 ||
      std::sscanf(out.c_str() + timing, "timing: median tick %u ms, first tick waited %u ms, longest wait after %u ms",
                  &median, &first, &longest) != 3 ||
      ticks == 0) {
    return f;
  }
  f.median_ms = median;
  f.longest_wait_ms = longest;
  f.sent_per_s = sent * 1000.0 / (ticks * kNominalTickMs);
  f.received_per_s = received * 1000.0 / (ticks * kNominalTickMs);
  f.read = true;
  return f;
}

// Each iteration builds a fresh folder with one game-folder copy per machine and starts the host,
// then the relay, then the two joiners, which reach the host only through the relay's port.
void BM_ThreeMachinesOverALossyLink(benchmark::State& state) {
  for (auto _ : state) {
    std::string folder = (fs::temp_directory_path() / "kelvo_net_bench_XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) return state.SkipWithError("no temporary folder");
    const fs::path work = folder;
    for (const char* m : {"a", "b", "c"}) fs::copy(kGameFolder, work / m, fs::copy_options::recursive);
    // The port lies in 29000 to 29999 and follows the pid, so runs with different pids tend to use
    // different ports.
    const std::string port = std::to_string(29000 + getpid() % 1000);
    const std::vector<std::string> common = {"--rounds", std::to_string(kRounds), "--real-clock", "1", "--"};
    auto machine = [&](const char* name, std::vector<std::string> options) {
      std::vector<std::string> args = {kProbe};
      args.insert(args.end(), common.begin(), common.end());
      args.insert(args.end(), options.begin(), options.end());
      return Start(work / name, work / (std::string(name) + ".out"), args);
    };
    const pid_t host = machine("a", {"--host", "--port", port, "--start-when", "3", "--computer", "1", "--level", "easy"});
    // The relay's standard output goes to relay.port; the loop below reads its listening port from
    // there.
    const pid_t relay = Start(work, work / "relay.port",
                              {kRelay, "--to", port, "--delay", "25", "--drop", "5", "--lifetime", std::to_string(kLimitS)});
    std::string relay_port;
    // It polls at most 100 times, 50 ms apart, so for about 5 s, and drops the trailing newline.
    for (int i = 0; i < 100 && relay_port.empty(); ++i) {
      usleep(50000);
      relay_port = ReadAll(work / "relay.port");
      if (!relay_port.empty() && relay_port.back() == '\n') relay_port.pop_back();
    }
    const std::string join = "127.0.0.1:" + relay_port;
    const pid_t b = machine("b", {"--join", join, "--computer", "1", "--level", "easy"});
    const pid_t c = machine("c", {"--join", join, "--computer", "1", "--level", "easy"});
    // Only the three machines are waited for; the relay would otherwise run until its lifetime, so
    // it is ended here.
    for (pid_t pid : {host, b, c}) waitpid(pid, nullptr, 0);
    kill(relay, SIGTERM);
    waitpid(relay, nullptr, 0);

    // All fields start at zero, so the maxima over the three machines are the worst figures.
    Figures worst;
    for (const char* name : {"a", "b", "c"}) {
      const Figures f = ReadFigures(ReadAll(work / (std::string(name) + ".out")));
      // If any machine's output lacks the report lines, the iteration stops with an error and the
      // folder is removed first.
      if (!f.read) {
        fs::remove_all(work);
        return state.SkipWithError("a machine did not finish its rounds");
      }
      const std::string prefix = std::string("machine_") + name + "_";
      state.counters[prefix + "median_tick_ms"] = f.median_ms;
      state.counters[prefix + "longest_wait_ms"] = f.longest_wait_ms;
      state.counters[prefix + "sent_B_per_s"] = f.sent_per_s;
      state.counters[prefix + "received_B_per_s"] = f.received_per_s;
      worst.median_ms = std::max(worst.median_ms, f.median_ms);
      worst.longest_wait_ms = std::max(worst.longest_wait_ms, f.longest_wait_ms);
      worst.sent_per_s = std::max(worst.sent_per_s, f.sent_per_s);
    }
    state.counters["worst_median_tick_ms"] = worst.median_ms;
    state.counters["worst_longest_wait_ms"] = worst.longest_wait_ms;
    state.counters["worst_sent_B_per_s"] = worst.sent_per_s;
    fs::remove_all(work);
  }
}
// Real time is measured because all the work happens in child processes, which the parent's CPU
// time would not include.
BENCHMARK(BM_ThreeMachinesOverALossyLink)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
