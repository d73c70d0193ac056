/*
 * Checks that WriteFile accepts a path with no directory part, and that a write that throws adds
 * nothing to the folder.
 */
#include "engine/core/files.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(Files, ABareNameIsWrittenAndAFailureLeavesNoDraft) {
  const test::TempFolder folder;
  const fs::path before = fs::current_path();
  fs::current_path(folder.Path());
  EXPECT_NO_THROW(WriteFile("bare", "text"));
  fs::current_path(before);
  EXPECT_EQ(ReadFile(folder.Path() / "bare"), "text");

  fs::create_directory(folder.Path() / "taken");
  EXPECT_THROW(WriteFile(folder.Path() / "taken", "text"), std::runtime_error);
  // The file bare and the directory taken make two; a leftover draft would be a third.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 2);
}

}  // namespace
}  // namespace engine
