// The tool that draws a multileader with preset settings. It hands them to the host's dimension
// module, which has the user place it.
#pragma once

#include "host/db/annotation_blocks.h"
#include "host/modules/dim_module.h"
#include "src/framework/style_tools.h"
#include "src/typelib/mleader_tool_interface.h"

// A declaration is enough, since this header only refers to the type by reference.
class DvDbMLeader;

// Every setting is kept in a property under its DISPID. The interface methods, the capture from a
// drawing and the execution all work on these same properties. The accessors written out here only
// pass values through; the setters for content type and block type do more and are defined with
// the properties.
class CDravMLeaderTool : public CDravGenPropTool,
                         public IDravGenPropToolImpl<CDravMLeaderTool, IDravMLeaderTool> {
 public:
  // COM knows the class by this identifier, so it has to stay the same for existing references to
  // keep working.
  static constexpr CLSID kClsid = "{92280455-DD3B-4263-82C5-369916493F55}"_guid;

  CDravMLeaderTool();

  // The two ^C cancel a command that is still running, and the underscore calls the command by its
  // global name in any language version of the host.
  HRESULT GetCommandString(BSTR* macro) override { return AnswerText(macro, L"^C^C_MLEADER"); }
  // Returns false, with nothing changed, for an entity that is not a multileader.
  bool CaptureFromEntity(const DvDbEntity* entity, DvDbDatabase* database) override;
  HRESULT IsPropertyEditable(DISPID id, BOOL* editable) const override;
  HRESULT IsPropertyShown(DISPID id, BOOL* shown) const override;

  HRESULT get_MLeaderStyle(BSTR* v) override { return GetPropertyString(DISPID_MLEADER_STYLE, v); }
  HRESULT put_MLeaderStyle(BSTR v) override { return SetPropertyString(DISPID_MLEADER_STYLE, v); }
  HRESULT get_ContentType(int32_t* v) override {
    return GetPropertyInt(DISPID_MLEADER_CONTENT_TYPE, v);
  }
  HRESULT put_ContentType(int32_t type) override;
  HRESULT get_DefaultText(BSTR* v) override {
    return GetPropertyString(DISPID_MLEADER_DEFAULT_TEXT, v);
  }
  HRESULT put_DefaultText(BSTR v) override {
    return SetPropertyString(DISPID_MLEADER_DEFAULT_TEXT, v);
  }
  // As with the other choices that may be left to the style, -1 means that none is made here.
  HRESULT get_TextLeftAttachment(int32_t* v) override {
    return GetPropertyInt(DISPID_MLEADER_LEFT_ATTACHMENT, v);
  }
  HRESULT put_TextLeftAttachment(int32_t v) override {
    return SetPropertyInt(DISPID_MLEADER_LEFT_ATTACHMENT, v);
  }
  HRESULT get_TextRightAttachment(int32_t* v) override {
    return GetPropertyInt(DISPID_MLEADER_RIGHT_ATTACHMENT, v);
  }
  HRESULT put_TextRightAttachment(int32_t v) override {
    return SetPropertyInt(DISPID_MLEADER_RIGHT_ATTACHMENT, v);
  }
  HRESULT get_SourceBlock(BSTR* v) override {
    return GetPropertyString(DISPID_MLEADER_SOURCE_BLOCK, v);
  }
  // A new name can also change what get_BlockType reports, since the type is worked out from it.
  HRESULT put_SourceBlock(BSTR v) override {
    return SetPropertyString(DISPID_MLEADER_SOURCE_BLOCK, v);
  }
  // Worked out at each call and not stored.
  HRESULT get_BlockType(int32_t* v) override { return Answer(v, BlockType()); }
  // Overwrites the source block's name, and answers E_INVALIDARG for a type outside the known
  // range.
  HRESULT put_BlockType(int32_t type) override;
  HRESULT get_BlockAttachment(int32_t* v) override {
    return GetPropertyInt(DISPID_MLEADER_BLOCK_ATTACHMENT, v);
  }
  HRESULT put_BlockAttachment(int32_t v) override {
    return SetPropertyInt(DISPID_MLEADER_BLOCK_ATTACHMENT, v);
  }
  HRESULT get_LeaderType(int32_t* v) override {
    return GetPropertyInt(DISPID_MLEADER_LEADER_TYPE, v);
  }
  HRESULT put_LeaderType(int32_t v) override {
    return SetPropertyInt(DISPID_MLEADER_LEADER_TYPE, v);
  }
  // The values are 1 for yes, 0 for no and -1 for the style's setting.
  HRESULT get_HorizontalLanding(int32_t* v) override {
    return GetPropertyInt(DISPID_MLEADER_HORIZONTAL_LANDING, v);
  }
  HRESULT put_HorizontalLanding(int32_t v) override {
    return SetPropertyInt(DISPID_MLEADER_HORIZONTAL_LANDING, v);
  }
  // Used at execution with text content only.
  HRESULT get_LandingGapDistance(double* v) override {
    return GetPropertyDouble(DISPID_MLEADER_LANDING_GAP, v);
  }
  HRESULT put_LandingGapDistance(double v) override {
    return SetPropertyDouble(DISPID_MLEADER_LANDING_GAP, v);
  }
  // Read at execution only for a user's block that the drawing does not have yet.
  HRESULT get_SourceBlockFile(BSTR* v) override {
    return GetPropertyString(DISPID_MLEADER_SOURCE_BLOCK_FILE, v);
  }
  HRESULT put_SourceBlockFile(BSTR v) override {
    return SetPropertyString(DISPID_MLEADER_SOURCE_BLOCK_FILE, v);
  }
  // Handed over with every request, whatever the content; it starts at 1.0.
  HRESULT get_Scale(double* v) override { return GetPropertyDouble(DISPID_MLEADER_SCALE, v); }
  HRESULT put_Scale(double v) override { return SetPropertyDouble(DISPID_MLEADER_SCALE, v); }

 protected:
  void* FindInterface(const IID& iid) {
    return FindToolInterface<IDravMenuMacroReactor, IDravToolFlyoutShape, IDvDropHook>(iid);
  }

  bool FillPredefinedValues(DISPID id) override;
  bool DoExecute() override;
  // Any dropped entities are accepted at this point. Whether a multileader is among them is found
  // out in CreateToolsFromEntities, which fails if there is none.
  DropEffect GetDropEffect(const PaletteDropData& drop, uint32_t) const override {
    return CopyIf(drop.HoldsEntities());
  }
  ErrorStatus CreateToolsFromEntities(const DvDbObjectIdArray& ids, const PaletteDropData& drop,
                                      NewTools& tools) override;
  // Runs after the capture and has the last word on the source block and its file.
  void InitFromDropInfo(const ToolDropInfo& info) override;
  ErrorStatus RefreshImages(uint32_t mode) override { return RedrawImages(mode); }
  ErrorStatus CreateImages(std::vector<DvTcImage>& images, uint32_t mode) override;

 private:
  // Reads the property each time, so it follows a change at once. CaptureFromEntity and
  // put_ContentType rely on that.
  MLeaderContent Content() const {
    return MLeaderContent{Prop(DISPID_MLEADER_CONTENT_TYPE).Integer()};
  }
  // May be empty, which BlockType takes for the detail callout.
  const CString& SourceBlock() const { return Prop(DISPID_MLEADER_SOURCE_BLOCK).Text(); }
  DvMleaderPredefBlockUtil::BlockType BlockType() const;
  // Nothing for a choice that is left to the style.
  std::optional<int32_t> Choice(DISPID id) const;

  // The content block in that drawing; null, and the user is told, when it cannot be had.
  DvDbObjectId EnsureSourceBlock(DvDbDatabase& drawing) const;
  // A user's block that no file can supply gives way to a predefined one.
  void CaptureBlock(const CString& block);
  // Adds at most one tool. A user's block that the saved drawing cannot supply gives a message and
  // eBlockNotSaved.
  ErrorStatus CreateToolFromMLeader(const DvDbMLeader& mleader, NewTools& tools) const;
};
