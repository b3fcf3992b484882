// The editors of the property palette. Without windows, an editor is the way between a value and
// the text that the person reads and types.
#pragma once

#include <optional>
#include <string_view>

#include "platform/com/variant.h"

struct PropertyEditor {
  CLSID id;
  std::wstring_view progId;
  CString (*format)(const VARIANT& value);
  // Nothing for a text that is no value of the type.
  std::optional<CComVariant> (*parse)(const CString& text, VARTYPE type);
  // Whether the value may replace the present one. Null for an editor that allows every value.
  bool (*mayReplace)(const VARIANT& present, const VARIANT& value) = nullptr;
};

// Enters the editors in the class registry, so that an object can name one.
void RegisterPropertyEditors();

// The editor of the type for a name that is empty or unknown.
const PropertyEditor& FindPropertyEditor(std::wstring_view progId, VARTYPE type = VT_EMPTY);
