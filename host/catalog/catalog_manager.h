// Finding catalog items by id. The host has one scheme: the open palettes, and behind them its
// catalog of ready-made commands, which holds the shapes of flyouts.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "host/catalog/catalog_item.h"

class DvTcScheme {
 public:
  static constexpr uint32_t kAnyType = ~0U;

  // The catalog stays in the scheme until it is destroyed.
  void Open(DvTcCatalogItem& root);
  DvTcCatalogItem* FindItem(const GUID& id, uint32_t types = kAnyType);
  // The first group of ready-made commands that is not empty; null without one.
  DvTcCatalogItem* DefaultShapes();

 private:
  friend class DvTcCatalogItem;

  void Close(DvTcCatalogItem& root);
  // Opens the catalog of commands when it is first needed. False while there is none.
  bool OpenCommands();

  std::vector<DvTcCatalogItem*> roots_;
  std::unique_ptr<DvTcCatalogItem> commands_;
};

class DvTcManager : public DvTcScheme {
 public:
  DvTcManager();

  // In the order in which they are offered what is dropped on a palette.
  const std::vector<std::unique_ptr<DvTcStockTool>>& GetStockTools() const { return stockTools_; }
  DvTcStockTool* FindStockTool(const GUID& id) const;
  // By the name of its kind, such as "block".
  DvTcStockTool* FindStockTool(std::wstring_view kind) const;

 private:
  std::vector<std::unique_ptr<DvTcStockTool>> stockTools_;
};

DvTcManager* DvTcGetManager();
