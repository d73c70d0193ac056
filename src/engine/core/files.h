#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/bytes.h"

// Whole files, in and out.
namespace engine {

std::optional<std::string> ReadFile(const std::filesystem::path& path);
std::optional<Bytes> ReadBytes(const std::filesystem::path& path);

// Makes the folders on the way. A reader sees the old file or the new one, never a part. Throws on failure.
void WriteFile(const std::filesystem::path& path, std::string_view content);

}  // namespace engine
