// The state in which a tool inserts its dynamic block: the "ObjectInfo" element, which holds the
// extension dictionary of a reference. Without one, the block goes in as it was drawn.
#pragma once

#include "host/db/block_reference.h"
#include "platform/xml/xml_node.h"

class CObjectInfo {
 public:
  bool IsHeld() const { return element_; }
  bool IsDamaged() const { return damaged_; }

  // In the tool's "Block" element. A tool's data is replaced, never changed in place, and the
  // element is only read; so it is shared with the data that it was loaded from or saved in, and a
  // reference with many objects is not copied at every load and save.
  void Load(const IXMLDOMNode* blockNode);
  void Save(IXMLDOMNode* blockNode) const;

  // Both have nothing to do for a block that is not dynamic. A capture that fails keeps the
  // element.
  bool CaptureDynamicState(DvDbBlockReference& reference);
  bool CaptureReferenceState(DvDbObjectId reference);

  struct Applied {
    ErrorStatus status;
    bool damageFound;  // the first time that the element does not read
  };
  // An element that does not read leaves the reference as the block was drawn, and is not tried
  // again: the reference still goes in.
  Applied ApplyToReference(DvDbObjectId reference);

 private:
  bool WriteObjectInfo(const DvDbBlockReference& reference);
  bool ReadObjectInfo(DvDbBlockReference& reference) const;

  XmlNode element_;
  bool damaged_ = false;
};
