// Readers of what is dropped on a palette. Dropped data comes from other programs, so every read is
// bounded by the size of its block, and data that is malformed yields nothing.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "host/db/database.h"
#include "platform/com/data_object.h"
#include "platform/files/file.h"

// A toolbar button or a menu item.
struct TOOLBARITEMDRAGINFO {
  int32_t kind = 0;
  CString name;
  CString buttonId;
  CString macro;  // in caret notation
  CString description;
  CString imageName;  // a resource or a file
  CString extra;
  CString imageModule;
};

CString DvTcGetNativeClipboardFormatName();
CLIPFORMAT DvTcNativeFormat();
CLIPFORMAT DvTcToolbarItemFormat();

std::optional<std::vector<TOOLBARITEMDRAGINFO>> DvTcReadToolbarItems(IDataObject* data);
CStringArray DvTcGetDroppedFiles(IDataObject* data);

// The three forms in which a web page offers drawings. Each appends to `items` and answers whether
// the format could be read.
bool DvTcGetMarshalledStrings(IDataObject* data, CLIPFORMAT format, CStringArray& items);
bool DvTcParseZlinkPackage(IDataObject* data, CLIPFORMAT format, CStringArray& items);
bool DvTcGetDroppedAnsiPath(IDataObject* data, CLIPFORMAT format, CStringArray& items);

struct DrawingEntities {
  ErrorStatus status = eOk;
  std::unique_ptr<DvDbDatabase> database;
  DvDbObjectIdArray ids;
  std::optional<FileVersion> version;  // of the file as it was read
};

inline constexpr int kNoEntityLimit = -1;

// eKeyNotFound for a drawing whose model space is empty or holds more than `maximum` entities.
DrawingEntities DvTcReadDrawingEntities(std::wstring_view path, int maximum = kNoEntityLimit);
// The entities of an earlier read of the same file while the file is still as it was then, else
// those of a new read.
std::shared_ptr<const DrawingEntities> DvTcReadDrawingEntitiesAgain(
    std::wstring_view path, std::shared_ptr<const DrawingEntities> earlier);
DvDbObjectIdArray DvTcCollectModelSpaceIds(const DvDbDatabase& database);
