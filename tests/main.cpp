// Runs the tests. A fault that the host reports fails the test during which it happened.
#include <gmock/gmock.h>

#include "host/util/faults.h"
#include "platform/com/com_object.h"
#include "tests/support/printers.h"

namespace {

class StrictHost : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { comObjects_ = LiveComObjectCount(); }

  void OnTestEnd(const testing::TestInfo&) override {
    EXPECT_THAT(TakeFaults(), testing::IsEmpty());
    EXPECT_EQ(LiveComObjectCount(), comObjects_) << "COM objects are still alive";
  }

  int comObjects_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new StrictHost);
  return RUN_ALL_TESTS();
}
