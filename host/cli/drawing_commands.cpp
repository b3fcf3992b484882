/*
 * Opens, saves, plots and queries the current drawing for a script. Each function works on what
 * the document manager or dvCurrentDatabase() holds, and reports failure through Refuse, so no
 * step after a refusal runs. Saving first renders a small picture of model space into the drawing,
 * so that it goes out with the file. Both variable commands look the variable up first, which
 * gives an unknown name the same refusal in each.
 */
#include "host/cli/commands.h"
#include "host/db/block_record.h"
#include "host/db/field_visitor.h"
#include "host/db/files/dxf_reader.h"
#include "host/editor/documents.h"
#include "host/editor/system_variables.h"
#include "host/graphics/device.h"
#include "host/imaging/image_files.h"
#include "host/imaging/pixel_art.h"
#include "host/util/refusal.h"
#include "platform/files/file.h"
#include "platform/last_error.h"
#include "platform/text/encoding.h"

namespace {

constexpr int kPlotPixels = 1200;
constexpr int kThumbnailPixels = 32;

// A link is named with what it leads to, where the cause often lies.
[[noreturn]] void RefuseFile(const CString& path) {
  // Read before anything else, since the path calls below may set the last error anew.
  const CString reason = SystemErrorText(GetLastError());
  const CString target = GetFinalPathNameW(path);
  if (PathIsLinkW(path) && target != GetFullPathNameW(path))
    Refuse(L"%s, a link to %s: %s", path, target, reason);
  Refuse(L"%s: %s", path, reason);
}

CString ThumbnailOf(const DvDbDatabase& drawing) {
  // SaveCommand stores this empty string as well, in place of any earlier thumbnail.
  if (Peek<DvDbBlockTableRecord>(ModelSpaceId(drawing))->entityIds().empty()) return {};
  HvImage picture = dvgsPlotModelSpace(drawing, kThumbnailPixels);
  picture.setTransparentColor(kRgbWhite);
  return FromUtf8(HvEncodePixelArt(picture));
}

resbuf RequireVariable(const CString& name) {
  const std::optional<resbuf> value = dvedGetVar(name);
  if (!value) Refuse(L"there is no variable \"%s\"", name);
  return *value;
}

}  // namespace

void NewCommand(Session&, Words) {
  dvDocManagerPtr()->addDocument(std::make_unique<DvDbDatabase>());
}

void OpenCommand(Session& session, Words words) {
  const auto [document, remarks] = dvDocManagerPtr()->openDocument(words[0]);
  // Without a document the first remark is the reason, so openDocument must leave at least one
  // then. With a document the remarks are only printed and the command succeeds.
  if (!document) Refuse(L"%s: %s", words[0], remarks.front());
  for (const CString& remark : remarks)
    session.GetUser().PrintLine(Format(L"%s: %s", words[0], remark));
}

void SaveCommand(Session&, Words words) {
  const CString& path = words[0];
  if (IsDxfPath(path)) Refuse(L"%s: .dxf files are only read", path);
  DvDbDatabase& drawing = *dvCurrentDatabase();
  drawing.setThumbnail(ThumbnailOf(drawing));
  const ErrorStatus status = drawing.saveAs(path);
  // RefuseFile reads the last error, so no other system call may come between saveAs and it.
  if (status == eFileAccessError) RefuseFile(path);
  if (status != eOk) Refuse(L"%s: the drawing holds a value that cannot be written", path);
}

void PlotCommand(Session&, Words words) {
  if (!HvSaveImage(dvgsPlotModelSpace(*dvCurrentDatabase(), kPlotPixels), words[0]))
    RefuseFile(words[0]);
}

void GetVarCommand(Session& session, Words words) {
  const resbuf value = RequireVariable(words[0]);
  const CString text = value.number() ? ToText(*value.number()) : *value.get<CString>();
  session.GetUser().PrintLine(Format(L"%s = %s", CString(words[0]).MakeUpper(), text));
}

void SetVarCommand(Session&, Words words) {
  // The present value is fetched for its type: the new text is parsed into whichever alternative
  // the variant already holds, so setting a variable cannot change its type.
  resbuf value = RequireVariable(words[0]);
  const bool understood = std::visit(
      [&](auto& held) {
        // An alternative that FromFieldText cannot fill compiles to a plain false and ends in the
        // refusal below.
        if constexpr (requires { FromFieldText(words[1], held); })
          return FromFieldText(words[1], held);
        return false;
      },
      value.resval);
  if (!understood || !dvedSetVar(words[0], value))
    Refuse(L"%s cannot be set to \"%s\"", words[0], words[1]);
}
