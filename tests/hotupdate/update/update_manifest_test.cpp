#include "hotupdate/update/update_manifest.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/bundle_seal.h"
#include "engine/core/service.h"
#include "support/engine_test.h"

namespace ScriptBridge {
namespace {

constexpr const char* kHash = "0123456789abcdef0123456789ABCDEF";

std::string Item(std::string_view key, std::string_view name, std::string_view hash = kHash) {
  return fmt::format(R"("{}":{{"Name":"{}","Hash":"{}","CRC":4294967295,"Size":5000000000}})", key, name, hash);
}

std::string Manifest(std::string_view items) { return fmt::format(R"({{"Version":220450001,"Items":{{{}}}}})", items); }

using SignedManifestTest = test::EngineTest;

TEST(UpdateManifestTest, KeepsItsOrderAndItsLargeNumbers) {
  const std::string text = Manifest(Item("ui_p", "ui_p") + "," + Item("etc_p", "etc_p"));
  EXPECT_EQ(UpdateManifest::Parse(text).value().ToJson(), text);
}

TEST(UpdateManifestTest, RefusesWhatIsNoManifestAndWhatCouldLeaveItsFolder) {
  for (const std::string& text : std::vector<std::string>{
           "", "<html>", "null", "{}", R"({"Version":1})", R"({"Version":"1","Items":{}})",
           R"({"Version":4294967297,"Items":{}})", R"({"Version":1,"Items":[]})", Manifest(R"("a_p":null)"),
           Manifest(Item("a_p", "b_p")), Manifest(Item("", "")), Manifest(Item("..", "..")),
           Manifest(Item("a/../b", "a/../b")), Manifest(Item("a%2Fb", "a%2Fb")), Manifest(Item("a_p", "a_p", "12ab")),
           Manifest(Item("a_p", "a_p", "../3456789abcdef0123456789abcdef"))}) {
    EXPECT_FALSE(UpdateManifest::Parse(text)) << text;
  }
}

// The signature is of the version and the items as the game writes them again, however the server spells the file.
TEST_F(SignedManifestTest, TheSignatureHoldsForTheVersionAndTheItemsAsTheyStand) {
  const auto key = engine::SigningKey::Generate();
  engine::Service<engine::BundleKey>().publicKey = key.PublicKey();
  UpdateManifest manifest =
      UpdateManifest::Parse(Manifest(Item("ui_p", "ui_p") + "," + Item("etc_p", "etc_p"))).value();
  manifest.Signature = key.Sign(UpdateManifest::kFileName, manifest.ToJson());
  const std::string published = nlohmann::ordered_json::parse(manifest.ToSignedJson()).dump(2);
  EXPECT_TRUE(UpdateManifest::Parse(published).value().IsSigned());
  EXPECT_EQ(UpdateManifest::Parse(published)->ToSignedJson(), manifest.ToSignedJson());

  std::string changed = published;
  changed.replace(changed.find("4294967295"), 10, "4294967294");
  UpdateManifest reordered = manifest;
  reordered.Items.erase("ui_p");
  reordered.Items.emplace("ui_p", manifest.Items.at("ui_p"));
  UpdateManifest renumbered = manifest;
  ++renumbered.Version;
  UpdateManifest shorter = manifest;
  shorter.Items.erase("etc_p");
  UpdateManifest bare = manifest;
  bare.Signature.clear();
  for (const UpdateManifest& forged : {UpdateManifest::Parse(changed).value(), reordered, renumbered, shorter, bare}) {
    EXPECT_FALSE(forged.IsSigned()) << forged.ToSignedJson();
  }
}

}  // namespace
}  // namespace ScriptBridge
