#include "src/styles/prop_plot_style.h"

#include <algorithm>

#include "host/db/entity.h"
#include "host/editor/current_styles.h"
#include "host/editor/documents.h"
#include "src/manager/style_utils.h"
#include "src/manager/tools_manager.h"
#include "src/resources/resource_library.h"

namespace {

bool IsReservedPlotStyle(std::wstring_view name) {
  using enum ReservedString;
  return std::ranges::any_of(
      std::array{kByColor, kByLayer, kByBlock, kNormal},
      [&](ReservedString which) { return dvdbIsReservedString(name, which); });
}

bool OpensChooser(const CString& name) {
  return !name.IsEmpty() && EqualsNoCase(name, DvTcLoadString(IDS_OTHER_PLOT_STYLE));
}

}  // namespace

CPropPlotStyle::CPropPlotStyle() : CProp(PROPTYPE_STRING) {
  SetNodeName(L"PlotStyle");
  SetFlag(PROPF_XML_BASICPROPINFO, true);
}

bool CPropPlotStyle::SetValueString(const CString& text) {
  if (IsReservedPlotStyle(text)) return CProp::SetValueString(ToolsManager().GlobalSpelling(text));
  if (!OpensChooser(text)) return CProp::SetValueString(text);
  ToolsManager().ChoosePlotStyleForApplyTools(GetId());
  // The chooser may have added a name to the drawing.
  ClearPredefinedStrings();
  return true;
}

bool CPropPlotStyle::CaptureFromEntity(const DvDbEntity* entity, const DvDbDatabase& drawing) {
  if (!entity) return false;
  ResetToDefault();
  const CString& name = entity->plotStyleName();
  const bool byColor = drawing.plotStyleMode() && name.Find(L"Color_") != CString::kNotFound;
  if (!byColor) SetValueString(name);
  return true;
}

ApplyResult CPropPlotStyle::ApplyToDatabase(DvDbDatabase* database, uint32_t applyFlags) {
  remembered_.Empty();
  if (IsUnspecified()) return true;
  if (!database) return false;
  if (database->plotStyleMode() || !(applyFlags & APPLY_MAKE_CURRENT)) return true;
  remembered_ = getCurrentPlotStyleName();
  setCurrentPlotStyleName(Text());
  return true;
}

bool CPropPlotStyle::RestoreDatabase(DvDbDatabase*) {
  if (!remembered_.IsEmpty()) setCurrentPlotStyleName(std::exchange(remembered_, {}));
  return true;
}

bool CPropPlotStyle::FillPredefinedFromDatabase(DvDbDatabase* database) {
  if (!Predefined().empty()) return true;
  if (!database) return false;
  const DvApDocumentLock lock;
  CStringArray names = DvTcGetPlotStyleNames(*database);
  if (database->plotStyleMode()) std::erase_if(names, OpensChooser);
  return SetPredefinedList(names);
}
