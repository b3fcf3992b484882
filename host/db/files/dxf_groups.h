// The lowest level of a .dxf text: pairs of lines, a group code and a value, gathered into records
// that each start at a group 0.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "host/geometry/geometry.h"
#include "platform/text/cstring.h"

enum class DxfCode : int32_t {
  kType = 0,
  kText = 1,
  kName = 2,
  kHandle = 5,
  kMoreText = 3,  // also a description, a prompt or a font file
  kComments = 4,  // also a big-font file
  kLinetype = 6,
  kTextStyle = 7,
  kLayer = 8,
  kVariable = 9,  // also the text of a dash
  kPoint = 10,
  kSecondPoint = 11,
  kPointY = 20,
  kElevation = 38,
  kSize = 40,  // a radius, a height, a ratio or a pattern's length
  kFirstReal = 41,
  kSecondReal = 42,
  kThirdReal = 43,
  kShapeOffsetX = 44,
  kShapeOffsetY = 45,
  kShapeScale = 46,
  kLinetypeScale = 48,
  kDashLength = 49,
  kAngle = 50,
  kEndAngle = 51,
  kColor = 62,
  kPaperSpace = 67,
  kFlags = 70,
  kMoreFlags = 71,  // also a paragraph's attachment
  kHorizontalAlignment = 72,
  kVerticalAlignment = 73,
  kAttributeVerticalAlignment = 74,  // also what a dash of a linetype holds
  kShapeNumber = 75,
  kApplicationGroup = 102,
  kEmbeddedObject = 101,
  kNormalZ = 230,
  kPlottable = 290,
  kStyleHandle = 340,
  kLineweight = 370,
  kTrueColor = 420,
  kComment = 999,
};

struct DxfGroup {
  DxfCode code;
  std::string_view value;
};

struct CodePage;

// A value that should be a number and is none reads as the fallback and marks the record damaged.
class DxfRecord {
 public:
  // Texts are in `codePage`, or without one in UTF-8 or else Latin-1.
  DxfRecord(CString type, int line, const CodePage* codePage = nullptr)
      : type_(std::move(type)), line_(line), codePage_(codePage) {}

  const CString& type() const { return type_; }
  int line() const { return line_; }
  bool isDamaged() const { return damaged_; }
  const std::vector<DxfGroup>& groups() const { return groups_; }
  void add(const DxfGroup& group) { groups_.push_back(group); }

  bool has(DxfCode code) const { return find(code); }
  CString text(DxfCode code) const;
  // A text that is made of the values of several groups.
  CString decode(std::string_view value) const;
  // A text without the blanks around it.
  CString name(DxfCode code) const { return text(code).Trim(); }
  double real(const DxfGroup& group) const;
  double real(DxfCode code, double fallback = 0) const;
  int32_t integer(const DxfGroup& group, int32_t fallback = 0) const;
  int32_t integer(DxfCode code, int32_t fallback = 0) const;
  // The file has degrees.
  double angle(const DxfGroup& group) const;
  double angle(DxfCode code) const;
  // `code` is that of the X coordinate.
  DvGePoint3d point(DxfCode code) const;

 private:
  const DxfGroup* find(DxfCode code) const;

  CString type_;
  int line_;
  const CodePage* codePage_;
  std::vector<DxfGroup> groups_;
  mutable bool damaged_ = false;
};

// From the code page, or without one from UTF-8 or else Latin-1, with the "\U+XXXX" escapes
// resolved.
CString DecodeDxfText(std::string_view value, const CodePage* codePage);

class DxfScanner {
 public:
  explicit DxfScanner(std::string_view text);

  // Nothing at the end of the text, and where it is not made of groups.
  std::optional<DxfRecord> nextRecord();
  int line() const { return line_; }
  // For the records that follow.
  void setCodePage(const CodePage* codePage) { codePage_ = codePage; }

 private:
  std::optional<std::string_view> nextLine();
  std::optional<DxfGroup> nextGroup();

  std::string_view rest_;
  int line_ = 0;
  std::optional<DxfGroup> ahead_;
  const CodePage* codePage_ = nullptr;
};
