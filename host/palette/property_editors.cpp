#include "host/palette/property_editors.h"

#include "host/palette/property_interfaces.h"
#include "platform/com/activation.h"

namespace {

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
    if (type == VT_BOOL && EqualsNoCase(word, text)) return value;
  }
  return VariantChangeType(CComVariant(text), type);
}

constexpr PropertyEditor kEditors[] = {
    {kTextEditor, L"Drav.TextEditor", FormatPlain, ParsePlain},
    {kListEditor, L"Drav.ListEditor", FormatPlain, ParsePlain},
    {kYesNoEditor, L"Drav.YesNoEditor", FormatPlain, ParsePlain},
    {kDialogEditor, L"Drav.DialogEditor", FormatPlain, ParsePlain},
    {kScaleEditor, L"Drav.ScaleEditor", FormatPlain, ParsePlain},
    {kDistanceEditor, L"Drav.DistanceEditor", FormatPlain, ParsePlain},
};

}  // namespace

void RegisterPropertyEditors() {
  for (const PropertyEditor& editor : kEditors)
    CoRegisterClass(editor.id, {.progId = editor.progId});
}

const PropertyEditor& FindPropertyEditor(std::wstring_view progId) {
  for (const PropertyEditor& editor : kEditors) {
    if (editor.progId == progId) return editor;
  }
  return kEditors[0];
}
