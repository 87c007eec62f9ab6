// Modeless dialogs of DialogBaseClass objects: which dialog DoModeless builds, the order in which
// the window side and the dialog side see a message, the dialog-side table, the item texts, and
// the clean-up after an exception and at the object's end.
#include <windows.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/DialogBaseClass.h"
#include "framework/DialogIds.h"
#include "framework/FrameworkTestSupport.h"

namespace {

using framework_test::ScopedMainWindow;

// Gives DialogBaseClass a test double whose overrides write most calls as a line of text into
// calls: name, id, code. A test opens a dialog with DoModeless under a ScopedMainWindow, sends a
// message straight to the window and compares the whole list, so an extra call, a missing one or a
// wrong order fails. The public fields templateIndex and throwFromTemplateIndex steer what
// GetTemplateIndex does. The main window is declared before the dialog object and so outlives it,
// because the object's end still destroys an open dialog.
class RecordingDialog : public DialogBaseClass {
 public:
  int templateIndex = DLG_CONFIRM_PASSWORD;
  int templateCalls = 0;
  bool throwFromTemplateIndex = false;
  LPARAM initValue = 0;
  std::vector<std::string> calls;

  int GetTemplateIndex() override {
    ++templateCalls;
    if (throwFromTemplateIndex) throw std::runtime_error("no template");
    return templateIndex;
  }
  INT_PTR OnInitDialog(HWND, LPARAM value) override {
    initValue = value;
    return 1;
  }
  void OnCommand(int id, HWND, UINT code) override { Note("OnCommand", id, code); }
  INT_PTR OnDialogCommand(int id, HWND, UINT code) override {
    Note("OnDialogCommand", id, code);
    return 0;
  }
  INT_PTR OnEraseBkgnd(HDC) override { return Note("OnEraseBkgnd"); }
  INT_PTR OnCtlColorEdit(HDC, HWND edit) override { return Note("OnCtlColorEdit", GetDlgCtrlID(edit)); }
  INT_PTR OnDrawItem(int id, DRAWITEMSTRUCT* drawing) override {
    return Note("OnDrawItem", id, drawing ? drawing->CtlID : 0);
  }
  INT_PTR OnDialogNotify(int id, NMHDR* header) override {
    return Note("OnDialogNotify", id, header ? header->code : 0);
  }
  // A dialog receives many messages of the system's own, so just WM_APP is noted; otherwise the
  // compared lists could hold entries that the test did not cause.
  INT_PTR OnDialogMessage(UINT message, WPARAM wParam, LPARAM) override {
    if (message == WM_APP) Note("OnDialogMessage", static_cast<int>(wParam));
    return 0;
  }

 private:
  // Builds the text the tests compare, for example "OnCommand 2310 768"; an operation without an
  // id or a code shows 0 for it. The 0 it returns lets an override note the call and answer in one
  // statement.
  INT_PTR Note(const char* name, int a = 0, unsigned b = 0) {
    calls.push_back(std::string(name) + " " + std::to_string(a) + " " + std::to_string(b));
    return 0;
  }
};

std::string TitleOf(HWND window) {
  char title[128] = {};
  GetWindowTextA(window, title, sizeof title);
  return title;
}

TEST(DialogBaseClass, DoModelessAsksGetTemplateIndexOnlyForMinusOne) {
  struct Case {
    int number;
    const char* title;
    int templateCalls;
  };
  // With -1 the object is asked once and names DLG_CONFIRM_PASSWORD. With DLG_PASSWORD the number
  // is used as it stands, although the object would still name the other dialog, so the title
  // shows which of the two won.
  const Case cases[] = {{-1, "Confirm Password", 1}, {DLG_PASSWORD, "Password", 0}};
  ScopedMainWindow main;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    RecordingDialog dialog;
    HWND window = dialog.DoModeless(main.get(), c.number);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TitleOf(window), c.title);
    EXPECT_EQ(dialog.templateCalls, c.templateCalls);
    EXPECT_EQ(dialog.initValue, reinterpret_cast<LPARAM>(&dialog));
    EXPECT_EQ(WindowBaseClass::FromHandle(window), &dialog);
    EXPECT_EQ(dialog.handle(), window);
  }
}

TEST(DialogBaseClass, ACommandReachesTheWindowSideFirstAndTheDialogSideSecond) {
  ScopedMainWindow main;
  RecordingDialog dialog;
  HWND window = dialog.DoModeless(main.get(), DLG_FIND);
  ASSERT_NE(window, nullptr);
  // Opening the dialog may already have put calls in the list, and the comparison should see just
  // those of the next message.
  dialog.calls.clear();
  SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDC_FIND_TEXT, EN_CHANGE),
               reinterpret_cast<LPARAM>(GetDlgItem(window, IDC_FIND_TEXT)));
  // 2310 is IDC_FIND_TEXT from the low word of wParam, 768 is EN_CHANGE (0x0300) from the high
  // word.
  EXPECT_EQ(dialog.calls, (std::vector<std::string>{"OnCommand 2310 768", "OnDialogCommand 2310 768"}));
}

TEST(DialogBaseClass, DialogMessagesReachTheirOperationsWithTheirArguments) {
  ScopedMainWindow main;
  RecordingDialog dialog;
  HWND window = dialog.DoModeless(main.get(), DLG_FIND);
  ASSERT_NE(window, nullptr);
  HWND edit = GetDlgItem(window, IDC_FIND_TEXT);
  HDC dc = GetDC(window);
  DRAWITEMSTRUCT drawing = {};
  // The id travels twice, in wParam and in the structure, and both are noted: "OnDrawItem 9 9"
  // shows that the structure's pointer arrived as well.
  drawing.CtlID = 9;
  NMHDR header = {edit, IDC_FIND_TEXT, 321};
  struct Case {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    const char* call;
  };
  const Case cases[] = {
      {WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0, "OnEraseBkgnd 0 0"},
      {WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(edit),
       "OnCtlColorEdit 2310 0"},
      {WM_DRAWITEM, 9, reinterpret_cast<LPARAM>(&drawing), "OnDrawItem 9 9"},
      {WM_NOTIFY, IDC_FIND_TEXT, reinterpret_cast<LPARAM>(&header), "OnDialogNotify 2310 321"},
      {WM_APP, 17, 0, "OnDialogMessage 17 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    dialog.calls.clear();
    SendMessageA(window, c.message, c.wParam, c.lParam);
    EXPECT_EQ(dialog.calls, std::vector<std::string>{c.call});
  }
  ReleaseDC(window, dc);
}

TEST(DialogBaseClass, ItemTextsAreSetAndReadWhole) {
  struct Case {
    int id;
    const char* set;
    std::string read;
  };
  const Case cases[] = {
      {IDC_FIND_TEXT, "rent", "rent"}, {IDC_FIND_TEXT, "caf\xE9 \xFC", "caf\xE9 \xFC"},
      {IDC_FIND_TEXT, nullptr, ""},    {IDC_LABEL_0, "", ""},
      {IDC_LABEL_0, nullptr, ""},
  };
  ScopedMainWindow main;
  RecordingDialog dialog;
  ASSERT_NE(dialog.DoModeless(main.get(), DLG_FIND), nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.read);
    // Both items start with a text, so an empty result proves that the null or empty string
    // replaced it, not that the item was empty before.
    dialog.SetItemText(IDC_FIND_TEXT, "earlier");
    dialog.SetItemText(IDC_LABEL_0, "earlier");
    dialog.SetItemText(c.id, c.set);
    EXPECT_EQ(dialog.GetItemText(c.id), c.read);
  }
  const std::string longText(3000, 'w');
  dialog.SetItemText(IDC_LABEL_0, longText.c_str());
  EXPECT_EQ(dialog.GetItemText(IDC_LABEL_0), longText);
  EXPECT_EQ(dialog.GetItemText(4242), "");  // no such control
}

TEST(DialogBaseClass, AnExceptionInDoModelessDestroysTheDialogEnablesTheOwnerAndGoesOn) {
  ScopedMainWindow main;
  RecordingDialog dialog;
  HWND earlier = dialog.DoModeless(main.get(), -1);
  ASSERT_NE(earlier, nullptr);
  // The owner is disabled beforehand, so finding it enabled after the throw shows that DoModeless
  // did it. The object's earlier dialog is still open at that moment and has to go too.
  EnableWindow(main.get(), FALSE);
  dialog.throwFromTemplateIndex = true;
  EXPECT_THROW(dialog.DoModeless(main.get(), -1), std::runtime_error);
  EXPECT_TRUE(IsWindowEnabled(main.get()));
  EXPECT_FALSE(IsWindow(earlier));
  EXPECT_EQ(WindowBaseClass::FromHandle(earlier), nullptr);
}

TEST(DialogBaseClass, AReleasedObjectShowsItsDialogAgainAndItsEndDestroysTheOpenOne) {
  ScopedMainWindow main;
  auto dialog = std::make_unique<RecordingDialog>();
  HWND first = dialog->DoModeless(main.get(), -1);
  ASSERT_NE(first, nullptr);
  DestroyWindow(first);
  // Checked before the next dialog opens, because Windows may give a new window the value of a
  // destroyed handle.
  EXPECT_EQ(WindowBaseClass::FromHandle(first), nullptr);

  HWND second = dialog->DoModeless(main.get(), -1);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(WindowBaseClass::FromHandle(second), dialog.get());
  // The object goes while its dialog is open: the messages of the window's destruction still
  // find a whole dialog object to talk to.
  dialog.reset();
  EXPECT_FALSE(IsWindow(second));
  EXPECT_EQ(WindowBaseClass::FromHandle(second), nullptr);
}

}  // namespace
