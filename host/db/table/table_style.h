// A table style: the general settings of its tables and their cell styles. A drawing keeps its
// table styles in a dictionary, under their names.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "host/db/table/format.h"

inline constexpr std::wstring_view kTableStyleDictionary = L"TableStyles";

class DvDbTableStyle : public DvDbObject {
  DV_DECLARE_CLASS();

  // Empty for a style outside any drawing.
  CString name() const;
  const CString& description() const { return description_; }
  void setDescription(std::wstring_view description) { write(description_, description); }
  int32_t bitFlags() const { return bitFlags_; }
  void setBitFlags(int32_t flags) { write(bitFlags_, flags); }
  const DvTableFormat& format() const { return format_; }
  DvTableFormat& editFormat() { return edit(format_); }

  // Every table style has the title, header and data cell styles, whose names may be in either
  // spelling. Letter case is ignored.
  CStringArray getCellStyles() const;
  // A cell style that is missing answers as the data style.
  const DvCellFormat& cellStyle(std::wstring_view name) const;
  // The cell style of that name, which is added when it is missing.
  DvCellFormat& createCellStyle(std::wstring_view name);
  // The drawing's standard text style, for a cell style that sets none.
  DvDbObjectId textStyle(std::wstring_view cellStyleName) const;

  void visitFields(DvDbFieldVisitor& visit) override;

 private:
  struct CellStyle {
    CString name;
    DvCellFormat format;

    void visitFields(DvDbFieldVisitor& visit);
  };

  CString description_;
  int32_t bitFlags_ = 0;
  DvTableFormat format_;
  std::vector<CellStyle> cellStyles_;  // of the three, only those that have been changed
};

bool dvedIsTableStyleStandardName(std::wstring_view name);

// Whether a cell style is the title or the header style.
bool IsLabelStyle(std::wstring_view cellStyle);

// Null when there is no such style.
DvDbObjectId FindTableStyle(const DvDbDatabase& database, std::wstring_view name);
// Refuses a name that is taken.
DbPtr<DvDbTableStyle> PostTableStyle(DvDbDatabase& database, std::wstring_view name,
                                     std::unique_ptr<DvDbTableStyle> style);
