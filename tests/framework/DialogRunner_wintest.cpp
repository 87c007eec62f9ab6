// Running dialogs: the modal result and initialisation value, the system's failure passed on,
// "Insufficient memory." when no template can be built, and the modal dialog seam.
#include <windows.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/DialogRunner.h"
#include "framework/DialogTables.h"
#include "framework/FrameworkTestSupport.h"
#include "framework/UserSeam.h"

namespace {

using framework_test::ScopedMainWindow;

// Points one dialog number at another control table for the scope of a test.
class ScopedTable {
 public:
  // Saves the current table pointer before the body replaces it. Only the pointer is kept, so the
  // table passed in must outlive this object. The fixture's main window has already built the
  // tables by the time a test body gets here.
  ScopedTable(int n, const ControlRecord* table) : m_n(n), m_saved(DialogTables[n]) {
    DialogTables[n] = table;
  }
  ScopedTable(const ScopedTable&) = delete;
  ScopedTable& operator=(const ScopedTable&) = delete;
  ~ScopedTable() { DialogTables[m_n] = m_saved; }

 private:
  int m_n;
  const ControlRecord* m_saved;
};

// Holds the texts as strings, so they can still be compared after the call that passed them has
// returned.
struct Box {
  HWND owner;
  std::string text, title;
  UINT flags;
};
std::vector<Box> g_boxes;

// Answers IDOK at once, so a test never waits for someone to close a real box.
int RecordBox(HWND owner, const char* text, const char* title, UINT flags) {
  g_boxes.push_back(Box{owner, text, title, flags});
  return IDOK;
}

class DialogRunner : public ::testing::Test {
 protected:
  void SetUp() override {
    g_boxes.clear();
    g_MessageBoxSeam = RecordBox;
  }
  void TearDown() override { ResetMessageBoxSeam(); }
  ScopedMainWindow main;
};

// The owner flag starts as TRUE, the opposite of what the test expects, so a run that never
// reaches WM_APP fails.
struct ModalRun {
  LPARAM initValue = 0;
  BOOL ownerEnabledWhileOpen = TRUE;
};
ModalRun g_run;

INT_PTR CALLBACK EndsWith42(HWND dialog, UINT message, WPARAM, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      g_run.initValue = lParam;
      PostMessageA(dialog, WM_APP, 0, 0);  // answered once the dialog's own loop runs
      return TRUE;
    case WM_APP:
      // Must be read before EndDialog, which enables the owner again.
      g_run.ownerEnabledWhileOpen = IsWindowEnabled(GetWindow(dialog, GW_OWNER));
      EndDialog(dialog, 42);
      return TRUE;
    default: return FALSE;
  }
}

TEST_F(DialogRunner, AModalDialogReturnsWhatItsProcedureEndsItWith) {
  g_run = ModalRun();
  EXPECT_EQ(RunModalDialog(main.get(), DLG_PASSWORD, EndsWith42, 0x1234), 42);
  EXPECT_EQ(g_run.initValue, 0x1234);
  EXPECT_FALSE(g_run.ownerEnabledWhileOpen);
  EXPECT_TRUE(IsWindowEnabled(main.get()));
  EXPECT_TRUE(g_boxes.empty());
}

TEST_F(DialogRunner, ADialogTheSystemCannotCreateGivesMinusOne) {
  // The zero record closes the table, as no length is passed with it.
  const ControlRecord unknownClass[] = {
      {5, 5, 20, 10, 100, WS_VISIBLE, L"NoSuchControlClass", L""},
      {0, 0, 0, 0, 0, 0, nullptr, nullptr},
  };
  ScopedTable table(DLG_PASSWORD, unknownClass);
  // A system failure comes back as -1 or a null window and shows no box, unlike a template that
  // cannot be built.
  EXPECT_EQ(RunModalDialog(main.get(), DLG_PASSWORD, EndsWith42, 0), -1);
  EXPECT_EQ(CreateModelessDialog(main.get(), DLG_PASSWORD, EndsWith42, 0), nullptr);
  EXPECT_TRUE(g_boxes.empty());
}

TEST_F(DialogRunner, ATemplateThatCannotBeBuiltShowsInsufficientMemory) {
  // The records store only a pointer to this text. Forty of them need 40 * 200 * 2 = 16000 bytes
  // for the characters alone.
  static const std::wstring text(200, L'x');
  std::vector<ControlRecord> tooBig(40,
                                    ControlRecord{0, 0, 10, 10, 100, WS_VISIBLE, L"STATIC", text.c_str()});
  // Added before data() is taken, since growing the vector may move its records.
  tooBig.push_back(ControlRecord{});
  ScopedTable table(DLG_PASSWORD, tooBig.data());

  EXPECT_EQ(RunModalDialog(main.get(), DLG_PASSWORD, EndsWith42, 0), 0);
  EXPECT_EQ(CreateModelessDialog(main.get(), DLG_PASSWORD, EndsWith42, 0), nullptr);
  // Stops here on a wrong count, because the loop below would pass unnoticed on an empty list.
  ASSERT_EQ(g_boxes.size(), 2u);
  for (const Box& box : g_boxes) {
    EXPECT_EQ(box.owner, main.get());
    EXPECT_EQ(box.text, "Insufficient memory.");
    EXPECT_EQ(box.title, "Tarvellan");
    EXPECT_EQ(box.flags, static_cast<UINT>(MB_OK));
  }
}

struct SeamCall {
  HWND owner;
  int n;
  DLGPROC proc;
  LPARAM value;
};
std::vector<SeamCall> g_seamCalls;

// Returns IDCANCEL, which differs from the 42 that EndsWith42 would give, so the result shows
// which of them answered.
INT_PTR ScriptedDialog(HWND owner, int n, DLGPROC proc, LPARAM value) {
  g_seamCalls.push_back(SeamCall{owner, n, proc, value});
  return IDCANCEL;
}

TEST_F(DialogRunner, TheModalSeamAnswersInsteadOfTheDialog) {
  g_seamCalls.clear();
  g_ModalDialogSeam = ScriptedDialog;
  EXPECT_EQ(RunModalDialog(main.get(), DLG_BALANCE, EndsWith42, 99), IDCANCEL);
  // Reset before the ASSERT, which leaves the test on failure; TearDown restores only the message
  // box seam.
  ResetModalDialogSeam();
  ASSERT_EQ(g_seamCalls.size(), 1u);
  EXPECT_EQ(g_seamCalls[0].owner, main.get());
  EXPECT_EQ(g_seamCalls[0].n, DLG_BALANCE);
  EXPECT_EQ(g_seamCalls[0].proc, EndsWith42);
  EXPECT_EQ(g_seamCalls[0].value, 99);
  EXPECT_EQ(g_ModalDialogSeam, RunModalDialogDirect);
}

}  // namespace
