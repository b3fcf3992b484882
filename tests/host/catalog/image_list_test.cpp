#include "host/catalog/image_list.h"

#include <gtest/gtest.h>

#include "platform/text/encoding.h"
#include "tests/support/host_test.h"

namespace {

// Cut to fit its record, a name could be that of another picture, or of a resource in another
// library.
TEST(ImageList, PictureWhoseNameDoesNotFitItsRecordIsLeftOut) {
  const std::string longest(MAX_PATH - 1, 'a');
  const std::pair<std::string, bool> cases[] = {
      {"file='" + longest + "'", true},
      {"file='" + longest + "b'", false},
      {"resource='IDB_DOOR' file='" + longest + "b'", false},
      {"resource='" + longest + "b' file='Res.dll'", false},
  };
  for (const auto& [attributes, kept] : cases) {
    const DVTC_IMAGE_INFO info = ReadImageInfo(Xml("<Image " + attributes + "/>"));
    EXPECT_EQ(info.IsSet(), kept) << attributes.size();
    if (kept) {
      EXPECT_EQ(info.File(), FromUtf8(longest));
    }
  }
}

}  // namespace
