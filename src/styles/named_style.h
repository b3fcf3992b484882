// The base of the styles that a drawing keeps under names. The value is the name, and the property
// may also hold a copy of the definition. A drawing's own style of that name always wins; the copy
// is for drawings that lack one.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "host/db/database.h"
#include "src/manager/messages.h"
#include "src/property/prop.h"

class CPropNamedStyle : public CProp {
 public:
  // Whether the copy is that of the style that the value names.
  bool HasCreateInfo() const override;

  bool CaptureFromObjectId(DvDbObjectId style);
  // Captures the drawing's style of this name. Without one, the copy stays.
  bool RefreshFromDatabase(DvDbDatabase* database) override;

  // Every apply forgets what an earlier one remembered.
  ApplyResult ApplyToDatabase(DvDbDatabase* database, uint32_t applyFlags) override;
  bool RestoreDatabase(DvDbDatabase* database) override;
  // The style in that drawing, for a style that depends on it; null when it cannot be had.
  DvDbObjectId FindOrCreate(DvDbDatabase& database);

  bool FillPredefinedFromDatabase(DvDbDatabase* database) override;

 protected:
  // `kind` names what such a style is, as the user is told it.
  CPropNamedStyle(std::wstring_view nodeName, StringId kind);

  // A message about this style, naming its kind and the style.
  ERROR_MESSAGE MessageAboutIt(MessageCode code) const;

  // The symbol table or the dictionary that holds styles of this kind.
  virtual DvDbObjectId Container(const DvDbDatabase& database) const = 0;
  virtual DvDbObjectId GetCurrent(const DvDbDatabase& database) const = 0;
  virtual ErrorStatus SetCurrent(DvDbDatabase& database, DvDbObjectId style) const = 0;
  // Nothing without a copy.
  virtual std::optional<CString> CopyName() const = 0;
  // Adds the style, and what it depends on, from the copy. Null when that fails.
  virtual DvDbObjectId Create(DvDbDatabase& database) = 0;

  // Whether the value names a style that every drawing has, of which no copy is ever kept.
  virtual bool IsReserved() const { return false; }
  // Whether the property may be applied at all, even to a drawing that has the style.
  virtual bool CanApply() const { return true; }
  virtual bool CanCreate() const { return HasCreateInfo(); }
  // What an apply does to switch to the style; a restore only sets the old one.
  virtual ErrorStatus MakeCurrent(DvDbDatabase& database, DvDbObjectId style) {
    return SetCurrent(database, style);
  }
  // Captures what a style's object alone does not tell.
  virtual void RefreshSurroundings(const DvDbDatabase& /*database*/, DvDbObjectId /*style*/) {}

  DvDbObjectId Find(const DvDbDatabase& database) const;
  bool HasRemembered() const { return !remembered_.isNull(); }
  // Takes the name of a symbol table record, and no copy.
  bool CaptureRecordName(DvDbObjectId record);

 private:
  StringId kind_;
  DvDbObjectId remembered_;
};

// A named style whose copy is a symbol table record. kGet and kSet are the drawing's accessors of
// its current one.
template <class Record, auto kGet, auto kSet>
class CPropRecordStyle : public CPropNamedStyle {
 protected:
  using CPropNamedStyle::CPropNamedStyle;

  DvDbObjectId Container(const DvDbDatabase& database) const final {
    return database.symbolTableId(Record::kTableKind);
  }
  DvDbObjectId GetCurrent(const DvDbDatabase& database) const final { return (database.*kGet)(); }
  ErrorStatus SetCurrent(DvDbDatabase& database, DvDbObjectId style) const final {
    return (database.*kSet)(style);
  }
  std::optional<CString> CopyName() const final {
    return record_ ? std::optional(record_->name()) : std::nullopt;
  }

  std::unique_ptr<Record> record_;
};

// The element that holds a record's name in every definition.
inline constexpr std::wstring_view kRecordNameElement = L"SymbolTableNameRecord";
