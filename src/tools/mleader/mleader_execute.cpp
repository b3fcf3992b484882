// Running the multileader tool.
#include "host/db/host_services.h"
#include "platform/user/user.h"
#include "src/manager/block_import.h"
#include "src/manager/host_modules.h"
#include "src/resources/resource_library.h"
#include "src/tools/mleader/mleader_tool.h"

// Fills in a request from the properties and passes it to the host's dimension module. The mask
// tells which fields of the request count; a setting left to the style gets no bit. Without a
// working drawing or the module's function nothing is done.
bool CDravMLeaderTool::DoExecute() {
  using Request = DvDimMLeaderRequest;
  DvDbDatabase* drawing = dvdbHostApplicationServices()->workingDatabase();
  // The function is found by name at run time, and decltype ties the pointer to its declared
  // signature.
  auto* createMLeader = DvTcFindServiceFunction<decltype(dvdimCreateMLeaderFromMleaderTool)>(
      kDimModule, kDimService, "dvdimCreateMLeaderFromMleaderTool");
  if (!drawing || !createMLeader) return false;

  Request request{.contentType = Content(),
                  .scale = Prop(DISPID_MLEADER_SCALE).Number(),
                  .mask = Request::kContentType | Request::kScale};
  // Copies one choice and marks it as given. For a stored -1 Choice returns nothing, and both the
  // field and the mask stay untouched.
  const auto handOn = [&]<class Setting>(DISPID id, Request::Given given, Setting& setting) {
    const std::optional<int32_t> choice = Choice(id);
    if (!choice) return;
    // A bool setting is true only for 1, the value that the list of landings stores for Yes; No is
    // stored as 0.
    setting = static_cast<Setting>(std::same_as<Setting, bool> ? *choice == 1 : *choice);
    request.mask |= given;
  };
  handOn(DISPID_MLEADER_LEADER_TYPE, Request::kLeaderType, request.leaderType);

  // Declared outside the branch because the request keeps a pointer to it until createMLeader is
  // called.
  DvDbMText text;
  if (Content() == MLeaderContent::kText) {
    handOn(DISPID_MLEADER_LEFT_ATTACHMENT, Request::kTextAttachments, request.textLeftAttachment);
    handOn(DISPID_MLEADER_RIGHT_ATTACHMENT, Request::kTextAttachments, request.textRightAttachment);
    text.setContents(Prop(DISPID_MLEADER_DEFAULT_TEXT).Text());
    request.defaultText = &text;
    request.landingGap = Prop(DISPID_MLEADER_LANDING_GAP).Number();
    request.mask |= Request::kDefaultText | Request::kLandingGap;
  } else if (Content() == MLeaderContent::kBlock) {
    handOn(DISPID_MLEADER_BLOCK_ATTACHMENT, Request::kBlockAttachment, request.blockAttachment);
    handOn(DISPID_MLEADER_HORIZONTAL_LANDING, Request::kHorizontalLanding,
           request.horizontalLanding);
    // The block must be in the drawing before the request can name it by its id. EnsureSourceBlock
    // has already told the user about a failed import.
    request.block = EnsureSourceBlock(*drawing);
    if (request.block.isNull()) return false;
    request.mask |= Request::kBlock;
  }
  return createMLeader(request) == eOk;
}

DvDbObjectId CDravMLeaderTool::EnsureSourceBlock(DvDbDatabase& drawing) const {
  const CString& name = SourceBlock();
  if (BlockType() != DvMleaderPredefBlockUtil::kUserBlock) {
    return DvMleaderPredefBlockUtil::getPredefBlockId(drawing, name);
  }
  const CString& file = Prop(DISPID_MLEADER_SOURCE_BLOCK_FILE).Text();
  // A block of that name already in the drawing is used as it is, and the file is not read.
  if (GetBlockTableRecordId(name, drawing).isNull() &&
      DvTcImportBlock(file, name, drawing) != eOk) {
    AfxMessageBox(FormatMessage(DvTcLoadString(IDS_MLEADER_BLOCK_NOT_FOUND), {name, file}));
  }
  // Looking the name up again gives the id of an imported block, or null after a failed import.
  return GetBlockTableRecordId(name, drawing);
}
