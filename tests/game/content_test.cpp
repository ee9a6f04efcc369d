#include <fstream>
#include <regex>
#include <sstream>

#include "engine/data/assets.h"
#include "engine/io/zip_source.h"
#include "game/ui/text/localized_text_mesh.h"
#include "support/engine_test.h"

namespace game {
namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& file) {
  std::ostringstream bytes;
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  return std::move(bytes).str();
}

/// The first group of every match in `text`.
std::set<std::string> Matches(const std::string& text, const std::string& marker, const std::regex& pattern) {
  std::set<std::string> found;
  for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + 1)) {
    std::smatch match;
    const std::string rest = text.substr(at + marker.size(), 100);
    if (std::regex_search(rest, match, pattern, std::regex_constants::match_continuous))
      found.insert(match[1]);
  }
  return found;
}

/// Everything that ships, with every bundle mounted.
class ShippedContent : public EngineTest {
 protected:
  ShippedContent() {
    const fs::path content = Assets::InstallFolder() / "content";
    for (const auto& file : fs::directory_iterator(content / "bundles")) {
      if (const auto bundle = ZipSource::Open(Contents(file))) Assets::Mount(bundle);
    }
    for (const auto& file : fs::directory_iterator(content / "texts")) {
      const Node texts = Node::Parse(Contents(file), file.path().filename());
      for (const Node& text : texts.Entries()) textKeys.insert(text.key);
    }
  }

  void ExpectToBuild(const std::string& path) {
    const Ref<Object> root = InstantiateInactive(Template::LoadFile(path));
    for (const auto& label : root->GetAllInChildren<LocalizedTextMesh>()) {
      EXPECT_TRUE(label->Key().empty() || textKeys.contains(label->Key()))
          << path << " lacks the text " << label->Key();
    }
  }

  std::set<std::string> textKeys;
};

TEST_F(ShippedContent, EveryTemplateAndSceneResolvesItsFieldsHandlersPicturesSoundsAndTexts) {
  std::vector<std::string> paths = Assets::List("templates/");
  std::ranges::copy(Assets::List("scenes/"), std::back_inserter(paths));
  ASSERT_GT(paths.size(), 50u);

  // A fragment may name objects and handlers of whatever includes it, and is checked as part of that.
  const std::regex name(R"(([\w/]+))");
  std::set<std::string> fragments;
  for (const std::string& path : paths) {
    for (const auto& used : Matches(Assets::Read(path), "use: ", name))
      fragments.insert("templates/" + used + ".yaml");
  }
  for (const std::string& path : paths) {
    try {
      ExpectToBuild(path);
    } catch (const DataError& error) {
      EXPECT_TRUE(fragments.contains(path)) << error.what();
    }
  }
}

TEST_F(ShippedContent, EveryKeyThatTheCodeTranslatesHasAText) {
  const std::regex key(R"re("([^"]+)"[,)])re");
  for (const auto& file : fs::recursive_directory_iterator(Assets::InstallFolder() / GAME_SOURCES)) {
    if (file.path().extension() != ".cpp") continue;
    for (const std::string& used : Matches(Contents(file), "Translate(", key)) {
      EXPECT_TRUE(textKeys.contains(used)) << file.path().filename() << " lacks the text " << used;
    }
  }
}

}  // namespace
}  // namespace game
