#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The text of a set of bundles that the update manifest's signature is of. The packer signs it and the game checks it,
// each writing it anew from what it holds, so both take it from here, and it comes out alike to the byte:
//
//   {"Version":5,"Items":{"ui_p":{"Name":"ui_p","Hash":"0123...","CRC":123,"Size":456}}}
//
// A manifest as it travels and is stored carries the signature as one member more, "Signature", after these.
namespace engine {

// The manifest's file, and the name under which its listing is signed.
inline constexpr std::string_view kListingFileName = "UpdateManifest.txt";

// The names of the members, as the manifest spells them.
namespace ListingKey {
inline constexpr std::string_view kVersion = "Version";
inline constexpr std::string_view kItems = "Items";
inline constexpr std::string_view kName = "Name";
inline constexpr std::string_view kHash = "Hash";
inline constexpr std::string_view kChecksum = "CRC";
inline constexpr std::string_view kSize = "Size";
inline constexpr std::string_view kSignature = "Signature";
}  // namespace ListingKey

// One bundle as the manifest lists it, under its name.
struct ListedBundle {
  std::string_view name;
  std::string_view hash;       // As BundleHash gives it.
  std::uint32_t checksum = 0;  // As BundleChecksum gives it.
  std::int64_t size = 0;       // Bytes of the file.
};

// Compact, with the bundles in the order given. It takes time in proportion to its length, however many they are.
std::string SignedListing(int version, std::span<const ListedBundle> bundles);

// The listing with its signature as the last member.
std::string WithSignature(std::string_view listing, std::string_view signature);

}  // namespace engine
