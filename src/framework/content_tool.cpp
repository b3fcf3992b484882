/*
 * Turns a tool's content into something the host can paste, and into the tool's pictures. For a
 * run, DoExecute has RenderDropData fill a data object before the host pastes from it.
 * RenderDropData lets the derived tool build the content, either through a temporary drawing saved
 * to disk or as a descriptor alone, and stores the encoded descriptor in the data object. The
 * temporary drawing must outlive the paste, so the tool holds it until the drop ends, the tool is
 * reset or another drawing replaces it. Pictures take a separate path through a side database that
 * is never saved.
 */
#include "src/framework/content_tool.h"

#include "host/editor/system_variables.h"
#include "host/imaging/raster_image.h"
#include "host/palette/paste.h"
#include "host/util/utilities.h"
#include "platform/user/user.h"
#include "src/framework/paste_drawing.h"
#include "src/manager/drawing_utils.h"
#include "src/ui/capture_snapshot.h"

using Descriptor = CONTENT_DROP_DESCRIPTOR;

namespace {

constexpr int kImageSizeStep = 32;
constexpr int kImagesPerTool = 2;

// Only a file that is there can be held: a temporary folder that is closed to us is not.
bool IsHeldByAnotherProgram(const CString& path) {
  // Asks for write access with no sharing, so another program's open handle makes this fail.
  if (CreateFileW(path, GENERIC_WRITE, FILE_SHARE_NONE)) return false;
  const SystemError error = GetLastError();
  const bool held =
      (error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED) && PathFileExistsW(path);
  // PathFileExistsW may change the last error, so the one from the failed open is put back for the
  // caller.
  SetLastError(error);
  return held;
}

// A lone image is shown as it is, without the margin of a rendered view.
DbPtr<DvDbRasterImageDef> OpenLoneImage(std::span<const DvDbEntity* const> entities) {
  // The class must match exactly: an entity of a derived class is rendered like any other. An
  // empty result, also when the definition cannot be opened, sends the caller to the general
  // rendering.
  if (entities.size() != 1 || entities.front()->isA() != DvDbRasterImage::desc()) return {};
  return OpenForRead<DvDbRasterImageDef>(
      static_cast<const DvDbRasterImage*>(entities.front())->imageDefId());
}

}  // namespace

// The common header is written first, and then fields are placed at fixed offsets that depend on
// the kind. The offsets and field sizes are what the reader of the block relies on, so they must
// not shift.
std::optional<Bytes> EncodeDescriptor(const Descriptor& descriptor) {
  constexpr char16_t kTerminator = 0;
  constexpr uint16_t kSpare = 0;
  std::optional<Bytes> block = EncodeDescriptorHeader(descriptor);
  if (!block) return std::nullopt;
  ByteWriter writer(*block);
  // A 32-bit flag: 0 for a table, 1 for any other kind.
  writer.Seek(Descriptor::kHasSourceAt).Write<int32_t>(descriptor.kind != Descriptor::kTable);
  if (descriptor.kind == Descriptor::kHatch) {
    // File and name share one text, so a pattern ANSI31 from acad.pat is written as
    // "acad.pat;ANSI31".
    writer.Seek(Descriptor::kOptionsAt)
        .WriteTerminatedText(descriptor.patternFile + L";" + descriptor.name);
    writer.Write(kTerminator).Write(kSpare);
  } else if (descriptor.HasPlacement()) {
    writer.Seek(Descriptor::kHeaderSize).Write(descriptor.scale).Write(descriptor.rotation);
    writer.Seek(Descriptor::kNameAt).WriteTerminatedText(descriptor.name).Write(kTerminator);
    // Only an xref carries its type, and it sits between the terminator and the spare field, so
    // the spare field comes later for an xref than for other kinds.
    if (descriptor.kind == Descriptor::kXref) writer.Write(descriptor.xrefType);
    writer.Write(kSpare);
  }
  return block;
}

void CDravContentTool::Reset() {
  CDravExtPropTool::Reset();
  temporaryDrawing_ = {};
}

bool CDravContentTool::DoExecute() {
  const CDvTcUiDataSource source;
  if (RenderDropData(source.GetDataObject(), kRenderForRun) != eOk) return false;
  if (const auto toolData = ComCast<IDravDataSource>(source.GetDataObject())) {
    // A data source that accepts a tool must get one, so the run stops before pasting if this
    // object does not offer IDravTool.
    if (!ComCast<IDravTool>(Unknown())) return false;
    toolData->SetTool(Unknown());
  }
  // Declared outside the condition so that the override of OSMODE lasts through the paste below
  // and ends when the function returns.
  std::optional<DvEdScopedVariable> noSnapping;
  if (HasFlag(kPastesWithoutSnapping)) noSnapping.emplace(L"OSMODE", ShortValue(0));
  dvedPasteItem(source.GetDataObject());
  return true;
}

void CDravContentTool::OnEndDrop(bool completed) {
  CDravExtPropTool::OnEndDrop(completed);
  temporaryDrawing_ = {};
}

ErrorStatus CDravContentTool::RenderDropData(IDataObject* data, uint32_t mode) {
  if (!data) return eInvalidInput;
  Descriptor descriptor;
  const ErrorStatus status = GetRenderFlags(mode) & kWriteDrawing
                                 ? WriteTemporaryDrawing(descriptor, mode)
                                 : BuildDropDescriptor(nullptr, &descriptor, mode);
  if (status != eOk) return status;
  // There is nothing to encode for this kind, so the data object is left without a native block.
  if (descriptor.kind == Descriptor::kEntities) return eNoDescriptor;
  // The tools refuse a source that does not fit before they get here, with their own message.
  const std::optional<Bytes> block = EncodeDescriptor(descriptor);
  if (!block) return eFileNotFound;
  return SUCCEEDED(data->SetData(DvTcNativeFormat(), *block)) ? eOk : eInvalidInput;
}

ErrorStatus CDravContentTool::WriteTemporaryDrawing(Descriptor& descriptor, uint32_t mode) {
  const bool running = mode & kRenderForRun;
  const CString path =
      running ? PathAppendW(GetTempPathW(), kPasteDrawingName) : DvUt::GetTempFile(L"A$", L".DWG");
  if (!Descriptor::FitsPath(path)) {
    PrintMessage({kMessageTemporaryPathTooLong, {PathRemoveFileSpecW(path)}},
                 mode & kRenderForDrag);
    return eFileNotFound;
  }
  if (running && IsHeldByAnotherProgram(path)) {
    MessageBeep(MB_ICONWARNING);
    PrintMessage(FileNotWrittenMessage(path), mode & kRenderForDrag);
    return eFileInUse;
  }
  const std::unique_ptr<DvDbDatabase> content = DvTcCreateSideDatabase();
  // The content is built before the previous temporary drawing is let go, so a failure here leaves
  // that one in place.
  ErrorStatus status = BuildDropDescriptor(content.get(), &descriptor, mode);
  if (status != eOk) return status;
  // The old holder must go before the save. In a run both drawings have the same path, so letting
  // it go afterwards would concern the file just written.
  temporaryDrawing_ = {};
  status = content->saveAs(path, Durability::kTemporary);
  // The path enters the descriptor and the holder together, and only after a successful save.
  if (status == eOk) temporaryDrawing_ = TemporaryFile(descriptor.drawingPath = path);
  if (status == eFileAccessError) {
    PrintMessage(FileNotWrittenMessage(path), mode & kRenderForDrag);
  }
  return status;
}

ErrorStatus CDravContentTool::CreateImages(std::vector<DvTcImage>& images, uint32_t mode) {
  const std::unique_ptr<DvDbDatabase> content = DvTcCreateSideDatabase();
  if (const ErrorStatus status = BuildDropDescriptor(content.get(), nullptr, mode); status != eOk)
    return status;
  // CreateImagesFromDatabase takes any last error that it finds as the reason for a missing
  // picture, so an older one must be cleared first.
  SetLastError(ERROR_SUCCESS);
  const ErrorStatus status = CreateImagesFromDatabase(*content, images);
  if (status == eFileAccessError) {
    PrintMessage({kMessageNoPicture, {SystemErrorText(GetLastError())}}, mode & kRenderForDrag);
  }
  return status;
}

ErrorStatus CDravContentTool::CreateImagesFromDatabase(const DvDbDatabase& database,
                                                       std::vector<DvTcImage>& images) {
  // Keeps the entities open while `entities` holds plain pointers to them. Those that fail to open
  // are skipped.
  std::vector<DbPtr<DvDbEntity>> held;
  std::vector<const DvDbEntity*> entities;
  for (const DvDbObjectId id : DvTcCollectModelSpaceIds(database)) {
    if (const auto& entity = held.emplace_back(OpenForRead<DvDbEntity>(id)))
      entities.push_back(entity.get());
  }
  const auto loneImage = OpenLoneImage(entities);
  CCaptureSnapshot snapshot;
  // The size grows only after a success: normally 32 and then 64, but if the first attempt fails
  // the second tries 32 again. One picture is enough for eOk, and so is an empty model space.
  for (int attempt = 0, size = kImageSizeStep; attempt < kImagesPerTool; ++attempt) {
    DvTcImage image;
    const bool made = loneImage
                          ? snapshot.CapturePreview(image, size, size, loneImage.get())
                          : snapshot.CapturePreview(image, size, size, entities,
                                                    /*transparent=*/true, /*whiteBackground=*/true);
    if (!made) continue;
    images.push_back(std::move(image));
    size += kImageSizeStep;
  }
  // A picture that could not be encoded says why in the system's last error.
  return images.empty() && !entities.empty() && GetLastError() != ERROR_SUCCESS ? eFileAccessError
                                                                                : eOk;
}
