// The layer that a tool draws on. The copy has the layer's colour, linetype, lineweight and plot
// settings. A frozen layer is thawed for as long as the tool has it current.
#pragma once

#include <optional>

#include "src/styles/prop_linetype.h"

class CPropLayer final : public CPropRecordStyle<DvDbLayerTableRecord, &DvDbDatabase::clayer,
                                                 &DvDbDatabase::setClayer> {
 public:
  CPropLayer() : CPropRecordStyle(L"Layer", IDS_LAYER) {}

  bool HasCreateInfo() const override { return linetype_ && CPropRecordStyle::HasCreateInfo(); }
  void ClearCreateInfo() override;
  bool ReadCreateInfo(IXMLDOMNode* toolNode) override;
  bool WriteCreateInfo(IXMLDOMNode* toolNode) const override;
  bool CaptureFromEntity(const DvDbEntity* entity, const DvDbDatabase& drawing) override;
  bool CaptureFromObject(const DvDbObject* object) override;
  ApplyResult ApplyToDatabase(DvDbDatabase* database, uint32_t applyFlags) override;
  bool RestoreDatabase(DvDbDatabase* database) override;

 private:
  bool IsReserved() const override;
  bool CanCreate() const override { return CPropRecordStyle::HasCreateInfo(); }
  DvDbObjectId Create(DvDbDatabase& database) override;
  ErrorStatus MakeCurrent(DvDbDatabase& database, DvDbObjectId id) override;
  void RefreshSurroundings(const DvDbDatabase& database, DvDbObjectId id) override;

  std::optional<CPropLinetype> linetype_;
  CString plotStyleName_;  // only from a drawing whose plot styles have names
  DvDbObjectId thawed_;
};
