/*
 * Picks the class of a property by looking its kind up in a table of functions, and falls back to
 * a plain CProp for a kind that has no row.
 */
#include "src/styles/property_factory.h"

#include "src/styles/prop_color.h"
#include "src/styles/prop_dim_style.h"
#include "src/styles/prop_layer.h"
#include "src/styles/prop_line_weight.h"
#include "src/styles/prop_linetype_scale.h"
#include "src/styles/prop_mleader_style.h"
#include "src/styles/prop_plot_style.h"
#include "src/styles/prop_table_style.h"

namespace {

// Returns the base pointer for each style class, so that the instances share one signature and fit
// in the table below.
template <class Style>
std::unique_ptr<CProp> Make() {
  return std::make_unique<Style>();
}

// MakeProperty yields a style class only through a row here.
constexpr std::pair<DVTCTOOLS_PROPKIND, std::unique_ptr<CProp> (*)()> kStyleKinds[] = {
    {PROPKIND_COLOR, Make<CPropColor>},
    {PROPKIND_LAYER, Make<CPropLayer>},
    {PROPKIND_LINETYPE, Make<CPropLinetype>},
    {PROPKIND_LINETYPESCALE, Make<CPropLinetypeScale>},
    {PROPKIND_LINEWEIGHT, Make<CPropLineWeight>},
    {PROPKIND_PLOTSTYLE, Make<CPropPlotStyle>},
    {PROPKIND_TEXTSTYLE, Make<CPropTextStyle>},
    {PROPKIND_DIMSTYLE, Make<CPropDimStyle>},
    {PROPKIND_TABLESTYLE, Make<CPropTableStyle>},
    {PROPKIND_MLEADERSTYLE, Make<CPropMLeaderStyle>},
};

}  // namespace

std::unique_ptr<CProp> MakeProperty(const PropertyDef& definition) {
  for (const auto& [kind, make] : kStyleKinds) {
    if (kind == definition.kind) return make();
  }
  return std::make_unique<CProp>(definition.type);
}
