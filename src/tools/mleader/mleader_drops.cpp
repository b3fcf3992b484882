// New multileader tools from dropped multileaders, and their pictures.
#include "host/db/mleader.h"
#include "host/db/symbol_table.h"
#include "host/imaging/image_files.h"
#include "platform/user/user.h"
#include "src/manager/block_import.h"
#include "src/resources/resource_library.h"
#include "src/tools/mleader/mleader_tool.h"

namespace {

using namespace DvMleaderPredefBlockUtil;

// The resource name of the tool's picture for each kind of content. CreateImages answers
// eNotAvailable for content that has no row here.
constexpr std::pair<MLeaderContent, std::wstring_view> kPictures[] = {
    {MLeaderContent::kNone, L"IDB_BITMAP_MULTPLELEADER_LEADER"},
    {MLeaderContent::kBlock, L"IDB_BITMAP_MULTPLELEADER_BLOCK"},
    {MLeaderContent::kText, L"IDB_BITMAP_MULTPLELEADER_TEXT"},
};

// Carries the name of a user's block from CreateToolFromMLeader to InitFromDropInfo. It stays
// empty for a predefined block and for content that is not a block, and InitFromDropInfo then
// changes nothing.
struct MLeaderDropInfo : ToolDropInfo {
  CString userBlock;
};

// The current drawing's file, when other drawings can fetch the block from it.
std::optional<CString> SavedDrawingWith(const CString& block) {
  // A drawing without a path gives nothing, and neither does one whose file lacks the block.
  const std::optional<CString> path = GetCurrentDrawingPath();
  return path && DrawingHasBlock(block, *path) ? path : std::nullopt;
}

}  // namespace

// Copies the multileader's settings into the properties. Content type and landing gap are always
// taken. The other choices are taken only where the multileader overrides its style, so that the
// rest keep the value they had, which in a new tool leaves them to the style.
bool CDravMLeaderTool::CaptureFromEntity(const DvDbEntity* entity, DvDbDatabase* database) {
  const auto* mleader = dynamic_cast<const DvDbMLeader*>(entity);
  if (!mleader) return false;
  const DvDbMLeaderSettings settings = mleader->getOverridedMLeaderStyle();
  const DvDbMLeaderOverrides& own = mleader->overrides();
  const auto take = [this](DISPID id, auto choice, bool overridden = true) {
    if (overridden) Prop(id).SetInt(static_cast<int32_t>(choice));
  };
  // An override of either side captures both sides. DoExecute likewise hands the two over under
  // one flag, kTextAttachments.
  const bool ownAttachments = own.textLeftAttachment || own.textRightAttachment;
  take(DISPID_MLEADER_CONTENT_TYPE, settings.contentType);
  take(DISPID_MLEADER_LEADER_TYPE, settings.leaderLineType, own.leaderLineType.has_value());
  take(DISPID_MLEADER_HORIZONTAL_LANDING, settings.enableDogleg, own.enableDogleg.has_value());
  take(DISPID_MLEADER_LEFT_ATTACHMENT, settings.textLeftAttachment, ownAttachments);
  take(DISPID_MLEADER_RIGHT_ATTACHMENT, settings.textRightAttachment, ownAttachments);
  take(DISPID_MLEADER_BLOCK_ATTACHMENT, settings.blockConnectionType,
       own.blockConnectionType.has_value());
  Prop(DISPID_MLEADER_LANDING_GAP).SetDouble(settings.landingGap);
  // Content() reads the property that was set above, so the content type has to be taken before
  // this test.
  if (Content() == MLeaderContent::kText) {
    Prop(DISPID_MLEADER_DEFAULT_TEXT).SetValueString(mleader->text());
  }

  // A multileader without a named block leaves the source block property as it was.
  if (const CString block = RecordName(settings.blockId); !block.IsEmpty()) CaptureBlock(block);
  return CDravGenPropTool::CaptureFromEntity(entity, database);
}

void CDravMLeaderTool::CaptureBlock(const CString& block) {
  Prop(DISPID_MLEADER_SOURCE_BLOCK).SetValueString(block);
  // BlockType() is worked out from the name just stored, so this test must follow the store. A
  // predefined block needs no file.
  if (BlockType() != kUserBlock) return;
  if (const std::optional<CString> file = SavedDrawingWith(block)) {
    SetPropertyString(DISPID_MLEADER_SOURCE_BLOCK_FILE, *file);
  } else {
    // This replaces the name stored above with that of the detail callout, so the tool is not left
    // with a block it cannot fetch.
    put_BlockType(kDetailCallout);
  }
}

ErrorStatus CDravMLeaderTool::CreateToolsFromEntities(const DvDbObjectIdArray& ids,
                                                      const PaletteDropData&, NewTools& tools) {
  // Only the first multileader among the dropped objects becomes a tool. Objects of other kinds
  // are passed over, and a drop without any multileader ends in eWrongObjectType.
  for (const DvDbObjectId id : ids) {
    if (const auto mleader = OpenForRead<DvDbMLeader>(id)) {
      return CreateToolFromMLeader(*mleader, tools);
    }
  }
  return eWrongObjectType;
}

ErrorStatus CDravMLeaderTool::CreateToolFromMLeader(const DvDbMLeader& mleader,
                                                    NewTools& tools) const {
  const DvDbMLeaderSettings settings = mleader.getOverridedMLeaderStyle();
  const CString block = RecordName(settings.blockId);
  MLeaderDropInfo info;
  // Only a user's block needs a file to come from. The test is made before the tool is created, so
  // a refused drop adds nothing to the palette.
  if (settings.contentType == MLeaderContent::kBlock && getPdBlockTypeByName(block) == kUserBlock) {
    const std::optional<CString> file = SavedDrawingWith(block);
    if (!file) {
      AfxMessageBox(DvTcLoadString(IDS_MLEADER_BLOCK_NOT_SAVED));
      return eBlockNotSaved;
    }
    info.userBlock = block;
    info.sourceFile = *file;
  }
  info.name = DvTcLoadString(IDS_MLEADER_TOOL_NAME);
  info.flags = ToolDropInfo::kCaptureFromEntity | ToolDropInfo::kCreateImages;
  // The info only points to the multileader, which the caller keeps open until this method
  // returns.
  info.entity = &mleader;
  return CreatePaletteTool(info, tools);
}

// The capture reads the file again, and if that fails it settles for a predefined block. The drop
// has seen the user's block there, so its word holds.
void CDravMLeaderTool::InitFromDropInfo(const ToolDropInfo& info) {
  // The cast is unchecked: the info must be the MLeaderDropInfo that CreateToolFromMLeader fills
  // in.
  const CString& block = static_cast<const MLeaderDropInfo&>(info).userBlock;
  if (block.IsEmpty()) return;
  Prop(DISPID_MLEADER_SOURCE_BLOCK).SetValueString(block);
  SetPropertyString(DISPID_MLEADER_SOURCE_BLOCK_FILE, info.sourceFile);
}

ErrorStatus CDravMLeaderTool::CreateImages(std::vector<DvTcImage>& images, uint32_t) {
  // The library has to stay loaded while LoadBitmapW takes the picture from it.
  const ScopedLibrary library(LoadLibraryW(kCatalogResourceLibrary));
  DvTcImage image;
  for (const auto& [content, resource] : kPictures) {
    if (content == Content()) image.Load(LoadBitmapW(library.get(), resource));
  }
  if (!image.IsImageLoaded()) return eNotAvailable;
  images.push_back(std::move(image));
  return eOk;
}
