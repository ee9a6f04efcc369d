#include "app/program.h"

#include <CLI/CLI.hpp>
#include <malloc.h>

#include "engine/core/log.h"

namespace app {
namespace {

constexpr int BAD_USAGE = 2;

void AddFlags(CLI::App& parser, Settings& settings) {
  parser.add_option("--config", settings.configFile, "A configuration file like assets/config.yaml")
      ->type_name("FILE");
  parser.add_option("--data-dir", settings.dataDir, "Where progress is kept")->type_name("DIR");
  parser.add_option("--server", settings.server, "The game server; without one a local server runs")
      ->type_name("URL");
  parser.add_option("--content", settings.content, "The content server")->type_name("URL");
  parser.add_option("--size", settings.size, "The window's size")->type_name("WxH");
  parser.add_option("--language", settings.language, "Overrides the system's language")->type_name("CODE");
  parser.add_option("--scene", settings.scene, "The scene to start in")->type_name("NAME");
  parser.add_flag("--verbose", settings.verbose, "Print the whole log, not only warnings and errors");
}

/// Left alone, the allocator learns to keep ever larger blocks in its heap, where freed pictures leave holes
/// that make the process grow from race to race. A frame's own buffers stay below these sizes. The other
/// threads allocate little, so they share the main thread's heap.
void ReturnLargeBlocksToSystem() {
  constexpr int LARGE_BLOCK = 768 * 1024, SPARE_HEAP = 4 * 1024 * 1024;
  mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
  mallopt(M_TRIM_THRESHOLD, SPARE_HEAP);
  mallopt(M_ARENA_MAX, 1);
}

}  // namespace

int Program::Main(int argc, const char* const* argv) const {
  ReturnLargeBlocksToSystem();
  Settings settings;
  std::string argument;
  CLI::App parser(description, name);
  AddFlags(parser, settings);
  if (!argumentName.empty()) parser.add_option(argumentName, argument);
  parser.footer(footer);

  try {
    parser.parse(argc, argv);
    engine::Log::SetVerbose(settings.verbose);
    run(settings, argument);
    return EXIT_SUCCESS;
  } catch (const CLI::Success& request) {
    return parser.exit(request);
  } catch (const CLI::ParseError& mistake) {
    fmt::print(stderr, "{}: {} (see --help)\n", name, mistake.what());
    return BAD_USAGE;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}: {}\n", name, failure.what());
    return EXIT_FAILURE;
  }
}

}  // namespace app
