// The tool that places a picture file. A click hands the host only the file's name; a drag, and the
// making of the tool's own pictures, need a drawing with the image in it.
#pragma once

#include "src/framework/content_tool.h"
#include "src/typelib/raster_tool_interface.h"

class CDravRasterTool : public CDravContentTool,
                        public IDravGenPropToolImpl<CDravRasterTool, IDravRasterTool> {
 public:
  static constexpr CLSID kClsid = "{5D4ACD67-7FD8-4089-9EB7-EF145EBFF3C9}"_guid;

  CDravRasterTool();

  HRESULT ValidateSource() override;
  HRESULT StoreValue(DISPID id, const VARIANT& value) override;

  // clang-format off
  HRESULT get_ImageName(BSTR* v) override { return GetRequiredText(DISPID_RASTER_NAME, v); }
  HRESULT put_ImageName(BSTR v) override { return SetPropertyString(DISPID_RASTER_NAME, v); }
  HRESULT get_SourceFile(BSTR* v) override { return GetRequiredText(DISPID_RASTER_SOURCE_FILE, v); }
  HRESULT put_SourceFile(BSTR v) override;
  HRESULT get_Scale(double* v) override { return GetPropertyDouble(DISPID_RASTER_SCALE, v); }
  HRESULT put_Scale(double v) override;
  HRESULT get_Rotation(double* v) override { return GetPropertyDouble(DISPID_RASTER_ROTATION, v); }
  HRESULT put_Rotation(double v) override { return SetPropertyDouble(DISPID_RASTER_ROTATION, v); }
  // clang-format on

 protected:
  void* FindInterface(const IID& iid) {
    return FindToolInterface<IDravToolFlyoutShape, IDvDropHook>(iid);
  }

  uint32_t GetRenderFlags(uint32_t mode) const override;
  ErrorStatus BuildDropDescriptor(DvDbDatabase* database, CONTENT_DROP_DESCRIPTOR* descriptor,
                                  uint32_t mode) override;

  std::unique_ptr<CPropertyDialog> CreatePropertyDialog(DISPID id) override;

  DropEffect GetDropEffect(const PaletteDropData& drop, uint32_t keyState) const override;
  ErrorStatus CreateToolsFromFiles(const PaletteDropData& drop, NewTools& tools) override;
  ErrorStatus CreateToolsFromEntities(const DvDbObjectIdArray& ids, const PaletteDropData& drop,
                                      NewTools& tools) override;
  void InitFromDropInfo(const ToolDropInfo& info) override;

 private:
  static CString ImageNameOf(const CString& path);

  const CString& SourceFile() const { return Prop(DISPID_RASTER_SOURCE_FILE).Text(); }
  // E_FAIL for a text that is empty.
  HRESULT GetRequiredText(DISPID id, BSTR* text) const;
  ErrorStatus CreateFromRasterEntity(DvDbObjectId id, NewTools& tools);
};
