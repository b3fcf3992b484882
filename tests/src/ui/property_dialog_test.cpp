/*
 * Checks who keeps a pending dialog alive. SetPendingDialog stores one, and ShowPendingDialog
 * takes it out and runs it, even if that dialog makes another one pending meanwhile.
 */
#include "src/ui/property_dialog.h"

#include "src/ui/co_property_dialog.h"
#include "tests/support/host_test.h"

namespace {

// Reports its own deletion through a flag of the test, which must outlive it.
class FakeDialog : public CPropertyDialog {
 public:
  FakeDialog(bool& deleted, std::function<void()> edit) : deleted_(deleted), edit_(edit) {}
  ~FakeDialog() override { deleted_ = true; }

  bool Edit(BSTR*, const VARIANT&) override {
    edit_();
    return false;
  }

 private:
  bool& deleted_;
  std::function<void()> edit_;
};

using PendingDialog = HostTest;

TEST_F(PendingDialog, OutlivesAnotherBecomingPendingWhileItRuns) {
  bool unshownDeleted = false, runningDeleted = false, nextDeleted = false;
  // Replaced before it is shown, so it is deleted and its edit never runs.
  SetPendingDialog(std::make_unique<FakeDialog>(unshownDeleted, [] { ADD_FAILURE(); }));
  SetPendingDialog(std::make_unique<FakeDialog>(runningDeleted, [&] {
    SetPendingDialog(std::make_unique<FakeDialog>(nextDeleted, [] {}));
    EXPECT_FALSE(runningDeleted);
  }));
  EXPECT_TRUE(unshownDeleted);

  const auto page = CComObject<CCoPropertyDialog>::Create();
  CComBSTR value;
  // Edit returns false, yet showing the dialog still counts as a success.
  EXPECT_EQ(page->ShowPendingDialog(value.Out(), {}), S_OK);
  EXPECT_TRUE(runningDeleted);
  EXPECT_FALSE(nextDeleted);
  EXPECT_EQ(page->ShowPendingDialog(value.Out(), {}), S_OK);
  // Both dialogs are used up, so nothing is pending.
  EXPECT_EQ(page->ShowPendingDialog(value.Out(), {}), E_FAIL);
}

}  // namespace
