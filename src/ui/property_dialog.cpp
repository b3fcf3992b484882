/*
 * Gives property dialogs their template and parent window, reads and writes one property across a
 * set of tools, and holds the one dialog that waits to be shown. SetPendingDialog fills that slot
 * and TakePendingDialog empties it, so a dialog is handed out once.
 */
#include "src/ui/property_dialog.h"

#include "host/util/utilities.h"
#include "platform/library/resources.h"
#include "src/manager/tools_manager.h"
#include "src/resources/resource_library.h"
#include "src/typelib/tool_interfaces.h"

namespace {

// Owns the waiting dialog until it is taken or another one replaces it.
std::unique_ptr<CPropertyDialog> pendingDialog;

}  // namespace

CPropertyDialog::CPropertyDialog(DialogId id)
    : CDialog(FindResourceW(DvTcResourceLibrary(), RT_DIALOG, id).value_or(""),
              ToolsManager().PropertiesWindow()) {}

CString CPropertyDialog::GetCommonText(const VARIANT& tools, DISPID id) {
  const CommonValue common = CDvTcToolsManager::GetCommonValue(tools, id);
  // A common value that has no text form gives an empty string.
  return common.varies ? DvTcLoadString(IDS_VARIES) : TextOf(common.value).value_or(CString());
}

bool CPropertyDialog::IsVariesText(std::wstring_view text) {
  return EqualsNoCase(text, DvTcLoadString(IDS_VARIES));
}

void CPropertyDialog::SetOnAllTools(const VARIANT& tools, DISPID id, const CString& text) {
  const CComVariant value = text;
  for (IUnknown* object : DvUt::CopySafeArrayToUnknownArray(tools)) {
    if (const auto tool = ComCast<IDravPropTool>(object)) tool->SetValue(id, value);
  }
}

void SetPendingDialog(std::unique_ptr<CPropertyDialog> dialog) {
  pendingDialog = std::move(dialog);
}

// Moving out of a unique_ptr leaves it null, so a second call in a row returns null.
std::unique_ptr<CPropertyDialog> TakePendingDialog() { return std::move(pendingDialog); }
