// Carries what is attached to a drawing object, its extension dictionary with the dictionaries and
// records below it, through XML to an object of another drawing. The XML is flat: every object that
// is reached stands once under a root, and the others refer to it by number.
#pragma once

#include <optional>
#include <unordered_set>
#include <vector>

#include "host/db/dictionary.h"
#include "host/db/xrecord.h"
#include "platform/xml/xml_node.h"

// Serves one write or one read.
class CDravObjectFiler {
 public:
  enum Flags : uint32_t {
    kBaseData = 0x1,  // the object's own content; only a dictionary or a record has any
    kExtensionDictionary = 0x2,
  };

  // Of objects that lead to one another. What is deeper is neither written nor read.
  static constexpr int kDeepestNesting = 64;

  explicit CDravObjectFiler(XmlNode objectsRoot) : root_(std::move(objectsRoot)) {}

  bool WriteObject(IXMLDOMNode* node, const DvDbObject& object, uint32_t flags);
  // Into an object that is in a drawing and open for writing. A failure may leave part of the data.
  bool ReadObject(const IXMLDOMNode* node, DvDbObject& object, uint32_t flags);

 private:
  // The only classes that are carried. The first answers null for any other object.
  static const DvRxClass* SupportedClassOf(const DvDbObject& object);
  static std::unique_ptr<DvDbObject> CreateObjectFromClassInfo(const IXMLDOMNode* classInfo);

  bool WriteBaseData(IXMLDOMNode* parent, const DvDbObject& object);
  bool WriteDictionary(IXMLDOMNode* parent, const DvDbDictionary& dictionary);
  bool WriteXrecord(IXMLDOMNode* parent, const DvDbXrecord& record);
  bool WriteResbuf(IXMLDOMNode* node, const resbuf& value);
  bool WriteObjectRef(IXMLDOMNode* parent, DvDbObjectId id);
  bool WriteLink(IXMLDOMNode* link, const DvDbObject& target);

  bool ReadBaseData(const IXMLDOMNode* parent, DvDbObject& object);
  bool ReadDictionary(const IXMLDOMNode* node, DvDbDictionary& dictionary);
  bool ReadXrecord(const IXMLDOMNode* parent, DvDbXrecord& record);
  std::optional<resbuf> ReadResbuf(const IXMLDOMNode* node, const DvDbXrecord& record);
  // Null when it fails. An object that is made for the link belongs to `holder`.
  DvDbObjectId ReadLink(const IXMLDOMNode* link, const DvDbObject& holder);

  // An object under the root, and the object that it was read into once it has been.
  struct FiledObject {
    int64_t writtenId;
    const IXMLDOMNode* node;
    DvDbObjectId read;
  };
  FiledObject* FindFiledObject(int64_t writtenId);

  XmlNode root_;
  int depth_ = 0;
  // An object is entered in these before its content is filed, so that loops end.
  std::unordered_set<DvDbObjectId> written_;
  // Extension dictionaries, which are filed in place of their object and have no number of their
  // own: a link to one cannot be carried.
  std::unordered_set<DvDbObjectId> inPlace_;
  // In the order of their numbers, made at the first link that is read.
  std::optional<std::vector<FiledObject>> filed_;
};
