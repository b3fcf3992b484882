// What is dragged or pasted: a data object that offers its content in one or more formats.
#pragma once

#include <map>
#include <optional>
#include <variant>

#include "platform/com/com_object.h"
#include "platform/com/variant.h"

using CLIPFORMAT = uint32_t;
inline constexpr CLIPFORMAT CF_HDROP = 15;

// The same name always gives the same format.
CLIPFORMAT RegisterClipboardFormatW(std::wstring_view name);

enum DropEffect : uint32_t { DROPEFFECT_NONE = 0, DROPEFFECT_COPY = 1, DROPEFFECT_MOVE = 2 };
enum KeyState : uint32_t { MK_LBUTTON = 0x1, MK_CONTROL = 0x8 };

// A stream holds bytes, or an object that was marshalled into it.
struct IStream : IUnknown {
  static constexpr IID kIid = "{0000000C-0000-0000-C000-000000000046}"_guid;

  virtual ByteView Content() const = 0;
  virtual IUnknown* MarshalledObject() const = 0;
};

CComPtr<IStream> CreateStream(Bytes content);
CComPtr<IStream> CoMarshalInterface(IUnknown* object);

template <class Interface>
CComPtr<Interface> CoUnmarshalInterface(const IStream* stream) {
  return ComCast<Interface>(stream ? stream->MarshalledObject() : nullptr);
}

struct IEnumVARIANT : IUnknown {
  static constexpr IID kIid = "{00020404-0000-0000-C000-000000000046}"_guid;

  // S_FALSE at the end.
  virtual HRESULT Next(VARIANT* element) = 0;
  virtual HRESULT Reset() = 0;
};

CComPtr<IEnumVARIANT> CreateVariantEnumerator(std::vector<CComVariant> elements);

// A block of global memory, or a stream.
using STGMEDIUM = std::variant<Bytes, CComPtr<IStream>>;

struct IDataObject : IUnknown {
  static constexpr IID kIid = "{0000010E-0000-0000-C000-000000000046}"_guid;

  virtual HRESULT QueryGetData(CLIPFORMAT format) = 0;
  virtual HRESULT GetData(CLIPFORMAT format, STGMEDIUM* medium) = 0;
  virtual HRESULT SetData(CLIPFORMAT format, const STGMEDIUM& medium) = 0;
};

class CDataObject : public CComObjectRoot, public IDataObject {
 public:
  HRESULT QueryGetData(CLIPFORMAT format) override;
  HRESULT GetData(CLIPFORMAT format, STGMEDIUM* medium) override;
  HRESULT SetData(CLIPFORMAT format, const STGMEDIUM& medium) override;

 protected:
  void* FindInterface(const IID& iid) { return FindAmong<IDataObject>(this, iid); }

 private:
  std::map<CLIPFORMAT, STGMEDIUM> media_;
};

CComPtr<IDataObject> CreateDataObject(CLIPFORMAT format, const STGMEDIUM& medium);

// These take null for a data object, and answer nothing for a format in the other medium.
bool OffersFormat(IDataObject* data, CLIPFORMAT format);
std::optional<Bytes> GetGlobalData(IDataObject* data, CLIPFORMAT format);
CComPtr<IStream> GetStreamData(IDataObject* data, CLIPFORMAT format);

// The block of CF_HDROP. One that is malformed holds no files.
Bytes MakeDropFiles(std::span<const CString> paths);
CStringArray DragQueryFileW(ByteView block);
