// A multileader style. The copy has its settings, its leader's linetype and its text style. The
// arrow and the content block are kept by name, with the saved drawing that their blocks can be
// fetched from.
#pragma once

#include <optional>

#include "host/db/mleader_style.h"
#include "src/styles/prop_linetype.h"

class CPropMLeaderStyle final : public CPropNamedStyle {
 public:
  CPropMLeaderStyle() : CPropNamedStyle(L"MLeaderstyle", IDS_MLEADER_STYLE) {}

  void ClearCreateInfo() override { copy_.reset(); }
  bool ReadCreateInfo(IXMLDOMNode* toolNode) override;
  bool WriteCreateInfo(IXMLDOMNode* toolNode) const override;
  bool CaptureFromEntity(const DvDbEntity* entity, const DvDbDatabase& drawing) override;
  // From a style, or from a multileader with its overrides. The value stays as it is.
  bool CaptureFromObject(const DvDbObject* object) override;
  ApplyResult ApplyToDatabase(DvDbDatabase* database, uint32_t applyFlags) override;

 private:
  struct Copy {
    explicit Copy(CString styleName) : name(std::move(styleName)) {
      linetype.SetNodeName(L"LeaderLineType");
    }

    CString name;
    DvDbMLeaderSettings settings;  // without any id
    CPropLinetype linetype;
    CPropTextStyle textStyle;
    CString contentBlockName;
    CString contentBlockFile;  // also where a block of the arrow comes from
  };

  DvDbObjectId Container(const DvDbDatabase& database) const override {
    return database.mleaderStyleDictionaryId();
  }
  DvDbObjectId GetCurrent(const DvDbDatabase& database) const override {
    return database.mleaderstyle();
  }
  ErrorStatus SetCurrent(DvDbDatabase& database, DvDbObjectId style) const override {
    return database.setMLeaderstyle(style);
  }
  std::optional<CString> CopyName() const override {
    return copy_ ? std::optional(copy_->name) : std::nullopt;
  }
  DvDbObjectId Create(DvDbDatabase& database) override;

  void Capture(const DvDbMLeaderSettings& settings);
  DvDbObjectId EnsureContentBlock(DvDbDatabase& database) const;

  std::optional<Copy> copy_;
};
