// The paste facility: it places content in the native format where the user picks.
#pragma once

#include "host/editor/commands.h"
#include "host/palette/native_format.h"

// A data object that knows the tool whose content it carries.
struct IDravDataSource : IUnknown {
  static constexpr IID kIid = "{5366897F-5063-4E1B-9910-3256B4F9553E}"_guid;

  virtual HRESULT SetTool(IUnknown* tool) = 0;
  virtual HRESULT GetTool(IUnknown** tool) = 0;
};

class CDvTcUiDataSource {
 public:
  CDvTcUiDataSource();

  IDataObject* GetDataObject() const { return data_; }

 private:
  CComPtr<IDataObject> data_;
};

// Pastes into the current drawing between the two calls of the tool's drop hook, of which the
// second comes exactly once however the paste ends. The running command is told how it went.
void dvedPasteItem(IDataObject* data);
