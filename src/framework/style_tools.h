// The bases of the tools that carry styles, and the templates that give them their automation
// interfaces. Their properties come first in a tool's XML, and all start unspecified.
#pragma once

#include "src/framework/tool_impl.h"
#include "src/typelib/style_tool_interfaces.h"

// Colour, layer, linetype, linetype scale, plot style and lineweight.
class CDravGenPropTool : public CDravPropTool {
 public:
  // The bodies of accessors, for any colour property.
  HRESULT GetPropertyColor(DISPID id, VARIANT* color) const;
  // put_Color passes a pointer to this member, and a call through such a pointer still reaches an
  // override in a derived tool.
  virtual HRESULT SetPropertyColor(DISPID id, const VARIANT& color);
  HRESULT SetLineweight(int32_t weight);

 protected:
  explicit CDravGenPropTool(const ToolTraits& traits);
};

// Adds text style, dimension style and table style.
class CDravExtPropTool : public CDravGenPropTool {
 protected:
  explicit CDravExtPropTool(const ToolTraits& traits);
};

// Turns the style accessors of Dual into calls of the tool's methods, mostly with the DISPID of
// the property as the first argument. Dual must declare all of these accessors, or the overrides
// do not compile.
template <class Tool, class Dual>
class IDravGenPropToolImpl : public IDravPropToolImpl<Tool, Dual> {
 public:
  HRESULT get_Color(VARIANT* color) override {
    // The `this->` is needed because ForwardOrFail comes from a base that depends on the template
    // parameters, where a plain name is not looked up.
    return this->ForwardOrFail(&CDravGenPropTool::GetPropertyColor, DISPID_COLOR, color);
  }
  HRESULT put_Color(VARIANT color) override {
    return this->ForwardOrFail(&CDravGenPropTool::SetPropertyColor, DISPID_COLOR, color);
  }
  HRESULT get_Layer(BSTR* name) override { return GetStyleName(DISPID_LAYER, name); }
  HRESULT put_Layer(BSTR name) override { return PutStyleName(DISPID_LAYER, name); }
  HRESULT get_Linetype(BSTR* name) override { return GetStyleName(DISPID_LINETYPE, name); }
  HRESULT put_Linetype(BSTR name) override { return PutStyleName(DISPID_LINETYPE, name); }
  HRESULT get_LinetypeScale(double* scale) override {
    return this->ForwardOrFail(&CDravPropTool::GetPropertyDouble, DISPID_LINETYPE_SCALE, scale);
  }
  HRESULT put_LinetypeScale(double scale) override {
    return this->ForwardOrFail(&CDravPropTool::SetPropertyDouble, DISPID_LINETYPE_SCALE, scale);
  }
  HRESULT get_PlotStyle(BSTR* name) override { return GetStyleName(DISPID_PLOT_STYLE, name); }
  HRESULT put_PlotStyle(BSTR name) override { return PutStyleName(DISPID_PLOT_STYLE, name); }
  HRESULT get_Lineweight(int32_t* weight) override {
    return this->ForwardOrFail(&CDravPropTool::GetPropertyInt, DISPID_LINEWEIGHT, weight);
  }
  HRESULT put_Lineweight(int32_t weight) override {
    // SetLineweight picks its property itself, so the weight is the only argument.
    return this->ForwardOrFail(&CDravGenPropTool::SetLineweight, weight);
  }

 protected:
  // Shared by the accessors of named styles, here and in IDravExtPropToolImpl; the DISPID alone
  // tells them apart.
  HRESULT GetStyleName(DISPID id, BSTR* name) {
    return this->ForwardOrFail(&CDravPropTool::GetPropertyString, id, name);
  }
  HRESULT PutStyleName(DISPID id, BSTR name) {
    return this->ForwardOrFail(&CDravPropTool::SetPropertyString, id, name);
  }

  // Hides the template of the same name in the base, tries the interface of this level and passes
  // the host interfaces on. A request for IDravPropTool, for example, finds nothing here, is
  // answered one level down by IDravPropToolImpl, and does not reach the forwarders.
  template <class... HostInterfaces>
  void* FindToolInterface(const IID& iid) {
    if (void* dual = FindAmong<IDravGenPropTool>(this, iid)) return dual;
    // Without the word `template`, the `<` after this dependent name would be read as less-than.
    return IDravPropToolImpl<Tool, Dual>::template FindToolInterface<HostInterfaces...>(iid);
  }
};

template <class Tool, class Dual>
class IDravExtPropToolImpl : public IDravGenPropToolImpl<Tool, Dual> {
 public:
  HRESULT get_TextStyle(BSTR* v) override { return this->GetStyleName(DISPID_TEXT_STYLE, v); }
  HRESULT put_TextStyle(BSTR v) override { return this->PutStyleName(DISPID_TEXT_STYLE, v); }
  HRESULT get_DimStyle(BSTR* v) override { return this->GetStyleName(DISPID_DIM_STYLE, v); }
  HRESULT put_DimStyle(BSTR v) override { return this->PutStyleName(DISPID_DIM_STYLE, v); }
  HRESULT get_TableStyle(BSTR* v) override { return this->GetStyleName(DISPID_TABLE_STYLE, v); }
  HRESULT put_TableStyle(BSTR v) override { return this->PutStyleName(DISPID_TABLE_STYLE, v); }

 protected:
  // A tool on this template answers both IDravExtPropTool and IDravGenPropTool: the first here,
  // the second through the call of the base.
  template <class... HostInterfaces>
  void* FindToolInterface(const IID& iid) {
    if (void* dual = FindAmong<IDravExtPropTool>(this, iid)) return dual;
    return IDravGenPropToolImpl<Tool, Dual>::template FindToolInterface<HostInterfaces...>(iid);
  }
};
