/*
 * Builds small signed bundles in memory and checks what can be loaded from them, what outlives
 * them and why a file is refused. File seals a text and an atlas with a signing key, and the
 * fixture puts the matching public key into the BundleKey service, which has to happen before a
 * bundle is opened. Refusal turns the exception of Bundle::Open into a value, so damaged and
 * forged copies can be compared in one line. The last tests use the hash, the signature and the
 * manifest directly, without a bundle.
 */
#include "engine/assets/bundle.h"

#include <gmock/gmock.h>

#include "engine/assets/bundle_manifest.h"
#include "engine/core/service.h"
#include "support/damage.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Reason = BundleError::Reason;

class BundleTest : public test::EngineTest {
 protected:
  BundleTest() { Service<BundleKey>().publicKey = key.PublicKey(); }

  // A text, and an atlas of two sprites on a sheet of two pixels.
  static Bytes File(const SigningKey& signer, std::string_view text = "hello") {
    // Built from the inside out: the eight bytes are two pixels of four, the one patch covers
    // both, and the sprites name the sheet they are cut from.
    const std::string pixels = CompressPixels(kPixels);
    const Patch patches[] = {{{0, 0, 2, 1}, pixels}};
    const std::string sheet = WritePatches(patches);
    const std::string sprites = WriteSprites({{"left", "sheet", {0, 0, 1, 1}}, {"right", "sheet", {1, 0, 1, 1}}});
    const BundleEntry entries[] = {{EntryKind::Sheet, "sheet", sheet},
                                   {EntryKind::Atlas, "Etc_p/Icons", sprites},
                                   {EntryKind::Text, "Etc_p/notes/Hello", text}};
    const std::string file = signer.Seal("etc_p", WriteEntries(entries));
    return {file.begin(), file.end()};
  }

  // Gives nothing when the file opens, and lets exceptions other than BundleError through to fail
  // the test. The message must also name the bundle that was asked for.
  static std::optional<Reason> Refusal(std::string_view name, Bytes file) {
    try {
      Bundle::Open(name, std::move(file));
      return std::nullopt;
    } catch (const BundleError& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr(std::string(name)));
      return error.reason;
    }
  }

  static inline const Bytes kPixels = {1, 2, 3, 4, 5, 6, 7, 8};
  const SigningKey key = SigningKey::Generate();
};

TEST_F(BundleTest, LoadsByPathAndType) {
  const Ref<Bundle> bundle = Bundle::Open("etc_p", File(key));
  // The sheet is an entry of the file too, but only the atlas and the text are listed as assets.
  EXPECT_THAT(bundle->AssetNames(), ElementsAre("Etc_p/Icons", "Etc_p/notes/Hello"));

  // Lookups ignore case and take either slash, while the asset's name is the last part of the path
  // as it was written.
  const Ref<TextAsset> text = bundle->Load<TextAsset>("etc_p\\NOTES/hello");
  EXPECT_EQ(text->Name(), "Hello");
  EXPECT_EQ(AsText(text->bytes), "hello");
  EXPECT_THAT(bundle->LoadAll<TextAsset>(), ElementsAre(text));
  EXPECT_EQ(bundle->LoadAll().size(), 2u);
  // A wrong type and a mere folder both give an empty reference rather than an exception.
  EXPECT_FALSE(bundle->Load<Sprite>("etc_p/notes/Hello"));
  EXPECT_FALSE(bundle->Load("etc_p/notes"));

  // Three are the atlas itself and its two sprites; asking for sprites alone leaves the atlas out.
  EXPECT_EQ(bundle->LoadWithSubAssets("etc_p/Icons").size(), 3u);
  EXPECT_THAT(bundle->LoadWithSubAssets("etc_p/nothing"), IsEmpty());
  const auto sprites = bundle->LoadWithSubAssets<Sprite>("etc_p/Icons");
  ASSERT_EQ(sprites.size(), 2u);
  EXPECT_EQ(sprites[0]->texture, sprites[1]->texture);
  // The right sprite covers the second of two pixels, so its u runs from 1 / 2 to 1 over the full
  // height.
  EXPECT_EQ(sprites[1]->uv, (Rect{{0.5f, 0}, {1, 1}}));
}

TEST_F(BundleTest, UnloadingKeepsOrDestroysWhatWasLoaded) {
  for (const bool destroyLoaded : {false, true}) {
    const Ref<Bundle> bundle = Bundle::Open("etc_p", File(key));
    const Ref<Sprite> sprite = bundle->Load<SpriteAtlas>("etc_p/Icons")->Find("left");
    bundle->Unload(destroyLoaded);

    EXPECT_FALSE(bundle);
    EXPECT_EQ(Service<AssetSource>().FindAsset("etc_p/Icons"), nullptr);
    // The sprite is empty exactly when loaded assets were to be destroyed. Otherwise its texture
    // must still hold its pixels although the bundle is gone.
    ASSERT_EQ(!sprite, destroyLoaded);
    if (sprite) {
      Bytes read;
      sprite->texture->ReadPixels(
          0, [&read](const PixelRect&, ByteView piece) { read.assign(piece.begin(), piece.end()); });
      EXPECT_EQ(read, kPixels);
    }
  }
}

TEST_F(BundleTest, TheLaterOfTwoWithOneNameServesTemplates) {
  const auto hello = [] {
    return AsText(dynamic_cast<TextAsset&>(*Service<AssetSource>().FindAsset("ETC_P/notes/Hello")).bytes);
  };
  // The returned reference is dropped, yet this bundle goes on serving: its text comes back once
  // the later one is unloaded.
  Bundle::Open("etc_p", File(key, "old"));
  const Ref<Bundle> later = Bundle::Open("etc_p", File(key, "new"));
  EXPECT_EQ(hello(), "new");
  later->Unload(false);
  EXPECT_EQ(hello(), "old");
}

TEST_F(BundleTest, SaysWhyItRefusesAFile) {
  const Bytes file = File(key);
  Bytes altered = file;
  altered[file.size() / 2] ^= 1;
  Bytes renamed = file;
  // The first "etc_p" in the file is the bundle's own name. Opened as "xtc_p" the copy passes the
  // name check, so its refusal shows that the signature covers the name.
  renamed[AsText(file).find("etc_p")] = 'x';

  EXPECT_EQ(Refusal("etc_p", {'<', 'h', 't', 'm', 'l', '>'}), Reason::NotABundle);
  EXPECT_EQ(Refusal("etc_p", {file.begin(), file.end() - 1}), Reason::Damaged);
  EXPECT_EQ(Refusal("etc_p", altered), Reason::BadSignature);
  EXPECT_EQ(Refusal("xtc_p", renamed), Reason::BadSignature);
  EXPECT_EQ(Refusal("etc_p", File(SigningKey::Generate())), Reason::BadSignature);
  EXPECT_EQ(Refusal("scripts_p", file), Reason::WrongName);
  Service<BundleKey>().publicKey.clear();
  EXPECT_EQ(Refusal("etc_p", file), Reason::BadSignature);
}

TEST_F(BundleTest, NoDamageGetsThrough) {
  const Bytes file = File(key);
  for (const auto& copies : {test::CutOff(file), test::Mutated(file, 1000)}) {
    // Compared with the original because a mutated or cut copy may turn out equal to it, and such
    // a copy has to open.
    for (const Bytes& copy : copies) EXPECT_EQ(Refusal("etc_p", copy).has_value(), copy != file);
  }
}

TEST(BundleSeal, HashAndChecksumAreTheStandardOnes) {
  // The first 32 of the 64 hex digits of SHA-256; the checksum below is the usual check value of
  // CRC-32.
  EXPECT_EQ(BundleHash("abc"), "ba7816bf8f01cfea414140de5dae2223");
  EXPECT_EQ(BundleChecksum("123456789"), 0xCBF43926);
}

TEST(BundleSeal, ASignedTextPassesUnderItsOwnNameTextAndKeyAlone) {
  const SigningKey key = SigningKey::Generate();
  const std::string text = R"({"Version":1,"Items":{}})";
  const std::string signature = key.Sign("UpdateManifest.txt", text);
  EXPECT_THAT(signature, testing::MatchesRegex("[0-9a-f]{128}"));
  EXPECT_TRUE(IsSigned("UpdateManifest.txt", text, signature, key.PublicKey()));

  std::string upper = signature;
  for (char& digit : upper) digit = static_cast<char>(std::toupper(digit));
  std::string altered = signature;
  // Swaps in a digit that is sure to differ, whatever the random key produced.
  altered[10] = altered[10] == '0' ? '1' : '0';
  // Each case changes one thing: the text, the name, or the signature by a digit, its case, a byte
  // less, a byte more or characters that are not hex.
  const std::string cases[][3] = {
      {"UpdateManifest.txt", R"({"Version":2,"Items":{}})", signature},
      {"etc_p", text, signature},
      {"UpdateManifest.txt", text, altered},
      {"UpdateManifest.txt", text, upper},
      {"UpdateManifest.txt", text, signature.substr(2)},
      {"UpdateManifest.txt", text, signature + "00"},
      {"UpdateManifest.txt", text, ""},
      {"UpdateManifest.txt", text, std::string(128, 'x')},
  };
  for (const auto& [name, signedText, candidate] : cases) {
    EXPECT_FALSE(IsSigned(name, signedText, candidate, key.PublicKey())) << name << " " << candidate;
  }
  EXPECT_FALSE(IsSigned("UpdateManifest.txt", text, signature, SigningKey::Generate().PublicKey()));
  EXPECT_FALSE(IsSigned("UpdateManifest.txt", text, signature, ""));
}

TEST(BundleManifest, ListsIndirectDependenciesFirstAndSurvivesCircles) {
  const BundleManifest manifest(BundleManifest::Write({{"a", {"b", "d"}}, {"b", {"a", "c"}}, {"c", {}}, {"d", {"c"}}}));
  // Walks depth first and adds a bundle after its own dependencies: b leads back to a, which is
  // skipped, then to c, giving c and b. Then d finds c already listed and adds itself. The bundle
  // asked for is left out.
  EXPECT_THAT(manifest.AllDependencies("a"), ElementsAre("c", "b", "d"));
  EXPECT_THAT(manifest.AllDependencies("unknown"), IsEmpty());
}

}  // namespace
}  // namespace engine
