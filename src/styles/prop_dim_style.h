// A dimension style. The copy has every variable, the text style, the linetypes and the child
// styles. Arrow blocks are kept by name, with the drawing from which they can be fetched.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "host/db/dim_style.h"
#include "src/styles/prop_linetype.h"

class CPropDimStyle final
    : public CPropRecordStyle<DvDbDimStyleTableRecord, &DvDbDatabase::dimstyle,
                              &DvDbDatabase::setDimstyle> {
 public:
  CPropDimStyle() : CPropRecordStyle(L"Dimstyle", IDS_DIM_STYLE) {}

  void ClearCreateInfo() override;
  bool ReadCreateInfo(IXMLDOMNode* toolNode) override;
  bool WriteCreateInfo(IXMLDOMNode* toolNode) const override;
  // An entity that is drawn in a child style gives the parent's name.
  bool CaptureFromEntity(const DvDbEntity* entity, const DvDbDatabase& drawing) override;
  bool CaptureFromObject(const DvDbObject* object) override;
  // Making the style current also gives the drawing its variables.
  ApplyResult ApplyToDatabase(DvDbDatabase* database, uint32_t applyFlags) override;
  bool RestoreDatabase(DvDbDatabase* database) override;

 private:
  struct LinetypeUse {
    std::wstring_view element;
    DvDbObjectId DvDbDimVariables::*variable;
    std::optional<CPropLinetype> linetype;
  };

  // The drawing's variables before an apply. One that found its style current already has changed
  // no more than the arrows, so no more is put back.
  struct SavedVariables {
    DvDbDimVariables variables;
    bool arrowsOnly;
  };

  // In the order of kDimArrows.
  using ArrowBlocks = std::array<DvDbObjectId, std::size(kDimArrows)>;

  bool CanApply() const override { return record_ != nullptr; }
  DvDbObjectId Create(DvDbDatabase& database) override;
  ErrorStatus MakeCurrent(DvDbDatabase& database, DvDbObjectId style) override;
  void RefreshSurroundings(const DvDbDatabase& database, DvDbObjectId style) override;

  ArrowBlocks FetchArrowBlocks(DvDbDatabase& database);
  void ReadDependencies(const IXMLDOMNode* node);
  void ReadChildStyle(IXMLDOMNode* element);

  std::optional<CPropTextStyle> textStyle_;
  LinetypeUse linetypes_[3] = {{L"DimLineType", &DvDbDimVariables::dimltype},
                               {L"ExtLine1LineType", &DvDbDimVariables::dimltex1},
                               {L"ExtLine2LineType", &DvDbDimVariables::dimltex2}};
  CString drawingFileName_;
  std::vector<std::unique_ptr<CPropDimStyle>> children_;
  bool isChild_ = false;  // has no children of its own, whatever its XML holds
  std::optional<SavedVariables> saved_;
};
