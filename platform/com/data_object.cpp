/*
 * Holds dragged or pasted content in memory by format, and packs file lists into the block that
 * CF_HDROP carries. A data object maps each format to bytes or a stream; the free functions ask it
 * through its interface, so they work with other implementations too.
 */
#include "platform/com/data_object.h"

namespace {

constexpr CLIPFORMAT kFirstRegisteredFormat = 0xC000;
constexpr auto DV_E_FORMATETC = HRESULT(0x80040064);

// Then the paths, each with its terminator, and one more terminator.
struct DROPFILES {
  uint32_t filesOffset = sizeof(DROPFILES);
  int32_t x = 0, y = 0;
  BOOL inNonClientArea = false;
  BOOL wide = true;
};

// Created with either bytes or an object; the other stays empty or null. It holds a reference, so
// the object lives at least as long as the stream.
class CStream : public CComObjectRoot, public IStream {
 public:
  CStream(Bytes content, IUnknown* object) : content_(std::move(content)), object_(object) {}

  ByteView Content() const override { return content_; }
  IUnknown* MarshalledObject() const override { return object_; }

 protected:
  void* FindInterface(const IID& iid) { return FindAmong<IStream>(this, iid); }

 private:
  Bytes content_;
  CComPtr<IUnknown> object_;
};

class CVariantEnumerator : public CComObjectRoot, public IEnumVARIANT {
 public:
  explicit CVariantEnumerator(std::vector<CComVariant> elements) : elements_(std::move(elements)) {}

  HRESULT Next(VARIANT* element) override {
    // The position moves past the element whatever AnswerVariant answers; at the end neither it
    // nor the element changes.
    return next_ < elements_.size() ? AnswerVariant(element, elements_[next_++]) : S_FALSE;
  }
  HRESULT Reset() override { return Answer(&next_, 0); }

 protected:
  void* FindInterface(const IID& iid) { return FindAmong<IEnumVARIANT>(this, iid); }

 private:
  std::vector<CComVariant> elements_;
  size_t next_ = 0;
};

template <class Medium>
std::optional<Medium> GetMedium(IDataObject* data, CLIPFORMAT format) {
  STGMEDIUM medium;
  if (!data || FAILED(data->GetData(format, &medium))) return std::nullopt;
  if (Medium* held = std::get_if<Medium>(&medium)) return std::move(*held);
  return std::nullopt;
}

}  // namespace

CLIPFORMAT RegisterClipboardFormatW(std::wstring_view name) {
  static std::map<CString, CLIPFORMAT, LessNoCase> formats;
  // The size before insertion numbers a new name: the first gets 0xC000, the second 0xC001. For a
  // known name, in any letter case, emplace keeps the old entry and its number.
  return formats.emplace(name, kFirstRegisteredFormat + formats.size()).first->second;
}

CComPtr<IStream> CreateStream(Bytes content) {
  return CComObject<CStream>::Create(std::move(content), nullptr);
}

CComPtr<IStream> CoMarshalInterface(IUnknown* object) {
  // The object is not serialised: unmarshalling asks the stream for the same pointer and can be
  // repeated.
  return CComObject<CStream>::Create(Bytes(), object);
}

CComPtr<IEnumVARIANT> CreateVariantEnumerator(std::vector<CComVariant> elements) {
  return CComObject<CVariantEnumerator>::Create(std::move(elements));
}

HRESULT CDataObject::QueryGetData(CLIPFORMAT format) {
  return OkOr(DV_E_FORMATETC, media_.contains(format));
}

HRESULT CDataObject::GetData(CLIPFORMAT format, STGMEDIUM* medium) {
  // Checks first, because indexing would insert an empty medium for a missing format, and
  // QueryGetData would then offer it.
  return media_.contains(format) ? Answer(medium, media_[format]) : DV_E_FORMATETC;
}

HRESULT CDataObject::SetData(CLIPFORMAT format, const STGMEDIUM& medium) {
  return Answer(&media_[format], medium);
}

CComPtr<IDataObject> CreateDataObject(CLIPFORMAT format, const STGMEDIUM& medium) {
  const CComPtr<IDataObject> data = CComObject<CDataObject>::Create();
  data->SetData(format, medium);
  return data;
}

bool OffersFormat(IDataObject* data, CLIPFORMAT format) {
  return data && data->QueryGetData(format) == S_OK;
}

std::optional<Bytes> GetGlobalData(IDataObject* data, CLIPFORMAT format) {
  return GetMedium<Bytes>(data, format);
}

CComPtr<IStream> GetStreamData(IDataObject* data, CLIPFORMAT format) {
  return GetMedium<CComPtr<IStream>>(data, format).value_or(nullptr);
}

Bytes MakeDropFiles(std::span<const CString> paths) {
  Bytes block;
  ByteWriter writer(block);
  writer.Write(DROPFILES());
  for (const CString& path : paths) writer.WriteTerminatedText(path);
  // The empty text is a lone terminator that ends the list, so no path itself may be empty.
  writer.WriteTerminatedText(L"");
  return block;
}

CStringArray DragQueryFileW(ByteView block) {
  ByteReader reader(block);
  const auto header = reader.Read<DROPFILES>();
  reader.Seek(header.filesOffset);
  CStringArray paths;
  for (CString path; !(path = reader.ReadTerminatedText()).IsEmpty();) paths.push_back(path);
  // Checked after the loop, so a failed read yields no files rather than the first few; so does a
  // block not marked as wide.
  return reader.Ok() && header.wide ? paths : CStringArray();
}
