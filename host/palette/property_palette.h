// One edit of one or several tools in the property palette. It lasts as long as this object, and
// unless it is committed it is cancelled and leaves the stored tools as they were.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "host/palette/shown_property.h"
#include "host/palette/tool_objects.h"

class PropertyPalette {
 public:
  struct Row {
    CString category;
    CString name;
    CString value;
  };

  explicit PropertyPalette(std::span<DvTcTool* const> tools);
  PropertyPalette(const PropertyPalette&) = delete;
  PropertyPalette& operator=(const PropertyPalette&) = delete;
  ~PropertyPalette();

  // The properties that all the tools show, by category.
  std::vector<Row> Rows();
  void Set(std::wstring_view name, const CString& text);
  // Presses the property's dialog button.
  void ShowDialog(std::wstring_view name);
  void Commit();

 private:
  struct EditedTool {
    DvTcTool* tool;
    ToolChanges changes;
    CComPtr<IDravTool> object;
    std::vector<std::unique_ptr<ShownProperty>> properties;
  };

  void ReadProperties();
  // The property of each tool; empty unless all of them show it.
  std::vector<ShownProperty*> Common(std::wstring_view name) const;
  // The same, for one that the person may change.
  std::vector<ShownProperty*> Editable(std::wstring_view name);
  CComVariant ObjectArray() const;
  bool End(bool cancelled);

  Window window_{.rect = {0, 0, 320, 600}};
  std::vector<EditedTool> tools_;
  bool editing_ = false;
};
