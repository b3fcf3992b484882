/*
 * Captures the extension dictionary of a dynamic block's reference as XML and puts it into other
 * references. A capture builds a new element and swaps it in when it is complete. Applying reads
 * the element through CDravObjectFiler and then renews the block's representation. Once a read has
 * failed, damaged_ stops further tries until an element is loaded or captured anew.
 */
#include "src/tools/block/object_info.h"

#include "host/db/dynamic/representation.h"
#include "host/util/xml_functions.h"
#include "platform/scope_exit.h"
#include "src/manager/tool_utils.h"
#include "src/tools/block/dynamic_reference.h"
#include "src/tools/block/object_filer.h"

namespace {

constexpr std::wstring_view kObjectInfo = L"ObjectInfo";
constexpr std::wstring_view kObjectsRoot = L"Objects";
constexpr std::wstring_view kReferencePath = L"BlockReference/Object";

ErrorStatus RefreshRepresentation(DvDbBlockReference& reference) {
  DvDbBlockRepresentation representation(reference);
  const ErrorStatus status = representation.createRepresentation();
  return status == eOk ? representation.refreshRepresentation() : status;
}

}  // namespace

void CObjectInfo::Load(const IXMLDOMNode* blockNode) {
  element_ = DvUt::GetChildNode(blockNode, kObjectInfo);
  damaged_ = false;
}

void CObjectInfo::Save(IXMLDOMNode* blockNode) const {
  if (!element_ || !blockNode) return;
  DvTcRemoveChildElements(kObjectInfo, blockNode);
  DvUt::AppendSharedChild(blockNode, element_);
}

bool CObjectInfo::CaptureReferenceState(DvDbObjectId id) {
  const auto reference = OpenForWrite<DvDbBlockReference>(id);
  return reference && CaptureDynamicState(*reference);
}

bool CObjectInfo::CaptureDynamicState(DvDbBlockReference& reference) {
  if (!DvDbBlockRefContext(reference).isEnhancedBlock()) return true;
  const bool upgraded = reference.upgradeOpen() == eOk;
  // Declared before unscaled, so it runs after unscaled is destroyed, which thus still finds the
  // reference open for writing.
  const ScopeExit downgrade([&] {
    if (upgraded) reference.downgradeOpen();
  });
  std::optional<CUnscaledReference> unscaled;
  if (reference.isWriteEnabled()) unscaled.emplace(reference);
  return WriteObjectInfo(reference);
}

bool CObjectInfo::WriteObjectInfo(const DvDbBlockReference& reference) {
  XmlNode element;
  // Without an extension dictionary the capture succeeds with an empty element, which replaces the
  // former one, and IsHeld turns false.
  if (!reference.extensionDictionary().isNull()) {
    element = DvTcCreateXmlElement(kObjectInfo);
    CDravObjectFiler filer(DvUt::AddChildNode(element, kObjectsRoot));
    if (!filer.WriteObject(DvUt::AddNestedChildNode(element, kReferencePath), reference,
                           CDravObjectFiler::kExtensionDictionary)) {
      return false;
    }
  }
  element_ = std::move(element);
  damaged_ = false;
  return true;
}

CObjectInfo::Applied CObjectInfo::ApplyToReference(DvDbObjectId id) {
  if (!element_ || damaged_) return {eOk, false};
  const ErrorStatus status = ChangeDynamicState(id, [this](DvDbBlockReference& one) {
    if (ReadObjectInfo(one)) return RefreshRepresentation(one);
    damaged_ = true;
    // Damage is no error of the insertion, so it is reported through damaged_ and not through the
    // status.
    return eOk;
  });
  // A damaged element was turned away above, so damaged_ can be true here only if this call found
  // the damage.
  return {status == eWrongObjectType ? eOk : status, damaged_};
}

// What a failed read has left is taken away again. A reference that already had data of its own
// keeps what was read over it.
bool CObjectInfo::ReadObjectInfo(DvDbBlockReference& reference) const {
  // Asked before reading, which creates the dictionary and would make the answer true.
  const bool hadExtension = !reference.extensionDictionary().isNull();
  const XmlNode root = DvUt::GetChildNode(element_, kObjectsRoot);
  const XmlNode object = DvUt::GetNestedChildNode(element_, kReferencePath);
  if (root && CDravObjectFiler(root).ReadObject(object, reference,
                                                CDravObjectFiler::kExtensionDictionary)) {
    return true;
  }
  if (hadExtension) return false;
  if (const auto left = OpenForWrite<DvDbObject>(reference.extensionDictionary())) left->erase();
  return false;
}
