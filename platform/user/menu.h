// A menu: the items that its makers have put into it, from the top.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/text/cstring.h"

struct MenuItem {
  uint32_t command = 0;
  CString text;
  bool enabled = true;

  bool IsSeparator() const { return command == 0; }
};

struct Menu {
  std::vector<MenuItem> items;
};

using HMENU = Menu*;

inline bool IsMenu(HMENU menu) { return menu; }

inline void DeleteMenu(HMENU menu, uint32_t command) {
  std::erase_if(menu->items, [&](const MenuItem& item) { return item.command == command; });
}

inline void InsertMenuAtTop(HMENU menu, MenuItem item) {
  menu->items.insert(menu->items.begin(), std::move(item));
}
