#include "game/core/game_config.h"

#include "engine/data/read.h"

namespace game {
namespace {

constexpr std::string_view GRAPHQL_PATH = "/graphql";

/// People write a server's address with and without a last slash, or give its endpoint.
std::string BaseOf(std::string_view url) {
  if (url.ends_with('/')) url.remove_suffix(1);
  if (url.ends_with(GRAPHQL_PATH)) url.remove_suffix(GRAPHQL_PATH.size());
  return std::string(url);
}

}  // namespace

std::string GameConfig::GraphQLEndpoint() const {
  return BaseOf(serverUrl).append(GRAPHQL_PATH);
}

std::string GameConfig::PictureFolderUrl() const {
  return BaseOf(contentUrl.empty() ? serverUrl : contentUrl) + "/images/Quorvane/";
}

std::string GameConfig::BundleFolderUrl() const {
  return PictureFolderUrl() + "AssetBundle15/Android/";
}

GameConfig& Config() {
  static GameConfig config = engine::ReadAs<GameConfig>(engine::Node::Load("config.yaml"));
  return config;
}

}  // namespace game
