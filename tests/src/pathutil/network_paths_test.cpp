/*
 * Checks the translation between drive paths and UNC paths against a made-up table of drives,
 * mappings and shares. The fixture swaps that table in for each test, so results depend on neither
 * the real machine nor a network. Expected values are either a path or the status that says why
 * there is none.
 */
#include "src/pathutil/network_paths.h"

#include <gtest/gtest.h>

#include "platform/environment.h"
#include "platform/files/volumes.h"
#include "platform/scope_exit.h"
#include "src/pathutil/local_shares.h"
#include "tests/src/pathutil/fixtures.h"

namespace {

using enum PathStatus;
using Translation = std::pair<HvString, PathResult>;

CString Here(std::wstring_view rest) { return Format(L"\\\\%s\\%s", GetComputerNameW(), rest); }

PathResult Path(const HvString& path) { return path; }

class NetworkPaths : public testing::Test {
  // N: maps to a folder inside what M: maps to, and the admin share covers the whole of D: but
  // hides its folder. The cases below rely on both overlaps.
  ScopedValue<VolumeTable> volumes_{
      Volumes(), VolumeTable{
                     .localDrives = {{L"D:", L"/d"}},
                     .mappedDrives = {{L"M:", L"\\\\far\\lib"}, {L"N:", L"\\\\far\\lib\\doors"}},
                     .shares = {{Here(L"admin"), {.folder = L"D:\\", .keepsFolderSecret = true}},
                                {Here(L"my.data"), {L"D:\\data\\"}},
                                {L"\\\\far\\lib", {L"/far"}}},
                 }};
};

TEST_F(NetworkPaths, OnlyMappedDrivesAndOtherComputersAreRemote) {
  // An unknown drive and a relative path count as local, and the computer's own name is recognised
  // in lower case.
  for (const CString& path :
       CStringArray{L"d:\\x", L"Q:\\x", L"dir\\file", Here(L"s\\x").MakeLower()}) {
    EXPECT_TRUE(HvIsLocalPath(path)) << ToUtf8(path);
  }
  // The last path names a computer whose name merely begins with this one's, so a prefix
  // comparison would wrongly call it local.
  for (const CString& path : CStringArray{L"n:\\x", L"file:///N:/x", L"//far/lib/x",
                                          Format(L"\\\\%s2\\s", GetComputerNameW())}) {
    EXPECT_FALSE(HvIsLocalPath(path)) << ToUtf8(path);
  }
}

TEST_F(NetworkPaths, DrivePathBecomesUncByMappingOrShare) {
  // D:\database begins with the text D:\data but is not inside that folder. The admin share does
  // contain it, yet cannot be used because its folder is secret, so the answer is kNotShared.
  const Translation cases[] = {
      {L"\\\\srv\\s\\x", Path(L"\\\\srv\\s\\x")},
      {L"N:/a/../x.dwg", Path(L"\\\\far\\lib\\doors\\x.dwg")},
      {L"d:\\DATA\\x.dwg", Path(Here(L"my.data\\x.dwg"))},
      {L"D:\\data", Path(Here(L"my.data"))},
      {L"D:\\database\\x.dwg", kNotShared},
      {L"Q:\\x", kUnknownDrive},
      {L"D:\\data\\*", kInvalid},
      {L"", kInvalid},
  };
  for (const auto& [path, unc] : cases) EXPECT_EQ(HvMappedPathToUnc(path), unc) << ToUtf8(path);
}

TEST_F(NetworkPaths, UncPathBecomesLocalByShareOrLastMapping) {
  // Both mappings cover doors\x.dwg and N: wins; doorstops is not inside doors, so it falls to M:.
  const Translation cases[] = {
      {Here(L"MY.DATA\\x.dwg"), Path(L"D:\\data\\x.dwg")},
      {Here(L"none\\x"), kFailed},
      {L"\\\\far\\lib\\doors\\x.dwg", Path(L"N:\\x.dwg")},
      {L"\\\\far\\lib\\doorstops\\x.dwg", Path(L"M:\\doorstops\\x.dwg")},
      {L"\\\\far\\other\\x", kFailed},
      {L"C:\\x\\", Path(L"C:\\x")},
      {L"dir\\x", kInvalid},
  };
  for (const auto& [unc, path] : cases) EXPECT_EQ(HvUncToLocalPath(unc), path) << ToUtf8(unc);
}

TEST_F(NetworkPaths, BrokenMappingIsReportedAsNoNetwork) {
  // One dead mapping spoils the reverse look-up even for a path on the working share.
  Volumes().mappedDrives[L"Z:"] = L"\\\\gone\\share";
  EXPECT_EQ(HvMappedPathToUnc(L"Z:\\x"), kNoNetwork);
  EXPECT_EQ(HvUncToLocalPath(L"\\\\far\\lib\\x"), kNoNetwork);
  EXPECT_EQ(HvGetUniversalName(L"x"), kInvalid);
}

TEST_F(NetworkPaths, ShareLookUpSaysWhyItFailed) {
  EXPECT_EQ(HvNetShareGetPath(L"my.data"), Path(L"D:\\data"));
  EXPECT_EQ(HvNetShareGetPath(L"admin"), kAccessDenied);
  EXPECT_EQ(HvNetShareGetPath(L"lib"), kFailed);
  EXPECT_EQ(HvNetShareGetPath(CString(std::wstring(261, L'x'))), kInvalid);
}

}  // namespace
