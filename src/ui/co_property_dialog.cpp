#include "src/ui/co_property_dialog.h"

#include "src/ui/property_dialog.h"

HRESULT CCoPropertyDialog::ShowPendingDialog(BSTR* value, VARIANT tools) {
  // Taken first: a palette that refreshes while the dialog is open makes another one pending.
  const std::unique_ptr<CPropertyDialog> dialog = TakePendingDialog();
  if (!dialog) return E_FAIL;
  dialog->Edit(value, CComVariant(tools));
  return S_OK;
}
