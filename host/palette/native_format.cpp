/*
 * Translates between the descriptor and its block of bytes at fixed offsets. DecodeDescriptor
 * builds on DecodeDescriptorHeader and reads on only for kinds that have a placement. Reads are
 * not checked one by one: the reader's state is tested once at the end, and a failure discards the
 * whole result.
 */
#include "host/palette/native_format.h"

#include "host/db/host_services.h"
#include "platform/files/path.h"
#include "platform/text/encoding.h"
#include "platform/text/format.h"

using Descriptor = CONTENT_DROP_DESCRIPTOR;

CLIPFORMAT NativeClipboardFormat() {
  const DvDbHostApplicationServices& host = *dvdbHostApplicationServices();
  return RegisterClipboardFormatW(Format(L"%s.r%d", host.product(), host.releaseNumber()));
}

// Counts UTF-16 units, as the field does, so a character outside the basic plane takes two. The
// strict comparison leaves room for the terminator.
bool Descriptor::FitsPath(std::wstring_view path) { return ToUtf16(path).size() < MAX_PATH; }

std::optional<Descriptor> DecodeDescriptorHeader(ByteView block) {
  ByteReader reader(block);
  Descriptor descriptor{
      .kind = reader.Seek(Descriptor::kKindAt).Read<Descriptor::Kind>(),
      .drawingPath = reader.Seek(Descriptor::kDrawingPathAt).ReadTerminatedText(MAX_PATH),
      .sourcePath = reader.Seek(Descriptor::kSourcePathAt).ReadTerminatedText(MAX_PATH)};
  // Going to the end of the header first makes a block that stops short of it fail, even for a
  // hatch, whose text begins before that end at 1116.
  reader.Seek(Descriptor::kHeaderSize).Seek(Descriptor::kOptionsAt);
  if (descriptor.kind != Descriptor::kHatch) {
    descriptor.options = reader.Read<uint32_t>();
  } else if (const CString text = reader.ReadTerminatedText(); text.Find(L";") >= 0) {
    // Splits at the first semicolon: "a.pat;BRICK" gives the file "a.pat" and the name "BRICK". A
    // text without one leaves both empty and is still accepted.
    descriptor.patternFile = text.Left(text.Find(L";"));
    descriptor.name = text.Mid(text.Find(L";") + 1);
  }
  return reader.Ok() ? std::optional(descriptor) : std::nullopt;
}

std::optional<Descriptor> DecodeDescriptor(ByteView block) {
  std::optional<Descriptor> descriptor = DecodeDescriptorHeader(block);
  if (!descriptor || !descriptor->HasPlacement()) return descriptor;
  ByteReader reader(block);
  descriptor->scale = reader.Seek(Descriptor::kHeaderSize).Read<DvGeScale3d>();
  descriptor->rotation = reader.Read<double>();
  descriptor->name = reader.ReadTerminatedText();
  // Steps over the second terminator; without this the reference type would be read two bytes too
  // early.
  reader.Read<char16_t>();
  if (descriptor->kind == Descriptor::kXref) descriptor->xrefType = reader.Read<int32_t>();
  return reader.Ok() ? descriptor : std::nullopt;
}

std::optional<Bytes> EncodeDescriptorHeader(const Descriptor& descriptor) {
  const bool sourceFits = Descriptor::FitsPath(descriptor.sourcePath);
  if (!Descriptor::FitsPath(descriptor.drawingPath) ||
      (!sourceFits && descriptor.OpensSourcePath()))
    return std::nullopt;
  Bytes block(Descriptor::kHeaderSize);
  ByteWriter writer(block);
  writer.Seek(Descriptor::kDrawingPathAt).WriteTerminatedText(descriptor.drawingPath);
  if (sourceFits) writer.Seek(Descriptor::kSourcePathAt).WriteTerminatedText(descriptor.sourcePath);
  writer.Seek(Descriptor::kVersionAt).WriteTerminatedText(L"R15");
  // The options land at kOptionsAt because the kind takes four bytes: 1112 + 4 = 1116.
  writer.Seek(Descriptor::kKindAt).Write(descriptor.kind).Write(descriptor.options);
  return block;
}
