/*
 * Compares a plan with the ledger of the last run and writes what differs. An `Output` carries a
 * fingerprint, known at once, and bytes that are made on first use, so unchanged files cost no
 * work. `Realise` deletes the ledger before it writes files and puts a new one back last, so a
 * ledger on disk stands for a finished run.
 */
#include "packer/plan.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <thread>

#include <fmt/format.h>

namespace packer {
namespace {

/// What the last run left in the build folder.
struct Ledger {
  std::string sourcesStamp;
  std::map<std::string, std::string> fingerprints;
};

constexpr auto LEDGER_NAME = "assets.ledger";

/// Changes whenever the file does, without reading it.
std::string Stamp(const fs::path& file) {
  return fmt::format("{}:{}", fs::file_size(file),
                     static_cast<int64_t>(fs::last_write_time(file).time_since_epoch().count()));
}

/// A rebuilt packer may make other bytes from the same inputs, so it starts a new ledger.
std::string PackerStamp() {
  return Stamp("/proc/self/exe");
}

Ledger ReadLedger(const fs::path& buildFolder) {
  Ledger ledger;
  std::ifstream stream(buildFolder / LEDGER_NAME);
  std::string packer, fingerprint, path;
  // Returning early leaves the stamp empty, which equals no digest, so a missing ledger or one
  // from another packer build leads to a full run.
  if (!(stream >> packer) || packer != PackerStamp() || !(stream >> ledger.sourcesStamp)) return ledger;
  // The path is read to the end of the line because it may contain spaces.
  while (stream >> fingerprint >> std::ws && std::getline(stream, path))
    ledger.fingerprints[path] = fingerprint;
  return ledger;
}

void WriteLedger(const fs::path& buildFolder, const Plan& plan, const std::string& sourcesStamp) {
  std::string text = fmt::format("{} {}\n", PackerStamp(), sourcesStamp);
  for (const auto& [path, output] : plan) text += fmt::format("{} {}\n", output.Fingerprint(), path);
  WriteFile(buildFolder / LEDGER_NAME, text);
}

int RemoveUnplanned(const Plan& plan, const fs::path& buildFolder) {
  int removed = 0;
  for (const std::string& folder : {PACKED, CONTENT}) {
    for (const fs::path& file : ListFiles(buildFolder / folder)) {
      // `remove` returns a bool, which counts as 1 for a deleted file. The folder names end in a
      // slash, so the sum is a key of the plan.
      if (!plan.contains(folder + file.string())) removed += fs::remove(buildFolder / folder / file);
    }
  }
  return removed;
}

void WriteInParallel(const std::vector<const Plan::value_type*>& entries, const fs::path& buildFolder) {
  // Declared before the workers: if one of them throws, the destructors of the other futures still
  // wait for threads that use this counter.
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    // Each worker takes the next free index, so a slow picture does not hold up the others.
    for (size_t index = next++; index < entries.size(); index = next++) {
      WriteFile(buildFolder / entries[index]->first, entries[index]->second.Bytes());
    }
  };
  // The hardware count may be 0 when it is unknown, hence at least one worker.
  std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (auto& worker : workers) worker = std::async(std::launch::async, work);
  // `get` passes on an exception from the worker.
  for (auto& worker : workers) worker.get();
}

}  // namespace

Output::Output(std::string_view inputs, std::function<std::string()> make)
    : fingerprint(Md5(inputs)), bytes(std::async(std::launch::deferred, std::move(make))) {}

Output Output::Text(std::string text) {
  return {text, [text] { return text; }};
}

Output Output::CopyOf(const fs::path& file) {
  return {file.string() + Stamp(file), [file] { return ReadFile(file); }};
}

std::string StampOfFolder(const fs::path& folder) {
  std::string stamps;
  for (const fs::path& file : ListFiles(folder)) stamps += file.string() + Stamp(folder / file);
  return Md5(stamps);
}

bool IsUpToDate(const fs::path& buildFolder, const std::string& sourcesStamp) {
  const Ledger ledger = ReadLedger(buildFolder);
  const auto exists = [&](const auto& entry) { return fs::exists(buildFolder / entry.first); };
  // The stamp has to match as well, since an empty list of files would pass the second test.
  return ledger.sourcesStamp == sourcesStamp && std::ranges::all_of(ledger.fingerprints, exists);
}

Changes Realise(const Plan& plan, const fs::path& buildFolder, const std::string& sourcesStamp) {
  Ledger ledger = ReadLedger(buildFolder);
  std::vector<const Plan::value_type*> stale;
  for (const auto& entry : plan) {
    // An unknown path yields an empty fingerprint, which differs from any digest, so new files
    // count as stale.
    if (ledger.fingerprints[entry.first] != entry.second.Fingerprint() ||
        !fs::exists(buildFolder / entry.first)) {
      stale.push_back(&entry);
    }
  }

  // Removal comes before writing: an old file "assets/a" would block the folder that "assets/a/b"
  // needs.
  const Changes changes{static_cast<int>(stale.size()), RemoveUnplanned(plan, buildFolder)};
  // A run that fails half way must not leave a ledger that vouches for files it has replaced.
  fs::remove(buildFolder / LEDGER_NAME);
  WriteInParallel(stale, buildFolder);
  WriteLedger(buildFolder, plan, sourcesStamp);
  return changes;
}

}  // namespace packer
