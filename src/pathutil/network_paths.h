// The two forms of a place on the network, "X:\..." and "\\server\share\...", and the way from each
// to the other through mapped drives and this computer's own shares.
#pragma once

#include <vector>

#include "src/pathutil/path_result.h"

// False on a mapped drive and on another computer's share.
bool HvIsLocalPath(const HvString& path);

// Each as "X:".
std::vector<HvString> HvGetLogicalDrives();

// The UNC form of a path on a mapped drive.
PathResult HvGetUniversalName(const HvString& path);

// The UNC form of any path: by its drive's mapping, or by the first share that holds it.
PathResult HvMappedPathToUnc(const HvString& path);

// The drive form of a UNC path: by the share's own folder, or by the last drive mapped to it.
PathResult HvUncToLocalPath(const HvString& path);
