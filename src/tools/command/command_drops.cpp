// New command tools from dropped entities and toolbar buttons.
#include <algorithm>

#include "host/db/dimensions.h"
#include "host/db/viewport.h"
#include "host/editor/editor.h"
#include "platform/library/resources.h"
#include "src/tools/command/command_tool.h"

namespace {

constexpr std::wstring_view kBlankImage = L"RCDATA_16_BLANK";
constexpr int kButtonImageWidth = 16;

// The class of the entities that count. Two entities count only as a leader with its annotation or
// a viewport with its outline, and then stand for the former; for any other pair this is null.
const DvRxClass* WantedClass(const DvDbObjectIdArray& ids) {
  if (ids.size() != 2) return DvDbEntity::desc();
  for (const DvDbObjectId id : ids) {
    if (OpenForRead<DvDbLeader>(id)) return DvDbLeader::desc();
    if (const auto viewport = OpenForRead<DvDbViewport>(id)) {
      return viewport->nonRectClipEntityId().isNull() ? nullptr : DvDbViewport::desc();
    }
  }
  return nullptr;
}

struct KnownEntity {
  DbPtr<DvDbEntity> entity;
  DvTcTool* readyMade;
};

std::vector<KnownEntity> FindInCatalog(const DvDbObjectIdArray& ids) {
  std::vector<KnownEntity> known;
  const DvRxClass* wanted = WantedClass(ids);
  for (const DvDbObjectId id : ids) {
    auto entity = OpenForRead<DvDbEntity>(id);
    if (!wanted || !entity || !entity->isKindOf(wanted)) continue;
    DvTcTool* tool = ToolsManager().CommandCatalog().FindByClassName(entity->isA()->name());
    if (tool) known.push_back({std::move(entity), tool});
  }
  return known;
}

std::unique_ptr<DvTcTool> CopyWithImages(DvTcTool& tool) {
  tool.GetImageList().LoadImages();
  return tool.Copy();
}

// The library that a tool is to name for a resource. The dropped data chooses which one is looked
// at, so it is opened as data and nothing in it runs.
CString LoadResourceImage(const CString& resource, const CString& module) {
  const ScopedLibrary library(module.IsEmpty() ? nullptr
                                               : LoadLibraryExW(module, LOAD_LIBRARY_AS_DATAFILE));
  const bool found = FindResourceW(library.get(), RT_RCDATA, resource) ||
                     FindResourceW(library.get(), RT_BITMAP, resource);
  return found ? PathFindFileNameW(module) : CString(kProgramButtonResources);
}

// A button's picture without an extension is a resource of a library; one with it is a file.
bool NamesResource(const CString& image) { return PathFindExtensionW(image).IsEmpty(); }

void SaveToolImages(DvTcTool& tool, const TOOLBARITEMDRAGINFO& item) {
  const CString& name = item.imageName;
  if (name.IsEmpty() || EqualsNoCase(name, kBlankImage)) return;
  if (NamesResource(name)) {
    tool.GetImageList().Add({{}, name, LoadResourceImage(name, item.imageModule)});
    return;
  }
  DvTcImage image;
  if (!image.Load(PathIsFileSpecW(name) ? dvedFindFile(name).value_or(name) : name)) return;
  tool.GetImageList().Add({{}, L"", ToolImagePath(tool.GetName(), kButtonImageWidth, L".bmp")},
                          image);
}

// Only a resource name can name what a tool already shows: a file is always read afresh.
bool HasResourceImage(DvTcTool& tool, const CString& resource) {
  if (!NamesResource(resource)) return false;
  const DvTcImageList& images = tool.GetImageList();
  for (int index = 0; index < images.GetImageCount(); ++index) {
    if (EqualsNoCase(images.GetImageInfo(index).ResourceName(), resource)) return true;
  }
  return false;
}

// A flyout shows its current shape wherever it has nothing of its own, and is given only what
// differs from that.
void TakeLookOf(const TOOLBARITEMDRAGINFO& item, DvTcTool& tool) {
  DvTcTool* shape = tool.IsFlyoutEnabled() ? tool.GetCurrentShape() : nullptr;
  tool.SetName(shape && shape->GetName() == item.name ? L"" : item.name);
  tool.SetDescription(shape && shape->GetDescription() == item.description ? L""
                                                                           : item.description);
  tool.GetImageList().DeleteAllImages();
  if (!shape || !HasResourceImage(*shape, item.imageName)) SaveToolImages(tool, item);
}

}  // namespace

bool CDravCommandTool::AcceptsEntities(const DvDbObjectIdArray& ids) const {
  return !FindInCatalog(ids).empty();
}

DropEffect CDravCommandTool::GetDropEffect(const PaletteDropData& drop, uint32_t keyState) const {
  if (drop.kind != PaletteDropData::kToolbarItems) return CopyIf(drop.HoldsEntities());
  return keyState & MK_CONTROL ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}

ErrorStatus CDravCommandTool::CreateToolsFromEntities(const DvDbObjectIdArray& ids,
                                                      const PaletteDropData&, NewTools& tools) {
  for (const auto& [entity, readyMade] : FindInCatalog(ids)) {
    const ToolPtr object = CreateNewTool();
    if (!object) return eNotCreated;
    const XmlNode data = tools.made.emplace_back(CopyWithImages(*readyMade))->GetToolData();
    object->Load(data);
    object->CaptureFromEntity(entity.get(), tools.origin);
    object->Save(data);
  }
  return tools.Status();
}

ErrorStatus CDravCommandTool::CreateToolsFromToolbarItems(const PaletteDropData& drop,
                                                          NewTools& tools) {
  for (const TOOLBARITEMDRAGINFO& item : drop.toolbarItems) {
    const ToolPtr object = CreateNewTool();
    if (!object) return eNotCreated;
    static_cast<CDravCommandTool&>(*object).Macro().SetValueString(item.macro);

    DvTcTool* readyMade = item.buttonId.IsEmpty()
                              ? nullptr
                              : ToolsManager().CommandCatalog().FindByButtonId(item.buttonId);
    DvTcTool& tool =
        *tools.made.emplace_back(readyMade ? readyMade->Copy() : tools.stockTool.CreateTool());
    TakeLookOf(item, tool);
    object->Save(tool.GetToolData());
  }
  return tools.Status();
}
