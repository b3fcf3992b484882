// The open drawings. The active document is the one that the user works in, and its drawing is the
// working database; the current one is the one that calls act on, and normally the same.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "host/db/database.h"

class DvApDocument {
 public:
  explicit DvApDocument(std::unique_ptr<DvDbDatabase> database) : database_(std::move(database)) {}

  DvDbDatabase* database() const { return database_.get(); }
  // Empty for a drawing that was never saved.
  const CString& fileName() const { return database_->getFilename(); }
  // False while a command runs in it.
  bool isQuiescent() const { return !commandRunning_; }
  bool isLocked() const { return locks_ > 0; }

 private:
  friend class DvApDocManager;
  friend class DvApDocumentLock;
  friend class DvEdCommandScope;

  std::unique_ptr<DvDbDatabase> database_;
  int locks_ = 0;
  bool commandRunning_ = false;
};

class DvApDocManager {
 public:
  struct QueuedCommand {
    DvApDocument* document;
    CString macro;
  };

  // Oldest first.
  const std::vector<std::unique_ptr<DvApDocument>>& documents() const { return documents_; }
  DvApDocument* activeDocument() const { return active_; }
  DvApDocument* curDocument() const { return current_; }
  DvApDocument* document(const DvDbDatabase* database) const;

  // False while a command runs in any of them.
  bool allowsCommands() const;

  struct Opened {
    DvApDocument* document;  // null when the file cannot be read
    CStringArray remarks;    // why, or what could not be brought in
  };
  Opened openDocument(std::wstring_view path);

  // The new document becomes the active one.
  DvApDocument* addDocument(std::unique_ptr<DvDbDatabase> database);
  void activateDocument(DvApDocument* document);
  void setCurDocument(DvApDocument* document) { current_ = document; }
  void closeAll();

  // The macro runs in that document, made active, when the host is idle again.
  void sendStringToExecute(DvApDocument* document, std::wstring_view macro);
  std::vector<QueuedCommand> takeQueuedCommands();

 private:
  std::vector<std::unique_ptr<DvApDocument>> documents_;
  DvApDocument* active_ = nullptr;
  DvApDocument* current_ = nullptr;
  std::vector<QueuedCommand> queue_;
};

DvApDocManager* dvDocManagerPtr();

// The drawings of the current and of the active document; null without one.
DvDbDatabase* dvCurrentDatabase();
DvDbDatabase* dvActiveDatabase();

// Holds the current document, if there is one, for writing.
class [[nodiscard]] DvApDocumentLock {
 public:
  DvApDocumentLock() {
    if (document_) ++document_->locks_;
  }
  DvApDocumentLock(const DvApDocumentLock&) = delete;
  DvApDocumentLock& operator=(const DvApDocumentLock&) = delete;
  ~DvApDocumentLock() {
    if (document_) --document_->locks_;
  }

 private:
  DvApDocument* document_ = dvDocManagerPtr()->curDocument();
};
