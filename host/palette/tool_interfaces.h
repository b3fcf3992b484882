// What the host asks of the COM object behind a palette tool.
// A method that is only numbered keeps a place in its interface; no tool has anything for it.
#pragma once

#include "platform/com/variant.h"
#include "platform/user/menu.h"
#include "platform/user/window.h"

enum ToolAvailability : int32_t { kToolAvailable = 0, kToolDisabled = 2, kToolNeedsDrawing = 4 };

// The tool adds its own items to the menu first, and may take the host's out afterwards.
enum MenuStage : int32_t { kMenuStageAddItems = 0, kMenuStageRemoveItems = 1 };
inline constexpr uint32_t kUpdateImageMenuItem = 37313;

struct IDravTool : IUnknown {
  static constexpr IID kIid = "{4909ACC0-3574-4867-A120-543FB288E5F9}"_guid;

  virtual HRESULT GetToolState(ToolAvailability* state) = 0;
  virtual HRESULT GetToolUnknown(IUnknown** tool) = 0;
  virtual HRESULT SetSite(IUnknown* site) = 0;
  virtual HRESULT Load(IUnknown* toolNode) = 0;
  virtual HRESULT Save(IUnknown* toolNode) = 0;
  virtual HRESULT Execute() = 0;
  virtual HRESULT GetPropertyObjects(VARIANT* objects, VARIANT* managers) = 0;
  virtual HRESULT BeginEdit() = 0;
  virtual HRESULT ToolMethod9() { return E_NOTIMPL; }
  virtual HRESULT EndEdit(VARIANT_BOOL cancelled) = 0;
  virtual HRESULT ResetTool() = 0;
  virtual HRESULT ToolMethod12() { return E_NOTIMPL; }
  virtual HRESULT CustomizeContextMenu(MenuStage stage, HMENU menu, uint32_t commandBase) = 0;
  virtual HRESULT ToolMethod14() { return E_NOTIMPL; }
  virtual HRESULT InvokeContextMenuCommand(uint32_t command) = 0;
  virtual HRESULT ToolMethod16() { return E_NOTIMPL; }
  virtual HRESULT DownloadSource() = 0;
  virtual HRESULT ToolMethod18() { return E_NOTIMPL; }
  virtual HRESULT SetPropertiesWindow(HWND window, IUnknown* host) = 0;
  virtual HRESULT ValidateSource() = 0;
  virtual HRESULT GetSite(IUnknown** site) = 0;
  virtual HRESULT BeginEditMany(VARIANT tools) = 0;
  virtual HRESULT EndEditMany(VARIANT tools, VARIANT_BOOL cancelled) = 0;
  virtual HRESULT ToolMethod24() { return E_NOTIMPL; }
};

struct IDravTool2 : IUnknown {
  static constexpr IID kIid = "{CB0E3669-222E-46AB-9DD0-9876E6D052AD}"_guid;

  virtual HRESULT Refresh() = 0;
};

struct IDravStockTool : IUnknown {
  static constexpr IID kIid = "{B9A18560-C006-4F2D-8E22-FF55389DABEB}"_guid;

  // A blank tool of the same class.
  virtual HRESULT CreateTool(IUnknown** tool) = 0;
};

// Around the placing of what a tool has handed to the paste facility.
struct IDvDropHook : IUnknown {
  static constexpr IID kIid = "{F063A11E-DC7F-476E-A814-94C7564CC277}"_guid;

  virtual HRESULT BeginDrop(VARIANT_BOOL* cancel) = 0;
  virtual HRESULT EndDrop(VARIANT_BOOL completed) = 0;
};

struct IDravCommandWrapper : IUnknown {
  static constexpr IID kIid = "{806A2A0A-6909-4E50-91DA-BD174268EBA9}"_guid;

  virtual HRESULT ExecuteCommand() = 0;
  virtual HRESULT GetCommandString(BSTR* macro) = 0;
};

// Around a tool's run.
struct IDravMenuMacroReactor : IUnknown {
  static constexpr IID kIid = "{A543BA08-265B-4A8E-8FB5-55CDEB2F448D}"_guid;

  virtual HRESULT BeginMacro() = 0;
  virtual HRESULT EndMacro() = 0;
  virtual HRESULT EndMacro2() = 0;
};

struct IDravToolFlyoutShape : IUnknown {
  static constexpr IID kIid = "{2F1A2EE9-32C3-489A-A29E-08851FC927DA}"_guid;

  // Tells a tool that runs as the shape of a flyout whose properties it is to apply: an array of
  // ids as text, the flyout's own first.
  virtual HRESULT SetFlyoutShapes(VARIANT ids) = 0;
};

struct IDravToolSort : IUnknown {
  static constexpr IID kIid = "{AF6D759E-0EDD-46DF-9E0B-8DC01A206CF7}"_guid;

  virtual HRESULT CompareTools(IUnknown* other, int32_t mode, int32_t* order) = 0;
};
