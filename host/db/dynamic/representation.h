// A reference to a dynamic block shows its state through a representation: an anonymous block with
// copies of the entities, on which the parameters have acted.
#pragma once

#include "host/db/block_reference.h"
#include "host/db/database.h"

class DvDbBlockRepresentation {
 public:
  // The reference must stay open for writing.
  explicit DvDbBlockRepresentation(DvDbBlockReference& reference) : reference_(reference) {}

  bool hasRepresentation() const {
    return reference_.blockTableRecord() != reference_.originalBlockTableRecord();
  }
  // Gives the reference one that no other shares. It shows nothing until it is refreshed.
  ErrorStatus createRepresentation();
  // Makes it show the reference's state, and moves the attributes to where they are now defined.
  ErrorStatus refreshRepresentation();

 private:
  DvDbBlockReference& reference_;
};

// For a block that has been redefined.
void dvdbRefreshRepresentationsOf(DvDbObjectId block);
// For a drawing written by hand, whose references have a state but show the block as it was drawn.
// False when that would be too much work.
bool dvdbCreateMissingRepresentations(DvDbDatabase& database);
