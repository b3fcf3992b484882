// The context menu of a tool: the host's own item, and those that the tool adds.
#pragma once

#include <string_view>

#include "host/palette/tool_objects.h"

class ContextMenu {
 public:
  explicit ContextMenu(DvTcTool& tool);

  const std::vector<MenuItem>& Items() const { return menu_.items; }
  // Refuses an item that is missing or greyed, and one that fails.
  void Choose(std::wstring_view text);

 private:
  CComPtr<IDravTool> object_;
  Menu menu_;
};

// Takes out the separators that have nothing to separate.
void DvTcUiFixMenuSeparator(HMENU menu);
