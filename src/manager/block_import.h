// Blocks that a tool or a style knows only by name and by the drawing file that they came from.
// The paths of those files may hold folder variables.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "host/db/database.h"

// Null when the drawing has no such block. Model space is none that anything could show.
DvDbObjectId GetBlockTableRecordId(std::wstring_view name, const DvDbDatabase& database);

// Nothing while the current drawing has never been saved.
std::optional<CString> GetCurrentDrawingPath();

// A database of its own with the file's content, or the reason why there is none.
struct SideDrawing {
  std::unique_ptr<DvDbDatabase> database;
  ErrorStatus status = eOk;
  CString problem;  // as a sentence without its full stop
};
SideDrawing OpenDrawingFile(const CString& file);

// Whether the drawing or the file defines the block itself, not as an external reference.
bool DatabaseHasBlock(std::wstring_view name, const DvDbDatabase& database);
bool DrawingHasBlock(std::wstring_view name, const CString& file);

// Brings the block, and all that it needs, into a drawing. One of that name there is kept.
ErrorStatus DvTcImportBlock(const CString& file, std::wstring_view name, DvDbDatabase& target);

// The block of an arrow that a style names, for use in the target. The host makes its own arrows in
// any drawing; any other block is brought from the drawing file that the style came from, which is
// searched for when it has moved and then kept where it was found. Null for the default arrow and
// for a block that cannot be had.
DvDbObjectId DvTcLoadArrowBlock(std::wstring_view arrow, CString& drawingFile,
                                DvDbDatabase& target);
