/*
 * Sets off the tamper and speed detectors by editing raw memory and by making a test clock's
 * calendar drift from its real time, and counts the alarms of both in one counter.
 */
#include "engine/guard/detectors.h"

#include <cstring>

#include "engine/guard/obscured_int.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class DetectorsTest : public test::EngineTest {
 protected:
  DetectorsTest() {
    Node& node = Node::Create("Guard");
    node.Add<TamperDetector>().onDetected.Connect(node, [this] { ++detections; });
    node.Add<SpeedHackDetector>().onDetected.Connect(node, [this] { ++detections; });
  }

  void SetCalendarAhead(double seconds) {
    // The cast drops fractions of a millisecond: at pace 1.1 a step asks for -9.09 and gets -9.
    clock->SetUnixMilliseconds(clock->UnixMilliseconds() + static_cast<std::int64_t>(seconds * 1000));
  }

  // Real time passes so many times faster than the calendar's.
  void RunAtPace(double pace, int seconds) {
    constexpr double kStepSeconds = 0.1;
    for (int step = 0; step < seconds / kStepSeconds; ++step) {
      RunFor(kStepSeconds);
      // At pace 2 this is 0.05 - 0.1, so the calendar gains 0.05 seconds while real time gains
      // 0.1.
      SetCalendarAhead(kStepSeconds / pace - kStepSeconds);
    }
  }

  int detections = 0;
};

TEST_F(DetectorsTest, AMemoryEditIsDetected) {
  constexpr std::int64_t kGold = 1234;
  ObscuredInt64 gold = kGold;
  EXPECT_EQ(gold, kGold);
  EXPECT_EQ(detections, 0);

  auto* found = static_cast<char*>(memmem(&gold, sizeof gold, &kGold, sizeof kGold));
  ASSERT_NE(found, nullptr);
  ++*found;
  // The edit alone raises nothing; this read notices it, and still gives the number from before
  // the edit.
  EXPECT_EQ(gold, kGold);
  EXPECT_EQ(detections, 1);
}

TEST_F(DetectorsTest, ASteadyWrongPaceIsDetected) {
  RunAtPace(2, 14);
  EXPECT_EQ(detections, 1);
  RunAtPace(0.5, 14);
  // The counter runs on, so the slow pace has added one alarm to that of the fast one.
  EXPECT_EQ(detections, 2);
}

TEST_F(DetectorsTest, HonestTroubleWithTheClockIsNot) {
  for (const double correction : {1.0, -1.0, 5.0, -3600.0, 86400.0, 0.6, 30.0}) {
    SetCalendarAhead(correction);
    RunFor(2.1);
  }
  for (int suspend = 0; suspend < 10; ++suspend) {
    SetCalendarAhead(600);
    RunFor(2.1);
  }
  for (int slowFrame = 0; slowFrame < 10; ++slowFrame) {
    clock->Advance(7);
    RunFrames();
  }
  RunAtPace(1.1, 30);  // A time service that slews as hard as it can.
  EXPECT_EQ(detections, 0);
}

}  // namespace
}  // namespace engine
