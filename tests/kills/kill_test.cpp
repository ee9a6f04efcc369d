// The game and the server as separate programs, one of them killed at a random moment of a race or a
// purchase. QUORVANE_KILLS sets the number of kills and QUORVANE_KILL_SEED their draw.

#include <chrono>
#include <fstream>
#include <random>
#include <regex>
#include <thread>

#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "driver/temporary_folder.h"
#include "engine/core/strings.h"
#include "local_server/arrangements.h"
#include "local_server/core/context.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int DEFAULT_KILLS = 4;
constexpr int DEFAULT_SEED = 1;
constexpr int STARTING_GEMS = 100;
/// What the pack "A few gems" holds.
constexpr int GEMS_PER_PACK = 80;
/// Longer than either flow takes to its end, so that some kills come after it.
constexpr auto LONGEST_KILL_DELAY = 6000ms;
constexpr auto FLOW_TIMEOUT = 120s;

int NumberFromEnvironment(const char* name, int fallback) {
  const char* text = std::getenv(name);
  if (!text) return fallback;
  if (const auto number = engine::ParseNumber<int>(text)) return *number;
  throw std::invalid_argument(fmt::format("{} must be a whole number", name));
}

fs::path ProgramsFolder() {
  return fs::read_symlink("/proc/self/exe").parent_path();
}

/// A port that was free a moment ago.
int FreePort() {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t length = sizeof address;
  if (bind(socket, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
      getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    throw std::runtime_error("No free port");
  }
  close(socket);
  return ntohs(address.sin_port);
}

/// A program of ours, with its output in a file.
class Process {
 public:
  Process(const std::string& program, std::vector<std::string> arguments, const fs::path& output) {
    arguments.insert(arguments.begin(), (ProgramsFolder() / program).string());
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                     0600);
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    const int failure = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (failure != 0) throw std::system_error(failure, std::generic_category(), "Cannot start " + program);
  }
  ~Process() { Kill(); }
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  bool IsRunning() {
    if (pid > 0 && waitpid(pid, &status, WNOHANG) == pid) pid = 0;
    return pid > 0;
  }

  void Kill() {
    if (!IsRunning()) return;
    ::kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    pid = 0;
  }

  /// False when it had to be killed.
  bool Wait(std::chrono::seconds timeout) {
    for (const auto end = std::chrono::steady_clock::now() + timeout; IsRunning();) {
      if (std::chrono::steady_clock::now() > end) {
        Kill();
        return false;
      }
      std::this_thread::sleep_for(20ms);
    }
    return true;
  }

 private:
  pid_t pid = 0;
  int status = 0;
};

/// What the server's database holds of the player, after everything has stopped.
struct Ledger {
  int users = 0;
  int gems = 0;
  int purchases = 0;
  int races = 0;
};

class Kills : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(gameFolder());
    std::ofstream(gameFolder() / "device_id") << DEVICE;
    local_server::LocalServer server({.dataDir = serverFolder()});
    user = local_server::CreatePlayer(server, DEVICE, {.level = 4, .gems = STARTING_GEMS});
    // The first start asks for consent once.
    StartServer();
    RunGame({"tap FirstButton", "menu"});
    StopServer();
  }

  fs::path serverFolder() const { return folder.Path() / "server"; }
  fs::path gameFolder() const { return folder.Path() / "game"; }
  fs::path log() const { return folder.Path() / "log.txt"; }

  void StartServer() {
    server.emplace("quorvane-server",
                   std::vector<std::string>{"--port", std::to_string(port), "--data-dir", serverFolder()},
                   log());
    // However long a busy machine makes it take: it has started once it listens, and failed if it ends first.
    while (!Listening()) {
      if (!server->IsRunning()) throw std::runtime_error("The server did not start");
      std::this_thread::sleep_for(20ms);
    }
  }

  void StopServer() { server.reset(); }

  bool Listening() const {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const bool connected = connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(socket);
    return connected;
  }

  std::unique_ptr<Process> StartGame(const std::vector<std::string>& lines, const fs::path& output) {
    const fs::path script = folder.Path() / "script.txt";
    std::ofstream file(script);
    for (const std::string& line : lines) file << line << '\n';
    file.close();
    return std::make_unique<Process>(
        "quorvane-drive",
        std::vector<std::string>{"--server", fmt::format("http://127.0.0.1:{}", port), "--data-dir",
                                 gameFolder(), script},
        output);
  }

  void RunGame(const std::vector<std::string>& lines) {
    ASSERT_TRUE(StartGame(lines, log())->Wait(FLOW_TIMEOUT)) << "The game did not end";
  }

  Ledger Read() const {
    local_server::LocalServer server({.dataDir = serverFolder()});
    Ledger ledger;
    server.Transact([&](local_server::Context& context) {
      ledger.users = *context.db.Value("SELECT COUNT(*) FROM users");
    });
    server.Transact(user, [&](local_server::Account& account) {
      ledger.purchases = *account.db.Value("SELECT COUNT(*) FROM purchases WHERE id_user = ?", account.user);
      ledger.races = *account.db.Value("SELECT races FROM activity WHERE id_user = ?", account.user);
    });
    ledger.gems = local_server::ReadPlayer(server, user).gems;
    return ledger;
  }

  /// Purchases that the store took and no server has given its verdict on.
  int PendingPurchases() const {
    std::error_code none;
    const auto pending = fs::directory_iterator(gameFolder() / "SimulatedStore", none);
    return static_cast<int>(std::ranges::distance(pending, fs::directory_iterator()));
  }

  static constexpr const char* DEVICE = "a-device-that-is-killed";
  driver::TemporaryFolder folder;
  int port = FreePort();
  int user = 0;
  std::optional<Process> server;
};

/// Whether a `tree` of the round showed the result's experience, as a line of the experience text and its
/// number. A failure to find it names the target too, but gives it no text.
bool ShowedExperience(const fs::path& output) {
  static const std::regex EXPERIENCE(R"((^ *|[ /])XpText "[^"]*[0-9][^"]*")");
  std::ifstream file(output);
  for (std::string line; std::getline(file, line);) {
    if (std::regex_search(line, EXPERIENCE)) return true;
  }
  return false;
}

/// The result's experience shows once the server has confirmed it, and `tree` prints it.
const std::vector<std::string> RACE{"menu", "race 101", "autopilot", "expect Experience/XpText",
                                    "tree", "wait 5"};
const std::vector<std::string> PURCHASE{"menu", "tap ShopTab", "tap \"A few gems\"", "tap SimulatedStore/Buy",
                                        "wait 5"};
/// What a later start does by itself: it delivers what the store still holds.
const std::vector<std::string> SETTLE{"menu", "wait 10"};

TEST_F(Kills, KillingTheGameOrTheServerLosesNoAccountPurchaseOrResult) {
  const int kills = NumberFromEnvironment("QUORVANE_KILLS", DEFAULT_KILLS);
  std::mt19937 random(NumberFromEnvironment("QUORVANE_KILL_SEED", DEFAULT_SEED));
  for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
    const Ledger before = Read();
    const bool buys = kill % 2 == 1;
    const bool killsServer = random() % 2 == 0;
    const auto delay = std::chrono::milliseconds(random() % LONGEST_KILL_DELAY.count());
    SCOPED_TRACE(fmt::format("kill {}: the {} after {} ms of a {}", kill, killsServer ? "server" : "game",
                             delay.count(), buys ? "purchase" : "race"));

    StartServer();
    const fs::path output = folder.Path() / fmt::format("round{}.txt", kill);
    {
      const std::unique_ptr<Process> game = StartGame(buys ? PURCHASE : RACE, output);
      std::this_thread::sleep_for(delay);
      if (killsServer) {
        server->Kill();
        StartServer();
      }
      if (!killsServer) game->Kill();
      // After a server's death the game may wait for a retry that its script never taps.
      game->Wait(FLOW_TIMEOUT);
    }
    RunGame(SETTLE);
    StopServer();

    const Ledger after = Read();
    EXPECT_EQ(after.users, 1) << "one account, and the same";
    EXPECT_EQ(PendingPurchases(), 0) << "every purchase reached the server";
    EXPECT_LE(after.purchases - before.purchases, buys ? 1 : 0);
    // A race's rewards may hold gems too.
    if (buys) EXPECT_EQ(after.gems - before.gems, GEMS_PER_PACK * (after.purchases - before.purchases));
    EXPECT_LE(after.races - before.races, buys ? 0 : 1) << "a result counts once";
    if (ShowedExperience(output)) EXPECT_EQ(after.races - before.races, 1) << "confirmed";
  }
}

}  // namespace
