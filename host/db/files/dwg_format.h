// The host's own drawing format, described in docs/drawing-format.md. It knows classes only by the
// class dictionary and fields only by the field visitor, so a new class needs no code here.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "host/db/database.h"

// Fills a default drawing and its header. Answers why the text is refused, or nothing.
CString ReadDwg(std::string_view text, DvDbDatabase& database, DvDbHeader& header);
// Nothing when a field holds a value that could not be read again, such as an infinite one.
std::optional<std::string> WriteDwg(const DvDbDatabase& database);
// The thumbnail of a drawing that may be too damaged to read otherwise; empty without one.
CString ReadDwgThumbnail(std::string_view text);

// What the reader and the writer agree on.
namespace dwg {

inline constexpr std::wstring_view kRoot = L"Drawing";
inline constexpr std::wstring_view kThumbnail = L"Thumbnail";
// The attribute with an object's key in the dictionary around it.
inline constexpr std::wstring_view kEntry = L"entry";
// The attribute that labels an object which has no name to be referred to by.
inline constexpr std::wstring_view kAnchor = L"anchor";
inline constexpr std::wstring_view kAnchorSign = L"#";
// A dictionary's list of entries, of which a file holds only those that nesting cannot express.
inline constexpr std::wstring_view kEntryList = L"Entry";

CString ElementName(const DvRxClass& kind);
const DvRxClass* ClassOfElement(std::wstring_view name);

// The records and the named objects of a drawing, by name.
class NameIndex {
 public:
  explicit NameIndex(const DvDbDatabase& database);
  NameIndex(const NameIndex&) = delete;
  NameIndex& operator=(const NameIndex&) = delete;

  // The first of that name and class; null without one.
  DvDbObjectId find(std::wstring_view name, const DvRxClass* kind) const;
  // Empty unless `find` would answer this object. It lasts as long as the index.
  std::wstring_view nameOf(DvDbObjectId id, const DvRxClass* kind) const;

 private:
  void add(const CString& name, DvDbObjectId id);
  void addEntries(DvDbObjectId dictionary);

  struct Named {
    CString name;
    const DvDbObjectIdArray* sameName;  // in `ids_`, whose nodes stay where they are
  };

  std::map<CString, DvDbObjectIdArray, LessNoCase> ids_;
  std::unordered_map<DvDbObjectId, Named> names_;
};

}  // namespace dwg
