/*
 * Reads the command line, packs the sources once and reports the outcome. main sets defaults, lets
 * the options overwrite them and hands over to Run, which loads the key, registers the components
 * and calls Pack. Faults come back as exceptions, which main prints and turns into a failing exit
 * status.
 */
#include <limits>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/components.h"
#include "app/options.h"
#include "engine/core/files.h"
#include "engine/core/service.h"
#include "pack/packer.h"

namespace {

void Run(const pack::PackOptions& options, const std::string& keyFile) {
  const std::optional<std::string> pem = engine::ReadFile(keyFile);
  if (!pem) throw std::runtime_error("cannot read the signing key " + keyFile);
  app::RegisterComponents(engine::Service<engine::ComponentRegistry>());
  const pack::PackReport report = pack::Pack(options, engine::SigningKey::FromPem(*pem));
  // Megabytes are millions of bytes here, so 2,500,000 bytes print as 2.5 MB.
  fmt::print("Version {}: {} bundles, {:.1f} MB, {} pictures and sounds rendered\n", report.version, report.bundles,
             static_cast<double>(report.bytes) / 1e6, report.rendered);
}

}  // namespace

int main(int argc, char** argv) {
  pack::PackOptions options{.cache = TALVIK_RENDER_CACHE};
  std::string keyFile = TALVIK_SIGNING_KEY_FILE;

  CLI::App line("Turns asset sources into signed bundles and an update manifest.", "talvik-pack");
  line.add_option("--assets", options.assets, "The folder of sources")->required()->check(CLI::ExistingDirectory);
  line.add_option("--out", options.out, "The folder for UpdateManifest.txt and AssetBundles")->required();
  line.add_option("--version", options.version, "The manifest's version (default: rises when the content changes)")
      ->check(CLI::Range(0, std::numeric_limits<int>::max()));
  line.add_option("--key", keyFile, "A private Ed25519 key in PEM form (default: the build's)");
  line.add_option("--cache", options.cache, "Where to keep what has been rendered (default: the build's)");
  // When Parse gives a status, the program ends here, before Run has asked for a service.
  if (const std::optional<int> status = app::Parse(line, argc, argv)) return *status;

  int status = EXIT_SUCCESS;
  try {
    Run(options, keyFile);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    status = EXIT_FAILURE;
  }
  // Reached after success and failure alike, since the catch above does not leave main.
  engine::ReleaseServices();
  return status;
}
