// The pictures of a catalog item. Each is a file beside the catalog or a resource of some library.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "host/catalog/tc_image.h"
#include "platform/files/file.h"
#include "platform/files/path.h"
#include "platform/xml/xml_node.h"

struct DVTC_IMAGE_INFO {
  DVTC_IMAGE_INFO() = default;
  // With a resource name, `file` is the library that has it.
  DVTC_IMAGE_INFO(HvSize imageSize, std::wstring_view resource, std::wstring_view file);

  CString ResourceName() const;
  CString File() const;
  bool IsSet() const { return resourceName[0] || fileName[0]; }

  HvSize size;
  char16_t resourceName[MAX_PATH] = {};
  char16_t fileName[MAX_PATH] = {};
};

static_assert(sizeof(DVTC_IMAGE_INFO) == 1048);

// The library of the host's own pictures, and what stands for it in a catalog.
inline constexpr std::wstring_view kCatalogResourceLibrary = L"DvTpCatalogRes.dll";
inline constexpr std::wstring_view kProgramButtonResources = L"%ProgramBtnRes%";

DVTC_IMAGE_INFO ReadImageInfo(const IXMLDOMNode* element);
void WriteImageInfo(const DVTC_IMAGE_INFO& info, IXMLDOMNode* element);

class DvTcImageList {
 public:
  using FileNames = std::set<CString, LessNoCase>;

  // From the "Image" elements of an item whose catalog lies in `folder`.
  DvTcImageList(const IXMLDOMNode& item, CString folder);

  int GetImageCount() const { return static_cast<int>(entries_.size()); }
  const DVTC_IMAGE_INFO& GetImageInfo(int index) const { return entries_[index].info; }
  void SetImageInfo(int index, const DVTC_IMAGE_INFO& info) { entries_[index].info = info; }
  // Not loaded for a resource, and for a file until LoadImages.
  const DvTcImage& GetImage(int index) const { return entries_[index].image; }
  // The picture that fills the same square, or -1.
  int FindImage(HvSize size) const;

  // Both answer the index.
  int Add(const DVTC_IMAGE_INFO& info, DvTcImage image = {});
  int Add(const DvTcImage& image) { return Add({image.GetSize(), L"", L""}, image); }
  void DeleteImage(int index) { entries_.erase(entries_.begin() + index); }
  void DeleteAllImages() { entries_.clear(); }
  // Reads the files, so that the pictures can go with the item into another catalog.
  void LoadImages();

  // Saving a catalog. The names of the files that stay as they are go into `taken` first, so that
  // two tools of one name never share a picture. WriteFiles then puts each picture that has
  // changed into a file of a new name, claimed by creating it: a file of another catalog, or one
  // that a link leads to, is never written, and nothing is written outside `folder`, which is
  // given as its final path, with the links in it followed. For a save to another file, CopyFiles
  // first copies the files that stay as they are, once each however many pictures name one
  // (`copies`, from the old name to the new). The files and folders made are in `written`, and
  // `refusal` says why one could not be. The list stays as it was until EndSave tells whether the
  // catalog's file now names the new ones.
  using Copies = std::map<CString, CString, LessNoCase>;
  void ClaimFiles(FileNames& taken) const;
  bool CopyFiles(std::wstring_view folder, Copies& copies, FileNames& taken, MadeFiles& written,
                 CString& refusal);
  bool WriteFiles(std::wstring_view folder, FileNames& taken, MadeFiles& written, CString& refusal);
  void WriteElements(IXMLDOMNode& item) const;
  void EndSave(bool saved, std::wstring_view folder);
  // The files beside the catalog that an item's elements name, as it was last read or written, each
  // spelt with backslashes between its folders.
  static void CollectFiles(const IXMLDOMNode& item, FileNames& files);
  // Files that a catalog in `folder` no longer names. A link among them goes, not what it leads to.
  static void RemoveFiles(std::wstring_view folder, const FileNames& files);

 private:
  struct Entry {
    DVTC_IMAGE_INFO info;
    DvTcImage image;                         // once loaded, it is written at the next save
    std::optional<DVTC_IMAGE_INFO> written;  // during a save, the file that now holds the image
  };

  CString folder_;
  std::vector<Entry> entries_;
};
