#include "platform/library/resources.h"

namespace {

constexpr Resource kBitmaps[] = {
    // The badge of a tool whose block is dynamic: a slider.
    {.type = RT_BITMAP, .name = "IDB_DYNAMIC_BLOCK", .data = R"(pixels #=303030 b=2a7de1 w=ffffff
      .wwwwwwwwww.
      wwwwwwbbbwww
      wwwwwwbbbwww
      w#####bbb##w
      w#####bbb##w
      wwwwwwbbbwww
      wwwwwwbbbwww
      .wwwwwwwwww.)"},
};

EMBED_RESOURCES(kBitmaps);

}  // namespace
