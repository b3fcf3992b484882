// Between a catalog tool, which is XML, and its COM object, which lives for one operation.
#pragma once

#include "host/catalog/catalog_item.h"
#include "host/palette/tool_interfaces.h"

// Each is null when the class cannot be created or the tool's data does not load.
CComPtr<IDravTool> CreateBlankToolObject(DvTcTool& tool);
CComPtr<IDravTool> LoadToolObject(DvTcTool& tool);
// What a click runs: for a flyout, its current shape, which is told whose shape it is.
CComPtr<IDravTool> DvTcGetDravToolToExecute(DvTcTool& tool);

// The tool keeps its data when the object cannot be saved.
bool SaveToolObject(IDravTool& object, DvTcTool& tool);

// Null when no open catalog has a tool with that id.
DvTcTool* DvTcFindTool(const GUID& id);

// Refuses, and says why, when there is no object.
CComPtr<IDravTool> RequireToolObject(CComPtr<IDravTool> object, const DvTcTool& tool);
CString WhyToolDoesNotLoad(const DvTcTool& tool);

// Puts a catalog tool back as it was, unless its changes are kept.
class ToolChanges {
 public:
  explicit ToolChanges(DvTcTool& tool) : tool_(&tool), snapshot_(tool.Snapshot()) {}
  ToolChanges(ToolChanges&&) = default;
  ~ToolChanges() {
    if (snapshot_.element) tool_->Restore(snapshot_);
  }

  void Keep() { snapshot_ = {}; }

 private:
  DvTcTool* tool_;
  DvTcTool::State snapshot_;
};
