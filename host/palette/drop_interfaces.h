// Dragging and pasting onto a palette, and dragging a tool into the drawing.
// A method that is only numbered keeps a place in its interface.
#pragma once

#include "platform/com/data_object.h"

// Where the tools that a drop makes come from, and where they go.
struct DropDestination {
  GUID stockTool;
  GUID parentItem;
};

struct IDravToolDropTarget : IUnknown {
  static constexpr IID kIid = "{76B9A439-B3BF-4346-8001-74EBFAD3113A}"_guid;

  virtual HRESULT DragEnter(IDataObject* data, uint32_t keyState, DropEffect* effect) = 0;
  virtual HRESULT DragOver(uint32_t keyState, DropEffect* effect) = 0;
  virtual HRESULT DragLeave() = 0;
  // `newTools` becomes an array of their ids as text.
  virtual HRESULT Drop(IDataObject* data, uint32_t keyState, DropEffect* effect,
                       const DropDestination& destination, VARIANT* newTools) = 0;
  virtual HRESULT GetDropDescription(BSTR* description) = 0;
};

struct IDravToolCopyPaste : IUnknown {
  static constexpr IID kIid = "{5E32FE25-7769-4C8E-9447-DB921D1D249E}"_guid;

  virtual HRESULT CopyPasteMethod1() { return E_NOTIMPL; }
  virtual HRESULT Paste(const DropDestination& destination, IDataObject* data,
                        VARIANT* newTools) = 0;
  virtual HRESULT CanPaste(IDataObject* data, VARIANT_BOOL* possible) = 0;
};

struct IDravToolDragSource : IUnknown {
  static constexpr IID kIid = "{C8C6D2B1-A430-4949-8F5A-FF3C3533CF00}"_guid;

  // Fills `data` with the content of the dragged tool. Both arrays hold ids as text.
  virtual HRESULT DragIntoDrawing(const VARIANT* tools, const VARIANT* stockTools,
                                  IDataObject* data, uint32_t keyState) = 0;
  virtual HRESULT DragSourceMethod2() { return E_NOTIMPL; }
  virtual HRESULT EndDrag() = 0;
  // -1 while the drag is to go on, else 0.
  virtual HRESULT QueryContinueDrag(uint32_t keyState, int32_t* proceed) = 0;
  virtual HRESULT QueryContinueDrag2(uint32_t keyState, int32_t* proceed) = 0;
  virtual HRESULT DragSourceMethod6() { return S_OK; }
  virtual HRESULT QueryContinueDragIntoDrawing(uint32_t keyState, int32_t* proceed) = 0;
};
