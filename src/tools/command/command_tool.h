// The tool that runs a command macro with its styles current. As a flyout it runs the macro of its
// current shape instead; whether it is one, and which shapes it has, the palette site keeps.
#pragma once

#include "src/framework/style_tools.h"
#include "src/typelib/command_tool_interface.h"

class CDravCommandTool : public CDravExtPropTool,
                         public IDravExtPropToolImpl<CDravCommandTool, IDravCommandTool> {
 public:
  static constexpr CLSID kClsid = "{2AE7120B-CEE4-47A5-9B50-EF9F3ADE24AC}"_guid;

  CDravCommandTool();

  HRESULT Load(IXMLDOMNode* toolNode) override;
  HRESULT GetCommandString(BSTR* macro) override;

  HRESULT get_UseFlyout(VARIANT_BOOL* use) override;
  HRESULT put_UseFlyout(VARIANT_BOOL use) override;
  HRESULT get_FlyoutOptions(BSTR* text) override;
  HRESULT put_FlyoutOptions(BSTR) override { return S_OK; }
  HRESULT get_CommandMacro(BSTR* macro) override;
  HRESULT put_CommandMacro(BSTR macro) override;

 protected:
  void* FindInterface(const IID& iid) {
    return FindToolInterface<IDravMenuMacroReactor, IDravToolFlyoutShape>(iid);
  }

  std::unique_ptr<CPropertyDialog> CreatePropertyDialog(DISPID id) override;

  // Entities and toolbar buttons become copies of the host's ready-made tools for them.
  bool AcceptsEntities(const DvDbObjectIdArray& ids) const override;
  DropEffect GetDropEffect(const PaletteDropData& drop, uint32_t keyState) const override;
  ErrorStatus CreateToolsFromEntities(const DvDbObjectIdArray& ids, const PaletteDropData& drop,
                                      NewTools& tools) override;
  ErrorStatus CreateToolsFromToolbarItems(const PaletteDropData& drop, NewTools& tools) override;

 private:
  CProp& Macro() const { return Prop(DISPID_COMMAND_MACRO); }
  bool IsFlyoutOn() const;
  void SwitchFlyoutOn();
  // The tool takes over from its current shape, and stays a flyout when that cannot be reached.
  bool SwitchFlyoutOff();
  bool CopyShapeImages();
  void UpdateEditableFlags();
};
