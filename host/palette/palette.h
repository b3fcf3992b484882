// The open tool palette. Whatever cannot be done is refused and leaves the palette as it was.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "host/catalog/catalog_item.h"

class Palette {
 public:
  // An empty palette without a file.
  Palette();

  // A file that does not exist yet gives an empty palette.
  void Open(std::wstring_view path);
  // Has every tool loaded and saved, then writes the file. A tool that does not load is reported
  // and written as it was.
  void Save(std::wstring_view path);
  const CString& Path() const { return path_; }

  DvTcCatalogItem& Root() const { return *root_; }
  std::vector<DvTcTool*> Tools() const;
  // By its name, or else by its number from 1.
  DvTcTool& Tool(std::wstring_view nameOrNumber) const;
  // "block", "hatch" and so on, or "unknown".
  static CString KindOf(const DvTcTool& tool);

  DvTcTool& AddBlankTool(std::wstring_view kind, std::wstring_view name);

 private:
  void Adopt(std::unique_ptr<DvTcCatalogItem> root);

  std::unique_ptr<DvTcCatalogItem> root_;
  CString path_;
};
