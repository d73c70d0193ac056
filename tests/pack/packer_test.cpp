/*
 * Packs small source folders and checks what comes out, in two ways. PackerTest calls the packer
 * in process with a key generated for each test, then opens the bundles with the matching public
 * key and inspects sprites, scenes, scripts and the update manifest. PackProgramTest starts the
 * built program instead and looks at its exit status, its output and the published files. Both
 * work in a temporary folder that holds the sources, the cache and the output, so a test can
 * change or delete any of them between two packs.
 */
#include "pack/packer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include "engine/assets/archive.h"
#include "engine/assets/bundle.h"
#include "engine/assets/bundle_manifest.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "hotupdate/update/update_manifest.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace pack {
namespace {

using engine::Ref;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;
using testing::Not;
using testing::StartsWith;

std::string Svg(std::string_view content, std::string_view attributes = "") {
  return fmt::format("<svg xmlns='http://www.w3.org/2000/svg' width='4' height='2' {}>{}</svg>", attributes, content);
}

std::string Filled(std::string_view colour, std::string_view attributes = "") {
  return Svg(fmt::format("<rect width='4' height='2' fill='{}'/>", colour), attributes);
}

// As 0xRRGGBBAA, counted from the sprite's upper left corner on its sheet.
std::uint32_t TexelAt(const engine::Sprite& sprite, int x, int y) {
  const engine::Texture& sheet = *sprite.texture;
  // The corner is stored as a fraction of the sheet, and rounding removes the float error: 0.125
  // on a sheet 256 wide gives column 32. A negative x or y reaches into the margin beside the
  // sprite.
  const long column = std::lround(sprite.uv.min.x * static_cast<float>(sheet.Width())) + x;
  const long row = std::lround(sprite.uv.min.y * static_cast<float>(sheet.Height())) + y;
  // Stays 0, transparent black, if no area that is read holds the texel.
  uint32_t texel = 0;
  sheet.ReadPixels(0, [&](const engine::PixelRect& area, engine::ByteView pixels) {
    // Pixels may arrive in several areas, and only the one that holds the texel counts.
    if (column < area.x || column >= area.x + area.width || row < area.y || row >= area.y + area.height) return;
    // Counts texels row by row inside the area, not the sheet. In an area at 0,0 that is 64 wide,
    // column 3 of row 2 is texel 131, which starts at byte 524.
    const long index = (row - area.y) * area.width + column - area.x;
    // The first byte ends up highest, so the bytes FF 00 00 FF read as 0xFF0000FF.
    for (const uint8_t part : pixels.subspan(index * 4, 4)) texel = texel << 8 | part;
  });
  return texel;
}

class PackerTest : public test::EngineTest {
 protected:
  PackerTest() {
    // The public half of the key that Pack signs with, needed before Open is called on any output.
    engine::Service<engine::BundleKey>().publicKey = key.PublicKey();
    Source("Art_p/Kit.atlas/red.svg", Filled("red", "data-border='1 0 1 0' data-pivot='0 1'"));
    Source("Art_p/Kit.atlas/blue.svg", Filled("blue"));
    Source("Art_p/half.svg", Svg("<rect width='2' height='2' fill='lime' opacity='0.2'/>", "data-density='1'"));
    // The frame number is the red value and counts from 0, so each of the three frames can be told
    // apart by its colour.
    Source("Art_p/spin.frames.svg", Filled("rgb({{frame}}, 0, 0)", "data-frames='3'"));
    Source("etc_p/beep.sound", "layer length=0.25 decay=0 : sine 440");
    Source("prefab_p/speaker.part.json", R"({"AudioSource": {"clip": "etc_p/beep", "volume": 0.5}})");
    // The scene has no sound of its own. It gets the clip in etc_p only through the included
    // template, which the dependency test relies on.
    Source("scenes_p/Main.scene.json", R"({"children": [{"name": "Radio", "include": "prefab_p/speaker"}]})");
    Source("scripts_p/main.lua", "return 1");
    Source("scripts_p/ui/page.lua", "return 2");
  }

  void Source(const std::string& file, std::string_view text) { folder.Write("assets/" + file, text); }

  // Without a version the packer chooses the number itself.
  PackReport Pack(std::optional<int> version = {}) {
    return pack::Pack({folder.Path() / "assets", out, folder.Path() / "cache", version}, key);
  }

  // A file that does not exist reads as empty text, which is how a test sees that a bundle has
  // been removed.
  std::string Output(const std::string& file) { return folder.Read("out/" + file); }

  Ref<engine::Bundle> Open(const std::string& name) {
    const std::string file = Output("AssetBundles/" + name);
    return engine::Bundle::Open(name, {file.begin(), file.end()});
  }

  // Declared before the output path, whose initializer uses it: members are initialized in the
  // order of their declaration.
  test::TempFolder folder;
  std::filesystem::path out = folder.Path() / "out";
  const engine::SigningKey key = engine::SigningKey::Generate();
};

TEST_F(PackerTest, SpritesKeepTheirMeasuresAndBleedTheirOwnColour) {
  Pack();
  const auto art = Open("art_p");
  // The atlas folder and the frames file each count as one asset, and their sprites are not listed
  // by themselves.
  EXPECT_THAT(art->AssetNames(), ElementsAre("Art_p/Kit", "Art_p/half", "Art_p/spin"));

  // Asked for in lower case, though the asset is listed as "Art_p/Kit": the lookup ignores case.
  const auto kit = art->Load<engine::SpriteAtlas>("art_p/kit");
  const engine::Sprite& red = *kit->Find("red");
  EXPECT_EQ(red.size, engine::Vec2(4, 2));
  EXPECT_EQ(red.pivot, engine::Vec2(0, 1));
  EXPECT_EQ(red.border, engine::Vec4(1, 0, 1, 0));
  // Sprites of one atlas folder share a sheet.
  EXPECT_EQ(red.texture, kit->Find("blue")->texture);
  // One texel up and left of the sprite. The margin must repeat the sprite's own red, or filtering
  // at the edge would mix in a neighbour or a transparent texel.
  EXPECT_EQ(TexelAt(red, -1, -1), 0xFF0000FF);
  EXPECT_EQ(TexelAt(red, 8, 4), 0xFF0000FF);

  const auto half = art->Load<engine::Sprite>("Art_p/half");
  // An opacity of 0.2 is 51 of 255, or 0x33. The green stays at FF, so the colour is not
  // multiplied by the alpha.
  EXPECT_EQ(TexelAt(*half, 1, 0), 0x00FF0033u);
  // At density 1 the rectangle ends before column 2. The empty texel there has no alpha but still
  // carries the green, which keeps a filtered edge from turning dark.
  EXPECT_EQ(TexelAt(*half, 2, 0), 0x00FF0000u);
  // Sprites are named from 1 while the frame number counts from 0, so sprite "3" has a red of 2.
  EXPECT_EQ(TexelAt(*art->Load<engine::SpriteAtlas>("Art_p/spin")->Find("3"), 0, 0), 0x020000FFu);
}

TEST_F(PackerTest, AScenePlaysASoundOfTheBundleThatItDependsOn) {
  Pack();
  const auto manifest = Open("AssetBundles")->Load<engine::BundleManifest>("AssetBundleManifest");
  // Exactly one entry: the template's own bundle is not among the dependencies, though the scene
  // includes it.
  ASSERT_THAT(manifest->AllDependencies("scenes_p"), ElementsAre("etc_p"));
  // Opened ahead of the scene, which needs the clip from it.
  Open("etc_p");
  Open("scenes_p");
  engine::TheScene().Load("Main");
  RunFrames();

  const auto& radio = engine::TheScene().Find("Radio")->Get<engine::AudioSource>();
  EXPECT_TRUE(radio.IsPlaying());
  EXPECT_EQ(radio.Volume(), 0.5f);
  EXPECT_NEAR(radio.clip->seconds, 0.25, 0.005);
}

TEST_F(PackerTest, ScriptsBecomeOneArchive) {
  Pack();
  // Paths in the archive are relative to the bundle's folder, and the matcher also fixes their
  // order.
  EXPECT_THAT(engine::ReadArchive(engine::AsText(Open("scripts_p")->Load<engine::TextAsset>("scripts")->bytes)),
              ElementsAre(engine::Chunk{"main.lua", "return 1"}, engine::Chunk{"ui/page.lua", "return 2"}));
}

TEST_F(PackerTest, TheUpdateManifestDescribesTheFiles) {
  Pack(7);
  // The ordered type keeps the keys as they stand in the file. The plain one would sort them, and
  // neither the text comparison nor the signature check below would match.
  const auto manifest = nlohmann::ordered_json::parse(Output("UpdateManifest.txt"));
  const std::string file = Output("AssetBundles/art_p");
  EXPECT_EQ(manifest["Version"], 7);
  EXPECT_EQ(manifest["Items"].size(), 5u);
  EXPECT_EQ(manifest["Items"]["art_p"].dump(),
            fmt::format(R"({{"Name":"art_p","Hash":"{}","CRC":{},"Size":{}}})", engine::BundleHash(file),
                        engine::BundleChecksum(file), file.size()));
  // Of the version and the items, compact, as the game writes them again.
  const std::string signedText = nlohmann::ordered_json{{"Version", 7}, {"Items", manifest["Items"]}}.dump();
  EXPECT_TRUE(
      engine::IsSigned("UpdateManifest.txt", signedText, manifest["Signature"].get<std::string>(), key.PublicKey()));
}

TEST_F(PackerTest, OnlyChangesAreRenderedAndRaiseTheVersion) {
  const PackReport first = Pack();
  const std::string manifest = Output("UpdateManifest.txt");
  // Nothing has changed, so every rendered piece comes from the cache.
  EXPECT_EQ(Pack().rendered, 0);
  std::filesystem::remove_all(folder.Path() / "cache");
  // With the cache gone everything is rendered anew, yet the manifest must come out identical,
  // version included. Rendering therefore has to give the same bytes each time.
  EXPECT_EQ(Pack().rendered, first.rendered);
  EXPECT_EQ(Output("UpdateManifest.txt"), manifest);

  Source("Art_p/Kit.atlas/blue.svg", Filled("navy"));
  const PackReport changed = Pack();
  // Only the blue sprite is drawn again. Its neighbour in the same atlas still comes from the
  // cache, though their common sheet changes.
  EXPECT_EQ(changed.rendered, 1);
  EXPECT_GT(changed.version, first.version);

  std::filesystem::remove_all(folder.Path() / "assets/scripts_p");
  // Losing a bundle is a change of content too, so the version has to rise.
  EXPECT_GT(Pack().version, changed.version);
  // The output of the removed folder must not stay behind.
  EXPECT_EQ(Output("AssetBundles/scripts_p"), "");

  // A clean build does not start counting again.
  std::filesystem::remove_all(out);
  EXPECT_GE(Pack().version, first.version);
}

TEST_F(PackerTest, AFaultNamesItsFileAndNothingIsWritten) {
  // Each row holds a source file, its text and a part of the message that it must cause.
  const std::string cases[][3] = {
      {"prefab_p/a.json", R"({"children": [{"name": "b", "Sparkle": {}}]})", "a/b: Sparkle: unknown component"},
      {"prefab_p/a.json", R"({"AudioSource": {"pitch": 2}})", "AudioSource.pitch: unknown field"},
      {"prefab_p/a.json", R"({"AudioSource": {"clip": "etc_p/boop"}})", "no asset \"etc_p/boop\""},
      {"prefab_p/a.json", R"({"AudioSource": {"clip": "Art_p/Kit:red"}})", "another kind"},
      {"prefab_p/a.json", R"({"include": "prefab_p/none"})", "no such template"},
      {"prefab_p/a.json", "{", "line 1"},
      {"Art_p/spin.svg", Svg(""), "also comes from Art_p/spin.frames.svg"},
      {"Art_p/Kit.atlas/z.svg", Svg("", "data-variants='red:x'"), "already has a sprite red"},
      {"Art_p/huge.svg", Svg("", "data-density='2000'"), "fit on no sheet"},
      {"Art_p/photo.png", "", "ending"},
  };
  for (const auto& [file, text, problem] : cases) {
    Source(file, text);
    // The message has to begin with the path of the faulty file, relative to the assets folder, so
    // that an author knows where to look.
    EXPECT_THAT([&] { Pack(); }, testing::ThrowsMessage<std::runtime_error>(
                                     AllOf(testing::StartsWith(file + ": "), HasSubstr(problem))));
    // Removed again, so that the next case meets its own fault and not this one.
    std::filesystem::remove(folder.Path() / "assets" / file);
  }
  // No earlier pack ran in this test, so the folder can be missing only if each of the faults was
  // found before anything was written.
  EXPECT_FALSE(std::filesystem::exists(out));
}

// Runs the program `talvik-pack` itself, under the build's key, since what a content author sees of it is its exit
// status, its output and the folder that it publishes to.
class PackProgramTest : public testing::Test {
 protected:
  struct Ending {
    int status = -1;
    std::string output;
  };

  using Files = std::map<std::string, std::string>;

  // One valid bundle is always present, so a test also shows that a fault elsewhere holds this one
  // back.
  PackProgramTest() { Source("etc_p/note.txt", "one"); }

  void Source(const std::string& file, std::string_view text) { folder.Write("assets/" + file, text); }

  Ending RunPack(const std::string& options = "") {
    // The link leads to the running test binary, and the program is expected beside it, whatever
    // the working directory is.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "talvik-pack";
    // The paths are quoted because they may hold spaces, while the options stay bare so that the
    // shell splits them into words. The error stream is redirected last and so joins the output in
    // the same file.
    const std::string command =
        fmt::format("'{}' --assets '{}' --out '{}' --cache '{}' {} >'{}' 2>&1", program.string(),
                    (folder.Path() / "assets").string(), out.string(), (folder.Path() / "cache").string(), options,
                    (folder.Path() / "output").string());
    const int status = std::system(command.c_str());
    // The call returns a wait status and not the exit code: on Linux an exit with 1 arrives as
    // 256. An ending that was no normal exit becomes -1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, folder.Read("output")};
  }

  // Every file that is published, by its path: the manifest as it reads, and the bundles by their hashes.
  Files Published() const {
    Files files;
    // Before the first successful run there is no folder, and iterating over a missing one would
    // throw.
    if (!std::filesystem::exists(out)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(out)) {
      if (!entry.is_regular_file()) continue;
      const std::string file = engine::ReadFile(entry).value();
      const bool isManifest = entry.path().filename() == "UpdateManifest.txt";
      // Keys are relative to the output folder, such as "AssetBundles/etc_p", so two snapshots can
      // be compared directly.
      files[entry.path().lexically_relative(out)] = isManifest ? file : engine::BundleHash(file);
    }
    return files;
  }

  test::TempFolder folder;
  std::filesystem::path out = folder.Path() / "out";
};

// The game refuses a whole manifest for one name that it cannot use in a path or a URL, so the packer refuses the
// folder that would give it.
TEST_F(PackProgramTest, ABundleNameThatTheGameWouldRefuseIsToldAndNothingIsPublished) {
  // A space, letters outside ASCII and a leading point: each name breaks one part of the rule.
  for (const std::string bundle : {"new stuff_p", "gr\u00f6\u00dfe_p", ".hidden_p"}) {
    SCOPED_TRACE(bundle);
    Source(bundle + "/note.txt", "two");
    const Ending ending = RunPack();
    EXPECT_EQ(ending.status, 1);
    EXPECT_EQ(ending.output,
              bundle + ": a bundle's name may hold only ASCII letters, digits and \"_-.\", with no point in front\n");
    EXPECT_THAT(Published(), IsEmpty());
    // Leaves only the valid bundle, so the next name is refused for its own sake.
    std::filesystem::remove_all(folder.Path() / "assets" / bundle);
  }

  // What the rule lets through, the game takes.
  Source("Mixed.Case-2_p/note.txt", "two");
  ASSERT_EQ(RunPack().status, 0) << folder.Read("output");
  const auto manifest = ScriptBridge::UpdateManifest::Parse(folder.Read("out/UpdateManifest.txt"));
  ASSERT_TRUE(manifest);
  // The manifest lists bundles in lower case, whatever the case of their folders.
  EXPECT_THAT(manifest->Items, ElementsAre(Key("etc_p"), Key("mixed.case-2_p")));
}

// Players keep what they have until a higher version comes, so one that is not higher than the published one would
// never reach those who hold it.
TEST_F(PackProgramTest, AVersionThatCannotRiseIsToldAndNothingIsPublished) {
  // The largest value of a signed 32-bit integer, so no later change can go above it.
  ASSERT_EQ(RunPack("--version 2147483647").status, 0) << folder.Read("output");
  const Files published = Published();
  Source("etc_p/note.txt", "changed");
  // Changed content is tried with no version given, with the published one again, and with a lower
  // one.
  const std::pair<std::string, std::string> kCases[] = {
      {"", "version 2147483647 is the highest that a manifest can carry"},
      {"--version 2147483647", "the content has changed, and the version must rise above 2147483647"},
      {"--version 5", "the version 5 is below the published 2147483647"},
  };
  for (const auto& [options, complaint] : kCases) {
    SCOPED_TRACE(options);
    const Ending ending = RunPack(options);
    EXPECT_EQ(ending.status, 1);
    EXPECT_THAT(ending.output, AllOf(StartsWith((out / "UpdateManifest.txt").string() + ": "), HasSubstr(complaint),
                                     EndsWith("\n"), Not(HasSubstr("\n\n"))));
    // Together with the line break at the end, this means that the complaint is exactly one line.
    EXPECT_EQ(std::ranges::count(ending.output, '\n'), 1);
    EXPECT_EQ(Published(), published);
  }
  // One above the largest. Only the failure matters here, so the message is left open.
  EXPECT_NE(RunPack("--version 2147483648").status, 0);
  EXPECT_EQ(Published(), published);

  // The same content stays at the top, however it is asked for.
  Source("etc_p/note.txt", "one");
  // The first text is back, so the content equals what is published and the version need not rise.
  for (const std::string options : {"", "--version 2147483647"}) {
    EXPECT_EQ(RunPack(options).status, 0) << folder.Read("output");
    EXPECT_EQ(Published(), published);
  }
}

}  // namespace
}  // namespace pack
