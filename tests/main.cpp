// Runs the tests. A fault that the host reports fails the test during which it happened.
#include <gmock/gmock.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>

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

// The host keeps what is the user's in the user's folders. The tests, and every drav that they run,
// get a home of their own, so that nothing of theirs reaches the real one.
class PrivateHome {
 public:
  PrivateHome() {
    std::string pattern = (std::filesystem::temp_directory_path() / "drav-home-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
      std::perror("a home for the tests");
      std::exit(EXIT_FAILURE);
    }
    home_ = pattern;
    setenv("HOME", home_.c_str(), true);
    setenv("XDG_DATA_HOME", (home_ / "data").c_str(), true);
    unsetenv("DRAV_PROFILE");
  }
  PrivateHome(const PrivateHome&) = delete;
  PrivateHome& operator=(const PrivateHome&) = delete;
  ~PrivateHome() {
    std::error_code ignored;
    if (!home_.empty()) std::filesystem::remove_all(home_, ignored);
  }

 private:
  std::filesystem::path home_;
};

}  // namespace

int main(int argc, char** argv) {
  const PrivateHome home;
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new StrictHost);
  return RUN_ALL_TESTS();
}
