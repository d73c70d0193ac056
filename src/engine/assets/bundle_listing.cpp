/*
 * Lays the manifest text out with fixed format strings, which settle the order of members and the
 * spacing, and leaves only the quoting of strings to the JSON library.
 */
#include "engine/assets/bundle_listing.h"

#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

// A text as JSON writes it, quoted and escaped.
std::string Quoted(std::string_view text) { return nlohmann::json(text).dump(); }

}  // namespace

std::string SignedListing(int version, std::span<const ListedBundle> bundles) {
  using namespace ListingKey;
  std::string text = fmt::format(R"({{"{}":{},"{}":{{)", kVersion, version, kItems);
  for (const ListedBundle& bundle : bundles) {
    // Compares addresses to find the first bundle, the one that has no comma before it.
    if (&bundle != bundles.data()) text += ',';
    const std::string name = Quoted(bundle.name);
    text += fmt::format(R"({}:{{"{}":{},"{}":{},"{}":{},"{}":{}}})", name, kName, name, kHash, Quoted(bundle.hash),
                        kChecksum, bundle.checksum, kSize, bundle.size);
  }
  return text + "}}";
}

std::string WithSignature(std::string_view listing, std::string_view signature) {
  if (!listing.ends_with('}')) throw std::invalid_argument("a listing ends with its closing brace");
  // The closing brace gives way to the new member: {"Version":5,"Items":{}} becomes
  // {"Version":5,"Items":{},"Signature":"..."}. The comma needs a listing that already has a
  // member.
  listing.remove_suffix(1);
  return fmt::format(R"({},"{}":{}}})", listing, ListingKey::kSignature, Quoted(signature));
}

}  // namespace engine
