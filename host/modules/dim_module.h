// The dimension module, which is loaded when a multileader is first to be drawn.
#pragma once

#include <string_view>

#include "host/db/mleader_style.h"
#include "host/db/text.h"

inline constexpr std::wstring_view kDimModule = L"DvDim.dvx";
inline constexpr std::wstring_view kDimService = L"DravDim";

// What the mask does not name is left to the current multileader style.
struct DvDimMLeaderRequest {
  enum Given : uint32_t {
    kContentType = 0x1,
    kTextAttachments = 0x2,
    kBlockAttachment = 0x4,
    kLeaderType = 0x8,
    kLandingGap = 0x10,
    kHorizontalLanding = 0x20,
    kDefaultText = 0x40,
    kBlock = 0x80,
    kScale = 0x100,
  };

  MLeaderContent contentType = MLeaderContent::kText;
  TextAttachment textLeftAttachment = TextAttachment::kTopOfTop;
  TextAttachment textRightAttachment = TextAttachment::kTopOfTop;
  BlockConnection blockAttachment = BlockConnection::kExtents;
  LeaderType leaderType = LeaderType::kStraight;
  double landingGap = 0;
  bool horizontalLanding = true;
  const DvDbMText* defaultText = nullptr;
  DvDbObjectId block;
  double scale = 1;  // times that of the style
  uint32_t mask = kContentType;
};

// Has the user place a multileader, from its arrow to its landing. A cancellation is reported to
// the running command, and answered as eNotCreated.
extern "C" ErrorStatus dvdimCreateMLeaderFromMleaderTool(const DvDimMLeaderRequest& request);
