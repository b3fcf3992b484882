/*
 * Collects the settings of the selected section tools and passes pointers to them to the host's
 * section dialog.
 */
#include "src/tools/section/section_settings_dialog.h"

#include "host/modules/section_module.h"
#include "host/util/utilities.h"
#include "src/manager/host_modules.h"
#include "src/manager/tool_utils.h"
#include "src/tools/section/section_tool.h"

bool CSectionSettingsDialog::Edit(BSTR*, const VARIANT& tools) {
  std::vector<SectionObjectEntry> entries;
  for (IUnknown* object : DvUt::CopySafeArrayToUnknownArray(tools)) {
    auto* tool = dynamic_cast<CDravSectionTool*>(DvTcGetToolObject(object));
    if (tool && tool->Settings()) entries.push_back({tool->Settings()});
  }
  // With no section tool among the objects there is nothing to edit, and the dialog does not open.
  if (entries.empty()) return false;
  // Looked up by name at run time; a null result is answered like a cancelled dialog.
  auto* invokeDialog = DvTcFindServiceFunction<decltype(DvSectionInvokeSectionSettingsDialog)>(
      kSectionModule, kSectionService, "DvSectionInvokeSectionSettingsDialog");
  return invokeDialog && invokeDialog(entries);
}
