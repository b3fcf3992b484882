/*
 * Files an object as XML from which ReadObject can rebuild it. However the objects link to one
 * another, those reached through WriteLink become siblings under root_, and a link holds just the
 * target's number. That number is the value of its object id, which serves as a key within this
 * XML. The set written_ keeps a linked object from being written twice, and inPlace_ names the
 * extension dictionaries, which stand inside their owner's data.
 */
#include "host/util/xml_functions.h"
#include "platform/scope_exit.h"
#include "src/tools/block/object_filer.h"
#include "src/tools/block/object_filer_names.h"

using namespace DvUt;
using namespace object_xml;

// An object of a derived class counts as its supported base, and is filed and created again under
// the base's name.
const DvRxClass* CDravObjectFiler::SupportedClassOf(const DvDbObject& object) {
  for (const DvRxClass* kind : {DvDbDictionary::desc(), DvDbXrecord::desc()}) {
    if (object.isKindOf(kind)) return kind;
  }
  return nullptr;
}

bool CDravObjectFiler::WriteObject(IXMLDOMNode* node, const DvDbObject& object, uint32_t flags) {
  const ScopedValue nested(depth_, depth_ + 1);
  if (!node || !root_ || depth_ > kDeepestNesting) return false;
  // Must come before the contents, or objects that refer to one another would recurse until the
  // depth limit fails the write.
  written_.insert(object.objectId());

  const DvRxClass* supported = SupportedClassOf(object);
  SetAttributeValue(node, kObjectId, object.objectId().value());
  // An unsupported class gets its own name. That can only be the object the caller starts from, as
  // links to such classes are left out.
  SetAttributeValue(AddChildNode(node, kClassInfo), kClassName,
                    (supported ? supported : object.isA())->name());
  const XmlNode data = AddChildNode(node, kObjectData);
  if ((flags & kBaseData) && !WriteBaseData(AddChildNode(data, kBase), object)) return false;
  if (!(flags & kExtensionDictionary) || object.extensionDictionary().isNull()) return true;

  // Noted before its entries are written, since something in them may refer back to it, and it has
  // no "Object" element that a link could find.
  inPlace_.insert(object.extensionDictionary());
  const auto extension = OpenForRead<DvDbDictionary>(object.extensionDictionary());
  return extension &&
         (extension->empty() || WriteDictionary(AddChildNode(data, kExtension), *extension));
}

bool CDravObjectFiler::WriteBaseData(IXMLDOMNode* parent, const DvDbObject& object) {
  if (const auto* dictionary = dynamic_cast<const DvDbDictionary*>(&object)) {
    return WriteDictionary(parent, *dictionary);
  }
  const auto* record = dynamic_cast<const DvDbXrecord*>(&object);
  // Fails for other classes, so those can be written with kExtensionDictionary alone.
  return record && WriteXrecord(parent, *record);
}

bool CDravObjectFiler::WriteDictionary(IXMLDOMNode* parent, const DvDbDictionary& dictionary) {
  const XmlNode node = AddChildNode(parent, kDictionary);
  SetAttributeValue(node, kHard, dictionary.isTreatElementsAsHard());
  return dictionary.forEachEntry([&](const CString& key, DvDbObjectId id) {
    const auto object = OpenForRead<DvDbObject>(id);
    // Left out without a failure, so that one foreign entry does not lose the rest.
    if (!object || !SupportedClassOf(*object) || inPlace_.contains(id)) return true;
    const XmlNode entry = AddChildNode(AddNestedChildNode(node, kEntries), kEntry);
    SetAttributeValue(entry, kKeyName, key);
    return WriteLink(entry, *object);
  });
}

bool CDravObjectFiler::WriteXrecord(IXMLDOMNode* parent, const DvDbXrecord& record) {
  SetAttributeValue(AddChildNode(parent, kXrecord), kMergeStyle, record.mergeStyle());
  for (const resbuf& value : record.rbChain()) {
    const XmlNode node = AddChildNode(AddNestedChildNode(parent, kResbufs), kResbuf);
    if (!WriteResbuf(node, value)) return false;
  }
  return true;
}

bool CDravObjectFiler::WriteResbuf(IXMLDOMNode* node, const resbuf& value) {
  SetAttributeValue(node, kRestype, value.restype);
  if (const auto* id = value.get<DvDbObjectId>()) return WriteObjectRef(node, *id);
  // A value holds one type, so at most one of these tests succeeds; for a type not listed, the
  // code stands alone.
  if (const auto* real = value.get<double>()) AddChildNodeValue(node, kReal, *real);
  if (const auto* integer = value.get<int32_t>()) AddChildNodeValue(node, kLong, *integer);
  if (const auto* integer = value.get<int16_t>()) AddChildNodeValue(node, kLong, *integer);
  if (const auto* handle = value.get<DvDbHandle>()) {
    AddChildNodeValue(node, kHandle, handle->toText());
  }
  if (const auto* text = value.get<CString>()) {
    // In a CDATA section, ampersands and less-than signs can stand in the text as they are.
    AddChildNode(AddChildNode(node, kText), L"", NODE_CDATA_SECTION)->SetText(*text);
  }
  if (const auto* point = value.get<DvGePoint3d>()) {
    const XmlNode coordinates = AddChildNode(node, kPoint);
    AddChildNodeValue(coordinates, L"X", point->x);
    AddChildNodeValue(coordinates, L"Y", point->y);
    AddChildNodeValue(coordinates, L"Z", point->z);
  }
  return true;
}

// What cannot be carried gets no element, and reads as a null id.
bool CDravObjectFiler::WriteObjectRef(IXMLDOMNode* parent, DvDbObjectId id) {
  if (id.isNull() || inPlace_.contains(id)) return true;
  const auto object = OpenForRead<DvDbObject>(id);
  // The caller may have the object that the data is attached to open for writing.
  if (!object) return written_.contains(id);
  return !SupportedClassOf(*object) || WriteLink(AddChildNode(parent, kObjectRef), *object);
}

bool CDravObjectFiler::WriteLink(IXMLDOMNode* link, const DvDbObject& target) {
  SetAttributeValue(link, kObjectId, target.objectId().value());
  // A new target goes under root_ and not under the link, so the XML stays flat while the calls
  // nest.
  return written_.contains(target.objectId()) ||
         WriteObject(AddChildNode(root_, kObject), target, kBaseData);
}
