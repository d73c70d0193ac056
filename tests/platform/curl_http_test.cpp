/*
 * Runs the curl client against a local test server and local files. Fetch sends one request and
 * waits for its end, while tests of progress and time limits call Send and Pump themselves, often
 * with a virtual clock that moves only when told to. The server can cut, stall, drip or endlessly
 * repeat an answer, so each limit can be reached on purpose. Failures are read from the transfer's
 * error text.
 */
#include "platform/net/curl_http.h"

#include <cstdlib>
#include <fstream>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/resource.h>

#include "support/http_server.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

using Method = engine::HttpRequest::Method;
using testing::HasSubstr;

// The bytes of this process's address space.
rlim_t AddressSpaceBytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The value follows in kB after some blanks. The conversion skips the blanks and stops at the
    // unit, and the product is in bytes.
    if (line.starts_with("VmSize:")) return std::stoull(line.substr(7)) * 1024;
  }
  throw std::runtime_error("no VmSize in /proc/self/status");
}

class CurlHttpTest : public testing::Test {
 protected:
  std::unique_ptr<engine::HttpTransfer> Fetch(const engine::HttpRequest& request) {
    auto transfer = http.Send(request);
    http.WaitForRequests();
    EXPECT_TRUE(transfer->IsDone());
    return transfer;
  }

  // Declared before the client, so that it is destroyed after it and outlives the client's
  // connections.
  test::HttpServer server;
  CurlHttp http;
};

TEST_F(CurlHttpTest, GetsHeadsAndPostsWithoutTheProxy) {
  // Nothing answers at this address, so a request that went through the proxy would fail. The
  // exemptions are unset because they could hide such a request.
  setenv("http_proxy", test::HttpServer::kDeadAddress, 1);
  unsetenv("no_proxy");
  unsetenv("NO_PROXY");
  // Zero bytes in the body show that it is not handled as a C string, which would end at the first
  // one.
  const std::string large = std::string(3'000'000, '\0') + "end";
  server.Serve("/file", {large});

  // Compared inside a plain truth check, so a failure does not print three megabytes.
  EXPECT_TRUE(Fetch({.url = server.Url("/file")})->Body() == large);
  const auto head = Fetch({.method = Method::Head, .url = server.Url("/file")});
  EXPECT_EQ(head->ContentLength(), large.size());
  EXPECT_EQ(head->ReceivedBytes(), 0);

  const engine::WebForm form{{{"z", "a+b/= &金"}, {"empty", ""}}};
  EXPECT_EQ(Fetch({.method = Method::Post, .url = server.Url("/file"), .form = form})->Error(), "");
  // A space becomes %20 and not a plus sign, a character outside ASCII is escaped as its UTF-8
  // bytes, and an empty value keeps its equals sign.
  EXPECT_EQ(server.Requests().back().body, "z=a%2Bb%2F%3D%20%26%E9%87%91&empty=");
}

TEST_F(CurlHttpTest, ReadsLocalFilesWhateverTheirNames) {
  const test::TempFolder folder;
  folder.Write("a b/100%#?.txt", "content");
  // The name holds characters with a meaning in URLs: unescaped, the "#" or "?" would end the path
  // early.
  const std::string url = engine::FileUrl((folder.Path() / "a b/100%#?.txt").string());
  EXPECT_EQ(Fetch({.url = url})->Body(), "content");
  EXPECT_EQ(Fetch({.method = Method::Head, .url = url})->ContentLength(), 7);
  EXPECT_TRUE(Fetch({.url = url + "x"})->HasFailed());
}

TEST_F(CurlHttpTest, EveryFailureEndsTheTransferWithAText) {
  server.Serve("/cut", {.body = "0123456789", .cutAfter = 4});
  server.Serve("/stall", {.body = "0123456789", .stallAfter = 4});
  EXPECT_EQ(Fetch({.url = server.Url("/missing")})->Error(), "HTTP error 404");
  // In turn: a body that ends early, a port where nothing is expected to listen, a URL without a
  // host, an empty one, and a scheme other than HTTP or file.
  for (const std::string& url : std::vector<std::string>{server.Url("/cut"), "http://127.0.0.1:1/", "http:///", "",
                                                         "dict://" + server.Address()}) {
    EXPECT_TRUE(Fetch({.url = url})->HasFailed()) << url;
  }
  EXPECT_THAT(Fetch({.url = server.Url("/stall"), .stallSeconds = 0.05f})->Error(), HasSubstr("nothing arrived"));
  EXPECT_THAT(Fetch({.url = server.Url("/stall"), .timeoutSeconds = 0.05f})->Error(), HasSubstr("timed out"));
}

TEST_F(CurlHttpTest, OnlyTheTimeSinceTheLastByteCountsAsAStall) {
  const auto clock = std::make_shared<engine::VirtualClock>();
  CurlHttp client(clock);
  server.Serve("/slow", {.body = "0123456789", .stallAfter = 4});
  const auto transfer = client.Send({.url = server.Url("/slow"), .stallSeconds = 15});
  // Still under the 15 seconds, with no byte received yet. The four bytes that arrive next must
  // start the count again.
  clock->Advance(14);
  while (transfer->ReceivedBytes() < 4 && !transfer->IsDone()) client.Pump();
  // 14 seconds after the last byte are still allowed, though 28 have passed since the request.
  // Another 2 make 16, which is over the limit.
  for (const auto& [seconds, hasFailed] : {std::pair(14, false), {2, true}}) {
    clock->Advance(seconds);
    client.Pump();
    EXPECT_EQ(transfer->HasFailed(), hasFailed);
  }
}

TEST_F(CurlHttpTest, ATrickleFailsThoughItNeverStallsWhileASlowDownloadGoesOn) {
  const struct {
    std::size_t bodyBytes, dripBytes;
    double secondsEach;
    bool fails;
  } cases[] = {{100, 1, 4, true}, {160 * 1024, 8 * 1024, 1, false}};
  for (const auto& [bodyBytes, dripBytes, secondsEach, fails] : cases) {
    SCOPED_TRACE(dripBytes);
    const auto clock = std::make_shared<engine::VirtualClock>();
    CurlHttp client(clock);
    server.Serve("/drip", {.body = std::string(bodyBytes, 'x'), .dripBytes = dripBytes});
    const auto transfer =
        client.Send({.url = server.Url("/drip"), .stallSeconds = 15, .slowSeconds = 15, .slowestBytesPerSecond = 1024});
    for (std::int64_t seen = 0; !transfer->IsDone(); client.Pump()) {
      // Time moves only when new bytes have been seen, so the rate depends on the data and not on
      // the speed of the machine.
      if (transfer->ReceivedBytes() == seen) continue;
      seen = transfer->ReceivedBytes();
      clock->Advance(secondsEach);
    }
    EXPECT_EQ(transfer->HasFailed(), fails) << transfer->Error();
    EXPECT_THAT(transfer->Error(), HasSubstr(fails ? "bytes a second" : ""));
    EXPECT_EQ(transfer->ReceivedBytes() == static_cast<std::int64_t>(bodyBytes), !fails);
  }
}

TEST_F(CurlHttpTest, AnAnswerPastItsLimitIsCutOff) {
  constexpr std::int64_t kLimit = 1 << 20;
  const std::string large(3'000'000, 'x');
  server.Serve("/large", {large});
  const test::TempFolder folder;
  folder.Write("large", large);

  for (const std::string& url : {server.Url("/large"), engine::FileUrl((folder.Path() / "large").string())}) {
    SCOPED_TRACE(url);
    const auto cut = Fetch({.url = url, .mostBytes = kLimit});
    EXPECT_THAT(cut->Error(), HasSubstr("more than 1048576 bytes"));
    // What arrives past the limit is not counted as received, even if it came in the same piece as
    // the last allowed bytes.
    EXPECT_LE(cut->ReceivedBytes(), kLimit);
    // A body exactly as long as the limit is still accepted.
    EXPECT_EQ(Fetch({.url = url, .mostBytes = std::ssize(large)})->Body().size(), large.size());
  }
}

// No fetch goes without a limit, even where its caller names none: not from a server, nor from a file.
TEST_F(CurlHttpTest, AnEndlessAnswerIsCutOffAtTheLimitThatEveryRequestHas) {
  server.Serve("/endless", {.body = std::string(64 * 1024, 'x'), .isEndless = true});
  for (const std::string& url : {server.Url("/endless"), engine::FileUrl("/dev/zero")}) {
    SCOPED_TRACE(url);
    // The second limit is the one that a request has when its caller sets none.
    for (const std::int64_t limit : {std::int64_t{1} << 20, engine::HttpRequest().mostBytes}) {
      const auto cut = Fetch({.url = url, .mostBytes = limit});
      EXPECT_THAT(cut->Error(), HasSubstr(fmt::format("more than {} bytes", limit)));
      EXPECT_LE(cut->ReceivedBytes(), limit);
    }
  }
}

// What cannot be held fails its transfer, and not the program. In a process of its own, whose address space is cut
// down to a little more than it has.
TEST_F(CurlHttpTest, RunningOutOfMemoryFailsTheTransferAlone) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the sanitizer's shadow memory needs more address space than the limit leaves";
#endif
  constexpr rlim_t kHeadroomBytes = rlim_t{512} << 20;
  // In this style the child process runs the test again from its start, instead of going on from a
  // fork of a process that may have several threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  server.Serve("/endless", {.body = std::string(1 << 20, 'x'), .isEndless = true});
  const auto fetchBeyondMemory = [&] {
    // The limit is set from the current size, since a fixed number could already be exceeded. It
    // applies to the child alone.
    const rlimit limit{.rlim_cur = AddressSpaceBytes() + kHeadroomBytes, .rlim_max = RLIM_INFINITY};
    setrlimit(RLIMIT_AS, &limit);
    // One TiB is far more than the headroom, so memory runs out before the byte limit is reached.
    const auto transfer = Fetch({.url = server.Url("/endless"), .mostBytes = std::int64_t{1} << 40});
    // The death test matches its pattern against the error stream, so the text has to be printed
    // there.
    fmt::print(stderr, "{}\n", transfer->Error());
    std::exit(transfer->HasFailed() ? 0 : 1);
  };
  EXPECT_EXIT(fetchBeyondMemory(), testing::ExitedWithCode(0), "memory");
}

TEST_F(CurlHttpTest, ShowsProgressWithoutWaitingAndDiesWithItsHandle) {
  server.Serve("/slow", {.body = "0123456789", .stallAfter = 4});
  const auto kept = http.Send({.url = server.Url("/slow")});
  auto dropped = http.Send({.url = server.Url("/slow")});
  while (kept->ReceivedBytes() < 4 && !kept->IsDone()) http.Pump();
  EXPECT_FALSE(kept->IsDone());
  // The length comes from the header and is known while the body is still incomplete.
  EXPECT_EQ(kept->ContentLength(), 10);

  // Dropping the handle before the server resumes abandons this request, and the other must still
  // finish.
  dropped.reset();
  server.Resume();
  http.WaitForRequests();
  EXPECT_EQ(kept->Body(), "0123456789");

  // The client is a temporary and is gone at the end of this statement. The handle must survive
  // that, and its own destruction later on.
  auto outlivesItsClient = CurlHttp().Send({.url = server.Url("/slow")});
  dropped = http.Send({.url = server.Url("/slow")});
  EXPECT_TRUE(http.HasRequestsInFlight());
  dropped.reset();
  // The request is gone as soon as its handle is, with no call to Pump between.
  EXPECT_FALSE(http.HasRequestsInFlight());
}

}  // namespace
}  // namespace platform
