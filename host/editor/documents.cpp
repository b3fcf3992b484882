#include "host/editor/documents.h"

#include <algorithm>

#include "host/db/cloning.h"
#include "host/db/host_services.h"
#include "platform/last_error.h"
#include "platform/text/format.h"

namespace {

DvDbDatabase* DatabaseOf(const DvApDocument* document) {
  return document ? document->database() : nullptr;
}

}  // namespace

DvApDocManager* dvDocManagerPtr() {
  static DvApDocManager manager;
  return &manager;
}

DvDbDatabase* dvCurrentDatabase() { return DatabaseOf(dvDocManagerPtr()->curDocument()); }

DvDbDatabase* dvActiveDatabase() { return DatabaseOf(dvDocManagerPtr()->activeDocument()); }

DvApDocument* DvApDocManager::document(const DvDbDatabase* database) const {
  for (const auto& open : documents_) {
    if (open->database() == database) return open.get();
  }
  return nullptr;
}

bool DvApDocManager::allowsCommands() const {
  return std::ranges::all_of(documents_, &DvApDocument::isQuiescent);
}

DvApDocManager::Opened DvApDocManager::openDocument(std::wstring_view path) {
  auto drawing = std::make_unique<DvDbDatabase>();
  const ErrorStatus status = drawing->readFile(path);
  if (status != eOk) return {nullptr, {drawing->readReport()}};
  CStringArray remarks;
  if (!drawing->readReport().IsEmpty()) remarks.push_back(drawing->readReport());
  const DvDbReloadedXrefs xrefs = dvdbReloadXrefs(*drawing);
  if (!xrefs.problem.IsEmpty()) return {nullptr, {xrefs.problem}};
  for (const auto& [path, reason] : xrefs.missing) {
    remarks.push_back(Format(L"the external reference %s cannot be read: %s", path, reason));
  }
  return {addDocument(std::move(drawing)), std::move(remarks)};
}

DvApDocument* DvApDocManager::addDocument(std::unique_ptr<DvDbDatabase> database) {
  activateDocument(
      documents_.emplace_back(std::make_unique<DvApDocument>(std::move(database))).get());
  return active_;
}

void DvApDocManager::activateDocument(DvApDocument* document) {
  active_ = current_ = document;
  dvdbHostApplicationServices()->setWorkingDatabase(DatabaseOf(document));
}

void DvApDocManager::closeAll() {
  activateDocument(nullptr);
  queue_.clear();
  documents_.clear();
}

void DvApDocManager::sendStringToExecute(DvApDocument* document, std::wstring_view macro) {
  if (document) queue_.push_back({document, macro});
}

std::vector<DvApDocManager::QueuedCommand> DvApDocManager::takeQueuedCommands() {
  return std::exchange(queue_, {});
}
