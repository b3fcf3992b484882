// The host's catalog of ready-made command tools, indexed by the class of entity that a tool draws
// and by the toolbar button that it stands for. It is read when it is first needed.
#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "host/catalog/catalog_item.h"

class CCommandCatalog {
 public:
  void SetPath(const CString& path);

  // Null when nothing matches exactly. While the file is missing, every lookup tries it again.
  DvTcTool* FindByClassName(std::wstring_view className) { return Find(byClassName_, className); }
  DvTcTool* FindByButtonId(std::wstring_view buttonId) { return Find(byButtonId_, buttonId); }

  void Unload();

 private:
  using Index = std::map<CString, DvTcTool*>;

  DvTcTool* Find(const Index& index, std::wstring_view key);
  void IndexItems(DvTcCatalogItem& item);

  CString path_;
  std::unique_ptr<DvTcCatalogItem> root_;
  Index byClassName_;
  Index byButtonId_;
};
