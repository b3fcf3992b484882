#include "host/db/table/data_link.h"

#include "host/db/dictionary.h"

DV_DEFINE_CLASS(DvDbDataLink, DvDbObject);

CString DvDbDataLink::name() const { return KeyOf(*this); }

void DvDbDataLink::visitFields(DvDbFieldVisitor& visit) {
  DvDbObject::visitFields(visit);
  visit(L"adapter", settings_.dataAdapterId);
  visit(L"connection", settings_.connectionString);
  visit(L"updateOption", settings_.updateOption);
  visit(L"description", settings_.description);
  visit(L"toolTip", settings_.toolTip);
}

bool DvDbDataLink::canStandInFor(const DvDbObject& other) const {
  const auto* link = dynamic_cast<const DvDbDataLink*>(&other);
  return link && link->settings_.dataAdapterId == settings_.dataAdapterId &&
         link->settings_.connectionString == settings_.connectionString;
}

DbPtr<DvDbDataLink> AddDataLink(DvDbDatabase& database, std::wstring_view name,
                                DvDataLinkSettings settings) {
  return AddNamedObject(database, kDataLinkDictionary, name,
                        std::make_unique<DvDbDataLink>(std::move(settings)));
}
