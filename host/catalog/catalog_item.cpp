/*
 * Keeps a palette as a tree of items laid over XML elements, so that a save writes the root's
 * element as text. Items are built from elements, and most setters change the element directly;
 * pictures wait in image lists until a save. A save first claims file names, then writes new
 * pictures and after them the file that names them, and at last takes over the new state and
 * removes pictures no longer named. Tools add their data, a flyout's link to a shape in a catalog,
 * and snapshots that can be restored.
 */
#include "host/catalog/catalog_item.h"

#include <algorithm>
#include <iterator>
#include <map>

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

// The id is a fresh one unless the caller gives it, as a stock tool does with its class.
XmlNode NewElement(std::wstring_view name, const GUID& id = CoCreateGuid()) {
  XmlNode node = IXMLDOMNode::Create(NODE_ELEMENT, name);
  node->SetAttribute(L"id", DvUt::GuidToString(id));
  return node;
}

constexpr std::wstring_view kPaletteExtension = L".dtc";

// The answer of a read or a save that is refused, once the reason has gone to whoever asked.
struct Refused {
  // With these conversions, functions that answer with a bool, an optional or a unique_ptr can all
  // return the result of Refuse directly.
  operator bool() const { return false; }
  template <class T>
  operator std::optional<T>() const {
    return std::nullopt;
  }
  template <class T>
  operator std::unique_ptr<T>() const {
    return nullptr;
  }
};

Refused Refuse(CString* refusal, CString reason) {
  // A caller that passes null does without the reason.
  if (refusal) *refusal = std::move(reason);
  return {};
}

// A file may have several, and one that stayed would be read in place of the element added next.
void RemoveChildrenNamed(IXMLDOMNode* parent, std::wstring_view name) {
  for (const XmlNode& child : DvUt::GetChildNodes(parent, name)) parent->RemoveChild(child);
}

}  // namespace

// GuidAttribute reads node_, so node_ must be initialized before id_. A missing or unreadable id
// is replaced by a new one, which is also written to the element so that the next save keeps it.
DvTcCatalogItem::DvTcCatalogItem(XmlNode node) : node_(std::move(node)), id_(GuidAttribute(L"id")) {
  if (id_ != GUID_NULL) return;
  id_ = CoCreateGuid();
  node_->SetAttribute(L"id", DvUt::GuidToString(id_));
}

DvTcCatalogItem::~DvTcCatalogItem() {
  if (scheme_) scheme_->Close(*this);
}

std::unique_ptr<DvTcCatalogItem> DvTcCatalogItem::CreateRoot(std::wstring_view newFile) {
  auto root = FromNode(NewElement(kRootElement));
  // The root has no file yet. Remembering the name lets a save to it insist that the file does not
  // exist.
  if (!newFile.empty()) root->newFile_ = GetFinalPathNameW(newFile);
  return root;
}

std::unique_ptr<DvTcCatalogItem> DvTcCatalogItem::FromNode(XmlNode node) {
  // A tool is a leaf here: groups or tools inside its element get no items. Other elements, such
  // as an overlay, get none either but stay in the XML and so are saved.
  if (node->IsNamed(kToolElement)) return std::make_unique<DvTcTool>(std::move(node));
  std::unique_ptr<DvTcCatalogItem> item(new DvTcCatalogItem(node));
  for (const XmlNode& child : node->Children()) {
    if (!child->IsNamed(kToolElement) && !child->IsNamed(kGroupElement)) continue;
    // The parent is a bare pointer. It stays valid when the unique_ptr is moved, because the item
    // itself does not move.
    item->children_.emplace_back(FromNode(child))->parent_ = item.get();
  }
  return item;
}

std::unique_ptr<DvTcCatalogItem> DvTcCatalogItem::FromFile(std::wstring_view path,
                                                           CString* refusal) {
  FileVersion version;
  // The version belongs to the text just read. A later save compares it to notice that somebody
  // else has changed the file.
  const auto text = ReadWholeFile(path, &version);
  if (!text) return Refuse(refusal, Format(L"%s: %s", path, SystemErrorText(GetLastError())));
  const ParsedXml parsed = ParseXml(*text);
  if (!parsed.root) return Refuse(refusal, Format(L"%s:%d: %s", path, parsed.line, parsed.reason));
  if (!parsed.root->IsNamed(kRootElement)) {
    return Refuse(refusal, Format(L"%s:%d: this is not a palette", path, parsed.root->Line()));
  }
  auto root = FromNode(parsed.root);
  // Pictures lie beside the file that the palette really is, not beside a link to it.
  root->file_ = GetFinalPathNameW(path);
  root->folder_ = PathRemoveFileSpecW(root->file_);
  // Remembers which pictures the file names now, so that a save can tell which of them it has
  // dropped.
  root->files_ = root->CollectFiles();
  root->version_ = version;
  return root;
}

bool DvTcCatalogItem::SaveToFile(std::wstring_view path, CString* refusal) {
  const RememberedFolders remembered;
  std::optional<SaveTarget> target = ClaimNames(path, refusal);
  if (!target) return false;
  // Until the commit, a failure takes away every file and folder that the save has made.
  MadeFiles made;
  if (!WriteFiles(path, *target, made, refusal)) return false;
  Commit(*target, made);
  return true;
}

std::optional<DvTcCatalogItem::SaveTarget> DvTcCatalogItem::ClaimNames(std::wstring_view path,
                                                                       CString* refusal) {
  SaveTarget target;
  target.file = GetFinalPathNameW(path);
  target.folder = PathRemoveFileSpecW(target.file);
  if (!PathIsDirectoryW(target.folder)) {
    // The error is fetched before PathIsLinkW is called, which could replace it.
    const CString reason = SystemErrorText(GetLastError());
    if (!PathIsLinkW(path)) return Refuse(refusal, reason);
    // The link's target is named, as its missing folder is not the one in the path that was asked
    // for.
    return Refuse(refusal, Format(L"it is a link to %s: %s", target.file, reason));
  }
  CollectItems(target.items);
  // Another file gets copies of every picture, as a later save of either must not change the
  // other's.
  target.sameFile = target.file == file_;
  // For the same file, names already used by its pictures are claimed, so that a new picture
  // cannot overwrite one of them.
  if (target.sameFile) {
    for (DvTcCatalogItem* item : target.items) item->GetImageList().ClaimFiles(target.taken);
  }
  return target;
}

bool DvTcCatalogItem::WriteFiles(std::wstring_view path, SaveTarget& target, MadeFiles& made,
                                 CString* refusal) {
  // Undoes the save for every item, including those not reached yet. The elements are written
  // again, because some may already name new pictures that are about to be removed. GetImageList
  // makes a missing list, so images_ is set on the next line.
  const auto abandon = [&](CString reason) {
    for (DvTcCatalogItem* item : target.items) {
      item->GetImageList().EndSave(false, target.folder);
      item->images_->WriteElements(*item->node_);
    }
    return Refuse(refusal, std::move(reason));
  };
  // The new pictures go in under new names before the file that names them.
  DvTcImageList::Copies copies;
  // The copies and the taken names are passed from item to item, so a later one knows what the
  // earlier ones have copied and claimed.
  for (DvTcCatalogItem* item : target.items) {
    DvTcImageList& images = item->GetImageList();
    CString reason;
    if ((!target.sameFile &&
         !images.CopyFiles(target.folder, copies, target.taken, made, reason)) ||
        !images.WriteFiles(target.folder, target.taken, made, reason))
      return abandon(reason);
    images.WriteElements(*item->node_);
  }
  // Over the file that this palette was read from or last written to, only while nobody else has
  // changed it since; to the file that it was made for, only while nobody else has made it.
  static constexpr FileVersion kNoFile;
  // A palette read from a.dtc and saved there expects the version it knows. Saved to b.dtc it gets
  // null, which means no expected version, unless it was created for b.dtc.
  const FileVersion* expected = target.sameFile && version_ ? &*version_
                                : target.file == newFile_   ? &kNoFile
                                                            : nullptr;
  if (!WriteWholeFile(path, WriteXml(*node_), Durability::kFlushed, expected, &target.written))
    return abandon(SystemErrorText(GetLastError()));
  return true;
}

void DvTcCatalogItem::Commit(const SaveTarget& target, MadeFiles& made) {
  // The file that names the new pictures is now written, so they must outlive this save.
  made.Keep();
  for (DvTcCatalogItem* item : target.items) item->GetImageList().EndSave(true, target.folder);
  DvTcImageList::FileNames files = CollectFiles();
  // After a save to another file, the old file still names its pictures, so none are removed.
  if (target.sameFile) {
    DvTcImageList::FileNames unnamed;
    // Both sets must be sorted by LessNoCase. From {a.png, b.png} to {B.png} just a.png counts as
    // dropped; a name that differs in case alone is still in use.
    std::ranges::set_difference(files_, files, std::inserter(unnamed, unnamed.end()), LessNoCase());
    if (!unnamed.empty() && ForgetFilesNamedBySiblings(target, unnamed))
      DvTcImageList::RemoveFiles(target.folder, unnamed);
  }
  files_ = std::move(files);
  file_ = target.file;
  folder_ = target.folder;
  version_ = target.written;
  // If this stayed set, a palette created for a.dtc, saved there, then to b.dtc and then to a.dtc
  // again would be refused, as a.dtc would be expected not to exist.
  newFile_.Empty();
}

// The pictures are shared by every palette of the folder: its other palettes, a copy of this one
// that the user keeps, a second name of this file that still holds what was there before.
bool DvTcCatalogItem::ForgetFilesNamedBySiblings(const SaveTarget& target,
                                                 DvTcImageList::FileNames& files) {
  const std::optional<CStringArray> names = FindFilesW(target.folder);
  if (!names) return false;
  for (const CString& name : *names) {
    const CString sibling = PathAppendW(target.folder, name);
    if (!EqualsNoCase(PathFindExtensionW(name), kPaletteExtension) || sibling == target.file)
      continue;
    const DvTcImageList::FileNames* named = FilesNamedByFile(sibling);
    // A palette that cannot be read might name any of the pictures.
    if (!named) return false;
    std::erase_if(files, [named](const CString& file) { return named->contains(file); });
    if (files.empty()) return false;
  }
  return true;
}

// Reading a palette costs far more than a save of another, so what each file names is kept for as
// long as the file stays the same version: after the first save in a folder, the next ones only
// look whether each of the others has changed.
const DvTcImageList::FileNames* DvTcCatalogItem::FilesNamedByFile(const CString& path) {
  struct Named {
    FileVersion version;
    DvTcImageList::FileNames files;
  };
  static std::map<CString, Named> known;
  const std::optional<FileVersion> now = GetFileVersion(path);
  if (!now) return nullptr;
  if (const auto found = known.find(path); found != known.end() && found->second.version == now)
    return &found->second.files;
  Named named;
  // The version stored is the one that came with this text, not the one asked for above. If the
  // file changed in between, the names still belong to the version beside them.
  const auto text = ReadWholeFile(path, &named.version);
  const ParsedXml parsed = text ? ParseXml(*text) : ParsedXml();
  if (!parsed.root || !parsed.root->IsNamed(kRootElement)) return nullptr;
  CollectFilesBelow(*parsed.root, named.files);
  return &(known[path] = std::move(named)).files;
}

// Works on elements alone, so that another palette can be searched without building items for it.
// Only tools and groups are followed downwards.
void DvTcCatalogItem::CollectFilesBelow(const IXMLDOMNode& element,
                                        DvTcImageList::FileNames& files) {
  DvTcImageList::CollectFiles(element, files);
  for (const XmlNode& child : element.Children()) {
    if (child->IsNamed(kToolElement) || child->IsNamed(kGroupElement))
      CollectFilesBelow(*child, files);
  }
}

// The item itself comes first, then its children in order. The pointers do not own the items, so
// the tree must keep them while the list is used.
void DvTcCatalogItem::CollectItems(std::vector<DvTcCatalogItem*>& items) {
  items.push_back(this);
  for (const auto& child : children_) child->CollectItems(items);
}

// Reads the names in the elements, so a picture newly added to an image list shows up once
// WriteElements has run.
DvTcImageList::FileNames DvTcCatalogItem::CollectFiles() {
  DvTcImageList::FileNames files;
  CollectFilesBelow(*node_, files);
  return files;
}

DvTcImageList& DvTcCatalogItem::GetImageList() {
  // The list is made from the element on first use and kept from then on. Later changes of
  // pictures go through the list, not the element.
  return images_ ? *images_ : images_.emplace(*node_, Folder());
}

DVTC_IMAGE_INFO DvTcCatalogItem::GetOverlayImageInfo() const {
  return ReadImageInfo(DvUt::GetChildNode(node_, kOverlayElement));
}

void DvTcCatalogItem::SetOverlayImageInfo(const DVTC_IMAGE_INFO& info) {
  RemoveChildrenNamed(node_, kOverlayElement);
  // Info that is not set leaves the item without an overlay.
  if (info.IsSet()) WriteImageInfo(info, DvUt::AddChildNode(node_, kOverlayElement));
}

DvTcTool* DvTcCatalogItem::AsTool() {
  // The cast relies on kTool being the type of DvTcTool objects alone.
  return GetType() == kTool ? static_cast<DvTcTool*>(this) : nullptr;
}

void DvTcCatalogItem::SetDescription(std::wstring_view description) {
  if (GetDescription() != description) node_->SetAttribute(L"description", description);
}

bool DvTcCatalogItem::IsReadOnly() const {
  // One read-only ancestor is enough: a child cannot lift it with a value of its own.
  return Attribute(L"readOnly") == L"true" || (parent_ && parent_->IsReadOnly());
}

XmlNode DvTcCatalogItem::GetCustomData() const { return DvUt::GetChildNode(node_, L"CustomData"); }

// The element and the item are attached together, as saving follows the elements and searching
// follows the items. The tree takes ownership; the pointer returned is valid while the child
// lives.
DvTcCatalogItem* DvTcCatalogItem::AddChild(std::unique_ptr<DvTcCatalogItem> child) {
  node_->AppendChild(child->node_);
  child->parent_ = this;
  return children_.emplace_back(std::move(child)).get();
}

DvTcCatalogItem* DvTcCatalogItem::Find(const GUID& id) {
  // Depth first, so if two items have the same id the first in tree order is found. Null if there
  // is none.
  if (id == id_) return this;
  for (const auto& child : children_) {
    if (DvTcCatalogItem* found = child->Find(id)) return found;
  }
  return nullptr;
}

GUID DvTcCatalogItem::GuidAttribute(std::wstring_view name) const {
  // GUID_NULL stands for a missing attribute as well as for one that is not a GUID.
  return DvUt::StringToGuid(Attribute(name)).value_or(GUID_NULL);
}

XmlNode DvTcTool::GetToolData() const { return DvUt::AddNestedChildNode(Node(), kDataElement); }

void DvTcTool::SetToolData(XmlNode data) {
  RemoveChildrenNamed(Node(), kDataElement);
  Node()->AppendChild(std::move(data));
}

std::unique_ptr<DvTcTool> DvTcTool::Copy() {
  XmlNode element = Node()->Clone();
  // The id must go before the tool is constructed, as the constructor then gives the copy one of
  // its own. Otherwise Find could not tell the two apart.
  element->RemoveAttribute(L"id");
  auto copy = std::make_unique<DvTcTool>(std::move(element));
  // The list is copied because it may hold pictures that the element does not name before a save.
  copy->images_ = GetImageList();
  return copy;
}

// The attributes are copied to a new element, but the children are the same nodes and not clones.
// Restoring thus brings back a child that was replaced or removed, but not what was changed inside
// it.
DvTcTool::State DvTcTool::Snapshot() const {
  XmlNode element = IXMLDOMNode::Create(NODE_ELEMENT, Node()->Name());
  for (const CString& name : Node()->AttributeNames())
    element->SetAttribute(name, *Node()->Attribute(name));
  return {std::move(element), Node()->Children(), images_};
}

void DvTcTool::Restore(const State& state) {
  images_ = state.images;
  const IXMLDOMNode& snapshot = *state.element;
  // Old attributes are cleared first, so that one added since the snapshot does not survive.
  for (const CString& name : Node()->AttributeNames()) Node()->RemoveAttribute(name);
  for (const CString& name : snapshot.AttributeNames()) {
    Node()->SetAttribute(name, *snapshot.Attribute(name));
  }
  // This drops children added since the snapshot and lets the old ones return in their former
  // order.
  Node()->RemoveChildren();
  // A child that has found a place elsewhere meanwhile stays there.
  for (const XmlNode& child : state.children) DvUt::AppendSharedChild(Node(), child);
}

DvTcTool::Kind DvTcTool::GetKind() const {
  // The mere presence of the attribute makes a flyout, so a flyout that is switched off, with the
  // value "off", keeps its kind.
  return Node()->Attribute(L"flyout") ? kFlyoutTool : kPlainTool;
}

void DvTcTool::SetKind(Kind kind) {
  if (kind != kFlyoutTool) {
    // The shape attributes stay, so a tool that becomes a flyout again finds its former shape.
    Node()->RemoveAttribute(L"flyout");
    return;
  }
  // This must come first, as GetCurrentShape answers null for a tool that is not yet a flyout. A
  // shape that can still be found is kept; otherwise the first default shape is taken.
  SetFlyoutEnabled(true);
  const DvTcCatalogItem* shapes = GetCurrentShape() ? nullptr : DvTcGetManager()->DefaultShapes();
  if (!shapes) return;
  Node()->SetAttribute(L"shapeCatalog", DvUt::GuidToString(shapes->GetID()));
  // The default catalog must have at least one child, as front of an empty list is undefined.
  SetCurrentShapeId(shapes->GetChildren().front()->GetID());
}

bool DvTcTool::IsFlyoutEnabled() const { return Attribute(L"flyout") == L"on"; }

void DvTcTool::SetFlyoutEnabled(bool enabled) {
  // Switching off a plain tool does nothing, because writing "off" would turn it into a flyout.
  if (enabled || GetKind() == kFlyoutTool)
    Node()->SetAttribute(L"flyout", enabled ? L"on" : L"off");
}

void DvTcTool::SetCurrentShapeId(const GUID& id) {
  Node()->SetAttribute(L"currentShape", DvUt::GuidToString(id));
}

std::vector<GUID> DvTcTool::GetShapeFilter() const {
  std::vector<GUID> shapes;
  for (const CString& text : DvUt::ParseDelimitedString(Attribute(L"shapeFilter"), L" ")) {
    // Parts that are not GUIDs are skipped, so a damaged filter loses those entries and keeps the
    // others.
    if (const auto id = DvUt::StringToGuid(text)) shapes.push_back(*id);
  }
  return shapes;
}

void DvTcTool::SetShapeFilter(const std::vector<GUID>& shapes) {
  CStringArray texts;
  for (const GUID& id : shapes) texts.push_back(DvUt::GuidToString(id));
  Node()->SetAttribute(L"shapeFilter", DvUt::MakeDelimitedString(texts, L" "));
}

// Null if the tool is not a flyout, if its catalog or shape cannot be found, or if the id found is
// not that of a tool. The shape belongs to its catalog, not to the caller.
DvTcTool* DvTcTool::GetCurrentShape() const {
  if (GetKind() != kFlyoutTool) return nullptr;
  DvTcCatalogItem* shapes = DvTcGetManager()->FindItem(GetShapeCatalogId(), kPackage);
  DvTcCatalogItem* shape = shapes ? shapes->Find(GetCurrentShapeId()) : nullptr;
  return shape ? shape->AsTool() : nullptr;
}

CString DvTcTool::GetShownName() const {
  // A name of its own wins. A flyout without one shows the name of its current shape, and without
  // a shape the name stays empty.
  const DvTcTool* shape = GetName().IsEmpty() ? GetCurrentShape() : nullptr;
  return (shape ? shape : this)->GetName();
}

DvTcStockTool::DvTcStockTool(std::wstring_view kind, const CLSID& toolClass)
    : DvTcCatalogItem(NewElement(L"StockTool", toolClass)) {
  SetName(kind);
}

std::unique_ptr<DvTcTool> DvTcStockTool::CreateTool() const {
  // The new tool gets an id of its own; the class attribute is what ties it to this stock tool. It
  // has no parent until the caller, who owns it, adds it to a tree.
  XmlNode node = NewElement(kToolElement);
  node->SetAttribute(L"class", DvUt::GuidToString(GetID()));
  return std::make_unique<DvTcTool>(std::move(node));
}
