/*
 * Pins the digests to known values and checks how WriteFile behaves in a temporary folder.
 */
#include "engine/core/files.h"

#include <gtest/gtest.h>

#include "engine/core/digest.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Manifests and device ids hold fingerprints, so these must never change.
TEST(DigestTest, AFingerprintIsHalfOfTheStandardDigest) {
  EXPECT_EQ(Fingerprint("abc"), "ba7816bf8f01cfea414140de5dae2223");
  // Parts are hashed as one run of bytes, with nothing between them.
  EXPECT_EQ(Sha256({"a", "", "bc"}), Sha256({"abc"}));
}

TEST(WriteFileTest, TakesABareNameAndLeavesNoDraftWhenItFails) {
  const test::TempFolder folder;
  const fs::path before = fs::current_path();
  fs::current_path(folder.Path());
  WriteFile("bare", "text");
  // A folder of that name makes the write fail. The two entries counted at the end are "bare" and
  // "taken"; a third would be a leftover draft.
  fs::create_directory("taken");
  EXPECT_THROW(WriteFile("taken", "text"), std::runtime_error);
  fs::current_path(before);

  EXPECT_EQ(ReadFile(folder.Path() / "bare"), "text");
  EXPECT_EQ(std::ranges::distance(fs::directory_iterator(folder.Path())), 2);
}

}  // namespace
}  // namespace engine
