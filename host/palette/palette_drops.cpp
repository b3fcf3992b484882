/*
 * Plays the part of the drag source for a palette. The Drop functions for files, links, buttons
 * and entities pack their input as a data object in the format concerned, and DropOnPalette offers
 * it to the stock tools in turn. The tools made are counted from the ids that the drop targets
 * return.
 */
#include "host/palette/palette_drops.h"

#include "host/catalog/catalog_manager.h"
#include "host/db/block_record.h"
#include "host/db/cloning.h"
#include "host/palette/drop_interfaces.h"
#include "host/palette/native_format.h"
#include "host/util/refusal.h"
#include "host/util/utilities.h"
#include "platform/com/activation.h"

size_t DropOnPalette(Palette& palette, IDataObject* data, uint32_t keyState) {
  if (palette.Root().IsReadOnly()) Refuse(L"the palette is read-only");
  size_t made = 0;
  for (const auto& stockTool : DvTcGetManager()->GetStockTools()) {
    const auto target = CoCreateInstance<IDravToolDropTarget>(stockTool->GetID());
    if (!target) continue;
    DropEffect effect = DROPEFFECT_NONE;
    target->DragEnter(data, keyState, &effect);
    target->DragOver(keyState, &effect);
    // A target that was entered must get either DragLeave or Drop, so one that declines is told
    // before the next is tried.
    if (effect == DROPEFFECT_NONE) {
      target->DragLeave();
      continue;
    }
    CComVariant newTools;
    target->Drop(data, keyState, &effect, {stockTool->GetID(), palette.Root().GetID()},
                 newTools.Out());
    made += ElementsOf(newTools).size();
    // Files can be of several kinds, so further stock tools may take their share of the list. In
    // other formats the first to accept ends the search, even if it made nothing.
    if (!OffersFormat(data, CF_HDROP)) break;
  }
  return made;
}

size_t DropFiles(Palette& palette, std::span<const CString> paths) {
  return DropOnPalette(palette, CreateDataObject(CF_HDROP, MakeDropFiles(paths)));
}

size_t DropUrls(Palette& palette, std::span<const CString> urls) {
  const auto links = CoMarshalInterface(CreateVariantEnumerator({urls.begin(), urls.end()}));
  return DropOnPalette(palette, CreateDataObject(RegisterClipboardFormatW(L"CF_ZLINK.dwg"), links));
}

// Writes the button count, then for each button its kind and seven texts, each preceded by its
// size in bytes. The result is wrapped once more with its own size in front, which is why it is
// built in a separate buffer.
Bytes EncodeToolbarButtons(std::span<const ToolbarButton> buttons) {
  constexpr int32_t kButtonKind = 1;
  Bytes items;
  ByteWriter writer(items);
  const auto writeCounted = [](ByteWriter& into, const Bytes& bytes) {
    into.Write(static_cast<uint32_t>(bytes.size())).WriteBytes(bytes);
  };
  writer.Write(static_cast<int32_t>(buttons.size()));
  for (const auto& [name, macro, id, description, image, library] : buttons) {
    writer.Write(kButtonKind);
    // The order differs from that of the struct: the id goes before the macro, and an empty text
    // holds the sixth place so that the library comes seventh.
    for (const CString& text : {name, id, macro, description, image, CString(), library}) {
      Bytes encoded;
      ByteWriter(encoded).WriteText(text);
      writeCounted(writer, encoded);
    }
  }
  Bytes block;
  ByteWriter frame(block);
  writeCounted(frame, items);
  return block;
}

size_t DropButtons(Palette& palette, std::span<const ToolbarButton> buttons) {
  const CLIPFORMAT format = RegisterClipboardFormatW(L"CF_DVTCUI_TOOLBAR_ITEM");
  return DropOnPalette(palette, CreateDataObject(format, EncodeToolbarButtons(buttons)));
}

// Needs at least one entity, and expects them to share one drawing, since the path and the units
// are taken from the first one's database.
size_t DropEntities(Palette& palette, std::span<const DvDbObjectId> entities) {
  const DvDbDatabase& source = *entities.front().database();
  if (!CONTENT_DROP_DESCRIPTOR::FitsPath(source.getFilename()))
    Refuse(L"the path of %s is too long for a drag", source.getFilename());
  // Must last until the drop is over, because the descriptor carries the path of this file and not
  // its content.
  const TemporaryFile file(DvUt::GetTempFile(L"drag", L".dwg"));
  if (!CONTENT_DROP_DESCRIPTOR::FitsPath(file.Path())) {
    Refuse(L"the path of the temporary folder %s is too long for a drag",
           PathRemoveFileSpecW(file.Path()));
  }
  DvDbDatabase dragged;
  // Set before copying, so that the dragged drawing states the same units as its source.
  dragged.setInsunits(source.insunits());
  if (CopyEntities(entities, ModelSpaceId(dragged)).status != eOk) {
    Refuse(L"the entities could not be copied");
  }
  const ErrorStatus saved = dragged.saveAs(file.Path(), Durability::kTemporary);
  if (saved == eFileAccessError) {
    Refuse(L"the entities could not be written to %s: %s", file.Path(),
           SystemErrorText(GetLastError()));
  }
  if (saved != eOk) Refuse(L"the entities could not be written to %s", file.Path());
  // Can be dereferenced because both paths were checked above. The kind is left at kEntities, for
  // which a source path that does not fit would also give nothing.
  const Bytes header =
      *EncodeDescriptorHeader({.drawingPath = file.Path(), .sourcePath = source.getFilename()});
  return DropOnPalette(palette, CreateDataObject(NativeClipboardFormat(), header));
}
