// A table style. The copy has its general settings, its cell styles, and the linetypes that their
// grid lines use.
#pragma once

#include <map>
#include <memory>

#include "src/styles/prop_linetype.h"
#include "src/styles/prop_table_cell.h"

// The value text names the style that a tool uses; the four fields at the end hold the copy from
// which the style can be created in a drawing. They are filled and cleared together, and a
// reserved name has no copy.
class CPropTableStyle final : public CPropNamedStyle {
 public:
  CPropTableStyle() : CPropNamedStyle(L"Tablestyle", IDS_TABLE_STYLE) {}

  void ClearCreateInfo() override;
  bool ReadCreateInfo(IXMLDOMNode* toolNode) override;
  bool WriteCreateInfo(IXMLDOMNode* toolNode) const override;
  bool CaptureFromEntity(const DvDbEntity* entity, const DvDbDatabase& drawing) override;
  bool CaptureFromObject(const DvDbObject* object) override;
  bool RefreshFromDatabase(DvDbDatabase* database) override;

 private:
  DvDbObjectId Container(const DvDbDatabase& database) const override {
    return database.tableStyleDictionaryId();
  }
  DvDbObjectId GetCurrent(const DvDbDatabase& database) const override {
    return database.tablestyle();
  }
  ErrorStatus SetCurrent(DvDbDatabase& database, DvDbObjectId style) const override {
    return database.setTablestyle(style);
  }
  // Null tells that there is no copy, which an empty name would not.
  std::optional<CString> CopyName() const override {
    return general_ ? std::optional(name_) : std::nullopt;
  }
  bool IsReserved() const override { return dvedIsTableStyleStandardName(Text()); }
  DvDbObjectId Create(DvDbDatabase& database) override;

  bool AddCellStyle(const CString& name, const DvDbTableStyle& source);
  bool CaptureLinetypes(const DvCellFormat& cellStyle);
  bool ApplyCellStyles(DvDbDatabase& database, DvDbTableStyle& style, const CStyleIdMap& linetypes);

  void ReadCellStyles(const IXMLDOMNode* list);
  void ReadRowTypes(const IXMLDOMNode* list);
  void ReadLinetypes(const IXMLDOMNode* list);
  void KeepLinetype(std::unique_ptr<CPropLinetype> linetype);

  // Null when there is no copy; Create needs it set.
  std::unique_ptr<DvDbTableStyle> general_;
  // The name that belongs to the copy; XML without a Name element gives it the value text.
  CString name_;
  std::map<CString, CPropTableCell> cellStyles_;
  // Keyed by the linetype's own name, so a linetype shared by several grid lines is kept once.
  std::map<CString, std::unique_ptr<CPropLinetype>> linetypes_;
};

// Everything but the cell styles.
void DvTcCopyTableStyleGeneral(DvDbTableStyle& target, const DvDbTableStyle& source);
