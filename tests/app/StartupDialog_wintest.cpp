// The start-up loop and the Account dialog loop over their real dialogs: what each button leads
// to, the password before every choice but Quit, and the pictures of the start-up dialog.
#include "app/StartupDialog.h"

#include "accounts/AccountTestSupport.h"
#include "resources/resource.h"

namespace accounts_test {
namespace {

using StartupDialogTest = AccountsTest;

const char* const NEED_AN_ACCOUNT = "You need to create an account to open.";

// With no account yet the focus (and Enter) is on Create New Account.
TEST_F(StartupDialogTest, OnAFirstRunBothOpenButtonsExplainAndQuitEndsTheProgram) {
  // The dialogs are scripted in the order they must appear, before the call that shows them,
  // because RunStartupDialog comes back only when its loop has ended. The steps in the braces run
  // in turn inside that dialog.
  Expect(DLG_STARTUP,
         {[](HWND d) { EXPECT_EQ(GetFocus(), GetDlgItem(d, IDC_STARTUP_CREATE)); }, Click(IDC_STARTUP_OPEN)});
  Expect(DLG_STARTUP, {Click(IDC_STARTUP_RECENT)});
  Expect(DLG_STARTUP, {Click(IDCANCEL)});
  RunStartupDialog(main_);
  // Three dialogs but two messages: Quit ends the loop without one.
  ASSERT_EQ(g_Messages.size(), 2u);
  EXPECT_EQ(g_Messages[0].text, NEED_AN_ACCOUNT);
  EXPECT_EQ(g_Messages[0].title, "Open Existing Account");
  EXPECT_EQ(g_Messages[1].text, NEED_AN_ACCOUNT);
  EXPECT_EQ(g_Messages[1].title, "Most Recently Used Account");
  EXPECT_EQ(g_Messages[1].owner, main_);
  EXPECT_EQ(g_Messages[1].flags, static_cast<UINT>(MB_OK | MB_ICONINFORMATION));
  EXPECT_EQ(g_MainCommands, std::vector<int>{CMD_QUIT});
  EXPECT_EQ(std::string(CurrentAccountPath), NEW_MARKER);  // the options keep their recent account
}

TEST_F(StartupDialogTest, CreateNewAccountLeadsThroughTheThreeDialogsAndEndsTheLoop) {
  Expect(DLG_STARTUP, {Click(IDC_STARTUP_CREATE)});
  Expect(DLG_NEW_ACCOUNT_NAME, Enter(IDC_ENTRY, "Savings"));
  Expect(DLG_NEW_ACCOUNT_BALANCE, {Click(IDCANCEL)});  // back to the start-up dialog
  Expect(DLG_STARTUP, {Click(IDC_STARTUP_CREATE)});
  // Cancel at the balance drops the whole attempt, so the second one starts from the name again.
  Expect(DLG_NEW_ACCOUNT_NAME, Enter(IDC_ENTRY, "Savings"));
  Expect(DLG_NEW_ACCOUNT_BALANCE, Enter(IDC_ENTRY, "1,234.56"));
  Expect(DLG_NEW_ACCOUNT_DATE, Enter(IDC_ENTRY, "12/1/09"));
  RunStartupDialog(main_);
  EXPECT_TRUE(AccountIsOpen);
  EXPECT_EQ(Title(), "Tarvellan - [Savings]");
  // The loop ended because an account is open; no quit command was sent.
  EXPECT_TRUE(g_MainCommands.empty());
}

TEST_F(StartupDialogTest, TheMostRecentAccountOpensAndAMissingOneBringsTheDialogBack) {
  // This only puts the file in its slot. Nothing is open yet and no recent path is recorded, which
  // is what the first press needs.
  WriteAccount(SAMPLE_SLOT, "Sample Account");
  // The first press finds no recorded account; before the second the record names a file that is
  // gone; the third opens the sample account it names then.
  Expect(DLG_STARTUP, {Click(IDC_STARTUP_RECENT)});
  // The path has to change inside the dialog, as all three presses happen within one
  // RunStartupDialog call. The step stands before the click so that the press already reads the
  // new path.
  Expect(DLG_STARTUP,
         {[this](HWND) { CopyText(g_Options.record.recentPath, (folder_ + "CHECK1.TVL").c_str()); },
          Click(IDC_STARTUP_RECENT)});
  Expect(DLG_STARTUP, {[this](HWND) { CopyText(g_Options.record.recentPath, AccountPathSlots[SAMPLE_SLOT]); },
                       Click(IDC_STARTUP_RECENT)});
  RunStartupDialog(main_);
  // One message for each of the first two presses; the third opens the account silently and ends
  // the loop.
  ASSERT_EQ(g_Messages.size(), 2u);
  EXPECT_EQ(g_Messages[0].title, "Most Recently Used Account");
  EXPECT_EQ(g_Messages[0].text,
            "You have not recently opened an account. \n"
            "After you open an account and then quit, you will \n"
            "be able to open your most recently used account.");
  EXPECT_EQ(g_Messages[1].title, "File Read Error");
  EXPECT_EQ(g_Messages[1].text, "Unable to open account " + folder_ + "CHECK1.TVL.");
  EXPECT_TRUE(AccountIsOpen);
  EXPECT_EQ(std::string(CurrentAccountPath), Slot(SAMPLE_SLOT));
}

TEST_F(StartupDialogTest, WithOnlyTheSampleAccountTheListOffersIt) {
  WriteAccount(SAMPLE_SLOT, "Sample Account");
  // One account file is enough for the button to show the list instead of the explanation.
  // Cancelling the list leads back to the start-up dialog, and no message is expected on the way.
  Expect(DLG_STARTUP, {Click(IDC_STARTUP_OPEN)});
  Expect(DLG_OPEN_ACCOUNT, {Click(IDCANCEL)});
  Expect(DLG_STARTUP, {Click(IDC_STARTUP_OPEN)});
  // The file name is already filled in, so OK opens the sample without anything being picked.
  Expect(DLG_OPEN_ACCOUNT, {[](HWND d) { EXPECT_EQ(TextOf(d, IDC_FILE_NAME), "SAMPLE.TVL"); }, Click(IDOK)});
  RunStartupDialog(main_);
  EXPECT_TRUE(AccountIsOpen);
  EXPECT_EQ(Title(), "Tarvellan - [Sample Account]");
}

TEST_F(StartupDialogTest, WithAPasswordEveryButtonButQuitAsksForIt) {
  CopyText(g_Options.record.password, "pass");
  for (int button : {IDC_STARTUP_CREATE, IDC_STARTUP_OPEN, IDC_STARTUP_RECENT}) {
    SCOPED_TRACE(button);
    g_DialogsShown.clear();
    // Each round must end with exactly one quit command, so the one left by the round before has
    // to go first. The messages are not cleared: they must stay empty through all three rounds.
    g_MainCommands.clear();
    Expect(DLG_STARTUP, {Click(button)});
    Expect(DLG_PASSWORD, {Click(IDCANCEL)});  // Cancel: the start-up dialog again
    Expect(DLG_STARTUP, {Click(button)});
    // "PASS" differs from the stored "pass" only in case and still leads to the incorrect-password
    // dialog, so case counts.
    Expect(DLG_PASSWORD, Enter(IDC_PASSWORD, "PASS"));
    Expect(DLG_PASSWORD_INCORRECT, {Click(IDCANCEL)});  // Quit
    RunStartupDialog(main_);
    EXPECT_EQ(g_MainCommands, std::vector<int>{CMD_QUIT});
    EXPECT_TRUE(g_Messages.empty());
  }
  g_DialogsShown.clear();
  Expect(DLG_STARTUP, {Click(IDCANCEL)});
  RunStartupDialog(main_);
  // The exact list shows that no password dialog came up before Quit took effect.
  EXPECT_EQ(g_DialogsShown, std::vector<int>{DLG_STARTUP});
}

TEST_F(StartupDialogTest, TheRightPasswordLetsTheChoiceGoOn) {
  CopyText(g_Options.record.password, "pass");
  Expect(DLG_STARTUP, {Click(IDC_STARTUP_OPEN)});
  Expect(DLG_PASSWORD, Enter(IDC_PASSWORD, "pass"));
  // The accepted password led on to the explanation, which opens no account, so the start-up
  // dialog returns and needs Quit to end the loop.
  Expect(DLG_STARTUP, {Click(IDCANCEL)});
  RunStartupDialog(main_);
  ASSERT_EQ(g_Messages.size(), 1u);
  EXPECT_EQ(g_Messages[0].text, NEED_AN_ACCOUNT);
}

TEST_F(StartupDialogTest, WithAnAccountOpenTheLoopShowsNothing) {
  WriteAccount(NEW_ACCOUNT_SLOT, "Household");
  OpenSlot(NEW_ACCOUNT_SLOT);
  // No dialog is scripted here: the open account must make the loop return before it shows one.
  RunStartupDialog(main_);
  EXPECT_TRUE(g_DialogsShown.empty());
}

TEST_F(StartupDialogTest, TheAccountDialogOffersCreateOpenAndQuitWithoutAPassword) {
  CopyText(g_Options.record.password, "pass");
  // A password is set, yet none of these choices is followed by a password dialog. Opening with no
  // account and cancelling the new name both lead back to the Account dialog, and only the first
  // leaves a message.
  Expect(DLG_ACCOUNT, {Click(IDC_STARTUP_OPEN)});
  Expect(DLG_ACCOUNT, {Click(IDC_STARTUP_CREATE)});
  Expect(DLG_NEW_ACCOUNT_NAME, {Click(IDCANCEL)});
  Expect(DLG_ACCOUNT, {Click(IDCANCEL)});
  RunAccountDialog(main_);
  ASSERT_EQ(g_Messages.size(), 1u);
  EXPECT_EQ(g_Messages[0].title, "Open Existing Account");
  EXPECT_EQ(g_MainCommands, std::vector<int>{CMD_QUIT});
}

// The pixels of a rectangle of a device context, through a 32-bit copy of it.
std::vector<uint32_t> PixelsOf(HDC source, int x, int y, int width, int height) {
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  // A negative height stores the top row first, so the pixel in column 3 of row 2 of a picture 200
  // wide is at 2 * 200 + 3 = 403. At 32 bits a pixel the rows have no padding, which lets the
  // whole block be read as width * height values.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP copy = CreateDIBSection(source, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HDC memory = CreateCompatibleDC(source);
  HGDIOBJ old = SelectObject(memory, copy);
  BitBlt(memory, 0, 0, width, height, source, x, y, SRCCOPY);
  // GDI may still hold the copy in its batch; it has to be carried out before the bits are read
  // directly.
  GdiFlush();
  // The bits belong to the bitmap and go with it, so they are copied out before the clean-up.
  std::vector<uint32_t> pixels(static_cast<const uint32_t*>(bits),
                               static_cast<const uint32_t*>(bits) + width * height);
  // A bitmap cannot be deleted properly while it is selected into a device context, so the old one
  // goes back first.
  SelectObject(memory, old);
  DeleteDC(memory);
  DeleteObject(copy);
  return pixels;
}

// Both pictures are copied unchanged, every pixel in its place.
TEST_F(StartupDialogTest, TheStartupDialogPaintsBothPicturesAtTheirPlaces) {
  Expect(DLG_STARTUP, {[](HWND d) {
                         // Carries out any pending paint now, so the pictures are on the window
                         // before its pixels are read.
                         UpdateWindow(d);
                         EXPECT_EQ(SendMessageA(d, WM_CTLCOLORDLG, 0, reinterpret_cast<LPARAM>(d)),
                                   reinterpret_cast<LRESULT>(g_DialogBrush));
                         struct Picture {
                           const char* name;
                           POINT at;
                         };
                         // The places are in pixels from the corner of the client area, the origin
                         // of the context GetDC returns.
                         for (const Picture& p : {Picture{INTRO_BITMAP_NAME, {24, 16}},
                                                  Picture{BANNER_BITMAP_NAME, {10, 178}}}) {
                           HBITMAP bitmap = LoadBitmapA(g_hInstance, p.name);
                           // A failure here leaves only this lambda, not the test around it.
                           ASSERT_NE(bitmap, nullptr) << p.name;
                           BITMAP size = {};
                           GetObjectA(bitmap, sizeof size, &size);
                           HDC window = GetDC(d);
                           HDC memory = CreateCompatibleDC(window);
                           HGDIOBJ old = SelectObject(memory, bitmap);
                           // Both sides go through the same 32-bit copy, so the colour depths of
                           // the window and the resource do not matter. Comparing inside
                           // EXPECT_TRUE makes a failure name the picture instead of listing its
                           // pixels.
                           EXPECT_TRUE(PixelsOf(window, p.at.x, p.at.y, size.bmWidth, size.bmHeight) ==
                                       PixelsOf(memory, 0, 0, size.bmWidth, size.bmHeight))
                               << p.name;
                           SelectObject(memory, old);
                           DeleteDC(memory);
                           ReleaseDC(d, window);
                           DeleteObject(bitmap);
                         }
                       },
                       Click(IDCANCEL)});
  RunStartupDialog(main_);
}

}  // namespace
}  // namespace accounts_test
