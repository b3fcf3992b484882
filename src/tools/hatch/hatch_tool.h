// The tool that carries one hatch pattern or one gradient. It hands the host a sample of its fill,
// and the host fills the area that the user picks.
#pragma once

#include "src/framework/content_tool.h"
#include "src/tools/hatch/hatch_variables.h"
#include "src/typelib/hatch_tool_interface.h"

// State beyond the properties consists of the gradient colours and the saved host variables. The
// accessors with a body here go to one property or colour by way of a shared helper. Pattern and
// gradient have separate properties for name and angle, so setting one does not overwrite the
// other.
class CDravHatchTool : public CDravContentTool,
                       public IDravGenPropToolImpl<CDravHatchTool, IDravHatchTool> {
 public:
  static constexpr CLSID kClsid = "{AF0F641B-9CCE-4474-8582-EFE0A38410FC}"_guid;

  CDravHatchTool();

  HRESULT Load(IXMLDOMNode* toolNode) override;
  HRESULT Save(IXMLDOMNode* toolNode) override;
  void Reset() override;
  // The host's variables stay set after this returns, so it needs a matching
  // RestorePropertiesInCurrentDatabase. However often it is applied, one restore drops the saved
  // variables.
  ApplyResult ApplyPropertiesToCurrentDatabase() override;
  bool RestorePropertiesInCurrentDatabase() override;

  HRESULT StoreValue(DISPID id, const VARIANT& value) override;
  HRESULT SetUnspecified(DISPID id, VARIANT_BOOL unspecified) override;
  HRESULT SetPropertyColor(DISPID id, const VARIANT& color) override;

  // clang-format off
  HRESULT get_HatchObjectType(int32_t* v) override { return GetPropertyInt(DISPID_HATCH_OBJECT_TYPE, v); }
  HRESULT put_HatchObjectType(int32_t v) override;
  HRESULT get_PatternType(BSTR* v) override;
  HRESULT put_PatternType(BSTR v) override;
  HRESULT get_PatternName(BSTR* v) override { return GetPropertyString(DISPID_HATCH_PATTERN_NAME, v); }
  HRESULT put_PatternName(BSTR v) override;
  HRESULT get_Angle(double* v) override { return GetPropertyDouble(DISPID_HATCH_ANGLE, v); }
  HRESULT put_Angle(double v) override { return PutAngle(DISPID_HATCH_ANGLE, v); }
  // This is the stored scale, without the auxiliary factor that GetEffectiveScale multiplies in.
  HRESULT get_Scale(double* v) override { return GetPropertyDouble(DISPID_HATCH_SCALE, v); }
  HRESULT put_Scale(double v) override;
  // The auxiliary scale is text from a list, not a number; its factor is looked up when the
  // effective scale is computed.
  HRESULT get_AuxiliaryScale(BSTR* v) override;
  HRESULT put_AuxiliaryScale(BSTR v) override;
  HRESULT get_Spacing(double* v) override { return GetPropertyDouble(DISPID_HATCH_SPACING, v); }
  HRESULT put_Spacing(double v) override;
  HRESULT get_ISOPenWidth(int32_t* v) override { return GetPropertyInt(DISPID_HATCH_PEN_WIDTH, v); }
  HRESULT put_ISOPenWidth(int32_t v) override;
  // Despite its name this is a yes/no switch, not a floating-point value. The property behind it
  // is an integer that Fill compares with 0.
  HRESULT get_Double(VARIANT_BOOL* v) override { return GetSwitch(DISPID_HATCH_DOUBLE, v); }
  HRESULT put_Double(VARIANT_BOOL v) override { return PutSwitch(DISPID_HATCH_DOUBLE, v); }
  // The interface counts the colours from 1, the vector from 0.
  HRESULT get_GradientColor1(IDispatch** v) override { return GetGradientColor(0, v); }
  HRESULT put_GradientColor1(IDispatch* v) override { return PutGradientColor(0, v); }
  HRESULT get_GradientColor2(IDispatch** v) override { return GetGradientColor(1, v); }
  HRESULT put_GradientColor2(IDispatch* v) override { return PutGradientColor(1, v); }
  HRESULT get_GradientAngle(double* v) override { return GetPropertyDouble(DISPID_GRADIENT_ANGLE, v); }
  HRESULT put_GradientAngle(double v) override { return PutAngle(DISPID_GRADIENT_ANGLE, v); }
  HRESULT get_GradientCentered(VARIANT_BOOL* v) override { return GetSwitch(DISPID_GRADIENT_CENTERED, v); }
  HRESULT put_GradientCentered(VARIANT_BOOL v) override { return PutSwitch(DISPID_GRADIENT_CENTERED, v); }
  HRESULT get_GradientName(BSTR* v) override { return GetPropertyString(DISPID_GRADIENT_NAME, v); }
  HRESULT put_GradientName(BSTR v) override;
  // clang-format on

 protected:
  void* FindInterface(const IID& iid) {
    return FindToolInterface<IDravToolFlyoutShape, IDvDropHook, IDravToolSort>(iid);
  }

  bool OnBeginEdit(EditMode mode) override;
  bool FillPredefinedValues(DISPID id) override;
  std::unique_ptr<CPropertyDialog> CreatePropertyDialog(DISPID id) override;
  // The mode has no influence: a pattern gives 1, anything else 2.
  int32_t GetSortKey(int32_t mode) const override;

  ErrorStatus BuildDropDescriptor(DvDbDatabase* database, CONTENT_DROP_DESCRIPTOR* descriptor,
                                  uint32_t mode) override;
  DropEffect GetDropEffect(const PaletteDropData& drop, uint32_t keyState) const override;
  ErrorStatus CreateToolsFromEntities(const DvDbObjectIdArray& ids, const PaletteDropData& drop,
                                      NewTools& tools) override;
  void InitFromDropInfo(const ToolDropInfo& info) override;

 private:
  int32_t ObjectType() const { return Prop(DISPID_HATCH_OBJECT_TYPE).Integer(); }
  // The plain integer may lie outside the enumeration, which is why UpdatePropertyStates checks
  // its range.
  int32_t PatternType() const { return Prop(DISPID_HATCH_PATTERN_TYPE).Integer(); }
  bool IsIsoPattern() const;
  double GetEffectiveScale() const;
  // With the effective scale, and the pattern file as it is stored.
  HatchFill Fill() const;
  // Call this again after a change of object type, pattern type or pattern name. The name matters
  // too, because the pen width is editable for ISO patterns only.
  void UpdatePropertyStates();

  // The fill comes by value, so changes made to it here do not reach the caller's copy.
  ErrorStatus BuildHatchBlock(DvDbDatabase& database, HatchFill fill, uint32_t mode);

  // A pattern type is got and set by the name of its choice, so the choices must be there.
  CProp& PatternTypeWithChoices();
  void UseCurrentPatternFile();
  void MatchPenWidthToScale(double scale);
  HRESULT PutAngle(DISPID id, double angle);
  HRESULT GetSwitch(DISPID id, VARIANT_BOOL* on) const;
  HRESULT PutSwitch(DISPID id, VARIANT_BOOL on);
  // The accessors pass 0 or 1. The index has to stay below 2, as DefaultGradientColor has no
  // further entry.
  HRESULT GetGradientColor(size_t index, IDispatch** color) const;
  HRESULT PutGradientColor(size_t index, IDispatch* color);

  // The two colour properties only describe these to the palette. A pattern tool that has been a
  // gradient keeps them.
  std::vector<DvCmColor> gradientColors_;
  // Holds a value from the first apply until a restore or reset. Its destruction is what puts the
  // host's values back, so destroying the tool in between does that as well. It keeps no reference
  // to the fill, so later edits of the tool do not change what is set.
  std::optional<DVTCTOOLS_HATCH_SYSVARS> savedVariables_;
};
