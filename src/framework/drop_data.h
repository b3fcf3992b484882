// What is being dropped or pasted onto a palette, and the record from which a tool is made of it.
#pragma once

#include <memory>
#include <vector>

#include "host/catalog/catalog_item.h"
#include "host/palette/native_format.h"
#include "src/manager/drop_readers.h"

class DvDbDatabase;
class DvDbEntity;

struct PaletteDropData {
  enum Kind : int32_t {
    kNothing = 0,
    kContent = 1,  // native data with a descriptor kind
    kDrawing = 2,  // native data without one
    kWebItems = 4,
    kFiles = 8,
    kToolbarItems = 16,
  };

  // The first of the known formats that the data object offers decides.
  static PaletteDropData Classify(IDataObject* data);

  // Entities selected in a drawing.
  bool HoldsEntities() const {
    return kind == kDrawing && header.kind == CONTENT_DROP_DESCRIPTOR::kEntities;
  }
  // The drawing that the dropped entities were copied out of, while it is the current one. The
  // copy holds only what its entities use, so the styles that they belong to are judged there.
  // Null for any other drawing.
  DvDbDatabase* DrawingOfOrigin() const;

  bool valid = false;
  Kind kind = kNothing;
  CLIPFORMAT format = 0;
  CONTENT_DROP_DESCRIPTOR header;  // without scale and rotation
  CStringArray files;
  CStringArray webItems;
  std::vector<TOOLBARITEMDRAGINFO> toolbarItems;  // read only when tools are made
  // What the check of a drag of kind kDrawing read of the drawing, for its drop to use while the
  // file stays as it was. A drag that is left without a drop lets it go with the rest.
  std::shared_ptr<const DrawingEntities> checked;
};

constexpr DropEffect CopyIf(bool wanted) { return wanted ? DROPEFFECT_COPY : DROPEFFECT_NONE; }

struct ToolDropInfoBase {
  CString name;
  CString description;
  std::vector<DvTcImage> images;
};

// A kind of tool that needs more derives its own record, and gets it back in InitFromDropInfo.
struct ToolDropInfo : ToolDropInfoBase {
  enum Flag : uint32_t { kCaptureFromEntity = 0x1, kCreateImages = 0x2 };

  DVTC_IMAGE_INFO overlay;
  uint32_t flags = 0;
  const DvDbEntity* entity = nullptr;  // open while the tool is made
  CString sourceFile;
  CString imageName;
  double scale = 1;
  double rotation = 0;
};

// The tools of one drop. They join the palette together once all are made.
struct NewTools {
  const DvTcStockTool& stockTool;
  DvDbDatabase* origin = nullptr;  // as PaletteDropData::DrawingOfOrigin
  std::vector<std::unique_ptr<DvTcTool>> made;

  ErrorStatus Status() const { return made.empty() ? eInvalidInput : eOk; }
};

// "Images\Door32.PNG". The name cannot lead out of that folder.
CString ToolImagePath(std::wstring_view toolName, int width, std::wstring_view extension = L".PNG");
