// The tool that draws a section plane with a stored look. It runs the host's command, which hands
// the new section back to be given the tool's name, indicator and settings.
#pragma once

#include <optional>

#include "host/db/section_settings.h"
#include "src/framework/style_tools.h"
#include "src/typelib/section_tool_interface.h"

class CDravSectionTool : public CDravGenPropTool,
                         public IDravGenPropToolImpl<CDravSectionTool, IDravSectionTool> {
 public:
  static constexpr CLSID kClsid = "{FB61ABB3-2ADE-4F60-8858-544BFA7B615E}"_guid;

  CDravSectionTool();

  // Fails, after reading the properties, for a tool without settings.
  HRESULT Load(IXMLDOMNode* toolNode) override;
  HRESULT Save(IXMLDOMNode* toolNode) override;
  void Reset() override;
  HRESULT GetCommandString(BSTR* macro) override { return AnswerText(macro, L"_SectionPlane "); }
  HRESULT ApplyPropertiesToObject(DvRxObject* object) override;

  // Null between a reset and the next load or capture.
  DvDbSectionSettings* Settings() { return settings_ ? &*settings_ : nullptr; }

  HRESULT get_IndicatorTransparency(int32_t* transparency) override {
    return GetPropertyInt(DISPID_SECTION_TRANSPARENCY, transparency);
  }
  HRESULT put_IndicatorTransparency(int32_t transparency) override;
  HRESULT get_IndicatorColor(VARIANT* color) override {
    return GetPropertyColor(DISPID_SECTION_COLOR, color);
  }
  HRESULT put_IndicatorColor(VARIANT color) override {
    return SetPropertyColor(DISPID_SECTION_COLOR, color);
  }
  HRESULT get_SectionSettings(BSTR* text) override {
    return GetPropertyString(DISPID_SECTION_SETTINGS, text);
  }
  HRESULT put_SectionSettings(BSTR) override { return S_OK; }

 protected:
  void* FindInterface(const IID& iid) { return FindToolInterface<IDravMenuMacroReactor>(iid); }

  std::unique_ptr<CPropertyDialog> CreatePropertyDialog(DISPID id) override;
  DropEffect GetDropEffect(const PaletteDropData& drop, uint32_t) const override {
    return CopyIf(drop.HoldsEntities());
  }
  ErrorStatus CreateToolsFromEntities(const DvDbObjectIdArray& ids, const PaletteDropData& drop,
                                      NewTools& tools) override;
  void InitFromDropInfo(const ToolDropInfo& info) override;

 private:
  std::optional<DvDbSectionSettings> settings_{std::in_place};
};
