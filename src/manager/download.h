// Fetching a tool's content from the web, through the host's download service.
#pragma once

#include <optional>

#include "platform/text/cstring.h"
#include "src/manager/messages.h"

// Answers the path of the copy in `folder`, a new file: when the URL's name is taken, it is
// numbered. Whatever the URL holds, that path is a file in that folder. A copy that cannot be
// written leaves in `unwritten` the message that says why; a download that fails says nothing.
std::optional<CString> DvTcDownloadFile(const CString& url, const CString& folder,
                                        std::optional<ERROR_MESSAGE>* unwritten = nullptr);
