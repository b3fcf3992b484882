#include "host/db/table/table_style.h"

#include <algorithm>

#include "host/db/dictionary.h"
#include "host/db/reserved_strings.h"

DV_DEFINE_CLASS(DvDbTableStyle, DvDbObject);

namespace {

constexpr ReservedString kBuiltInStyles[] = {ReservedString::kTitle, ReservedString::kHeader,
                                             ReservedString::kData};

DvCellFormat Centered(double textHeight) {
  DvCellFormat format;
  format.content.set(&DvContentFormat::alignment, kMiddleCenter);
  format.content.set(&DvContentFormat::textHeight, textHeight);
  return format;
}

const DvCellFormat& BuiltInStyle(std::wstring_view name) {
  constexpr double kTitleHeight = 0.25;
  static const DvCellFormat data;
  static const DvCellFormat title = Centered(kTitleHeight);
  static const DvCellFormat header = Centered(data.content.textHeight);
  if (dvdbIsReservedString(name, ReservedString::kTitle)) return title;
  return dvdbIsReservedString(name, ReservedString::kHeader) ? header : data;
}

auto FindNamed(auto& cellStyles, std::wstring_view name) {
  const std::wstring_view wanted = dvdbGlobalSpelling(name);
  const auto found = std::ranges::find_if(cellStyles, [&](const auto& style) {
    return EqualsNoCase(dvdbGlobalSpelling(style.name), wanted);
  });
  return found == cellStyles.end() ? nullptr : &found->format;
}

}  // namespace

bool dvedIsTableStyleStandardName(std::wstring_view name) {
  return dvdbIsReservedString(name, ReservedString::kStandard);
}

bool IsLabelStyle(std::wstring_view cellStyle) {
  return dvdbIsReservedString(cellStyle, ReservedString::kTitle) ||
         dvdbIsReservedString(cellStyle, ReservedString::kHeader);
}

CString DvDbTableStyle::name() const { return KeyOf(*this); }

CStringArray DvDbTableStyle::getCellStyles() const {
  CStringArray names;
  for (const ReservedString name : kBuiltInStyles) names.emplace_back(dvdbGetReservedString(name));
  for (const auto& [name, format] : cellStyles_) {
    if (!IsLabelStyle(name) && !dvdbIsReservedString(name, ReservedString::kData)) {
      names.push_back(name);
    }
  }
  return names;
}

const DvCellFormat& DvDbTableStyle::cellStyle(std::wstring_view name) const {
  const DvCellFormat* format = FindNamed(cellStyles_, name);
  if (!format && !IsLabelStyle(name)) {
    format = FindNamed(cellStyles_, dvdbGetReservedString(ReservedString::kData));
  }
  return format ? *format : BuiltInStyle(name);
}

DvCellFormat& DvDbTableStyle::createCellStyle(std::wstring_view name) {
  if (DvCellFormat* format = FindNamed(edit(cellStyles_), name)) return *format;
  return cellStyles_.emplace_back(CellStyle{name, BuiltInStyle(name)}).format;
}

DvDbObjectId DvDbTableStyle::textStyle(std::wstring_view cellStyleName) const {
  const DvDbObjectId own = cellStyle(cellStyleName).content.textStyle;
  if (!own.isNull() || !database()) return own;
  return FindRecord<DvDbTextStyleTableRecord>(*database(),
                                              dvdbGetReservedString(ReservedString::kStandard));
}

void DvDbTableStyle::visitFields(DvDbFieldVisitor& visit) {
  DvDbObject::visitFields(visit);
  visit(L"description", description_);
  visit(L"flags", bitFlags_);
  format_.visitFields(visit);
  visit(L"CellStyle", cellStyles_);
}

void DvDbTableStyle::CellStyle::visitFields(DvDbFieldVisitor& visit) {
  visit(L"name", name);
  format.visitFields(visit);
}

DvDbObjectId DvDbDatabase::tableStyleDictionaryId() const {
  return FindNamedDictionary(*this, kTableStyleDictionary);
}

ErrorStatus DvDbDatabase::setTablestyle(DvDbObjectId style) {
  return setCurrent(header_.tablestyle, style, DvDbTableStyle::desc());
}

DvDbObjectId FindTableStyle(const DvDbDatabase& database, std::wstring_view name) {
  const auto* styles = Peek<DvDbDictionary>(database.tableStyleDictionaryId());
  const DvDbObjectId id = styles ? styles->getAt(name) : DvDbObjectId();
  return Peek<DvDbTableStyle>(id) ? id : DvDbObjectId();
}

DbPtr<DvDbTableStyle> PostTableStyle(DvDbDatabase& database, std::wstring_view name,
                                     std::unique_ptr<DvDbTableStyle> style) {
  return AddNamedObject(database, kTableStyleDictionary, name, std::move(style));
}
