#include <csignal>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "local_server/local_server.h"

namespace {

constexpr int DEFAULT_PORT = 8470;

/// Must run before any thread starts, so that they all inherit the mask.
sigset_t BlockStopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

void ServeUntilStopped(const local_server::Options& options) {
  const sigset_t stopSignals = BlockStopSignals();
  local_server::LocalServer server(options);
  server.LoadContent();
  fmt::print("Serving Quorvane at {}\n", server.Url());
  std::fflush(stdout);
  int received = 0;
  sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) try {
  local_server::Options options{.port = DEFAULT_PORT};
  CLI::App program("Quorvane's game and content server.");
  program.add_option("--data-dir", options.dataDir, "Where the database and settings.yaml are kept")
      ->required();
  program.add_option("--port", options.port, "0 takes any free port")
      ->check(CLI::Range(0, 65535))
      ->capture_default_str();
  program.add_option("--host", options.host, "The address to listen on")->capture_default_str();
  program.add_option("--content-dir", options.contentDir, "Bundles, pictures, tables and texts")
      ->check(CLI::ExistingDirectory);
  CLI11_PARSE(program, argc, argv);
  ServeUntilStopped(options);
} catch (const std::exception& failure) {
  fmt::print(stderr, "quorvane-server: {}\n", failure.what());
  return 1;
}
