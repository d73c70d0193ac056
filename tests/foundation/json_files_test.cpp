/*
 * Checks JSON mapping, file access and the download cache through their results and log lines. The
 * first tests work on strings alone, while those on FilesTest use the fixture's temporary folder
 * and HTTP server. A download is a coroutine that stores its content under a key, so frames must
 * run before GetFileData is asked. Text that does not fit a record gives the default and an error
 * line, whereas a refused file path throws.
 */
#include <gmock/gmock.h>

#include "engine/core/ordered_map.h"
#include "foundation/utils/json_mapping.h"
#include "protocol/serializer/fields.h"
#include "support/net_test.h"

namespace UtilsExtend {
namespace {

// Level starts at 1, so a record that fell back to its defaults can be told from one that took its
// number from the input.
struct Sample {
  std::optional<std::string> Name;
  std::int32_t Level = 1;
  std::vector<float> Rates;
  engine::OrderedMap<int, std::shared_ptr<bool>> Flags;
  TALVIK_FIELDS(Name, Level, Rates, Flags);
};

TEST(JsonTest, WritesCompactAsciiWithCapitalEscapes) {
  // The emoji lies beyond 16 bits and becomes a surrogate pair. The input also holds a real
  // backslash followed by uabcd, which must stay in small letters although the hex digits of true
  // escapes are capitals.
  EXPECT_EQ(ToJson(Json::array({"复\x1f\x7f\n\"\\uabcd😀"})), R"(["\u590D\u001F\u007F\n\"\\uabcd\uD83D\uDE00"])");
  EXPECT_EQ(ToJson("复\""), "复\"");
  EXPECT_EQ(ToJson(nullptr), "");
  EXPECT_EQ(EncodeObject(nullptr), "null");
  EXPECT_EQ(Format({",1", "a", 2.5}), "1,a,2.5");
  EXPECT_EQ(Format(nullptr), "");
}

TEST(JsonTest, MapsRecordsByNameAndGivesTheDefaultForWhatDoesNotFit) {
  test::LogCapture log;
  // Key 9 stands before 2 to show that insertion order survives the round trip, and 0.1 must be
  // written as the shortest text of a float, not with the digits of its double.
  const std::string text = R"({"Name":null,"Level":3,"Rates":[0.1],"Flags":{"9":true,"2":null}})";
  EXPECT_EQ(ToJson(JsonOf(DecodeJson<Sample>(text))), text);
  EXPECT_EQ(DecodeJson<Sample>(R"({"Other":5,"Name":"x"})").Name, "x");
  // 4294967298 is 2^32 + 2 and would wrap to 2 in 32 bits. In the last case Level fits but Rates
  // does not, and the whole record still falls back.
  for (const char* bad : {"{", "[]", R"({"Level":"3"})", R"({"Level":4294967298})", R"({"Level":2,"Rates":7})"}) {
    EXPECT_EQ(DecodeJson<Sample>(bad).Level, 1);
    EXPECT_THAT(log.Lines(engine::LogLevel::Error).back(), testing::EndsWith(bad));
  }
}

TEST(JsonTest, RefusesNestingWithoutEndButNotBracketsInTexts) {
  const std::string deep = std::string(1'000'000, '[') + std::string(1'000'000, ']');
  EXPECT_THROW(ParseJson(deep), FormatError);
  // The text opens with an escaped quote. A depth check that took it for the end of the string
  // would count the million brackets behind it.
  EXPECT_EQ(ParseJson(R"(["\")" + deep + R"("])")[0], '"' + deep);
}

using FilesTest = test::NetTest;

TEST_F(FilesTest, StayWithinTheirBaseFolder) {
  // The longer record goes first, so the second write must cut the file; leftover bytes would make
  // the JSON unreadable.
  WriterDecoder("a.json", JsonOf(Sample{.Name = "a much longer name", .Level = 2}));
  WriterDecoder("a.json", JsonOf(Sample{.Level = 3}));
  WriterDecoder("b.txt", "text");
  EXPECT_EQ(FileDecoder<Sample>("a.json").Level, 3);
  EXPECT_EQ(log.Count("a.json写入成功!!"), 2);
  EXPECT_EQ(LoadAllFiles("").size(), 2u);
  EXPECT_THAT(LoadAllFiles(".", "*.json"), testing::ElementsAre(testing::EndsWith("/shipped/a.json")));

  folder.Write("outside/a.json", "{}");
  // The link lies inside the base folder but leads out of it, so comparing path texts alone would
  // not catch it.
  std::filesystem::create_directory_symlink(folder.Path() / "outside", shipped / "link");
  for (const std::string& place :
       std::vector<std::string>{"../outside", "link", "missing", folder.Path() / "outside"}) {
    EXPECT_THROW(WriterDecoder(place + "/a.json", 1), FileError) << place;
    EXPECT_THROW(FileDecoder<int>(place + "/a.json"), FileError) << place;
    EXPECT_THROW(LoadAllFiles(place), FileError) << place;
  }
  EXPECT_EQ(folder.Read("outside/a.json"), "{}");
}

TEST_F(FilesTest, OnlyTheFirstGoodDownloadIsKept) {
  const auto download = [this](test::HttpServer::Answer answer) {
    server.Serve("/file", answer);
    engine::StartCoroutine(engine::Forever(), DownlodFile("key", server.Url("/file")));
    RunFrames();
  };
  // A failed answer stores nothing, which leaves the key free for the next download.
  download({"error page", 500});
  EXPECT_EQ(GetFileData("key"), nullptr);
  EXPECT_EQ(log.Count("HTTP error 500"), 1);

  download({R"({"Level":4})"});
  download({R"({"Level":5})"});
  // The second good download finds the key taken and ends in an exception, and the first content
  // stays.
  EXPECT_EQ(log.TakeExceptions().size(), 1u);
  EXPECT_EQ(GetFileData<Sample>("key").Level, 4);
  EXPECT_EQ(GetFileData<std::string>("key"), R"({"Level":4})");
}

TEST_F(FilesTest, DownloadsReachTheShippedDataAndNoOtherFile) {
  folder.Write("shipped/a b.txt", "shipped");
  folder.Write("secret.txt", "secret");
  const std::pair<std::string, std::string> cases[] = {{StreamPath() + "a b.txt", "shipped"},
                                                       {GetConfigPath() + "a b.txt", "shipped"},
                                                       {GetConfigPath() + "../secret.txt", ""},
                                                       {engine::FileUrl((folder.Path() / "secret.txt").string()), ""}};
  for (const auto& [fullPath, content] : cases) {
    engine::StartCoroutine(engine::Forever(), DownlodFile(fullPath, fullPath));
    RunFrames();
    // A refused download stores nothing, and reading its key as a string then gives an empty one.
    EXPECT_EQ(GetFileData<std::string>(fullPath), content) << fullPath;
  }
  EXPECT_EQ(log.Count("cannot download"), 2);
}

}  // namespace
}  // namespace UtilsExtend
