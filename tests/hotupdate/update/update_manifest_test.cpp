#include "hotupdate/update/update_manifest.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace ScriptBridge {
namespace {

constexpr const char* kHash = "0123456789abcdef0123456789ABCDEF";

std::string Item(std::string_view key, std::string_view name, std::string_view hash = kHash) {
  return fmt::format(R"("{}":{{"Name":"{}","Hash":"{}","CRC":4294967295,"Size":5000000000}})", key, name, hash);
}

std::string Manifest(std::string_view items) { return fmt::format(R"({{"Version":220450001,"Items":{{{}}}}})", items); }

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

}  // namespace
}  // namespace ScriptBridge
