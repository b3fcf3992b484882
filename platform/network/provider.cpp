#include "platform/network/provider.h"

#include "platform/files/path.h"
#include "platform/files/volumes.h"

SystemError WNetGetUniversalNameW(std::wstring_view path, CString& universalName) {
  const std::wstring_view drive = PathVolume(path);
  if (!drive.ends_with(L':')) return ERROR_BAD_DEVICE;
  const VolumeTable& table = Volumes();
  const auto mapping = table.mappedDrives.find(drive);
  if (mapping == table.mappedDrives.end()) return ERROR_NOT_CONNECTED;
  if (!table.shares.contains(PathVolume(mapping->second))) return ERROR_CONNECTION_UNAVAIL;
  universalName = mapping->second + path.substr(drive.size());
  return ERROR_SUCCESS;
}

NetEnumeration WNetOpenEnumW(const NETRESOURCEW& server) {
  const CString prefix = server.remoteName + L"\\";
  NetEnumeration enumeration;
  for (const auto& [name, share] : Volumes().shares) {
    if (StartsWithNoCase(name, prefix)) enumeration.push_back({.remoteName = name});
  }
  return enumeration;
}

std::optional<NETRESOURCEW> WNetEnumResourceW(NetEnumeration& enumeration) {
  if (enumeration.empty()) return std::nullopt;
  NETRESOURCEW next = std::move(enumeration.front());
  enumeration.pop_front();
  return next;
}
