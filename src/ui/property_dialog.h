// The dialog behind a property's "..." button. The property palette cannot be handed one: it is
// told to create a CoPropertyDialog, while the dialog waits as the module's pending one.
#pragma once

#include <memory>

#include "platform/com/dispatch.h"
#include "platform/user/dialog.h"
#include "src/resources/dialog_ids.h"

class CPropertyDialog : public CDialog {
 public:
  // Without a template, for one that only runs a dialog of the host.
  explicit CPropertyDialog(DialogId id = kNoDialog);

  // Asks the user, and writes the result to each of the tools. `value` is the property's text in
  // the palette. True also when the user cancels.
  virtual bool Edit(BSTR* /*value*/, const VARIANT& /*tools*/) { return false; }

 protected:
  // A text property of the tools; the varies text when they differ in it.
  static CString GetCommonText(const VARIANT& tools, DISPID id);
  static bool IsVariesText(std::wstring_view text);
  // Skips what is no tool with properties.
  static void SetOnAllTools(const VARIANT& tools, DISPID id, const CString& text);
};

// Replaces a dialog that was never shown.
void SetPendingDialog(std::unique_ptr<CPropertyDialog> dialog);
// Null when there is none.
std::unique_ptr<CPropertyDialog> TakePendingDialog();
