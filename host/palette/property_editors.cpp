/*
 * Turns property values into text and typed text back into values, through one table of editors.
 * Each entry holds a format and a parse function, and the colour editor adds a check on what may
 * replace the present value. The palette finds an entry by its ProgID, or by the value's type when
 * the name matches none. A parse function that answers nothing has rejected the text.
 */
#include "host/palette/property_editors.h"

#include <algorithm>

#include "host/db/com_color.h"
#include "host/db/hatch/gradient.h"
#include "host/db/line_weight.h"
#include "host/palette/property_interfaces.h"
#include "platform/com/activation.h"
#include "platform/text/numbers.h"

namespace {

// All six words can be typed in any case, but FormatPlain writes only Yes and No.
constexpr std::pair<std::wstring_view, bool> kBooleans[] = {{L"Yes", true},  {L"No", false},
                                                            {L"True", true}, {L"False", false},
                                                            {L"On", true},   {L"Off", false}};

CString FormatPlain(const VARIANT& value) {
  if (value.vt == VT_BOOL) return value.boolVal ? L"Yes" : L"No";
  const auto text = VariantChangeType(value, VT_BSTR);
  return text ? *TextOf(*text) : CString();
}

std::optional<CComVariant> ParsePlain(const CString& text, VARTYPE type) {
  for (const auto& [word, value] : kBooleans) {
    // The words count only for a boolean, so a text property set to "On" keeps that text. A
    // boolean typed in another form is left to the variant conversion below.
    if (type == VT_BOOL && EqualsNoCase(word, text)) return value;
  }
  return VariantChangeType(CComVariant(text), type);
}

CString FormatColor(const VARIANT& value) {
  const std::optional<DvCmColor> color = FromComColor(ObjectOf(value));
  return color ? color->toText() : CString();
}

std::optional<CComVariant> ParseColor(const CString& text, VARTYPE) {
  const std::optional<DvCmColor> color = DvCmColor::parse(text);
  if (!color || color->isNone()) return std::nullopt;
  // Wrapped as IDispatch, the variant has the type VT_DISPATCH, the same one by which
  // FindPropertyEditor picks the colour editor.
  return ComCast<IDispatch>(ToComColor(*color)).Get();
}

// The present colour object sets the rule. Without IDravColorChoices explicitOnly stays false and
// any colour may replace it; otherwise it can rule out ByLayer and ByBlock. A value that holds no
// colour is judged as a default DvCmColor.
bool MayReplaceColor(const VARIANT& present, const VARIANT& value) {
  BOOL explicitOnly = false;
  if (const auto choices = ComCast<IDravColorChoices>(ObjectOf(present))) {
    choices->get_ExplicitOnly(&explicitOnly);
  }
  const auto method = FromComColor(ObjectOf(value)).value_or(DvCmColor()).colorMethod();
  return !explicitOnly || (method != DvCmColor::kByLayer && method != DvCmColor::kByBlock);
}

// Any other lineweight is its number, in hundredths of a millimetre.
constexpr std::pair<std::wstring_view, int32_t> kInheritedLineweights[] = {
    {L"ByLayer", kLnWtByLayer}, {L"ByBlock", kLnWtByBlock}, {L"Default", kLnWtByLwDefault}};

CString FormatLineweight(const VARIANT& value) {
  for (const auto& [name, weight] : kInheritedLineweights) {
    if (VariantEquals(value, CComVariant(weight))) return name;
  }
  return FormatPlain(value);
}

std::optional<CComVariant> ParseLineweight(const CString& text, VARTYPE) {
  for (const auto& [name, weight] : kInheritedLineweights) {
    if (EqualsNoCase(name, text)) return weight;
  }
  const std::optional<int32_t> weight = ParseInt(text);
  // The names have been tried by now, so the text must be a whole number in range: "25" is 0.25
  // mm. The lower bound also lets the inherited weights' own numbers through where they lie within
  // it.
  if (!weight || *weight < kLnWtByLwDefault || *weight > kLnWtHeaviest) return std::nullopt;
  return *weight;
}

std::optional<CComVariant> ParsePenWidth(const CString& text, VARTYPE) {
  // Text that is no number becomes 0, so it is refused by the same test as zero and negative
  // widths.
  const int32_t hundredths = ParseInt(text).value_or(0);
  return hundredths > 0 ? std::optional<CComVariant>(hundredths) : std::nullopt;
}

std::optional<CComVariant> ParseGradient(const CString& text, VARTYPE) {
  const DvDbGradientShape* shape = DvDbGradientShape::find(text);
  // The value is the shape's own name from its table, not the text as typed.
  return shape ? std::optional<CComVariant>(shape->name) : std::nullopt;
}

// In the order of the block types.
constexpr std::wstring_view kContentBlocks[] = {
    L"Detail callout", L"Slot", L"Circle", L"Box", L"Hexagon", L"Triangle", L"User block"};

CString FormatContentBlock(const VARIANT& value) {
  for (int32_t type = 0; type < std::ssize(kContentBlocks); ++type) {
    // The position in the table is the stored value, so 3 reads "Box" and reordering the names
    // would change what existing values mean. A number past the end is shown as it is.
    if (VariantEquals(value, CComVariant(type))) return kContentBlocks[type];
  }
  return FormatPlain(value);
}

std::optional<CComVariant> ParseContentBlock(const CString& text, VARTYPE valueType) {
  for (int32_t type = 0; type < std::ssize(kContentBlocks); ++type) {
    if (EqualsNoCase(kContentBlocks[type], text)) return type;
  }
  // A bare number works too: for an integer property, "3" gives the same value as "Box".
  return ParsePlain(text, valueType);
}

constexpr PropertyEditor kEditors[] = {
    {kTextEditor, L"Drav.TextEditor", FormatPlain, ParsePlain},
    {kListEditor, L"Drav.ListEditor", FormatPlain, ParsePlain},
    {kYesNoEditor, L"Drav.YesNoEditor", FormatPlain, ParsePlain},
    {kDialogEditor, L"Drav.DialogEditor", FormatPlain, ParsePlain},
    {kColorEditor, L"Drav.ColorEditor", FormatColor, ParseColor, MayReplaceColor},
    {kLineweightEditor, L"Drav.LineweightEditor", FormatLineweight, ParseLineweight},
    {kPenWidthEditor, L"Drav.PenWidthEditor", FormatPlain, ParsePenWidth},
    {kGradientEditor, L"Drav.GradientEditor", FormatPlain, ParseGradient},
    {kContentBlockEditor, L"Drav.ContentBlockEditor", FormatContentBlock, ParseContentBlock},
    {kScaleEditor, L"Drav.ScaleEditor", FormatPlain, ParsePlain},
    {kDistanceEditor, L"Drav.DistanceEditor", FormatPlain, ParsePlain},
};

}  // namespace

void RegisterPropertyEditors() {
  for (const PropertyEditor& editor : kEditors)
    CoRegisterClass(editor.id, {.progId = editor.progId});
}

const PropertyEditor& FindPropertyEditor(std::wstring_view progId, VARTYPE type) {
  // The only objects that the palette can show are colours.
  const CLSID& byType = type == VT_DISPATCH ? kColorEditor : kTextEditor;
  // The comparison is exact, case included. No entry has an empty ProgID, so an empty name falls
  // through to the editor of the type.
  for (const PropertyEditor& editor : kEditors) {
    if (editor.progId == progId) return editor;
  }
  // The result is dereferenced unchecked, so the table must keep its colour and text entries.
  return *std::ranges::find(kEditors, byType, &PropertyEditor::id);
}
