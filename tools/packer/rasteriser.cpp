/*
 * Turns an expanded drawing into a PNG by running rsvg-convert, with a cache in front.
 * `Rasterised` only computes the digest; the lambda looks in the cache when the bytes are wanted
 * and calls `Convert` on a miss. A failed conversion comes out as a `Mistake` that points at the
 * drawing.
 */
#include "packer/rasteriser.h"

#include <regex>

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace packer {
namespace {

/// Runs a program with its standard error sent to `errorFile`; true when it succeeded.
bool Run(std::vector<std::string> command, const fs::path& errorFile) {
  // The pointers refer to the strings in `command`, which is a parameter by value and lives until
  // the function ends. The list has to end with a null.
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  pid_t child = 0;
  const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::runtime_error("cannot start " + command[0] + "; run scripts/setup");

  int status = 0;
  // A child ended by a signal has not exited normally and so counts as failed.
  return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// The converter counts the lines of the expanded drawing, so the offending line is quoted as well.
Mistake ExplainFailure(const Snippet& drawing, std::string complaint) {
  std::smatch match;
  if (!std::regex_search(complaint, match, std::regex("on line (\\d+)[^:]*: (.*)")))
    return {drawing.file, 1, complaint};
  const int line = std::stoi(match[1]);
  std::istringstream lines(drawing.text);
  std::string quoted;
  // Reading as many lines as the number says leaves the wanted one in `quoted`. It is cut to 200
  // characters, since an embedded image makes a very long line.
  for (int index = 0; index < line; ++index) std::getline(lines, quoted);
  return {drawing.file, line, fmt::format("{} (after expansion: {:.200})", match[2].str(), quoted)};
}

void Convert(const Snippet& drawing, double scale, const fs::path& png) {
  // Each conversion has its own scratch name, so two of the same drawing do not write into each
  // other's files.
  const fs::path scratch = ScratchName(png);
  const fs::path svg = scratch.string() + ".svg";
  const fs::path log = scratch.string() + ".log";
  WriteFile(svg, drawing.text);
  const bool converted =
      Run({"rsvg-convert", "--zoom", fmt::to_string(scale), "--output", scratch, svg}, log);
  // The log exists even without complaints, because starting the converter creates it.
  const std::string complaint = ReadFile(log);
  if (converted) fs::rename(scratch, png);
  // After a success the scratch file has already been renamed; removing a missing file is no
  // error.
  for (const fs::path& leftover : {scratch, svg, log}) fs::remove(leftover);
  if (!converted) throw ExplainFailure(drawing, complaint);
}

}  // namespace

Output Rasterised(Snippet drawing, double scale, fs::path cacheFolder) {
  // The scale is part of the digest, so one drawing at scales 1 and 2 gets two cache entries. The
  // digest is taken before the drawing is moved into the lambda.
  const std::string digest = Md5(fmt::format("{} {}", scale, drawing.text));
  return {digest, [drawing = std::move(drawing), scale, png = cacheFolder / (digest + ".png")] {
            if (!fs::exists(png)) Convert(drawing, scale, png);
            return ReadFile(png);
          }};
}

}  // namespace packer
