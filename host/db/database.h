// A drawing: its header of current settings, and a tree of objects under the symbol tables and the
// named-objects dictionary. The drawing owns every object; everyone else holds ids.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "host/db/line_weight.h"
#include "host/db/object.h"
#include "host/db/undo_controller.h"

enum class SymbolTableKind { kLinetypes, kTextStyles, kLayers, kDimStyles, kBlocks };
inline constexpr SymbolTableKind kSymbolTableKinds[] = {
    SymbolTableKind::kLinetypes, SymbolTableKind::kTextStyles, SymbolTableKind::kLayers,
    SymbolTableKind::kDimStyles, SymbolTableKind::kBlocks};

struct DvDbHeader {
  DvDbObjectId clayer;
  DvDbObjectId celtype;
  DvDbObjectId textstyle;
  DvCmColor cecolor;
  double celtscale = 1;
  LineWeight celweight = kLnWtByLayer;
  int16_t insunits = 0;

  void visitFields(DvDbFieldVisitor& visit);
};

class DvDbDatabase {
 public:
  // An empty database has its tables but no records: it is there for a file to be read into.
  enum Contents { kDefaultDrawing, kEmpty };

  explicit DvDbDatabase(Contents contents = kDefaultDrawing);
  DvDbDatabase(const DvDbDatabase&) = delete;
  DvDbDatabase& operator=(const DvDbDatabase&) = delete;
  ~DvDbDatabase();

  DvDbObjectId symbolTableId(SymbolTableKind kind) const { return tables_[size_t(kind)]; }
  DvDbObjectId namedObjectsDictionaryId() const { return namedObjects_; }

  // Takes the object in and answers it open for writing. Containers call this for their members.
  DbPtr<DvDbObject> addDvDbObject(std::unique_ptr<DvDbObject> object, DvDbObjectId owner = {});
  // Gives an object that was added without an owner to one. Any other object stays where it is.
  void adopt(DvDbObjectId id, DvDbObjectId owner);

  // The file that was read or saved last; empty for a drawing that has none.
  const CString& getFilename() const { return filename_; }

  DvDbUndoController* undoController() { return &undoController_; }
  // A fault for every object that is open, as none may be between two commands.
  void reportOpenObjects() const;

  const DvDbHeader& header() const { return header_; }
  DvDbObjectId clayer() const { return header_.clayer; }
  DvDbObjectId celtype() const { return header_.celtype; }
  DvDbObjectId textstyle() const { return header_.textstyle; }
  const DvCmColor& cecolor() const { return header_.cecolor; }
  double celtscale() const { return header_.celtscale; }
  LineWeight celweight() const { return header_.celweight; }
  int16_t insunits() const { return header_.insunits; }

  // A setter refuses what the setting cannot hold, such as a frozen layer or a scale of zero.
  ErrorStatus setClayer(DvDbObjectId layer);
  ErrorStatus setCeltype(DvDbObjectId linetype);
  ErrorStatus setTextstyle(DvDbObjectId style);
  ErrorStatus setCecolor(const DvCmColor& color);
  ErrorStatus setCeltscale(double scale);
  ErrorStatus setCelweight(LineWeight weight);
  ErrorStatus setInsunits(int16_t units);

 private:
  friend class DvDbObject;
  friend class DvDbObjectId;
  friend class DvDbUndoController;
  friend DbPtr<DvDbObject> dvdbOpenDvDbObject(DvDbObjectId, OpenMode);
  friend const DvDbObject* dvdbPeekObject(DvDbObjectId);

  struct Slot {
    std::unique_ptr<DvDbObject> object;  // null after its creation was taken back
    DvDbObjectIdArray owned;
  };

  // How things were when the running command began.
  struct Journal {
    DvDbHeader header;
    size_t slotCount;
    std::map<uint32_t, std::unique_ptr<DvDbObject>> originals;
  };

  static DvDbDatabase* find(DvDbObjectId id);
  static DvDbObject* objectOf(DvDbObjectId id);
  static DbPtr<DvDbObject> open(DvDbObjectId id, OpenMode mode);

  void buildDefaultDrawing();
  DvDbObjectIdArray ownedBy(DvDbObjectId owner) const;
  void beginWrite(DvDbObject& object);
  bool checkOwnId(DvDbObjectId id, std::wstring_view holder) const;
  // Stores the id of an object of this drawing and of that class in the header.
  ErrorStatus setCurrent(DvDbObjectId& setting, DvDbObjectId id, const DvRxClass* kind);

  void beginJournal();
  void endJournal(bool takeBack);

  uint32_t serial_;
  std::vector<Slot> slots_;
  int openObjects_ = 0;
  std::array<DvDbObjectId, std::size(kSymbolTableKinds)> tables_;
  DvDbObjectId namedObjects_;
  DvDbHeader header_;
  CString filename_;
  std::optional<Journal> journal_;
  DvDbUndoController undoController_{*this};
};
