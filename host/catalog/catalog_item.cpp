#include "host/catalog/catalog_item.h"

#include <algorithm>
#include <iterator>

#include "host/catalog/catalog_manager.h"
#include "host/util/utilities.h"
#include "host/util/xml_functions.h"
#include "platform/files/file.h"
#include "platform/files/native_path.h"
#include "platform/last_error.h"
#include "platform/text/format.h"
#include "platform/xml/xml_text.h"

namespace {

constexpr std::wstring_view kRootElement = L"Palette";
constexpr std::wstring_view kGroupElement = L"Group";
constexpr std::wstring_view kToolElement = L"Tool";
constexpr std::wstring_view kDataElement = L"Data";
constexpr std::wstring_view kOverlayElement = L"Overlay";

XmlNode NewElement(std::wstring_view name, const GUID& id = CoCreateGuid()) {
  XmlNode node = IXMLDOMNode::Create(NODE_ELEMENT, name);
  node->SetAttribute(L"id", DvUt::GuidToString(id));
  return node;
}

// A file may have several, and one that stayed would be read in place of the element added next.
void RemoveChildrenNamed(IXMLDOMNode* parent, std::wstring_view name) {
  for (const XmlNode& child : DvUt::GetChildNodes(parent, name)) parent->RemoveChild(child);
}

}  // namespace

DvTcCatalogItem::DvTcCatalogItem(XmlNode node) : node_(std::move(node)), id_(GuidAttribute(L"id")) {
  if (id_ != GUID_NULL) return;
  id_ = CoCreateGuid();
  node_->SetAttribute(L"id", DvUt::GuidToString(id_));
}

DvTcCatalogItem::~DvTcCatalogItem() {
  if (scheme_) scheme_->Close(*this);
}

std::unique_ptr<DvTcCatalogItem> DvTcCatalogItem::CreateRoot() {
  return FromNode(NewElement(kRootElement));
}

std::unique_ptr<DvTcCatalogItem> DvTcCatalogItem::FromNode(XmlNode node) {
  if (node->IsNamed(kToolElement)) return std::make_unique<DvTcTool>(std::move(node));
  std::unique_ptr<DvTcCatalogItem> item(new DvTcCatalogItem(node));
  for (const XmlNode& child : node->Children()) {
    if (!child->IsNamed(kToolElement) && !child->IsNamed(kGroupElement)) continue;
    item->children_.emplace_back(FromNode(child))->parent_ = item.get();
  }
  return item;
}

std::unique_ptr<DvTcCatalogItem> DvTcCatalogItem::FromFile(std::wstring_view path,
                                                           CString* refusal) {
  const auto refuse = [&](CString reason) {
    if (refusal) *refusal = std::move(reason);
    return nullptr;
  };
  const auto text = ReadWholeFile(path);
  if (!text) return refuse(Format(L"%s: %s", path, SystemErrorText(GetLastError())));
  const ParsedXml parsed = ParseXml(*text);
  if (!parsed.root) return refuse(Format(L"%s:%d: %s", path, parsed.line, parsed.reason));
  if (!parsed.root->IsNamed(kRootElement)) {
    return refuse(Format(L"%s:%d: this is not a palette", path, parsed.root->Line()));
  }
  auto root = FromNode(parsed.root);
  // Pictures lie beside the file that the palette really is, not beside a link to it.
  root->file_ = GetFinalPathNameW(path);
  root->folder_ = PathRemoveFileSpecW(root->file_);
  root->files_ = root->CollectFiles();
  return root;
}

bool DvTcCatalogItem::SaveToFile(std::wstring_view path, CString* refusal) {
  const auto refuse = [&](CString reason) {
    if (refusal) *refusal = std::move(reason);
    return false;
  };
  const CString file = GetFinalPathNameW(path);
  const CString folder = PathRemoveFileSpecW(file);
  if (!PathIsDirectoryW(folder)) return refuse(SystemErrorText(GetLastError()));
  std::vector<DvTcCatalogItem*> items;
  CollectItems(items);
  const RememberedFolders remembered;
  // Another file gets copies of every picture, as a later save of either must not change the
  // other's.
  const bool sameFile = file == file_;
  DvTcImageList::FileNames taken;
  if (sameFile) {
    for (DvTcCatalogItem* item : items) item->GetImageList().ClaimFiles(taken);
  }

  // The new pictures go in under new names, the file is renamed into place, and only then do the
  // pictures that it no longer names go. Until then, a failure takes away what was written.
  std::vector<TemporaryFile> written;
  const auto abandon = [&](CString reason) {
    for (DvTcCatalogItem* item : items) {
      item->GetImageList().EndSave(false, folder);
      item->images_->WriteElements(*item->node_);
    }
    return refuse(std::move(reason));
  };
  DvTcImageList::Copies copies;
  for (DvTcCatalogItem* item : items) {
    DvTcImageList& images = item->GetImageList();
    CString reason;
    if ((!sameFile && !images.CopyFiles(folder, copies, taken, written, reason)) ||
        !images.WriteFiles(folder, taken, written, reason))
      return abandon(reason);
    images.WriteElements(*item->node_);
  }
  if (!WriteWholeFile(path, WriteXml(*node_))) return abandon(SystemErrorText(GetLastError()));

  for (TemporaryFile& image : written) image.Keep();
  for (DvTcCatalogItem* item : items) item->GetImageList().EndSave(true, folder);
  DvTcImageList::FileNames files = CollectFiles();
  if (sameFile) {
    DvTcImageList::FileNames unnamed;
    std::ranges::set_difference(files_, files, std::inserter(unnamed, unnamed.end()), LessNoCase());
    DvTcImageList::RemoveFiles(folder, unnamed);
  }
  files_ = std::move(files);
  file_ = file;
  folder_ = folder;
  return true;
}

void DvTcCatalogItem::CollectItems(std::vector<DvTcCatalogItem*>& items) {
  items.push_back(this);
  for (const auto& child : children_) child->CollectItems(items);
}

DvTcImageList::FileNames DvTcCatalogItem::CollectFiles() {
  std::vector<DvTcCatalogItem*> items;
  CollectItems(items);
  DvTcImageList::FileNames files;
  for (const DvTcCatalogItem* item : items) DvTcImageList::CollectFiles(*item->node_, files);
  return files;
}

DvTcImageList& DvTcCatalogItem::GetImageList() {
  return images_ ? *images_ : images_.emplace(*node_, Folder());
}

DVTC_IMAGE_INFO DvTcCatalogItem::GetOverlayImageInfo() const {
  return ReadImageInfo(DvUt::GetChildNode(node_, kOverlayElement));
}

void DvTcCatalogItem::SetOverlayImageInfo(const DVTC_IMAGE_INFO& info) {
  RemoveChildrenNamed(node_, kOverlayElement);
  if (info.IsSet()) WriteImageInfo(info, DvUt::AddChildNode(node_, kOverlayElement));
}

DvTcTool* DvTcCatalogItem::AsTool() {
  return GetType() == kTool ? static_cast<DvTcTool*>(this) : nullptr;
}

void DvTcCatalogItem::SetDescription(std::wstring_view description) {
  if (GetDescription() != description) node_->SetAttribute(L"description", description);
}

bool DvTcCatalogItem::IsReadOnly() const {
  return Attribute(L"readOnly") == L"true" || (parent_ && parent_->IsReadOnly());
}

XmlNode DvTcCatalogItem::GetCustomData() const { return DvUt::GetChildNode(node_, L"CustomData"); }

DvTcCatalogItem* DvTcCatalogItem::AddChild(std::unique_ptr<DvTcCatalogItem> child) {
  node_->AppendChild(child->node_);
  child->parent_ = this;
  return children_.emplace_back(std::move(child)).get();
}

DvTcCatalogItem* DvTcCatalogItem::Find(const GUID& id) {
  if (id == id_) return this;
  for (const auto& child : children_) {
    if (DvTcCatalogItem* found = child->Find(id)) return found;
  }
  return nullptr;
}

GUID DvTcCatalogItem::GuidAttribute(std::wstring_view name) const {
  return DvUt::StringToGuid(Attribute(name)).value_or(GUID_NULL);
}

XmlNode DvTcTool::GetToolData() const { return DvUt::AddNestedChildNode(Node(), kDataElement); }

void DvTcTool::SetToolData(XmlNode data) {
  RemoveChildrenNamed(Node(), kDataElement);
  Node()->AppendChild(std::move(data));
}

std::unique_ptr<DvTcTool> DvTcTool::Copy() {
  XmlNode element = Node()->Clone();
  element->RemoveAttribute(L"id");
  auto copy = std::make_unique<DvTcTool>(std::move(element));
  copy->images_ = GetImageList();
  return copy;
}

void DvTcTool::Restore(const State& state) {
  images_ = state.images;
  const IXMLDOMNode& snapshot = *state.element;
  for (const CString& name : Node()->AttributeNames()) Node()->RemoveAttribute(name);
  for (const CString& name : snapshot.AttributeNames()) {
    Node()->SetAttribute(name, *snapshot.Attribute(name));
  }
  Node()->RemoveChildren();
  for (const XmlNode& child : snapshot.Children()) Node()->AppendChild(child->Clone());
}

DvTcTool::Kind DvTcTool::GetKind() const {
  return Node()->Attribute(L"flyout") ? kFlyoutTool : kPlainTool;
}

void DvTcTool::SetKind(Kind kind) {
  if (kind != kFlyoutTool) {
    Node()->RemoveAttribute(L"flyout");
    return;
  }
  SetFlyoutEnabled(true);
  const DvTcCatalogItem* shapes = GetCurrentShape() ? nullptr : DvTcGetManager()->DefaultShapes();
  if (!shapes) return;
  Node()->SetAttribute(L"shapeCatalog", DvUt::GuidToString(shapes->GetID()));
  SetCurrentShapeId(shapes->GetChildren().front()->GetID());
}

bool DvTcTool::IsFlyoutEnabled() const { return Attribute(L"flyout") == L"on"; }

void DvTcTool::SetFlyoutEnabled(bool enabled) {
  if (enabled || GetKind() == kFlyoutTool)
    Node()->SetAttribute(L"flyout", enabled ? L"on" : L"off");
}

void DvTcTool::SetCurrentShapeId(const GUID& id) {
  Node()->SetAttribute(L"currentShape", DvUt::GuidToString(id));
}

std::vector<GUID> DvTcTool::GetShapeFilter() const {
  std::vector<GUID> shapes;
  for (const CString& text : DvUt::ParseDelimitedString(Attribute(L"shapeFilter"), L" ")) {
    if (const auto id = DvUt::StringToGuid(text)) shapes.push_back(*id);
  }
  return shapes;
}

void DvTcTool::SetShapeFilter(const std::vector<GUID>& shapes) {
  CStringArray texts;
  for (const GUID& id : shapes) texts.push_back(DvUt::GuidToString(id));
  Node()->SetAttribute(L"shapeFilter", DvUt::MakeDelimitedString(texts, L" "));
}

DvTcTool* DvTcTool::GetCurrentShape() const {
  if (GetKind() != kFlyoutTool) return nullptr;
  DvTcCatalogItem* shapes = DvTcGetManager()->FindItem(GetShapeCatalogId(), kPackage);
  DvTcCatalogItem* shape = shapes ? shapes->Find(GetCurrentShapeId()) : nullptr;
  return shape ? shape->AsTool() : nullptr;
}

CString DvTcTool::GetShownName() const {
  const DvTcTool* shape = GetName().IsEmpty() ? GetCurrentShape() : nullptr;
  return (shape ? shape : this)->GetName();
}

DvTcStockTool::DvTcStockTool(std::wstring_view kind, const CLSID& toolClass)
    : DvTcCatalogItem(NewElement(L"StockTool", toolClass)) {
  SetName(kind);
}

std::unique_ptr<DvTcTool> DvTcStockTool::CreateTool() const {
  XmlNode node = NewElement(kToolElement);
  node->SetAttribute(L"class", DvUt::GuidToString(GetID()));
  return std::make_unique<DvTcTool>(std::move(node));
}
