// Raster tools from dropped picture files and from images dragged out of a drawing.
#include <algorithm>

#include "host/db/dictionary.h"
#include "host/imaging/raster_image.h"
#include "platform/user/user.h"
#include "src/manager/tool_paths.h"
#include "src/resources/resource_library.h"
#include "src/tools/raster/raster_tool.h"

namespace {

// Both the drop check and the creation of tools go by this list, through IsImageFile, so they
// agree on what is a picture.
constexpr std::wstring_view kRasterExtensions[] = {
    L".PCX", L".TIF", L".TIFF", L".JPEG", L".GIF", L".BMP", L".DIB", L".TGA",
    L".CAL", L".PNG", L".RLE",  L".RST",  L".FLC", L".FLI", L".JPG", L".PCT",
    L".GP4", L".MIL", L".BIL",  L".IGS",  L".IG4", L".RLC"};

// Judges by the extension alone; the file is not opened.
bool IsImageFile(const CString& path) {
  return std::ranges::any_of(kRasterExtensions, [&](std::wstring_view extension) {
    return DvTcHasExtension(path, extension);
  });
}

}  // namespace

DropEffect CDravRasterTool::GetDropEffect(const PaletteDropData& drop, uint32_t) const {
  // One picture among the files is enough to accept the drop. CreateToolsFromFiles then skips the
  // files that are not pictures.
  return CopyIf(drop.HoldsEntities() || std::ranges::any_of(drop.files, IsImageFile));
}

ErrorStatus CDravRasterTool::CreateToolsFromFiles(const PaletteDropData& drop, NewTools& tools) {
  for (const CString& path : drop.files) {
    if (!IsImageFile(path)) continue;
    // A file says nothing about scale or rotation, so both keep the defaults of ToolDropInfo,
    // which InitFromDropInfo writes into the tool.
    ToolDropInfo info{
        .flags = ToolDropInfo::kCreateImages, .sourceFile = path, .imageName = ImageNameOf(path)};
    info.name = info.imageName;
    // A failure does not end the loop: the remaining files still get their turn, and the result is
    // asked of the collection at the end.
    CreatePaletteTool(info, tools);
  }
  return tools.Status();
}

ErrorStatus CDravRasterTool::CreateToolsFromEntities(const DvDbObjectIdArray& ids,
                                                     const PaletteDropData& drop, NewTools& tools) {
  // A drawing that was never saved has no path, and the drop is refused before any entity is
  // opened.
  if (drop.header.sourcePath.IsEmpty()) {
    AfxMessageBox(DvTcLoadString(IDS_SAVE_DRAWING_FIRST));
    return eFileNotFound;
  }
  // The answer when there are no entities at all.
  ErrorStatus status = eInvalidInput;
  for (const DvDbObjectId id : ids) status = CreateFromRasterEntity(id, tools);
  if (status == eFileNotFound) AfxMessageBox(DvTcLoadString(IDS_IMAGE_WITHOUT_FILE));
  return status;
}

// Goes from the image to its definition for the file, and to the drawing's image dictionary for
// the name. Whatever is missing on the way ends it with an error and without a tool.
ErrorStatus CDravRasterTool::CreateFromRasterEntity(DvDbObjectId id, NewTools& tools) {
  const auto image = OpenForRead<DvDbRasterImage>(id);
  // The class has to match exactly, so an object of a derived class is refused.
  if (!image || image->isA() != DvDbRasterImage::desc()) return eWrongObjectType;
  const auto definition = OpenForRead<DvDbRasterImageDef>(image->imageDefId());
  if (!definition) return definition.status();
  CString path = definition->activeFileName();
  // The file actually in use comes first, and the name stored as the source only stands in for an
  // empty one. If both are empty, eFileNotFound lets the caller tell the user.
  if (path.IsEmpty()) path = definition->sourceFileName();
  if (path.IsEmpty()) return eFileNotFound;
  const auto dictionary =
      OpenForRead<DvDbDictionary>(DvDbRasterImageDef::imageDictionary(*image->database()));
  if (!dictionary) return eNullObjectPointer;

  // The tool has a single scale, taken from the x direction, and its rotation is the angle of the
  // image's u axis. The entity is only pointed to, so the image must stay open until the tool is
  // created.
  ToolDropInfo info{.flags = ToolDropInfo::kCaptureFromEntity | ToolDropInfo::kCreateImages,
                    .entity = image.get(),
                    .sourceFile = path,
                    .imageName = dictionary->nameAt(definition.id()),
                    .scale = image->scale().x,
                    .rotation = image->orientation().u.angle()};
  info.name = info.imageName;
  return CreatePaletteTool(info, tools);
}

// Sets the path directly and not through put_SourceFile, which would derive a name from the path
// and replace the one the drawing uses for the image.
void CDravRasterTool::InitFromDropInfo(const ToolDropInfo& info) {
  SetPropertyString(DISPID_RASTER_NAME, info.imageName);
  SetPropertyString(DISPID_RASTER_SOURCE_FILE, info.sourceFile);
  SetPropertyDouble(DISPID_RASTER_SCALE, info.scale);
  SetPropertyDouble(DISPID_RASTER_ROTATION, info.rotation);
}
