// A pattern file: hatch tools are made of its first few patterns.
#include <algorithm>

#include "fuzz/harness/harness.h"
#include "host/db/hatch/pattern_file.h"
#include "host/palette/native_format.h"
#include "host/palette/palette_drops.h"
#include "platform/text/encoding.h"

void FuzzOne(std::string_view input) {
  constexpr size_t kMostPatterns = 2;
  constexpr std::wstring_view kFile = L"input.pat";
  // The file must exist under this name, as the drops below carry just its name and not its
  // content.
  WriteInput(kFile, input);
  FuzzedHost host;
  // Parsed here merely to learn the names. Without any pattern nothing is dropped.
  const std::vector<DvDbNamedPattern> patterns = dvdbParsePatterns(FromEscapedAnsi(input));
  for (size_t i = 0; i < std::min(patterns.size(), kMostPatterns); ++i) {
    using Descriptor = CONTENT_DROP_DESCRIPTOR;
    Bytes block = *EncodeDescriptorHeader({.kind = Descriptor::kHatch});
    // The text is the file and the pattern with a semicolon between them, such as
    // "input.pat;BRICK".
    ByteWriter(block)
        .Seek(Descriptor::kOptionsAt)
        .WriteTerminatedText(Format(L"%s;%s", kFile, patterns[i].name));
    DropOnPalette(host.GetPalette(), CreateDataObject(NativeClipboardFormat(), block));
  }
  host.UseTools();
}
