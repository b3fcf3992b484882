// A linetype: a tool's own, or one that another style depends on. The copy has the dashes, and the
// text styles in which the complex ones draw their shapes and texts.
#pragma once

#include <map>

#include "src/styles/prop_text_style.h"

class CPropLinetype final : public CPropRecordStyle<DvDbLinetypeTableRecord, &DvDbDatabase::celtype,
                                                    &DvDbDatabase::setCeltype> {
 public:
  CPropLinetype() : CPropRecordStyle(L"Linetype", IDS_LINETYPE) {}

  // A reserved name is stored in its global spelling.
  bool SetValueString(const CString& text) override;

  void ClearCreateInfo() override;
  bool ReadCreateInfo(IXMLDOMNode* toolNode) override;
  bool WriteCreateInfo(IXMLDOMNode* toolNode) const override;
  bool CaptureFromEntity(const DvDbEntity* entity, const DvDbDatabase& drawing) override;
  bool CaptureFromObject(const DvDbObject* object) override;

 private:
  // Pairs a dash with its text style, and means nothing outside this one definition.
  using Handle = int64_t;

  bool IsReserved() const override;
  bool CanApply() const override { return record_ || IsReserved(); }
  DvDbObjectId Create(DvDbDatabase& database) override;

  bool ReadRecord(const IXMLDOMNode* node);
  bool ReadDashes(std::span<const XmlNode> elements, std::vector<DvDbDash>& dashes);
  void ReadTextStyleReferences(const IXMLDOMNode* collection);

  std::map<Handle, CPropTextStyle> textStyles_;
  std::map<size_t, Handle> dashHandles_;
};
