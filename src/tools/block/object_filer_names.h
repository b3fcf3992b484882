// The elements and attributes of the XML in which CDravObjectFiler keeps objects.
#pragma once

#include <string_view>

namespace object_xml {

// Gives reader and writer one vocabulary for filed objects, so a name changed here no longer finds
// elements that were stored under the old one.
inline constexpr std::wstring_view kObject = L"Object";
inline constexpr std::wstring_view kObjectId = L"objectId";
inline constexpr std::wstring_view kClassInfo = L"DvRxClassInfo";
inline constexpr std::wstring_view kClassName = L"className";
inline constexpr std::wstring_view kObjectData = L"ObjectData";
inline constexpr std::wstring_view kBase = L"BaseData";
inline constexpr std::wstring_view kExtension = L"ExtensionDictionary";

// An entry also carries kObjectId, the number of the object that it links to; kEntries is missing
// when no entry was written.
inline constexpr std::wstring_view kDictionary = L"Dictionary";
inline constexpr std::wstring_view kHard = L"treatElementsAsHard";
inline constexpr std::wstring_view kEntries = L"Entries";
inline constexpr std::wstring_view kEntry = L"Entry";
inline constexpr std::wstring_view kKeyName = L"keyName";

// kXrecord and kResbufs stand side by side under one parent, not one inside the other.
inline constexpr std::wstring_view kXrecord = L"Xrecord";
inline constexpr std::wstring_view kMergeStyle = L"mergeStyle";
inline constexpr std::wstring_view kResbufs = L"Resbufs";
inline constexpr std::wstring_view kResbuf = L"Resbuf";
inline constexpr std::wstring_view kRestype = L"restype";

inline constexpr std::wstring_view kReal = L"Real";
// Holds 16-bit as well as 32-bit integers; kRestype tells which on reading.
inline constexpr std::wstring_view kLong = L"Long";
inline constexpr std::wstring_view kText = L"Text";
inline constexpr std::wstring_view kHandle = L"ObjectHandle";
inline constexpr std::wstring_view kObjectRef = L"ObjectRef";
inline constexpr std::wstring_view kPoint = L"Point";

}  // namespace object_xml
