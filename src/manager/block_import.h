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

// A database with the file's content, or the reason why there is none. It is only read from, as
// others may share it.
struct SideDrawing {
  std::shared_ptr<const DvDbDatabase> database;
  ErrorStatus status = eOk;
  CString problem;  // as a sentence without its full stop
};
SideDrawing OpenDrawingFile(const CString& file);

// While one lives, OpenDrawingFile reads each file once and hands out the same database for it
// again, unless the file has changed since. A drop looks into its source drawing for every block
// that it makes a tool of, and each of those tools makes its pictures from it. The host drops the
// entities of one drag one by one, so what the last of these scopes used stays for the next one,
// and goes when the host quits.
class [[nodiscard]] OneReadPerDrawing {
 public:
  OneReadPerDrawing();
  OneReadPerDrawing(const OneReadPerDrawing&) = delete;
  OneReadPerDrawing& operator=(const OneReadPerDrawing&) = delete;
  ~OneReadPerDrawing();
};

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
