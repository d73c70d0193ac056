/*
 * Reads the bundle folders beneath the root into drafts of their assets. ReadBundles settles the
 * bundles' names, and ReadBundle then reads one folder's files in parallel jobs, where ReadSource
 * picks a reader by the file's ending. Gather follows once the jobs are done, as joining atlas
 * pieces and finding clashes needs all the assets of the bundle.
 */
#include "pack/bundle_draft.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "drawing/source_error.h"
#include "engine/assets/archive.h"
#include "engine/assets/bundle.h"
#include "engine/assets/bundle_cache.h"
#include "engine/scene/template.h"
#include "pack/parallel.h"

namespace pack {
namespace {

using engine::EntryKind;

constexpr std::string_view kBundleEnding = "_p";
// The slash at the end makes this match a folder and not the ending of a file.
constexpr std::string_view kAtlasFolderEnding = ".atlas/";
constexpr std::string_view kPieceEnding = ".part.json";
constexpr std::string_view kScriptBundle = "scripts_p";
constexpr std::string_view kScriptAsset = "scripts";
constexpr std::string_view kScriptEnding = ".lua";

struct SourceKind {
  std::string_view ending;
  EntryKind kind;
};

// The sources that give one asset each. The first that fits counts.
constexpr SourceKind kSourceKinds[] = {{".sound", EntryKind::Sound},
                                       {".scene.json", EntryKind::Scene},
                                       {".json", EntryKind::Template},
                                       {".txt", EntryKind::Text}};

// A drawing in an atlas's folder gives a piece of that atlas; Gather joins the pieces.
std::vector<AssetDraft> ReadDrawings(const SourceTree& tree, const std::string& file) {
  const size_t atlasEnd = file.find(kAtlasFolderEnding);
  std::vector<AssetDraft> assets;
  for (Drawing& drawing : ExpandDrawing(tree, file)) {
    AssetDraft& asset = assets.emplace_back(AssetDraft{EntryKind::Atlas, drawing.name, file});
    if (drawing.isFrameSet) {
      if (atlasEnd != file.npos) throw SourceError(file, "a frame set cannot be inside an atlas");
      for (Picture& frame : drawing.pictures) {
        // Frames are named by their place, counting from 1.
        asset.sprites.push_back({std::to_string(asset.sprites.size() + 1), std::move(frame)});
      }
      continue;
    }
    // Takes what follows the last slash. Without a slash, rfind gives npos, and adding 1 wraps it
    // to 0, which keeps the whole name.
    asset.sprites.push_back({drawing.name.substr(drawing.name.rfind('/') + 1), std::move(drawing.pictures.front())});
    if (atlasEnd == file.npos) {
      asset.kind = EntryKind::Sprite;
    } else {
      // All pieces of an atlas get the same path and file, by which Gather joins them.
      // ui_p/icons.atlas/star.svg gives the path ui_p/icons, the file ui_p/icons.atlas/ and the
      // sprite star.
      asset.path = file.substr(0, atlasEnd);
      asset.file = asset.path + std::string(kAtlasFolderEnding);
    }
  }
  return assets;
}

std::string ReadTemplate(const SourceTree& tree, const std::string& file) {
  const auto readInclude = [&tree](std::string_view path) -> std::optional<std::string> {
    // A piece wins over a whole template of the same name.
    for (const std::string_view ending : {kPieceEnding, std::string_view(".json")}) {
      if (const std::string piece = fmt::format("{}{}", path, ending); tree.Has(piece)) return tree.Read(piece);
    }
    return std::nullopt;
  };
  try {
    return engine::ResolveIncludes(tree.Read(file), readInclude);
  } catch (const engine::TemplateError& error) {
    throw SourceError(file, error.what());
  }
}

std::vector<AssetDraft> ReadSource(const SourceTree& tree, const std::string& file) {
  if (file.ends_with(".svg")) return ReadDrawings(tree, file);
  // Pieces make no asset of their own and come in through includes. This must stand before the
  // loop, where .json would fit them.
  if (file.ends_with(kPieceEnding)) return {};
  // A scene's file also ends in .json, so its longer ending has to come earlier in the table.
  for (const auto& [ending, kind] : kSourceKinds) {
    if (!file.ends_with(ending)) continue;
    const bool isTree = kind == EntryKind::Template || kind == EntryKind::Scene;
    return {
        {kind, file.substr(0, file.size() - ending.size()), file, isTree ? ReadTemplate(tree, file) : tree.Read(file)}};
  }
  throw SourceError(file, "its ending is not that of any kind of asset");
}

// One text asset: an archive of the sources, each under its path from the bundle's folder.
AssetDraft ReadScripts(const SourceTree& tree, const std::string& folder, const std::vector<std::string>& files) {
  std::map<std::string, std::string> sources;
  // The 1 is for the slash: with the folder scripts_p, scripts_p/ui/menu.lua is stored as
  // ui/menu.lua.
  for (const std::string& file : files) sources[file.substr(folder.size() + 1)] = tree.Read(file);
  std::vector<engine::Chunk> chunks;
  for (const auto& [name, source] : sources) chunks.push_back({name, source});
  return {EntryKind::Text, std::string(kScriptAsset), folder, engine::WriteArchive(chunks)};
}

// Joins the pieces of each atlas, and refuses two things of one name.
std::vector<AssetDraft> Gather(std::vector<std::vector<AssetDraft>> assetsByFile) {
  std::vector<AssetDraft> gathered;
  std::map<std::string, size_t> indexByKey;
  for (std::vector<AssetDraft>& assets : assetsByFile) {
    for (AssetDraft& asset : assets) {
      // Remembers a place in the list, since a pointer would break when the list grows. The
      // current size is the place that a new asset is about to get.
      const auto [known, isNew] = indexByKey.try_emplace(engine::AssetKey(asset.path), gathered.size());
      if (isNew) {
        gathered.push_back(std::move(asset));
        continue;
      }
      AssetDraft& first = gathered[known->second];
      // Only pieces from the same atlas folder may meet here. Two assets from one drawing have
      // equal files too, so the ending is checked as well.
      if (first.file != asset.file || !asset.file.ends_with(kAtlasFolderEnding)) {
        throw SourceError(asset.file, fmt::format("{} also comes from {}", asset.path, first.file));
      }
      SpriteDraft& sprite = asset.sprites.front();
      if (std::ranges::count(first.sprites, sprite.name, &SpriteDraft::name) > 0) {
        throw SourceError(sprite.picture.file, fmt::format("its atlas already has a sprite {}", sprite.name));
      }
      first.sprites.push_back(std::move(sprite));
    }
  }
  return gathered;
}

BundleDraft ReadBundle(const SourceTree& tree, const std::string& name, const std::string& folder) {
  std::vector<std::string> files = tree.List(folder);
  std::vector<std::string> scripts;
  // Scripts are taken out here because ReadSource refuses their ending. In the other bundles that
  // refusal stands.
  if (name == kScriptBundle) {
    const auto isScript = [](const std::string& file) { return file.ends_with(kScriptEnding); };
    std::ranges::copy_if(files, std::back_inserter(scripts), isScript);
    std::erase_if(files, isScript);
  }

  // Sized before the jobs start, so that each writes to a slot of its own and the result keeps the
  // order of the files, whichever job ends first.
  std::vector<std::vector<AssetDraft>> assetsByFile(files.size());
  std::vector<Job> jobs;
  for (size_t index = 0; index < files.size(); ++index) {
    jobs.push_back([&, index] { assetsByFile[index] = ReadSource(tree, files[index]); });
  }
  RunInParallel(jobs);
  // Added even when there are no scripts, as an archive without chunks.
  if (name == kScriptBundle) assetsByFile.push_back({ReadScripts(tree, folder, scripts)});
  return {name, Gather(std::move(assetsByFile))};
}

}  // namespace

std::vector<BundleDraft> ReadBundles(const SourceTree& tree) {
  // Sorted by name, so the order of the bundles does not depend on how the disk lists the folders.
  std::map<std::string, std::string> folderByBundle;
  for (const auto& entry : std::filesystem::directory_iterator(tree.Root())) {
    const std::string folder = entry.path().filename();
    if (!entry.is_directory() || !folder.ends_with(kBundleEnding)) continue;
    const std::string name = engine::BundleNameOf(folder);
    if (!engine::IsPlainBundleName(name)) {
      throw SourceError(folder, fmt::format("a bundle's name may hold only {}", engine::kPlainBundleNameRule));
    }
    const auto [other, isNew] = folderByBundle.emplace(name, folder);
    if (!isNew) throw SourceError(folder, fmt::format("names the same bundle as {}", other->second));
  }
  if (folderByBundle.empty()) throw SourceError(tree.Root(), "holds no bundle's folder");

  std::vector<BundleDraft> bundles;
  for (const auto& [name, folder] : folderByBundle) bundles.push_back(ReadBundle(tree, name, folder));
  return bundles;
}

}  // namespace pack
