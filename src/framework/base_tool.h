// CDravBaseTool is the object behind every palette tool. Its operations are the one vocabulary
// into which the host's interfaces are forwarded; a kind of tool overrides those it has a use for.
#pragma once

#include <optional>

#include "host/palette/drop_interfaces.h"
#include "host/palette/tool_interfaces.h"
#include "host/palette/tool_site.h"
#include "host/util/error_status.h"
#include "host/util/rx_object.h"
#include "src/framework/drop_data.h"
#include "src/manager/tools_manager.h"
#include "src/property/prop.h"

class CDravBaseTool;

enum ToolFlag : uint32_t {
  kDisabled = 0x2,
  // These four are the host's execute options, one place to the left.
  kRunsByExecuteCommand = 0x4,
  kRunsByCommandString = 0x8,
  kFocusesDrawing = 0x10,
  kIsRepeatable = 0x20,
  kNeedsNoDrawing = 0x40,
  kPastesWithoutSnapping = 0x80,
  kHasNoUpdateImageItem = 0x100,
  kIsNotDraggedIntoDrawing = 0x200,
};

inline constexpr uint32_t kDefaultToolFlags =
    kRunsByExecuteCommand | kFocusesDrawing | kIsRepeatable;

// Why a tool is asked for its content or its images.
enum RenderMode : uint32_t {
  kRenderForDrag = 0x1,
  kRenderForRun = 0x2,
  kRenderForImages = 0x4,
};

// What sets one kind of tool apart.
struct ToolTraits {
  StringId kindName = kNoString;
  StringId layerHiddenMessage = IDS_LAYER_HIDDEN;
  uint32_t flags = kDefaultToolFlags;
  // What it accepts from a drawing that is dropped on a palette.
  const DvRxClass* entityClass = nullptr;
  int maxEntities = 1;
};

// A counted reference to one of this module's tools that gives its object. Empty for anything else.
class ToolPtr {
 public:
  explicit ToolPtr(IUnknown* tool = nullptr);

  explicit operator bool() const { return object_; }
  CDravBaseTool* operator->() const { return object_; }
  CDravBaseTool& operator*() const { return *object_; }

 private:
  CComPtr<IUnknown> unknown_;
  CDravBaseTool* object_;
};

class CDravBaseTool : public DvRxObject, public CMessageSource {
 public:
  CDravBaseTool(const CDravBaseTool&) = delete;
  CDravBaseTool& operator=(const CDravBaseTool&) = delete;

  // Identity and place. The tool's own IUnknown is not counted.
  HRESULT SetToolUnknown(IUnknown* self);
  HRESULT GetToolUnknown(IUnknown** self) const;
  HRESULT SetSite(IUnknown* site);
  HRESULT GetSite(IUnknown** site) const;
  DvTcCatalogItem* GetSiteCatalogItem() const;
  bool IsSiteReadOnly() const;
  HRESULT GetToolState(ToolAvailability* state) const;
  StringId GetMessageId(MessageCode code) const override;
  // A blank tool of the same class.
  ToolPtr CreateNewTool() const;

  // Contents
  virtual HRESULT Load(IXMLDOMNode* toolNode);
  virtual HRESULT Save(IXMLDOMNode* /*toolNode*/) { return S_OK; }
  HRESULT ResetTool();
  virtual void Reset();
  // Without a database, the entity's own is meant.
  virtual bool CaptureFromEntity(const DvDbEntity* /*entity*/, DvDbDatabase* /*database*/) {
    return false;
  }
  virtual HRESULT DownloadSource() { return E_NOTIMPL; }
  virtual HRESULT ValidateSource() { return E_NOTIMPL; }

  // Running
  HRESULT Execute();
  HRESULT ExecuteCommand();
  virtual HRESULT GetCommandString(BSTR* /*macro*/) { return E_NOTIMPL; }
  // What IDravBaseTool's ApplyPropertiesTo reaches: the tool's settings onto an object that the
  // host made with the tool's command.
  virtual HRESULT ApplyPropertiesToObject(DvRxObject* /*object*/) { return E_NOTIMPL; }

  // The tool's properties as the drawing's current settings, and the old settings back.
  HRESULT SetFlyoutShapes(const VARIANT& ids);
  HRESULT BeginDrop(VARIANT_BOOL* cancel);
  HRESULT EndDrop(VARIANT_BOOL completed);
  HRESULT BeginMacro();
  HRESULT EndMacro();
  ApplyResult ApplyUnderLock();
  bool RestoreUnderLock();
  virtual ApplyResult ApplyPropertiesToCurrentDatabase();
  virtual bool RestorePropertiesInCurrentDatabase();

  // New tools of this kind from what is dropped or pasted onto a palette
  HRESULT DragEnter(IDataObject* data, uint32_t keyState, DropEffect* effect);
  HRESULT DragOver(uint32_t keyState, DropEffect* effect) const;
  HRESULT DragLeave();
  HRESULT Drop(IDataObject* data, uint32_t keyState, DropEffect* effect,
               const DropDestination& destination, VARIANT* newTools);
  HRESULT GetDropDescription(BSTR* description) const;
  HRESULT CanPaste(IDataObject* data, VARIANT_BOOL* possible) const;
  HRESULT Paste(const DropDestination& destination, IDataObject* data, VARIANT* newTools);

  // Dragging the tool into the drawing
  HRESULT DragIntoDrawing(const VARIANT* tools, const VARIANT* stockTools, IDataObject* data,
                          uint32_t keyState);
  HRESULT EndDrag();
  HRESULT QueryContinueDrag(uint32_t keyState, int32_t* proceed) const;
  // A place of the host's drag interface that has nothing to do, and succeeds.
  HRESULT DragSourceMethod6() const { return S_OK; }
  HRESULT QueryContinueDragIntoDrawing(uint32_t keyState, int32_t* proceed) const;

  // Editing in the property palette
  HRESULT GetPropertyObjects(VARIANT* objects, VARIANT* managers) const;
  HRESULT SetPropertiesWindow(HWND window, IUnknown* host);
  HRESULT BeginEdit();
  HRESULT EndEdit(VARIANT_BOOL cancelled);
  HRESULT BeginEditMany(const VARIANT& tools);
  HRESULT EndEditMany(const VARIANT& tools, VARIANT_BOOL cancelled);

  // The tool on its palette
  virtual HRESULT CustomizeContextMenu(MenuStage stage, HMENU menu, uint32_t commandBase);
  virtual HRESULT InvokeContextMenuCommand(uint32_t /*command*/) { return E_NOTIMPL; }
  HRESULT CompareTools(IUnknown* other, int32_t mode, int32_t* order) const;
  HRESULT Refresh();
  // eNotApplicable for a tool whose picture the user has chosen.
  ErrorStatus UpdateImages(uint32_t mode = kRenderForImages);

 protected:
  explicit CDravBaseTool(const ToolTraits& traits) : traits_(traits) {}

  IUnknown* Unknown() const { return unknown_; }
  IDravToolSite* Site() const { return site_; }
  bool HasFlag(ToolFlag flag) const { return traits_.flags & flag; }
  bool IsExecuting() const { return activity_ == Activity::kExecuting; }

  // A tool that works through its command string has nothing to do here.
  virtual bool DoExecute() { return false; }
  virtual bool OnBeforeExecute() { return true; }
  virtual void OnAfterExecute() {}
  virtual void OnEndDrop(bool completed);
  virtual ApplyResult ApplyPropertiesToDatabase(DvDbDatabase& /*database*/) { return true; }
  virtual bool RestorePropertiesInDatabase(DvDbDatabase& /*database*/) { return true; }
  virtual bool OnBeginEdit(EditMode /*mode*/) { return true; }
  virtual bool OnEndEdit(EditMode /*mode*/, bool /*cancelled*/) { return true; }
  // After an edit, a drop or a drag: the time to let go of what was kept for it.
  virtual void OnOperationEnd() {}
  virtual ErrorStatus RefreshImages(uint32_t /*mode*/) { return eNotImplemented; }
  virtual ErrorStatus RefreshOverlayImage() { return eNotImplemented; }
  virtual int32_t GetSortKey(int32_t /*mode*/) const { return 0; }
  virtual ErrorStatus CreateImages(std::vector<DvTcImage>& /*images*/, uint32_t /*mode*/) {
    return eNotImplemented;
  }
  virtual ErrorStatus RenderDropData(IDataObject* /*data*/, uint32_t /*mode*/) {
    return eNotApplicable;
  }

  // Drops. GetDropEffect is asked only about valid data, and each of the others only about data of
  // its own kind for which GetDropEffect gave an effect.
  virtual bool AcceptsEntities(const DvDbObjectIdArray& ids) const;
  virtual DropEffect GetDropEffect(const PaletteDropData&, uint32_t /*keyState*/) const {
    return DROPEFFECT_NONE;
  }
  virtual ErrorStatus CreateToolsFromEntities(const DvDbObjectIdArray&, const PaletteDropData&,
                                              NewTools&) {
    return eNotApplicable;
  }
  virtual ErrorStatus CreateToolsFromContentData(const PaletteDropData& drop, NewTools& tools) {
    return CreateToolsFromDrawingData(drop, tools);
  }
  virtual ErrorStatus CreateToolsFromFiles(const PaletteDropData&, NewTools&) {
    return eNotApplicable;
  }
  virtual ErrorStatus CreateToolsFromWebItems(const PaletteDropData&, NewTools&) {
    return eNotApplicable;
  }
  virtual ErrorStatus CreateToolsFromToolbarItems(const PaletteDropData&, NewTools&) {
    return eNotApplicable;
  }
  // Makes one tool from the record, which is first handed to the new tool's InitFromDropInfo.
  ErrorStatus CreatePaletteTool(ToolDropInfo& info, NewTools& tools) const;
  virtual void InitFromDropInfo(const ToolDropInfo& /*info*/) {}

  // When the tool runs as the shape of a flyout, the flyout's properties are those to apply.
  void AttachShapeTool(DvTcTool* flyout);
  DvTcTool* FindShapeCatalogItem() const;

 private:
  enum class Activity { kIdle, kExecuting, kDragging };

  // E_FAIL, with a beep for a disabled tool, when the tool may not put anything into the drawing.
  HRESULT CheckUsable() const;
  HRESULT FinishEdit(const VARIANT* tools, bool cancelled);

  PaletteDropData ClassifyAndValidate(IDataObject* data) const;
  DropEffect EffectOf(const PaletteDropData& drop, uint32_t keyState) const;
  ErrorStatus CreateToolsFromDropData(PaletteDropData& drop, IDataObject* data,
                                      const DropDestination& destination, VARIANT* newTools);
  ErrorStatus CreateToolsFromDrawingData(const PaletteDropData& drop, NewTools& tools);
  ErrorStatus PrepareDragData(const VARIANT& toolId, IDataObject* data);

  ToolTraits traits_;
  IUnknown* unknown_ = nullptr;
  Activity activity_ = Activity::kIdle;
  CComPtr<IDravToolSite> site_;
  PaletteDropData dropData_;
  bool dropPending_ = false;
  // The tool that rendered the content of a drag, and so the one that hears of its drop.
  ToolPtr dropDelegate_;
  CStringArray flyoutShapeIds_;
  ToolPtr shapeTool_;
  bool shapeApplied_ = false;
};
