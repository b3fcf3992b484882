#include "host/db/dim_style.h"

#include "host/db/dimensions.h"
#include "host/db/records.h"
#include "host/db/reserved_strings.h"

DV_DEFINE_CLASS(DvDbDimStyleTableRecord, DvDbSymbolTableRecord);

namespace {

struct ChildKind {
  const DvRxClass* (*entityClass)();
  std::wstring_view suffix;
};

constexpr ChildKind kChildKinds[] = {
    {DvDbRotatedDimension::desc, L"$linear"},     {DvDb2LineAngularDimension::desc, L"$angular"},
    {DvDbDiametricDimension::desc, L"$diameter"}, {DvDbRadialDimension::desc, L"$radius"},
    {DvDbOrdinateDimension::desc, L"$ordinate"},  {DvDbLeader::desc, L"$leader"},
};

DvDbObjectId StyleOr(const DvDbDatabase& database, std::wstring_view name, DvDbObjectId fallback) {
  const DvDbObjectId id = FindRecord<DvDbDimStyleTableRecord>(database, name);
  return id.isNull() ? fallback : id;
}

}  // namespace

DvDbObjectId DvDbDimStyleTableRecord::dimtxsty() const {
  if (!variables_.dimtxsty.isNull() || !database()) return variables_.dimtxsty;
  return FindRecord<DvDbTextStyleTableRecord>(*database(),
                                              dvdbGetReservedString(ReservedString::kStandard));
}

void DvDbDimStyleTableRecord::visitFields(DvDbFieldVisitor& visit) {
  DvDbSymbolTableRecord::visitFields(visit);
  variables_.visitFields(visit);
}

DvDbObjectId DvDbDatabase::getDimstyleChildId(const DvRxClass* entityClass,
                                              DvDbObjectId parent) const {
  for (const ChildKind& kind : kChildKinds) {
    if (entityClass->isDerivedFrom(kind.entityClass())) {
      return StyleOr(*this, RecordName(parent) + kind.suffix, parent);
    }
  }
  return parent;
}

DvDbObjectId DvDbDatabase::getDimstyleParentId(DvDbObjectId style) const {
  if (!Peek<DvDbDimStyleTableRecord>(style)) return style;
  const CString name = RecordName(style);
  for (const ChildKind& kind : kChildKinds) {
    const int parentLength = name.GetLength() - static_cast<int>(kind.suffix.size());
    if (parentLength > 0 && EqualsNoCase(name.Mid(parentLength), kind.suffix)) {
      return StyleOr(*this, name.Left(parentLength), style);
    }
  }
  return style;
}

ErrorStatus DvDbDatabase::setDimstyle(DvDbObjectId style) {
  return setCurrent(header_.dimstyle, style, DvDbDimStyleTableRecord::desc());
}

ErrorStatus DvDbDatabase::setDimstyleData(DvDbObjectId style) {
  const auto* record = Peek<DvDbDimStyleTableRecord>(style);
  return record ? setDimstyleData(record->variables()) : eInvalidInput;
}

ErrorStatus DvDbDatabase::setDimstyleData(DvDbDimVariables variables) {
  bool own = true;
  ForEachId(variables, [&](DvDbObjectId id) { own &= checkOwnId(id, L"drawing's header"); });
  if (!own) return eInvalidInput;
  header_.dimVariables = std::move(variables);
  return eOk;
}
