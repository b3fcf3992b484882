// The tool that inserts a block: either one that is defined in a source drawing, or the whole
// drawing, as a block or as an external reference.
#pragma once

#include <memory>

#include "host/db/block_record.h"
#include "src/framework/content_tool.h"
#include "src/tools/block/object_info.h"
#include "src/tools/block/sample_reference.h"
#include "src/typelib/block_tool_interface.h"

enum BlockType : int32_t { kNamedBlock = 1, kWholeDrawing = 2 };
enum BlockTypeEx : int32_t { kDynamicBlock = 0x1 };
enum InsertAs : int32_t { kInsertAsBlock = 1, kInsertAsXref = 2 };

struct BlockToolDropInfo : ToolDropInfo {
  // The factors of a reference that is not scaled evenly give no scale, which leaves the tool's 1.
  BlockToolDropInfo() { scale = 0; }

  CString blockName;
  BlockType blockType = kNamedBlock;
  int32_t blockTypeEx = 0;
  InsertAs insertAs = kInsertAsBlock;
  int32_t xrefType = 0;
  DvDbBlockReference* reference = nullptr;  // whose dynamic state is taken over
};

class CDravBlockTool : public CDravContentTool,
                       public IDravGenPropToolImpl<CDravBlockTool, IDravBlockTool> {
 public:
  static constexpr CLSID kClsid = "{C9AB9290-FC5A-458B-AEB4-BDF9BE6A5E55}"_guid;

  CDravBlockTool();

  HRESULT Load(IXMLDOMNode* toolNode) override;
  HRESULT Save(IXMLDOMNode* toolNode) override;
  void Reset() override;
  HRESULT StoreValue(DISPID id, const VARIANT& value) override;
  HRESULT CustomizeContextMenu(MenuStage stage, HMENU menu, uint32_t commandBase) override;
  HRESULT InvokeContextMenuCommand(uint32_t command) override;
  HRESULT DownloadSource() override;
  HRESULT ValidateSource() override;

  // clang-format off
  HRESULT get_BlockName(BSTR* v) override { return GetPropertyString(DISPID_BLOCK_NAME, v); }
  HRESULT put_BlockName(BSTR v) override { return PointAt(DISPID_BLOCK_NAME, v); }
  HRESULT get_SourceFile(BSTR* v) override { return GetPropertyString(DISPID_BLOCK_SOURCE_FILE, v); }
  HRESULT put_SourceFile(BSTR v) override { return PointAt(DISPID_BLOCK_SOURCE_FILE, v); }
  HRESULT get_InsertAs(int32_t* v) override;
  HRESULT put_InsertAs(int32_t v) override;
  HRESULT get_XrefType(int32_t* v) override;
  HRESULT put_XrefType(int32_t v) override;
  HRESULT get_Scale(double* v) override { return GetPropertyDouble(DISPID_BLOCK_SCALE, v); }
  HRESULT put_Scale(double v) override;
  HRESULT get_AuxiliaryScale(BSTR* v) override;
  HRESULT put_AuxiliaryScale(BSTR v) override;
  HRESULT get_Rotation(double* v) override { return GetPropertyDouble(DISPID_BLOCK_ROTATION, v); }
  HRESULT put_Rotation(double v) override;
  HRESULT get_PromptRotation(VARIANT_BOOL* v) override { return GetPropertyBool(DISPID_BLOCK_PROMPT_ROTATION, v); }
  HRESULT put_PromptRotation(VARIANT_BOOL v) override { return SetPropertyBool(DISPID_BLOCK_PROMPT_ROTATION, v); }
  HRESULT get_Explode(VARIANT_BOOL* v) override;
  HRESULT put_Explode(VARIANT_BOOL v) override { return SetPropertyBool(DISPID_BLOCK_EXPLODE, v); }
  // clang-format on

 protected:
  void* FindInterface(const IID& iid) {
    return FindToolInterface<IDravToolFlyoutShape, IDvDropHook, IPropertyManager, IPropertyManager2,
                             IDravToolSort>(iid);
  }

  bool OnBeginEdit(EditMode mode) override;
  bool OnEndEdit(EditMode mode, bool cancelled) override;
  void OnOperationEnd() override { source_.reset(); }
  bool FillPredefinedValues(DISPID id) override;

  std::unique_ptr<CPropDynamic> CreateDynamicProperty(DVTCTOOLS_PROPTYPE type,
                                                      int32_t groupId) override;
  bool SetDynamicPropertyValue(CPropDynamic& property, const VARIANT& value) override;
  void OnDynamicPropertyChanged(CPropDynamic& property) override;
  bool ReadDynamicPropertyKey(IXMLDOMNode* key, CPropDynamic& property) override;
  bool WriteDynamicPropertyKey(IXMLDOMNode* key, const CPropDynamic& property) override;

  uint32_t GetRenderFlags(uint32_t mode) const override;
  ErrorStatus BuildDropDescriptor(DvDbDatabase* database, CONTENT_DROP_DESCRIPTOR* descriptor,
                                  uint32_t mode) override;
  void OnEndDrop(bool completed) override;

  std::unique_ptr<CPropertyDialog> CreatePropertyDialog(DISPID id) override;

  DropEffect GetDropEffect(const PaletteDropData& drop, uint32_t keyState) const override;
  ErrorStatus CreateToolsFromEntities(const DvDbObjectIdArray& ids, const PaletteDropData& drop,
                                      NewTools& tools) override;
  ErrorStatus CreateToolsFromContentData(const PaletteDropData& drop, NewTools& tools) override;
  ErrorStatus CreateToolsFromFiles(const PaletteDropData& drop, NewTools& tools) override;
  ErrorStatus CreateToolsFromWebItems(const PaletteDropData& drop, NewTools& tools) override;
  void InitFromDropInfo(const ToolDropInfo& info) override;
  ErrorStatus CreateImages(std::vector<DvTcImage>& images, uint32_t mode) override;
  ErrorStatus RefreshOverlayImage() override;
  int32_t GetSortKey(int32_t mode) const override;

 private:
  // Beside those of RenderMode.
  static constexpr uint32_t kRenderAndCapture = 0x8;  // takes the new reference's state back
  static constexpr uint32_t kRenderSample = 0x10;     // in the block's own units

  static constexpr std::wstring_view kBlockElement = L"Block";
  static constexpr std::wstring_view kParametersElement = L"DynamicProperties";

  const CString& BlockName() const { return Prop(DISPID_BLOCK_NAME).Text(); }
  const CString& SourceFile() const { return Prop(DISPID_BLOCK_SOURCE_FILE).Text(); }
  bool IsNamedBlock() const { return Prop(DISPID_BLOCK_TYPE).Integer() == kNamedBlock; }
  bool IsWholeDrawing() const { return Prop(DISPID_BLOCK_TYPE).Integer() == kWholeDrawing; }
  bool IsDynamic() const { return Prop(DISPID_BLOCK_TYPE_EX).Integer() & kDynamicBlock; }
  bool IsXref() const {
    return IsWholeDrawing() && Prop(DISPID_BLOCK_INSERT_AS).Integer() == kInsertAsXref;
  }

  // block_tool.cpp
  HRESULT PointAt(DISPID id, const CString& text);
  void OnBlockChanged();
  void RepairProperties();
  bool IsExplodable();
  // A stored Explode counts only for a block that can still be exploded.
  bool Explodes() { return Prop(DISPID_BLOCK_EXPLODE).Integer() && IsExplodable(); }
  void UpdateExplodeProperty();

  // block_source.cpp
  std::optional<CString> ResolveSourceFile() const;
  // The source as the host's paste is told of it: nothing for an external reference whose path the
  // descriptor cannot hold, as that is the one way the host learns of it.
  std::optional<CString> ResolvePastedSource() const;
  // Both leave the source drawing in `source_`. The first reads it only when that is another file.
  ErrorStatus GetSourceDatabase();
  ErrorStatus OpenSourceDatabase();
  // The named block, or the model space of a whole drawing.
  DbPtr<DvDbBlockTableRecord> OpenBlockRecord();
  bool FindBlockInSource();

  // block_insert.cpp
  double GetInsertionScale() const;
  ErrorStatus WriteBlockToDatabase(DvDbDatabase& database, uint32_t mode);
  ErrorStatus CopyDefinition(DvDbDatabase& target, bool replace, uint32_t mode);
  int SourceUnits();

  // block_dynamic.cpp
  bool SourceBlockIsDynamic();
  std::optional<CSampleReference> CreateScratchReference();
  void RebuildDynamicProperties();
  void ResetDynamicState();
  void LoadDynamicProperties(IXMLDOMNode* toolNode);
  ErrorStatus ApplyDynamicState(DvDbObjectId reference, uint32_t mode);
  // Tells the user of a failure, and answers its argument.
  bool ReportCapture(bool captured) const;

  // block_drops.cpp
  ErrorStatus CreateToolFromDrawingFile(std::span<const CString> paths, InsertAs insertAs,
                                        NewTools& tools);
  ErrorStatus CreateToolFromBlockReference(const DvDbObjectIdArray& ids,
                                           const PaletteDropData& drop, NewTools& tools);

  // block_menu.cpp
  HRESULT EditBlockInSource();
  ErrorStatus RedefineBlockInCurrentDrawing();

  std::shared_ptr<const DvDbDatabase> source_;  // until the operation ends
  CObjectInfo objectInfo_;
  std::optional<CSampleReference> sample_;  // until the edit ends
  bool promptsForAttributes_ = false;
  uint32_t menuCommandBase_ = 0;
};
