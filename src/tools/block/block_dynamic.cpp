// The block tool with a dynamic block. While the tool is edited, the block's parameters are its
// properties and act on a sample; at the end of the edit the sample's state becomes the tool's.
#include "host/util/xml_functions.h"
#include "src/manager/drawing_utils.h"
#include "src/manager/tool_utils.h"
#include "src/tools/block/block_tool.h"
#include "src/tools/block/parameter_property.h"

bool CDravBlockTool::SourceBlockIsDynamic() {
  const auto block = OpenBlockRecord();
  return block && DvDbEvalGraph::getGraph(*block, kEnhancedBlock);
}

std::optional<CSampleReference> CDravBlockTool::CreateScratchReference() {
  std::unique_ptr<DvDbDatabase> scratch = DvTcCreateSideDatabase();
  if (BuildDropDescriptor(scratch.get(), nullptr, kRenderSample) != eOk) return std::nullopt;
  return CSampleReference(std::move(scratch));
}

// Without a sample, the values that were loaded are the only ones, so they stay.
void CDravBlockTool::RebuildDynamicProperties() {
  const bool dynamic = SourceBlockIsDynamic();
  sample_ = dynamic ? CreateScratchReference() : std::nullopt;
  if (sample_ || !dynamic) RemoveDynamicProperties(kParameterGroup);
  if (!sample_) return;
  for (auto& property : sample_->CreateDynamicProperties()) AddDynamicProperty(std::move(property));
}

// What was chosen for one block means nothing for the next.
void CDravBlockTool::ResetDynamicState() {
  objectInfo_ = {};
  RemoveDynamicProperties(kParameterGroup);
  RebuildDynamicProperties();
  CProp& type = Prop(DISPID_BLOCK_TYPE_EX);
  type.SetInt((type.Integer() & ~kDynamicBlock) | (SourceBlockIsDynamic() ? kDynamicBlock : 0));
}

bool CDravBlockTool::OnEndEdit(EditMode mode, bool cancelled) {
  CDravContentTool::OnEndEdit(mode, cancelled);
  const std::optional<CSampleReference> sample = std::exchange(sample_, std::nullopt);
  // A state that does not read is kept until the user gives the block another one.
  if (cancelled || !sample || (objectInfo_.IsDamaged() && !sample->IsChanged())) return true;
  return ReportCapture(objectInfo_.CaptureReferenceState(sample->Id()));
}

bool CDravBlockTool::ReportCapture(bool captured) const {
  if (!captured) PrintMessage({kMessageStateNotCaptured, {BlockName()}});
  return captured;
}

ErrorStatus CDravBlockTool::ApplyDynamicState(DvDbObjectId reference, uint32_t mode) {
  const auto [status, damageFound] = objectInfo_.ApplyToReference(reference);
  if (damageFound) PrintMessage({kMessageStateNotReadable, {BlockName()}}, mode & kRenderForDrag);
  if (status != eOk) return status;
  if (!(mode & kRenderAndCapture)) return eOk;
  return ReportCapture(objectInfo_.CaptureReferenceState(reference)) ? eOk : eInvalidInput;
}

// An older tool has only the values of its properties. They are turned into a state, in the tool
// and in its XML alike.
void CDravBlockTool::LoadDynamicProperties(IXMLDOMNode* toolNode) {
  const XmlNode blockNode = DvUt::GetChildNode(toolNode, kBlockElement);
  objectInfo_.Load(blockNode);
  if (objectInfo_.IsHeld() || DynamicProperties().empty() || !SourceBlockIsDynamic()) return;

  std::optional<CSampleReference> sample = CreateScratchReference();
  if (!sample || sample->ApplyDynamicValues(DynamicProperties()) != eOk ||
      !objectInfo_.CaptureReferenceState(sample->Id()) || !objectInfo_.IsHeld()) {
    return;
  }
  const XmlNode group = DvUt::GetChildNode(toolNode, kParametersElement);
  DvTcRemoveChildElements(kDynamicPropertyElement, group);
  if (group->Children().empty()) toolNode->RemoveChild(group);
  objectInfo_.Save(blockNode);
  RemoveDynamicProperties(kParameterGroup);
}

std::unique_ptr<CPropDynamic> CDravBlockTool::CreateDynamicProperty(DVTCTOOLS_PROPTYPE type,
                                                                    int32_t groupId) {
  return groupId == kParameterGroup ? CreateParameterProperty(type) : nullptr;
}

bool CDravBlockTool::SetDynamicPropertyValue(CPropDynamic& property, const VARIANT& value) {
  SetParameterValue(property, value);
  return true;
}

void CDravBlockTool::OnDynamicPropertyChanged(CPropDynamic& property) {
  if (sample_) {
    sample_->Evaluate(property);
    sample_->ReadDynamicValues(DynamicProperties());
  }
  UpdateImages(kRenderForImages | kRenderAndCapture);
}

bool CDravBlockTool::ReadDynamicPropertyKey(IXMLDOMNode* key, CPropDynamic& property) {
  return ReadParameterKey(key, property);
}

bool CDravBlockTool::WriteDynamicPropertyKey(IXMLDOMNode* key, const CPropDynamic& property) {
  return WriteParameterKey(key, property);
}
