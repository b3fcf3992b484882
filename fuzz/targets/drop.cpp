// Dropped data. The first byte chooses the format, and the rest is what is offered in it.
#include "fuzz/harness/drop_formats.h"
#include "fuzz/harness/harness.h"
#include "host/palette/native_format.h"
#include "host/palette/palette_drops.h"
#include "host/util/utilities.h"
#include "platform/text/encoding.h"

namespace {

// Offers the content under a single clipboard format, in the kind of storage that the format calls
// for. An empty content is offered as well.
CComPtr<IDataObject> Offer(DropFormat format, std::string_view content) {
  const Bytes block(content.begin(), content.end());
  switch (format) {
    case kNative:
      return CreateDataObject(NativeClipboardFormat(), block);
    case kFiles:
      return CreateDataObject(CF_HDROP, block);
    case kButtons:
      return CreateDataObject(RegisterClipboardFormatW(L"CF_DVTCUI_TOOLBAR_ITEM"), block);
    case kLinks: {
      // Links are not offered as raw bytes: the text is split at line feeds and becomes a
      // marshalled enumerator with one variant a link.
      const CStringArray links = DvUt::ParseDelimitedString(FromUtf8(content), L"\n");
      return CreateDataObject(
          RegisterClipboardFormatW(L"CF_ZLINK.dwg"),
          CoMarshalInterface(CreateVariantEnumerator({links.begin(), links.end()})));
    }
    case kPackage:
      return CreateDataObject(RegisterClipboardFormatW(L"CF_ZLINK_PKGSTM"), CreateStream(block));
    default:
      return CreateDataObject(RegisterClipboardFormatW(L"CF_ZLINK_DEFURL"), block);
  }
}

}  // namespace

void FuzzOne(std::string_view input) {
  // Without a first byte there is no format to choose.
  if (input.empty()) return;
  FuzzedHost host;
  DropOnPalette(host.GetPalette(), Offer(static_cast<DropFormat>(input[0]), input.substr(1)));
  // This returns at once if the palette is still empty after the drop.
  host.UseTools();
}
