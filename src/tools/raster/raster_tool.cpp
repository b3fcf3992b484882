/*
 * Places a picture file in a drawing as a raster image. The source file is the leading property: a
 * new path also brings a new image name and a new tool picture. For a drop, BuildDropDescriptor
 * finds the file, puts an image of it into the database it is given and describes path, name,
 * scale and rotation for the host. ValidateSource looks for the same file and tells the user when
 * it is missing.
 */
#include "src/tools/raster/raster_tool.h"

#include "host/db/block_record.h"
#include "host/db/dictionary.h"
#include "host/db/symbol_services.h"
#include "host/imaging/image_files.h"
#include "host/imaging/raster_image.h"
#include "platform/last_error.h"
#include "platform/user/user.h"
#include "src/framework/source_file.h"
#include "src/manager/tool_paths.h"
#include "src/pathutil/same_path.h"
#include "src/resources/resource_library.h"
#include "src/tools/raster/image_filters.h"

using Descriptor = CONTENT_DROP_DESCRIPTOR;

namespace {

// For the source file, scale and rotation. The name lists its own flags, as it carries
// PROPF_XML_RESSTRING.
constexpr uint32_t kSetting = kPaletteProperty | kSavedAsText;

// clang-format off
constexpr PropertyDef kRasterProperties[] = {
    {.id = DISPID_RASTER_NAME, .type = PROPTYPE_STRING,
     .flags = PROPF_ENABLED | PROPF_UNSPECIFIED | PROPF_PERSIST | PROPF_XML_RESSTRING,
     .editor = &kTextEditor, .name = IDS_RASTER_NAME, .node = L"RasterName"},
    {.id = DISPID_RASTER_SOURCE_FILE, .type = PROPTYPE_STRING, .flags = kSetting | PROPF_PATH,
     .editor = &kDialogEditor, .name = IDS_RASTER_SOURCE_FILE, .node = L"SourceFile"},
    {.id = DISPID_RASTER_SCALE, .type = PROPTYPE_DOUBLE, .flags = kSetting | PROPF_POSITIVE,
     .name = IDS_RASTER_SCALE, .node = L"Scale"},
    {.id = DISPID_RASTER_ROTATION, .type = PROPTYPE_DOUBLE, .flags = kSetting | PROPF_ANGLE,
     .name = IDS_RASTER_ROTATION, .node = L"Rotation"},
};
// clang-format on

// `problem` receives why the file gives no picture.
DbPtr<DvDbRasterImageDef> CreateImageDef(DvDbDatabase& database, const CString& path, CString name,
                                         CString& problem) {
  // Owned here until the dictionary takes it over in the last line, so every early return discards
  // it.
  auto definition = std::make_unique<DvDbRasterImageDef>();
  const ErrorStatus named = definition->setSourceFileName(path);
  // The active file name is tried only when the path is refused as the source name, and the
  // function gives up only when both are refused.
  if (named != eOk && definition->setActiveFileName(path) != eOk) {
    problem = SystemErrorText(ERROR_FILE_NOT_FOUND);
    // A path refused as invalid input is reported as an invalid image; any other status is passed
    // on as it is.
    return named == eInvalidInput ? eInvalidImage : named;
  }
  // Loading comes before the image dictionary is touched, so a file that cannot be read leaves the
  // database as it was.
  if (definition->load() != eOk) {
    problem = definition->loadProblem();
    return eInvalidImage;
  }
  const auto dictionary =
      OpenForWrite<DvDbDictionary>(DvDbRasterImageDef::createImageDictionary(database));
  if (!dictionary) return dictionary.status();
  // The name is compared without its trailing blanks. A name already taken is an error; the
  // existing definition is not reused, even if it might be for the same file.
  if (dictionary->has(name.TrimRight())) {
    problem = L"The drawing has another image of that name";
    return eDuplicateKey;
  }
  return dictionary->setAt(name, std::move(definition));
}

// One unit wide, at the origin. The host scales and turns it by the descriptor.
ErrorStatus CreateRasterImage(DvDbDatabase& database, const CString& path, const CString& name,
                              CString& problem) {
  // Leaves `problem` as the caller set it.
  if (path.IsEmpty() || name.IsEmpty()) return eInvalidInput;
  const auto definition = CreateImageDef(database, path, name, problem);
  if (!definition) return definition.status();
  auto image = std::make_unique<DvDbRasterImage>();
  // The definition has an id to refer to only because CreateImageDef has already put it into the
  // database.
  const ErrorStatus status = image->setImageDefId(definition.id());
  return status == eOk ? AppendToModelSpace(database, std::move(image)).status() : status;
}

}  // namespace

CDravRasterTool::CDravRasterTool()
    : CDravContentTool({.kindName = IDS_RASTER_KIND,
                        .layerHiddenMessage = IDS_RASTER_LAYER_HIDDEN,
                        .entityClass = DvDbRasterImage::desc()}) {
  CreateProperties(kRasterProperties, kRasterCategory, L"Raster");
  // The linetype scale comes from the base class and is switched off for images.
  Prop(DISPID_LINETYPE_SCALE).SetEnabled(false);
}

// Makes the image's name from the file name, and repairs it because a file name may hold
// characters that a symbol name may not.
CString CDravRasterTool::ImageNameOf(const CString& path) {
  const auto& names = *DvDbSymbolUtilities::servicesPtr106();
  return names.repairSymbolName(names.getSymbolNameFromPathName(path));
}

// For texts that the tool cannot do without: an empty one gives a null result and E_FAIL instead
// of an empty string.
HRESULT CDravRasterTool::GetRequiredText(DISPID id, BSTR* text) const {
  if (!Prop(id).Text().IsEmpty()) return GetPropertyString(id, text);
  Answer(text, nullptr);
  return E_FAIL;
}

// Sends the source file through put_SourceFile, so that a path stored this way also updates the
// name and the picture. Only a VT_BSTR value is accepted for it; other properties take the usual
// way.
HRESULT CDravRasterTool::StoreValue(DISPID id, const VARIANT& value) {
  if (id != DISPID_RASTER_SOURCE_FILE) return CDravContentTool::StoreValue(id, value);
  return value.vt == VT_BSTR ? put_SourceFile(value.bstrVal) : E_INVALIDARG;
}

HRESULT CDravRasterTool::put_SourceFile(BSTR path) {
  // A copy, because the next line overwrites the property and both paths are needed for the
  // comparison.
  const CString old = SourceFile();
  const HRESULT stored = SetPropertyString(DISPID_RASTER_SOURCE_FILE, path);
  // The same path in other letter case keeps the name, unless it leads to another file.
  if (!EqualsNoCase(SourceFile(), old) || !HvAreSamePath(SourceFile(), old)) {
    // The name is made from the path as it was stored, not from the argument. It replaces a name
    // that was set by hand.
    SetPropertyString(DISPID_RASTER_NAME, ImageNameOf(SourceFile()));
    UpdateImages();
  }
  return stored;
}

HRESULT CDravRasterTool::put_Scale(double value) {
  return PutScale(Prop(DISPID_RASTER_SCALE), value);
}

HRESULT CDravRasterTool::ValidateSource() {
  const std::optional<CString> path = DvTcFindContentFile(SourceFile());
  // The file was found, and whether the place it was found in is acceptable is left to
  // ConfirmSourceLocation, whose answer is the result.
  if (path) return ConfirmSourceLocation(Prop(DISPID_RASTER_SOURCE_FILE), *path, IDS_IMAGE_MOVED);
  AfxMessageBox(DvTcFormatString(IDS_IMAGE_NOT_FOUND, SourceFile()));
  return E_FAIL;
}

uint32_t CDravRasterTool::GetRenderFlags(uint32_t mode) const {
  // While the tool is being executed only the descriptor is asked for, whatever the mode;
  // otherwise the base class decides.
  return IsExecuting() ? kBuildDescriptor : CDravContentTool::GetRenderFlags(mode);
}

// Either pointer may be null. Without a database no image is created, so only the presence of the
// file is checked; without a descriptor only the image is made.
ErrorStatus CDravRasterTool::BuildDropDescriptor(DvDbDatabase* database, Descriptor* descriptor,
                                                 uint32_t mode) {
  const std::optional<CString> path = DvTcFindContentFile(SourceFile());
  if (!path) {
    PrintMessage({kMessageImageNotFound, {SourceFile()}}, mode & kRenderForDrag);
    return eFileNotFound;
  }
  const CString& name = Prop(DISPID_RASTER_NAME).Text();
  // A drawing finds a relative path from its own folder, which for this one is a temporary one.
  const CString fullPath = GetFullPathNameW(*path);
  // The reason shown when a step fails without giving one, as CreateRasterImage does for an empty
  // name.
  CString problem = SystemErrorText(ERROR_INVALID_DATA);
  if (const ErrorStatus status =
          database ? CreateRasterImage(*database, fullPath, name, problem) : eOk;
      status != eOk) {
    PrintMessage({kMessageImageNotReadable, {*path, problem}}, mode & kRenderForDrag);
    return status;
  }
  // Reached only when the image could be made, so a failure leaves the caller's descriptor
  // untouched.
  if (descriptor) {
    *descriptor = {.kind = Descriptor::kRasterImage,
                   .sourcePath = fullPath,
                   .options = Descriptor::kHasScale,
                   .scale = DvGeScale3d::uniform(Prop(DISPID_RASTER_SCALE).Number()),
                   .rotation = Prop(DISPID_RASTER_ROTATION).Number(),
                   .name = name};
  }
  return eOk;
}

std::unique_ptr<CPropertyDialog> CDravRasterTool::CreatePropertyDialog(DISPID id) {
  // Only the source file is chosen in a dialog; any other property gets none.
  if (id != DISPID_RASTER_SOURCE_FILE) return nullptr;
  return std::make_unique<CBrowseFileDialog>(id, IDS_SELECT_IMAGE,
                                             BuildImageFileFilter(HvImageFormats()),
                                             CBrowseFileDialog::kRasterImage);
}
