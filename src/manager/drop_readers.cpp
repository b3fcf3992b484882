/*
 * Turns what a data object offers into plain values: toolbar items, file paths, and through a path
 * the entities of a drawing's model space. The clipboard readers fetch a memory block or a stream
 * and decode it. The three for web drops append to the caller's list, so several formats can be
 * tried in turn on one list. Reading a drawing gives a result that owns both the database and the
 * ids that point into it, and that result is used again while the file's version stays the same.
 */
#include "src/manager/drop_readers.h"

#include "host/db/block_record.h"
#include "host/db/host_services.h"
#include "host/util/xml_functions.h"
#include "platform/text/encoding.h"
#include "platform/text/format.h"
#include "platform/xml/xml_text.h"
#include "src/manager/tool_paths.h"
#include "src/manager/tool_utils.h"

namespace {

constexpr int kLongestProductName = 21;

// Makes control characters visible by adding 64: character 3 becomes "^C", since 3 + 64 is 67, the
// code of C, and a tab, 9, becomes "^I". A newline is tested first, as it would otherwise come out
// as "^J". A caret that is already in the macro passes unchanged.
CString InCaretNotation(const CString& macro) {
  CString visible;
  for (const wchar_t character : macro) {
    if (character == L'\n') {
      visible += L';';
    } else if (character < L' ') {
      (visible += L'^') += static_cast<wchar_t>(character + L'@');
    } else {
      visible += character;
    }
  }
  return visible;
}

TOOLBARITEMDRAGINFO ReadToolbarItem(ByteReader& reader) {
  // A negative length is one that is far past the end.
  const auto text = [&] { return reader.ReadText(reader.Read<uint32_t>()); };
  // The elements of a braced list are evaluated from left to right, so the order here is the order
  // of the bytes: the kind, then seven texts, each after its own length. It must also match the
  // order of the fields in the struct.
  return {reader.Read<int32_t>(),
          text(),
          text(),
          InCaretNotation(text()),
          text(),
          text(),
          text(),
          text()};
}

void AppendIfDrawing(const std::optional<CString>& path, CStringArray& items) {
  if (path && DvTcHasExtension(*path, L".dwg")) items.push_back(*path);
}

// False at the first source that does not name its format.
bool CollectDataSources(const IXMLDOMNode& node, CStringArray& items) {
  // Walks the whole tree depth first. A source in another format is passed over without failing,
  // while one that names no format ends the walk; paths found before that stay in the list.
  if (node.IsNamed(L"datasrc")) {
    const auto format = node.Attribute(L"clipformat");
    if (!format) return false;
    if (EqualsNoCase(*format, L"CF_ZLINK.dwg")) {
      AppendIfDrawing(DvTcGetXmlAttribute<CString>(DvUt::GetChildNode(&node, L"datafile"), L"src"),
                      items);
    }
  }
  for (const XmlNode& child : node.Children()) {
    if (!CollectDataSources(*child, items)) return false;
  }
  return true;
}

}  // namespace

CString DvTcGetNativeClipboardFormatName() {
  const DvDbHostApplicationServices& host = *dvdbHostApplicationServices();
  // Only the product's name is cut. The suffix and the release number are added afterwards, so the
  // whole name can be longer than the limit.
  CString name = CString(host.product()).Left(kLongestProductName);
  // For a product "Some Name" of release 7 the result is "Some Name.r7" when it is the full
  // product, else "Some-Name7".
  host.isFullProduct() ? name += L".r" : name.Replace(L" ", L"-");
  return Format(L"%s%d", name, host.releaseNumber());
}

CLIPFORMAT DvTcNativeFormat() {
  // Registered at the first call and kept, so the host services must be in place by then. Windows
  // gives the same number to every program that registers the same name.
  static const CLIPFORMAT format = RegisterClipboardFormatW(DvTcGetNativeClipboardFormatName());
  return format;
}

CLIPFORMAT DvTcToolbarItemFormat() {
  static const CLIPFORMAT format = RegisterClipboardFormatW(L"CF_DVTCUI_TOOLBAR_ITEM");
  return format;
}

// An absent format or malformed data gives no value, whereas an empty block gives an empty list.
std::optional<std::vector<TOOLBARITEMDRAGINFO>> DvTcReadToolbarItems(IDataObject* data) {
  const std::optional<Bytes> block = GetGlobalData(data, DvTcToolbarItemFormat());
  if (!block) return std::nullopt;
  std::vector<TOOLBARITEMDRAGINFO> items;
  if (block->empty()) return items;
  ByteReader frame(*block);
  // The block starts with the length of its content, and the second reader sees just that content.
  // A global memory block may be larger than what was asked for, and the bytes behind the content
  // must not be read as items.
  ByteReader reader(frame.ReadBytes(frame.Read<uint32_t>()));
  const auto count = reader.Read<int32_t>();
  while (reader.Ok() && std::ssize(items) < count) items.push_back(ReadToolbarItem(reader));
  // A negative count needs its own test, because the loop then never runs and the reader stays
  // good. When an item breaks off, the items before it are dropped too.
  if (!reader.Ok() || count < 0) return std::nullopt;
  return items;
}

CStringArray DvTcGetDroppedFiles(IDataObject* data) {
  return DragQueryFileW(GetGlobalData(data, CF_HDROP).value_or(Bytes()));
}

bool DvTcGetMarshalledStrings(IDataObject* data, CLIPFORMAT format, CStringArray& items) {
  // A missing stream and one that holds no enumerator both end in null here, which the caller sees
  // as a format that could not be read.
  const auto strings = CoUnmarshalInterface<IEnumVARIANT>(GetStreamData(data, format));
  if (!strings) return false;
  // Each kind of tool reads the same drop.
  strings->Reset();
  for (CComVariant element; strings->Next(element.Out()) == S_OK;) {
    // An element without text is skipped. Extensions are not looked at here, so the list can
    // receive paths other than drawings.
    if (const auto text = TextOf(element)) items.push_back(*text);
  }
  return true;
}

bool DvTcParseZlinkPackage(IDataObject* data, CLIPFORMAT format, CStringArray& items) {
  const CComPtr<IStream> stream = GetStreamData(data, format);
  const XmlNode root = stream ? ParseXml(AsChars(stream->Content())).root : nullptr;
  if (!root || !CollectDataSources(*root, items)) return false;
  // The default source counts only when the walk has found nothing, so this must follow it. The
  // test is on the whole list, so paths that the caller brought along also rule it out.
  if (items.empty() && root->IsNamed(L"package")) {
    AppendIfDrawing(
        DvTcGetXmlAttribute<CString>(DvUt::GetChildNode(root, L"dataset"), L"defaultsrc"), items);
  }
  return true;
}

bool DvTcGetDroppedAnsiPath(IDataObject* data, CLIPFORMAT format, CStringArray& items) {
  const Bytes block = GetGlobalData(data, format).value_or(Bytes());
  const std::string_view text = AsChars(block);
  // The path must end in a zero within the block; without one nothing is appended. The answer is
  // true in either case.
  if (const size_t end = text.find('\0'); end != text.npos)
    AppendIfDrawing(FromAnsi(text.substr(0, end)), items);
  return true;
}

DrawingEntities DvTcReadDrawingEntities(std::wstring_view path, int maximum) {
  if (!PathFileExistsW(path)) return {eInvalidInput};
  // Taken before the file is read, so that a change while it is read shows in a later comparison.
  std::optional<FileVersion> version = GetFileVersion(path);
  auto database = std::make_unique<DvDbDatabase>(DvDbDatabase::kEmpty);
  if (const ErrorStatus status = database->readFile(path); status != eOk) return {status};
  DvDbObjectIdArray ids = DvTcCollectModelSpaceIds(*database);
  // A negative maximum means no limit. With a maximum of 5, a drawing of 5 entities is accepted
  // and one of 6 is refused.
  if (ids.empty() || (maximum >= 0 && std::ssize(ids) > maximum)) return {eKeyNotFound};
  // The ids belong to this database, so both travel together. Moving the pointer leaves the
  // database at its address.
  return {eOk, std::move(database), std::move(ids), version};
}

std::shared_ptr<const DrawingEntities> DvTcReadDrawingEntitiesAgain(
    std::wstring_view path, std::shared_ptr<const DrawingEntities> earlier) {
  // The version must be present, since two missing versions would compare as equal. A failed read
  // is never reused, and a new read has no entity limit.
  if (earlier && earlier->status == eOk && earlier->version &&
      earlier->version == GetFileVersion(path)) {
    return earlier;
  }
  return std::make_shared<const DrawingEntities>(DvTcReadDrawingEntities(path));
}

DvDbObjectIdArray DvTcCollectModelSpaceIds(const DvDbDatabase& database) {
  const auto modelSpace = OpenModelSpace(database);
  return modelSpace ? modelSpace->entityIds() : DvDbObjectIdArray();
}
