// The ids that captured styles have in one drawing, by their names. Letter case counts, but a
// reserved name is found in either spelling.
#pragma once

#include <map>
#include <string_view>

#include "host/db/reserved_strings.h"
#include "src/styles/named_style.h"

class CStyleIdMap {
 public:
  // Finds or creates the style in the drawing, unless its name is empty or has an id already.
  void Add(CPropNamedStyle& style, DvDbDatabase& database) {
    if (style.Text().IsEmpty() || !Find(style.Text()).isNull()) return;
    ids_[dvdbGlobalSpelling(style.Text())] = style.FindOrCreate(database);
  }

  // Null for a style that is not in the drawing.
  DvDbObjectId Find(std::wstring_view name) const {
    const auto found = ids_.find(dvdbGlobalSpelling(name));
    return found == ids_.end() ? DvDbObjectId() : found->second;
  }

 private:
  std::map<CString, DvDbObjectId> ids_;
};
