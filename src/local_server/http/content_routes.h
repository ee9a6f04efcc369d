#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace local_server {

struct Reply {
  int status = 200;
  std::string contentType = "application/json";
  std::string body;
  std::map<std::string, std::string> headers;
};

/// Answers a GET of the bundle index, a bundle, a digest or a picture. `range` is the Range header, if any.
Reply ServeContent(const std::filesystem::path& contentDir, std::string_view path, std::string_view range);

}  // namespace local_server
