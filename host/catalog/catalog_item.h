// The items of a catalog file: a root, groups, and tools. An item is a view of its XML element, so
// whatever the host does not understand in a file is written back as it was.
//
//   <Palette id="{...}">
//     <Tool id="{...}" class="{...}" name="Door"> <Data> ...what the tool saves... </Data> </Tool>
//     <Group id="{...}" name="Shapes"> ...tools... </Group>
//   </Palette>
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "host/catalog/image_list.h"
#include "platform/com/guid.h"
#include "platform/xml/xml_node.h"

class DvTcScheme;
class DvTcTool;

class DvTcCatalogItem {
 public:
  enum Type : uint32_t { kTool = 1, kPackage = 4, kStockTool = 32 };

  // An empty palette. One for a file that is not there yet is not saved to that file once another
  // has made it meanwhile.
  static std::unique_ptr<DvTcCatalogItem> CreateRoot(std::wstring_view newFile = {});
  // Null when the file cannot be used; `refusal` then says "file:line: why".
  static std::unique_ptr<DvTcCatalogItem> FromFile(std::wstring_view path,
                                                   CString* refusal = nullptr);
  // Writes the whole tree of a root item, and before that the pictures that have changed, so that
  // the file and every picture that it names are all old or all new. A save to another file
  // copies every picture. False when it cannot; `refusal` then says why.
  bool SaveToFile(std::wstring_view path, CString* refusal = nullptr);

  DvTcCatalogItem(const DvTcCatalogItem&) = delete;
  DvTcCatalogItem& operator=(const DvTcCatalogItem&) = delete;
  virtual ~DvTcCatalogItem();

  virtual Type GetType() const { return kPackage; }
  // Null for an item that is no tool.
  DvTcTool* AsTool();

  const GUID& GetID() const { return id_; }
  CString GetName() const { return Attribute(L"name"); }
  void SetName(std::wstring_view name) { node_->SetAttribute(L"name", name); }
  CString GetDescription() const { return Attribute(L"description"); }
  void SetDescription(std::wstring_view description);
  // Marked so itself, or inside an item that is.
  bool IsReadOnly() const;
  // What the maker of the catalog has noted on the item; null when nothing.
  XmlNode GetCustomData() const;

  DvTcImageList& GetImageList();
  // The badge that is drawn over the item's picture. One that is not set takes it away.
  DVTC_IMAGE_INFO GetOverlayImageInfo() const;
  void SetOverlayImageInfo(const DVTC_IMAGE_INFO& info);

  const std::vector<std::unique_ptr<DvTcCatalogItem>>& GetChildren() const { return children_; }
  DvTcCatalogItem* AddChild(std::unique_ptr<DvTcCatalogItem> child);
  // Among the item itself and all below it.
  DvTcCatalogItem* Find(const GUID& id);

  // The scheme that the item's catalog is open in, if any.
  DvTcScheme* GetScheme() const { return parent_ ? parent_->GetScheme() : scheme_; }

 protected:
  // An element without an id gets one.
  explicit DvTcCatalogItem(XmlNode node);

  IXMLDOMNode* Node() const { return node_; }
  CString Attribute(std::wstring_view name) const { return node_->Attribute(name).value_or(L""); }
  GUID GuidAttribute(std::wstring_view name) const;

  // Read from the element when it is first asked for, and ahead of it from then until a save.
  std::optional<DvTcImageList> images_;

 private:
  friend class DvTcScheme;

  static std::unique_ptr<DvTcCatalogItem> FromNode(XmlNode node);

  // A save claims the names of the pictures that stay, writes the new pictures and the file, and
  // then commits: the items take the new names, and the pictures that no palette names any more
  // go.
  struct SaveTarget {
    CString file, folder;  // where the file really goes
    bool sameFile = false;
    std::vector<DvTcCatalogItem*> items;
    DvTcImageList::FileNames taken;
    FileVersion written;
  };
  std::optional<SaveTarget> ClaimNames(std::wstring_view path, CString* refusal);
  bool WriteFiles(std::wstring_view path, SaveTarget& target, MadeFiles& made, CString* refusal);
  void Commit(const SaveTarget& target, MadeFiles& made);
  // Takes away the files that another palette file of the folder names. False when none is left,
  // or when one of those files cannot be read, and so none is known to be unnamed.
  static bool ForgetFilesNamedBySiblings(const SaveTarget& target, DvTcImageList::FileNames& files);
  // Null when the file cannot be read as a palette. What it points to stays until the next call.
  static const DvTcImageList::FileNames* FilesNamedByFile(const CString& path);
  static void CollectFilesBelow(const IXMLDOMNode& element, DvTcImageList::FileNames& files);

  const CString& Folder() const { return parent_ ? parent_->Folder() : folder_; }
  void CollectItems(std::vector<DvTcCatalogItem*>& items);
  // The picture files that the tree names.
  DvTcImageList::FileNames CollectFiles();

  XmlNode node_;
  GUID id_;
  DvTcCatalogItem* parent_ = nullptr;
  DvTcScheme* scheme_ = nullptr;        // of a root
  CString folder_;                      // of a root
  CString file_;                        // of a root: the file that it was read from or saved to
  DvTcImageList::FileNames files_;      // of a root: the pictures that its file names
  std::optional<FileVersion> version_;  // of a root: its file as it was read or written
  CString newFile_;                     // of a root that was made for a file that was not there
  std::vector<std::unique_ptr<DvTcCatalogItem>> children_;
};

class DvTcTool final : public DvTcCatalogItem {
 public:
  // A flyout shows the tools of a group, its shapes, under one button.
  enum Kind : int32_t { kPlainTool = 1, kFlyoutTool = 2 };

  explicit DvTcTool(XmlNode node) : DvTcCatalogItem(std::move(node)) {}

  Type GetType() const override { return kTool; }
  // The COM class of the tool's object.
  CLSID GetClass() const { return GuidAttribute(L"class"); }
  // The node that the tool's object loads and saves.
  XmlNode GetToolData() const;
  void SetToolData(XmlNode data);
  // The user chose the tool's picture, so it is not to be redrawn.
  bool HasCustomImage() const { return Attribute(L"customImage") == L"true"; }
  // A tool like this one under a new id, in no catalog.
  std::unique_ptr<DvTcTool> Copy();

  // Everything about the tool that an edit can change, and the way back to it. An edit replaces a
  // child of the tool rather than change it, so the children are kept as they are: a snapshot of a
  // tool that carries a large block copies none of it.
  struct State {
    XmlNode element;  // the tool's own attributes, without its children
    std::vector<XmlNode> children;
    std::optional<DvTcImageList> images;
  };
  State Snapshot() const;
  void Restore(const State& state);

  Kind GetKind() const;
  // Making a tool a flyout switches the flyout on, with the default shapes unless it has its own.
  void SetKind(Kind kind);
  bool IsFlyoutEnabled() const;
  void SetFlyoutEnabled(bool enabled);
  GUID GetShapeCatalogId() const { return GuidAttribute(L"shapeCatalog"); }
  GUID GetCurrentShapeId() const { return GuidAttribute(L"currentShape"); }
  void SetCurrentShapeId(const GUID& id);
  // The shapes that the flyout offers; empty for all.
  std::vector<GUID> GetShapeFilter() const;
  void SetShapeFilter(const std::vector<GUID>& shapes);
  // Null for a tool that has none.
  DvTcTool* GetCurrentShape() const;
  // A flyout without a name of its own goes by that of its current shape.
  CString GetShownName() const;
};

// The maker of the tools of one COM class, whose id it shares.
class DvTcStockTool final : public DvTcCatalogItem {
 public:
  DvTcStockTool(std::wstring_view kind, const CLSID& toolClass);

  Type GetType() const override { return kStockTool; }
  // A blank tool, in no catalog yet.
  std::unique_ptr<DvTcTool> CreateTool() const;
};
