/*
 * Looks items up by id in the open palettes and, when they have no match, in the catalog of
 * ready-made commands, which is read on demand. The scheme holds plain pointers to the roots it is
 * given and owns just the command catalog, which joins the same list once it is open, so that one
 * loop searches both. The manager adds a fixed set of stock tools, built in its constructor.
 */
#include "host/catalog/catalog_manager.h"

#include "host/db/host_services.h"
#include "platform/files/path.h"

namespace {

// The command tool takes almost any entity, so it comes after those that know one kind well.
constexpr std::pair<std::wstring_view, CLSID> kStockTools[] = {
    {L"block", "{C9AB9290-FC5A-458B-AEB4-BDF9BE6A5E55}"_guid},
    {L"hatch", "{AF0F641B-9CCE-4474-8582-EFE0A38410FC}"_guid},
    {L"raster", "{5D4ACD67-7FD8-4089-9EB7-EF145EBFF3C9}"_guid},
    {L"table", "{56F7B847-C084-4592-B7D9-8DCA4F2E8E3F}"_guid},
    {L"mleader", "{92280455-DD3B-4263-82C5-369916493F55}"_guid},
    {L"section", "{FB61ABB3-2ADE-4F60-8858-544BFA7B615E}"_guid},
    {L"command", "{2AE7120B-CEE4-47A5-9B50-EF9F3ADE24AC}"_guid},
    {L"author", "{20018942-2160-4BF2-A9B3-1FF4BB97EC9A}"_guid},
};

}  // namespace

void DvTcScheme::Open(DvTcCatalogItem& root) {
  root.scheme_ = this;
  roots_.push_back(&root);
}

void DvTcScheme::Close(DvTcCatalogItem& root) { std::erase(roots_, &root); }

// `types` is a mask of Type bits: 5 accepts a tool (1) and a group (4), but not a stock tool (32).
// An item of another type does not end the search, which goes on with the next root. The recursion
// goes one level deep at most, because by then `commands_` is set.
DvTcCatalogItem* DvTcScheme::FindItem(const GUID& id, uint32_t types) {
  for (DvTcCatalogItem* root : roots_) {
    DvTcCatalogItem* item = root->Find(id);
    if (item && (item->GetType() & types)) return item;
  }
  return !commands_ && OpenCommands() ? FindItem(id, types) : nullptr;
}

DvTcCatalogItem* DvTcScheme::DefaultShapes() {
  if (!OpenCommands()) return nullptr;
  for (const auto& group : commands_->GetChildren()) {
    if (!group->GetChildren().empty()) return group.get();
  }
  return nullptr;
}

bool DvTcScheme::OpenCommands() {
  if (commands_) return true;
  // A failed read leaves `commands_` null, so the next call that needs the catalog tries the file
  // again.
  commands_ =
      DvTcCatalogItem::FromFile(dvdbHostApplicationServices()->supportFile(L"Commands.dtc"));
  if (commands_) Open(*commands_);
  return commands_ != nullptr;
}

DvTcManager::DvTcManager() {
  for (const auto& [kind, toolClass] : kStockTools) {
    stockTools_.push_back(std::make_unique<DvTcStockTool>(kind, toolClass));
  }
}

// A stock tool has the id of its COM class, so what a tool answers from GetClass finds its maker
// here.
DvTcStockTool* DvTcManager::FindStockTool(const GUID& id) const {
  for (const auto& stockTool : stockTools_) {
    if (stockTool->GetID() == id) return stockTool.get();
  }
  return nullptr;
}

DvTcStockTool* DvTcManager::FindStockTool(std::wstring_view kind) const {
  for (const auto& stockTool : stockTools_) {
    if (EqualsNoCase(stockTool->GetName(), kind)) return stockTool.get();
  }
  return nullptr;
}

DvTcManager* DvTcGetManager() {
  static DvTcManager manager;
  return &manager;
}
