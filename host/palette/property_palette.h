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

  // The properties that all the tools show, by category. A name that two of them share is shown
  // after its category, as "Category.Name", and that is how the person names either.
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

  // A property that every tool shows: the one at some place of the first tool, and its counterpart
  // in each of the others.
  struct Shared {
    std::vector<ShownProperty*> places;
    ShownProperty::Category category;
    CString name;  // as the person reads and types it
  };

  void ReadProperties();
  std::vector<Shared> SharedProperties();
  // The counterpart in `tool` of a property of the first tool; null without one.
  ShownProperty* Counterpart(const EditedTool& tool, ShownProperty& property,
                             const ShownProperty::Category& category) const;
  // The property so named, which the person may change, in each tool.
  std::vector<ShownProperty*> Editable(std::wstring_view name);
  CComVariant ObjectArray() const;
  bool End(bool cancelled);

  Window window_{.rect = {0, 0, 320, 600}};
  std::vector<EditedTool> tools_;
  std::vector<Shared> shown_;  // as the rows were read last
  bool editing_ = false;
};
