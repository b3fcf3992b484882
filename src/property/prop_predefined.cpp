// The choices of a property's drop-down.
#include <algorithm>

#include "host/db/dictionary.h"
#include "host/util/utilities.h"
#include "src/manager/tool_utils.h"
#include "src/manager/tools_manager.h"
#include "src/property/prop.h"
#include "src/resources/resource_library.h"

// Each adder ends here, so the rules on type stand in one place: an untyped property drops the
// entry silently, and a number's entry loses its label, which counts as a value only for a string.
void CProp::AddPredefined(PREDEFINED_STRING entry) {
  if (type_ == PROPTYPE_NONE) return;
  if (type_ != PROPTYPE_STRING) entry.label.Empty();
  predefined_.push_back(std::move(entry));
}

// Without a label the name serves as both: the text shown and the value that choosing it gives.
void CProp::AddPredefinedString(const CString& name, const std::optional<CString>& label) {
  AddPredefined({name, label.value_or(name)});
}

// On a property of another type the entry is still added, but with -1, the integer that an entry
// has when none is given.
void CProp::AddPredefinedShort(const CString& name, int16_t value) {
  AddPredefined({name, name, type_ == PROPTYPE_SHORT ? value : -1});
}

void CProp::AddPredefinedInt(const CString& name, int32_t value) {
  AddPredefined({name, name, type_ == PROPTYPE_INT ? value : -1});
}

void CProp::AddPredefinedLong(const CString& name, int32_t value) {
  AddPredefined({name, name, type_ == PROPTYPE_LONG ? value : -1});
}

// The integer stays at -1; GetPredefinedValue hands out the real number only for a property of
// type double.
void CProp::AddPredefinedDouble(const CString& name, double value) {
  AddPredefined({.name = name, .label = name, .real = value});
}

// The palette's accessors may have made an int property a long one; its choices are the same.
void CProp::AddPredefinedIntFromResource(StringId name, int32_t value) {
  const CString text = DvTcLoadString(name);
  type_ == PROPTYPE_LONG ? AddPredefinedLong(text, value) : AddPredefinedInt(text, value);
}

// The name comes from the resources, while the label, which becomes the value, is the same fixed
// word whatever the name says.
void CProp::AddScaleSourceValues() {
  AddPredefinedString(DvTcLoadString(IDS_SCALE_SOURCE_NONE), L"NONE");
  AddPredefinedString(DvTcLoadString(IDS_SCALE_SOURCE_DIMSCALE), L"DIMSCALE");
  AddPredefinedString(DvTcLoadString(IDS_SCALE_SOURCE_PLOTSCALE), L"PLOTSCALE");
}

void CProp::ClearPredefinedStrings() {
  predefined_.clear();
  // A list filled afterwards has to be prepared anew, so the flag goes with the entries.
  predefinedPrepared_ = false;
}

void SetIntegerChoices(CProp& property, std::span<const IntegerChoice> choices) {
  // The adders only append, so without this a second call would double the choices.
  property.ClearPredefinedStrings();
  for (const auto& [name, value] : choices) property.AddPredefinedIntFromResource(name, value);
}

// A list that is already filled counts as success and is left alone. Otherwise a string property
// needs names only, an integer one needs one integer for each name, and any other type is refused
// before an entry is added.
bool CProp::SetPredefinedList(std::span<const CString> names, std::span<const int32_t> integers) {
  if (!predefined_.empty()) return true;
  predefinedPrepared_ = false;
  if (type_ != PROPTYPE_STRING && (!IsInteger() || integers.size() != names.size())) return false;
  for (size_t i = 0; i < names.size(); ++i) {
    int32_t value = IsInteger() ? integers[i] : -1;
    // A short property's choices hold what a short can hold, as its own values do.
    if (type_ == PROPTYPE_SHORT) value = static_cast<int16_t>(value);
    // By now a 40000 given for a short property has become -25536.
    AddPredefined({names[i], names[i], value});
  }
  return true;
}

bool CProp::SetPredefinedFromDelimited(std::wstring_view names, std::wstring_view integers) {
  if (!predefined_.empty()) return true;
  const CStringArray nameList = DvUt::ParseDelimitedString(names, L";");
  std::vector<int32_t> values;
  for (const CString& text : DvUt::ParseDelimitedString(integers, L";")) {
    values.push_back(LeadingInt(text));
  }
  // SetPredefinedList ignores the integers of a string property, so a mismatch is caught here
  // whatever the type: three names with two integers are refused.
  return (integers.empty() || values.size() == nameList.size()) &&
         SetPredefinedList(nameList, values);
}

// The id is tried as a symbol table first, then as a dictionary. Only names are passed on, so an
// integer property is refused as soon as there is a name, for want of integers.
bool CProp::FillPredefinedFromTable(DvDbObjectId container) {
  if (container.isNull()) return false;
  if (!predefined_.empty()) return true;
  if (const auto table = OpenForRead<DvDbSymbolTable>(container)) {
    return SetPredefinedList(DvTcGetDimStyleNames(*table));
  }
  const auto dictionary = OpenForRead<DvDbDictionary>(container);
  if (!dictionary) return false;
  CStringArray names;
  for (const auto& entry : dictionary->entries()) {
    if (!entry.key.IsEmpty()) names.push_back(entry.key);
  }
  return SetPredefinedList(names);
}

// The first match in list order wins. The pointer leads into the list itself, so adding, clearing
// or sorting entries may invalidate it.
const PREDEFINED_STRING* CProp::FindPredefinedByName(std::wstring_view name) const {
  const CString global = ToolsManager().GlobalSpelling(name);
  const CString local = ToolsManager().LocalSpelling(name);
  for (const PREDEFINED_STRING& entry : predefined_) {
    const bool byLabel = type_ == PROPTYPE_STRING && EqualsNoCase(entry.label, global);
    if (byLabel || EqualsNoCase(entry.name, local)) return &entry;
  }
  return nullptr;
}

void CProp::PreparePredefinedList() {
  // This has to be finished before other tools' values are looked up, since FindPredefinedByName
  // compares names in the local spelling and labels in the global one.
  for (PREDEFINED_STRING& entry : predefined_) {
    entry.name = ToolsManager().LocalSpelling(entry.name);
    entry.label = ToolsManager().GlobalSpelling(entry.label);
  }
  if (type_ == PROPTYPE_STRING) {
    for (const CComVariant& value : ToolsManager().CollectApplyToolsValues(id_)) {
      const CString text = TextOf(value).value_or(L"");
      // The lookup sees the growing list, so a value that two tools share is added once, even if
      // its case differs.
      if (!text.IsEmpty() && !FindPredefinedByName(text)) AddPredefinedString(text);
    }
  }
  if (!IsFlagSet(PROPF_KEEP_ORDER)) MoveReservedNamesFirst();
  predefinedPrepared_ = true;
}

// ByLayer and ByBlock lead, the entry that opens the plot style chooser comes last, and each of
// those three stands only once.
void CProp::MoveReservedNamesFirst() {
  // Removes the entries of that name and returns the last of them, or nothing, so that only what
  // the list held is put back.
  const auto takeOut = [this](std::wstring_view name) {
    std::optional<PREDEFINED_STRING> last;
    std::erase_if(predefined_, [&](const PREDEFINED_STRING& entry) {
      if (EqualsNoCase(entry.name, name)) last = entry;
      return EqualsNoCase(entry.name, name);
    });
    return last;
  };
  const auto byLayer = takeOut(dvdbGetReservedString(ReservedString::kByLayer, Spelling::kLocal));
  const auto byBlock = takeOut(dvdbGetReservedString(ReservedString::kByBlock, Spelling::kLocal));
  const auto other = takeOut(DvTcLoadString(IDS_OTHER_PLOT_STYLE));

  std::ranges::stable_sort(predefined_, LessNoCase(), &PREDEFINED_STRING::name);
  // ByBlock goes in first so that ByLayer, inserted before it, ends up on top: Zebra, ByBlock,
  // alpha, ByLayer becomes ByLayer, ByBlock, alpha, Zebra.
  if (byBlock) predefined_.insert(predefined_.begin(), *byBlock);
  if (byLayer) predefined_.insert(predefined_.begin(), *byLayer);
  if (other) predefined_.push_back(*other);
}

bool CProp::GetPredefinedStrings(CALPOLESTR& names, CADWORD& cookies) {
  if (predefined_.empty()) return false;
  // Preparing can extend and reorder the list, so it has to come before the cookies are numbered.
  if (!predefinedPrepared_) PreparePredefinedList();
  names.clear();
  cookies.clear();
  for (const PREDEFINED_STRING& entry : predefined_) {
    // The cookie is the entry's index, by which GetPredefinedValue finds it again; it holds only
    // while the list is unchanged.
    cookies.push_back(static_cast<DWORD>(names.size()));
    names.push_back(entry.name);
  }
  return true;
}

std::optional<CComVariant> CProp::GetPredefinedValue(DWORD cookie) const {
  if (cookie >= predefined_.size() || type_ == PROPTYPE_NONE) return std::nullopt;
  const PREDEFINED_STRING& entry = predefined_[cookie];
  if (type_ == PROPTYPE_STRING) return CComVariant(entry.label);
  if (type_ == PROPTYPE_DOUBLE) return CComVariant(entry.real);
  if (type_ == PROPTYPE_SHORT) return CComVariant(static_cast<int16_t>(entry.integer));
  return CComVariant(entry.integer);
}
