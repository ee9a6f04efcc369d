#include "packer/plan.h"

#include <atomic>
#include <fstream>
#include <thread>

#include <fmt/format.h>

namespace packer {
namespace {

/// The fingerprint of each file that earlier runs left in the build folder.
using Ledger = std::map<std::string, std::string>;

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

Ledger ReadLedger(const fs::path& file) {
  Ledger ledger;
  std::ifstream stream(file);
  std::string stamp, fingerprint, path;
  if (!(stream >> stamp) || stamp != PackerStamp()) return ledger;
  while (stream >> fingerprint >> std::ws && std::getline(stream, path)) ledger[path] = fingerprint;
  return ledger;
}

void WriteLedger(const fs::path& file, const Plan& plan) {
  std::string text = PackerStamp() + '\n';
  for (const auto& [path, output] : plan) text += fmt::format("{} {}\n", output.Fingerprint(), path);
  WriteFile(file, text);
}

int RemoveUnplanned(const Plan& plan, const fs::path& buildFolder) {
  int removed = 0;
  for (const std::string& folder : {PACKED, CONTENT}) {
    for (const fs::path& file : ListFiles(buildFolder / folder)) {
      if (!plan.contains(folder + file.string())) removed += fs::remove(buildFolder / folder / file);
    }
  }
  return removed;
}

void WriteInParallel(const std::vector<const Plan::value_type*>& entries, const fs::path& buildFolder) {
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    for (size_t index = next++; index < entries.size(); index = next++) {
      WriteFile(buildFolder / entries[index]->first, entries[index]->second.Bytes());
    }
  };
  std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (auto& worker : workers) worker = std::async(std::launch::async, work);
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

Changes Realise(const Plan& plan, const fs::path& buildFolder) {
  const fs::path ledgerFile = buildFolder / LEDGER_NAME;
  Ledger ledger = ReadLedger(ledgerFile);
  std::vector<const Plan::value_type*> stale;
  for (const auto& entry : plan) {
    if (ledger[entry.first] != entry.second.Fingerprint() || !fs::exists(buildFolder / entry.first)) {
      stale.push_back(&entry);
    }
  }

  const Changes changes{static_cast<int>(stale.size()), RemoveUnplanned(plan, buildFolder)};
  if (stale.empty()) return changes;
  // A run that fails half way must not leave a ledger that vouches for files it has replaced.
  fs::remove(ledgerFile);
  WriteInParallel(stale, buildFolder);
  WriteLedger(ledgerFile, plan);
  return changes;
}

}  // namespace packer
