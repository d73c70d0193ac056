/*
 * Checks that a manifest survives reading and writing unchanged, that malformed or path-like input
 * is refused, and that the signature covers exactly the version and the items. Small helpers build
 * the JSON text, and most tests compare what Parse and ToJson make of it. The signed tests first
 * put a public key into the shared BundleKey service, because IsSigned takes no key of its own.
 */
#include "hotupdate/update/update_manifest.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/bundle_format.h"
#include "engine/assets/bundle_seal.h"
#include "engine/core/service.h"
#include "pack/publish.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace ScriptBridge {
namespace {

// Has 32 hex digits in mixed case, so an exact round trip also shows that the case of the letters
// is kept.
constexpr const char* kHash = "0123456789abcdef0123456789ABCDEF";

// The CRC is the largest unsigned 32-bit number and the size needs more than 32 bits, so a
// narrower or signed field would change the text. Doubled braces come out of fmt as single ones.
std::string Item(std::string_view key, std::string_view name, std::string_view hash = kHash) {
  return fmt::format(R"("{}":{{"Name":"{}","Hash":"{}","CRC":4294967295,"Size":5000000000}})", key, name, hash);
}

std::string Manifest(std::string_view items) { return fmt::format(R"({{"Version":220450001,"Items":{{{}}}}})", items); }

using SignedManifestTest = test::EngineTest;

TEST(UpdateManifestTest, KeepsItsOrderAndItsLargeNumbers) {
  // The keys are deliberately out of alphabetical order: a sorting container would write etc_p
  // first and fail the comparison.
  const std::string text = Manifest(Item("ui_p", "ui_p") + "," + Item("etc_p", "etc_p"));
  EXPECT_EQ(UpdateManifest::Parse(text).value().ToJson(), text);

  // What it does not know it passes over, whatever that holds.
  std::string extended = text;
  // Position 1 is just behind the opening brace. The next insertion lands inside the first item,
  // so unknown members are tried at both levels.
  extended.insert(1, R"("Notes":[{"a":[1,{}]},null],)");
  extended.insert(extended.find(R"("CRC")"), R"("More":{"b":[[]]},)");
  EXPECT_EQ(UpdateManifest::Parse(extended).value().ToJson(), text);
}

TEST(UpdateManifestTest, RefusesWhatIsNoManifestAndWhatCouldLeaveItsFolder) {
  // Version 4294967297 is 2^32 + 1, which would pass as 1 if it were cut to 32 bits. Keys must
  // equal the names of their items. The texts with a zero byte are joined as std::string, since a
  // plain literal would end at the zero and look like a valid manifest.
  for (const std::string& text : std::vector<std::string>{
           "",
           "<html>",
           "null",
           "{}",
           R"({"Version":1})",
           R"({"Version":"1","Items":{}})",
           R"({"Version":4294967297,"Items":{}})",
           R"({"Version":1,"Items":[]})",
           Manifest(R"("a_p":null)"),
           Manifest(Item("a_p", "b_p")),
           Manifest(Item("", "")),
           Manifest(Item("..", "..")),
           Manifest(Item("a/../b", "a/../b")),
           Manifest(Item("a%2Fb", "a%2Fb")),
           Manifest(Item("a_p", "a_p", "12ab")),
           Manifest(Item("a_p", "a_p", "../3456789abcdef0123456789abcdef")),
           R"({"Items":{}})",
           R"({"Version":1.0,"Items":{}})",
           R"({"Version":1,"Items":{},"Signature":5})",
           R"({"Version":1,"Items":{}} x)",
           std::string(R"({"Version":1,"Items":{}})") + '\0' + "<html></html>",
           std::string(R"({"Version":1,"Items":{}})") + '\0',
           Manifest(R"("a_p":{"Name":"a_p","Hash":"0123456789abcdef0123456789abcdef","CRC":-1,"Size":0})"),
           Manifest(R"("a_p":{"Name":"a_p","Hash":"0123456789abcdef0123456789abcdef","CRC":0})")}) {
    EXPECT_FALSE(UpdateManifest::Parse(text)) << text;
  }
}

// The signature is of the version and the items as the game writes them again, however the server spells the file.
TEST_F(SignedManifestTest, TheSignatureHoldsForTheVersionAndTheItemsAsTheyStand) {
  const auto key = engine::SigningKey::Generate();
  engine::Service<engine::BundleKey>().publicKey = key.PublicKey();
  UpdateManifest manifest =
      UpdateManifest::Parse(Manifest(Item("ui_p", "ui_p") + "," + Item("etc_p", "etc_p"))).value();
  // The text is signed while Signature is still empty, so the signature is no part of what it
  // signs.
  manifest.Signature = key.Sign(UpdateManifest::kFileName, manifest.ToJson());
  // Only the spacing changes here. The ordered variant is needed, as plain nlohmann::json sorts
  // its keys and would move etc_p before ui_p.
  const std::string published = nlohmann::ordered_json::parse(manifest.ToSignedJson()).dump(2);
  EXPECT_TRUE(UpdateManifest::Parse(published).value().IsSigned());
  EXPECT_EQ(UpdateManifest::Parse(published)->ToSignedJson(), manifest.ToSignedJson());

  std::string changed = published;
  // Swaps ten digits for ten digits in the first item, so the text still parses and nothing but
  // the signature can give the change away.
  changed.replace(changed.find("4294967295"), 10, "4294967294");
  UpdateManifest reordered = manifest;
  reordered.Items.erase("ui_p");
  // Erasing and adding again moves ui_p from the front to the end with its content untouched, so
  // this copy differs in order alone.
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

// The packer and the game each write the signed text anew, the one from the bundles, the other from what it has read.
TEST_F(SignedManifestTest, WhatThePackerPublishesCarriesTheSignatureThatTheGameChecks) {
  const auto key = engine::SigningKey::Generate();
  engine::Service<engine::BundleKey>().publicKey = key.PublicKey();
  const test::TempFolder folder;
  std::filesystem::create_directories(folder.Path() / "AssetBundles");
  // AssetBundles is handed over with the others but gets no item in the manifest, as the names at
  // the end show.
  const pack::SealedBundles bundles{{"AssetBundles", key.Seal("AssetBundles", engine::WriteEntries({}))},
                                    {"b_p", key.Seal("b_p", engine::WriteEntries({}))},
                                    {"a_p", key.Seal("a_p", std::string(70'000, 'x'))}};
  pack::Publish(folder.Path(), bundles, 2'147'483'647, key);

  const UpdateManifest published = UpdateManifest::Parse(folder.Read("UpdateManifest.txt")).value();
  EXPECT_TRUE(published.IsSigned());
  EXPECT_TRUE(UpdateManifest::Parse(published.ToSignedJson()).value().IsSigned()) << "as it is stored";
  std::vector<std::string> names;
  for (const auto& [name, item] : published.Items) {
    names.push_back(name);
    // Hash, checksum and size are those of the sealed file as it is delivered, not of the content
    // inside it.
    const std::string& file = bundles.at(name);
    EXPECT_EQ(item.Hash, engine::BundleHash(file));
    EXPECT_EQ(item.CRC, engine::BundleChecksum(file));
    EXPECT_EQ(item.Size, std::ssize(file));
  }
  EXPECT_EQ(names, (std::vector<std::string>{"a_p", "b_p"}));
}

// A manifest at its limit, of as many items as fit, is read in its order and written again alike.
TEST(UpdateManifestTest, AManifestOfManyItemsKeepsItsOrder) {
  std::string items = Item("z_p", "z_p");
  // An item takes about 110 bytes and the text around the items 32. The last one added therefore
  // stays within the 200 bytes left free, and the whole remains under the limit.
  for (int number = 0; items.size() < UpdateManifest::kMostBytes - 200; ++number) {
    items += "," + Item(fmt::format("b{}_p", number), fmt::format("b{}_p", number));
  }
  const std::string text = Manifest(items);
  const std::optional<UpdateManifest> manifest = UpdateManifest::Parse(text);
  ASSERT_TRUE(manifest);
  EXPECT_GT(manifest->Items.size(), 9'000);
  // z_p sorts after the b names, so finding it in front shows that the order of the text was kept.
  EXPECT_EQ(manifest->Items.begin()->first, "z_p");
  EXPECT_EQ(manifest->ToJson(), text);
}

}  // namespace
}  // namespace ScriptBridge
