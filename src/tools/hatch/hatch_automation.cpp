// The hatch tool's setters. They keep related properties in step and the tool's images current.

#include "host/db/hatch/pattern_file.h"
#include "src/manager/auxiliary_scale.h"
#include "src/manager/tool_utils.h"
#include "src/styles/prop_color.h"
#include "src/tools/hatch/hatch_tool.h"

namespace {

// The pen width of an ISO pattern at scale 1.
constexpr double kUnitPenWidth = 100;

// Zero, negative numbers and NaN all fail this comparison.
bool IsUsableFactor(double factor) { return factor >= kTolerance; }

}  // namespace

// The value is stored even if it is the same, but the rest runs only on a change. The images come
// last, since they are drawn from the properties that are filled in here.
HRESULT CDravHatchTool::put_HatchObjectType(int32_t type) {
  const bool changed = type != ObjectType();
  Prop(DISPID_HATCH_OBJECT_TYPE).SetInt(type);
  if (!changed) return S_OK;

  UpdatePropertyStates();
  if (type == DvDbHatch::kHatchObject) {
    if (Prop(DISPID_HATCH_SOURCE_FILE).Text().IsEmpty()) UseCurrentPatternFile();
    if (CProp& name = Prop(DISPID_HATCH_PATTERN_NAME); name.Text().IsEmpty()) {
      name.SetValueString(kSolidPattern);
    }
  } else if (gradientColors_.empty()) {
    // Only a tool that has no colours yet gets the two defaults; switching to a hatch and back
    // keeps the user's own.
    gradientColors_ = {DefaultGradientColor(0), DefaultGradientColor(1)};
  }
  UpdateImages();
  return S_OK;
}

// Both the getter and the setter of the type come through here, so that the choices exist before a
// text is produced from them or matched against them.
CProp& CDravHatchTool::PatternTypeWithChoices() {
  CProp& type = Prop(DISPID_HATCH_PATTERN_TYPE);
  if (type.Predefined().empty()) FillPredefinedValues(DISPID_HATCH_PATTERN_TYPE);
  return type;
}

// The property keeps its value when the host names no file.
void CDravHatchTool::UseCurrentPatternFile() {
  if (const std::optional<CString> file = QWKHatchGetRegistryHPFileName()) {
    Prop(DISPID_HATCH_SOURCE_FILE).SetValueString(*file);
  }
}

HRESULT CDravHatchTool::get_PatternType(BSTR* type) {
  return GetPropertyString(PatternTypeWithChoices().GetId(), type);
}

// Compares the type's number and not its text, so writing the same type again does not replace the
// source file. An unknown text answers E_FAIL.
HRESULT CDravHatchTool::put_PatternType(BSTR type) {
  const int32_t before = PatternType();
  const bool known = PatternTypeWithChoices().SetValueString(type);
  UpdatePropertyStates();
  if (PatternType() != before) UseCurrentPatternFile();
  return OkOr(E_FAIL, known);
}

HRESULT CDravHatchTool::put_PatternName(BSTR name) {
  // Taken before the new name is stored. Case does not count: ansi31 over ANSI31 is stored, but
  // the file, the extent and the images stay.
  const bool changed = !EqualsNoCase(Prop(DISPID_HATCH_PATTERN_NAME).Text(), BstrView(name));
  const HRESULT stored = SetPropertyString(DISPID_HATCH_PATTERN_NAME, name);
  UpdatePropertyStates();
  if (changed) {
    // The extent belongs to the old pattern. Zero makes BuildHatchBlock search for a fitting side
    // when it next draws an image.
    Prop(DISPID_HATCH_BLOCK_EXTENT).SetDouble(0);
    // Before the images, which would otherwise look for the new pattern in the old file.
    UseCurrentPatternFile();
    UpdateImages();
  }
  return stored;
}

// For an ISO pattern, scale 0.5 gives width 50. A product too large for an integer becomes
// INT32_MAX.
void CDravHatchTool::MatchPenWidthToScale(double scale) {
  if (!IsIsoPattern()) return;
  Prop(DISPID_HATCH_PEN_WIDTH).SetInt(ToInt32(scale * kUnitPenWidth).value_or(INT32_MAX));
}

// The spacing follows the scale, whereas put_Spacing on its own leaves the scale as it is.
HRESULT CDravHatchTool::put_Scale(double scale) {
  if (!IsUsableFactor(scale)) return E_INVALIDARG;
  Prop(DISPID_HATCH_SCALE).SetDouble(scale);
  MatchPenWidthToScale(scale);
  return put_Spacing(scale);
}

HRESULT CDravHatchTool::put_Spacing(double spacing) {
  return IsUsableFactor(spacing) ? SetPropertyDouble(DISPID_HATCH_SPACING, spacing) : E_INVALIDARG;
}

// The reverse of MatchPenWidthToScale: width 25 sets scale and spacing to 0.25. The unit is a
// double, so the division keeps its fraction.
HRESULT CDravHatchTool::put_ISOPenWidth(int32_t width) {
  Prop(DISPID_HATCH_SCALE).SetDouble(width / kUnitPenWidth);
  Prop(DISPID_HATCH_SPACING).SetDouble(width / kUnitPenWidth);
  return SetPropertyInt(DISPID_HATCH_PEN_WIDTH, width);
}

HRESULT CDravHatchTool::get_AuxiliaryScale(BSTR* source) {
  return AnswerText(source, DvTcAnsweredAuxiliaryScale(Prop(DISPID_HATCH_AUXILIARY_SCALE).Text()));
}

// A source that cannot be converted is refused and the stored one stays.
HRESULT CDravHatchTool::put_AuxiliaryScale(BSTR source) {
  const std::optional<CString> stored = DvTcStoredAuxiliaryScale(BstrView(source));
  return stored ? SetPropertyString(DISPID_HATCH_AUXILIARY_SCALE, *stored) : E_INVALIDARG;
}

HRESULT CDravHatchTool::put_GradientName(BSTR name) {
  const bool changed = !EqualsNoCase(Prop(DISPID_GRADIENT_NAME).Text(), BstrView(name));
  const HRESULT stored = SetPropertyString(DISPID_GRADIENT_NAME, name);
  if (changed) UpdateImages();
  return stored;
}

// Compares what the property holds before and after, not the argument, so a value that was not
// taken over costs no new images.
HRESULT CDravHatchTool::PutAngle(DISPID id, double angle) {
  const double before = Prop(id).Number();
  const HRESULT stored = SetPropertyDouble(id, angle);
  if (Prop(id).Number() != before) UpdateImages();
  return stored;
}

HRESULT CDravHatchTool::GetSwitch(DISPID id, VARIANT_BOOL* on) const {
  return Answer(on, ToVariantBool(Prop(id).Integer() > 0));
}

HRESULT CDravHatchTool::PutSwitch(DISPID id, VARIANT_BOOL on) {
  const int32_t before = Prop(id).Integer();
  const HRESULT stored = SetPropertyBool(id, on);
  if (Prop(id).Integer() != before) UpdateImages();
  return stored;
}

HRESULT CDravHatchTool::GetGradientColor(size_t index, IDispatch** color) const {
  const auto object = ToComColor(GradientColorOf(gradientColors_, index));
  const auto choices = ComCast<IDravColorChoices>(object);
  if (!choices) return E_FAIL;
  choices->put_ExplicitOnly(true);
  return QueryInto(object, color);
}

// The index may be at most one more than the number of colours. With none stored, index 1 first
// adds a default colour as number 0 and then an empty one, which is overwritten below.
HRESULT CDravHatchTool::PutGradientColor(size_t index, IDispatch* object) {
  const std::optional<DvCmColor> color = FromComColor(object);
  if (!color) return E_FAIL;
  if (index > gradientColors_.size()) gradientColors_.push_back(DefaultGradientColor(0));
  if (index == gradientColors_.size()) gradientColors_.emplace_back();
  // The exchange stores the new colour and returns the old one, so the images are redrawn only for
  // a real change.
  if (std::exchange(gradientColors_[index], *color) != *color) UpdateImages();
  return S_OK;
}

// Pattern type and name go through their setters, which also update the source file and the
// property states; the base class would store the bare value.
HRESULT CDravHatchTool::StoreValue(DISPID id, const VARIANT& value) {
  if (id != DISPID_HATCH_PATTERN_TYPE && id != DISPID_HATCH_PATTERN_NAME) {
    return CDravContentTool::StoreValue(id, value);
  }
  if (value.vt != VT_BSTR) return E_INVALIDARG;
  return id == DISPID_HATCH_PATTERN_TYPE ? put_PatternType(value.bstrVal)
                                         : put_PatternName(value.bstrVal);
}

// Covers a colour that is given up; one that is set redraws in SetPropertyColor.
HRESULT CDravHatchTool::SetUnspecified(DISPID id, VARIANT_BOOL unspecified) {
  const HRESULT stored = CDravContentTool::SetUnspecified(id, unspecified);
  if (id == DISPID_COLOR && unspecified && ObjectType() == DvDbHatch::kHatchObject) UpdateImages();
  return stored;
}

// Watches the tool's own colour whatever the id, so a change to another colour property does not
// redraw the images.
HRESULT CDravHatchTool::SetPropertyColor(DISPID id, const VARIANT& color) {
  const CPropColor& own = Prop<CPropColor>(DISPID_COLOR);
  const DvCmColor before = own.GetColor();
  const HRESULT stored = CDravContentTool::SetPropertyColor(id, color);
  if (own.GetColor() != before) UpdateImages();
  return stored;
}
