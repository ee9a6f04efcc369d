/*
 * Starts the game for a player: the command line is read first, then one game is built and run
 * until its window closes.
 */
#include "app/application.h"
#include "app/program.h"

int main(int argc, char** argv) {
  const app::Program program{
      .name = "quorvane",
      .description = "Quorvane, a skiing game. Hold the left mouse button and move sideways to steer.",
      .run = [](const app::Settings& settings, const std::string&) {
        app::Application(settings, app::Application::Mode::Player).Run();
      }};
  return program.Main(argc, argv);
}
