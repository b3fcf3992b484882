/*
 * Reads the pictures of an item from its elements and saves them in stages, so that a failed save
 * leaves the list as it was. CopyFiles handles pictures that are not loaded and WriteFiles those
 * that are; both put the content into files of new names and note the result in the entry's
 * `written`, without touching `info`. WriteElements prefers `written` to `info`, and EndSave then
 * either moves it into `info` or drops it.
 */
#include "host/catalog/image_list.h"

#include <algorithm>

#include "host/imaging/image_files.h"
#include "host/util/xml_functions.h"
#include "platform/files/file.h"
#include "platform/last_error.h"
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

// A folder in the way that is a link could lead a file out of the catalog's folder, which is
// given as its final path.
bool LiesInside(std::wstring_view folder, std::wstring_view path) {
  return PathIsInsideW(GetFinalPathNameW(path), folder);
}

// One spelling for each file beside the catalog, so that the names of two palettes can be compared:
// a palette written by hand or elsewhere may part its folders with slashes, or with more than one.
CString SpellingOf(const CString& file) {
  // The components "icons", "." and "door.png" give "icons\door.png". Case stays as it is, since
  // FileNames compares without regard to it. A ".." would be kept too, but CollectFiles passes in
  // no name that has one.
  CString spelling;
  for (const std::wstring_view name : PathComponents(file)) {
    if (name == L".") continue;
    if (!spelling.IsEmpty()) spelling += L'\\';
    spelling += name;
  }
  return spelling;
}

// Puts the content into a file of a new name beside the catalog, and answers that name.
std::optional<CString> WriteNewFile(std::wstring_view folder, const CString& file,
                                    std::string_view content, DvTcImageList::FileNames& taken,
                                    MadeFiles& written, CString& refusal) {
  const CString subfolder = PathRemoveFileSpecW(file);
  const CString path = PathAppendW(folder, file);
  // The names offered here are bare, while `taken` holds them with their subfolder, so the
  // subfolder is put in front before they are compared.
  const auto isTaken = [&](const CString& name) {
    return taken.contains(PathAppendW(subfolder, name));
  };
  // This comes before the folder is created, so that a refusal leaves nothing new behind for this
  // picture.
  if (!LiesInside(folder, PathRemoveFileSpecW(path))) {
    refusal = Format(L"%s: the folder %s leads outside the palette's folder", file, subfolder);
    return std::nullopt;
  }
  std::optional<CString> created;
  if (CreateDirectoryW(PathRemoveFileSpecW(path), &written.Folders())) {
    // Starting from the count finds a free number at once, however many namesakes there are.
    created = WriteNewFileW(path, content, isTaken, std::max<size_t>(taken.size(), 1));
  }
  if (!created) {
    refusal = Format(L"%s: %s", file, SystemErrorText(GetLastError()));
    return std::nullopt;
  }
  // The file is recorded as soon as it exists, so that the caller knows of it even if a later
  // picture fails. The name claimed and answered is the one really created, relative to `folder`,
  // and it may differ from the one asked for.
  written.AddFile(*created);
  return *taken.insert(PathAppendW(subfolder, PathFindFileNameW(*created))).first;
}

}  // namespace

DVTC_IMAGE_INFO::DVTC_IMAGE_INFO(HvSize imageSize, std::wstring_view resource,
                                 std::wstring_view file)
    : size(imageSize) {
  // Cut to fit, a name could be that of another picture, or a resource of another library; so the
  // picture is left out.
  const std::u16string resourceUnits = ToUtf16(resource);
  const std::u16string fileUnits = ToUtf16(file);
  // MAX_PATH is 260, so up to 259 units fit. The copies below write no terminator; the arrays
  // start out zeroed, and the last unit stays zero. When either name is too long both stay empty,
  // and IsSet is false although the size is kept.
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
  // Values left out here are not removed from the element, so it should be a new one, as in
  // WriteElements; otherwise an old size or resource would stay beside the new file name.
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

// Pictures are compared by their longer side, so a request for 32 by 16 finds one of 32 by 32. The
// first match in list order wins.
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
  // A picture that is already loaded is kept, since it may be newer than its file. One that loads
  // here counts as changed from then on, and the next save writes it to a new file. One that fails
  // to load stays a mere file name.
  for (auto& [info, image, written] : entries_) {
    if (!image.IsImageLoaded() && IsFileBesideCatalog(info))
      image.Load(PathAppendW(folder_, info.File()));
  }
}

void DvTcImageList::ClaimFiles(FileNames& taken) const {
  for (const auto& [info, image, written] : entries_) {
    if (!image.IsImageLoaded()) taken.insert(info.File());
  }
}

bool DvTcImageList::CopyFiles(std::wstring_view folder, Copies& copies, FileNames& taken,
                              MadeFiles& written, CString& refusal) {
  for (Entry& entry : entries_) {
    // Loaded pictures are left to WriteFiles, and resources have no file beside the catalog to
    // copy.
    if (entry.image.IsImageLoaded() || !IsFileBesideCatalog(entry.info)) continue;
    const CString file = entry.info.File();
    // `copies` outlives this call, so when several items name one file, the first reads and writes
    // it and the others just take over its new name. Names that differ only in case count as one
    // file.
    auto copy = copies.find(file);
    if (copy == copies.end()) {
      const auto content = ReadWholeFile(PathAppendW(folder_, file));
      if (!content) {
        refusal = Format(L"the image %s cannot be read: %s", file, SystemErrorText(GetLastError()));
        return false;
      }
      const auto name = WriteNewFile(folder, file, *content, taken, written, refusal);
      if (!name) return false;
      copy = copies.emplace(file, *name).first;
    }
    entry.written = DVTC_IMAGE_INFO(entry.info.size, L"", copy->second);
  }
  return true;
}

bool DvTcImageList::WriteFiles(std::wstring_view folder, FileNames& taken, MadeFiles& written,
                               CString& refusal) {
  for (Entry& entry : entries_) {
    // A loaded picture whose info has no file name, as Add leaves it for a bare image, is passed
    // over here, and EndSave then drops it after a successful save. It needs a name from
    // SetImageInfo first.
    if (!entry.image.IsImageLoaded() || !IsFileBesideCatalog(entry.info)) continue;
    const CString file = entry.info.File();
    const auto content = entry.image.Encode(PathFindExtensionW(file));
    if (!content) {
      refusal = Format(L"the image %s cannot be encoded", file);
      return false;
    }
    const auto name = WriteNewFile(folder, file, *content, taken, written, refusal);
    if (!name) return false;
    // The size comes from the picture itself, as the one in `info` may be out of date.
    entry.written = DVTC_IMAGE_INFO(entry.image.GetSize(), L"", *name);
  }
  return true;
}

// After a success the files hold the pictures, so the loaded copies are let go and `folder_` moves
// to where the names now apply. After a failure the pictures stay loaded, and the next save writes
// them again.
void DvTcImageList::EndSave(bool saved, std::wstring_view folder) {
  for (Entry& entry : entries_) {
    if (saved) {
      if (entry.written) entry.info = *entry.written;
      entry.image = {};
    }
    entry.written.reset();
  }
  if (saved) folder_ = folder;
}

void DvTcImageList::CollectFiles(const IXMLDOMNode& item, FileNames& files) {
  for (const XmlNode& element : DvUt::GetChildNodes(&item, kImageElement)) {
    const DVTC_IMAGE_INFO info = ReadImageInfo(element);
    if (IsFileBesideCatalog(info)) files.insert(SpellingOf(info.File()));
  }
}

void DvTcImageList::RemoveFiles(std::wstring_view folder, const FileNames& files) {
  for (const CString& file : files) {
    const CString path = PathAppendW(folder, file);
    // The folder is checked rather than the file, because the final path of a link would be that
    // of its target. A file that cannot be deleted does not stop the others from going.
    if (LiesInside(folder, PathRemoveFileSpecW(path))) DeleteFileW(path);
  }
}

// During a save this writes the new names ahead of EndSave. Called after EndSave has reported a
// failure, it writes the old names again, since `info` has not changed.
void DvTcImageList::WriteElements(IXMLDOMNode& item) const {
  for (const XmlNode& element : DvUt::GetChildNodes(&item, kImageElement))
    item.RemoveChild(element);
  for (const Entry& entry : entries_)
    WriteImageInfo(entry.written.value_or(entry.info), DvUt::AddChildNode(&item, kImageElement));
}
