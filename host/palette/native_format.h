// The host's own format for dragged and pasted drawing content: a drawing file on disk, and this
// descriptor of how it is to go in. Numbers are little-endian and texts terminated UTF-16.
#pragma once

#include <optional>

#include "host/geometry/geometry.h"
#include "platform/com/data_object.h"

struct CONTENT_DROP_DESCRIPTOR {
  enum Kind : int32_t {
    kEntities = 0,  // the drawing is all there is
    kDrawingFile = 2,
    kBlock = 4,
    kBlockWithAttributes = 10,
    kHatch = 11,
    kXref = 12,
    kRasterImage = 13,
    kTable = 14,
  };

  enum Option : uint32_t {
    kHasScale = 0x1,
    kHasRotation = 0x2,
    kExploded = 0x4,
    kPromptForRotation = 0x8,
  };

  enum XrefType : int32_t { kAttachment = 1, kOverlay = 2 };

  // Byte offsets.
  static constexpr size_t kDrawingPathAt = 0;
  static constexpr size_t kSourcePathAt = 520;
  static constexpr size_t kVersionAt = 1040;
  static constexpr size_t kHasSourceAt = 1048;
  static constexpr size_t kKindAt = 1112;
  static constexpr size_t kOptionsAt = 1116;  // for a hatch, "file;name" instead
  static constexpr size_t kHeaderSize = 1120;
  // The three factors and the rotation follow the header; after the name comes one more terminator.
  static constexpr size_t kNameAt = 1152;

  // A path field holds 259 characters and a terminator. A longer path is never cut, as its
  // beginning may well name another file.
  static bool FitsPath(std::wstring_view path);

  // Whether the source path is the one carrier of a file that is then opened: by the host's paste
  // for an external reference or a picture file, by a palette for dropped entities or drawings.
  // Elsewhere it only names the source, which the tool keeps whole.
  bool OpensSourcePath() const {
    return kind == kEntities || kind == kDrawingFile || kind == kXref ||
           (kind == kRasterImage && drawingPath.IsEmpty());
  }

  // Whether scale, rotation and name follow the header.
  bool HasPlacement() const {
    return kind == kBlock || kind == kBlockWithAttributes || kind == kXref || kind == kRasterImage;
  }

  Kind kind = kEntities;
  CString drawingPath;
  CString sourcePath;
  uint32_t options = 0;
  DvGeScale3d scale;
  double rotation = 0;
  CString name;  // of the block, the image or the pattern
  int32_t xrefType = 0;
  CString patternFile;
};

CLIPFORMAT NativeClipboardFormat();

// The header with a hatch's text; and that with all that follows it. Nothing for a block that is
// too short or holds a text without its terminator.
std::optional<CONTENT_DROP_DESCRIPTOR> DecodeDescriptorHeader(ByteView block);
std::optional<CONTENT_DROP_DESCRIPTOR> DecodeDescriptor(ByteView block);

// The header alone; the caller adds what the kind has beyond it. Nothing when a path that is opened
// does not fit; a source path that only names the source is left out when it does not.
std::optional<Bytes> EncodeDescriptorHeader(const CONTENT_DROP_DESCRIPTOR& descriptor);
