// A multileader style. A drawing keeps its styles by name in a dictionary.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "host/db/arrow.h"
#include "host/db/line_weight.h"
#include "host/db/object.h"

inline constexpr std::wstring_view kMLeaderStyleDictionary = L"MLeaderStyles";

enum class MLeaderContent : int32_t { kNone = 0, kBlock = 1, kText = 2 };
enum class LeaderType : int32_t { kInvisible = 0, kStraight = 1, kSpline = 2 };
enum class BlockConnection : int32_t { kExtents = 0, kBasePoint = 1 };
// In steps of kAngleConstraintStep.
enum class AngleConstraint : int32_t { kAny = 0 };
// The step is 15 degrees, so an AngleConstraint of 2 would stand for 30 degrees and one of 6 for
// 90. Zero is taken out of that series and leaves the angle free.
inline constexpr double kAngleConstraintStep = kPi / 12;

// Where on the side of its text a leader lands.
enum class TextAttachment : int32_t {
  kTopOfTop = 0,
  kMiddleOfTop = 1,
  kMiddle = 2,
  kMiddleOfBottom = 3,
  kBottomOfBottom = 4,
  kUnderlineBottom = 5,
  kUnderlineTop = 6,
  kBottomOfTop = 7,
  kUnderlineAll = 8,
};

// Every setting of a style sits in this one value, so a style can be built, handed over and
// compared whole. A member added here joins the comparison by itself, but reaches the field
// visitor only when visitFields names it.
struct DvDbMLeaderSettings {
  MLeaderContent contentType = MLeaderContent::kText;
  int32_t drawMLeaderOrderType = 0;
  int32_t drawLeaderOrderType = 0;
  double scale = 1;
  bool annotative = false;

  LeaderType leaderLineType = LeaderType::kStraight;
  DvCmColor leaderLineColor{DvCmColor::kByBlock};
  // Null in a new style, like textStyleId and blockId below; nothing here looks up a default
  // object for them.
  DvDbObjectId leaderLineTypeId;
  LineWeight leaderLineWeight = kLnWtByBlock;
  int32_t maxLeaderSegmentsPoints = 2;
  AngleConstraint firstSegmentAngleConstraint = AngleConstraint::kAny;
  AngleConstraint secondSegmentAngleConstraint = AngleConstraint::kAny;
  DvDbArrow arrowSymbol;
  double arrowSize = 0.25;
  double breakSize = 0.125;

  bool enableLanding = true;
  double landingGap = 0.1;
  bool enableDogleg = true;
  double doglegLength = 0.5;

  CString defaultText;  // empty for none
  DvDbObjectId textStyleId;
  DvCmColor textColor{DvCmColor::kByBlock};
  double textHeight = 0.2;
  TextAttachment textLeftAttachment = TextAttachment::kMiddleOfTop;
  TextAttachment textRightAttachment = TextAttachment::kMiddleOfTop;
  int32_t textAngleType = 0;
  int32_t textAlignmentType = 0;
  bool textAlignAlwaysLeft = false;
  bool enableFrameText = false;
  double alignSpace = 0.2;

  // May stay null as long as contentType is the default kText.
  DvDbObjectId blockId;
  DvCmColor blockColor{DvCmColor::kByBlock};
  BlockConnection blockConnectionType = BlockConnection::kExtents;
  bool enableBlockScale = true;
  bool enableBlockRotation = true;
  double blockRotation = 0;

  void visitFields(DvDbFieldVisitor& visit);

  // Compares member by member and doubles exactly, without a tolerance: a landingGap computed as
  // 0.1 + 0.2 differs from one written as 0.3.
  bool operator==(const DvDbMLeaderSettings&) const = default;
};

class DvDbMLeaderStyle : public DvDbObject {
  DV_DECLARE_CLASS();

  // Taken by value and moved in, so a caller that passes a temporary pays for no copy of the
  // strings.
  explicit DvDbMLeaderStyle(DvDbMLeaderSettings settings = {}) : settings_(std::move(settings)) {}

  const DvDbMLeaderSettings& settings() const { return settings_; }
  // The check for write access happens once, in this call. Writes through a reference that is kept
  // after the style is closed are not checked again, so ask for it anew each time the style is
  // opened.
  DvDbMLeaderSettings& editSettings() { return edit(settings_); }

  void visitFields(DvDbFieldVisitor& visit) override;

 private:
  DvDbMLeaderSettings settings_;
};

// Adds a style to a drawing. It never replaces one: a name that is taken gives eDuplicateKey.
DbPtr<DvDbMLeaderStyle> postMLeaderStyleToDb(DvDbDatabase& database, std::wstring_view name,
                                             DvDbMLeaderSettings settings);

// Empty when the id names no multileader style.
CString MLeaderStyleName(DvDbObjectId style);
