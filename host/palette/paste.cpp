/*
 * Pastes a data object's content into the current drawing as an editor command. If the data
 * carries a tool with a drop hook, the hook is asked first and can cancel before any content is
 * read. Otherwise the descriptor's kind picks the placement routine, and its outcome goes to the
 * command scope and then to the hook.
 */
#include "host/palette/paste.h"

#include "host/palette/placement.h"
#include "host/palette/tool_interfaces.h"

namespace {

class CToolDataObject : public CDataObject, public IDravDataSource {
 public:
  HRESULT SetTool(IUnknown* tool) override { return Answer(&tool_, tool); }
  HRESULT GetTool(IUnknown** tool) override { return QueryInto(tool_, tool); }

 protected:
  void* FindInterface(const IID& iid) { return FindAmong<IDataObject, IDravDataSource>(this, iid); }

 private:
  CComPtr<IUnknown> tool_;
};

CComPtr<IDvDropHook> DropHookOf(IDataObject* data) {
  CComPtr<IUnknown> tool;
  if (const auto source = ComCast<IDravDataSource>(data)) source->GetTool(tool.Out());
  return ComCast<IDvDropHook>(tool);
}

CommandOutcome Place(IDataObject* data) {
  const auto descriptor =
      DecodeDescriptor(GetGlobalData(data, NativeClipboardFormat()).value_or(Bytes()));
  DvDbDatabase* drawing = dvCurrentDatabase();
  if (!descriptor || !drawing) return CommandOutcome::kFailed;
  if (descriptor->kind == CONTENT_DROP_DESCRIPTOR::kHatch) return PlaceHatch(*descriptor, *drawing);
  if (descriptor->kind == CONTENT_DROP_DESCRIPTOR::kXref) return PlaceXref(*descriptor, *drawing);
  // A raster image that comes with a drawing goes in as that drawing; one without is made from the
  // image file itself.
  if (descriptor->kind == CONTENT_DROP_DESCRIPTOR::kRasterImage &&
      descriptor->drawingPath.IsEmpty()) {
    return PlaceImageFile(*descriptor, *drawing);
  }
  return PlaceDrawing(*descriptor, *drawing);
}

}  // namespace

CDvTcUiDataSource::CDvTcUiDataSource() : data_(CComObject<CToolDataObject>::Create()) {}

void dvedPasteItem(IDataObject* data) {
  const DvEdCommandScope command;
  const CComPtr<IDvDropHook> hook = DropHookOf(data);
  VARIANT_BOOL cancel = VARIANT_FALSE;
  if (hook) hook->BeginDrop(&cancel);
  const CommandOutcome outcome = cancel ? CommandOutcome::kCancelled : Place(data);
  DvEdCommandScope::report(outcome);
  // The hook gets true only for a finished paste; cancelled and failed both arrive as false.
  if (hook) hook->EndDrop(ToVariantBool(outcome == CommandOutcome::kDone));
}
