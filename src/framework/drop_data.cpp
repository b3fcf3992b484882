/*
 * Works out what a data object offers to a palette and gives the tools made from it their image
 * paths. Classify tries the formats in a fixed order, native data first and web links last, and
 * its result carries what the later steps of the drop need. DrawingOfOrigin then relies on the
 * header that Classify stored.
 */
#include "src/framework/drop_data.h"

#include "host/editor/documents.h"
#include "host/util/utilities.h"
#include "platform/text/format.h"
#include "src/pathutil/same_path.h"

namespace {

// Pairs a clipboard format with its reader, which fills `items` and returns whether it succeeded.
struct WebFormat {
  std::wstring_view name;
  bool (*read)(IDataObject* data, CLIPFORMAT format, CStringArray& items);
};

constexpr WebFormat kWebFormats[] = {
    {L"CF_ZLINK.dwg", DvTcGetMarshalledStrings},
    {L"CF_ZLINK_PKGSTM", DvTcParseZlinkPackage},
    {L"CF_ZLINK_DEFURL", DvTcGetDroppedAnsiPath},
};

// Leaves room for the width and the extension in a file name of 255 bytes.
constexpr int kLongestImageName = 56;

std::optional<CONTENT_DROP_DESCRIPTOR> ReadNativeHeader(IDataObject* data) {
  const std::optional<Bytes> block = GetGlobalData(data, DvTcNativeFormat());
  return block ? DecodeDescriptorHeader(*block) : std::nullopt;
}

}  // namespace

PaletteDropData PaletteDropData::Classify(IDataObject* data) {
  if (const auto header = ReadNativeHeader(data)) {
    // A header of kind 0 or below means plain drawing data, and a positive kind means content with
    // a descriptor.
    return {true, header->kind > 0 ? kContent : kDrawing, DvTcNativeFormat(), *header};
  }
  if (OffersFormat(data, DvTcToolbarItemFormat()))
    return {true, kToolbarItems, DvTcToolbarItemFormat()};
  if (OffersFormat(data, CF_HDROP)) {
    CStringArray files = DvTcGetDroppedFiles(data);
    // An empty file list ends the search; the web formats are not tried after it.
    if (files.empty()) return {};
    return {.valid = true, .kind = kFiles, .format = CF_HDROP, .files = std::move(files)};
  }
  CStringArray items;
  for (const auto& [name, read] : kWebFormats) {
    const CLIPFORMAT format = RegisterClipboardFormatW(name);
    // A reader that succeeds without any items does not count, so the next format gets its turn.
    if (read(data, format, items) && !items.empty()) {
      return {.valid = true, .kind = kWebItems, .format = format, .webItems = std::move(items)};
    }
  }
  return {};
}

DvDbDatabase* PaletteDropData::DrawingOfOrigin() const {
  if (!HoldsEntities()) return nullptr;
  const DvApDocument* document = dvDocManagerPtr()->curDocument();
  const CString& source = header.sourcePath;
  // An empty source path is taken to mean the current drawing. Without a current document the
  // answer is null.
  const bool isCurrent =
      document && (source.IsEmpty() || HvAreSamePath(source, document->fileName()));
  return isCurrent ? document->database() : nullptr;
}

CString ToolImagePath(std::wstring_view toolName, int width, std::wstring_view extension) {
  // Losing its separators keeps the name within the folder, and the whole of it in the file name.
  const CString name = DvUt::RemoveInvalidFileChar(toolName).Left(kLongestImageName);
  // The name is cleaned before it is cut, so the limit counts only characters that stay. A cleaned
  // name of 70 characters with width 64 and ".PNG" gives a file name of 56 + 2 + 4 = 62
  // characters.
  return PathAppendW(L"Images", Format(L"%s%d%s", name, width, extension));
}
