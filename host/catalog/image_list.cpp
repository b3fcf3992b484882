#include "host/catalog/image_list.h"

#include <algorithm>

#include "host/imaging/image_files.h"
#include "host/util/xml_functions.h"
#include "platform/files/file.h"
#include "platform/text/encoding.h"
#include "platform/text/format.h"

namespace {

constexpr std::wstring_view kImageElement = L"Image";

// A catalog from elsewhere must not be able to have files written outside its own folder.
bool IsFileBesideCatalog(const DVTC_IMAGE_INFO& info) {
  const CString file = info.File();
  return info.ResourceName().IsEmpty() && !file.IsEmpty() && PathIsRelativeW(file) &&
         std::ranges::count(PathComponents(file), L"..") == 0;
}

// A file of the folder that the catalog does not refer to belongs to another catalog.
CString ClaimFreeName(const CString& file, std::wstring_view folder,
                      DvTcImageList::FileNames& taken, const DvTcImageList::FileNames& own) {
  const auto isFree = [&](const CString& name) {
    return (own.contains(name) || !PathFileExistsW(PathAppendW(folder, name))) &&
           taken.insert(name).second;
  };
  CString name = file;
  // Starting from the count finds a free number at once, however many namesakes there are.
  for (size_t number = std::max<size_t>(taken.size(), 1); !isFree(name); ++number) {
    name = Format(L"%s-%d%s", PathRemoveExtensionW(file), number, PathFindExtensionW(file));
  }
  return name;
}

}  // namespace

DVTC_IMAGE_INFO::DVTC_IMAGE_INFO(HvSize imageSize, std::wstring_view resource,
                                 std::wstring_view file)
    : size(imageSize) {
  // Cut to fit, a name could be that of another picture, or a resource of another library; so the
  // picture is left out.
  const std::u16string resourceUnits = ToUtf16(resource);
  const std::u16string fileUnits = ToUtf16(file);
  if (resourceUnits.size() >= MAX_PATH || fileUnits.size() >= MAX_PATH) return;
  resourceUnits.copy(resourceName, MAX_PATH);
  fileUnits.copy(fileName, MAX_PATH);
}

CString DVTC_IMAGE_INFO::ResourceName() const { return FromUtf16(resourceName); }

CString DVTC_IMAGE_INFO::File() const { return FromUtf16(fileName); }

DVTC_IMAGE_INFO ReadImageInfo(const IXMLDOMNode* element) {
  HvSize size;
  CString resource, file;
  DvUt::GetAttributeValue(element, L"width", size.width);
  DvUt::GetAttributeValue(element, L"height", size.height);
  DvUt::GetAttributeValue(element, L"resource", resource);
  DvUt::GetAttributeValue(element, L"file", file);
  return {size, resource, file};
}

void WriteImageInfo(const DVTC_IMAGE_INFO& info, IXMLDOMNode* element) {
  if (info.size != HvSize()) {
    DvUt::SetAttributeValue(element, L"width", info.size.width);
    DvUt::SetAttributeValue(element, L"height", info.size.height);
  }
  if (info.resourceName[0]) DvUt::SetAttributeValue(element, L"resource", info.ResourceName());
  DvUt::SetAttributeValue(element, L"file", info.File());
}

DvTcImageList::DvTcImageList(const IXMLDOMNode& item, CString folder) : folder_(std::move(folder)) {
  for (const XmlNode& element : DvUt::GetChildNodes(&item, kImageElement))
    Add(ReadImageInfo(element));
}

int DvTcImageList::FindImage(HvSize size) const {
  const auto side = [](HvSize of) { return std::max(of.width, of.height); };
  for (int index = 0; index < GetImageCount(); ++index) {
    if (side(entries_[index].info.size) == side(size)) return index;
  }
  return -1;
}

int DvTcImageList::Add(const DVTC_IMAGE_INFO& info, DvTcImage image) {
  entries_.push_back({info, std::move(image)});
  return GetImageCount() - 1;
}

void DvTcImageList::LoadImages() {
  for (auto& [info, image] : entries_) {
    if (!image.IsImageLoaded() && IsFileBesideCatalog(info))
      image.Load(PathAppendW(folder_, info.File()));
  }
}

void DvTcImageList::ClaimFiles(std::wstring_view folder, FileNames& taken) {
  if (folder_ != folder) LoadImages();
  for (const auto& [info, image] : entries_) {
    if (!image.IsImageLoaded()) taken.insert(info.File());
  }
}

bool DvTcImageList::WriteFiles(std::wstring_view folder, FileNames& taken, const FileNames& own) {
  for (auto& [info, image] : entries_) {
    if (!image.IsImageLoaded() || !IsFileBesideCatalog(info)) continue;
    info = {image.GetSize(), L"", ClaimFreeName(info.File(), folder, taken, own)};
    const CString path = PathAppendW(folder, info.File());
    if (!CreateDirectoryW(PathRemoveFileSpecW(path)) || !HvSaveImage(*image.GetBitmap(), path))
      return false;
  }
  for (Entry& entry : entries_) entry.image = {};
  folder_ = folder;
  return true;
}

void DvTcImageList::CollectWrittenFiles(const IXMLDOMNode& item, FileNames& files) {
  for (const XmlNode& element : DvUt::GetChildNodes(&item, kImageElement)) {
    const DVTC_IMAGE_INFO info = ReadImageInfo(element);
    if (IsFileBesideCatalog(info)) files.insert(info.File());
  }
}

void DvTcImageList::WriteElements(IXMLDOMNode& item) const {
  for (const XmlNode& element : DvUt::GetChildNodes(&item, kImageElement))
    item.RemoveChild(element);
  for (const Entry& entry : entries_)
    WriteImageInfo(entry.info, DvUt::AddChildNode(&item, kImageElement));
}
