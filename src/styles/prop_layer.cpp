/*
 * Captures layers, stores them in XML and makes them current in a drawing. The copy consists of
 * the record, its linetype as a property of its own, and a plot style name; layer zero is left
 * without one. The base class directs an apply and calls Create for a missing layer and
 * MakeCurrent for the switch. MakeCurrent may thaw the layer and then notes it in thawed_, from
 * which a restore freezes it again.
 */
#include "src/styles/prop_layer.h"

#include "host/db/plot_style_names.h"
#include "host/db/symbol_services.h"
#include "host/db/viewport.h"
#include "host/editor/current_styles.h"
#include "src/manager/record_copies.h"
#include "src/manager/tools_manager.h"
#include "src/styles/prop_color.h"
#include "src/styles/style_xml.h"

namespace {

constexpr std::wstring_view kRecordElement = L"LayerTableRecord";

bool IsFrozenInCurrentViewport(DvDbObjectId layer) {
  // Without a viewport that can be opened, the layer counts as not frozen there.
  const auto viewport = OpenForRead<DvDbViewport>(dvedGetCurViewportObjectId());
  return viewport && viewport->isLayerFrozenInViewport(layer);
}

}  // namespace

bool CPropLayer::IsReserved() const {
  return DvDbSymbolUtilities::servicesPtr106()->isLayerZeroName(Text());
}

void CPropLayer::ClearCreateInfo() {
  record_.reset();
  linetype_.reset();
  plotStyleName_.Empty();
}

bool CPropLayer::WriteCreateInfo(IXMLDOMNode* toolNode) const {
  if (!toolNode) return false;
  // ReadCreateInfo refuses a layer without a linetype, so none is written. Having nothing to write
  // is still a success.
  if (!record_ || !linetype_) return true;
  const XmlNode node = DvUt::AddChildNode(AddCreateInfo(toolNode), kRecordElement);
  DvUt::SetAttributeValue(node, L"isNotPlotted", !record_->isPlottable());
  DvUt::SetAttributeValue(node, L"lineWeight", record_->lineWeight());
  DvUt::AddChildNodeValue(node, kRecordNameElement, record_->name());
  if (!plotStyleName_.IsEmpty()) DvUt::AddChildNodeValue(node, L"Plotstylename", plotStyleName_);
  linetype_->WriteXml(node);
  CPropColor(record_->color()).WriteXml(node);
  return true;
}

bool CPropLayer::ReadCreateInfo(IXMLDOMNode* toolNode) {
  if (!toolNode) return false;
  ClearCreateInfo();
  // Tested after the clearing, so layer zero ends without a copy even if the XML holds one.
  if (IsReserved()) return true;
  const XmlNode node = DvUt::GetChildNode(FindCreateInfo(toolNode), kRecordElement);
  const auto name = DvTcGetXmlChild<CString>(node, kRecordNameElement).value_or(L"");
  if (name.IsEmpty() || !DvUt::GetChildNode(node, L"Linetype")) return false;
  if (!linetype_.emplace().ReadXml(node)) {
    // A missing linetype element only fails the read, but one that cannot be read also resets the
    // whole property.
    ResetToDefault();
    return false;
  }

  record_ = std::make_unique<DvDbLayerTableRecord>();
  record_->setName(name);
  // The attribute has the opposite sense of the record's flag: a nonzero value gives a layer that
  // is not plotted.
  record_->setIsPlottable(!IsNonZero(node, L"isNotPlotted"));
  record_->setLineWeight(
      DvTcGetXmlAttribute<LineWeight>(node, L"lineWeight").value_or(kLnWtByLwDefault));
  DvTcGetXmlChild(node, L"Plotstylename", plotStyleName_);
  // A colour that cannot be read keeps the default of a new layer.
  if (CPropColor color; color.ReadXml(node)) record_->setColor(color.GetColor());
  return true;
}

bool CPropLayer::CaptureFromEntity(const DvDbEntity* entity, const DvDbDatabase&) {
  return entity && CaptureRecordName(entity->layerId());
}

bool CPropLayer::CaptureFromObject(const DvDbObject* object) {
  const auto* layer = dynamic_cast<const DvDbLayerTableRecord*>(object);
  if (!layer) return false;
  ClearCreateInfo();
  if (layer->name().IsEmpty()) return false;
  SetValueString(layer->name());
  if (IsReserved()) return true;
  record_ = DvTcCopyLayerRecord(*layer);
  const auto linetype = OpenForRead<DvDbLinetypeTableRecord>(layer->linetypeObjectId());
  // A linetype that cannot be opened does not fail the capture, but WriteCreateInfo then writes no
  // definition.
  return !linetype || linetype_.emplace().CaptureFromObject(linetype.get());
}

void CPropLayer::RefreshSurroundings(const DvDbDatabase& database, DvDbObjectId) {
  // While plotStyleMode() is true the name stays empty, as CaptureFromObject left it, and Create
  // sets no plot style.
  if (record_ && !database.plotStyleMode()) plotStyleName_ = record_->plotStyleName();
}

DvDbObjectId CPropLayer::Create(DvDbDatabase& database) {
  auto layer = DvTcCopyLayerRecord(*record_);
  if (linetype_) layer->setLinetypeObjectId(linetype_->FindOrCreate(database));
  if (!plotStyleName_.IsEmpty()) {
    // The name enters the drawing's dictionary before the layer refers to it.
    addUniqueToPlotStyleNameDictionary(database, plotStyleName_);
    layer->setPlotStyleName(plotStyleName_);
  }
  return AddRecord(database, std::move(layer)).id();
}

ErrorStatus CPropLayer::MakeCurrent(DvDbDatabase& database, DvDbObjectId id) {
  const auto layer = OpenForRead<DvDbLayerTableRecord>(id);
  if (!layer) return layer.status();
  // Tested before the thaw below, which clears one of these flags. The message does not stop the
  // switch, and a layer that is off stays off.
  if (layer->isFrozen() || layer->isOff() || IsFrozenInCurrentViewport(id)) {
    ToolsManager().AddErrorMessage({kMessageLayerHidden, {layer->name()}});
  }
  // The thaw must precede SetCurrent. If the record cannot be opened for writing, thawed_ stays
  // null and SetCurrent decides the outcome.
  if (layer->isFrozen() && layer->upgradeOpen() == eOk) {
    layer->setIsFrozen(false);
    thawed_ = id;
  }
  return SetCurrent(database, id);
}

ApplyResult CPropLayer::ApplyToDatabase(DvDbDatabase* database, uint32_t applyFlags) {
  // Cleared here because the base may return before MakeCurrent; a restore could then freeze a
  // layer that an earlier apply had thawed.
  thawed_ = {};
  return CPropRecordStyle::ApplyToDatabase(database, applyFlags);
}

// The previous layer comes back first, because the current layer must never be frozen.
bool CPropLayer::RestoreDatabase(DvDbDatabase* database) {
  // Read now, because the base call empties remembered_.
  const bool remembered = HasRemembered();
  if (!CPropRecordStyle::RestoreDatabase(database)) return false;
  // With nothing remembered the base has switched no layer back, so the thawed one may still be
  // current and is not frozen.
  if (!remembered) return true;
  // If nothing was thawed the id is null and no layer opens. The exchange keeps a later restore
  // from freezing the layer again.
  const auto layer = OpenForWrite<DvDbLayerTableRecord>(std::exchange(thawed_, {}));
  if (layer) layer->setIsFrozen(true);
  return true;
}
