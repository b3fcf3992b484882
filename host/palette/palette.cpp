/*
 * Holds one catalog tree and the path it belongs to. Opening and saving change the path only once
 * the work has succeeded, and a refusal leaves the method at once, so the checks come before the
 * changes. Tools are stored as catalog data: Save and AddBlankTool go through a tool's COM object
 * to write that data, while lookups read the tree directly.
 */
#include "host/palette/palette.h"

#include "host/catalog/catalog_manager.h"
#include "host/editor/editor.h"
#include "host/palette/tool_objects.h"
#include "host/util/refusal.h"
#include "host/util/utilities.h"
#include "platform/files/file.h"
#include "platform/files/path.h"
#include "platform/last_error.h"
#include "platform/text/numbers.h"

Palette::Palette() { Adopt(DvTcCatalogItem::CreateRoot()); }

// Replaces the tree and tells the catalog manager about the new one. Tool pointers and references
// taken from the old tree are no longer valid afterwards.
void Palette::Adopt(std::unique_ptr<DvTcCatalogItem> root) {
  root_ = std::move(root);
  DvTcGetManager()->Open(*root_);
}

void Palette::Open(std::wstring_view path) {
  CString refusal;
  auto root = DvTcCatalogItem::FromFile(path, &refusal);
  // Only a file that is not there starts empty: one that cannot be reached would fail on save, and
  // a link to a file that is not there would have the user edit another palette than its own.
  if (!root && (PathFileExistsW(path) || !IsNotFound(GetLastError()))) Refuse(L"%s", refusal);
  if (!root && PathIsLinkW(path))
    Refuse(L"%s leads to %s, which is not there", path, GetFinalPathNameW(path));
  Adopt(root ? std::move(root) : DvTcCatalogItem::CreateRoot(path));
  path_ = GetFullPathNameW(path);
}

void Palette::Save(std::wstring_view path) {
  for (DvTcTool* tool : Tools()) {
    // Loading and saving brings the stored data to the form the tool's object writes now. A tool
    // that fails here does not stop the others or the writing of the file.
    const auto object = LoadToolObject(*tool);
    if (!object || !SaveToolObject(*object, *tool)) {
      dvutPrintf(L"\nKept as it was: %s.", WhyToolDoesNotLoad(*tool));
    }
  }
  if (CString refusal; !root_->SaveToFile(path, &refusal))
    Refuse(L"cannot write %s: %s", path, refusal);
  path_ = GetFullPathNameW(path);
}

std::vector<DvTcTool*> Palette::Tools() const {
  std::vector<DvTcTool*> tools;
  for (const auto& item : root_->GetChildren()) {
    if (DvTcTool* tool = item->AsTool()) tools.push_back(tool);
  }
  return tools;
}

// A name wins over a number: a tool called "2" is found by "2" even when it stands fifth. Names
// are compared without regard to case, and a name shared by several tools is refused with their
// numbers.
DvTcTool& Palette::Tool(std::wstring_view nameOrNumber) const {
  const std::vector<DvTcTool*> tools = Tools();
  std::vector<int> named;
  for (size_t index = 0; index < tools.size(); ++index) {
    if (EqualsNoCase(tools[index]->GetShownName(), nameOrNumber))
      named.push_back(static_cast<int>(index) + 1);
  }
  // The list holds numbers from 1, as shown to the user, hence the step back to an index.
  if (named.size() == 1) return *tools[named.front() - 1];
  if (named.size() > 1) {
    CStringArray numbers;
    for (const int number : named) numbers.push_back(Format(L"%d", number));
    Refuse(L"several tools are called \"%s\"; name one by its number: %s", nameOrNumber,
           DvUt::MakeDelimitedString(numbers, L", "));
  }
  // Text that is no number becomes 0, which the range check below refuses along with numbers that
  // are too high.
  const int number = ParseInt(nameOrNumber).value_or(0);
  if (number < 1 || number > std::ssize(tools)) Refuse(L"there is no tool \"%s\"", nameOrNumber);
  return *tools[number - 1];
}

CString Palette::KindOf(const DvTcTool& tool) {
  const DvTcStockTool* stockTool = DvTcGetManager()->FindStockTool(tool.GetClass());
  return stockTool ? stockTool->GetName() : L"unknown";
}

DvTcTool& Palette::AddBlankTool(std::wstring_view kind, std::wstring_view name) {
  const DvTcStockTool* stockTool = DvTcGetManager()->FindStockTool(kind);
  if (!stockTool) Refuse(L"there is no kind of tool called \"%s\"", kind);
  if (root_->IsReadOnly()) Refuse(L"the palette is read-only");
  auto tool = stockTool->CreateTool();
  tool->SetName(name);
  // The tool joins the tree only after its object has filled and saved it, so a failure drops it
  // and leaves the palette unchanged.
  const auto object = RequireToolObject(CreateBlankToolObject(*tool), *tool);
  if (!SaveToolObject(*object, *tool)) Refuse(L"tool \"%s\" cannot be saved", name);
  return *root_->AddChild(std::move(tool))->AsTool();
}
