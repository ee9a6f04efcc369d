// What the content server sends: its index, the manifest bundle and the bundles themselves.

#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/io/encoding.h"
#include "engine/io/zip_source.h"
#include "game/content/asset_bundle.h"
#include "game/content/bundle_server.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  // The digest that a download is checked against.
  if (engine::Md5Hex(bytes).size() != 32) __builtin_trap();

  try {
    (void)game::BundleServer::ReadIndex(bytes);
  } catch (const std::exception&) {
  }

  const std::shared_ptr<engine::ZipSource> archive = engine::ZipSource::Open(std::move(bytes));
  if (!archive) return 0;
  for (const std::string& path : archive->Paths()) {
    if (!archive->Contains(path)) __builtin_trap();
    (void)archive->Read(path);
  }
  try {
    (void)game::BundleServer::ReadManifest(std::make_shared<game::AssetBundle>(archive));
  } catch (const std::exception&) {
  }
  return 0;
}
