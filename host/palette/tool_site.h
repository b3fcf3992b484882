// The palette site: what a tool's object knows of its place in the catalog.
#pragma once

#include "host/catalog/catalog_item.h"
#include "platform/com/variant.h"

struct IDravToolSite : IUnknown {
  static constexpr IID kIid = "{C7D10438-330C-461D-9DC0-C2D31F746D37}"_guid;

  virtual HRESULT GetToolId(GUID* id) = 0;
  virtual HRESULT GetToolName(BSTR* name) = 0;
  virtual HRESULT IsReadOnly(VARIANT_BOOL* readOnly) = 0;
  virtual HRESULT GetToolKind(DvTcTool::Kind* kind) = 0;
  virtual HRESULT SetToolKind(DvTcTool::Kind kind) = 0;
  virtual HRESULT GetFlyoutEnabled(VARIANT_BOOL* enabled) = 0;
  virtual HRESULT SetFlyoutEnabled(VARIANT_BOOL enabled) = 0;
  virtual HRESULT GetShapeCatalogId(GUID* id) = 0;
  virtual HRESULT GetCurrentShapeId(GUID* id) = 0;
  virtual HRESULT SetCurrentShapeId(const GUID& id) = 0;
  // An array of ids as text.
  virtual HRESULT GetShapeFilter(VARIANT* ids) = 0;
  virtual HRESULT SetShapeFilter(VARIANT ids) = 0;
  // E_FAIL when the tool has no picture of that size.
  virtual HRESULT GetImageFile(HvSize size, BSTR* file) = 0;
  // Replaces the picture of that size by an image, a resource of the library `file`, or a file.
  // With none of those, all the tool's pictures go.
  virtual HRESULT SetImage(HvSize size, IDravToolImage* image, std::wstring_view resource,
                           std::wstring_view file) = 0;
  virtual HRESULT GetCurrentShapeTool(IUnknown** tool) = 0;
  // Two empty texts take the badge away.
  virtual HRESULT SetOverlayImage(std::wstring_view resource, std::wstring_view module) = 0;
  virtual HRESULT GetCatalogItem(DvTcCatalogItem** item) = 0;
};

struct IDravToolFlags : IUnknown {
  static constexpr IID kIid = "{A0E6B0E3-09FB-4E3C-B134-5EDD05CBAB37}"_guid;
  static constexpr uint32_t kCustomImage = 0x2;

  virtual HRESULT GetFlags(uint32_t* flags) = 0;
};

// The tool must outlive the site.
CComPtr<IDravToolSite> CreateToolSite(DvTcTool& tool);
