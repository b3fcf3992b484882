/*
 * Rebuilds dictionaries and Xrecords in a database from filed XML. ReadObject fills an object that
 * already exists; links in its entries and values go through ReadLink, which finds the target by
 * its written number, creates it and calls ReadObject again. The index filed_ notes the new id of
 * what has been read, so a second link to a number gets the same object, and depth_ bounds the
 * recursion. A failure is passed up as false or a null id, and objects added before it are not
 * removed here.
 */
#include <algorithm>
#include <utility>

#include "host/db/database.h"
#include "host/util/xml_functions.h"
#include "platform/scope_exit.h"
#include "src/manager/tool_utils.h"
#include "src/tools/block/object_filer.h"
#include "src/tools/block/object_filer_names.h"

using namespace DvUt;
using namespace object_xml;

namespace {

// Each reads the child of a "Resbuf" that holds a value of its type.
bool ReadValue(const IXMLDOMNode* node, double& real) { return DvTcGetXmlChild(node, kReal, real); }

bool ReadValue(const IXMLDOMNode* node, std::integral auto& integer) {
  return DvTcGetXmlChild(node, kLong, integer);
}

bool ReadValue(const IXMLDOMNode* node, CString& text) {
  return DvTcGetXmlChild(node, kText, text);
}

bool ReadValue(const IXMLDOMNode* node, DvDbHandle& handle) {
  const auto text = DvTcGetXmlChild<CString>(node, kHandle);
  return text && FromFieldText(*text, handle);
}

// On failure some coordinates may already be set; ReadResbuf then drops the whole value.
bool ReadValue(const IXMLDOMNode* node, DvGePoint3d& point) {
  const XmlNode coordinates = GetChildNode(node, kPoint);
  return DvTcGetXmlChild(coordinates, L"X", point.x) &&
         DvTcGetXmlChild(coordinates, L"Y", point.y) && DvTcGetXmlChild(coordinates, L"Z", point.z);
}

}  // namespace

// The class name comes from the XML, so it is held to the two classes that can be filed; for
// another, nothing is created.
std::unique_ptr<DvDbObject> CDravObjectFiler::CreateObjectFromClassInfo(
    const IXMLDOMNode* classInfo) {
  const DvRxClass* kind =
      DvRxClass::find(DvTcGetXmlAttribute<CString>(classInfo, kClassName).value_or(L""));
  if (kind != DvDbDictionary::desc() && kind != DvDbXrecord::desc()) return nullptr;
  return DowncastOwned<DvDbObject>(kind->create());
}

bool CDravObjectFiler::ReadObject(const IXMLDOMNode* node, DvDbObject& object, uint32_t flags) {
  const ScopedValue nested(depth_, depth_ + 1);
  const auto writtenId = DvTcGetXmlAttribute<int64_t>(node, kObjectId);
  const XmlNode data = GetChildNode(node, kObjectData);
  // Checked before the object is touched. It must already be in a database, since links create
  // their targets there.
  if (!writtenId || !data || !node->IsNamedNoCase(kObject) || !GetChildNode(node, kClassInfo) ||
      !object.database() || depth_ > kDeepestNesting) {
    return false;
  }
  if (flags & kBaseData) {
    // Noted before the contents are read, so that cycles end: if dictionary 7 holds record 8 and 8
    // refers to 7, the link back finds this id instead of creating 7 again.
    if (FiledObject* filed = FindFiledObject(*writtenId); filed && filed->read.isNull())
      filed->read = object.objectId();
    const XmlNode base = GetChildNode(data, kBase);
    if (base && !ReadBaseData(base, object)) return false;
  }
  const XmlNode extension = GetChildNode(data, kExtension);
  if (!(flags & kExtensionDictionary) || !extension) return true;
  // The extension dictionary stands inside its owner's data without a number of its own, so it is
  // read directly and not through ReadLink.
  const auto dictionary = OpenForWrite<DvDbDictionary>(object.createExtensionDictionary());
  return dictionary && ReadBaseData(extension, *dictionary);
}

bool CDravObjectFiler::ReadBaseData(const IXMLDOMNode* parent, DvDbObject& object) {
  if (auto* dictionary = dynamic_cast<DvDbDictionary*>(&object)) {
    return ReadDictionary(GetChildNode(parent, kDictionary), *dictionary);
  }
  auto* record = dynamic_cast<DvDbXrecord*>(&object);
  return record && ReadXrecord(parent, *record);
}

bool CDravObjectFiler::ReadDictionary(const IXMLDOMNode* node, DvDbDictionary& dictionary) {
  if (!node) return false;
  if (const auto hard = DvTcGetXmlAttribute<bool>(node, kHard)) {
    dictionary.setTreatElementsAsHard(*hard);
  }
  return ForEachChildNode(GetChildNode(node, kEntries), kEntry, [&](const XmlNode& entry) {
    const CString key = entry->Attribute(kKeyName).value_or(L"");
    return !key.IsEmpty() && dictionary.setAt(key, ReadLink(entry, dictionary)) == eOk;
  });
}

bool CDravObjectFiler::ReadXrecord(const IXMLDOMNode* parent, DvDbXrecord& record) {
  const XmlNode node = GetChildNode(parent, kXrecord);
  if (!node) return false;
  if (const auto style = DvTcGetXmlAttribute<int32_t>(node, kMergeStyle))
    record.setMergeStyle(*style);
  const XmlNode values = GetChildNode(parent, kResbufs);
  // The writer makes this element with the first value, so a record without it had none. Once
  // there, it must yield at least one value.
  if (!values) return true;

  std::vector<resbuf> chain;
  chain.reserve(values->Children().size());
  const bool read = ForEachChildNode(values, kResbuf, [&](const XmlNode& element) {
    std::optional<resbuf> value = ReadResbuf(element, record);
    if (value) chain.push_back(std::move(*value));
    return value.has_value();
  });
  return read && !chain.empty() && record.setFromRbChain(chain) == eOk;
}

std::optional<resbuf> CDravObjectFiler::ReadResbuf(const IXMLDOMNode* node,
                                                   const DvDbXrecord& record) {
  const auto code = DvTcGetXmlAttribute<int32_t>(node, kRestype);
  // A wider number is refused, not cut down: 70000 would otherwise become code 4464.
  if (!code || !std::in_range<int16_t>(*code)) return std::nullopt;
  // The code alone decides which type resval holds, and the visit below looks for the child
  // element of that type: a code for reals needs a "Real".
  resbuf value = dvutNewRb(static_cast<int16_t>(*code));
  const auto read = [&]<class Type>(Type& content) {
    // A code whose value this host does not keep is written alone, and is read back as it was.
    if constexpr (std::same_as<Type, std::monostate>) {
      return true;
    } else if constexpr (std::same_as<Type, DvDbObjectId>) {
      const XmlNode link = GetChildNode(node, kObjectRef);
      if (link) content = ReadLink(link, record);
      // No reference element means a null id and is accepted; one that is there must resolve.
      return !link || !content.isNull();
    } else {
      return ReadValue(node, content);
    }
  };
  if (!std::visit(read, value.resval)) return std::nullopt;
  return value;
}

DvDbObjectId CDravObjectFiler::ReadLink(const IXMLDOMNode* link, const DvDbObject& holder) {
  const auto writtenId = DvTcGetXmlAttribute<int64_t>(link, kObjectId);
  FiledObject* filed = writtenId ? FindFiledObject(*writtenId) : nullptr;
  if (!filed) return {};
  if (!filed->read.isNull()) return filed->read;

  const IXMLDOMNode* node = filed->node;
  // ReadObject needs the object in a database, with an id to note in filed_, so it is added first
  // and filled after.
  const auto object = holder.database()->addDvDbObject(
      CreateObjectFromClassInfo(GetChildNode(node, kClassInfo)), holder.objectId());
  return object && ReadObject(node, *object, kBaseData) ? object.id() : DvDbObjectId();
}

// An element without a number hides those after it, and of two with one number the first counts.
CDravObjectFiler::FiledObject* CDravObjectFiler::FindFiledObject(int64_t writtenId) {
  if (!filed_) {
    filed_.emplace();
    if (root_) filed_->reserve(root_->Children().size());
    ForEachChildNode(root_, kObject, [&](const XmlNode& node) {
      const auto id = DvTcGetXmlAttribute<int64_t>(node, kObjectId);
      if (id) filed_->push_back({*id, node});
      return id.has_value();
    });
    // Stable, so equal numbers keep document order and lower_bound meets the first: 5, 3, 5 become
    // 3, 5, 5. A search for 4 stops at a 5, which the test for equality rejects.
    std::ranges::stable_sort(*filed_, {}, &FiledObject::writtenId);
  }
  const auto found = std::ranges::lower_bound(*filed_, writtenId, {}, &FiledObject::writtenId);
  return found != filed_->end() && found->writtenId == writtenId ? &*found : nullptr;
}
