// The About box built from its table over a test main window: its texts, its link, its
// colours and how it ends.
#include "accessories/AboutBox.h"

#include <gtest/gtest.h>

#include <string>

#include "accessories/HotLinkText.h"
#include "resources/MakerSettings.h"
#include "accessories/ShellOpen.h"
#include "framework/DialogRunner.h"
#include "framework/DialogTables.h"
#include "framework/UserSeam.h"
#include "register/MainWindowShared.h"

namespace {

// Builds the About dialog over a plain STATIC window that plays the main window, with recorders in
// place of the shell-open and modal-dialog seams. The fixture puts its own window, brush and font
// into the program's globals and restores the old values afterwards. One test sends messages
// straight to a modeless box; the other runs real modal loops that a timer ends, then checks
// through the seam what ShowAboutBox asks for.
std::string g_Opened;

void RecordShellOpen(HWND, const char* address) { g_Opened = address; }

std::string TextOf(HWND dialog, int id) {
  char text[256] = "";
  GetDlgItemTextA(dialog, id, text, sizeof(text));
  return text;
}

class AboutBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HINSTANCE instance = GetModuleHandleA(nullptr);
    // The box contains a control of this class, and by default a dialog is not created when a
    // control's class is unknown, so the registration comes first.
    RegisterHotLinkClass(instance, "HAND", 0);
    BuildDialogTables();
    mainWindow = CreateWindowExA(0, "STATIC", "Tarvellan", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 700, 560,
                                 nullptr, nullptr, instance, nullptr);
    ASSERT_NE(nullptr, mainWindow);
    savedMain = g_hWnd;
    savedBrush = g_DialogBrush;
    savedFont = MainFontSet[2];
    g_hWnd = mainWindow;
    GetWindowRect(mainWindow, &g_MainWindowRect);
    g_DialogBrush = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    font = CreateFontA(-13, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    MainFontSet[2] = font;
    g_Opened.clear();
    g_ShellOpenSeam = RecordShellOpen;
  }
  // GoogleTest calls this even after a fatal failure in SetUp, so the window and the font can
  // still be null. The window goes first, taking any window it owns with it, and the font is
  // deleted once MainFontSet no longer holds it.
  void TearDown() override {
    if (mainWindow != nullptr) DestroyWindow(mainWindow);
    g_hWnd = savedMain;
    g_DialogBrush = savedBrush;
    MainFontSet[2] = savedFont;
    if (font != nullptr) DeleteObject(font);
    ResetShellOpenSeam();
    ResetModalDialogSeam();
  }

  HWND mainWindow = nullptr;
  HWND savedMain = nullptr;
  HBRUSH savedBrush = nullptr;
  HFONT savedFont = nullptr;
  HFONT font = nullptr;
};

TEST_F(AboutBoxTest, ShowsTheProgramAndTheMakerAndOpensTheMakersAddress) {
  HWND about = CreateModelessDialog(mainWindow, DLG_ABOUT, AboutProc, 0);
  ASSERT_NE(nullptr, about);
  char title[64] = "";
  GetWindowTextA(about, title, sizeof(title));
  EXPECT_STREQ("About", title);
  EXPECT_EQ("TARVELLAN", TextOf(about, IDC_ABOUT_NAME));
  EXPECT_EQ("Version 4.09", TextOf(about, IDC_ABOUT_VERSION));
  EXPECT_EQ(MAKER_LINE_1, TextOf(about, IDC_MAKER_LINE_1));
  EXPECT_EQ(MAKER_LINE_2, TextOf(about, IDC_MAKER_LINE_2));
  EXPECT_EQ(MAKER_LINE_3, TextOf(about, IDC_MAKER_LINE_3));

  HWND link = GetDlgItem(about, IDC_HOTLINK);
  ASSERT_NE(nullptr, link);
  char className[32] = "";
  GetClassNameA(link, className, sizeof(className));
  EXPECT_STREQ(HOTLINK_CLASS_NAME, className);
  EXPECT_EQ(MAKER_WEB_ADDRESS, TextOf(about, IDC_HOTLINK));
  EXPECT_EQ(reinterpret_cast<LRESULT>(font), SendMessageA(link, WM_GETFONT, 0, 0));

  // A click on the link opens the address while OK keeps the focus, and the box stays open.
  SetFocus(GetDlgItem(about, IDOK));
  // Sent rather than posted, so the control has dealt with the click before g_Opened is read.
  SendMessageA(link, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
  EXPECT_EQ(MAKER_WEB_ADDRESS, g_Opened);
  EXPECT_TRUE(IsWindow(about));
  EXPECT_EQ(GetDlgItem(about, IDOK), GetFocus());

  HDC dc = GetDC(about);
  for (int id : {IDC_ABOUT_NAME, IDC_ABOUT_VERSION, IDC_MAKER_LINE_1, IDC_MAKER_LINE_2, IDC_MAKER_LINE_3,
                 IDC_HOTLINK}) {  // every line fits its control uncut
    HWND control = GetDlgItem(about, id);
    const std::string text = TextOf(about, id);
    // Each text is measured in the font its own control reports. A client rectangle starts at 0,
    // so client.right below is the width available.
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(control, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    RECT client{};
    GetClientRect(control, &client);
    EXPECT_LE(size.cx, client.right) << text;
  }
  // A dialog procedure answers the colour messages with the brush itself as the result, here the
  // stock white brush from SetUp.
  EXPECT_EQ(
      reinterpret_cast<LRESULT>(g_DialogBrush),
      SendMessageA(about, WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(about)));
  EXPECT_EQ(reinterpret_cast<LRESULT>(g_DialogBrush),
            SendMessageA(about, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                         reinterpret_cast<LPARAM>(GetDlgItem(about, IDC_ABOUT_NAME))));
  ReleaseDC(about, dc);
  DestroyWindow(about);
}

UINT_PTR g_AnswerTimer = 0;
WPARAM g_Answer = IDOK;

// Called while the modal loop dispatches messages, because the test is blocked inside
// RunModalDialogDirect. "#32770" is the system's dialog class. If the box is not up yet, nothing
// is posted and the next tick tries again.
void CALLBACK AnswerAboutBox(HWND, UINT, UINT_PTR, DWORD) {
  HWND about = FindWindowA("#32770", "About");
  if (about != nullptr) PostMessageA(about, WM_COMMAND, g_Answer, 0);
}

INT_PTR g_SeenNumber = -1;
HWND g_SeenOwner = nullptr;
DLGPROC g_SeenProc = nullptr;

// Returns at once without creating a window, so ShowAboutBox needs no timer to end it.
INT_PTR RecordModalDialog(HWND owner, int n, DLGPROC proc, LPARAM) {
  g_SeenOwner = owner;
  g_SeenNumber = n;
  g_SeenProc = proc;
  return IDOK;
}

TEST_F(AboutBoxTest, OkAndEscapeEndTheBoxWithTheirIds) {
  // IDCANCEL is the command the dialog manager sends for Escape, so posting it stands for that
  // key.
  for (WPARAM answer : {static_cast<WPARAM>(IDOK), static_cast<WPARAM>(IDCANCEL)}) {
    g_Answer = answer;
    // Without a window SetTimer ignores the id passed and returns a new one, which KillTimer
    // needs.
    g_AnswerTimer = SetTimer(nullptr, 0, 10, AnswerAboutBox);
    EXPECT_EQ(static_cast<INT_PTR>(answer), RunModalDialogDirect(mainWindow, DLG_ABOUT, AboutProc, 0));
    KillTimer(nullptr, g_AnswerTimer);
  }

  g_ModalDialogSeam = RecordModalDialog;
  ShowAboutBox();
  EXPECT_EQ(DLG_ABOUT, g_SeenNumber);
  EXPECT_EQ(mainWindow, g_SeenOwner);
  EXPECT_EQ(reinterpret_cast<DLGPROC>(AboutProc), g_SeenProc);
}

}  // namespace
