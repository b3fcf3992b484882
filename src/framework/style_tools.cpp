/*
 * Describes the style properties as constexpr tables, from which the constructors create them: the
 * general ones in the base, then the extended ones in the derived class. The colour accessors look
 * a property up by its ID and accept it only if it is a CPropColor, so they can serve colour
 * properties beyond the one created here.
 */
#include "src/framework/style_tools.h"

#include "src/styles/prop_color.h"

namespace {

// The definition keeps the editor's address, so the argument must be a CLSID with static storage
// and not a temporary.
constexpr PropertyDef Style(DISPID id, DVTCTOOLS_PROPKIND kind, StringId name,
                            const CLSID& editor = kListEditor) {
  return {.id = id,
          .kind = kind,
          .flags = kCapturedStyle,
          .category = kGeneralCategory,
          .editor = &editor,
          .name = name,
          .path = L"GeneralProperties"};
}

// Only the table tool makes a table style current, and it does that itself.
constexpr PropertyDef TableStyle() {
  PropertyDef style = Style(DISPID_TABLE_STYLE, PROPKIND_TABLESTYLE, IDS_TABLE_STYLE);
  style.flags &= ~PROPF_APPLY_CURRENT;
  style.category = kTableCategory;
  return style;
}

constexpr PropertyDef kGeneralProperties[] = {
    Style(DISPID_COLOR, PROPKIND_COLOR, IDS_COLOR, kColorEditor),
    Style(DISPID_LAYER, PROPKIND_LAYER, IDS_LAYER),
    Style(DISPID_LINETYPE, PROPKIND_LINETYPE, IDS_LINETYPE),
    Style(DISPID_LINETYPE_SCALE, PROPKIND_LINETYPESCALE, IDS_LINETYPE_SCALE, kScaleEditor),
    Style(DISPID_PLOT_STYLE, PROPKIND_PLOTSTYLE, IDS_PLOT_STYLE),
    Style(DISPID_LINEWEIGHT, PROPKIND_LINEWEIGHT, IDS_LINEWEIGHT, kLineweightEditor),
};

constexpr PropertyDef kExtendedProperties[] = {
    Style(DISPID_TEXT_STYLE, PROPKIND_TEXTSTYLE, IDS_TEXT_STYLE),
    Style(DISPID_DIM_STYLE, PROPKIND_DIMSTYLE, IDS_DIM_STYLE),
    TableStyle(),
};

}  // namespace

CDravGenPropTool::CDravGenPropTool(const ToolTraits& traits) : CDravPropTool(traits) {
  CreateProperties(kGeneralProperties);
}

CDravExtPropTool::CDravExtPropTool(const ToolTraits& traits) : CDravGenPropTool(traits) {
  CreateProperties(kExtendedProperties);
}

HRESULT CDravGenPropTool::GetPropertyColor(DISPID id, VARIANT* color) const {
  if (!color) return E_POINTER;
  const auto* property = dynamic_cast<const CPropColor*>(FindProperty(id));
  // An unknown ID or a property of another kind gives an empty variant, which is the answer that
  // goes with E_FAIL.
  AnswerVariant(color, property ? property->GetColorVariant() : CComVariant());
  return OkOr(E_FAIL, color->vt != VT_EMPTY);
}

HRESULT CDravGenPropTool::SetPropertyColor(DISPID id, const VARIANT& color) {
  auto* property = dynamic_cast<CPropColor*>(FindProperty(id));
  return OkOr(E_FAIL, property && property->SetFromVariant(color));
}

HRESULT CDravGenPropTool::SetLineweight(int32_t weight) {
  // The constructor creates this property, so it is taken here without a test for its presence.
  return OkOr(E_FAIL, Prop(DISPID_LINEWEIGHT).SetLong(weight));
}
