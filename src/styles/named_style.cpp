/*
 * Finds, captures, creates and switches the named styles of a drawing, leaving to derived classes
 * where they are held and how one is made. An apply looks the name up, creates a missing style
 * from the copy if asked to, and then may make it current. The id that was current can be kept in
 * remembered_, which a restore uses up. A refresh goes the other way and captures the drawing's
 * own definition.
 */
#include "src/styles/named_style.h"

#include "host/db/dictionary.h"
#include "host/db/symbol_table.h"
#include "src/manager/tools_manager.h"
#include "src/resources/resource_library.h"

CPropNamedStyle::CPropNamedStyle(std::wstring_view nodeName, StringId kind)
    : CProp(PROPTYPE_STRING), kind_(kind) {
  SetNodeName(nodeName);
  SetFlag(PROPF_XML_BASICPROPINFO, true);
}

ERROR_MESSAGE CPropNamedStyle::MessageAboutIt(MessageCode code) const {
  return {code, {DvTcLoadString(kind_), Text()}};
}

// Case does not count here: a copy named "Walls" serves the value "WALLS".
bool CPropNamedStyle::HasCreateInfo() const {
  const std::optional<CString> name = CopyName();
  return name && EqualsNoCase(*name, Text());
}

DvDbObjectId CPropNamedStyle::Find(const DvDbDatabase& database) const {
  const DvDbObjectId container = Container(database);
  if (const auto table = OpenForRead<DvDbSymbolTable>(container)) return table->getAt(Text());
  const auto dictionary = OpenForRead<DvDbDictionary>(container);
  return dictionary ? dictionary->getAt(Text()) : DvDbObjectId();
}

bool CPropNamedStyle::CaptureRecordName(DvDbObjectId record) {
  ResetToDefault();
  const auto opened = OpenForRead<DvDbSymbolTableRecord>(record);
  return opened && SetValueString(opened->name());
}

bool CPropNamedStyle::CaptureFromObjectId(DvDbObjectId style) {
  const auto object = OpenForRead<DvDbObject>(style);
  return object && CaptureFromObject(object.get());
}

bool CPropNamedStyle::RefreshFromDatabase(DvDbDatabase* database) {
  if (!database || Text().IsEmpty()) return false;
  if (IsReserved()) {
    ClearCreateInfo();
  } else {
    const DvDbObjectId style = Find(*database);
    // Without a style to capture, success depends on a copy whose name equals the value exactly,
    // case included, and the unspecified flag is left alone.
    if (style.isNull()) return CopyName() == Text();
    if (!CaptureFromObjectId(style)) return false;
    RefreshSurroundings(*database, style);
  }
  SetUnspecified(false);
  return true;
}

ApplyResult CPropNamedStyle::ApplyToDatabase(DvDbDatabase* database, uint32_t applyFlags) {
  remembered_ = {};
  // This test precedes the one for a database, so an unspecified style succeeds even without a
  // drawing.
  if (IsUnspecified()) return true;
  if (!database) return false;
  DvDbObjectId style = Find(*database);
  if (style.isNull() && (applyFlags & APPLY_CREATE)) {
    if (CanApply() && CanCreate()) style = Create(*database);
    // What is drawn then takes the drawing's current style, which the user is to know.
    if (style.isNull()) {
      ToolsManager().AddErrorMessage(MessageAboutIt(kMessageStyleNotMade));
    }
  }
  // CanApply is asked again because a style that was found in the drawing never reached the test
  // above.
  if (style.isNull() || !CanApply()) return false;

  const DvDbObjectId current = GetCurrent(*database);
  // The old id is noted before the switch, and also when the style is already current.
  if (applyFlags & APPLY_SAVE_CURRENT) remembered_ = current;
  const bool switches = (applyFlags & APPLY_MAKE_CURRENT) && style != current;
  if (switches && MakeCurrent(*database, style) != eOk) return false;
  return style;
}

DvDbObjectId CPropNamedStyle::FindOrCreate(DvDbDatabase& database) {
  return ApplyToDatabase(&database, APPLY_CREATE).id;
}

bool CPropNamedStyle::RestoreDatabase(DvDbDatabase* database) {
  if (!database) return false;
  // The exchange empties remembered_ before SetCurrent runs, so a second restore does nothing and
  // succeeds, even if the first one failed.
  return !HasRemembered() || SetCurrent(*database, std::exchange(remembered_, {})) == eOk;
}

bool CPropNamedStyle::FillPredefinedFromDatabase(DvDbDatabase* database) {
  return database && FillPredefinedFromTable(Container(*database));
}
