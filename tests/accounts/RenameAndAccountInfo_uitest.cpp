// Rename Open Account and Account Info through the real window: the dialogs, the empty name
// refused, Cancel changing nothing, and the account file and account-info file byte for byte
// at once and after a crash.
#include "accounts/AccountsUiSupport.h"
#include "accounts/EditAccountInfo.h"
#include "accounts/HeldFile.h"
#include "data/AccountInfoCore.h"

namespace accounts_ui {
namespace {

using e2e::STARTUP_OPEN_RECENT;

constexpr std::size_t NAME_OFFSET = 2;
constexpr std::size_t NAME_FIELD_SIZE = 89;

class AccountCommandsTest : public AccountsUiTest {
 protected:
  // The account Household, the recent one, opened from the start-up dialog. Every row is
  // reconciled, so the register shows the blank row to type in.
  App& StartWithAccount() {
    WriteAccount(
        "CHECK1.TVL", "Household",
        {Row("1/5/09", "", "OPENING BALANCE", 0, 250, true), Row("1/5/09", "", "Salary", 0, 50, true)});
    EXPECT_TRUE(profile().Write(profile().OptionsFile(), OptionsFile(profile().AccountFile(), "")));
    return Restart("Tarvellan - [Household]");
  }

  App& Restart(const std::string& title) {
    App& app = Launch();
    PressStartup(app, STARTUP_OPEN_RECENT);
    EXPECT_TRUE(app.WaitForText(app.Main(), title));
    return app;
  }

  std::optional<Bytes> AccountBytes() { return profile().Read(profile().AccountFile()); }
  std::optional<Bytes> InfoBytes() { return profile().Read(profile().AccountFile("CHECK1I.TVL")); }

  // An account file's bytes with another name in the header, the rest of its field zero.
  static Bytes Renamed(Bytes bytes, const std::string& name) {
    for (std::size_t i = 0; i < NAME_FIELD_SIZE; ++i) bytes[NAME_OFFSET + i] = i < name.size() ? name[i] : 0;
    return bytes;
  }

  // Types the name into the new-name box and presses Enter.
  void Rename(App& app, const std::string& name) {
    app.Command(CMD_RENAME_ACCOUNT);
    ASSERT_TRUE(app.WaitForDialog("Rename Account"));
    app.Type(name);
    app.Press("Enter");
  }

  // The account-info file for seven texts: version text and number, then each text with its
  // length, scrambled as the program scrambles it.
  static Bytes InfoFile(const std::vector<std::string>& texts) {
    Bytes bytes = {8, 0, 0, 0, 'V', 'E', 'L', 'D', 'R', 'A', 'M', 'X', 0xCD, 0xAB, 0x11, 0xEF};
    for (const std::string& text : texts) {
      const std::uint32_t length = static_cast<std::uint32_t>(text.size());
      for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(length >> shift));
      for (char c : ScrambleInfoText(text)) bytes.push_back(static_cast<std::uint8_t>(c));
    }
    return bytes;
  }

  static std::vector<std::string> BoxTexts(const Window& dialog) {
    std::vector<std::string> texts;
    for (int i = 0; i < ACCOUNT_INFO_FIELD_COUNT; ++i)
      texts.push_back(dialog.Child(IDC_INFO_INSTITUTION + i).Text());
    return texts;
  }
};

TEST_F(AccountCommandsTest, RenameRefusesAnEmptyNameAndWritesTheNewNameAtOnce) {
  App& app = StartWithAccount();
  const std::optional<Bytes> before = AccountBytes();
  ASSERT_TRUE(before);

  app.Command(CMD_RENAME_ACCOUNT);
  Window dialog = app.WaitForDialog("Rename Account");
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog.Child(IDC_OLD_NAME).Text(), "Household");
  EXPECT_EQ(dialog.Child(IDC_NEW_NAME).Text(), "");
  EXPECT_EQ(app.FocusId(), IDC_NEW_NAME);
  app.Press("Enter");
  ASSERT_TRUE(AnswerBox(app, "Name Error", "Account must have a name."));
  EXPECT_TRUE(dialog.IsVisible());
  EXPECT_EQ(app.FocusId(), IDC_NEW_NAME);
  app.Type("Not kept");
  ASSERT_TRUE(app.Answer(dialog, IDCANCEL));
  EXPECT_EQ(app.Main().Title(), "Tarvellan - [Household]");
  EXPECT_EQ(AccountBytes(), before);

  // The box takes the header's 88 characters; the rest of the file, the blank row left out, stays.
  const std::string longName =
      "The joint account of the household, kept for the rent, the bills and the car, since 2009";
  ASSERT_EQ(longName.size(), 88u);
  Rename(app, longName + "XYZ");
  ASSERT_TRUE(
      app.WaitUntil([&] { return app.Main().Title() != "Tarvellan - [Household]"; }, "the new title"));
  EXPECT_EQ(AccountBytes(), Renamed(*before, longName));

  Rename(app, "Joint");
  ASSERT_TRUE(app.WaitForText(app.Main(), "Tarvellan - [Joint]"));
  EXPECT_EQ(AccountBytes(), Renamed(*before, "Joint"));
  for (int command : {CMD_OPEN_ACCOUNT, CMD_DELETE_ACCOUNT}) {
    app.Command(command);
    Window list =
        app.WaitForDialog(command == CMD_OPEN_ACCOUNT ? "Open Existing Account" : "Delete Existing Account");
    ASSERT_TRUE(list);
    EXPECT_EQ(list.Child(IDC_ACCOUNT_LIST).ListItems(), std::vector<std::string>{"Joint"});
    ASSERT_TRUE(app.Answer(list, IDCANCEL));
  }
  app.Kill();

  App& next = Restart("Tarvellan - [Joint]");
  next.Command(CMD_RENAME_ACCOUNT);
  Window again = next.WaitForDialog("Rename Account");
  ASSERT_TRUE(again);
  EXPECT_EQ(again.Child(IDC_OLD_NAME).Text(), "Joint");
  ASSERT_TRUE(next.Answer(again, IDCANCEL));
  EXPECT_EQ(next.Close(), 0u);
}

TEST_F(AccountCommandsTest, RenameLeavesARowBeingTypedToBeSavedWhenItIsDone) {
  App& app = StartWithAccount();
  const std::optional<Bytes> before = AccountBytes();
  ASSERT_TRUE(before);
  ASSERT_EQ(app.FocusId(), FIRST_FIELD_ID + 1);  // the blank row's date
  app.Type("1/6/09");
  app.Press("Tab Tab");
  app.Type("Coffee");

  Rename(app, "Joint");
  ASSERT_TRUE(app.WaitForText(app.Main(), "Tarvellan - [Joint]"));
  EXPECT_EQ(AccountBytes(), Renamed(*before, "Joint"));
  EXPECT_EQ(Cell(app, 0, 3), "Coffee");

  ASSERT_EQ(app.Close(), 0u);  // the row is committed and saved on the way out
  const std::optional<Bytes> after = AccountBytes();
  ASSERT_TRUE(after);
  ASSERT_EQ(after->size(), before->size() + 128);
  EXPECT_EQ(Bytes(after->begin(), after->begin() + before->size()), Renamed(*before, "Joint"));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(after->data()) + before->size() + 22), "Coffee");
}

TEST_F(AccountCommandsTest, AccountInfoKeepsTheSevenTextsWithTheirLineBreaksAndCancelKeepsNothing) {
  App& app = StartWithAccount();
  const std::optional<Bytes> account = AccountBytes();
  const std::vector<std::string> empty(ACCOUNT_INFO_FIELD_COUNT);
  ASSERT_EQ(InfoBytes(), InfoFile(empty));

  app.Command(CMD_ACCOUNT_INFO);
  Window dialog = app.WaitForDialog("Checking Account Info");
  ASSERT_TRUE(dialog);
  EXPECT_EQ(BoxTexts(dialog), empty);
  app.Click(dialog.Child(IDC_INFO_INSTITUTION + 2));
  app.Type("555-0100");
  ASSERT_TRUE(app.Answer(dialog, IDCANCEL));
  EXPECT_EQ(InfoBytes(), InfoFile(empty));
  EXPECT_EQ(AccountBytes(), account);

  // Each box takes 255 characters; in the two that take several lines a break counts two.
  const std::string institution = "First Bank of Tarvel " + std::string(240, 'x');
  const std::vector<std::string> typed = {
      institution, "1 Main St\nSpringfield",  "555-0100", "00-1234-5678", "Checking",
      "1.25",      "Opened 2009\nFree checks"};
  const std::vector<std::string> kept = {
      institution.substr(0, 255),  "1 Main St\r\nSpringfield", "555-0100", "00-1234-5678", "Checking", "1.25",
      "Opened 2009\r\nFree checks"};
  app.Command(CMD_ACCOUNT_INFO);
  dialog = app.WaitForDialog("Checking Account Info");
  ASSERT_TRUE(dialog);
  EXPECT_EQ(BoxTexts(dialog), empty);
  for (int i = 0; i < ACCOUNT_INFO_FIELD_COUNT; ++i) {
    app.Click(dialog.Child(IDC_INFO_INSTITUTION + i));
    const std::string& text = typed[i];
    const std::size_t lineBreak = text.find('\n');
    app.Type(text.substr(0, lineBreak));
    if (lineBreak != std::string::npos) {
      app.Press("Enter");
      app.Type(text.substr(lineBreak + 1));
    }
  }
  EXPECT_EQ(BoxTexts(dialog), kept);
  dialog.Child(IDOK).Press();
  ASSERT_TRUE(app.WaitUntilGone(dialog));
  EXPECT_EQ(InfoBytes(), InfoFile(kept));
  EXPECT_EQ(AccountBytes(), account);
  EXPECT_EQ(app.FocusId(), FIRST_FIELD_ID + 1);

  // Shown again as stored; a change cancelled is not kept.
  app.Command(CMD_ACCOUNT_INFO);
  dialog = app.WaitForDialog("Checking Account Info");
  ASSERT_TRUE(dialog);
  EXPECT_EQ(BoxTexts(dialog), kept);
  app.Click(dialog.Child(IDC_INFO_INSTITUTION + 5));
  app.Type("9");
  ASSERT_TRUE(app.Answer(dialog, IDCANCEL));
  EXPECT_EQ(InfoBytes(), InfoFile(kept));
  app.Kill();

  App& next = Restart("Tarvellan - [Household]");
  next.Command(CMD_ACCOUNT_INFO);
  dialog = next.WaitForDialog("Checking Account Info");
  ASSERT_TRUE(dialog);
  EXPECT_EQ(BoxTexts(dialog), kept);
  ASSERT_TRUE(next.Answer(dialog, IDOK));
  EXPECT_EQ(InfoBytes(), InfoFile(kept));
  EXPECT_EQ(AccountBytes(), account);
  EXPECT_EQ(next.Close(), 0u);
}

// The two boxes of several lines take the 255 characters of the others however many lines they
// fill, though only three lines are visible: typed, shown, written and shown again.
TEST_F(AccountCommandsTest, AddressAndNotesTakeWhatDoesNotFitTheirVisibleLines) {
  App& app = StartWithAccount();
  std::string address;  // nine lines as the box holds them, 255 characters with the breaks
  for (int line = 1; address.size() < 255; ++line)
    address +=
        (line > 1 ? "\r\n" : "") + std::string("Building ") + std::to_string(line) + ", Long Street Name";
  address.resize(255);
  std::string notes;  // thirty short lines
  for (int line = 1; line <= 30; ++line) notes += (line > 1 ? "\r\n" : "") + std::to_string(line);
  struct Case {
    const char* what;
    int box;
    std::string shown;
  };
  const Case cases[] = {
      {"address of nine lines", IDC_INFO_ADDRESS, address},
      {"one long word", IDC_INFO_ADDRESS, std::string(200, 'a')},
      {"notes of thirty lines", IDC_INFO_NOTES, notes},
  };
  std::vector<std::string> kept(ACCOUNT_INFO_FIELD_COUNT);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string typed;  // a break is one Enter
    for (char ch : c.shown)
      if (ch != '\r') typed += ch;
    app.Command(CMD_ACCOUNT_INFO);
    Window dialog = app.WaitForDialog("Checking Account Info");
    ASSERT_TRUE(dialog);
    app.Click(dialog.Child(c.box));
    app.Press("Ctrl+Home Ctrl+Shift+End Delete");
    app.Type(typed);
    EXPECT_EQ(dialog.Child(c.box).Text(), c.shown);
    dialog.Child(IDOK).Press();
    ASSERT_TRUE(app.WaitUntilGone(dialog));
    kept[c.box - IDC_INFO_INSTITUTION] = c.shown;
    EXPECT_EQ(InfoBytes(), InfoFile(kept));

    app.Command(CMD_ACCOUNT_INFO);
    dialog = app.WaitForDialog("Checking Account Info");
    ASSERT_TRUE(dialog);
    EXPECT_EQ(BoxTexts(dialog), kept);
    ASSERT_TRUE(app.Answer(dialog, IDCANCEL));
  }
  EXPECT_EQ(app.Close(), 0u);
}

}  // namespace
TEST_F(AccountCommandsTest, AccountInfoThatCannotBeWrittenIsToldAndNotKept) {
  App& app = StartWithAccount();
  const std::vector<std::string> empty(ACCOUNT_INFO_FIELD_COUNT);
  ASSERT_EQ(InfoBytes(), InfoFile(empty));
  std::vector<std::string> typed = empty;
  typed[0] = "First Bank";

  auto typeInstitution = [&] {
    app.Command(CMD_ACCOUNT_INFO);
    Window dialog = app.WaitForDialog("Checking Account Info");
    ASSERT_TRUE(dialog);
    EXPECT_EQ(BoxTexts(dialog), empty) << "the dialog shows what the file holds";
    app.Click(dialog.Child(IDC_INFO_INSTITUTION));
    app.Type(typed[0]);
    dialog.Child(IDOK).Press();
    ASSERT_TRUE(app.WaitUntilGone(dialog));
  };
  {
    // Another program holds the file for as long as the save keeps trying.
    HeldFile held(profile().AccountFile("CHECK1I.TVL"));
    ASSERT_TRUE(held.held());
    typeInstitution();
    Window box = app.WaitForMessageBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box.Title(), ACCOUNT_INFO_NOT_SAVED_TITLE);
    EXPECT_EQ(box.MessageText(), ACCOUNT_INFO_NOT_SAVED_MESSAGE);
    ASSERT_TRUE(app.Answer(box, IDOK));
  }
  EXPECT_EQ(InfoBytes(), InfoFile(empty));
  // Not kept in memory either: the dialog shows the file's texts, and once the file is free the
  // texts typed again are written.
  typeInstitution();
  EXPECT_FALSE(app.FindMessageBox());
  EXPECT_EQ(InfoBytes(), InfoFile(typed));
  EXPECT_EQ(app.Close(), 0u);
}

}  // namespace accounts_ui
