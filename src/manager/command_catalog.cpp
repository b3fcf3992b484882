/*
 * Loads the catalog on the first lookup, walks its item tree and enters the tools under their
 * class names and button IDs. The indexes hold plain pointers into the tree that root_ owns, so a
 * tool found earlier must not be used after Unload or a change of path.
 */
#include "src/manager/command_catalog.h"

#include "host/util/xml_functions.h"
#include "src/manager/tool_utils.h"

void CCommandCatalog::SetPath(const CString& path) {
  // Names that differ only in letter case may be two catalogs.
  if (path != path_) Unload();
  path_ = path;
}

void CCommandCatalog::Unload() {
  byClassName_.clear();
  byButtonId_.clear();
  root_.reset();
}

DvTcTool* CCommandCatalog::Find(const Index& index, std::wstring_view key) {
  if (!root_) {
    root_ = DvTcCatalogItem::FromFile(path_);
    if (root_) IndexItems(*root_);
  }
  const auto found = index.find(key);
  return found == index.end() ? nullptr : found->second;
}

void CCommandCatalog::IndexItems(DvTcCatalogItem& item) {
  if (DvTcTool* tool = item.AsTool()) {
    const auto enter = [&](Index& index, std::wstring_view element, std::wstring_view attribute) {
      CString key;
      DvTcGetXmlAttribute(DvUt::GetChildNode(tool->GetCustomData(), element), attribute, key);
      // A tool without the attribute is left out, and a later tool with the same key replaces an
      // earlier one.
      if (!key.Trim().IsEmpty()) index[key] = tool;
    };
    enter(byClassName_, L"DvRxClassInfo", L"className");
    enter(byButtonId_, L"ToolbarButton", L"idButton");
  }
  for (const auto& child : item.GetChildren()) IndexItems(*child);
}
