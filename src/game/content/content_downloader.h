#pragma once

#include <string>

#include "engine/async/task.h"
#include "engine/render/sprite.h"

/// The content server's pictures. Each is fetched once and kept under its file name, whatever its folder.
namespace game::ContentDownloader {

/// `relPath` starts at the server's picture folder. No picture, after an error line, when it cannot be had.
engine::Task<engine::Sprite> GetTextureAsSprite(std::string relPath);

}  // namespace game::ContentDownloader
