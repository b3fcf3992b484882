// Copies of objects, in their own drawing or in another. A copy brings along what it owns, and the
// records and named objects that it refers to unless the target has them by name. Any other id that
// would point into the source drawing becomes null. A copy that fails adds no object.
#pragma once

#include <span>

#include "host/db/database.h"

struct CopiedEntities {
  ErrorStatus status = eOk;
  DvDbObjectIdArray ids;
};

// Appends copies of entities, all of one drawing, to a block, and transforms them.
CopiedEntities CopyEntities(std::span<const DvDbObjectId> entities, DvDbObjectId block,
                            const DvGeMatrix3d& transform = {});

// Makes a block an external reference to the file from which `source` was read. The records that
// come with it are named "block|record". eDuplicateKey when the name is that of another block;
// eSelfReference when the file is the target's own, or when a block of it would contain itself.
ErrorStatus dvdbAttachXref(DvDbObjectId& block, DvDbDatabase& target, std::wstring_view name,
                           const DvDbDatabase& source, bool overlaid);

// Why an external reference gives no content, for each way in which it would contain itself.
inline constexpr std::wstring_view kXrefIsThisDrawing = L"It is this drawing itself";
inline constexpr std::wstring_view kXrefContainsItself = L"A block in it would contain itself";

struct DvDbMissingXref {
  CString path;
  CString reason;
};

struct DvDbReloadedXrefs {
  std::vector<DvDbMissingXref> missing;  // those that keep the content saved with the drawing
  CString problem;                       // why the drawing is no longer fit for use, if it is not
};

// Reads the files of a drawing's external references again. Its own file counts as missing.
DvDbReloadedXrefs dvdbReloadXrefs(DvDbDatabase& database);
