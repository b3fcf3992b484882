// Work with drawings other than the user's: scratch databases, reading files, copying and inserting
// blocks; and a few questions about the open documents.
#pragma once

#include <memory>
#include <string_view>

#include "host/db/database.h"

class DvApDocument;

// A default drawing with the current one's units and limits, and only unit scales in its list.
std::unique_ptr<DvDbDatabase> DvTcCreateSideDatabase();

// As DXF or as a drawing, by the extension.
ErrorStatus DvTcReadDrawingFile(DvDbDatabase& into, std::wstring_view path);

// Copies a block definition, whose entities keep their drawing order. One of that name in the
// target is kept or replaced.
ErrorStatus DvTcWblockCloneWithSortEnts(const DvDbDatabase& source, DvDbDatabase& target,
                                        DvDbObjectId block, bool ignoreDuplicates);

struct DvTcInsertedReference {
  ErrorStatus status = eOk;
  DvDbObjectId id;
  // It has an attribute whose value the user is to be asked for.
  bool hasPromptedAttributes = false;
};

// Appends a reference, with its attributes, at the origin of model space. A unit of 0 stands for
// the host's default one; when that is 0 too, the scale is not applied.
DvTcInsertedReference DvTcInsertBlockReference(std::wstring_view blockName, DvDbDatabase& database,
                                               int sourceUnits, int targetUnits,
                                               const DvGeScale3d& scale, double rotation);

// The document of that file: the first that is busy, else the last. Null when it is not open.
DvApDocument* DvTcFindOpenDocument(const CString& path);

// Ends the module's own work on a drawing: the drawing's document, when it has one, regenerates it,
// and the undo controller, when given, hears that the work is over, with or without a document.
void DvTcRegenDocument(DvDbDatabase* database, DvDbUndoController* undo);

bool DvTcIsBlockEditorActive();
// Asks the current drawing, or the working database without one.
bool DvTcBlockTableHas(std::wstring_view name);
// Of the current layout; 1 when it has none that makes sense.
double DvTcGetLayoutPlotScale();
