// A text style: a tool's own, or one that a linetype, a dimension style, a multileader style or a
// table depends on.
#pragma once

#include "host/db/records.h"
#include "src/styles/named_style.h"

class CPropTextStyle final
    : public CPropRecordStyle<DvDbTextStyleTableRecord, &DvDbDatabase::textstyle,
                              &DvDbDatabase::setTextstyle> {
 public:
  CPropTextStyle() : CPropRecordStyle(L"Textstyle", IDS_TEXT_STYLE) {}

  void ClearCreateInfo() override { record_.reset(); }
  bool ReadCreateInfo(IXMLDOMNode* toolNode) override;
  bool WriteCreateInfo(IXMLDOMNode* toolNode) const override;
  bool CaptureFromEntity(const DvDbEntity* entity, const DvDbDatabase& drawing) override;
  bool CaptureFromObject(const DvDbObject* object) override;

 private:
  bool IsReserved() const override;
  bool CanCreate() const override;
  DvDbObjectId Create(DvDbDatabase& database) override;
};
