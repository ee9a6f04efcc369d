/*
 * Groups planned files into zips and describes the bundles in a JSON manifest, which becomes a
 * bundle itself. For each entry of the list, `PlanBundles` checks the name and dependencies,
 * selects members from the plan and adds a zip with its digest. The zips are built lazily, when
 * their bytes are asked for. The other planners have to run first, because the patterns are
 * matched against what the plan already holds.
 */
#include "packer/bundles.h"

#include <fmt/format.h>
#include <fnmatch.h>
#include <zip.h>

#include "packer/yaml_file.h"

namespace packer {
namespace {

constexpr auto MANIFEST_BUNDLE = "Android";
constexpr auto NAME_CHARACTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-.";
/// 1 January 1980. With a fixed date the same members always give the same digest.
constexpr zip_uint16_t MEMBER_DATE = 1 << 5 | 1;

void AddMember(zip_t* archive, const std::string& path, const std::string& bytes) {
  // The zero tells libzip neither to copy nor to free the bytes, so they have to stay alive until
  // the archive is closed. `Zip` ensures that, as its members own them.
  const zip_int64_t index = zip_file_add(
      archive, path.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), ZIP_FL_ENC_UTF_8);
  if (index < 0)
    throw std::runtime_error(fmt::format("cannot add {} to a bundle: {}", path, zip_strerror(archive)));
  zip_file_set_dostime(archive, index, 0, MEMBER_DATE, 0);
  // PNG data is already compressed, so deflating it would cost time for next to nothing.
  zip_set_file_compression(archive, index, path.ends_with(".png") ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
}

std::string Zip(const Plan& members) {
  const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> buffer(
      zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
  // Closing the archive releases its source, which is still to be read.
  zip_source_keep(buffer.get());
  zip_t* archive = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr);
  for (const auto& [path, member] : members) AddMember(archive, path, member.Bytes());

  zip_stat_t status;
  // The order matters: closing writes the archive into the buffer, and its size and bytes can be
  // read only after that.
  if (zip_close(archive) != 0 || zip_source_stat(buffer.get(), &status) != 0 ||
      zip_source_open(buffer.get()) != 0) {
    throw std::runtime_error("cannot write a bundle");
  }
  std::string bytes(status.size, '\0');
  zip_source_read(buffer.get(), bytes.data(), bytes.size());
  zip_source_close(buffer.get());
  return bytes;
}

void AddBundle(Plan& plan, const std::string& name, const Plan& members) {
  std::string inputs;
  // Paths count as well as contents, so renaming, adding or dropping a member gives the bundle a
  // new fingerprint.
  for (const auto& [path, member] : members) inputs += path + member.Fingerprint();
  // Captures a copy, since the zip is built long after the caller's members are gone. Copies of an
  // `Output` share their bytes, so nothing is made twice.
  const Output zip(inputs, [members] { return Zip(members); });
  const std::string path = CONTENT + "bundles/" + name;
  plan.emplace(path, zip);
  // The same inputs serve for the digest, as fingerprints are compared path by path. Its copy of
  // `zip` shares the bytes, so the zip is not built again.
  plan.emplace(path + ".hash", Output(inputs, [zip] { return Md5(zip.Bytes()); }));
}

/// The packed files that match any of `patterns`, by their path inside the packed folder.
Plan SelectMembers(const Plan& plan, const YAML::Node& patterns) {
  Plan members;
  for (const auto& pattern : patterns) {
    const std::string glob = PACKED + pattern.as<std::string>();
    bool matched = false;
    for (const auto& [path, output] : plan) {
      // Without flags, `*` also matches slashes: "*.png" selects "assets/art/flags/fr.png". The
      // prefix keeps bundles planned earlier, which lie below "content/", out of reach.
      if (fnmatch(glob.c_str(), path.c_str(), 0) != 0) continue;
      members.emplace(path.substr(PACKED.size()), output);
      matched = true;
    }
    if (!matched) Reject(pattern, "no packed file matches '" + pattern.Scalar() + "'");
  }
  return members;
}

/// Appends what `name` needs, directly or not.
void GatherDependencies(const YAML::Node& bundles, const std::string& name, std::vector<std::string>& found) {
  for (const auto& dependency : bundles[name]["dependencies"]) {
    const auto needed = dependency.as<std::string>();
    if (!bundles[needed]) Reject(dependency, "there is no bundle '" + needed + "'");
    // `found` doubles as the list of visited bundles, so a cycle ends the recursion here.
    if (std::ranges::find(found, needed) != found.end()) continue;
    found.push_back(needed);
    GatherDependencies(bundles, needed, found);
  }
}

std::string ManifestEntry(const YAML::Node& bundles, const YAML::Node& key) {
  const std::string& name = key.Scalar();
  // The manifest's own name is taken. The allowed characters need no escaping in JSON, and without
  // a slash the bundle stays directly in its folder.
  if (name == MANIFEST_BUNDLE || name.find_first_not_of(NAME_CHARACTERS) != std::string::npos) {
    Reject(key, "'" + name + "' cannot be a bundle's name");
  }
  std::vector<std::string> dependencies;
  GatherDependencies(bundles, name, dependencies);
  // The bundle is not put in the list at the start, so it is there only if a cycle leads back to
  // it: with a needing b and b needing a, the list for a is b, a.
  if (std::ranges::find(dependencies, name) != dependencies.end())
    Reject(key, "'" + name + "' depends on itself");
  for (std::string& dependency : dependencies) dependency = '"' + dependency + '"';
  // Gives, for example, "menu": {"dependencies": ["fonts", "icons"]}.
  return fmt::format(R"("{}": {{"dependencies": [{}]}})", name, fmt::join(dependencies, ", "));
}

}  // namespace

void PlanBundles(Plan& plan, const fs::path& listFile) {
  std::vector<std::string> manifest;
  Plan bundled;
  ReadYaml(listFile, [&](const YAML::Node& bundles) {
    for (const auto& bundle : bundles) {
      RejectUnknownKeys(bundle.second, {"dependencies", "files"});
      manifest.push_back(ManifestEntry(bundles, bundle.first));
      Plan members = SelectMembers(plan, bundle.second["files"]);
      if (members.empty()) Reject(bundle.first, "a bundle needs a list of 'files'");
      AddBundle(plan, bundle.first.Scalar(), members);
      bundled.merge(members);
    }
  });
  // Erased only after the loop, so that one file can go into several bundles.
  for (const auto& member : bundled) plan.erase(PACKED + member.first);
  const std::string json = fmt::format(R"({{"bundles": {{{}}}}})", fmt::join(manifest, ", "));
  AddBundle(plan, MANIFEST_BUNDLE, {{"manifest.json", Output::Text(json)}});
}

}  // namespace packer
