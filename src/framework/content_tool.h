// The base of the tools that put content into the drawing by pasting it. Such a tool writes what it
// would insert into a drawing of its own and describes how it is to go in; the host does the
// placing. The same content makes the tool's pictures.
#pragma once

#include "platform/files/file.h"
#include "src/framework/style_tools.h"

class CDravContentTool : public CDravExtPropTool {
 public:
  void Reset() override;

 protected:
  enum RenderFlag : uint32_t { kWriteDrawing = 0x1, kBuildDescriptor = 0x2 };

  using CDravExtPropTool::CDravExtPropTool;

  // Writes the content into `database` and fills `descriptor`; either may be null. The drawing's
  // path is added afterwards.
  virtual ErrorStatus BuildDropDescriptor(DvDbDatabase* database,
                                          CONTENT_DROP_DESCRIPTOR* descriptor, uint32_t mode) = 0;
  virtual uint32_t GetRenderFlags(uint32_t /*mode*/) const {
    return kWriteDrawing | kBuildDescriptor;
  }
  // A picture of 32 and one of 64 pixels of what is in model space.
  static ErrorStatus CreateImagesFromDatabase(const DvDbDatabase& database,
                                              std::vector<DvTcImage>& images);

  bool DoExecute() override;
  void OnEndDrop(bool completed) override;
  ErrorStatus RenderDropData(IDataObject* data, uint32_t mode) override;
  ErrorStatus RefreshImages(uint32_t mode) override { return RedrawImages(mode); }
  ErrorStatus CreateImages(std::vector<DvTcImage>& images, uint32_t mode) override;

 private:
  ErrorStatus WriteTemporaryDrawing(CONTENT_DROP_DESCRIPTOR& descriptor, uint32_t mode);

  // Until the host has placed it.
  TemporaryFile temporaryDrawing_;
};

// The block of global memory that the host reads. Nothing when a path does not fit.
std::optional<Bytes> EncodeDescriptor(const CONTENT_DROP_DESCRIPTOR& descriptor);
