// New palette tools from what is dropped or pasted, and the drag of a tool into the drawing.
#include "host/catalog/catalog_manager.h"
#include "host/db/entity.h"
#include "host/palette/tool_objects.h"
#include "host/util/utilities.h"
#include "platform/scope_exit.h"
#include "src/framework/base_tool.h"
#include "src/manager/block_import.h"
#include "src/manager/tool_paths.h"
#include "src/manager/tool_utils.h"
#include "src/resources/resource_library.h"

namespace {

void SetCatalogItemImages(DvTcTool& tool, const ToolDropInfo& info) {
  tool.SetName(info.name);
  tool.SetDescription(info.description);
  DvTcImageList& images = tool.GetImageList();
  images.DeleteAllImages();
  for (const DvTcImage& image : info.images) {
    images.Add({image.GetSize(), L"", ToolImagePath(info.name, image.GetSize().width)}, image);
  }
  if (info.overlay.IsSet()) tool.SetOverlayImageInfo(info.overlay);
}

}  // namespace

PaletteDropData CDravBaseTool::ClassifyAndValidate(IDataObject* data) const {
  PaletteDropData drop = PaletteDropData::Classify(data);
  if (drop.kind == PaletteDropData::kDrawing) {
    // A dropped drawing is read already at this point, and the reading is kept in checked only if
    // it is accepted, so that CreateToolsFromDrawingData can hand it on when it asks for the
    // entities again.
    auto dropped = std::make_shared<const DrawingEntities>(
        DvTcReadDrawingEntities(drop.header.drawingPath, traits_.maxEntities));
    drop.valid = dropped->status == eOk && AcceptsEntities(dropped->ids);
    if (drop.valid) drop.checked = std::move(dropped);
  }
  return drop;
}

// One match among the first maxEntities ids is enough: with maxEntities 1 and three ids, only the
// first is opened. The class must be equal, so an entity of a derived class does not match, and
// the default null entityClass matches nothing. The min keeps first() within the array.
bool CDravBaseTool::AcceptsEntities(const DvDbObjectIdArray& ids) const {
  for (const DvDbObjectId id :
       std::span(ids).first(std::min<size_t>(ids.size(), traits_.maxEntities))) {
    const auto entity = OpenForRead<DvDbEntity>(id);
    if (entity && entity->isA() == traits_.entityClass) return true;
  }
  return false;
}

DropEffect CDravBaseTool::EffectOf(const PaletteDropData& drop, uint32_t keyState) const {
  return drop.valid ? GetDropEffect(drop, keyState) : DROPEFFECT_NONE;
}

HRESULT CDravBaseTool::DragEnter(IDataObject* data, uint32_t keyState, DropEffect* effect) {
  if (!effect) return E_POINTER;
  dropData_ = ClassifyAndValidate(data);
  *effect = EffectOf(dropData_, keyState);
  // Data refused on entry stays refused until the next DragEnter: DragOver answers none whatever
  // keys are pressed, without asking GetDropEffect again.
  dropData_.valid = *effect != DROPEFFECT_NONE;
  return S_OK;
}

HRESULT CDravBaseTool::DragOver(uint32_t keyState, DropEffect* effect) const {
  return Answer(effect, EffectOf(dropData_, keyState));
}

HRESULT CDravBaseTool::DragLeave() { return Answer(&dropData_, PaletteDropData()); }

HRESULT CDravBaseTool::Drop(IDataObject* data, uint32_t keyState, DropEffect* effect,
                            const DropDestination& destination, VARIANT* newTools) {
  // Takes over what DragEnter classified instead of classifying again, and resets dropData_ so
  // that nothing carries over to the next drag.
  PaletteDropData drop = std::exchange(dropData_, {});
  return Answer(effect, CopyIf(EffectOf(drop, keyState) != DROPEFFECT_NONE &&
                               CreateToolsFromDropData(drop, data, destination, newTools) == eOk));
}

HRESULT CDravBaseTool::GetDropDescription(BSTR* description) const {
  return AnswerText(description,
                    DvTcFormatString(IDS_DROP_DESCRIPTION, DvTcLoadString(traits_.kindName)));
}

HRESULT CDravBaseTool::CanPaste(IDataObject* data, VARIANT_BOOL* possible) const {
  if (!data || !possible) return E_INVALIDARG;
  // A paste has no DragEnter before it, so CanPaste and Paste each classify the data themselves,
  // and ask with MK_CONTROL as if the control key were held.
  return Answer(possible, ToVariantBool(EffectOf(ClassifyAndValidate(data), MK_CONTROL)));
}

HRESULT CDravBaseTool::Paste(const DropDestination& destination, IDataObject* data,
                             VARIANT* newTools) {
  PaletteDropData drop = ClassifyAndValidate(data);
  return OkOr(E_FAIL, EffectOf(drop, MK_CONTROL) != DROPEFFECT_NONE &&
                          CreateToolsFromDropData(drop, data, destination, newTools) == eOk);
}

ErrorStatus CDravBaseTool::CreateToolsFromDropData(PaletteDropData& drop, IDataObject* data,
                                                   const DropDestination& destination,
                                                   VARIANT* newTools) {
  const DvTcStockTool* stockTool = DvTcGetManager()->FindStockTool(destination.stockTool);
  DvTcCatalogItem* parent = DvTcGetManager()->FindItem(destination.parentItem);
  if (!data || !newTools || !stockTool || !parent) return eInvalidInput;

  // What counts is whether there are tools afterwards, not how the last attempt went.
  NewTools tools{*stockTool, drop.DrawingOfOrigin()};
  const OneReadPerDrawing sources;
  if (drop.kind == PaletteDropData::kDrawing) {
    CreateToolsFromDrawingData(drop, tools);
  } else if (drop.kind == PaletteDropData::kContent) {
    CreateToolsFromContentData(drop, tools);
  } else if (drop.kind == PaletteDropData::kFiles) {
    CreateToolsFromFiles(drop, tools);
  } else if (drop.kind == PaletteDropData::kWebItems) {
    CreateToolsFromWebItems(drop, tools);
  } else if (auto items = DvTcReadToolbarItems(data)) {
    // Toolbar items are read from the data object only for a kind that is none of the four above.
    // They are stored in the drop because CreateToolsFromToolbarItems is not given the data
    // object.
    drop.toolbarItems = std::move(*items);
    CreateToolsFromToolbarItems(drop, tools);
  }
  if (tools.made.empty()) return eInvalidInput;

  std::vector<CComVariant> ids;
  // Each tool moves to the parent item, so tools.made is not to be used after this loop. The
  // caller gets the ids as GUID text, in the order the tools were made.
  for (auto& tool : tools.made)
    ids.emplace_back(DvUt::GuidToString(parent->AddChild(std::move(tool))->GetID()));
  AnswerVariant(newTools, CComVariant::Array(VT_VARIANT, std::move(ids)));
  return eOk;
}

ErrorStatus CDravBaseTool::CreateToolsFromDrawingData(const PaletteDropData& drop,
                                                      NewTools& tools) {
  // Content passes without HoldsEntities because the base CreateToolsFromContentData forwards
  // here; it has no checked reading from ClassifyAndValidate, which fills that for drawings.
  if (drop.kind != PaletteDropData::kContent && !drop.HoldsEntities()) return eInvalidInput;
  const auto dropped = DvTcReadDrawingEntitiesAgain(drop.header.drawingPath, drop.checked);
  return dropped->status == eOk ? CreateToolsFromEntities(dropped->ids, drop, tools)
                                : dropped->status;
}

ErrorStatus CDravBaseTool::CreatePaletteTool(ToolDropInfo& info, NewTools& tools) const {
  // The work is done on a temporary object first. Until an item is added to tools.made, a return
  // leaves that list as it was, so a refused record adds no half-made tool.
  const ToolPtr object = CreateNewTool();
  if (!object) return eNotCreated;
  if (info.entity && (info.flags & ToolDropInfo::kCaptureFromEntity))
    object->CaptureFromEntity(info.entity, tools.origin);
  object->InitFromDropInfo(info);
  // A tool whose source reaches the host's paste through the descriptor alone could not be run
  // with a path that the descriptor cannot hold. Such a tool says so in its check of the source,
  // and is not made; others keep the whole path.
  if (!info.sourceFile.IsEmpty() && !DvTcFitsDropDescriptor(info.sourceFile)) {
    const HRESULT checked = object->ValidateSource();
    if (FAILED(checked) && checked != E_NOTIMPL) return eFileNotFound;
  }
  // Has to come before SetCatalogItemImages, which copies info.images into the item. The status is
  // not looked at, so a tool without pictures is still made.
  if (info.flags & ToolDropInfo::kCreateImages) object->CreateImages(info.images, kRenderForImages);

  DvTcTool& tool = *tools.made.emplace_back(tools.stockTool.CreateTool());
  SetCatalogItemImages(tool, info);
  // The temporary object is let go when this method returns; its settings live on through what
  // Save writes into the item's data.
  object->Save(tool.GetToolData());
  return eOk;
}

HRESULT CDravBaseTool::DragIntoDrawing(const VARIANT* tools, const VARIANT* stockTools,
                                       IDataObject* data, uint32_t keyState) {
  if (!tools) return E_INVALIDARG;
  // While this call runs, QueryContinueDrag answers 0; the old value comes back on every way out.
  const ScopedValue pending(dropPending_, true);
  if (FAILED(CheckUsable())) return E_FAIL;
  if (!(keyState & MK_LBUTTON)) return CO_E_NOT_SUPPORTED;
  if (tools->vt != (VT_ARRAY | VT_VARIANT)) return E_INVALIDARG;
  if (ElementsOf(*tools).size() != 1 || !stockTools || ElementsOf(*stockTools).size() != 1) {
    return CO_E_NOT_SUPPORTED;
  }
  // A kind flagged kIsNotDraggedIntoDrawing counts as ready without any rendering, so no delegate
  // is set for it here.
  const bool ready =
      HasFlag(kIsNotDraggedIntoDrawing) || PrepareDragData(ElementsOf(*tools).front(), data) == eOk;
  activity_ = ready ? Activity::kDragging : Activity::kIdle;
  return OkOr(E_FAIL, ready);
}

ErrorStatus CDravBaseTool::PrepareDragData(const VARIANT& toolId, IDataObject* data) {
  const auto id = DvUt::StringToGuid(TextOf(toolId).value_or(L""));
  if (!id) return eInvalidInput;
  // With a flyout, its current shape is rendered in place of the tool that the id names, though
  // the id must still parse as a GUID.
  const DvTcTool* flyout = FindShapeCatalogItem();
  const DvTcTool* dragged = flyout ? flyout->GetCurrentShape() : DvTcFindTool(*id);
  if (!dragged) return eInvalidInput;
  const ToolPtr delegate = CreateNewTool();
  if (!delegate) return eNotCreated;
  delegate->Load(dragged->GetToolData());

  const DvTcUndoRecordingPause pause;
  const ErrorStatus status = delegate->RenderDropData(data, kRenderForDrag);
  // Kept only after a successful rendering. BeginDrop and EndDrop then forward to this copy
  // instead of acting on the palette's own tool, until EndDrag or Reset releases it.
  if (status == eOk) dropDelegate_ = delegate;
  return status;
}

HRESULT CDravBaseTool::EndDrag() {
  dropDelegate_ = ToolPtr();
  activity_ = Activity::kIdle;
  OnOperationEnd();
  return S_OK;
}

HRESULT CDravBaseTool::QueryContinueDrag(uint32_t keyState, int32_t* proceed) const {
  // The left button held, with or without other keys, gives -1, the value of VARIANT_TRUE. A
  // released button gives 0, and so does a DragIntoDrawing still under way.
  return Answer(proceed, (keyState & MK_LBUTTON) && !dropPending_ ? -1 : 0);
}

HRESULT CDravBaseTool::QueryContinueDragIntoDrawing(uint32_t keyState, int32_t* proceed) const {
  return HasFlag(kIsNotDraggedIntoDrawing) ? E_NOTIMPL : QueryContinueDrag(keyState, proceed);
}
