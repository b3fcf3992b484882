// A drawing: its header of current settings, and a tree of objects under the symbol tables and the
// named-objects dictionary. The drawing owns every object; everyone else holds ids.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/db/dim_variables.h"
#include "host/db/id_mapping.h"
#include "host/db/line_weight.h"
#include "host/db/object.h"
#include "host/db/undo_controller.h"
#include "platform/files/file.h"

enum class SymbolTableKind { kLinetypes, kTextStyles, kLayers, kDimStyles, kBlocks };
inline constexpr SymbolTableKind kSymbolTableKinds[] = {
    SymbolTableKind::kLinetypes, SymbolTableKind::kTextStyles, SymbolTableKind::kLayers,
    SymbolTableKind::kDimStyles, SymbolTableKind::kBlocks};

struct DvDbHeader {
  DvDbObjectId clayer;
  DvDbObjectId celtype;
  DvDbObjectId textstyle;
  DvDbObjectId tablestyle;
  DvCmColor cecolor;
  double celtscale = 1;
  LineWeight celweight = kLnWtByLayer;
  CString cplotstyle = L"ByLayer";
  CString plotStyleTable;
  bool colorDependentPlotStyles = false;
  DvDbObjectId dimstyle;
  DvDbDimVariables dimVariables;
  DvDbObjectId mleaderstyle;
  DvDbObjectId viewport;
  int16_t insunits = 0;
  int16_t measurement = 0;  // 1 is metric
  DvGePoint3d limmin;
  DvGePoint3d limmax{12, 9};
  DvGePoint3d insbase;
  bool annotativeDwg = false;
  DvDbObjectId currentLayout;

  void visitFields(DvDbFieldVisitor& visit);
  bool hasSoundFields() const;
};

// What becomes of a record that is cloned into a drawing that has one of its name.
enum DuplicateRecordCloning : int32_t { kDrcIgnore = 1, kDrcReplace = 2 };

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
  DvDbObjectId tableStyleDictionaryId() const;

  // Takes the object in and answers it open for writing. Containers call this for their members.
  DbPtr<DvDbObject> addDvDbObject(std::unique_ptr<DvDbObject> object, DvDbObjectId owner = {});
  // Gives an object that was added without an owner to one. Any other object stays where it is.
  void adopt(DvDbObjectId id, DvDbObjectId owner);
  // Puts another object under an id, and answers it open for writing. What the old one owned stays.
  DbPtr<DvDbObject> replaceObject(DbPtr<DvDbObject> old, std::unique_ptr<DvDbObject> object);

  // These fill a new database; one that fails leaves it as it was. The last goes by the extension.
  ErrorStatus readDwgFile(std::wstring_view path);
  ErrorStatus dxfIn(std::wstring_view path);
  ErrorStatus readFile(std::wstring_view path);
  // One line on what a read left out, or on why it failed: what is wrong in the file, or the
  // system's reason. Usually empty.
  const CString& readReport() const { return readReport_; }
  // Over the file that was read or saved last, only while nobody else has changed it since:
  // eFileAccessError with ERROR_FILE_INVALID otherwise.
  ErrorStatus saveAs(std::wstring_view path, Durability durability = Durability::kFlushed);
  // A small picture of the drawing as pixel art, which is saved with it. May be empty.
  const CString& thumbnail() const { return thumbnail_; }
  void setThumbnail(std::wstring_view art) { thumbnail_ = art; }

  // Cloning brings along the records and styles that the clones refer to, unless the target has
  // them by name. It fails with eSelfReference rather than make a block contain itself.
  //
  // Clones entities into a block, or records into a symbol table. The rule is for those records.
  ErrorStatus wblockCloneObjects(std::span<const DvDbObjectId> ids, DvDbObjectId owner,
                                 DvDbIdMapping& mapping, DuplicateRecordCloning rule) const;
  // Makes a new drawing whose model space holds the entities of a block.
  ErrorStatus wblock(std::unique_ptr<DvDbDatabase>& drawing, DvDbObjectId block) const;
  // Defines, or redefines, a block from the model space and the base point of another drawing.
  ErrorStatus insert(DvDbObjectId& block, std::wstring_view name, const DvDbDatabase& source);

  // The file that was read or saved last; empty for a drawing that has none.
  const CString& getFilename() const { return filename_; }

  DvDbUndoController* undoController() { return &undoController_; }
  // A fault for every object that is open, as none may be between two commands.
  void reportOpenObjects() const;

  const DvDbHeader& header() const { return header_; }
  DvDbObjectId clayer() const { return header_.clayer; }
  DvDbObjectId celtype() const { return header_.celtype; }
  DvDbObjectId textstyle() const { return header_.textstyle; }
  DvDbObjectId tablestyle() const { return header_.tablestyle; }
  const DvCmColor& cecolor() const { return header_.cecolor; }
  double celtscale() const { return header_.celtscale; }
  LineWeight celweight() const { return header_.celweight; }
  int16_t insunits() const { return header_.insunits; }
  int16_t measurement() const { return header_.measurement; }
  const DvGePoint3d& limmin() const { return header_.limmin; }
  const DvGePoint3d& limmax() const { return header_.limmax; }
  const DvGePoint3d& insbase() const { return header_.insbase; }
  bool annotativeDwg() const { return header_.annotativeDwg; }

  // A setter refuses what the setting cannot hold, such as a frozen layer or a scale of zero.
  ErrorStatus setClayer(DvDbObjectId layer);
  ErrorStatus setCeltype(DvDbObjectId linetype);
  ErrorStatus setTextstyle(DvDbObjectId style);
  ErrorStatus setTablestyle(DvDbObjectId style);
  ErrorStatus setCecolor(const DvCmColor& color);
  ErrorStatus setCeltscale(double scale);
  ErrorStatus setCelweight(LineWeight weight);
  ErrorStatus setInsunits(int16_t units);
  ErrorStatus setMeasurement(int16_t measurement);
  void setLimmin(const DvGePoint3d& corner) { header_.limmin = corner; }
  void setLimmax(const DvGePoint3d& corner) { header_.limmax = corner; }
  void setInsbase(const DvGePoint3d& point) { header_.insbase = point; }

  // True when an entity's colour decides how it is plotted, false when plot styles have names.
  bool plotStyleMode() const { return header_.colorDependentPlotStyles; }
  const CString& cplotstyle() const { return header_.cplotstyle; }
  // Enters the name in the plot style name dictionary.
  ErrorStatus setCplotstyle(std::wstring_view name);
  // The file that defines the plot styles; empty for none.
  const CString& plotStyleTable() const { return header_.plotStyleTable; }
  void setPlotStyleTable(std::wstring_view file) { header_.plotStyleTable = file; }

  DvDbObjectId dimstyle() const { return header_.dimstyle; }
  ErrorStatus setDimstyle(DvDbObjectId style);
  const DvDbDimVariables& getDimstyleData() const { return header_.dimVariables; }
  ErrorStatus setDimstyleData(DvDbObjectId style);
  ErrorStatus setDimstyleData(DvDbDimVariables variables);
  // Both answer the style that they are given when it has no such relative.
  DvDbObjectId getDimstyleChildId(const DvRxClass* entityClass, DvDbObjectId parent) const;
  DvDbObjectId getDimstyleParentId(DvDbObjectId style) const;

  DvDbObjectId mleaderStyleDictionaryId() const;
  DvDbObjectId mleaderstyle() const { return header_.mleaderstyle; }
  ErrorStatus setMLeaderstyle(DvDbObjectId style);

  // The viewport that the user works in; null for none.
  DvDbObjectId viewport() const { return header_.viewport; }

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

  // The reader answers false for a damaged file.
  ErrorStatus readWith(std::wstring_view path, const std::function<bool(std::string_view)>& reader);

  void beginJournal();
  void endJournal(bool takeBack);

  uint32_t serial_;
  std::vector<Slot> slots_;
  int openObjects_ = 0;
  std::array<DvDbObjectId, std::size(kSymbolTableKinds)> tables_;
  DvDbObjectId namedObjects_;
  DvDbHeader header_;
  CString filename_;
  std::optional<FileVersion> fileVersion_;  // of filename_, as it was read or saved
  CString readReport_;
  CString thumbnail_;
  std::optional<Journal> journal_;
  DvDbUndoController undoController_{*this};
};
