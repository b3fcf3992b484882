// The one object that all tools share: the group of tools being edited, the messages that wait
// for the end of an operation, the host's reserved names and the command catalog.
#pragma once

#include <optional>
#include <set>
#include <span>
#include <vector>

#include "host/db/reserved_strings.h"
#include "platform/com/dispatch.h"
#include "platform/user/window.h"
#include "src/manager/command_catalog.h"
#include "src/manager/messages.h"

// What the manager asks of a tool that is being edited.
class CEditedTool {
 public:
  virtual bool Holds(DISPID property) const = 0;
  // Nothing for a property that the tool lacks or leaves unspecified.
  virtual std::optional<CComVariant> GetSpecifiedValue(DISPID id) const = 0;
  // Stores a text as it is, whatever the property's own setter would make of it.
  virtual void StoreText(DISPID id, const CString& text) = 0;

 protected:
  ~CEditedTool() = default;
};

enum class EditMode { kNone = 0, kOneTool = 1, kSeveralTools = 2 };

struct DVTCTOOLS_RESERVEDSTRING {
  CString global;  // as it is stored in values
  CString local;   // as it is shown
  ReservedString value;
};

struct CommonValue {
  CComVariant value;  // the last one read, when the tools differ
  bool varies = false;
};

class CDvTcToolsManager {
 public:
  using ToolList = std::vector<CComPtr<IUnknown>>;

  CDvTcToolsManager();

  // Editing. Tools are edited one group at a time.
  void SetPropertiesWindow(HWND window, CComPtr<IUnknown> host);
  HWND PropertiesWindow() const { return propertiesWindow_; }
  IUnknown* PropertiesWindowHost() const { return propertiesWindowHost_; }
  void AddEditedTool(IUnknown* tool);
  // Keeps the present group when that is one of several tools and of the same size.
  void SetEditedTools(const VARIANT& tools);
  void ClearEditedTools();
  EditMode GetEditMode() const { return editMode_; }
  const ToolList& EditedTools() const { return editedTools_; }

  // After a modal dialog of the host: the hook stays off until the edit ends.
  void SuspendFloatingWindowsHook();
  void ResumeFloatingWindowsHook();

  bool AllApplyToolsHaveProperty(DISPID id) const;
  // The specified values of the edited tools, in their order.
  std::vector<CComVariant> CollectApplyToolsValues(DISPID id) const;
  static CommonValue GetCommonValue(const VARIANT& tools, DISPID id);
  static CommonValue GetCommonValueOfArray(const ToolList& tools, DISPID id);

  // Each edited tool asks in turn. The last one's request opens the host's chooser, and all of
  // them get the name that is chosen. False when nothing is being edited.
  bool ChoosePlotStyleForApplyTools(DISPID id);

  // Messages. Each is kept once, so that every failure of an operation is named, and only once.
  bool AddErrorMessage(ERROR_MESSAGE message);
  void RemoveErrorMessage(MessageCode code);
  void ClearErrorMessages() { messages_.clear(); }
  void ReportErrorMessages(const CMessageSource& tool);

  // True the first time that it is asked for that tool: a tool's XML is read at every use, and
  // what it holds that cannot be read is said once a session.
  bool FirstNoticeOfUnreadableValues(const GUID& tool);

  // Reserved names. Any other name is answered as it is.
  CString GlobalSpelling(std::wstring_view name);
  CString LocalSpelling(std::wstring_view name);

  CString GetDownloadFolder();
  CCommandCatalog& CommandCatalog() { return commandCatalog_; }

  // Drops every cache when the host is about to quit. A table that belongs to a higher floor
  // registers the function that frees it, and refills itself when it is asked again.
  void AddCleanup(void (*freeTable)());
  void Cleanup();

 private:
  std::vector<CEditedTool*> EditedToolObjects() const;
  const std::vector<DVTCTOOLS_RESERVEDSTRING>& ReservedStrings();
  void InitReservedStrings();

  CComPtr<IUnknown> propertiesWindowHost_;
  HWND propertiesWindow_ = nullptr;
  CString downloadFolder_;
  std::vector<ERROR_MESSAGE> messages_;
  CCommandCatalog commandCatalog_;
  int floatingHookCount_ = 0;
  EditMode editMode_ = EditMode::kNone;
  ToolList editedTools_;
  size_t plotStyleRequests_ = 0;
  std::vector<DVTCTOOLS_RESERVEDSTRING> reservedStrings_;
  std::vector<void (*)()> cleanups_;
  std::set<GUID> toolsWithUnreadableValues_;
};

CDvTcToolsManager& ToolsManager();
