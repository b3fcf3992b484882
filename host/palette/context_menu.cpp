/*
 * Builds a tool's menu as data and carries out the item picked by its text. The constructor gives
 * the tool's object the menu to fill and then tidies the separators. Choose sends the host's own
 * item to Refresh and other commands back to that object, which is held for as long as the menu.
 */
#include "host/palette/context_menu.h"

#include <algorithm>

#include "host/util/refusal.h"

namespace {

constexpr uint32_t kFirstToolCommand = 50000;

}  // namespace

ContextMenu::ContextMenu(DvTcTool& tool)
    : object_(RequireToolObject(LoadToolObject(tool), tool)),
      menu_{{{kUpdateImageMenuItem, L"Update Tool Image", !tool.IsReadOnly()}}} {
  for (const MenuStage stage : {kMenuStageAddItems, kMenuStageRemoveItems}) {
    object_->CustomizeContextMenu(stage, &menu_, kFirstToolCommand);
  }
  DvTcUiFixMenuSeparator(&menu_);
}

void ContextMenu::Choose(std::wstring_view text) {
  const auto item = std::ranges::find_if(menu_.items, [&](const MenuItem& candidate) {
    return !candidate.IsSeparator() && EqualsNoCase(candidate.text, text);
  });
  if (item == menu_.items.end()) Refuse(L"the menu has no item \"%s\"", text);
  if (!item->enabled) Refuse(L"\"%s\" is greyed", item->text);
  if (item->command == kUpdateImageMenuItem) {
    const HRESULT refreshed = ComCast<IDravTool2>(object_)->Refresh();
    // A tool that does not implement Refresh has no picture to renew, which counts as success.
    if (FAILED(refreshed) && refreshed != E_NOTIMPL) Refuse(L"\"%s\" made no picture", item->text);
  } else if (FAILED(object_->InvokeContextMenuCommand(item->command))) {
    Refuse(L"\"%s\" failed; is the tool's source still there?", item->text);
  }
}

void DvTcUiFixMenuSeparator(HMENU menu) {
  std::vector<MenuItem>& items = menu->items;
  bool needsNone = true;
  // The exchange yields whether the item before was a separator and notes the same for this one.
  // Starting from true drops a leading separator: with - for a separator, "- A - - B -" becomes "A
  // - B -", and the last step removes the tail.
  std::erase_if(items, [&](const MenuItem& item) {
    return std::exchange(needsNone, item.IsSeparator()) && item.IsSeparator();
  });
  if (!items.empty() && items.back().IsSeparator()) items.pop_back();
}
