/*
 * Checks how a device is sorted into three levels from its vendor, processor count and memory, by
 * rewriting the facts of a provided desktop device for each case. The number of log lines shows
 * how far the sorting got.
 */
#include "foundation/device_performance.h"

#include "platform/system/desktop_device.h"
#include "support/engine_test.h"

namespace {

using DevicePerformanceTest = test::EngineTest;
using enum DevicePerformanceLevel;

TEST_F(DevicePerformanceTest, SortsByVendorProcessorsAndMemory) {
  engine::DeviceFacts& facts =
      engine::Provide<engine::Device>(std::make_unique<platform::DesktopDevice>(engine::ApplicationFacts())).facts;
  // The pairs stand on either side of each limit: 6000 and 8000 for High, 2000 and 4000 for Mid,
  // with the weaker memory deciding. Four processors give Low after one line, and the last vendor
  // gives Low before any is logged, whatever the memory.
  const struct {
    int vendor, processors, graphics, system;
    DevicePerformanceLevel level;
    std::size_t lines;
  } cases[] = {
      {0, 8, 6000, 8000, High, 3}, {0, 8, 6000, 7999, Mid, 3},       {0, 8, 6000, 3999, Low, 3},
      {0, 8, 5999, 16000, Mid, 3}, {0, 5, 2000, 4000, Mid, 3},       {0, 8, 1999, 16000, Low, 3},
      {0, 4, 9000, 16000, Low, 1}, {0x8086, 8, 9000, 16000, Low, 0},
  };
  for (const auto& [vendor, processors, graphics, system, level, lines] : cases) {
    facts = {.processorCount = processors,
             .systemMemoryMegabytes = system,
             .graphicsMemoryMegabytes = graphics,
             .graphicsVendorId = vendor};
    // The log keeps growing over the cases, so each one counts from here.
    const std::size_t before = log.Lines(engine::LogLevel::Info).size();
    EXPECT_EQ(DevicePerformanceUtil::GetDevicePerformanceLevel(), level) << graphics << " " << system;
    EXPECT_EQ(log.Lines(engine::LogLevel::Info).size() - before, lines);
  }
}

}  // namespace
