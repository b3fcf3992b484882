// Fuzzed input names files and servers, and the code under test goes where it is told. The kernel
// keeps it from doing harm there.
#pragma once

// From now on the process can change files only below the folder, and can open no socket. False
// when the kernel cannot promise that.
bool ConfineProcess(const char* writableFolder);
