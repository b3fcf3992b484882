// The placements that attach the descriptor's source file instead of copying content.
#include "host/db/block_record.h"
#include "host/db/block_reference.h"
#include "host/db/cloning.h"
#include "host/db/dictionary.h"
#include "host/imaging/raster_image.h"
#include "host/palette/placement.h"
#include "platform/files/file.h"
#include "platform/last_error.h"
#include "platform/text/format.h"

using Descriptor = CONTENT_DROP_DESCRIPTOR;

// Reads the file before asking for a position, so an unreadable drawing fails without bothering
// the user. Cancelling leaves the target untouched, as nothing is attached until the position is
// known.
CommandOutcome PlaceXref(const Descriptor& descriptor, DvDbDatabase& target) {
  const CString& path = descriptor.sourcePath;
  DvDbDatabase source(DvDbDatabase::kEmpty);
  if (source.readFile(path) != eOk) return FailPlacement(path, source.readReport());
  const std::optional<DvGeMatrix3d> placement = PickPlacement(descriptor);
  if (!placement) return CommandOutcome::kCancelled;

  // A scale factor of zero gives a matrix without an inverse. This is tested before the
  // attachment, so that such a scale does not leave a block behind in the target.
  if (!placement->inverse()) return FailPlacement(path, kScaleOutOfRange);
  DvDbObjectId block;
  // Any other value, including the 0 of a descriptor that has none, attaches.
  const bool overlaid = descriptor.xrefType == Descriptor::kOverlay;
  switch (dvdbAttachXref(block, target, descriptor.name, source, overlaid)) {
    case eOk:
      break;
    case eSelfReference:
      return FailPlacement(
          path, Format(L"%s.", IsSameFile(path, target.getFilename()) ? kXrefIsThisDrawing
                                                                      : kXrefContainsItself));
    case eDuplicateKey:
      return FailPlacement(path, L"Its name is that of another block.");
    default:
      return FailPlacement(path, L"Its content cannot be copied into this drawing.");
  }
  // Made at the origin, so that position, scale and rotation come from the matrix alone.
  auto reference = std::make_unique<DvDbBlockReference>(DvGePoint3d(), block);
  reference->transformBy(*placement);
  reference->setDatabaseDefaults(target);
  const auto added = AppendToModelSpace(target, std::move(reference));
  if (added) return CommandOutcome::kDone;
  return FailPlacement(path, added.status() == eInvalidInput ? kScaleOutOfRange : L"");
}

// Checks that the picture can be found and loaded before it builds anything, then lets
// PlaceEntities bring the image and its definition into the target together.
CommandOutcome PlaceImageFile(const Descriptor& descriptor, DvDbDatabase& target) {
  const CString& path = descriptor.sourcePath;
  auto definition = std::make_unique<DvDbRasterImageDef>();
  if (definition->setSourceFileName(path) != eOk) {
    return FailPlacement(path, Format(L"%s.", SystemErrorText(ERROR_FILE_NOT_FOUND)));
  }
  if (definition->load() != eOk) return FailPlacement(path, definition->loadProblem());
  // Made in a drawing of its own, so that the copy settles a clash with a definition in the target.
  DvDbDatabase content;
  // The dictionary takes over the definition, so from here on it is reached by its id. An empty
  // descriptor name shows up as an id that setImageDefId rejects.
  const DvDbObjectId id =
      OpenForWrite<DvDbDictionary>(DvDbRasterImageDef::createImageDictionary(content))
          ->setAt(descriptor.name, std::move(definition))
          .id();
  auto image = std::make_unique<DvDbRasterImage>();
  if (image->setImageDefId(id) != eOk || !AppendToModelSpace(content, std::move(image))) {
    return FailPlacement(path, L"The image has no name.");
  }
  return PlaceEntities(content, descriptor, target);
}
