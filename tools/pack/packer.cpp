/*
 * Takes asset sources all the way to published bundles. Pack reads and checks the drafts, renders
 * pictures and sounds through the cache, then seals the bundles and publishes them. The order
 * matters, as RenderAll writes into the drafts what SealAll puts together.
 */
#include "pack/packer.h"

#include "pack/bundle_content.h"
#include "pack/parallel.h"
#include "pack/patch.h"
#include "pack/publish.h"
#include "pack/render_cache.h"
#include "pack/sound/mixdown.h"
#include "pack/template_check.h"

namespace pack {
namespace {

using engine::BundleManifest;

// The jobs refer to the drafts in place, so the lists of bundles, assets and sprites must not
// change size while they run.
void RenderAll(std::vector<BundleDraft>& bundles, RenderCache& cache) {
  std::vector<Job> jobs;
  for (BundleDraft& bundle : bundles) {
    for (AssetDraft& asset : bundle.assets) {
      if (asset.kind == engine::EntryKind::Sound) {
        // Sounds go first, as the music is the longest job of all.
        jobs.insert(jobs.begin(),
                    [&] { asset.data = cache.Get(asset.data, [&] { return RenderSound(asset.file, asset.data); }); });
      }
      for (SpriteDraft& sprite : asset.sprites) {
        jobs.push_back(
            [&] { sprite.patch = cache.Get(sprite.picture.svg, [&] { return RenderPatch(sprite.picture); }); });
      }
    }
  }
  RunInParallel(jobs);
}

SealedBundles SealAll(const std::vector<BundleDraft>& bundles, const engine::SigningKey& key) {
  SealedBundles sealed;
  std::vector<Job> jobs;
  for (const BundleDraft& bundle : bundles) {
    // The slot is made here, while the jobs are still being listed, so a job only fills its own.
    // Slots must not move as others are added.
    jobs.push_back([&, &file = sealed[bundle.name]] { file = key.Seal(bundle.name, AssembleContent(bundle)); });
  }
  RunInParallel(jobs);
  return sealed;
}

BundleDraft ManifestBundle(const BundleManifest::References& references) {
  return {std::string(BundleManifest::kBundleName),
          {{.kind = engine::EntryKind::Manifest,
            .path = std::string(BundleManifest::kAssetName),
            .data = BundleManifest::Write(references)}}};
}

}  // namespace

PackReport Pack(const PackOptions& options, const engine::SigningKey& key) {
  std::vector<BundleDraft> bundles = ReadBundles(SourceTree(options.assets));
  // Counted before the manifest's bundle joins the list, so the report leaves it out, though its
  // size does go into the bytes.
  PackReport report{.bundles = bundles.size()};
  bundles.push_back(ManifestBundle(CheckTemplates(bundles)));

  RenderCache cache(options.cache);
  RenderAll(bundles, cache);
  // Comes after rendering, when Get has been called for all that this run uses.
  cache.DropStale();
  report.rendered = cache.RenderCount();

  const SealedBundles sealed = SealAll(bundles, key);
  for (const auto& [name, file] : sealed) report.bytes += file.size();
  report.version = Publish(options.out, sealed, options.version, key);
  return report;
}

}  // namespace pack
