/*
 * Gives a tool's COM object access to its catalog entry. Getters answer from the tool through an
 * out pointer, and setters change it directly, with no copy in between, so a change shows at once
 * to whoever else reads the tool.
 */
#include "host/palette/tool_site.h"

#include "host/palette/tool_objects.h"
#include "host/util/utilities.h"
#include "platform/com/com_object.h"

namespace {

class CToolSite : public CComObjectRoot, public IDravToolSite, public IDravToolFlags {
 public:
  explicit CToolSite(DvTcTool& tool) : tool_(tool) {}

  HRESULT GetToolId(GUID* id) override { return Answer(id, tool_.GetID()); }
  HRESULT GetToolName(BSTR* name) override { return AnswerText(name, tool_.GetName()); }
  // Hands out the catalog tool itself, so the pointer is good only as long as the tool is.
  HRESULT GetCatalogItem(DvTcCatalogItem** item) override { return Answer(item, &tool_); }
  HRESULT GetToolKind(DvTcTool::Kind* kind) override { return Answer(kind, tool_.GetKind()); }
  HRESULT GetShapeCatalogId(GUID* id) override { return Answer(id, tool_.GetShapeCatalogId()); }
  HRESULT GetCurrentShapeId(GUID* id) override { return Answer(id, tool_.GetCurrentShapeId()); }

  HRESULT IsReadOnly(VARIANT_BOOL* readOnly) override {
    return Answer(readOnly, ToVariantBool(tool_.IsReadOnly()));
  }

  HRESULT GetFlags(uint32_t* flags) override {
    // Only this one bit is ever reported: the answer is 2 with a custom image and 0 without.
    return Answer(flags, tool_.HasCustomImage() ? kCustomImage : 0);
  }

  HRESULT SetToolKind(DvTcTool::Kind kind) override {
    tool_.SetKind(kind);
    return S_OK;
  }

  HRESULT GetFlyoutEnabled(VARIANT_BOOL* enabled) override {
    return Answer(enabled, ToVariantBool(tool_.IsFlyoutEnabled()));
  }

  HRESULT SetFlyoutEnabled(VARIANT_BOOL enabled) override {
    tool_.SetFlyoutEnabled(enabled);
    return S_OK;
  }

  HRESULT SetCurrentShapeId(const GUID& id) override {
    tool_.SetCurrentShapeId(id);
    return S_OK;
  }

  HRESULT GetShapeFilter(VARIANT* ids) override {
    std::vector<CComVariant> texts;
    for (const GUID& id : tool_.GetShapeFilter()) texts.emplace_back(DvUt::GuidToString(id));
    return AnswerVariant(ids, CComVariant::Array(VT_VARIANT, std::move(texts)));
  }

  HRESULT SetShapeFilter(VARIANT ids) override {
    // Gathered in full before the tool is touched, so one bad id among several leaves the old
    // filter whole.
    std::vector<GUID> shapes;
    for (const VARIANT& element : ElementsOf(ids)) {
      const auto id = DvUt::StringToGuid(TextOf(element).value_or(L""));
      if (!id) return E_INVALIDARG;
      shapes.push_back(*id);
    }
    tool_.SetShapeFilter(shapes);
    return S_OK;
  }

  HRESULT GetCurrentShapeTool(IUnknown** tool) override {
    DvTcTool* shape = tool_.GetCurrentShape();
    // Loads a new object on each call, so changes made to one are not seen in the next unless they
    // are saved to the shape.
    return shape ? QueryInto(LoadToolObject(*shape), tool) : E_FAIL;
  }

  HRESULT GetImageFile(HvSize size, BSTR* file) override {
    const DvTcImageList& images = tool_.GetImageList();
    // A negative index means that there is no picture of that size, while 0 is a valid one.
    const int index = images.FindImage(size);
    return index < 0 ? E_FAIL : AnswerText(file, images.GetImageInfo(index).File());
  }

  HRESULT SetImage(HvSize size, IDravToolImage* image, std::wstring_view resource,
                   std::wstring_view file) override {
    DvTcImageList& images = tool_.GetImageList();
    if (!image && resource.empty() && file.empty()) {
      images.DeleteAllImages();
      return S_OK;
    }
    // The old picture goes first, so that the new one replaces it instead of standing beside it.
    if (const int index = images.FindImage(size); index >= 0) images.DeleteImage(index);
    // Without an image object, an empty image is added and the entry only names the resource or
    // file.
    images.Add({size, resource, file}, image ? image->GetImage() : DvTcImage());
    return S_OK;
  }

  HRESULT SetOverlayImage(std::wstring_view resource, std::wstring_view module) override {
    // The braces leave the size at its default, since the caller gives none for a badge.
    tool_.SetOverlayImageInfo({{}, resource, module});
    return S_OK;
  }

 protected:
  void* FindInterface(const IID& iid) {
    // An interface added to the base list must be added here too, or queries will not find it.
    return FindAmong<IDravToolSite, IDravToolFlags>(this, iid);
  }

 private:
  DvTcTool& tool_;
};

}  // namespace

CComPtr<IDravToolSite> CreateToolSite(DvTcTool& tool) {
  return CComObject<CToolSite>::Create(tool);
}
