// How a tool describes one of its properties: a row in a table.
#pragma once

#include <cstdint>
#include <string_view>
#include <variant>

#include "platform/com/dispatch.h"
#include "src/resources/string_ids.h"

enum DVTCTOOLS_PROPTYPE : int32_t {
  PROPTYPE_NONE = 0,
  PROPTYPE_STRING = 1,
  PROPTYPE_LONG = 2,
  PROPTYPE_DOUBLE = 3,
  PROPTYPE_SHORT = 4,
  PROPTYPE_INT = 5,
};

enum DVTCTOOLS_PROPFLAG : uint32_t {
  PROPF_ENABLED = 0x1,  // shown in the palette
  PROPF_EDITABLE = 0x2,
  PROPF_UNSPECIFIED_ALLOWED = 0x4,
  PROPF_UNSPECIFIED = 0x8,  // the drawing keeps its own setting
  PROPF_MODIFIED = 0x10,
  PROPF_PERSIST = 0x20,
  PROPF_PERSIST_IF_ENABLED = 0x40,
  PROPF_XML_TEXT = 0x80,
  PROPF_XML_RESSTRING = 0x100,
  PROPF_XML_BASICPROPINFO = 0x200,
  PROPF_XML_PROPVALUE = 0x400,
  PROPF_XML_ATTRIBUTE = 0x800,
  PROPF_XML_CDATA = 0x1000,
  PROPF_APPLY_CURRENT = 0x2000,
  PROPF_REFRESH = 0x4000,
  PROPF_CAPTURE = 0x8000,
  PROPF_CURRENT_SETTING = 0x10000,
  PROPF_KEEP_ORDER = 0x20000,  // of the predefined values
  PROPF_POSITIVE = 0x40000,
  PROPF_ANGLE = 0x80000,
  PROPF_PATH = 0x100000,
};

// How a property starts: shown, editable, and without a value.
inline constexpr uint32_t kPaletteProperty = PROPF_ENABLED | PROPF_EDITABLE | PROPF_UNSPECIFIED;
inline constexpr uint32_t kSavedAsText = PROPF_PERSIST | PROPF_XML_TEXT;
// A style: captured from entities, saved with its definition, and made current for a run.
inline constexpr uint32_t kCapturedStyle = kPaletteProperty | PROPF_UNSPECIFIED_ALLOWED |
                                           PROPF_PERSIST | PROPF_XML_BASICPROPINFO |
                                           PROPF_APPLY_CURRENT | PROPF_REFRESH | PROPF_CAPTURE;

enum DVTCTOOLS_APPLYFLAG : uint32_t {
  APPLY_CREATE = 0x1,  // when the drawing lacks it
  APPLY_MAKE_CURRENT = 0x2,
  APPLY_SAVE_CURRENT = 0x4,  // so that it can be restored
};

enum DVTCTOOLS_PROPKIND : int32_t {
  PROPKIND_GENERIC = 1,
  PROPKIND_COLOR = 2,
  PROPKIND_LAYER = 3,
  PROPKIND_LINETYPE = 4,
  PROPKIND_LINETYPESCALE = 5,
  PROPKIND_LINEWEIGHT = 6,
  PROPKIND_PLOTSTYLE = 7,
  PROPKIND_TEXTSTYLE = 8,
  PROPKIND_DIMSTYLE = 9,
  PROPKIND_TABLESTYLE = 10,
  PROPKIND_MLEADERSTYLE = 11,
};

enum PropertyCategory : int32_t {
  kNoCategory = 0,
  kGeneralCategory = 256,
  kBlockCategory = 257,
  kHatchCategory = 258,
  kCommandCategory = 259,
  kRasterCategory = 260,
  kTableCategory = 261,
  kParameterCategory = 262,
  kActionCategory = 263,
  kDynamicCategory = 264,
  kSectionCategory = 265,
  kMLeaderCategory = 266,
  kTableBreaksCategory = 267,
  kTableInsertCategory = 268,
};

struct PropertyDef {
  DISPID id = 0;
  DVTCTOOLS_PROPKIND kind = PROPKIND_GENERIC;
  DVTCTOOLS_PROPTYPE type = PROPTYPE_NONE;  // of a generic property
  uint32_t flags = kPaletteProperty;
  PropertyCategory category = kNoCategory;
  const CLSID* editor = nullptr;
  StringId name = kNoString;
  // Where it stands under the tool's node. An empty text keeps what the property's class has.
  std::wstring_view path;
  std::wstring_view node;
  std::wstring_view attribute;
  std::variant<std::monostate, int32_t, double, std::wstring_view> defaultValue;
};
