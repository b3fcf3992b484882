/*
 * Keeps the link between a drawing and its picture files, and the placement of those pictures. The
 * definition resolves its saved path to a file and loads the picture on demand, holding it until a
 * path is changed. The entity refers to the definition by id and takes the proportions of its
 * frame from the picture when the definition is set.
 */
#include "host/imaging/raster_image.h"

#include "host/db/dictionary.h"
#include "host/db/host_services.h"
#include "host/imaging/image_files.h"
#include "platform/files/path.h"

DV_DEFINE_CLASS(DvDbRasterImageDef, DvDbObject);
DV_DEFINE_CLASS(DvDbRasterImage, DvDbEntity);

// The source name must be initialised before foundAt_, which tests it; the order of declaration in
// the class ensures this. The picture itself is shared with the copy, not read again.
DvDbRasterImageDef::DvDbRasterImageDef(const DvDbRasterImageDef& other)
    : DvDbObject(other),
      sourceFileName_(other.sourceFileName_),
      foundAt_(PathIsRelativeW(sourceFileName_) ? other.activeFileName() : other.foundAt_),
      image_(other.image_) {}

DvDbObjectId DvDbRasterImageDef::imageDictionary(const DvDbDatabase& database) {
  return FindNamedDictionary(database, kImageDictionary);
}

DvDbObjectId DvDbRasterImageDef::createImageDictionary(DvDbDatabase& database) {
  return EnsureNamedDictionary(database, kImageDictionary);
}

// The remembered place wins while its file exists; otherwise the saved path is searched for
// afresh, so the answer can change between calls.
CString DvDbRasterImageDef::activeFileName() const {
  if (!foundAt_.IsEmpty() && PathFileExistsW(foundAt_)) return GetFullPathNameW(foundAt_);
  return FindReferencedFile(database(), sourceFileName_).value_or(CString());
}

ErrorStatus DvDbRasterImageDef::setPath(CString& field, std::wstring_view path) {
  if (path.empty()) return eInvalidInput;
  if (!FindReferencedFile(database(), path)) return eFileNotFound;
  write(field, path);
  // The picture belonged to the earlier path; dropping it makes image() read the new file.
  image_.reset();
  return eOk;
}

ErrorStatus DvDbRasterImageDef::setSourceFileName(std::wstring_view path) {
  const ErrorStatus status = setPath(sourceFileName_, path);
  // An old found place would otherwise still take precedence over the new name in
  // activeFileName(). A refused path leaves it as it was.
  if (status == eOk) foundAt_.Empty();
  return status;
}

ErrorStatus DvDbRasterImageDef::setActiveFileName(std::wstring_view path) {
  return setPath(foundAt_, path);
}

// A failure is not remembered, so a later call tries again and finds a file that has turned up
// since. The pointer is borrowed from image_: do not keep it across a change of path.
const HvImage* DvDbRasterImageDef::image() const {
  if (!image_) {
    if (auto loaded = HvLoadImage(activeFileName(), &loadProblem_)) {
      image_ = std::make_shared<HvImage>(std::move(*loaded));
    }
  }
  return image_.get();
}

// The picture and the load problem are left out, as image() obtains both from the file.
void DvDbRasterImageDef::visitFields(DvDbFieldVisitor& visit) {
  DvDbObject::visitFields(visit);
  visit(L"file", sourceFileName_);
  visit(L"foundAt", foundAt_);
}

// The same name for another file would show the wrong picture.
bool DvDbRasterImageDef::canStandInFor(const DvDbObject& other) const {
  const auto* definition = dynamic_cast<const DvDbRasterImageDef*>(&other);
  if (!definition) return false;
  const CString file = activeFileName();
  // Two missing files both give an empty path, which proves nothing; then the saved names must
  // agree as well.
  return file == definition->activeFileName() &&
         (!file.IsEmpty() || sourceFileName_ == definition->sourceFileName_);
}

ErrorStatus DvDbRasterImage::setImageDefId(DvDbObjectId definition) {
  const auto* object = Peek<DvDbRasterImageDef>(definition);
  if (!object) return eInvalidInput;
  // Without a picture the frame becomes a unit square, so a missing file does not prevent placing.
  const HvSize size = object->image() ? object->image()->size() : HvSize{1, 1};
  write(definition_, definition);
  // A picture of 400 by 300 gives a height of 0.75. The origin stays, but earlier scaling and
  // rotation are replaced.
  frame_ = {frame_.origin, {1, 0}, {0, static_cast<double>(size.height) / size.width}};
  return eOk;
}

void DvDbRasterImage::worldDraw(DvGiWorldDraw& draw) const { draw.image(frame_, definition_); }

void DvDbRasterImage::transformBy(const DvGeMatrix3d& transform) {
  setOrientation({transform * frame_.origin, transform * frame_.u, transform * frame_.v});
}

DvDbDescription DvDbRasterImage::describe() const {
  // The name is the key in the dictionary that owns the definition. Where either link is missing,
  // the texts that depend on it are empty.
  const auto* definition = Peek<DvDbRasterImageDef>(definition_);
  const auto* dictionary = definition ? Peek<DvDbDictionary>(definition->ownerId()) : nullptr;
  return {L"image",
          {{L"name", dictionary ? dictionary->nameAt(definition_) : CString()},
           {L"file", definition ? definition->sourceFileName() : CString()},
           {L"at", ListedText(frame_.origin)},
           {L"width", ListedText(scale().x)},
           {L"rotation", ListedAngle(frame_.u.angle())}}};
}

void DvDbRasterImage::visitFields(DvDbFieldVisitor& visit) {
  visit(L"definition", definition_, DvDbRasterImageDef::desc());
  visit(L"origin", frame_.origin);
  visit(L"u", frame_.u);
  visit(L"v", frame_.v);
  DvDbEntity::visitFields(visit);
}
